/*
 * Keeps a player's won and lost counts per standard game in a scrambled record file and turns them
 * into publishing codes and table rows. Writing takes a count through Spread, WithChecksum and
 * Scrambled into SetCounts; reading comes back through PlainValue and DecodeCount, joined in
 * DecodeGame. The public functions that touch the file load a RecordFile of their own, so no
 * counts are held between calls. DecodeGame mends damage only in memory and raises a flag, on
 * which its caller has to call StoreRepair.
 */
#include "records/single_game_values.h"

#include <cstdio>
#include <set>

#include "foundation/scramble.h"
#include "foundation/shared_random.h"
#include "foundation/stat_files.h"
#include "foundation/text_utils.h"
#include "platform/message_box.h"
#include "records/record_context.h"
#include "records/record_file.h"
#include "records/record_repair.h"

namespace {

constexpr int kPlainLength = 10;     // the spread digits before the checksum
constexpr int kChecksumWidth = 6;
constexpr int kCodeChecksumWidth = 8;
constexpr int kWonPickMode = 1;      // digits at 2-3, 5-6, 8-9
constexpr int kLostPickMode = 2;     // digits at 3-4, 6-7, 9-10

std::string FileName() { return RecordFileName(kSingleGameValuesFile); }
// Names that differ only in their outer blanks share one section.
std::string PlayerSection(const std::string& player) { return TrimLeftBlanks(TrimRightBlanks(player)); }
std::string WonKey(int game) { return "GW-" + IntToStrZero(game, 4); }
std::string LostKey(int game) { return "GL-" + IntToStrZero(game, 4); }
bool IsStandardGame(int game) { return game >= 0 && game < kFirstCustomisedGame; }

char RandomDigit(int below) { return static_cast<char>('0' + RandomBelow(below)); }

// The pattern's 'd' takes the next digit of the count, 'f' a filler digit 0-8.
std::string Spread(long long count, std::string_view pattern) {
  // Clamping to 0-999999 keeps the text at six digits, one for each 'd' of the two patterns, so
  // `next` stays in range. With "fddfddfddf" a count of 1234 becomes 001234 and then f00f12f34f, f
  // being a filler.
  const std::string digits = IntToStrZero(count < 0 ? 0 : (count > kSingleGameCountLimit ? kSingleGameCountLimit : count), 6);
  std::string out;
  size_t next = 0;
  for (char c : pattern) out += c == 'd' ? digits[next++] : RandomDigit(9);
  return out;
}

// The key enters the sum but not the result, so DecodeCount has to rebuild the same text: the key,
// then the ten spread digits.
std::string WithChecksum(const std::string& key, const std::string& plain) {
  return plain + IntToStrZero(StringChecksum(key + plain), kChecksumWidth);
}

// Empty text is refused, so DecodeCount reports it as damage instead of reading it as 0.
bool DigitsValue(std::string_view text, long long& value) {
  return !text.empty() && IsDigitsOnly(text) && ParseRecordNumber(text, value);
}

// The plain value of a key; a missing key reads as 30 zeros.
std::string PlainValue(const RecordFile& file, const std::string& section, const std::string& key) {
  std::string stored;
  // Returned as plain text, so it skips the unscrambling; DecodeCount accepts it as an intact
  // count of 0.
  if (!file.Value(section, key, stored)) return std::string(30, '0');
  return SubKey(TrimRightBlanks(stored), kScrambleKey);
}

// False when the value is damaged: no number, or a checksum that does not
// match (an all-zero value needs none).
bool DecodeCount(const std::string& key, const std::string& plain, int mode, long long& count) {
  long long check = 0;
  count = 0;
  // The checksum stands in columns 11-16. When only this second test fails, `count` is already
  // filled, hence the reset before returning.
  if (!DigitsValue(PickChars(plain, mode), count) || !DigitsValue(Copy(plain, kPlainLength + 1, kChecksumWidth), check)) {
    count = 0;
    return false;
  }
  if (count == 0 && check == 0) return true;
  // The fillers are part of the sum, so they are checked along with the count's own digits.
  if (StringChecksum(key + Copy(plain, 1, kPlainLength)) == check) return true;
  count = 0;
  return false;
}

std::string Scrambled(const std::string& plain) { return AddKey(plain, kScrambleKey); }

// Both values are written together, each with new fillers, even when only one count has changed.
bool SetCounts(RecordFile& file, const std::string& section, int game, long long won, long long lost) {
  return file.SetValues(section, {WonKey(game), LostKey(game)},
                        {Scrambled(PlainSingleGameWon(game, won)), Scrambled(PlainSingleGameLost(game, lost))});
}

// Reads one game's counts; a damaged count is set to 0 in memory and
// `damaged` is raised.
SingleGameValues DecodeGame(RecordFile& file, const std::string& section, int game, bool& damaged) {
  SingleGameValues values;
  values.plainWon = PlainValue(file, section, WonKey(game));
  values.plainLost = PlainValue(file, section, LostKey(game));
  const bool wonIntact = DecodeCount(WonKey(game), values.plainWon, kWonPickMode, values.won);
  const bool lostIntact = DecodeCount(LostKey(game), values.plainLost, kLostPickMode, values.lost);
  if (wonIntact && lostIntact) return values;
  damaged = true;
  // The intact count is written back unchanged beside the zeroed one.
  SetCounts(file, section, game, values.won, values.lost);
  // Read again because the rewrite drew new fillers; the plain texts must match what the file now
  // holds, as SingleGameCode copies them.
  values.plainWon = PlainValue(file, section, WonKey(game));
  values.plainLost = PlainValue(file, section, LostKey(game));
  return values;
}

// Keeps the file as it was beside it, stores the repair and tells the user.
bool StoreRepair(RecordFile& file) { return StoreRecordRepair(file, kSingleGameValuesRepaired); }

// The games of the player's section, in file order.
std::vector<int> PlayerGames(const RecordFile& file, const std::string& section) {
  std::vector<int> games;
  std::set<int> seen;
  for (const std::string& line : file.SectionLines(section)) {
    if (line.rfind("GW-", 0) != 0 && line.rfind("GL-", 0) != 0) continue;
    long long game = 0;
    // The key must be exactly "GW-" or "GL-", four digits and "=". The set lets a game with both
    // keys appear once, and one with a single key is still listed.
    if (line.size() > 7 && line[7] == '=' && DigitsValue(line.substr(3, 4), game) && IsStandardGame(int(game)) &&
        seen.insert(int(game)).second) {
      games.push_back(static_cast<int>(game));
    }
  }
  return games;
}

bool LoadFile(RecordFile& file) {
  CreateFileIfMissing(FileName());
  return file.Load();
}

}  // namespace

std::string PlainSingleGameWon(int game, long long won) { return WithChecksum(WonKey(game), Spread(won, "fddfddfddf")); }

std::string PlainSingleGameLost(int game, long long lost) {
  return WithChecksum(LostKey(game), Spread(lost, "ffddfddfdd"));
}

bool CountSingleGameResult(int game, const std::string& player, bool won, bool counts) {
  // A game that must not count is a success, and the file is not even opened.
  if (!IsStandardGame(game) || !counts) return true;
  RecordFile file(FileName());
  if (!LoadFile(file)) return false;
  const std::string section = PlayerSection(player);
  bool damaged = false;
  SingleGameValues values = DecodeGame(file, section, game, damaged);
  // The repair is stored before the new result goes in; if that fails, the result is not counted.
  if (damaged && !StoreRepair(file)) return false;
  long long& count = won ? values.won : values.lost;
  // At the limit the count stays at 999999, but the values are still saved.
  if (count < kSingleGameCountLimit) ++count;
  return SetCounts(file, section, game, values.won, values.lost) && file.Save();
}

// Saves once after the loop, and only if some game was reset. A failing SetCounts returns before
// the save.
bool ResetSingleGameValues(const std::vector<std::pair<int, std::string>>& gamesOfPlayers) {
  RecordFile file(FileName());
  if (!LoadFile(file)) return false;
  bool changed = false;
  for (const auto& [game, player] : gamesOfPlayers) {
    const std::string section = PlayerSection(player);
    std::string stored;
    if (!IsStandardGame(game) || section.empty()) continue;
    // A game never counted reads as 0 already.
    if (!file.Value(section, WonKey(game), stored) && !file.Value(section, LostKey(game), stored)) continue;
    if (!SetCounts(file, section, game, 0, 0)) return false;
    changed = true;
  }
  return !changed || file.Save();
}

// A file that cannot be loaded gives the same zero counts as a game never played.
SingleGameValues ReadSingleGameValues(int game, const std::string& player) {
  if (!IsStandardGame(game)) return {};
  RecordFile file(FileName());
  if (!LoadFile(file)) return {};
  bool damaged = false;
  const SingleGameValues values = DecodeGame(file, PlayerSection(player), game, damaged);
  if (damaged) StoreRepair(file);
  return values;
}

std::map<int, SingleGameValues> ReadPlayerSingleGameValues(const std::string& player) {
  std::map<int, SingleGameValues> games;
  RecordFile file(FileName());
  if (!LoadFile(file)) return games;
  const std::string section = PlayerSection(player);
  bool damaged = false;
  // The games are collected before the loop, so repairs made while decoding do not disturb the
  // walk. All of them share one flag, which gives one repair for the whole section.
  for (int game : PlayerGames(file, section)) games[game] = DecodeGame(file, section, game, damaged);
  if (damaged) StoreRepair(file);
  return games;
}

bool IsPublishable(const SingleGameValues& values) {
  return values.won + values.lost >= kPublishablePlays && values.won > 0;
}

// Builds 18 leading characters, the two ten-digit spreads and an 8-digit checksum over those 38.
// Game 1234 puts 1 in column 12, 23 in columns 14-15 and 4 in both columns 2 and 17. Changing a
// column changes the code's layout.
std::string SingleGameCode(int game, const SingleGameValues& values) {
  const std::string number = IntToStrZero(game, 4);
  std::string code;
  code += '0';
  code += number[3];
  code += '0';
  code += RandomDigit(2);
  code += "61";
  code += RandomDigit(9);
  code += '0';
  code += RandomDigit(9);
  code += '3';
  code += RandomDigit(5);
  code += number[0];
  code += RandomDigit(9);
  code += number.substr(1, 2);
  code += RandomDigit(3);
  code += number[3];
  code += RandomDigit(9);
  code += FixWidth(Copy(values.plainWon, 1, kPlainLength), kPlainLength);
  code += FixWidth(Copy(values.plainLost, 1, kPlainLength), kPlainLength);
  // Must come last before scrambling, since it sums everything appended so far.
  code += IntToStrZero(StringChecksum(code), kCodeChecksumWidth);
  return AddKey(code, kScrambleKey);
}

std::vector<SingleGameRow> BuildSingleGameRows(const std::string& player,
                                               const std::vector<std::pair<std::string, int>>& games,
                                               bool publishableOnly) {
  const std::map<int, SingleGameValues> counted = ReadPlayerSingleGameValues(player);
  std::vector<SingleGameRow> rows;
  for (const auto& [name, game] : games) {
    SingleGameRow row{name, game, {}};
    const auto found = counted.find(game);
    if (found != counted.end()) row.values = found->second;
    // Only the games played matter here: 0 won and 30 lost keeps its row, though IsPublishable
    // refuses it.
    if (publishableOnly && row.Total() < kPublishablePlays) continue;
    rows.push_back(row);
  }
  return rows;
}

std::string WonPercentText(const SingleGameValues& values) {
  const long long total = values.won + values.lost;
  // Also keeps the division below from dividing by zero.
  if (total <= 0) return {};
  char text[32];
  // Two won and one lost give 66.67.
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(values.won) * 100.0 / static_cast<double>(total));
  std::string result = text;
  const size_t point = result.find('.');
  if (point != std::string::npos) result[point] = LocaleDecimalSeparator();
  return result;
}
