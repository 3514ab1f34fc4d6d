#include "records/record_file.h"

#include <QFileInfo>

#include "foundation/sectioned_data_file.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace {

bool IsBreak(char c) { return c == '\r' || c == '\n'; }

// One line of a text: where it starts, its length without the line break,
// and the length of that break (0 for a last line without one).
struct Line {
  size_t start;
  size_t length;
  size_t breakLength;
  size_t End() const { return start + length + breakLength; }
};

Line LineAt(std::string_view text, size_t start) {
  size_t end = start;
  while (end < text.size() && !IsBreak(text[end])) ++end;
  size_t breakLength = 0;
  if (end < text.size()) breakLength = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1;
  return {start, end - start, breakLength};
}

bool LineHasKey(std::string_view line, std::string_view key) {
  return line.size() > key.size() && line.substr(0, key.size()) == key && line[key.size()] == '=';
}

bool HasAny(std::string_view text, std::string_view chars) { return text.find_first_of(chars) != std::string_view::npos; }

bool Refuse(const std::string& text) {
  platform::ShowErrorBox(text);
  return false;
}

}  // namespace

std::string DamagedCopyName(const std::string& fileName) { return fileName + ".bad"; }

RecordFile::RecordFile(std::string fileName) : fileName_(std::move(fileName)) {}

bool RecordFile::Load() {
  bytes_.clear();
  const QString realPath = platform::ResolvePath(fileName_);
  exists_ = QFileInfo(realPath).isFile();
  if (!exists_) return true;
  if (platform::ReadFileBytes(realPath, bytes_)) return true;
  platform::ShowErrorBox("Cannot open file " + fileName_);
  return false;
}

bool RecordFile::Locate(std::string_view section, Span& span) const {
  std::string header(1, '[');
  header += section;
  header += ']';
  const std::string_view text = bytes_;
  size_t pos = 0;
  while (pos < text.size()) {
    const Line line = LineAt(text, pos);
    if (text.substr(line.start, line.length) == header) {
      span.headerStart = line.start;
      span.bodyStart = line.End();
      size_t end = span.bodyStart;
      while (end < text.size() && text[end] != '[') end = LineAt(text, end).End();
      span.bodyEnd = end;
      return true;
    }
    pos = line.End();
  }
  return false;
}

bool RecordFile::HasSection(std::string_view section) const {
  Span span;
  return Locate(section, span);
}

bool RecordFile::Value(std::string_view section, std::string_view key, std::string& value) const {
  Span span;
  if (!Locate(section, span)) return false;
  const std::string_view text = bytes_;
  for (size_t pos = span.bodyStart; pos < span.bodyEnd;) {
    const Line line = LineAt(text, pos);
    const std::string_view lineText = text.substr(line.start, line.length);
    if (LineHasKey(lineText, key)) {
      value = lineText.substr(key.size() + 1);
      return true;
    }
    pos = line.End();
  }
  return false;
}

std::string RecordFile::ValueOr(std::string_view section, std::string_view key, std::string_view defaultValue) const {
  std::string value;
  return Value(section, key, value) ? value : std::string(defaultValue);
}

StringList RecordFile::SectionLines(std::string_view section) const {
  StringList lines;
  Span span;
  if (!Locate(section, span)) return lines;
  for (size_t pos = span.bodyStart; pos < span.bodyEnd;) {
    const Line line = LineAt(bytes_, pos);
    if (line.length > 0) lines.push_back(bytes_.substr(line.start, line.length));
    pos = line.End();
  }
  return lines;
}

StringList RecordFile::SectionNames() const {
  StringList names;
  for (size_t pos = 0; pos < bytes_.size();) {
    const Line line = LineAt(bytes_, pos);
    if (line.length > 0 && bytes_[line.start] == '[') names.push_back(bytes_.substr(line.start + 1, line.length - 2));
    pos = line.End();
  }
  return names;
}

bool RecordFile::SetValues(std::string_view section, const StringList& keys, const StringList& values) {
  if (section.empty() || HasAny(section, "[]\r\n")) {
    return Refuse("Cannot write the section \"" + std::string(section) + "\" to the file " + fileName_);
  }
  if (keys.size() != values.size()) return Refuse("Keys and values do not pair up for the file " + fileName_);
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].empty() || HasAny(keys[i], "[]=\r\n")) {
      return Refuse("Cannot write the key \"" + keys[i] + "\" to the file " + fileName_);
    }
    if (HasAny(values[i], "\r\n")) {
      return Refuse("Cannot write a value with a line break under the key \"" + keys[i] + "\" to the file " + fileName_);
    }
  }

  Span span;
  if (!Locate(section, span)) {
    std::string text = "\r\n[" + std::string(section) + "]\r\n";
    for (size_t i = 0; i < keys.size(); ++i) text += keys[i] + "=" + values[i] + "\r\n";
    bytes_ += text;
    return true;
  }

  // The body is edited apart and put back in one piece.
  std::string body = bytes_.substr(span.bodyStart, span.bodyEnd - span.bodyStart);
  const bool headerEndsFile = span.bodyStart == bytes_.size() && (bytes_.empty() || !IsBreak(bytes_.back()));
  for (size_t i = 0; i < keys.size(); ++i) {
    size_t insertAt = 0;
    bool lastLineHasBreak = !headerEndsFile;
    bool replaced = false;
    for (size_t pos = 0; pos < body.size();) {
      const Line line = LineAt(body, pos);
      const std::string_view lineText = std::string_view(body).substr(line.start, line.length);
      if (LineHasKey(lineText, keys[i])) {
        body.replace(line.start + keys[i].size() + 1, line.length - keys[i].size() - 1, values[i]);
        replaced = true;
        break;
      }
      if (!TrimRightBlanks(lineText).empty()) {
        insertAt = line.End();
        lastLineHasBreak = line.breakLength > 0;
      }
      pos = line.End();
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
  Span span;
  if (!Locate(section, span)) return false;
  bytes_.erase(span.headerStart, span.bodyEnd - span.headerStart);
  return true;
}

bool RecordFile::RenameSection(std::string_view from, std::string_view to) {
  if (to.empty() || HasAny(to, "[]\r\n")) {
    return Refuse("Cannot write the section \"" + std::string(to) + "\" to the file " + fileName_);
  }
  if (!HasSection(from)) return false;
  if (from == to) return true;
  RemoveSection(to);
  Span span;
  Locate(from, span);
  const Line header = LineAt(bytes_, span.headerStart);
  bytes_.replace(header.start, header.length, "[" + std::string(to) + "]");
  return true;
}

bool RecordFile::Save() {
  if (!RewriteDataFile(fileName_, bytes_)) return false;
  exists_ = true;
  return true;
}

bool RecordFile::KeepDamagedCopy() const {
  std::string onDisk;
  if (!platform::ReadFileBytes(platform::ResolvePath(fileName_), onDisk)) return false;
  QString error;
  const std::string copyName = DamagedCopyName(fileName_);
  if (platform::WriteFileAtomically(platform::ResolvePath(copyName), onDisk, &error)) return true;
  platform::ShowErrorBox("Write error on file " + copyName);
  return false;
}
