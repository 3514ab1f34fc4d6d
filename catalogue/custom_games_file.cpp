/*
 * Holds the customised games in memory between Load and Save, and works out whether the file read
 * differs from what Save would write. Load parses the lines, then compares them with NormalLines,
 * the same text Save produces. Add and Remove change only the list in memory; nothing reaches the
 * disk before Save.
 */
#include "catalogue/custom_games_file.h"

#include <algorithm>
#include <set>

#include "engine/games_dat.h"
#include "platform/ansi_text.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "records/record_file.h"

namespace {

constexpr int kNumberWidth = 4;
constexpr int kNameWidth = 50;

void Report(const std::string& text, std::string* error) {
  if (error)
    *error = text;
  else
    platform::ShowErrorBox(text);
}

// The lines no game is read from: neither the header, a record's first line
// (the first of its number) nor the rule line after it, and not blank.
StringList UnreadLines(const StringList& lines) {
  std::vector<bool> read(lines.size(), false);
  if (!lines.empty() && lines.front() == kCustomGamesHeader) read.front() = true;
  std::set<int> numbers;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The number is recorded only for a line that passes the first test. A repeated number fails
    // the insert, so the second record's first line and its rule line both stay unread.
    if (!IsCustomGameFirstLine(lines[i]) || !numbers.insert(StrToIntDef(lines[i].substr(0, kNumberWidth), -1)).second)
      continue;
    read[i] = true;
    // Two first lines in a row mean the earlier record has no rule line; the next line is then
    // judged as a record of its own.
    if (i + 1 < lines.size() && !IsCustomGameFirstLine(lines[i + 1])) read[i + 1] = true;
  }
  StringList unread;
  for (size_t i = 0; i < lines.size(); ++i)
    if (!read[i] && !TrimRightBlanks(lines[i]).empty()) unread.push_back(lines[i]);
  return unread;
}

}  // namespace

bool CustomGamesFile::Load(std::string* error) {
  records_.clear();
  damaged_ = false;
  strayLines_.clear();
  const std::string fileName(kCustomGamesFile);
  const QString realPath = platform::ResolvePath(fileName);
  exists_ = platform::PathEntryExists(realPath);
  if (!exists_) return true;
  std::string text;
  // The list is already empty here, so a caller must stop on false: a Save now would write a file
  // with no games.
  if (!platform::ReadFileBytes(realPath, text)) {
    Report("Cannot open file " + platform::ShownPath(fileName), error);
    return false;
  }
  const StringList lines = platform::SplitLines(text);
  records_ = ParseCustomGameRecords(lines);
  // Judged now, against what was read: compared after an edit, every edit
  // would look like damage.
  damaged_ = lines != NormalLines();
  // This can stay empty for a damaged file, for instance when only the header or some blank lines
  // are missing.
  if (damaged_) strayLines_ = UnreadLines(lines);
  return true;
}

const CustomGameRecord* CustomGamesFile::Find(int number) const {
  for (const CustomGameRecord& record : records_)
    if (record.number == number) return &record;
  return nullptr;
}

int CustomGamesFile::NextFreeNumber(const std::set<int>& alsoTaken) const {
  std::set<int> taken = alsoTaken;
  for (const CustomGameRecord& record : records_) taken.insert(record.number);
  // Counting from the bottom fills gaps: with 8000 and 8002 taken the result is 8001.
  for (int number = gamesdat::kLowestCustomGame; number <= kHighestCustomGame; ++number)
    if (!taken.count(number)) return number;
  return -1;
}

void CustomGamesFile::Add(CustomGameRecord record) { records_.push_back(std::move(record)); }

bool CustomGamesFile::Remove(int number) {
  const auto gone = std::remove_if(records_.begin(), records_.end(),
                                   [number](const CustomGameRecord& record) { return record.number == number; });
  if (gone == records_.end()) return false;
  records_.erase(gone, records_.end());
  return true;
}

StringList CustomGamesFile::NormalLines() const {
  StringList lines = {std::string(kCustomGamesHeader)};
  for (const CustomGameRecord& record : records_) {
    lines.push_back(IntToStrZero(record.number, kNumberWidth) + FixWidth(record.name, kNameWidth) +
                    IntToStrZero(record.base, kNumberWidth));
    lines.push_back(record.ruleLine);
    lines.resize(lines.size() + kCustomGameRecordLines - 2);
  }
  return lines;
}

bool CustomGamesFile::Save(std::string* error) {
  const std::string fileName(kCustomGamesFile);
  // The damaged file stays beside the mended one: what the reader passed
  // over may still matter to the player.
  if (NeedsRepair() && !RecordFile(fileName).KeepDamagedCopy()) return false;
  const std::string text = NormalText();
  QString reason;
  if (!platform::WriteFileAtomically(platform::ResolvePath(fileName), text, &reason)) {
    Report("Cannot write file " + platform::ShownPath(fileName) + ": " + platform::ToAnsi(reason), error);
    return false;
  }
  // The flags change only after a successful write, so a failed Save still counts as needing
  // repair and the next try keeps the copy first.
  exists_ = true;
  damaged_ = false;
  return true;
}
