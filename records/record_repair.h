#pragma once
// Record files damaged outside the program (a disk fault, an editor) are
// repaired as they are loaded: what is sound is kept, the damaged part goes,
// the file as it was is kept beside it under a numbered damaged-copy name
// (record_file.h), and the user is told once, when the repair is stored: the
// stored repair is not found again. Each file's own format says what damage
// is (hi_scores, game_statistics, overall_score, single_game_values).
#include <string>
#include <string_view>

class QString;
class RecordFile;

// Digits in the name of a game's or a series' section.
inline constexpr int kNumberSectionDigits = 4;
// A section named by four digits: a game's or a series' number.
bool IsNumberSection(std::string_view name);

// Stores a repair made in memory: keeps the file as it stands on disk as a
// damaged copy, writes the repair and tells the user `whatHappened` followed
// by where the damaged copy is (or that it could not be kept). Nothing is
// told of a repair that could not be written (the write error is). False
// only when the repair could not be written.
bool StoreRecordRepair(RecordFile& file, const std::string& whatHappened);

// Tells the user of a repair stored by hand: `whatHappened`, then where the
// file as it was is kept (`keptAs`), or that it could not be kept.
void TellRecordRepair(const std::string& whatHappened, bool kept, const QString& keptAs);

// For a file of which nothing could be read: keeps it as a damaged copy and
// removes it, so that the program starts as without the file (an empty file
// left in its place would be damage again), and tells the user
// `whatHappened` followed by where the copy is. A file whose copy could not
// be kept stays as it is. False when it stays.
bool SetAsideUnreadableFile(RecordFile& file, const std::string& whatHappened);

// Loads nothing: repairs the loaded file with `repair`; when it changed,
// stores the repair as StoreRecordRepair does. False only when the repair
// could not be stored.
bool RepairLoadedRecordFile(RecordFile& file, bool (*repair)(RecordFile&));
