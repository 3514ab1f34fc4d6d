#include "records/overall_score.h"

#include <set>

#include "foundation/scramble.h"
#include "foundation/sectioned_data_file.h"
#include "foundation/shared_random.h"
#include "foundation/stat_files.h"
#include "platform/message_box.h"
#include "records/record_context.h"
#include "records/record_file.h"
#include "records/record_repair.h"

namespace {

struct Totals {
  long long score = 0;
  long long seconds = 0;
};

std::string FileName() { return RecordFileName(kOverallScoreFile); }
std::string PlayerSection(const std::string& player) { return TrimLeftBlanks(TrimRightBlanks(player)); }
std::string GameKey(const char* prefix, int game) { return prefix + IntToStrZero(game, 4); }

// Filler digits are 0 to 8.
char Filler() { return static_cast<char>('0' + RandomBelow(9)); }

// Each digit of the number followed (or preceded, by the pattern) by fillers:
// the pattern's 'd' takes the next digit, 'f' a filler.
std::string Interleave(const std::string& digits, std::string_view pattern) {
  std::string out;
  size_t next = 0;
  for (char c : pattern) out += c == 'd' ? digits[next++] : Filler();
  return out;
}

std::string WithChecksum(const std::string& plain, int width) {
  return plain + IntToStrZero(StringChecksum(plain), width);
}

// A field of digits only, and at least one.
bool DigitsValue(std::string_view text, long long& value) {
  return !text.empty() && IsDigitsOnly(text) && ParseRecordNumber(text, value);
}

// The plain value of a key; a missing key reads as all zeros.
std::string PlainValue(const RecordFile& file, const std::string& section, const std::string& key) {
  const std::string zeros = (key == "T03" ? "0610" : "") + std::string(30, '0');
  std::string stored;
  if (!file.Value(section, key, stored)) return zeros;
  return SubKey(TrimRightBlanks(stored), kScrambleKey);
}

bool DecodeTotals(const RecordFile& file, const std::string& section, Totals& totals) {
  const std::string t01 = PlainValue(file, section, "T01");
  const std::string t02 = PlainValue(file, section, "T02");
  const std::string t03 = PlainValue(file, section, "T03");
  long long check = 0;
  if (!DigitsValue(PickChars(t01, 3), totals.score) || !DigitsValue(PickChars(t02, 4), totals.seconds) ||
      !DigitsValue(Copy(t03, 5, 8), check)) {
    return false;
  }
  if (check == 0 && totals.score == 0 && totals.seconds == 0) return true;
  return StringChecksum(Copy(t03, 1, 4) + t01 + t02) == check;
}

bool DecodeGamePart(const std::string& plain, int mode, long long& value) {
  long long check = 0;
  if (!DigitsValue(PickChars(plain, mode), value) || !DigitsValue(Copy(plain, 11, 6), check)) return false;
  return (value == 0 && check == 0) || StringChecksum(Copy(plain, 1, 10)) == check;
}

bool DecodeGame(const RecordFile& file, const std::string& section, int game, Totals& values) {
  return DecodeGamePart(PlainValue(file, section, GameKey("GS-", game)), 1, values.score) &&
         DecodeGamePart(PlainValue(file, section, GameKey("GT-", game)), 2, values.seconds);
}

StringList ScrambledTotals(const Totals& totals) {
  const std::string t01 = PlainOverallTotalScore(totals.score);
  const std::string t02 = PlainOverallTotalTime(totals.seconds);
  return {AddKey(t01, kScrambleKey), AddKey(t02, kScrambleKey), AddKey(PlainOverallCheck(t01, t02), kScrambleKey)};
}

// The player's totals and, when game >= 0, that game's values, as one change.
bool SetPlayerValues(RecordFile& file, const std::string& section, const Totals& totals, int game,
                     const Totals& gameValues) {
  StringList keys{"T01", "T02", "T03"};
  StringList values = ScrambledTotals(totals);
  if (game >= 0) {
    keys.push_back(GameKey("GS-", game));
    values.push_back(AddKey(PlainOverallGameScore(gameValues.score), kScrambleKey));
    keys.push_back(GameKey("GT-", game));
    values.push_back(AddKey(PlainOverallGameTime(gameValues.seconds), kScrambleKey));
  }
  return file.SetValues(section, keys, values);
}

// The games of the player's section, in file order.
std::vector<int> PlayerGames(const RecordFile& file, const std::string& section) {
  std::vector<int> games;
  std::set<int> seen;
  for (const std::string& line : file.SectionLines(section)) {
    if (line.rfind("GS-", 0) != 0 && line.rfind("GT-", 0) != 0) continue;
    long long game = 0;
    if (line.size() > 7 && line[7] == '=' && DigitsValue(line.substr(3, 4), game) && seen.insert(int(game)).second) {
      games.push_back(static_cast<int>(game));
    }
  }
  return games;
}

// Resets, in memory, the player's damaged game values to 0 and, when anything
// was damaged, sums the totals again from the intact games. A damaged player
// whose name could not be written back goes whole (its damaged copy keeps
// it): a repair that cannot be stored would be found again at every read.
// True when it found damage.
bool RepairPlayer(RecordFile& file, const std::string& section) {
  std::vector<int> damagedGames;
  Totals sum;
  for (int game : PlayerGames(file, section)) {
    Totals values;
    if (DecodeGame(file, section, game, values)) {
      sum.score += values.score;
      sum.seconds += values.seconds;
    } else {
      damagedGames.push_back(game);
    }
  }
  Totals totals;
  if (damagedGames.empty() && DecodeTotals(file, section, totals)) return false;
  if (!SectionNameCanBeStored(section)) return file.RemoveSection(section);
  for (int game : damagedGames) SetPlayerValues(file, section, Totals{}, game, Totals{});
  SetPlayerValues(file, section, sum, -1, {});
  return true;
}

// Repairs the given players; keeps the damaged file aside, stores the repair
// and tells the user. False only when the repair could not be stored.
bool RepairPlayers(RecordFile& file, const StringList& sections, bool& repaired) {
  repaired = false;
  for (const std::string& section : sections) {
    if (file.HasSection(section) && RepairPlayer(file, section)) repaired = true;
  }
  return !repaired || StoreRecordRepair(file, kOverallScoreRepaired);
}

std::string PublishingCode(const RecordFile& file, const std::string& section) {
  auto stored = [&](const char* key, int width) { return Copy(TrimRightBlanks(file.ValueOr(section, key, "")), 1, width); };
  return stored("T01", 28) + stored("T02", 28) + stored("T03", 12);
}

}  // namespace

std::string PlainOverallTotalScore(long long score) {
  return Interleave(IntToStrZero(score, 12), "ffdfdfdfdfdfdfdfdfdfdfdfdfff");
}

std::string PlainOverallTotalTime(long long seconds) {
  return Interleave(IntToStrZero(seconds, 12), "fdfdfdfdfdfdfdfdfdfdfdfdffff");
}

std::string PlainOverallCheck(std::string_view t01, std::string_view t02) {
  std::string text = "0610";
  text += t01;
  text += t02;
  return "0610" + IntToStrZero(StringChecksum(text), 8);
}

std::string PlainOverallGameScore(long long score) {
  return WithChecksum(Interleave(IntToStrZero(score, 6), "fddfddfddf"), 6);
}

std::string PlainOverallGameTime(long long seconds) {
  return WithChecksum(Interleave(IntToStrZero(seconds, 6), "ffddfddfdd"), 6);
}

bool UpdateOverallScore(int game, const std::string& player, OverallUpdate mode, long long seconds, long long score) {
  // Taking a game out follows a clearing, which the user may ask for before
  // any deal of the run: only new results wait for a dealt game.
  if (game < 0 || game > 7999 || score < 0 || (mode == OverallUpdate::kAdd && !RecordsMayBeWritten())) return true;
  const std::string section = PlayerSection(player);
  CreateFileIfMissing(FileName());
  RecordFile file(FileName());
  if (!file.Load()) return false;
  bool repaired = false;
  if (!RepairPlayers(file, {section}, repaired)) return false;

  Totals totals;
  Totals stored;
  DecodeTotals(file, section, totals);
  DecodeGame(file, section, game, stored);
  Totals result;  // remove mode: the game goes back to 0
  if (mode == OverallUpdate::kAdd) {
    const bool better = score > 0 && (score > stored.score || (score == stored.score && seconds < stored.seconds));
    if (!better) return true;
    result = {score, seconds};
  }
  totals.score += result.score - stored.score;
  totals.seconds += result.seconds - stored.seconds;
  return SetPlayerValues(file, section, totals, game, result) && file.Save();
}

bool ReadOverallScores(std::vector<OverallScoreRow>& rows) {
  rows.clear();
  RecordFile file(FileName());
  if (!file.Load() || !file.Exists()) return false;
  const StringList sections = file.SectionNames();
  bool repaired = false;
  RepairPlayers(file, sections, repaired);
  // A name may head several sections; every reader and writer sees only the
  // first, so the player is one row. The repair above went over each of them:
  // removing a damaged first one brings the next to light.
  std::set<std::string> listed;
  for (const std::string& section : sections) {
    if (!file.HasSection(section)) continue;  // removed by the repair
    if (!listed.insert(section).second) continue;
    Totals totals;
    DecodeTotals(file, section, totals);
    OverallScoreRow row{section, totals.score, totals.seconds, PublishingCode(file, section)};
    auto at = rows.begin();
    while (at != rows.end() && !(at->score < row.score || (at->score == row.score && at->seconds > row.seconds))) ++at;
    rows.insert(at, row);
  }
  return true;
}

bool ReadOverallScores(StringList& players, StringList& scores, StringList& times, StringList& codes) {
  players.clear();
  scores.clear();
  times.clear();
  codes.clear();
  std::vector<OverallScoreRow> rows;
  const bool exists = ReadOverallScores(rows);
  for (const OverallScoreRow& row : rows) {
    players.push_back(row.player);
    scores.push_back(IntToStr(row.score));
    times.push_back(IntToStr(row.seconds));
    codes.push_back(row.publishingCode);
  }
  return exists;
}

std::vector<OverallGameValue> ReadOverallGameValues(const std::string& player) {
  std::vector<OverallGameValue> values;
  const std::string section = PlayerSection(player);
  RecordFile file(FileName());
  if (!file.Load()) return values;
  bool repaired = false;
  RepairPlayers(file, {section}, repaired);
  for (int game : PlayerGames(file, section)) {
    Totals game_values;
    DecodeGame(file, section, game, game_values);
    values.push_back({game, game_values.score, game_values.seconds});
  }
  return values;
}

