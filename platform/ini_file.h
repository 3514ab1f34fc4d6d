#pragma once
// INI files as the program's configuration file "DATA\Cfg.dat" expects them:
// section and key names match without regard to case, values are taken as
// written (everything after the first "="), the order of sections and keys
// is kept, lines are written with CR LF and read with either ending, and
// every write rewrites the whole file through a temporary file and a rename.
// Each read sees the file as it is on disk (another object, or another
// program, may have changed it), as on the original platform.
#include <QString>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_io.h"

namespace platform {

// A settings file is a few kilobytes; one far beyond this is junk put in its
// place, and reading it whole at every setting would stall the program.
inline constexpr size_t kMostIniBytes = size_t{1} << 20;

// What makes an INI file damaged. None of it is found in a file the program
// wrote, nor in one a person edited with care: a key missing, a section
// missing or an unknown key is no damage.
// A "key=value" line left out of a damaged file, with its section: the
// caller may name what it held.
struct IniDroppedKey {
  std::string section;
  std::string key;
  std::string value;
};

struct IniDamage {
  bool empty = false;       // not one byte: a write that never reached the disk
  bool oversized = false;   // more than kMostIniBytes
  bool cut = false;         // the last line has no line break: cut off inside it
  bool strayLines = false;  // lines that are neither a section, a key nor a
                            // comment, that hold control characters, or keys
                            // above every section (no reader looks there)
  bool Any() const { return empty || oversized || cut || strayLines; }
};

// The lines of an INI file's bytes that read as sections, keys, comments or
// blank lines, within its first kMostIniBytes, joined with CR LF; `damage`
// tells what was left out. A leading byte-order mark is no damage and is
// kept. `droppedKeys`, when given, receives the "key=value" lines left out
// that stood in a section.
std::string SoundIniText(std::string_view bytes, IniDamage& damage, std::vector<IniDroppedKey>* droppedKeys = nullptr);


class IniFile {
 public:
  // `programPath` is a path of the program, e.g. "DATA\Cfg.dat".
  explicit IniFile(std::string_view programPath);

  // The real path, found afresh: the file may have been created meanwhile
  // under another case of its name.
  QString FileName() const;

  std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
  // Decimal, or hexadecimal after "0x" or "$"; the default when not a number.
  int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
  // "0" is false, any other number true; the default when not a number.
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

  // Why the file, which exists, cannot be read; empty when it reads or is
  // missing. Such a file reads as empty and is never written over: a rewrite
  // from what could not be read would lose everything it holds.
  QString ReadProblem() const;

  // False when the value cannot be stored (a key or value that would break the
  // file's lines), the file cannot be read or cannot be written; the file is
  // then unchanged.
  bool WriteString(std::string_view section, std::string_view key, std::string_view value);
  // Several keys of one section in one rewrite of the file (a list of
  // twenty entries is one write, not twenty). All or nothing.
  bool WriteStrings(std::string_view section, const std::vector<std::pair<std::string, std::string>>& values);
  bool WriteInteger(std::string_view section, std::string_view key, int value);
  bool WriteBool(std::string_view section, std::string_view key, bool value);

  // Writes made while held change the file's text in memory only, and
  // SaveHeldWrites puts them all on disk in one rewrite: a kill or a full
  // disk then leaves the file with every one of them or with none (a dialog's
  // OK that sets many keys, a list and the keys it drops). Reads meanwhile
  // see the held text.
  void HoldWrites();
  // False when the file could not be written; it is then as before the hold,
  // and so are the reads that follow.
  bool SaveHeldWrites();

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;
  // Key names of a section, in file order.
  std::vector<std::string> ReadSection(std::string_view section) const;
  // Section names, in file order.
  std::vector<std::string> ReadSections() const;
  // "key=value" lines of a section, in file order.
  std::vector<std::string> ReadSectionValues(std::string_view section) const;

  // Both remove every copy, in one write: a damaged file may hold a section
  // twice, or a key twice in a section, and readers see only the first, so
  // removing only that one would bring an old, forgotten value to light.
  bool EraseSection(std::string_view section);
  bool DeleteKey(std::string_view section, std::string_view key);

  // How many times this run read a settings file's bytes from the disk:
  // what the lines kept for every object save.
  static long long DiskReads();

 private:
  // What tells that the file changed on disk. A rewrite through a temporary
  // file and a rename is a new file, but its inode number may be one freed a
  // moment before; a write in place keeps the inode, and may keep the size.
  // The change time, which no program can set back (a tool that keeps a
  // file's times sets only the modification time), tells such writes apart,
  // unless two of them fall in one tick of the clock that stamps files.
  using Stamp = FileStamp;
  static Stamp StampOf(const QString& path);
  // The lines of a file this program read or wrote at `stamp`, kept for
  // every object: each reader makes an object of its own, and a start reads
  // the settings file through some twenty of them. False when the file read
  // had another stamp, or when the lines kept were read at an unsettled one.
  static bool KnownLines(const QString& path, const Stamp& stamp, std::vector<std::string>& lines);
  static void KeepLines(const QString& path, const Stamp& stamp, const std::vector<std::string>& lines);
  static std::map<QString, std::pair<Stamp, std::vector<std::string>>>& KnownTexts();

  void Refresh() const;
  bool Save();
  // Index of the section's header line, or -1.
  int FindSection(std::string_view section) const;
  // One past the section's last line.
  int SectionEnd(int header) const;
  // Index of the key's line within the section, or -1.
  int FindKey(int header, std::string_view key) const;

  std::string programPath_;
  // Where programPath_ was last found on the disk.
  mutable QString foundPath_;
  mutable std::vector<std::string> lines_;
  mutable Stamp stamp_;
  mutable bool loaded_ = false;
  mutable bool unreadable_ = false;
  bool held_ = false;
  bool heldChanges_ = false;  // lines_ holds writes not yet on disk
};

}  // namespace platform
