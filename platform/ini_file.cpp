#include "platform/ini_file.h"

#include <atomic>
#include <ctime>
#include <mutex>
#include <sys/stat.h>

#include "platform/ansi_text.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace platform {
namespace {

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The name of a section header line, or nothing when the line is no header.
bool HeaderName(std::string_view line, std::string_view& name) {
  line = TrimBlanks(line);
  if (line.size() < 2 || line.front() != '[') return false;
  const size_t close = line.find(']');
  if (close == std::string_view::npos) return false;
  name = TrimBlanks(line.substr(1, close - 1));
  return true;
}

// The key of a "key=value" line, or nothing.
bool KeyName(std::string_view line, std::string_view& key) {
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = TrimBlanks(line.substr(0, eq));
  return !key.empty() && key.front() != ';';
}

bool BreaksLines(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool ParseInteger(std::string_view text, int& value) {
  text = TrimBlanks(text);
  if (text.empty()) return false;
  bool negative = false;
  if (text.front() == '-' || text.front() == '+') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  } else if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  long long v = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return false;
    v = v * base + digit;
    if (v > 0xFFFFFFFFLL) return false;
  }
  if (negative) v = -v;
  if (base == 10 && (v > INT32_MAX || v < INT32_MIN)) return false;
  value = static_cast<int>(static_cast<int64_t>(v));
  return true;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool HasControlCharacter(std::string_view line) {
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t') || byte == 0x7F) return true;
  }
  return false;
}

// A line the reader understands: blank, a section header, a key or a comment.
bool IsSoundLine(std::string_view line) {
  if (HasControlCharacter(line)) return false;
  const std::string_view text = TrimBlanks(line);
  std::string_view name;
  return text.empty() || text.front() == ';' || HeaderName(text, name) || KeyName(text, name);
}

}  // namespace

std::string SoundIniText(std::string_view bytes, IniDamage& damage, std::vector<IniDroppedKey>* droppedKeys) {
  damage = IniDamage{};
  if (bytes.empty()) {
    damage.empty = true;
    return {};
  }
  std::string_view judged = bytes;
  if (judged.size() > kMostIniBytes) {
    damage.oversized = true;
    // Whole lines only: the one the limit cuts goes with the rest.
    judged = judged.substr(0, kMostIniBytes);
    const size_t lastBreak = judged.find_last_of("\r\n");
    judged = lastBreak == std::string_view::npos ? std::string_view() : judged.substr(0, lastBreak + 1);
  }
  std::vector<std::string> lines = SplitLines(judged);
  if (!judged.empty() && judged.back() != '\n' && judged.back() != '\r' && !lines.empty()) {
    // What the cut line holds may be a value cut short: a wrong setting read
    // as a right one.
    damage.cut = true;
    lines.pop_back();
  }
  const bool marked = bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark;
  std::vector<std::string> kept;
  bool inSection = false;
  std::string section;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    if (i == 0 && marked) line.remove_prefix(kByteOrderMark.size());
    std::string_view name;
    const bool header = !HasControlCharacter(line) && HeaderName(line, name);
    if (header) {
      inSection = true;
      section = std::string(name);
    }
    // The program writes every key into a section: one above them all is
    // junk that happens to hold an "=".
    const bool keyAboveSections = !inSection && !header && KeyName(TrimBlanks(line), name);
    if (IsSoundLine(line) && !keyAboveSections) {
      kept.push_back(lines[i]);
      continue;
    }
    damage.strayLines = true;
    if (droppedKeys && inSection && KeyName(TrimBlanks(line), name)) {
      const std::string_view value = line.substr(line.find('=') + 1);
      droppedKeys->push_back({section, std::string(name), std::string(value)});
    }
  }
  return JoinLinesCrLf(kept);
}

IniFile::IniFile(std::string_view programPath) : programPath_(programPath) {}

QString IniFile::FileName() const {
  if (programPath_.empty()) return {};
  // Each read asks for the name: the file found stands while it is there
  // (looking it up again meant reading its folders, every time). One not
  // there yet is looked for afresh: it may have come in any case of letters.
  if (foundPath_.isEmpty() || !PathEntryExists(foundPath_)) foundPath_ = ResolvePath(programPath_);
  return foundPath_;
}

namespace {

// A file that exists has an inode number other than 0.
constexpr unsigned long long kNoInode = 0;

std::mutex& KnownTextsMutex() {
  static std::mutex mutex;
  return mutex;
}

std::atomic<long long> g_diskReads{0};

}  // namespace

IniFile::Stamp IniFile::StampOf(const QString& path) { return StampFile(path).value_or(Stamp{}); }

long long IniFile::DiskReads() { return g_diskReads.load(); }

std::map<QString, std::pair<IniFile::Stamp, std::vector<std::string>>>& IniFile::KnownTexts() {
  static std::map<QString, std::pair<Stamp, std::vector<std::string>>> texts;
  return texts;
}

bool IniFile::KnownLines(const QString& path, const Stamp& stamp, std::vector<std::string>& lines) {
  const std::lock_guard<std::mutex> guard(KnownTextsMutex());
  const auto& texts = KnownTexts();
  const auto known = texts.find(path);
  if (stamp.inode == kNoInode || known == texts.end() || !known->second.first.settled ||
      !(known->second.first == stamp))
    return false;
  lines = known->second.second;
  return true;
}

void IniFile::KeepLines(const QString& path, const Stamp& stamp, const std::vector<std::string>& lines) {
  const std::lock_guard<std::mutex> guard(KnownTextsMutex());
  // Lines of an unsettled stamp would stand for a file that may change
  // under the same stamp; a file gone leaves nothing to stand for.
  if (stamp.inode == kNoInode || !stamp.settled) KnownTexts().erase(path);
  else KnownTexts()[path] = {stamp, lines};
}

void IniFile::Refresh() const {
  // Held writes are the file's text until they are saved.
  if (heldChanges_) return;
  // The file where it was found, unless it went: one look at the disk.
  QString path = foundPath_;
  Stamp now = path.isEmpty() ? Stamp{} : StampOf(path);
  if (now.inode == kNoInode) {
    path = FileName();
    now = StampOf(path);
  }
  if (loaded_ && stamp_.settled && now == stamp_) return;
  if (KnownLines(path, now, lines_)) {
    stamp_ = now;
    unreadable_ = false;
    loaded_ = true;
    return;
  }
  std::string bytes;
  const bool read = ReadFileBytes(path, bytes);
  if (read) ++g_diskReads;
  lines_ = SplitLines(bytes);
  stamp_ = now;
  // A file that went takes its kept lines with it: one written anew in the
  // same tick could take its inode number, size and times.
  if (read || now.inode == kNoInode) KeepLines(path, now, lines_);
  // A file that would not read is tried afresh each time: its permissions
  // may be mended while the program runs.
  unreadable_ = !read && PathEntryExists(path);
  loaded_ = !unreadable_;
}

QString IniFile::ReadProblem() const { return UnreadableFileReason(FileName()); }

bool IniFile::Save() {
  if (unreadable_) return false;
  if (held_) {
    heldChanges_ = true;
    return true;
  }
  const QString path = FileName();
  if (!WriteFileAtomically(path, JoinLinesCrLf(lines_))) {
    loaded_ = false;  // the disk still holds the old text
    return false;
  }
  // The look comes after the rename: another program's write in between
  // would stand under these lines. What was written is read back once.
  stamp_ = StampOf(path);
  stamp_.settled = false;
  KeepLines(path, stamp_, lines_);
  return true;
}

void IniFile::HoldWrites() { held_ = true; }

bool IniFile::SaveHeldWrites() {
  held_ = false;
  if (!heldChanges_) return true;
  heldChanges_ = false;
  return Save();
}

int IniFile::FindSection(std::string_view section) const {
  const std::string_view wanted = TrimBlanks(section);
  for (size_t i = 0; i < lines_.size(); ++i) {
    std::string_view name;
    if (HeaderName(lines_[i], name) && EqualsIgnoreCase(name, wanted)) return static_cast<int>(i);
  }
  return -1;
}

int IniFile::SectionEnd(int header) const {
  size_t i = static_cast<size_t>(header) + 1;
  std::string_view name;
  while (i < lines_.size() && !HeaderName(lines_[i], name)) ++i;
  return static_cast<int>(i);
}

int IniFile::FindKey(int header, std::string_view key) const {
  const std::string_view wanted = TrimBlanks(key);
  const int end = SectionEnd(header);
  for (int i = header + 1; i < end; ++i) {
    std::string_view name;
    if (KeyName(lines_[i], name) && EqualsIgnoreCase(name, wanted)) return i;
  }
  return -1;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const {
  Refresh();
  const int header = FindSection(section);
  if (header < 0) return std::string(defaultValue);
  const int line = FindKey(header, key);
  if (line < 0) return std::string(defaultValue);
  const std::string& text = lines_[static_cast<size_t>(line)];
  return text.substr(text.find('=') + 1);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
  int value = defaultValue;
  if (!ParseInteger(ReadString(section, key, ""), value)) return defaultValue;
  return value;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  return WriteStrings(section, {{std::string(key), std::string(value)}});
}

bool IniFile::WriteStrings(std::string_view section,
                           const std::vector<std::pair<std::string, std::string>>& values) {
  const std::string_view sectionName = TrimBlanks(section);
  if (sectionName.empty() || BreaksLines(sectionName) || sectionName.find(']') != std::string_view::npos) return false;
  for (const auto& [key, value] : values) {
    const std::string_view keyName = TrimBlanks(key);
    if (keyName.empty() || BreaksLines(keyName) || BreaksLines(value) || keyName.find('=') != std::string_view::npos ||
        keyName.front() == '[')
      return false;
  }
  Refresh();
  const std::vector<std::string> before = lines_;
  for (const auto& [key, value] : values) {
    const std::string_view keyName = TrimBlanks(key);
    const int header = FindSection(sectionName);
    if (header < 0) {
      lines_.push_back(std::string("[").append(sectionName).append("]"));
      lines_.push_back(std::string(keyName) + "=" + value);
    } else if (const int line = FindKey(header, keyName); line >= 0) {
      std::string& text = lines_[static_cast<size_t>(line)];
      text = text.substr(0, text.find('=') + 1) + value;
    } else {
      // After the section's last non-blank line, so blank separators stay put.
      int insertAt = SectionEnd(header);
      while (insertAt > header + 1 && TrimBlanks(lines_[static_cast<size_t>(insertAt - 1)]).empty()) --insertAt;
      lines_.insert(lines_.begin() + insertAt, std::string(keyName) + "=" + value);
    }
  }
  // The file holds these values already: rewriting it would only cost a
  // flush to the disk (a resumed game writes its unchanged list of recent
  // deals, for one).
  if (lines_ == before) return true;
  if (!Save()) {
    lines_ = before;
    return false;
  }
  return true;
}

bool IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  return WriteString(section, key, std::to_string(value));
}

bool IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  return WriteString(section, key, value ? "1" : "0");
}

bool IniFile::SectionExists(std::string_view section) const {
  Refresh();
  return FindSection(section) >= 0;
}

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
  Refresh();
  const int header = FindSection(section);
  return header >= 0 && FindKey(header, key) >= 0;
}

std::vector<std::string> IniFile::ReadSection(std::string_view section) const {
  Refresh();
  std::vector<std::string> keys;
  const int header = FindSection(section);
  if (header < 0) return keys;
  const int end = SectionEnd(header);
  for (int i = header + 1; i < end; ++i) {
    std::string_view name;
    if (KeyName(lines_[static_cast<size_t>(i)], name)) keys.emplace_back(name);
  }
  return keys;
}

std::vector<std::string> IniFile::ReadSections() const {
  Refresh();
  std::vector<std::string> names;
  for (const std::string& line : lines_) {
    std::string_view name;
    if (HeaderName(line, name)) names.emplace_back(name);
  }
  return names;
}

std::vector<std::string> IniFile::ReadSectionValues(std::string_view section) const {
  Refresh();
  std::vector<std::string> values;
  const int header = FindSection(section);
  if (header < 0) return values;
  const int end = SectionEnd(header);
  for (int i = header + 1; i < end; ++i) {
    std::string_view name;
    const std::string& line = lines_[static_cast<size_t>(i)];
    if (KeyName(line, name)) values.push_back(std::string(name) + "=" + line.substr(line.find('=') + 1));
  }
  return values;
}

bool IniFile::EraseSection(std::string_view section) {
  Refresh();
  if (unreadable_) return false;
  if (FindSection(section) < 0) return true;
  const std::vector<std::string> before = lines_;
  for (int header = FindSection(section); header >= 0; header = FindSection(section))
    lines_.erase(lines_.begin() + header, lines_.begin() + SectionEnd(header));
  if (!Save()) {
    lines_ = before;
    return false;
  }
  return true;
}

bool IniFile::DeleteKey(std::string_view section, std::string_view key) {
  Refresh();
  if (unreadable_) return false;
  const int header = FindSection(section);
  if (header < 0 || FindKey(header, key) < 0) return true;
  const std::vector<std::string> before = lines_;
  for (int line = FindKey(header, key); line >= 0; line = FindKey(header, key))
    lines_.erase(lines_.begin() + line);
  if (!Save()) {
    lines_ = before;
    return false;
  }
  return true;
}

}  // namespace platform
