/*
 * Keeps a whole sectioned text file in memory as bytes and edits it there, so text outside the
 * edited piece stays byte for byte. Load fills the buffer, the setters change only the buffer, and
 * Save writes it back in one go. An object that was never loaded starts empty, and saving it
 * replaces what is on disk. KeepDamagedCopy copies the file on disk, not the buffer, so it has to
 * run before a Save that overwrites the damage.
 */
#include "records/record_file.h"

#include <QFileInfo>

#include "foundation/sectioned_data_file.h"
#include "platform/ansi_text.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace {

bool IsBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

// The first copy carries no number: ".bad", then ".bad2", ".bad3".
std::string DamagedCopyName(const std::string& fileName, int number) {
  return fileName + ".bad" + (number > 1 ? IntToStr(number) : std::string());
}

std::string ShownPath(const std::string& fileName) { return platform::ShownPath(fileName); }

RecordFile::RecordFile(std::string fileName) : fileName_(std::move(fileName)) {}

bool RecordFile::Load() {
  bytes_.clear();
  const QString realPath = platform::ResolvePath(fileName_);
  exists_ = QFileInfo(realPath).isFile();
  // A missing file is a success with empty content, which lets SetValues and Save create it.
  if (!exists_) return true;
  if (platform::ReadFileBytes(realPath, bytes_)) return true;
  platform::ShowErrorBox("Cannot open file " + ShownPath(fileName_));
  return false;
}

// The view points into bytes_ and is invalid once the buffer changes, which is why SetValues edits
// a copy.
std::string_view RecordFile::Body(const SectionSpan& span) const {
  return std::string_view(bytes_).substr(span.bodyStart, span.bodyEnd - span.bodyStart);
}

bool RecordFile::HasSection(std::string_view section) const {
  SectionSpan span;
  return FindSectionIn(bytes_, section, span);
}

bool RecordFile::Value(std::string_view section, std::string_view key, std::string& value) const {
  SectionSpan span;
  return FindSectionIn(bytes_, section, span) && FindKeyValueIn(Body(span), key, value);
}

std::string RecordFile::ValueOr(std::string_view section, std::string_view key, std::string_view defaultValue) const {
  std::string value;
  return Value(section, key, value) ? value : std::string(defaultValue);
}

StringList RecordFile::SectionLines(std::string_view section) const {
  SectionSpan span;
  if (!FindSectionIn(bytes_, section, span)) return {};
  return NonEmptyLinesOf(Body(span));
}

StringList RecordFile::SectionNames() const { return SectionNamesIn(bytes_); }

bool RecordFile::SetValues(std::string_view section, const StringList& keys, const StringList& values) {
  // Checked before the first edit, so a refusal leaves the buffer as it was. Keys and values are
  // paired by index.
  if (!CheckSectionWritable(fileName_, section, keys, values)) return false;

  SectionSpan span;
  if (!FindSectionIn(bytes_, section, span)) {
    // The leading line break ends a last line that has none, so the header starts on its own line.
    std::string text = "\r\n[" + std::string(section) + "]\r\n";
    for (size_t i = 0; i < keys.size(); ++i) text += keys[i] + "=" + values[i] + "\r\n";
    bytes_ += text;
    return true;
  }

  // The body is edited apart and put back in one piece.
  std::string body(Body(span));
  // True when the header is the last text of the file and has no line break. A first key must then
  // bring one, or the file would read "[Rename]Old=Ann".
  const bool headerEndsFile = span.bodyStart == bytes_.size() && (bytes_.empty() || !IsBreak(bytes_.back()));
  for (size_t i = 0; i < keys.size(); ++i) {
    size_t insertAt = 0;
    bool lastLineHasBreak = !headerEndsFile;
    bool replaced = false;
    // Split again for each key, because the edit for the previous key has moved the positions.
    for (const TextLine& line : SplitTextLines(body)) {
      const std::string_view lineText = std::string_view(body).substr(line.start, line.length);
      if (LineHasKey(lineText, keys[i])) {
        // The key and its "=" stay as written and only the rest of the line is replaced: in
        // "Old=Ann" the first 4 characters remain. The loop must end here, since the edit
        // invalidates the line positions.
        body.replace(line.start + keys[i].size() + 1, line.length - keys[i].size() - 1, values[i]);
        replaced = true;
        break;
      }
      // Remembers the end of the last line that is not blank, so a new key goes above the blank
      // lines that separate the next section.
      if (!TrimRightBlanks(lineText).empty()) {
        insertAt = line.End();
        lastLineHasBreak = line.breakLength > 0;
      }
    }
    if (replaced) continue;
    // A last line without its line break must not run into the new line.
    const std::string newLine = std::string(lastLineHasBreak ? "" : "\r\n") + keys[i] + "=" + values[i] + "\r\n";
    body.insert(insertAt, newLine);
  }
  bytes_.replace(span.bodyStart, span.bodyEnd - span.bodyStart, body);
  return true;
}

bool RecordFile::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  return SetValues(section, {std::string(key)}, {std::string(value)});
}

bool RecordFile::RemoveSection(std::string_view section) {
  SectionSpan span;
  if (!FindSectionIn(bytes_, section, span)) return false;
  bytes_.erase(span.header, span.bodyEnd - span.header);
  return true;
}

bool RecordFile::RenameSection(std::string_view from, std::string_view to) {
  if (!CheckSectionWritable(fileName_, to, {}, {})) return false;
  if (!HasSection(from)) return false;
  // Must return before the removal below, which would delete the very section being renamed.
  if (from == to) return true;
  RemoveSection(to);
  // Looked up only after the removal, which shifts the text if the removed section stood earlier
  // in the file.
  SectionSpan span;
  FindSectionIn(bytes_, from, span);
  size_t headerEnd = span.header;
  while (headerEnd < bytes_.size() && !IsBreak(bytes_[headerEnd])) ++headerEnd;
  bytes_.replace(span.header, headerEnd - span.header, "[" + std::string(to) + "]");
  return true;
}

bool RecordFile::Save() {
  if (!RewriteDataFile(fileName_, bytes_)) return false;
  exists_ = true;
  return true;
}

bool RecordFile::KeepDamagedCopy(QString* keptAs) const {
  std::string onDisk;
  if (!platform::ReadFileBytes(platform::ResolvePath(fileName_), onDisk)) {
    platform::ShowErrorBox("Cannot open file " + ShownPath(fileName_));
    return false;
  }
  QString copyPath;
  QString newest;
  // Stops at the first free name; newest is then the one just before it. With ".bad" and ".bad2"
  // present, newest is ".bad2" and the copy goes to ".bad3".
  for (int number = 1; number <= kMostDamagedCopies && copyPath.isEmpty(); ++number) {
    const QString candidate = platform::ResolvePath(DamagedCopyName(fileName_, number));
    if (!platform::PathEntryExists(candidate)) copyPath = candidate;
    else newest = candidate;
  }
  // A repair that could not be written meets the same damage again: its copy
  // is there already.
  std::string newestBytes;
  if (!newest.isEmpty() && platform::ReadFileBytes(newest, newestBytes) && newestBytes == onDisk) {
    if (keptAs) *keptAs = newest;
    return true;
  }
  // Tested after the comparison above, so a repeated repair still succeeds when all names are
  // taken but the newest copy matches.
  if (copyPath.isEmpty()) {
    platform::ShowErrorBox("No damaged copy of " + ShownPath(fileName_) + " could be kept: " +
                           IntToStr(kMostDamagedCopies) + " copies are kept already.");
    return false;
  }
  QString error;
  if (!platform::WriteFileAtomically(copyPath, onDisk, &error)) {
    platform::ShowErrorBox("Write error on file " + platform::ToAnsi(copyPath) +
                           (error.isEmpty() ? std::string() : "\n" + platform::ToAnsi(error)));
    return false;
  }
  if (keptAs) *keptAs = copyPath;
  return true;
}
