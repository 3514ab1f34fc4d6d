/*
 * Keeps a running series as a list of text lines, changed in memory by the caller's calls and put
 * on disk only by SaveSeriesProgress. NewSeriesProgressLines lays out three sections, and the
 * readers find their place again by header or key prefix, then count lines and cut fixed columns.
 * Line n below "[Games]" and line n below "[Scores]" belong to the same game, so no line may be
 * added or dropped between them. "Played=" starts at 1, and RecordResultInProgress raises it
 * before it fills the line of the game just finished.
 */
#include "records/series_progress.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "foundation/shared_random.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "records/record_context.h"

namespace {

constexpr const char* kSeriesHeader = "[Series]";
constexpr const char* kGamesHeader = "[Games]";
constexpr const char* kScoresHeader = "[Scores]";
constexpr const char* kNumberKey = "Number=";
constexpr const char* kPlayerKey = "Player=";
constexpr const char* kGameCountKey = "NumGames=";
constexpr const char* kPlayedKey = "Played=";
constexpr int kPositionWidth = 3;
// "nnn=": the position and its equals sign open every games and scores line.
constexpr int kPositionPrefix = kPositionWidth + 1;
// A line not yet played is only "001=", four characters; a fifth makes it a result.
constexpr int kShortestResultLine = kPositionPrefix + 1;

// Columns of a result line (1-based) and their widths.
constexpr int kSecondsColumn = 5, kSecondsWidth = 6;
constexpr int kWonLostColumn = 12, kWonLostWidth = 4;
constexpr int kScoreColumn = 20, kScoreWidth = 6;
constexpr int kFullScoreColumn = 28;
// Four columns take a user series' "0159" as well as a built-in series' "159".
constexpr int kGameColumn = 5, kGameWidth = 4;
// A game found in the game list is written there with 3 digits.
constexpr int kHighestListedGame = 999;

QString ProgressPath() { return platform::ResolvePath(RecordFileName(kSeriesProgressFile)); }

// With a start of 0, rfind tries the first position only, so the rest of a long line is not
// searched.
bool StartsWith(const std::string& line, std::string_view prefix) { return line.rfind(prefix, 0) == 0; }

int FindLine(const StringList& lines, std::string_view prefix) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (StartsWith(lines[i], prefix)) return static_cast<int>(i);
  return -1;
}

// A missing key and a text that is no number both give `fallback`. "Played=004" with width 3 reads
// as 4.
int KeyNumber(const StringList& lines, std::string_view key, int width, int fallback) {
  const int at = FindLine(lines, key);
  if (at < 0) return fallback;
  return StrToIntDef(TrimRightBlanks(Copy(lines[static_cast<size_t>(at)], static_cast<int>(key.size()) + 1, width)),
                     fallback);
}

// A blank or unreadable field counts as 0, so sums can run over unplayed lines; the caller cannot
// tell it from a stored 0.
long long FieldNumber(const std::string& line, int column, int width) {
  long long value = 0;
  const std::string text = TrimRightBlanks(Copy(line, column, width));
  return !text.empty() && ParseRecordNumber(text, value) ? value : 0;
}

bool EndsSection(const std::string& line) { return line.empty() || line[0] == '['; }

}  // namespace

// Each draw moves one entry out of the function's own copy, so every entry appears exactly once in
// the result and a game listed twice stays there twice.
StringList SeriesPlayingOrder(StringList games, bool shuffle) {
  if (!shuffle) return games;
  StringList order;
  while (!games.empty()) {
    const int at = RandomBelow(static_cast<int>(games.size()));
    order.push_back(games[static_cast<size_t>(at)]);
    games.erase(games.begin() + at);
  }
  return order;
}

StringList NewSeriesProgressLines(int series, const std::string& player, const StringList& order) {
  StringList lines{kSeriesHeader,
                   kNumberKey + IntToStr(series),
                   kPlayerKey + TrimRightBlanks(player),
                   kGameCountKey + IntToStrZero(static_cast<long long>(order.size()), kPositionWidth),
                   kPlayedKey + IntToStrZero(1, kPositionWidth),
                   "",
                   kGamesHeader};
  for (size_t i = 0; i < order.size(); ++i)
    lines.push_back(IntToStrZero(static_cast<long long>(i + 1), kPositionWidth) + "=" + order[i]);
  lines.push_back("");
  lines.push_back(kScoresHeader);
  for (size_t i = 0; i < order.size(); ++i)
    lines.push_back(IntToStrZero(static_cast<long long>(i + 1), kPositionWidth) + "=");
  return lines;
}

// A missing or unreadable file leaves `lines` empty, but a false from the check comes after they
// were filled: go by the result, not by whether there are lines.
bool LoadSeriesProgress(StringList& lines) {
  lines.clear();
  std::string bytes;
  if (!QFileInfo(ProgressPath()).isFile() || !platform::ReadFileBytes(ProgressPath(), bytes)) return false;
  lines = platform::SplitLines(bytes);
  return CheckReadSeriesProgress(lines);
}

bool SaveSeriesProgress(const StringList& lines) {
  QString error;
  const QString path = ProgressPath();
  // Without the folder no write is tried; `error` then stays empty and the message ends at the
  // file's name.
  if (platform::EnsureParentFolder(path) && platform::WriteFileAtomically(path, platform::JoinLinesCrLf(lines), &error))
    return true;
  platform::ShowErrorBox("The running series could not be written: " + RecordFileName(kSeriesProgressFile) +
                         (error.isEmpty() ? std::string() : "\r" + error.toStdString()));
  return false;
}

bool SeriesProgressExists() { return QFileInfo(ProgressPath()).isFile(); }

void DeleteSeriesProgress() { QFile::remove(ProgressPath()); }

int ProgressSeriesNumber(const StringList& lines) { return KeyNumber(lines, kNumberKey, 4, -1); }
int ProgressGameCount(const StringList& lines, int fallback) {
  return KeyNumber(lines, kGameCountKey, kPositionWidth, fallback);
}
int ProgressPlayed(const StringList& lines, int fallback) {
  return KeyNumber(lines, kPlayedKey, kPositionWidth, fallback);
}

StringList ProgressGames(const StringList& lines) {
  StringList games;
  const int header = FindLine(lines, kGamesHeader);
  if (header < 0) return games;
  // The cut is held to the line's length because substr throws beyond it. A line shorter than its
  // prefix gives an empty game, which keeps the later games at their positions.
  for (size_t i = static_cast<size_t>(header) + 1; i < lines.size() && !EndsSection(lines[i]); ++i)
    games.push_back(TrimRightBlanks(lines[i].substr(std::min(lines[i].size(), static_cast<size_t>(kPositionPrefix)))));
  return games;
}

std::vector<SeriesGameResult> ProgressResults(const StringList& lines) {
  std::vector<SeriesGameResult> results;
  const int header = FindLine(lines, kScoresHeader);
  if (header < 0) return results;
  for (size_t i = static_cast<size_t>(header) + 1; i < lines.size(); ++i) {
    const std::string line = TrimRightBlanks(lines[i]);
    // The first line without a result ends the list, so the entries are the unbroken run from
    // position 1. The length test also guards line[0] against an empty line.
    if (static_cast<int>(line.size()) < kShortestResultLine || line[0] == '[') break;
    SeriesGameResult result;
    result.recorded = true;
    result.score = FieldNumber(line, kScoreColumn, kScoreWidth);
    result.seconds = FieldNumber(line, kSecondsColumn, kSecondsWidth);
    result.wonLost = Copy(line, kWonLostColumn, kWonLostWidth);
    result.fullScore = Copy(line, kFullScoreColumn, 1) == "Y";
    results.push_back(result);
  }
  return results;
}

// Every field is padded so that the next starts in the column the readers expect: seconds 5-10,
// "Won" or "Lost" from 12, scoring mode 17-18, score 20-25, "Y" or "N" at 28. Without
// `atFullScore` column 28 is missing, which reads as not full.
std::string SeriesResultLine(int position, long long seconds, bool won, const std::string& scoringMode,
                             const std::string& score, std::optional<bool> atFullScore) {
  std::string line = IntToStrZero(position, kPositionWidth) + "=" + IntToStrZero(seconds, kSecondsWidth) + " " +
                     (won ? "Won  " : "Lost ") + FixWidth(scoringMode, 2) + " " +
                     FixWidth(TrimLeftBlanks(TrimRightBlanks(score)), kScoreWidth) + " ";
  if (atFullScore) line += std::string(" ") + (*atFullScore ? "Y" : "N");
  return line;
}

// Returns the raised "Played=" number, even when the result finds no line to go to, and 0 when
// there is no "Played=" line. After the first game "Played=001" becomes 002, and the result goes
// to scores + 2 - 1, the first line below the header.
int RecordResultInProgress(StringList& lines, int game, bool won, long long seconds, const std::string& scoringMode,
                           const std::string& score, const std::function<std::optional<int>(int)>& fullScore) {
  const int playedAt = FindLine(lines, kPlayedKey);
  if (playedAt < 0) return 0;
  const int played = ProgressPlayed(lines, 0) + 1;
  lines[static_cast<size_t>(playedAt)] = kPlayedKey + IntToStrZero(played, kPositionWidth);
  const int scores = FindLine(lines, kScoresHeader);
  if (scores < 0) return played;
  // The position line of the game just finished; a damaged file whose section
  // is shorter keeps its lines.
  const long long at = static_cast<long long>(scores) + played - 1;
  // An unreadable "Played=" counts as 0 and is raised to 1, which would point at the "[Scores]"
  // header itself.
  if (played < 2 || at >= static_cast<long long>(lines.size())) return played;
  std::string& line = lines[static_cast<size_t>(at)];
  if (EndsSection(line)) return played;
  std::optional<bool> full;
  // `full` stays unset for a game outside the list or without a known full score, and the line
  // then gets no flag. A score that is no number gives "N".
  if (game >= 0 && game <= kHighestListedGame && fullScore) {
    if (const std::optional<int> target = fullScore(game)) {
      long long value = 0;
      full = ParseRecordNumber(TrimRightBlanks(score), value) && value == *target;
    }
  }
  // The line keeps the position it already had in the file; the prefix SeriesResultLine makes is
  // cut off again.
  line = Copy(line, 1, kPositionPrefix) +
         SeriesResultLine(played - 1, seconds, won, scoringMode, score, full).substr(kPositionPrefix);
  return played;
}

// Positions count from 1, so header + position is the game's line. A position that lands on the
// blank line after the games gives -1.
int ProgressGameAt(const StringList& lines, int position) {
  const int header = FindLine(lines, kGamesHeader);
  if (header < 0 || position < 1) return -1;
  const long long at = static_cast<long long>(header) + position;
  if (at >= static_cast<long long>(lines.size()) || EndsSection(lines[static_cast<size_t>(at)])) return -1;
  return StrToIntDef(TrimRightBlanks(Copy(lines[static_cast<size_t>(at)], kGameColumn, kGameWidth)), -1);
}

// Goes through as many lines as "NumGames=" says, not as many as hold results. One unplayed game
// therefore clears both flags, while its score and time add 0.
SeriesTotals SumSeriesResults(const StringList& lines) {
  SeriesTotals totals;
  const int header = FindLine(lines, kScoresHeader);
  if (header < 0) return totals;
  totals.allWon = totals.allFull = true;
  const int count = ProgressGameCount(lines, 0);
  for (int k = 1; k <= count; ++k) {
    const size_t at = static_cast<size_t>(header) + static_cast<size_t>(k);
    // A line past the end or a section header is taken as empty, so it counts as a game without a
    // result.
    const std::string line = at < lines.size() && !StartsWith(lines[at], "[") ? lines[at] : std::string();
    totals.score += FieldNumber(line, kScoreColumn, kScoreWidth);
    totals.seconds += FieldNumber(line, kSecondsColumn, kSecondsWidth);
    if (Copy(line, kWonLostColumn, 3) != "Won") totals.allWon = false;
    if (Copy(line, kFullScoreColumn, 1) != "Y") totals.allFull = false;
    if (static_cast<int>(TrimRightBlanks(line).size()) >= kShortestResultLine) ++totals.results;
  }
  return totals;
}
