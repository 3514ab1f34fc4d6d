#pragma once
// The records of a game that has just ended, in the order the end of a game
// writes them: the log line, the statistics, the single-game values and the
// hi-score list with the overall score (and, later, the running series'
// result). Each keeper reports its own failure; one failing never keeps the
// others from writing.
//
// The records of one game are one step: a journal of the game is written
// first (finished_game_journal.h), and the next start completes a game that
// a kill, a crash or a failed write cut short, in every file that did not
// take it and in no other. So no result is counted in one file and missing
// from another.
#include "records/finished_game.h"

struct FinishedGameRecords {
  bool logWritten = false;         // true also when skipped
  bool statisticsWritten = false;  // true also when skipped
  int hiScorePosition = -1;        // 0-based, -1 when it did not enter
  bool allWritten = false;         // every file took the game (or skipped it)
};

// Writes the game's records. A journal an earlier game of the run left
// (a file could not be written) is completed first, or set aside as below:
// one journal is never written over another. When that earlier journal can
// be neither completed nor set aside (it stays for the next start), this game
// is not recorded, and the user is told so. The journal stays while the game
// is in a series, until FinishedGameSeriesResultWritten; it also stays when a
// file could not be written (reported), to be completed at the next game's
// end or the next start. When the journal itself cannot be written (a data
// folder that takes no new file), the game is recorded nowhere, and the
// write error says plainly that the game is not counted.
FinishedGameRecords RecordFinishedGame(const FinishedGame& game);
// The series' result line of the game is written: the game is whole.
void FinishedGameSeriesResultWritten(const FinishedGameRecords& records);

// At start-up, before anything reads the records: completes the game of a
// journal left behind, in the files that did not take it. The journal goes
// once every file has the game. A journal that is damaged (never replayed)
// or whose game a file still refuses is tried no more: it is kept as a
// damaged copy (".bad") and the user told once what was not recorded. False
// only when such a journal could not even be set aside.
bool CompleteInterruptedFinishedGame();
