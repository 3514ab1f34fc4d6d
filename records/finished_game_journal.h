#pragma once
// The journal of a finished game, "Data\Game_end.dat": the game as the
// records keep it, written whole (through a temporary file and a rename)
// before any record file is touched, and removed once every file took it.
// Beside the game it holds a stamp of each record file it rewrites as it
// stood before (its inode, size and modification time, or "none" while it is
// missing or empty): every rewrite replaces the file by a new one, so a file
// whose stamp is unchanged did not take the game, and one whose stamp changed
// did. (The log, appended to, tells by its last line.)
// That is what lets the next start complete a game cut short by a kill or a
// crash without counting anything twice.
#include <map>
#include <optional>
#include <string>

#include "records/finished_game.h"

inline constexpr const char* kFinishedGameJournalFile = "Data\\Game_end.dat";

struct FinishedGameJournal {
  FinishedGame game;
  // The run's counters of games won and lost before this game.
  std::string runWon;
  std::string runLost;
  // A record file's name as the records give it ("Data\Stat.dat") -> its
  // stamp before the game.
  std::map<std::string, std::string> stamps;
};

// The stamp of a record file ("Data\Stat.dat", under the program folder) as
// it stands now.
std::string RecordFileStamp(const std::string& fileName);

// Writes the journal, sealed by a checksum of what it holds; false, after
// the write error, when it could not be.
bool WriteFinishedGameJournal(const FinishedGameJournal& journal);

// What is left of a game whose records were not all written.
struct LeftJournal {
  bool present = false;
  // Present but not as a whole journal writes it (cut short, edited, values
  // no game could have): never replayed.
  bool damaged = false;
  FinishedGameJournal journal;  // when present and sound
};
LeftJournal ReadFinishedGameJournal();
void RemoveFinishedGameJournal();
// Keeps the journal as a numbered damaged copy (".bad") and removes it, so
// that it is not met again. `keptAs` receives the copy's real path. False,
// after a message, when it could not be kept (the journal then stays).
bool SetFinishedGameJournalAside(std::string* keptAs);
