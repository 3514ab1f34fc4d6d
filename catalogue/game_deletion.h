#pragma once
// Removing every stored trace of a customised game that the player deletes:
// its record of "DATA\GAM_CUST.DAT", its favourites, its autoplay choice, its
// statistics, hi-scores and log lines for all players, its place in the
// last-played list, and the won and lost counts of this run. The number is
// handed out again to the next new customised game, so nothing of the old
// game may stay behind under it. No widget and no question: the caller asks.
#include <functional>
#include <string>
#include <vector>

// Every favourites entry of the game, wherever it stands (a game may be in
// the favourites more than once, and its name may have changed since it was
// added); the others keep their order under keys without gaps. False when
// the section could not be written.
bool RemoveFavoritesOfGame(int game);

// Deletes the game's key "Cust_" + 4 digits of section "Autoplay". False when
// it is there and could not be deleted.
bool RemoveAutoplaySetting(int game);

struct GameTraceRemoval {
  // False when the game's record could not be taken out of the file: the
  // game then still exists and nothing else was touched.
  bool gameRemoved = false;
  std::string error;  // why, when not removed
  // The stores that could not be cleaned after the record went; each of the
  // others was cleaned all the same.
  std::vector<std::string> uncleaned;
};
// The record first, then everything else. `onceTheRecordIsGone`, when given,
// runs between the two: the caller leaves the table there, and what the game
// ending then records is forgotten with the rest. It does not run when the
// record could not be removed.
//
// The number goes into the deletion journal (kGameDeletionJournal) before the
// record goes, and the journal goes once every trace was dealt with: a kill in
// between leaves it for the next start to complete the deletion
// (CompleteInterruptedGameDeletion), so that nothing of the old game waits
// under its number for the next new customised game.
GameTraceRemoval RemoveCustomGameTraces(int game, const std::function<void()>& onceTheRecordIsGone = {});

inline constexpr const char* kGameDeletionJournal = "DATA\\Game_del.dat";

// At start-up: a deletion a kill cut short is completed (the record, if it is
// still there, and every trace), once; a journal that names no customised
// game is set aside as a damaged copy and told. True when nothing was left to
// do or the deletion was completed.
bool CompleteInterruptedGameDeletion();
