// The check of a running series file read from disk (series_progress.h):
// what the file still says soundly is kept, the rest is set right or set
// aside, so that no window shows a position past the end, a negative one or
// games without names.
#include <QDir>

#include "platform/ansi_text.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "records/record_context.h"
#include "records/record_file.h"
#include "records/series_definitions.h"
#include "records/series_progress.h"

namespace {

constexpr std::string_view kNumberKey = "Number=";
constexpr std::string_view kPlayerKey = "Player=";
constexpr std::string_view kGameCountKey = "NumGames=";
constexpr std::string_view kPlayedKey = "Played=";
constexpr std::string_view kGamesHeader = "[Games]";
constexpr std::string_view kScoresHeader = "[Scores]";

constexpr int kPositionDigits = 3;
constexpr int kPositionPrefix = kPositionDigits + 1;  // "nnn="
constexpr int kMostSeriesGames = 999;                  // what three digits can count
constexpr int kSeriesNumberDigits = 4;
constexpr int kGameDigits = 4;

// Columns of a result line (1-based), as the end of a game writes it.
constexpr int kSecondsColumn = 5, kSecondsWidth = 6;
constexpr int kWonLostColumn = 12, kWonLostWidth = 5;
constexpr int kModeColumn = 17, kModeWidth = 2;
constexpr int kScoreColumn = 20, kScoreWidth = 6;
constexpr int kFullScoreColumn = 28;
// The shortest result ends with the scoring mode (a blank score and no
// full-score column, trailing blanks taken off by an editor).
constexpr int kShortestResult = kModeColumn + kModeWidth - 1;
constexpr int kLongestResult = kFullScoreColumn;

bool StartsWith(const std::string& line, std::string_view prefix) { return line.rfind(prefix, 0) == 0; }

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The text after the key on the first line that starts with it.
std::optional<std::string> KeyText(const StringList& lines, std::string_view key) {
  for (const std::string& line : lines)
    if (StartsWith(line, key)) return TrimRightBlanks(line.substr(key.size()));
  return std::nullopt;
}

// A number written with 1 to `digits` digits and nothing else; -1 otherwise.
int PlainNumber(const std::optional<std::string>& text, int digits) {
  if (!text || static_cast<int>(text->size()) > digits || !AllDigits(*text)) return -1;
  return std::stoi(*text);
}

int HeaderAt(const StringList& lines, std::string_view header) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (StartsWith(lines[i], header)) return static_cast<int>(i);
  return -1;
}

// The body of a section: its lines up to an empty line or the next header.
StringList SectionBody(const StringList& lines, std::string_view header) {
  StringList body;
  const int at = HeaderAt(lines, header);
  if (at < 0) return body;
  for (size_t i = static_cast<size_t>(at) + 1; i < lines.size() && !lines[i].empty() && lines[i][0] != '['; ++i)
    body.push_back(lines[i]);
  return body;
}

bool PrefixIsPosition(const std::string& line, int position) {
  return Copy(line, 1, kPositionPrefix) == IntToStrZero(position, kPositionDigits) + "=";
}

// The line of a finished game as the end of a game writes it ("nnn=" and
// the result).
bool SoundResult(const std::string& line) {
  const std::string text = TrimRightBlanks(line);
  const int length = static_cast<int>(text.size());
  if (length < kShortestResult || length > kLongestResult) return false;
  if (!AllDigits(Copy(text, kSecondsColumn, kSecondsWidth)) || Copy(text, kSecondsColumn + kSecondsWidth, 1) != " ")
    return false;
  const std::string wonLost = Copy(text, kWonLostColumn, kWonLostWidth);
  if (wonLost != "Won  " && wonLost != "Lost ") return false;
  for (char c : Copy(text, kModeColumn, kModeWidth))
    if (static_cast<unsigned char>(c) < ' ') return false;
  if (length == kShortestResult) return true;
  if (Copy(text, kModeColumn + kModeWidth, 1) != " ") return false;
  // A blank score is what the end of a game writes for a game never scored.
  const std::string score = TrimRightBlanks(Copy(text, kScoreColumn, kScoreWidth));
  long long value = 0;
  if (!score.empty() && !ParseRecordNumber(score, value)) return false;
  if (length < kScoreColumn + kScoreWidth) return true;
  const std::string full = Copy(text, kScoreColumn + kScoreWidth, kFullScoreColumn);
  return length == kFullScoreColumn && (full == "  Y" || full == "  N");
}

}  // namespace

SeriesProgressCheck CheckSeriesProgress(StringList& lines) {
  const int series = PlainNumber(KeyText(lines, kNumberKey), kSeriesNumberDigits);
  if (!IsBuiltInSeries(series) && !IsUserSeriesNumber(series)) return SeriesProgressCheck::kUnusable;

  // The games decide everything else: without them the series cannot go on.
  const StringList gameLines = SectionBody(lines, kGamesHeader);
  if (gameLines.empty() || static_cast<int>(gameLines.size()) > kMostSeriesGames) return SeriesProgressCheck::kUnusable;
  bool mended = false;
  StringList games;
  for (size_t k = 0; k < gameLines.size(); ++k) {
    const std::string game = TrimRightBlanks(gameLines[k].substr(std::min(gameLines[k].size(), size_t{kPositionPrefix})));
    if (game.size() > static_cast<size_t>(kGameDigits) || !AllDigits(game)) return SeriesProgressCheck::kUnusable;
    if (!PrefixIsPosition(gameLines[k], static_cast<int>(k) + 1)) mended = true;
    games.push_back(game);
  }
  const int count = static_cast<int>(games.size());
  if (PlainNumber(KeyText(lines, kGameCountKey), kPositionDigits) != count) mended = true;

  // Each position's result, or nothing; a result that cannot be read is set
  // aside and its position counts as unplayed.
  const StringList scoreLines = SectionBody(lines, kScoresHeader);
  if (HeaderAt(lines, kScoresHeader) < 0 || static_cast<int>(scoreLines.size()) != count) mended = true;
  StringList results;
  int leadingResults = 0;
  for (int k = 1; k <= count; ++k) {
    const size_t at = static_cast<size_t>(k - 1);
    std::string result;
    if (at < scoreLines.size()) {
      const std::string& line = scoreLines[at];
      if (!PrefixIsPosition(line, k)) mended = true;
      const std::string after = line.substr(std::min(line.size(), size_t{kPositionPrefix}));
      if (!TrimRightBlanks(after).empty()) {
        if (SoundResult(IntToStrZero(k, kPositionDigits) + "=" + after)) result = after;
        else mended = true;
      }
    }
    if (!result.empty() && leadingResults == k - 1) leadingResults = k;
    results.push_back(result);
  }

  int played = PlainNumber(KeyText(lines, kPlayedKey), kPositionDigits);
  if (played < 1 || played > count + 1) {
    played = leadingResults + 1;
    mended = true;
  }
  if (!mended) return SeriesProgressCheck::kSound;

  StringList rebuilt = NewSeriesProgressLines(series, KeyText(lines, kPlayerKey).value_or(""), games);
  for (std::string& line : rebuilt)
    if (StartsWith(line, kPlayedKey)) line = std::string(kPlayedKey) + IntToStrZero(played, kPositionDigits);
  const int scores = HeaderAt(rebuilt, kScoresHeader);
  for (int k = 1; k <= count; ++k) rebuilt[static_cast<size_t>(scores + k)] += results[static_cast<size_t>(k - 1)];
  lines = std::move(rebuilt);
  return SeriesProgressCheck::kMended;
}

namespace {

void TellChecked(SeriesProgressCheck check, bool copyKept, const QString& keptAs) {
  const std::string fileName = RecordFileName(kSeriesProgressFile);
  const std::string path = platform::ToAnsi(QDir::toNativeSeparators(platform::ResolvePath(fileName)));
  const std::string copy = platform::ToAnsi(QDir::toNativeSeparators(keptAs));
  std::string text = "The running series " + path + " was damaged. ";
  text += check == SeriesProgressCheck::kUnusable
              ? "Its series or its games could not be read, so the series has ended."
              : "Its series and games are kept; the values that could not be read were set right from them, and "
                "results that could not be read count as games not played.";
  text += copyKept ? " The file as it was is kept as " + copy + "." : " The file as it was could not be kept.";
  platform::MessageRequest request;
  request.text = text;
  request.icon = platform::MsgIcon::Warning;
  platform::ShowMessageBox(request);
}

}  // namespace

bool CheckReadSeriesProgress(StringList& lines) {
  const SeriesProgressCheck check = CheckSeriesProgress(lines);
  if (check == SeriesProgressCheck::kSound) return true;
  QString keptAs;
  const bool copyKept = RecordFile(RecordFileName(kSeriesProgressFile)).KeepDamagedCopy(&keptAs);
  // Without its copy the damaged file stays where it is: nothing is lost, and
  // this run goes on without the series or with the mended lines.
  if (copyKept) {
    if (check == SeriesProgressCheck::kUnusable) DeleteSeriesProgress();
    else SaveSeriesProgress(lines);
  }
  TellChecked(check, copyKept, keptAs);
  if (check == SeriesProgressCheck::kMended) return true;
  lines.clear();
  return false;
}
