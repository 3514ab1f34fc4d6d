#include "records/clear_records.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <set>
#include <utility>

#include "foundation/stat_files.h"
#include "foundation/text_utils.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/overall_score.h"
#include "records/record_context.h"
#include "records/record_file.h"
#include "records/record_repair.h"
#include "records/single_game_values.h"
#include "records/stat_log.h"

namespace {

constexpr const char* kStatLogTemporaryFile = "DATA\\_STAT_LOG.TMP";
constexpr const char* kStatisticsVersion = "[Version]\r\nVersion=0300\r\n";
constexpr const char* kClearedScoreFile = "[Version]\r\nVersion=0300\r\n\r\n[Clear scores]\r\nCleared=Y\r\n";
constexpr int kLogGameColumn = 26;     // 4 digits
constexpr int kClearLogPlayerColumn = 82;   // 30 characters
constexpr int kEntryPlayerColumn = 33;  // of a hi-score entry, 30 characters

QString RealPath(const std::string& fileName) { return platform::ResolvePath(fileName); }
bool Exists(const std::string& fileName) { return QFileInfo(RealPath(fileName)).isFile(); }
std::string Trimmed(std::string_view text) { return TrimLeftBlanks(TrimRightBlanks(text)); }

bool RemoveFile(const std::string& fileName) {
  const QString path = RealPath(fileName);
  if (!QFileInfo::exists(path) || QFile::remove(path)) return true;
  platform::ShowErrorBox("Error in deleting the file: " + platform::ShownPath(fileName));
  return false;
}

std::string AllZeroStatistics() { return FormatGameStatisticsRecord(GameStatistics{}); }

// The player keys of a statistics section: the text before "=", non-empty.
StringList SectionPlayers(const RecordFile& file, const std::string& section) {
  StringList players;
  for (const std::string& line : file.SectionLines(section)) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos || equals == 0) continue;
    players.push_back(line.substr(0, equals));
  }
  return players;
}

bool IsVersionSection(const std::string& section) { return LowerCase(section) == "version"; }

bool ClearStatisticsRecords(const RecordSelection& selection) {
  const std::string fileName = RecordFileName(kStatisticsFile);
  if (selection.allGames && selection.allPlayers) {
    // The single-game values go even when the statistics file is missing.
    const bool fresh = !Exists(fileName) || RewriteDataFile(fileName, kStatisticsVersion);
    return RemoveFile(RecordFileName(kSingleGameValuesFile)) && fresh;
  }
  if (!Exists(fileName)) return true;
  RecordFile file(fileName);
  if (!file.Load()) return false;
  StringList sections;
  if (selection.allGames) {
    for (const std::string& section : file.SectionNames()) {
      if (!IsVersionSection(section)) sections.push_back(section);
    }
  } else {
    sections.push_back(IntToStrZero(selection.game, 4));
  }
  const std::string player = Trimmed(selection.player);
  std::vector<std::pair<int, std::string>> cleared;
  for (const std::string& section : sections) {
    for (const std::string& key : SectionPlayers(file, section)) {
      if (!selection.allPlayers && Trimmed(key) != player) continue;
      if (!file.SetValue(section, key, AllZeroStatistics())) return false;
      cleared.emplace_back(StrToIntDef(section, -1), key);
    }
  }
  if (cleared.empty()) return true;
  const bool saved = file.Save();
  return ResetSingleGameValues(cleared) && saved;
}

bool LogLineSelected(const std::string& line, const RecordSelection& selection) {
  const std::string gameText = Copy(line, kLogGameColumn, 4);
  const int game = IsDigitsOnly(gameText) && !gameText.empty() ? StrToIntDef(gameText, -1) : -1;
  const bool gameMatches = selection.allGames || game == selection.game;
  const bool playerMatches =
      selection.allPlayers || Trimmed(Copy(line, kClearLogPlayerColumn, 30)) == Trimmed(selection.player);
  return gameMatches && playerMatches;
}

bool ClearLogLines(const RecordSelection& selection) {
  const std::string fileName = RecordFileName(kStatLogFile);
  if (!Exists(fileName)) return true;
  if (selection.allGames && selection.allPlayers) return RemoveFile(fileName);
  std::string bytes;
  if (!platform::ReadFileBytes(RealPath(fileName), bytes)) {
    platform::ShowErrorBox("Cannot open file " + platform::ShownPath(fileName));
    return false;
  }
  std::vector<std::string> kept;
  bool dropped = false;
  for (const std::string& line : platform::SplitLines(bytes)) {
    if (LogLineSelected(line, selection)) dropped = true;
    else kept.push_back(line);
  }
  return !dropped || RewriteDataFile(fileName, platform::JoinLinesCrLf(kept));
}

std::string EntryPlayer(const std::string& entry) { return TrimRightBlanks(Copy(entry, kEntryPlayerColumn, 30)); }

std::set<std::string> OverallScorePlayers() {
  std::vector<OverallScoreRow> rows;
  ReadOverallScores(rows);
  std::set<std::string> players;
  for (const OverallScoreRow& row : rows) players.insert(row.player);
  return players;
}

bool StartClearedScoreFile(const char* file) {
  const std::string fileName = RecordFileName(file);
  return RewriteDataFile(fileName, kClearedScoreFile);
}

}  // namespace

bool ClearStatistics(const RecordSelection& selection) {
  const bool statistics = ClearStatisticsRecords(selection);
  return ClearLogLines(selection) && statistics;
}

bool ForgetGameRecords(int game) {
  const std::string section = IntToStrZero(game, 4);
  bool written = true;
  for (const char* name : {kStatisticsFile, kGameHiScoreFile}) {
    RecordFile file(RecordFileName(name));
    if (!file.Load()) {
      written = false;
      continue;
    }
    // A damaged file may hold the section twice: every copy goes.
    bool removed = false;
    while (file.RemoveSection(section)) removed = true;
    if (removed) written = file.Save() && written;
  }
  RecordSelection selection;
  selection.game = game;
  selection.allPlayers = true;
  return ClearLogLines(selection) && written;
}

std::set<int> GamesWithRecords() {
  std::set<int> games;
  for (const char* name : {kStatisticsFile, kGameHiScoreFile}) {
    RecordFile file(RecordFileName(name));
    if (!file.Load()) continue;
    for (const std::string& section : file.SectionNames())
      if (IsNumberSection(section)) games.insert(StrToIntDef(section, -1));
  }
  std::string bytes;
  platform::ReadFileBytes(RealPath(RecordFileName(kStatLogFile)), bytes);
  for (const std::string& line : platform::SplitLines(bytes)) {
    const std::string game = Copy(line, kLogGameColumn, kNumberSectionDigits);
    if (IsNumberSection(game)) games.insert(StrToIntDef(game, -1));
  }
  return games;
}

bool RemoveHiScoreEntries(int game, const std::string& player, const std::string& scoringMode, bool allPlayers) {
  CreateStatScoreFiles();
  RecordFile file(RecordFileName(kGameHiScoreFile));
  if (!file.Load()) return false;
  const std::string section = IntToStrZero(game, 4);
  const StringList keys = HiScoreKeys(scoringMode);
  StringList kept;
  StringList removedPlayers;
  for (const std::string& key : keys) {
    const std::string entry = file.ValueOr(section, key, "");
    if (IsEmptyHiScoreEntry(entry)) continue;
    const std::string entryPlayer = Trimmed(EntryPlayer(entry));
    if (allPlayers || entryPlayer == Trimmed(player)) removedPlayers.push_back(entryPlayer);
    else kept.push_back(entry);
  }
  if (removedPlayers.empty()) return true;
  StringList values;
  for (const std::string& entry : kept) values.push_back(FullWidthHiScoreEntry(entry));
  while (static_cast<int>(values.size()) < kHiScoreEntries) values.push_back(EmptyHiScoreEntry());
  if (!file.SetValues(section, keys, values) || !file.Save()) return false;
  // Each removed player's best of this game leaves the overall score; the
  // section must bear exactly that name, never another player's.
  const std::set<std::string> overall = OverallScorePlayers();
  std::set<std::string> done;
  bool updated = true;
  for (const std::string& removed : removedPlayers) {
    if (removed.empty() || !overall.count(removed) || !done.insert(removed).second) continue;
    updated = UpdateOverallScore(game, removed, OverallUpdate::kRemove, 0, 0) && updated;
  }
  return updated;
}

bool ClearHiScores(const RecordSelection& selection, const std::string& scoringMode, const std::vector<int>& gameList) {
  // Clearing everything also reaches an overall score whose hi-score file
  // went missing.
  if (selection.allGames && selection.allPlayers) {
    if (!StartClearedScoreFile(kGameHiScoreFile)) return false;
    CreateStatScoreFiles();
    return RemoveFile(RecordFileName(kOverallScoreFile));
  }
  if (!Exists(RecordFileName(kGameHiScoreFile))) return true;
  if (!selection.allGames) {
    return RemoveHiScoreEntries(selection.game, selection.player, scoringMode, selection.allPlayers);
  }
  bool removed = true;
  for (int game : gameList) removed = RemoveHiScoreEntries(game, selection.player, scoringMode, false) && removed;
  return removed;
}

bool ClearSeriesStatistics(bool ask) {
  if (ask) {
    platform::MessageRequest request;
    request.text = "Are you sure you want to clear all the Series statistics?";
    request.icon = platform::MsgIcon::Question;
    request.buttons = platform::MsgButtons::YesNo;
    request.defaultResult = platform::kResultNo;
    if (platform::ShowMessageBox(request) != platform::kResultYes) return false;
  }
  if (!StartClearedScoreFile(kSeriesHiScoreFile)) return false;
  CreateStatScoreFiles();
  return true;
}

long long CountStatLogRecords() {
  std::string bytes;
  if (!platform::ReadFileBytes(RealPath(RecordFileName(kStatLogFile)), bytes)) return 0;
  return static_cast<long long>(platform::SplitLines(bytes).size());
}

bool TrimStatLog(long long keep, const ReplaceFileFunction& replace) {
  const std::string logName = RecordFileName(kStatLogFile);
  if (!Exists(logName)) return true;
  std::string bytes;
  if (!platform::ReadFileBytes(RealPath(logName), bytes)) {
    platform::ShowErrorBox("Cannot open file " + platform::ShownPath(logName));
    return false;
  }
  const std::vector<std::string> lines = platform::SplitLines(bytes);
  const long long count = static_cast<long long>(lines.size());
  if (keep < 0) keep = 0;
  if (keep >= count) return true;
  const std::vector<std::string> kept(lines.end() - keep, lines.end());

  const std::string temporaryName = RecordFileName(kStatLogTemporaryFile);
  QString error;
  if (!platform::WriteFileAtomically(RealPath(temporaryName), platform::JoinLinesCrLf(kept), &error)) {
    QFile::remove(RealPath(temporaryName));
    platform::ShowErrorBox("Error creating temp file.");
    return false;
  }
  const bool replaced = replace ? replace(temporaryName, logName)
                                : std::rename(QFile::encodeName(RealPath(temporaryName)).constData(),
                                              QFile::encodeName(RealPath(logName)).constData()) == 0;
  if (replaced) return true;
  QFile::remove(RealPath(temporaryName));
  platform::ShowErrorBox("Error in renaming the file: " + platform::ShownPath(temporaryName) + "\nto: " +
                         platform::ShownPath(logName));
  return false;
}

bool DeleteStatLog() { return RemoveFile(RecordFileName(kStatLogFile)); }
