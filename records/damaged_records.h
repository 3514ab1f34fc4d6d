#pragma once
// Record files damaged outside the program (a disk fault, an editor): what is
// sound is kept, the damaged part goes, the file as it was is kept beside it
// as name + ".bad", and the user is told once, when the repair is stored.
//
// - Hi-score lists: an entry whose score or time is not a number is dropped
//   from its list; the entries below move up and an empty entry fills the end.
// - Statistics: a section header that is no longer "[Version]" or four digits
//   in brackets is mended when four digits can still be read in it (its
//   players join a section of that number that exists), else its section goes.
#include <string>

class RecordFile;

// The repairs in memory; true when the content changed.
bool DropGarbledHiScoreEntries(RecordFile& file);
bool MendStatisticsSectionHeaders(RecordFile& file);

// Loads nothing: repairs the loaded file with `repair`; when it changed, keeps
// the damaged copy, stores the repair and tells the user. False only when the
// repair could not be stored.
bool RepairLoadedRecordFile(RecordFile& file, bool (*repair)(RecordFile&));

// At start-up: "Data\Stat.dat", "Data\Stat_scr.dat" and "Data\Series_scr.dat"
// checked and repaired.
void RepairDamagedRecordFiles();
