/*
 * Keeps the ranked lists of twenty results for games and series as fixed-width text lines in a
 * record file. Loading and recording share one path: the file is loaded, garbled entries are
 * dropped, the list is read, and an empty list may be replaced by defaults. Recording then inserts
 * the new result by rank before the list is stored under its twenty keys. The order matters,
 * because ranking and the check for an empty list both rely on a repaired list whose first entry
 * is the best.
 */
#include "records/hi_scores.h"

#include <algorithm>
#include <set>
#include <vector>

#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "foundation/cfg_values.h"
#include "foundation/stat_files.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "records/overall_score.h"
#include "records/record_context.h"
#include "records/record_file.h"
#include "records/record_repair.h"

namespace {

// The 83 characters plus the closing " x" make up kHiScoreEntryLength, 85, so the two must change
// together.
constexpr int kBodyWidth = 83;
// Six characters can hold no number below -99999, so any readable score ranks above a blank one.
constexpr long long kBlankScore = -999999;
constexpr long long kBlankTime = 999999;
constexpr int kStoredScoreColumn = 1;
constexpr int kTimeColumn = 8;
constexpr int kNumberWidth = 6;

std::string ListFile(bool isGame) { return RecordFileName(isGame ? kGameHiScoreFile : kSeriesHiScoreFile); }

// A blank or unreadable score sorts lowest, a blank time longest, so neither
// blocks an insertion.
long long EntryNumber(std::string_view entry, int column, long long blank) {
  long long value = 0;
  const std::string field = Copy(entry, column, 6);
  if (TrimRightBlanks(field).empty() || !ParseRecordNumber(field, value)) return blank;
  return value;
}

// A missing key yields an empty string, so the list has twenty elements even for an unknown
// section. Callers depend on this when they take list.front().
StringList ReadList(const RecordFile& file, int number, const std::string& scoringMode) {
  StringList list;
  const std::string section = IntToStrZero(number, 4);
  for (const std::string& key : HiScoreKeys(scoringMode)) list.push_back(file.ValueOr(section, key, ""));
  return list;
}

StringList FullWidth(StringList list) {
  // Cuts off the 21st entry that an insertion can leave behind, and fills a short list with
  // strings that become empty entries.
  list.resize(kHiScoreEntries);
  for (std::string& entry : list) entry = FullWidthHiScoreEntry(entry);
  return list;
}

// The list's twenty entries back under their keys, as one rewrite of the file.
bool StoreList(RecordFile& file, int number, const std::string& scoringMode, const StringList& list) {
  return file.SetValues(IntToStrZero(number, 4), HiScoreKeys(scoringMode), FullWidth(list)) && file.Save();
}

// The setting covers the whole file, not a single list. It is read from disk through a separate
// RecordFile, so unsaved changes in the caller's object don't count; a missing key reads as "N".
bool ListWasCleared(bool isGame) {
  RecordFile file(ListFile(isGame));
  return file.Load() && TrimRightBlanks(file.ValueOr("Clear scores", "Cleared", "N")) == "Y";
}

// `scores` must hold at least twenty values. `firstEntry` may refer to list.front(), as it does in
// both callers of MakeDefaultsFor, so it must not be used after list.clear().
bool MakeDefaults(bool isGame, const std::string& firstEntry, StringList& list, const std::vector<long long>& scores) {
  if (!RecordsMayBeWritten() || !IsEmptyHiScoreEntry(firstEntry) || ListWasCleared(isGame)) return false;
  const QDate today = QDate::currentDate();
  const QTime now = QTime::currentTime();
  const StringList& players = DefaultHiScorePlayers(isGame);
  list.clear();
  for (int k = 0; k < kHiScoreEntries; ++k) {
    // The default time is five seconds per point: a score of 52 gets 260 seconds. As the scores
    // don't rise, the entries are already in rank order.
    list.push_back(BuildHiScoreEntry(scores[k], scores[k] * 5, today, now, players[k], "000000000000000", true));
  }
  return true;
}

bool MakeDefaultsFor(bool isGame, const std::string& firstEntry, StringList& list, int number) {
  return isGame ? MakeDefaultHiScores(firstEntry, list, number) : MakeDefaultSeriesHiScores(firstEntry, list, number);
}

// The hooks are optional: without the matching one nothing is announced. `position` is passed on
// 0-based.
void Announce(bool isGame, int number, int position) {
  const RecordHooks& hooks = GetRecordHooks();
  if (isGame) {
    if (!hooks.announceHiScore) return;
    hooks.announceHiScore(
        number, position,
        "Congratulations! Your score has made the \"" + GetCfgField(cfg_field::kGameName) + "\" Hi-Scores list!");
  } else if (hooks.announceSeriesHiScore) {
    const std::string name = hooks.seriesName ? TrimRightBlanks(hooks.seriesName(number)) : std::string();
    hooks.announceSeriesHiScore(number, position, "Your score has made the \"" + name + "\" Series Hi-Scores list!");
  }
}

// Judged as it will be stored, blank-filled to full width: an entry cut
// short inside its time is damaged too.
bool IsGarbledEntry(std::string_view entry) {
  // A blank score is no number either, so empty entries must be let through before the numeric
  // checks.
  if (IsEmptyHiScoreEntry(entry)) return false;
  const std::string stored = FullWidthHiScoreEntry(entry);
  long long value = 0;
  return !ParseRecordNumber(Copy(stored, kStoredScoreColumn, kNumberWidth), value) ||
         !ParseRecordNumber(Copy(stored, kTimeColumn, kNumberWidth), value);
}

// The scoring modes a list section holds: keys "NN-mode", NN from 01 to 20.
std::set<std::string> ScoringModes(const RecordFile& file, const std::string& section) {
  std::set<std::string> modes;
  for (const std::string& line : file.SectionLines(section)) {
    const size_t eq = line.find('=');
    // The length test comes first so that line[2] exists; it also rejects a key without a mode,
    // such as "01-=". In "07-01=..." the '=' is at index 5, which gives the mode "01".
    if (eq == std::string::npos || eq < 4 || line[2] != '-') continue;
    long long entry = 0;
    if (ParseRecordNumber(line.substr(0, 2), entry) && entry >= 1 && entry <= kHiScoreEntries) {
      modes.insert(line.substr(3, eq - 3));
    }
  }
  return modes;
}

}  // namespace

std::string EmptyHiScoreEntry() { return std::string(kHiScoreEntryLength - 1, ' ') + "x"; }

// Only the score field decides: an entry with a blank score counts as empty even if other fields
// hold text.
bool IsEmptyHiScoreEntry(std::string_view entry) { return TrimRightBlanks(Copy(entry, 1, 6)).empty(); }

// An entry that already has the full width and ends in " x" comes out unchanged, so
// LoadHiScoreList sees no difference and doesn't rewrite it.
std::string FullWidthHiScoreEntry(std::string_view entry) { return FixWidth(entry, kBodyWidth) + " x"; }

StringList HiScoreKeys(const std::string& scoringMode) {
  StringList keys;
  for (int k = 1; k <= kHiScoreEntries; ++k) keys.push_back(IntToStrZero(k, 2) + "-" + scoringMode);
  return keys;
}

// The widths fix the columns that EntryNumber and the dialog rows read: score at 1, time at 8,
// player at 33, field at 64, result at 80. "Won " carries a blank to match the width of "Lost". A
// score of 950 in 312 seconds starts "000950 000312 ".
std::string BuildHiScoreEntry(long long score, long long seconds, const QDate& date, const QTime& time,
                              const std::string& player, const std::string& field, bool won) {
  return IntToStrZero(score, 6) + " " + IntToStrZero(seconds, 6) + " " + RecordDate(date) + " " +
         RecordTimeOfDay(time) + " " + FixWidth(player, 30) + " " + FixWidth(field, 15) + " " +
         (won ? "Won " : "Lost") + " x";
}

// Goes through every scoring mode of each numbered section, not just the list about to be used. It
// changes the values in `file` but doesn't call Save itself.
bool DropGarbledHiScoreEntries(RecordFile& file) {
  bool changed = false;
  for (const std::string& section : file.SectionNames()) {
    if (!IsNumberSection(section)) continue;
    for (const std::string& mode : ScoringModes(file, section)) {
      const StringList keys = HiScoreKeys(mode);
      StringList kept;
      bool dropped = false;
      for (const std::string& key : keys) {
        std::string entry;
        if (!file.Value(section, key, entry)) continue;
        if (IsGarbledEntry(entry)) dropped = true;
        else if (!IsEmptyHiScoreEntry(entry)) kept.push_back(FullWidthHiScoreEntry(entry));
      }
      // A list without garbled entries is left as it is, including gaps and entries of the wrong
      // width.
      if (!dropped) continue;
      kept.resize(kHiScoreEntries, EmptyHiScoreEntry());
      // SetValues must stand before `|| changed`; the other way round, short-circuiting would skip
      // every damaged list after the first change.
      changed = file.SetValues(section, keys, kept) || changed;
    }
  }
  return changed;
}

// Expects a list sorted best first, since the search stops at the first entry beaten. With 600,
// 500 in 300 s, 500 in 400 s and 400 stored, a new 500 in 300 s passes its equal and lands at
// position 2. The list may grow to 21 entries; FullWidth cuts it back when it is stored.
int InsertHiScoreEntry(StringList& list, const std::string& entry) {
  const long long score = EntryNumber(entry, 1, kBlankScore);
  const long long time = EntryNumber(entry, 8, kBlankTime);
  const int count = static_cast<int>(list.size());
  int position = 0;
  for (; position < count; ++position) {
    const long long other = EntryNumber(list[position], 1, kBlankScore);
    if (other < score || (other == score && EntryNumber(list[position], 8, kBlankTime) > time)) break;
  }
  if (position >= kHiScoreEntries) return -1;
  list.insert(list.begin() + position, entry);
  return position;
}

void LoadHiScoreList(bool isGame, int number, const std::string& scoringMode, StringList& list) {
  CreateStatScoreFiles();
  RecordFile file(ListFile(isGame));
  if (!file.Load()) {
    // When the file can't be loaded the caller still gets twenty empty entries, without defaults.
    list = FullWidth({});
    return;
  }
  RepairLoadedRecordFile(file, DropGarbledHiScoreEntries);
  // The raw values are kept for the comparison below, which therefore also notices changes in
  // width.
  const StringList stored = ReadList(file, number, scoringMode);
  list = stored;
  MakeDefaultsFor(isGame, list.front(), list, number);
  list = FullWidth(list);
  // Stored back only when that changes the file: defaults, missing keys or
  // entries of the wrong width.
  if (isGame && !CurrentRecordGameState().statisticsDisabled && list != stored) {
    StoreList(file, number, scoringMode, list);
  }
}

int RecordHiScore(bool isGame, int number, const std::string& player, const std::string& field, bool won,
                  const QTime& timeOfDay, const QDate& date, long long seconds, long long score,
                  const std::string& scoringMode, bool* written) {
  // Set before the first return, so that disabled records don't count as a failed write.
  if (written) *written = true;
  if (!RecordsMayBeWritten()) return -1;
  CreateStatScoreFiles();
  RecordFile file(ListFile(isGame));
  int position = -1;
  bool stored = file.Load();
  if (stored) {
    RepairLoadedRecordFile(file, DropGarbledHiScoreEntries);
    StringList list = ReadList(file, number, scoringMode);
    const std::string entry = BuildHiScoreEntry(score, seconds, date, timeOfDay, player, field, won);
    // Defaults come before the insertion, so the result has to compete with them. They are stored
    // even when it finds no place.
    const bool defaultsMade = MakeDefaultsFor(isGame, list.front(), list, number);
    position = InsertHiScoreEntry(list, entry);
    if ((defaultsMade || position >= 0) && !StoreList(file, number, scoringMode, list)) {
      // Without a stored list there is no position, which also suppresses the announcement.
      position = -1;
      stored = false;
    }
  }
  // The overall score is updated even if the list failed or the result found no place in it.
  if (isGame && !UpdateOverallScore(number, player, OverallUpdate::kAdd, seconds, score)) stored = false;
  if (written) *written = stored;
  if (position >= 0 && CfgFlag(cfg_field::kConfirmHiScoreEntry)) Announce(isGame, number, position);
  return position;
}

// Empties one scoring mode only and leaves the "Cleared" setting alone. Unless that is "Y", a
// later load can fill the list with defaults again.
bool ClearGameHiScores(int game, const std::string& scoringMode) {
  CreateStatScoreFiles();
  RecordFile file(ListFile(true));
  return file.Load() && StoreList(file, game, scoringMode, StringList(kHiScoreEntries, EmptyHiScoreEntry()));
}

// A `row49` of -1 means the deck size alone sets the top score. For 52 the list runs 52, 49 and so
// on down to 16 in 13th place, then in steps of 2 down to 2. Otherwise a `row49` below 92 gives
// half its value as the top score: 50 starts at 25 and falls by 2.
std::vector<long long> DefaultGameHiScores(int deckSize, int row49) {
  long long deck = deckSize;
  long long f = 52;
  if (row49 != -1) {
    deck = 52;
    if (row49 - 40 < 52) f = row49 / 2;
  }
  long long step = deck == 52 ? -3 : -6;
  if (f < 30) step = -2;
  std::vector<long long> scores{deck * f / 52};
  for (int k = 2; k <= kHiScoreEntries; ++k) scores.push_back(scores.back() + (k <= 13 ? step : step + 1));
  // Larger steps can pass zero: 104 would end at -3. Raising such values to 1 keeps the list in
  // order.
  for (long long& s : scores) s = std::max(s, 1LL);
  return scores;
}

// Ten games give 520 at the top, 280 in 13th place and 245 in 20th. With no games, all twenty
// scores become 1.
std::vector<long long> DefaultSeriesHiScores(int games) {
  std::vector<long long> scores{52LL * games};
  for (int k = 2; k <= kHiScoreEntries; ++k) scores.push_back(scores.back() - (k <= 13 ? 20 : 5));
  for (long long& s : scores) s = std::max(s, 1LL);
  return scores;
}

const StringList& DefaultHiScorePlayers(bool isGame) {
  static const StringList game{"* Alice", "* Bruno", "* Clara", "* Daniel", "* Emma",  "* Felix", "* Grace",
                               "* Hugo",  "* Irene", "* Jonas", "* Karen",  "* Lucas", "* Maria", "* Nils",
                               "* Olga",  "* Peter", "* Rosa",  "* Simon",  "* Tina",  "* Victor"};
  // Built from `game`, so it must be declared after it. MakeDefaults indexes both lists up to
  // kHiScoreEntries - 1, so each needs twenty names.
  static const StringList series(game.rbegin(), game.rend());
  return isGame ? game : series;
}

bool MakeDefaultHiScores(const std::string& firstEntry, StringList& list, int game) {
  const RecordHooks& hooks = GetRecordHooks();
  const HiScoreRules rules = hooks.hiScoreRules ? hooks.hiScoreRules(game) : HiScoreRules{};
  return MakeDefaults(true, firstEntry, list, DefaultGameHiScores(rules.deckSize, rules.row49));
}

bool MakeDefaultSeriesHiScores(const std::string& firstEntry, StringList& list, int series) {
  const RecordHooks& hooks = GetRecordHooks();
  // Without the hook the count is 0, which leads to twenty scores of 1.
  const int games = hooks.seriesGameCount ? hooks.seriesGameCount(series) : 0;
  return MakeDefaults(false, firstEntry, list, DefaultSeriesHiScores(games));
}

bool SetConfirmEnterHiScoresOff() {
  platform::MessageRequest request;
  request.text =
      "The enter Hi-Scores dialog box will not open again.\nIf you want, you can change this option in the "
      "\"Customize\" dialog box.";
  request.buttons = platform::MsgButtons::OkCancel;
  // Any answer other than OK leaves the setting untouched.
  if (platform::ShowMessageBox(request) != platform::kResultOk) return false;
  platform::IniFile cfg(CfgFilePath());
  WriteSetting(cfg, cfg_key::kConfirmHiScoreEntry, "N");
  return true;
}
