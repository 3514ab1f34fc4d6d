#pragma once
// The series a player can run: nine built into the program (numbers 1-9) and
// the user's own (5000-9999) in "Data\Series.dat". That file holds the header
// "[R-0530]" and then one record of ten lines per series: the number (4 digits)
// and the name padded to 50 characters, an empty line, the games as 4-digit
// numbers without separators, and seven empty lines.
//
// A damaged file is read for what it still holds: records are recognised by
// their first line wherever they stand, short records and stray lines are
// skipped, a damaged game number is passed over. Where something was passed
// over, the file is repaired where it is first read (RepairSeriesDefinitions),
// its damaged copy kept and the user told. Every change rewrites the file
// whole through a temporary file, so a failed write leaves the old file.
#include <string>
#include <vector>

#include "foundation/text_utils.h"

class RecordFile;

inline constexpr const char* kSeriesDefinitionFile = "Data\\Series.dat";
inline constexpr const char* kSeriesDefinitionHeader = "[R-0530]";

inline constexpr int kFirstBuiltInSeries = 1;
inline constexpr int kLastBuiltInSeries = 9;
inline constexpr int kFirstUserSeries = 5000;
inline constexpr int kLastUserSeries = 9999;
// What NextFreeSeriesNumber gives when every user number is taken; no record
// can carry it.
inline constexpr int kNoFreeSeriesNumber = 10000;
inline constexpr int kSeriesNameLength = 50;
inline constexpr int kSeriesRecordLines = 10;

bool IsBuiltInSeries(int series);
bool IsUserSeriesNumber(int series);

// The series' games as the series holds them: 3-digit numbers for a built-in
// series, 4-digit numbers for a user series. Empty for an unknown number, a
// missing record or a missing file.
void GetSeriesGames(int series, StringList& games);
// The same as numbers.
std::vector<int> SeriesGameNumbers(int series);

// The built-in name, the record's name (trailing blanks removed), or "".
std::string GetSeriesName(int series);

// Every user series sorted by name, ignoring case: the 4-digit numbers and the
// names at the same positions.
void ListUserSeries(StringList& numbers, StringList& names);

// The lowest user number no record carries (5000 for a missing file);
// kNoFreeSeriesNumber when 5000-9999 are all taken.
int NextFreeSeriesNumber();

// Removes the series' record (every record of its number, should a damaged
// file hold it twice) and rewrites the file, and empties the series'
// hi-score lists, so that a new series given the number again starts with a
// clean list. False, after a message, when a file could not be written; a
// missing file or record removes nothing and is no failure.
bool DeleteUserSeries(int series);

// What a series editor may not store.
enum class SeriesEditProblem {
  kNone,
  kEmptyName,
  kNoGames,
  kNameTaken,  // another user series bears the name, ignoring case
  kForbiddenCharacter,  // a character no record name may hold (record_names.h)
};
// `editedSeries` is the series being edited (-1 for a new one): keeping its own
// name is no clash.
SeriesEditProblem CheckSeriesEdit(const std::string& name, const std::vector<int>& games, int editedSeries);

enum class SeriesSaveResult { kSaved, kNoFreeNumber, kNotWritten };

// Stores the series under `series` when a record carries that number, keeping
// its place in the file and its lines past the games; otherwise appends a
// record under the next free number and puts it into `series`. The name is cut
// to 50 characters; games outside 0-9999 are not stored. A missing file starts
// with the header.
SeriesSaveResult SaveUserSeries(int& series, const std::string& name, const std::vector<int>& games);

// The repair of a damaged loaded file: stray lines go, and from each games
// line the groups that are not four digits. True when the content changed.
bool RepairSeriesDefinitions(RecordFile& file);
