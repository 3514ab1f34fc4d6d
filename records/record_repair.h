#pragma once
// Record files damaged outside the program (a disk fault, an editor) are
// repaired as they are loaded: what is sound is kept, the damaged part goes,
// the file as it was is kept beside it as name + ".bad", and the user is told
// once, when the repair is stored. Each file's own format says what damage is
// (hi_scores, game_statistics).
#include <string_view>

class RecordFile;

// Digits in the name of a game's or a series' section.
inline constexpr int kNumberSectionDigits = 4;
// A section named by four digits: a game's or a series' number.
bool IsNumberSection(std::string_view name);

// Loads nothing: repairs the loaded file with `repair`; when it changed, keeps
// the damaged copy, stores the repair and tells the user. False only when the
// repair could not be stored.
bool RepairLoadedRecordFile(RecordFile& file, bool (*repair)(RecordFile&));
