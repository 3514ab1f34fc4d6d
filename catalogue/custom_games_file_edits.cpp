#include "catalogue/custom_games_file_edits.h"

#include <QFileInfo>
#include <set>
#include <vector>

#include "engine/custom_games.h"
#include "foundation/text_utils.h"
#include "platform/ansi_text.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace {

constexpr size_t kRecordLines = 30;
constexpr size_t kFirstRecordLine = 1;  // line 0 is the header

int RecordNumber(const std::string& firstLine) {
  int number = 0;
  return gamesdat::ParseDecimal(TrimLeftBlanks(TrimRightBlanks(Copy(firstLine, 1, 4))), number) ? number : 0;
}

// The file's lines; false when it exists and cannot be read.
bool ReadLines(std::vector<std::string>& lines, std::string* error) {
  lines.clear();
  const QString path = platform::ResolvePath(std::string(kCustomGamesFile));
  if (!platform::PathEntryExists(path)) return true;
  std::string bytes;
  if (!platform::ReadFileBytes(path, bytes)) {
    if (error) *error = "Cannot open file " + std::string(kCustomGamesFile);
    return false;
  }
  lines = platform::SplitLines(bytes);
  return true;
}

}  // namespace

bool RemoveCustomGameRecord(int game, std::string* error) {
  std::vector<std::string> lines;
  if (!ReadLines(lines, error)) return false;
  if (lines.empty()) return true;
  std::vector<std::string> kept(lines.begin(), lines.begin() + kFirstRecordLine);
  bool removed = false;
  for (size_t i = kFirstRecordLine; i < lines.size(); i += kRecordLines) {
    const size_t end = std::min(lines.size(), i + kRecordLines);
    if (RecordNumber(lines[i]) == game) {
      removed = true;
      continue;
    }
    kept.insert(kept.end(), lines.begin() + static_cast<long>(i), lines.begin() + static_cast<long>(end));
  }
  if (!removed) return true;
  QString reason;
  if (platform::WriteFileAtomically(platform::ResolvePath(std::string(kCustomGamesFile)),
                                    platform::JoinLinesCrLf(kept), &reason))
    return true;
  if (error) *error = "Cannot write file " + std::string(kCustomGamesFile) + ": " + platform::ToAnsi(reason);
  return false;
}

std::optional<int> NextFreeCustomGameNumber() {
  std::vector<std::string> lines;
  // A file that cannot be read might use any number.
  if (!ReadLines(lines, nullptr)) return std::nullopt;
  std::set<int> used;
  for (size_t i = kFirstRecordLine; i < lines.size(); i += kRecordLines) used.insert(RecordNumber(lines[i]));
  for (int candidate = gamesdat::kLowestCustomGame; candidate <= kHighestCustomGame; ++candidate)
    if (!used.count(candidate)) return candidate;
  return std::nullopt;
}
