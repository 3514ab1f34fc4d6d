#pragma once
// Record files damaged outside the program (a disk fault, an editor) are
// checked at start-up, each by its own format's repair (record_repair.h):
//
// - Hi-score lists: an entry whose score or time is not a number is dropped
//   from its list; the entries below move up and an empty entry fills the end.
// - Statistics: a section header that is no longer "[Version]" or four digits
//   in brackets is mended when four digits can still be read in it (its
//   players join a section of that number that exists), else its section goes.
//   A player's record with a field that is no number keeps the fields that
//   read; the damaged ones are reset to zero.
// - The user's series "Data\Series.dat": stray lines and damaged game
//   numbers go (RepairSeriesDefinitions).
// - The running series "Data\Series_e01.dat": see CheckSeriesProgress.

// At start-up: the records of a game that a kill or a crash cut short are
// completed (finished_game_records.h); then "Data\Stat.dat",
// "Data\Stat_scr.dat", "Data\Series_scr.dat", "Data\Series.dat" and
// "Data\Series_e01.dat"
// checked and repaired.
void RepairDamagedRecordFiles();
