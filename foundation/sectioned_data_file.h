#pragma once
// Sectioned data files (statistics, hi-scores, overall score, series): text
// files of sections, each a line "[name]" followed by lines "key=value",
// written with CR LF and read with either line ending. Values of one key are
// written with one fixed width so that they can be overwritten in place; only
// adding a key, or a value of another width, rewrites the file, and every
// rewrite goes through a temporary file and a rename so that a failure leaves
// the old file as it was.
//
// A key matches a line only when "=" follows it ("Player 1" never reads or
// writes "Player 10="). A section header counts only as a whole line, and a
// section's body ends at the first line that begins with "[". Keys containing
// "[", "]", "=", CR or LF, empty keys, section names that could not be read
// back and values containing a line break are refused, never written.
//
// File names are paths of the program (the program folder followed by
// "Data\Stat.dat" and the like); the platform's resolver finds the real file.
// The readers and the finder take a handle: -1 makes them open the file
// themselves; an open file descriptor (0 or more) is read and left open.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text_utils.h"

inline constexpr int kOpenByName = -1;

// The 0-based offset of the header line ("[name]", as given).
bool FindSectionOffset(int handle, const std::string& fileName, std::string_view header, long long& offset);

// The trimmed value of the section's first line with the key; the default and
// false when the file, the section or the key is missing.
bool ReadSectionValue(int handle, const std::string& fileName, std::string_view section, std::string_view key,
                      std::string_view defaultValue, std::string& value);

// One value per key (untrimmed), the default where a key is missing; true only
// when every key was found.
bool ReadSectionValues(const std::string& fileName, std::string_view section, const StringList& keys,
                       StringList& values, const StringList& defaults);

// Names of all sections, in file order; empty for a missing file.
void ListSectionNames(const std::string& fileName, StringList& list);
// Non-empty lines of the section, in file order.
void LoadSectionLines(const std::string& fileName, std::string_view section, StringList& list);

// Writes the keys' lines over the section's first lines when the section holds
// those keys in that order with values of the same widths; otherwise sets each
// key's value through a rewrite. Appends the section when it is missing.
bool WriteSectionValues(const std::string& fileName, std::string_view section, const StringList& keys,
                        const StringList& values);
// Sets one key: in place when its value keeps its width, else by a rewrite of
// the section; appends the section when it is missing.
bool WriteSectionValue(const std::string& fileName, std::string_view section, std::string_view key,
                       std::string_view value);
// Appends CR LF, "[section]", CR LF and the key lines at the end of the file.
// A failed append leaves the file as it was.
bool AppendSection(int handle, const std::string& fileName, std::string_view section, const StringList& keys,
                   const StringList& values);
// Replaces the section's body by the key lines and one empty line.
bool RewriteSectionValues(const std::string& fileName, std::string_view section, const StringList& keys,
                          const StringList& values);

// In every line holding `oldText` at the 1-based column, puts `newText` in its
// place; rewrites the whole file.
bool ReplaceFieldInFile(const std::string& fileName, int column, std::string_view oldText,
                        std::string_view newText);

// Writes the bytes as the file's whole new content through a temporary file;
// on failure shows a message and leaves the old file untouched.
bool RewriteDataFile(const std::string& fileName, std::string_view bytes);

// --- The same layout, read from a file's text held in memory ---
// The readers above find sections in the file itself and the record keepers in
// a copy they edit; both go through these, so the rules are kept in one place.

// One line of a text: where it starts, its length without the line break, and
// the length of that break (CR LF, CR or LF; 0 for a last line without one).
struct TextLine {
  size_t start = 0;
  size_t length = 0;
  size_t breakLength = 0;
  size_t End() const { return start + length + breakLength; }
};
// The lines of a text; a final piece without a line break counts when not empty.
std::vector<TextLine> SplitTextLines(std::string_view text);

// Where a section lies: its header line "[name]" and its body, which ends at
// the next line that begins with "[" or at the end of the text.
struct SectionSpan {
  size_t header = 0;
  size_t bodyStart = 0;  // after the header's line break
  size_t bodyEnd = 0;
};
bool FindSectionIn(std::string_view text, std::string_view section, SectionSpan& span);

// The line belongs to the key: the key followed by "=".
bool LineHasKey(std::string_view line, std::string_view key);
// The text after "key=" in the body's first line of the key, untrimmed.
bool FindKeyValueIn(std::string_view body, std::string_view key, std::string& value);
// Non-empty lines of a section's body, in order.
StringList NonEmptyLinesOf(std::string_view body);
// Names of all sections, in order.
StringList SectionNamesIn(std::string_view text);

// True when a section of this name could be written and read back.
bool SectionNameCanBeStored(std::string_view name);
// The same for a key.
bool KeyCanBeStored(std::string_view key);
// Refuses, with a message, a section name, key or value that could not be
// read back from the file.
bool CheckSectionWritable(const std::string& fileName, std::string_view section, const StringList& keys,
                          const StringList& values);
