#pragma once
// A sectioned record file (sections "[name]", lines "key=value", CR LF) held
// whole in memory: read once, changed by section and key, and written back
// whole through a temporary file and a rename. Every change a keeper makes to
// a file therefore lands at once or not at all: an interrupted write leaves
// the old file, never a mixture.
//
// The file is read by the foundation's reader of sectioned files (a header
// counts only as a whole line, a section's body ends at the first line that
// begins with "[", and a key matches a line only when "=" follows it).
#include <QString>
#include <string>
#include <string_view>

#include "foundation/sectioned_data_file.h"
#include "foundation/text_utils.h"

class RecordFile {
 public:
  // A path of the program ("DATA\STAT.DAT" under the program folder).
  explicit RecordFile(std::string fileName);

  // Reads the file; a missing file reads as empty. False, after a message,
  // when the file exists but cannot be read.
  bool Load();
  bool Exists() const { return exists_; }
  const std::string& FileName() const { return fileName_; }
  const std::string& Bytes() const { return bytes_; }

  // A file that does not exist yet starts with these bytes.
  void StartNew(std::string_view bytes) {
    if (!exists_) bytes_ = bytes;
  }

  bool HasSection(std::string_view section) const;
  // The text after "key=" in the section's first line of the key, untrimmed.
  bool Value(std::string_view section, std::string_view key, std::string& value) const;
  std::string ValueOr(std::string_view section, std::string_view key, std::string_view defaultValue) const;
  // Non-empty lines of the section, in file order.
  StringList SectionLines(std::string_view section) const;
  // Names of all sections, in file order.
  StringList SectionNames() const;

  // Sets each key: its line is rewritten where the section holds it, else
  // added after the section's last line; a missing section is appended as CR
  // LF, "[name]", CR LF and the key lines. Refuses, with a message, names,
  // keys and values that could not be read back.
  bool SetValues(std::string_view section, const StringList& keys, const StringList& values);
  bool SetValue(std::string_view section, std::string_view key, std::string_view value);

  // Removes the section's header and body; false when there is none.
  bool RemoveSection(std::string_view section);
  // Gives the section a new name, first removing a section that already bears
  // it, so the file never holds the name twice. False when `from` is missing
  // or `to` could not be read back as a section name.
  bool RenameSection(std::string_view from, std::string_view to);

  // Puts new content in place of the old (a repair that rebuilt the lines);
  // Save writes it.
  void ReplaceBytes(std::string bytes) { bytes_ = std::move(bytes); }

  // Writes the content back through a temporary file and a rename; on failure
  // shows the write error and leaves the file on disk as it was.
  bool Save();
  // Keeps the file as it now stands on disk beside it, under the first free
  // damaged-copy name (DamagedCopyName): an earlier copy is never written
  // over. `keptAs` receives the copy's real path. False, after a message,
  // when no copy could be written.
  bool KeepDamagedCopy(QString* keptAs = nullptr) const;

 private:
  std::string_view Body(const SectionSpan& span) const;

  std::string fileName_;
  std::string bytes_;
  bool exists_ = false;
};

// Damaged copies of one file are numbered: name + ".bad", then ".bad2",
// ".bad3" and so on up to this many.
inline constexpr int kMostDamagedCopies = 999;
// The name of the damaged copy with this number (from 1).
std::string DamagedCopyName(const std::string& fileName, int number = 1);
// A path of the program as a message shows it: the real path, in the
// platform's form.
std::string ShownPath(const std::string& fileName);
