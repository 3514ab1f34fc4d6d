/*
 * Gathers what the game chooser shows and remembers: lists of games, one game's description,
 * player names and the chooser's saved settings. BuildChooserGameRows turns the program's game
 * list into rows sorted by name; FamilyGames, AllGames and ReadAttributeGroupGames filter the rows
 * they are handed and keep their order, so callers build the rows first. ReadSectionListGames
 * starts from a section of GAMES.DAT instead and sorts its own result. DescribeGame needs the rows
 * of LoadChooserCustomRows to trace a customised game back to its base game. Unreadable sources
 * lead to empty lists rather than errors.
 */
#include "catalogue/chooser_catalogue.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/custom_games.h"
#include "engine/game_rules.h"
#include "engine/games_dat.h"
#include "engine/main_game.h"
#include "engine/rule_values.h"
#include "foundation/cfg_settings.h"
#include "foundation/scramble.h"
#include "platform/ini_file.h"

namespace {


// A function-local static shared by ReadGamesDat, which raises it, and ChooserGamesDatReads, which
// reports it.
int& GamesDatReads() {
  static int reads = 0;
  return reads;
}

// The file's lines as read last, shared, not copied (null when unreadable).
std::shared_ptr<const StringList> ReadGamesDat() {
  // Counted before the attempt, so a read that fails counts too.
  ++GamesDatReads();
  return gamesdat::ReadSharedLines();
}

// Makes two lower-case copies per comparison, which is why BuildChooserGameRows sorts by keys made
// beforehand instead.
bool LessIgnoringCase(const std::string& a, const std::string& b) { return LowerCase(a) < LowerCase(b); }

// The rule's value is the index into these word arrays and into the icon arrays below, so a word
// and its icon must keep the same position: time value 2 gives "Quick" and PROG_TIME_QUICK.
const char* const kTimeWords[] = {"Long", "Medium", "Quick"};
const char* const kDifficultyWords[] = {"Easy", "Medium", "Hard"};
const char* const kChanceWords[] = {"Very high", "High", "Medium", "Low", "Very low"};
const char* const kSkillWords[] = {"Difficult", "Mostly skill", "Moderate", "Mostly chance", "Chance only"};
const char* const kTimeIcons[] = {"PROG_TIME_LONG", "PROG_TIME_MEDIUM", "PROG_TIME_QUICK"};
const char* const kDifficultyIcons[] = {"PROG_DIFF_EASY", "PROG_DIFF_MEDIUM", "PROG_DIFF_HARD"};
const char* const kChanceIcons[] = {"PROG_CHAN_VERYHIGH", "PROG_CHAN_HIGH", "PROG_CHAN_MEDIUM", "PROG_CHAN_LOW",
                                    "PROG_CHAN_VERYLOW"};
const char* const kSkillIcons[] = {"PROG_SKILL_DIFFICULT", "PROG_SKILL_MOSTLYSKILL", "PROG_SKILL_MODERATE",
                                   "PROG_SKILL_MOSTLYCHANCE", "PROG_SKILL_CHANCEONLY"};

// N comes from the array itself, so the bound follows when a word is added. A value outside the
// array, negative ones included, gives an empty string: with three words, 2 picks the last and 3
// picks nothing.
template <size_t N>
std::string Pick(const char* const (&words)[N], int value) {
  return value >= 0 && value < static_cast<int>(N) ? words[value] : "";
}

}  // namespace

std::vector<ChooserGameRow> BuildChooserGameRows() {
  std::vector<ChooserGameRow> rows;
  for (const std::string& line : MainGame().gameList) {
    // The fields sit at fixed columns counted from 1: family 1-3, number 5-7, new mark 10, name
    // from 11. The padding gives even a short line a full 50-character name field, and the trim
    // below takes it off again. "10  123  1Name" yields family 10, number 123, new, "Name".
    const std::string padded = line + std::string(50, ' ');
    ChooserGameRow row;
    row.name = TrimRightBlanks(Copy(padded, 11, 50));
    // A family or number that does not parse becomes -1 and the row is still kept.
    row.family = StrToIntDef(TrimRightBlanks(Copy(padded, 1, 3)), -1);
    row.number = StrToIntDef(Copy(padded, 5, 3), -1);
    row.isNew = Copy(padded, 10, 1) == "1";
    rows.push_back(std::move(row));
  }
  // Each name's lower-case key is made once, not twice in every comparison
  // (the chooser builds this list on the first start's road to its paint).
  std::vector<std::string> keys;
  keys.reserve(rows.size());
  for (const ChooserGameRow& row : rows) keys.push_back(LowerCase(row.name));
  std::vector<size_t> order(rows.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Indexes are sorted instead of rows, so keys and rows stay aligned while comparing. Stability
  // leaves games whose names differ only in case in the order of the game list.
  std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
  std::vector<ChooserGameRow> sorted;
  sorted.reserve(rows.size());
  // Each index occurs once in order, so no row is moved from twice.
  for (size_t i : order) sorted.push_back(std::move(rows[i]));
  return sorted;
}

// Ties a chooser folder code to its title and to the family number used in the game rows. The
// table is static, so the row pointers the two finders return stay valid while the program runs.
const std::vector<GameFamilyRow>& GameFamilyTable() {
  static const std::vector<GameFamilyRow> table = {
      {-202005, "Baker's Dozen type", 12},     {-202010, "Canfield type", 2},
      {-202015, "Fan games type", 11},         {-202020, "Forty Thieves type", 3},
      {-202025, "FreeCell type", 4},           {-202030, "Klondike type", 5},
      {-202035, "Pairing games type", 6},      {-202040, "Row games type", 13},
      {-202045, "Simple games type", 7},       {-202050, "Spider type", 8},
      {-202055, "One-Deck games type", 9},     {-202060, "Two-Deck games type", 10},
      {-202070, "Puzzle games type", 14},      {-202080, "Adding games type", 15},
      {-202090, "Memory games type", 16},      {-202100, "Beleaguered Castle type", 17},
      {-202110, "Queen of Italy type", 18},    {-202120, "Yukon type", 19},
      {-202130, "Mathematical games", 20},     {-202140, "Sir Tommy type", 21},
      {-202150, "Non-Builders games", 22},     {0, "Customized games", 800},
      {-202160, "Stripped Deck games type", 23}};
  return table;
}

const GameFamilyRow* FindFamilyRowByFolder(int folderCode) {
  // Code 0 belongs to the "Customized games" row, which is therefore reached only by its family,
  // 800, through FindFamilyRowByFamily.
  if (folderCode == 0) return nullptr;
  for (const GameFamilyRow& row : GameFamilyTable())
    if (row.folderCode == folderCode) return &row;
  return nullptr;
}

const GameFamilyRow* FindFamilyRowByFamily(int family) {
  for (const GameFamilyRow& row : GameFamilyTable())
    if (row.family == family) return &row;
  return nullptr;
}

// Each folder stands for one value of one rule; ReadAttributeGroupGames lists the games whose cell
// in that rule's line equals the value.
const std::vector<AttributeFolder>& AttributeFolders() {
  static const std::vector<AttributeFolder> folders = {
      {-203030, rule::kGameTime, playing_time::kLong, "Long"},
      {-203020, rule::kGameTime, playing_time::kMedium, "Medium"},
      {-203010, rule::kGameTime, playing_time::kQuick, "Quick"},
      {-204010, rule::kDifficulty, difficulty_level::kEasy, "Easy"},
      {-204020, rule::kDifficulty, difficulty_level::kMedium, "Medium"},
      {-204030, rule::kDifficulty, difficulty_level::kHard, "Hard"},
      {-205010, rule::kSkill, skill_or_chance::kDifficult, "Difficult"},
      {-205020, rule::kSkill, skill_or_chance::kMostlySkill, "Mostly skill"},
      {-205030, rule::kSkill, skill_or_chance::kModerate, "Moderate"},
      {-205040, rule::kSkill, skill_or_chance::kMostlyChance, "Mostly chance"},
      {-205050, rule::kSkill, skill_or_chance::kChanceOnly, "Chance only"},
      {-206050, rule::kChanceOfWinning, winning_chance::kVeryHigh, "Very high"},
      {-206040, rule::kChanceOfWinning, winning_chance::kHigh, "High"},
      {-206030, rule::kChanceOfWinning, winning_chance::kMedium, "Medium"},
      {-206020, rule::kChanceOfWinning, winning_chance::kLow, "Low"},
      {-206010, rule::kChanceOfWinning, winning_chance::kVeryLow, "Very low"},
  };
  return folders;
}

const AttributeFolder* FindAttributeFolder(int folderCode) {
  for (const AttributeFolder& folder : AttributeFolders())
    if (folder.folderCode == folderCode) return &folder;
  return nullptr;
}

int ChooserGamesDatReads() { return GamesDatReads(); }

std::vector<ChooserEntry> ReadSectionListGames(std::string_view section) {
  std::vector<ChooserEntry> entries;
  // ListSectionLines hands back pointers to strings, so this shared pointer has to outlive the
  // loop that follows them.
  const std::shared_ptr<const StringList> lines = ReadGamesDat();
  if (!lines) return entries;
  for (const std::string* stored : ListSectionLines(*lines, section)) {
    int number = 0;
    // Lines that hold no decimal number after ShiftChars and trimming are skipped, as are numbers
    // without a game name below. A number listed twice appears twice.
    if (!gamesdat::ParseDecimal(TrimLeftBlanks(TrimRightBlanks(ShiftChars(*stored))), number)) continue;
    std::string name = MainGame().GetGameNameByNumber(number);
    if (name.empty()) continue;
    entries.push_back({std::move(name), number});
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const ChooserEntry& a, const ChooserEntry& b) { return LessIgnoringCase(a.name, b.name); });
  return entries;
}

std::vector<ChooserEntry> ReadAttributeGroupGames(int folderCode, const std::vector<ChooserGameRow>& rows) {
  std::vector<ChooserEntry> entries;
  const AttributeFolder* folder = FindAttributeFolder(folderCode);
  if (!folder) return entries;
  const std::shared_ptr<const StringList> lines = ReadGamesDat();
  if (!lines) return entries;
  const std::vector<const std::string*> matrix = ListSectionLines(*lines, gamesdat::kRulesSection);
  // Rules are numbered from 1 by their line in the section: rule 3 is matrix[2], and a section of
  // only two lines gives an empty list.
  if (static_cast<int>(matrix.size()) < folder->rule) return entries;
  const std::string& line = *matrix[static_cast<size_t>(folder->rule - 1)];
  for (const ChooserGameRow& row : rows) {
    // The cell is found by the game's index in the game list, not by its number. A game without an
    // index or a readable cell is left out.
    const int index = MainGame().GetGameIndexByNumber(row.number);
    int value = 0;
    if (index >= 0 && gamesdat::ReadRuleCell(line, index, value) && value == folder->value)
      entries.push_back({row.name, row.number});
  }
  return entries;
}

std::vector<ChooserEntry> FamilyGames(int family, const std::vector<ChooserGameRow>& rows) {
  std::vector<ChooserEntry> entries;
  for (const ChooserGameRow& row : rows)
    if (row.family == family) entries.push_back({row.name, row.number});
  return entries;
}

std::vector<ChooserEntry> AllGames(const std::vector<ChooserGameRow>& rows, bool newOnly) {
  std::vector<ChooserEntry> entries;
  for (const ChooserGameRow& row : rows)
    if (!newOnly || row.isNew) entries.push_back({row.name, row.number});
  return entries;
}

// One row per customised game, in the order LoadCustomGames gives them.
std::vector<ChooserCustomRow> LoadChooserCustomRows() {
  std::vector<ChooserCustomRow> rows;
  StringList names, numbers, bases, extras;
  if (!LoadCustomGames(names, numbers, bases, extras)) return rows;
  for (size_t i = 0; i < names.size(); ++i) {
    ChooserCustomRow row;
    row.name = TrimRightBlanks(names[i]);
    row.number = StrToIntDef(numbers[i], -1);
    row.baseGame = StrToIntDef(bases[i], -1);
    // The redeal field is characters 4 to 6 of the extras. Extras may be shorter than the names; a
    // missing one leaves the field empty, which DescribeGame reads as 0.
    row.redeal = i < extras.size() ? Copy(extras[i], 4, 3) : "";
    rows.push_back(std::move(row));
  }
  return rows;
}

// Status 0 keeps the plain family icon, 1 adds "_WIN" and 2 adds "_NOWIN". Another status, or a
// family missing from the table, gives an empty name; with showWonLost off the status is ignored.
std::string GameIconName(int family, bool showWonLost, int wonLostStatus) {
  if (!FindFamilyRowByFamily(family)) return "";
  const std::string plain = GetGameTypeNodeName(family);
  if (!showWonLost || wonLostStatus == 0) return plain;
  if (wonLostStatus == 1) return plain + "_WIN";
  if (wonLostStatus == 2) return plain + "_NOWIN";
  return "";
}

std::string GameAttributeWord(int rule, int value) {
  switch (rule) {
    case rule::kGameTime: return Pick(kTimeWords, value);
    case rule::kDifficulty: return Pick(kDifficultyWords, value);
    case rule::kSkill: return Pick(kSkillWords, value);
    case rule::kChanceOfWinning: return Pick(kChanceWords, value);
    default: return "";
  }
}

// Turns passes through the stock into redeals, the first pass not being one: 3 passes give "2". 0
// is caught first, as it would otherwise come out as -1.
std::string RedealText(int passes) {
  if (passes == -1) return "Unlimited";
  if (passes == 0) return "0";
  return IntToStr(passes - 1);
}

GameDescription DescribeGame(int game, const std::vector<ChooserCustomRow>& customRows) {
  GameDescription d;
  d.shownGame = game;
  int redeal = 0;
  bool redealFromRow = false;
  if (game >= gamesdat::kLowestCustomGame) {
    d.customised = true;
    // Stays -1 when no custom row has this number; the picture name then falls back to GAME0000.
    d.shownGame = -1;
    for (const ChooserCustomRow& row : customRows) {
      if (row.number != game) continue;
      d.shownGame = row.baseGame;
      // Needed apart from the value, since a blank redeal field counts as 0 and must not be
      // replaced by the base game's limit.
      redealFromRow = true;
      redeal = StrToIntDef(TrimLeftBlanks(row.redeal), 0);
      break;
    }
  }
  const std::vector<int> values =
      ReadGameRuleValues(d.shownGame, {rule::kGameTime, rule::kDifficulty, rule::kChanceOfWinning, rule::kWinsAbout,
                                       rule::kWinsIn, rule::kDeckSize, rule::kRedealLimit, rule::kSkill});
  // The positions follow the order of the rules requested above; change both together.
  const int gameTime = values[0], difficulty = values[1], chance = values[2], winsAbout = values[3], winsIn = values[4],
            deckSize = values[5], redealLimit = values[6], skill = values[7];
  if (!redealFromRow) redeal = redealLimit;
  // Rounded to the nearest whole deck, so a stripped deck of 32 cards (0.62) counts as 1 and 104
  // cards as 2.
  d.decks = IntToStr(static_cast<long long>(std::lround(deckSize / 52.0)));
  if (d.customised) {
    // Changed rules may change all four: none is the base game's.
    d.gameTime = d.difficulty = d.chance = d.skill = kCustomisedAttribute;
    d.timeIcon = d.difficultyIcon = d.chanceIcon = d.skillIcon = kCustomisedAttributeIcon;
  } else {
    d.gameTime = Pick(kTimeWords, gameTime);
    d.difficulty = Pick(kDifficultyWords, difficulty);
    d.chance = Pick(kChanceWords, chance);
    d.skill = Pick(kSkillWords, skill);
    // The odds are added only when the second figure was read and is not 0: 1 and 30 give " (about
    // 1 in 30)".
    if (winsIn != 0 && winsIn != kRuleNotRead) d.chance += " (about " + IntToStr(winsAbout) + " in " + IntToStr(winsIn) + ")";
    d.timeIcon = Pick(kTimeIcons, gameTime);
    d.difficultyIcon = Pick(kDifficultyIcons, difficulty);
    d.chanceIcon = Pick(kChanceIcons, chance);
    d.skillIcon = Pick(kSkillIcons, skill);
  }
  d.redeals = RedealText(redeal);
  // A customised game shows its base game's picture. The number is filled to four digits: 404
  // gives GAME0404.
  d.pictureName = "GAME" + IntToStrZero(std::max(d.shownGame, 0), 4);
  return d;
}

StringList LoadPlayerNames() {
  const platform::IniFile cfg(cfg_key::kFile);
  StringList players;
  // All 20 slots are tried, so a blank one in the middle does not hide the names after it.
  // Trimming serves the test only; the name is kept as stored.
  for (int k = 1; k <= 20; ++k) {
    std::string name = ReadSetting(cfg, cfg_key::kPlayerName, k);
    if (!TrimRightBlanks(name).empty()) players.push_back(std::move(name));
  }
  std::sort(players.begin(), players.end(), LessIgnoringCase);
  return players;
}

ChooserSettings ReadChooserSettings() {
  const platform::IniFile cfg(cfg_key::kFile);
  ChooserSettings s;
  s.treeNum = ReadSettingInteger(cfg, cfg_key::kGameTreeFolder);
  s.treePos = ReadSettingInteger(cfg, cfg_key::kGameTreePosition);
  s.preview = ReadSettingFlag(cfg, cfg_key::kChooserPreview);
  s.showWonLost = ReadSettingFlag(cfg, cfg_key::kChooserShowsWonLost);
  return s;
}

// The last four values written are those ReadChooserSettings reads back: parentCode returns as
// treeNum and treeIndex as treePos, so the keys in both must stay paired.
void WriteChooserChoice(int game, const std::string& name, int parentCode, int treeIndex, bool preview,
                        bool showWonLost) {
  // The file only: the game is the store's once it is dealt.
  platform::IniFile cfg(cfg_key::kFile);
  WriteSettingFileOnly(cfg, cfg_key::kGameNumber, IntToStr(game));
  WriteSettingFileOnly(cfg, cfg_key::kGameName, name);
  WriteSettingInteger(cfg, cfg_key::kGameTreeFolder, parentCode);
  WriteSettingInteger(cfg, cfg_key::kGameTreePosition, treeIndex);
  WriteSettingFlag(cfg, cfg_key::kChooserPreview, preview);
  WriteSettingFlag(cfg, cfg_key::kChooserShowsWonLost, showWonLost);
}
