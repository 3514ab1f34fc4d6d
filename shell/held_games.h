#pragma once
// Held games: a game left by "Hold and exit" waits in the data folder as a
// saved-game file "DATA\Stat_e" + two digits + ".dat" and is resumed, then
// deleted, at the next start. Holds write 01 to 99; a start resumes the
// lowest number first, 00 included.
#include <optional>
#include <string>
#include <vector>

#include "shell/saved_game_file.h"

inline constexpr int kHeldGameSlots = 99;

// "DATA\Stat_eNN.dat".
std::string HeldGameFileName(int number);

// The first name of 01..99 that no file has taken yet; false when all 99 are
// taken. Nothing is created: the name is taken by writing the game.
bool NextHeldGameFileName(std::string& name);

enum class HoldResult { kHeld, kAllNamesTaken, kWriteFailed };
struct HoldOutcome {
  HoldResult result = HoldResult::kWriteFailed;
  std::string fileName;  // the held file when held
  std::string message;   // for the user when not held
};
// Writes the game whole to the next free held-game name. When every name is
// taken or the write fails, nothing is left on disk and the message says why.
HoldOutcome HoldGame(const SavedGame& game);

// True when any file of the data folder matches "Stat_e*.dat" (any case).
bool HeldGameFilesExist();
// The lowest numbered held game 00..99 that exists; false when none does.
bool FirstHeldGameFile(std::string& name);

// The held game the next start resumes: the lowest numbered file, read and
// checked. A file that cannot be loaded is set aside (see below) and the next
// one is tried, so that one damaged file neither blocks the others nor comes
// back at every start; each such file adds a message for the user.
struct HeldGameToResume {
  std::optional<SavedGame> game;  // empty when no held game can be loaded
  std::string fileName;           // the file to delete once the game is on the table
  std::vector<std::string> messages;
};
HeldGameToResume FindHeldGameToResume();

// A held game that cannot be loaded is renamed out of the way (to a name the
// next start does not resume) so that it is neither lost nor tried again at
// every start. Returns the message for the user, naming where it now is.
std::string SetHeldGameAside(const std::string& name, const std::string& reason);

