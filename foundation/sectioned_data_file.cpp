/*
 * Reads and edits text files made of bracketed sections with key lines. LocateSection finds a
 * header through a ByteSource, which is either a descriptor or a text in memory, and collects the
 * body; SplitTextLines and LineHasKey then pick out its lines. The writers that set values start
 * in PrepareSectionWrite and overwrite bytes in place when the widths match; otherwise they close
 * the descriptor and have the whole content rebuilt and handed to RewriteDataFile. Line offsets
 * are relative to the body, so a position in the file needs bodyStart added.
 */
#include "foundation/sectioned_data_file.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/ansi_text.h"
#include "platform/file_io.h"
#include "platform/hourglass_pointer.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace {

// Sections are found by scanning raw blocks, so that one record of a large
// statistics file is read and written without going through the whole file.
constexpr long long kBlockSize = 8192;

bool IsBreak(char c) { return c == '\r' || c == '\n'; }

// Length of the line break at the start of `text`: CR LF, CR or LF.
size_t BreakLength(std::string_view text) {
  if (text.empty() || !IsBreak(text[0])) return 0;
  // CR LF has to count as one break, or every such line would be followed by an empty one. "\n\r"
  // gives 1, and the CR is then a break of its own.
  return text[0] == '\r' && text.size() > 1 && text[1] == '\n' ? 2 : 1;
}

bool HasAny(std::string_view text, std::string_view chars) { return text.find_first_of(chars) != std::string_view::npos; }

// A key with "=" would be ambiguous: the line "a=b=c" would belong to both "a" and "a=b". A key
// starting with "[" would end the section's body at its own line. Values may hold these characters
// because they never start a line.
bool IsStorableKey(std::string_view key) { return !key.empty() && !HasAny(key, "[]=\r\n"); }
bool IsStorableValue(std::string_view value) { return !HasAny(value, "\r\n"); }
bool IsStorableSection(std::string_view name) { return !name.empty() && !HasAny(name, "[]\r\n"); }

std::string ValueAfterKey(std::string_view line, std::string_view key) {
  // Call this only after LineHasKey has accepted the line; on a line shorter than the key, substr
  // would throw.
  return std::string(line.substr(key.size() + 1));
}

std::string KeyLine(std::string_view key, std::string_view value) {
  std::string line(key);
  line += '=';
  line += value;
  return line;
}

void ReportCannotOpen(const std::string& fileName) {
  platform::ShowErrorBox("Cannot open file " + platform::ShownPath(fileName));
}

void ReportInformation(const std::string& text) {
  platform::MessageRequest request;
  request.text = text;
  platform::ShowMessageBox(request);
}

void ReportWriteError(const std::string& fileName, const std::string& reason) {
  std::string text = "Write error on file " + platform::ShownPath(fileName);
  if (!reason.empty()) text += "\n" + reason;
  ReportInformation(text);
}

// Random access to the bytes of a data file, or of its content in memory.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual long long Size() const = 0;
  virtual std::string ReadAt(long long pos, long long count) const = 0;
};

class MemorySource : public ByteSource {
 public:
  // Only a view is kept, so the text must outlive the source.
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  long long Size() const override { return static_cast<long long>(bytes_.size()); }
  std::string ReadAt(long long pos, long long count) const override {
    if (pos < 0 || pos >= Size() || count <= 0) return {};
    // substr cuts the count at the end of the text, so a read near the end comes back short, just
    // as it does from a file.
    return std::string(bytes_.substr(static_cast<size_t>(pos), static_cast<size_t>(count)));
  }

 private:
  std::string_view bytes_;
};

// A data file opened by name, or a descriptor the caller holds open.
class OpenFile : public ByteSource {
 public:
  OpenFile() = default;
  // Copies are forbidden because two objects owning one descriptor would both close it.
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() override { Close(); }

  bool Open(int handle, const QString& realPath, bool forWriting) {
    if (handle >= 0) {
      // A descriptor from the caller is used with whatever access it was opened with; the path and
      // forWriting play no part. As it is not owned, Close only forgets it.
      fd_ = handle;
      owned_ = false;
      return true;
    }
    fd_ = ::open(QFile::encodeName(realPath).constData(), (forWriting ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    owned_ = true;
    return fd_ >= 0;
  }

  void Close() {
    if (owned_ && fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  long long Size() const override {
    struct stat info {};
    return ::fstat(fd_, &info) == 0 ? static_cast<long long>(info.st_size) : 0;
  }

  std::string ReadAt(long long pos, long long count) const override {
    std::string bytes(static_cast<size_t>(std::max(0LL, count)), '\0');
    size_t got = 0;
    while (got < bytes.size()) {
      // pread may deliver fewer bytes than asked for, hence the loop. It takes an explicit
      // position, so the file offset of a caller's descriptor does not move. At the end of the
      // file or on an error, the bytes read so far are returned.
      const ssize_t n = ::pread(fd_, bytes.data() + got, bytes.size() - got, static_cast<off_t>(pos + got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    return bytes;
  }

  // Writes all bytes and flushes them to the disk; errno tells a failure.
  bool WriteAt(long long pos, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(pos + done));
      if (n < 0 && errno == EINTR) continue;
      // A write of zero bytes counts as a failure; continuing would loop without progress.
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return ::fdatasync(fd_) == 0;
  }

  bool Resize(long long size) { return ::ftruncate(fd_, static_cast<off_t>(size)) == 0; }

 private:
  int fd_ = -1;
  bool owned_ = false;
};

// Reads errno, so it must run before any other call that could change it.
std::string LastErrorText() { return platform::ToAnsi(QString::fromLocal8Bit(std::strerror(errno))); }

// Opens an existing file for reading. A missing file is no error (the
// readers give their defaults); one that exists but cannot be opened is.
bool OpenForReading(int handle, const std::string& fileName, OpenFile& file) {
  if (handle >= 0) return file.Open(handle, {}, false);
  const QString realPath = platform::ResolvePath(fileName);
  if (!QFileInfo(realPath).isFile()) return false;
  if (file.Open(kOpenByName, realPath, false)) return true;
  ReportCannotOpen(fileName);
  return false;
}

bool OpenForWriting(int handle, const std::string& fileName, OpenFile& file) {
  // The open mode does not create files, so a missing one is reported here, whereas OpenForReading
  // passes over it silently.
  if (file.Open(handle, platform::ResolvePath(fileName), true)) return true;
  ReportCannotOpen(fileName);
  return false;
}

// Offset of the header when it stands as a whole line, else -1. Blocks
// overlap by the header's length, so a header split across two blocks is
// found in the second.
long long FindHeaderLine(const ByteSource& source, std::string_view header) {
  if (header.empty()) return -1;
  const long long length = static_cast<long long>(header.size());
  // Twice the header's length as a minimum keeps the step, block - length, above zero even for a
  // very long name. With the 6-byte header "[Stat]" the blocks start at 0, 8186, 16372 and so on.
  // A header at offset 8190 is cut after two bytes in the first block and found whole at index 4
  // of the second.
  const long long block = std::max(kBlockSize, 2 * length);
  const long long size = source.Size();
  // Positions outside the file read as a line break, so a header at the very start or the very end
  // still counts as a whole line.
  auto byteAt = [&](long long pos) { return pos < 0 || pos >= size ? '\n' : source.ReadAt(pos, 1)[0]; };
  for (long long start = 0; start < size; start += block - length) {
    const std::string bytes = source.ReadAt(start, block);
    // A match inside a longer line, as in "x[Stat]", is rejected below and the search goes on one
    // byte further.
    for (size_t at = bytes.find(header); at != std::string::npos; at = bytes.find(header, at + 1)) {
      const long long offset = start + static_cast<long long>(at);
      // The neighbouring bytes may lie outside the current block; only then are they fetched
      // singly from the source.
      const char before = at > 0 ? bytes[at - 1] : byteAt(offset - 1);
      const size_t afterAt = at + header.size();
      const char after = afterAt < bytes.size() ? bytes[afterAt] : byteAt(offset + length);
      if (IsBreak(before) && IsBreak(after)) return offset;
    }
    if (static_cast<long long>(bytes.size()) < block) break;
  }
  return -1;
}

// Where a section lies: its header line and its body, which ends at the next
// line that begins with "[" or at the end of the file.
struct Section {
  long long header = -1;
  long long headerEnd = 0;  // one past the "]"
  long long bodyStart = 0;  // after the header's line break
  long long bodyEnd = 0;
  std::string body;
};

// Index of the first "[" that begins a line, searching from `from`.
size_t FindNextHeaderStart(const std::string& text, size_t from) {
  for (size_t at = text.find('[', from); at != std::string::npos; at = text.find('[', at + 1)) {
    // Index 0 counts as a line start because the body begins right after the header's line break.
    if (at == 0 || IsBreak(text[at - 1])) return at;
  }
  return std::string::npos;
}

std::string HeaderLine(std::string_view name) {
  std::string header(1, '[');
  header += name;
  header += ']';
  return header;
}

bool LocateSection(const ByteSource& source, std::string_view name, Section& section) {
  const std::string header = HeaderLine(name);
  section.header = FindHeaderLine(source, header);
  if (section.header < 0) return false;
  section.headerEnd = section.header + static_cast<long long>(header.size());
  // Two bytes are enough to recognise any break. When the file ends at the "]", the length is 0
  // and bodyStart equals headerEnd, which RewriteSectionLines tests for.
  section.bodyStart = section.headerEnd + static_cast<long long>(BreakLength(source.ReadAt(section.headerEnd, 2)));
  section.body.clear();
  const long long size = source.Size();
  for (long long pos = section.bodyStart; pos < size;) {
    // Only the new block needs searching, but the search runs on the collected body, so a "[" that
    // opens a block can still be checked against the last byte of the block before it.
    const size_t searchFrom = section.body.size();
    const std::string block = source.ReadAt(pos, kBlockSize);
    // A failed read yields no bytes; without this exit pos would stop advancing and the loop would
    // never end.
    if (block.empty()) break;
    section.body += block;
    pos += static_cast<long long>(block.size());
    const size_t next = FindNextHeaderStart(section.body, searchFrom);
    if (next != std::string::npos) {
      // Cutting the body here makes bodyEnd the offset of the next header. For "[A]\r\nx=1\r\n[B]"
      // that gives header 0, headerEnd 3, bodyStart 5 and bodyEnd 10.
      section.body.resize(next);
      break;
    }
  }
  section.bodyEnd = section.bodyStart + static_cast<long long>(section.body.size());
  return true;
}

// The line must come from splitting this same body, and the result is a view that is valid only as
// long as the body's bytes are.
std::string_view LineText(std::string_view body, const TextLine& line) { return body.substr(line.start, line.length); }

// The lines a section rewrite keeps: every line with more than blanks, as it
// stands.
StringList KeptLines(std::string_view body) {
  StringList kept;
  for (const TextLine& line : SplitTextLines(body)) {
    const std::string_view text = LineText(body, line);
    // RewriteSectionLines adds an empty line after the lines it is given; keeping the old blank
    // ones would make the section grow with every rewrite. The trimming serves the test alone, so
    // trailing blanks of a kept line survive.
    if (!TrimRightBlanks(text).empty()) kept.emplace_back(text);
  }
  return kept;
}

// Sets the key's line in the list: the first line of the key, else a new last line.
void SetKeyLine(StringList& lines, std::string_view key, std::string_view value) {
  for (std::string& line : lines) {
    if (LineHasKey(line, key)) {
      // Later lines with the same key are left as they are.
      line = KeyLine(key, value);
      return;
    }
  }
  lines.push_back(KeyLine(key, value));
}

}  // namespace

bool SectionNameCanBeStored(std::string_view name) { return IsStorableSection(name); }
bool KeyCanBeStored(std::string_view key) { return IsStorableKey(key); }

bool CheckSectionWritable(const std::string& fileName, std::string_view section, const StringList& keys,
                          const StringList& values) {
  if (!IsStorableSection(section)) {
    platform::ShowErrorBox("Cannot write the section \"" + std::string(section) + "\" to the file " +
                           platform::ShownPath(fileName));
    return false;
  }
  // The loop below indexes values by the position of the key, so the sizes must agree before it
  // starts. Checking stops at the first fault, so at most one message appears.
  if (keys.size() != values.size()) {
    platform::ShowErrorBox("Keys and values do not pair up for the file " + fileName);
    return false;
  }
  for (size_t i = 0; i < keys.size(); ++i) {
    if (!IsStorableKey(keys[i])) {
      platform::ShowErrorBox("Cannot write the key \"" + keys[i] + "\" to the file " + platform::ShownPath(fileName));
      return false;
    }
    if (!IsStorableValue(values[i])) {
      platform::ShowErrorBox("Cannot write a value with a line break under the key \"" + keys[i] +
                             "\" to the file " + platform::ShownPath(fileName));
      return false;
    }
  }
  return true;
}

namespace {

// Replaces the section's body by the lines and one empty line, keeping every
// byte before and after it.
bool RewriteSectionLines(const std::string& fileName, std::string_view sectionName, const StringList& lines) {
  // The file is read afresh and the section located again in this copy, so the offsets used for
  // cutting belong to the very bytes being copied.
  std::string content;
  if (!platform::ReadFileBytes(platform::ResolvePath(fileName), content)) {
    ReportCannotOpen(fileName);
    return false;
  }
  Section section;
  if (!LocateSection(MemorySource(content), sectionName, section)) return false;
  std::string out = content.substr(0, static_cast<size_t>(section.bodyStart));
  if (section.bodyStart == section.headerEnd) out += "\r\n";  // the header was the file's last line
  for (const std::string& line : lines) {
    out += line;
    out += "\r\n";
  }
  out += "\r\n";
  // Everything from the next header onwards follows unchanged. With the single line "x=2",
  // "[A]\r\nx=1\r\n[B]" becomes "[A]\r\nx=2\r\n\r\n[B]".
  out.append(content, static_cast<size_t>(section.bodyEnd));
  return RewriteDataFile(fileName, out);
}

bool WriteInPlace(OpenFile& file, long long pos, std::string_view bytes, const std::string& fileName) {
  if (file.WriteAt(pos, bytes)) return true;
  ReportWriteError(fileName, LastErrorText());
  return false;
}

// The common start of the writers: checks what is to be written, opens the
// file and finds the section. True when the section is there to be written;
// otherwise `appended` tells whether the section was appended in its place.
bool PrepareSectionWrite(const std::string& fileName, std::string_view sectionName, const StringList& keys,
                         const StringList& values, OpenFile& file, Section& section, bool& appended) {
  appended = false;
  // The check comes first, so refused data never gets as far as opening the file.
  if (!CheckSectionWritable(fileName, sectionName, keys, values) || !OpenForWriting(kOpenByName, fileName, file))
    return false;
  // On true the file stays open and the section's offsets refer to it, ready for a write in place.
  if (LocateSection(file, sectionName, section)) return true;
  // AppendSection opens the file by name itself, so this descriptor is given up first.
  file.Close();
  appended = AppendSection(kOpenByName, fileName, sectionName, keys, values);
  return false;
}

class WaitCursor {
 public:
  // The cast gives null when there is no application object or only a console one, and then no
  // pointer is set. The outcome is remembered because each override must be matched by exactly one
  // restore.
  WaitCursor() : shown_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (shown_) QGuiApplication::setOverrideCursor(platform::HourglassPointer());
  }
  ~WaitCursor() {
    if (shown_) QGuiApplication::restoreOverrideCursor();
  }

 private:
  bool shown_;
};

}  // namespace

bool FindSectionOffset(int handle, const std::string& fileName, std::string_view header, long long& offset) {
  offset = -1;
  OpenFile file;
  if (!OpenForReading(handle, fileName, file)) return false;
  // The header is searched for as passed, brackets included; HeaderLine is not applied here.
  offset = FindHeaderLine(file, header);
  return offset >= 0;
}

bool ReadSectionValue(int handle, const std::string& fileName, std::string_view sectionName, std::string_view key,
                      std::string_view defaultValue, std::string& value) {
  // Setting the default first means that each early return below leaves it in place. It is not
  // trimmed, unlike a value that was found.
  value = defaultValue;
  if (!IsStorableKey(key)) return false;
  OpenFile file;
  Section section;
  if (!OpenForReading(handle, fileName, file) || !LocateSection(file, sectionName, section)) return false;
  std::string found;
  if (!FindKeyValueIn(section.body, key, found)) return false;
  value = TrimRightBlanks(found);
  return true;
}

bool ReadSectionValues(const std::string& fileName, std::string_view sectionName, const StringList& keys,
                       StringList& values, const StringList& defaults) {
  values = defaults;
  // Defaults may be fewer than the keys; the gaps become empty strings, so values[k] is valid for
  // every key.
  values.resize(keys.size());
  OpenFile file;
  Section section;
  if (!OpenForReading(kOpenByName, fileName, file) || !LocateSection(file, sectionName, section)) return false;
  std::vector<bool> found(keys.size(), false);
  size_t missing = keys.size();
  for (const TextLine& line : SplitTextLines(section.body)) {
    const std::string_view text = LineText(section.body, line);
    for (size_t k = 0; k < keys.size(); ++k) {
      if (!LineHasKey(text, keys[k])) continue;
      // A repeated key line replaces the earlier value while another key is still missing: for
      // keys a and b, the lines a=1, a=2, b=3 give a=2, but a=1, b=3, a=2 stop at a=1.
      values[k] = ValueAfterKey(text, keys[k]);
      if (!found[k]) {
        found[k] = true;
        --missing;
      }
      // A line goes to the first key that matches, so a key listed twice is filled once and the
      // result is false.
      break;
    }
    if (missing == 0) return true;
  }
  return missing == 0;
}

void ListSectionNames(const std::string& fileName, StringList& list) {
  list.clear();
  std::string content;
  // A file that cannot be read gives an empty list without a message.
  if (!platform::ReadFileBytes(platform::ResolvePath(fileName), content)) return;
  list = SectionNamesIn(content);
}

void LoadSectionLines(const std::string& fileName, std::string_view sectionName, StringList& list) {
  list.clear();
  OpenFile file;
  Section section;
  if (!OpenForReading(kOpenByName, fileName, file) || !LocateSection(file, sectionName, section)) return;
  list = NonEmptyLinesOf(section.body);
}

bool WriteSectionValues(const std::string& fileName, std::string_view sectionName, const StringList& keys,
                        const StringList& values) {
  OpenFile file;
  Section section;
  bool appended = false;
  // When the section was missing, the values went in with the appended section, so that outcome is
  // already the result.
  if (!PrepareSectionWrite(fileName, sectionName, keys, values, file, section, appended)) return appended;
  // In place only when every key line is already there, in order, with the
  // same width and a CR LF: then the write covers exactly those lines.
  const std::vector<TextLine> lines = SplitTextLines(section.body);
  bool fits = lines.size() >= keys.size();
  std::string block;
  for (size_t i = 0; fits && i < keys.size(); ++i) {
    const std::string_view text = LineText(section.body, lines[i]);
    // The line's own break is compared because the block written below has CR LF after every line;
    // over a line ending in LF alone it would run one byte into the next. For keys a and b, the
    // values 10 and 20 fit over "a=01\r\nb=02\r\n" as one block of 12 bytes.
    fits = LineHasKey(text, keys[i]) && text.size() == keys[i].size() + 1 + values[i].size() &&
           section.body.compare(lines[i].start + lines[i].length, lines[i].breakLength, "\r\n") == 0;
    block += KeyLine(keys[i], values[i]) + "\r\n";
  }
  if (fits) return WriteInPlace(file, section.bodyStart, block, fileName);
  // The section's body is held in memory, so the descriptor can be closed before the file is
  // replaced by name.
  file.Close();
  StringList kept = KeptLines(section.body);
  // Keys are set one after another, so new ones are added at the end in the order given and lines
  // of other keys stay.
  for (size_t i = 0; i < keys.size(); ++i) SetKeyLine(kept, keys[i], values[i]);
  return RewriteSectionLines(fileName, sectionName, kept);
}

bool WriteSectionValue(const std::string& fileName, std::string_view sectionName, std::string_view key,
                       std::string_view value) {
  const StringList keys{std::string(key)};
  const StringList values{std::string(value)};
  OpenFile file;
  Section section;
  bool appended = false;
  if (!PrepareSectionWrite(fileName, sectionName, keys, values, file, section, appended)) return appended;
  for (const TextLine& line : SplitTextLines(section.body)) {
    const std::string_view text = LineText(section.body, line);
    if (!LineHasKey(text, key)) continue;
    // A value of another width would run into the next line or leave the old
    // value's tail: that takes the rewrite below.
    if (text.size() != key.size() + 1 + value.size()) break;
    // Only the value's bytes are written, so the line may end in any kind of break. With bodyStart
    // 5, a line at 0 and the key "x", the write starts at 5 + 0 + 1 + 1 = 7.
    return WriteInPlace(file, section.bodyStart + static_cast<long long>(line.start + key.size() + 1), value, fileName);
  }
  file.Close();
  StringList kept = KeptLines(section.body);
  SetKeyLine(kept, key, value);
  return RewriteSectionLines(fileName, sectionName, kept);
}

bool AppendSection(int handle, const std::string& fileName, std::string_view sectionName, const StringList& keys,
                   const StringList& values) {
  if (!CheckSectionWritable(fileName, sectionName, keys, values)) return false;
  OpenFile file;
  if (!OpenForWriting(handle, fileName, file)) return false;
  // The leading CR LF ends a last line that has no break of its own, so the header is sure to
  // start a line; after a finished line it makes an empty one.
  std::string text = "\r\n" + HeaderLine(sectionName) + "\r\n";
  for (size_t i = 0; i < keys.size(); ++i) text += KeyLine(keys[i], values[i]) + "\r\n";
  const long long oldSize = file.Size();
  if (file.WriteAt(oldSize, text)) return true;
  // The error text is taken before the file is cut back, since that call can change errno.
  const std::string reason = LastErrorText();
  file.Resize(oldSize);  // no half-written section stays behind
  ReportWriteError(fileName, reason);
  return false;
}

bool RewriteSectionValues(const std::string& fileName, std::string_view sectionName, const StringList& keys,
                          const StringList& values) {
  if (!CheckSectionWritable(fileName, sectionName, keys, values)) return false;
  StringList lines;
  for (size_t i = 0; i < keys.size(); ++i) lines.push_back(KeyLine(keys[i], values[i]));
  // Lines of keys that are not passed are dropped. A missing section gives false here and is not
  // appended.
  return RewriteSectionLines(fileName, sectionName, lines);
}

bool ReplaceFieldInFile(const std::string& fileName, int column, std::string_view oldText, std::string_view newText) {
  const QString realPath = platform::ResolvePath(fileName);
  if (!QFileInfo(realPath).isFile()) return false;
  if (!IsStorableValue(newText)) {
    platform::ShowErrorBox("Cannot write a text with a line break to the file " + platform::ShownPath(fileName));
    return false;
  }
  const WaitCursor hourglass;
  std::string content;
  if (!platform::ReadFileBytes(realPath, content)) {
    ReportCannotOpen(fileName);
    return false;
  }
  std::vector<std::string> lines = platform::SplitLines(content);
  const int width = static_cast<int>(oldText.size());
  // With an empty old text or a column below 1 no line is changed, but the file is still written
  // back.
  if (column >= 1 && width > 0) {
    for (std::string& line : lines) {
      if (Copy(line, column, width) != oldText) continue;
      // The match above ensures that the line reaches the end of the old text, so the substr start
      // is within range. With column 3, "ab" replaced by "xyz" turns "x=ab;1" into "x=xyz;1"; a
      // new text of another length shifts the columns after it.
      line = Copy(line, 1, column - 1) + std::string(newText) + line.substr(static_cast<size_t>(column - 1 + width));
    }
  }
  return RewriteDataFile(fileName, platform::JoinLinesCrLf(lines));
}

bool RewriteDataFile(const std::string& fileName, std::string_view bytes) {
  QString error;
  if (platform::WriteFileAtomically(platform::ResolvePath(fileName), bytes, &error)) return true;
  ReportWriteError(fileName, platform::ToAnsi(error));
  return false;
}

std::vector<TextLine> SplitTextLines(std::string_view text) {
  std::vector<TextLine> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && !IsBreak(text[end])) ++end;
    const size_t breakLength = BreakLength(text.substr(end));
    // Lines follow each other without gaps, each starting where the one before ends with its
    // break: "a\n\nb" gives (0, 1, 1), (2, 0, 1) and (3, 1, 0).
    lines.push_back({start, end - start, breakLength});
    start = end + breakLength;
  }
  return lines;
}

bool FindSectionIn(std::string_view text, std::string_view name, SectionSpan& span) {
  Section section;
  // The span is left untouched when the section is missing.
  if (!LocateSection(MemorySource(text), name, section)) return false;
  span.header = static_cast<size_t>(section.header);
  span.bodyStart = static_cast<size_t>(section.bodyStart);
  span.bodyEnd = static_cast<size_t>(section.bodyEnd);
  return true;
}

bool LineHasKey(std::string_view line, std::string_view key) {
  // The size test keeps the index of the "=" within the line; "key=" with nothing after it still
  // matches.
  return line.size() > key.size() && line.substr(0, key.size()) == key && line[key.size()] == '=';
}

bool FindKeyValueIn(std::string_view body, std::string_view key, std::string& value) {
  for (const TextLine& line : SplitTextLines(body)) {
    const std::string_view text = LineText(body, line);
    if (LineHasKey(text, key)) {
      value = ValueAfterKey(text, key);
      return true;
    }
  }
  return false;
}

StringList NonEmptyLinesOf(std::string_view body) {
  StringList lines;
  for (const TextLine& line : SplitTextLines(body)) {
    // A line of blanks counts as non-empty here, unlike in KeptLines.
    if (line.length > 0) lines.emplace_back(LineText(body, line));
  }
  return lines;
}

StringList SectionNamesIn(std::string_view text) {
  StringList names;
  for (const TextLine& line : SplitTextLines(text)) {
    const std::string_view lineText = LineText(text, line);
    if (!lineText.empty() && lineText[0] == '[')
      names.push_back(Copy(lineText, 2, static_cast<int>(lineText.size()) - 2));
  }
  return names;
}
