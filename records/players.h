#pragma once
// The players: names kept in the configuration file (section "Users", keys
// "User001" to "User020"; "Preference" "UserDefault" the current player), and
// renaming a player across every record file that holds the name.
#include <optional>
#include <string>

#include "foundation/text_utils.h"

inline constexpr int kMaxPlayers = 20;
inline constexpr int kPlayerNameLength = 30;

// The non-empty names of "User001" to "User020", sorted.
StringList LoadPlayers();

// A typed name as it is stored: blanks at both ends removed.
std::string CleanPlayerName(std::string_view typed);

// Empty when the (cleaned) name may be added to `players`, or replace
// `oldName` there when that is not empty; otherwise the message that refuses
// it: an empty name, a name with "[", "]", "=", a control character or a byte
// the code page does not define, a name longer than 30 characters, a name
// the list already holds (trailing blanks aside, case-sensitive), or a
// twenty-first player.
std::string CheckPlayerName(std::string_view name, const StringList& players, std::string_view oldName = {});

// The message that refuses a twenty-first player.
inline constexpr const char* kTooManyPlayers =
    "There can be at most 20 players. Delete a player before adding a new one.";

// Writes the list (sorted) to "User001" to "User020", empty values beyond it.
// False when the configuration could not be written.
bool SavePlayersList(const StringList& players);

// Makes the player current: settings field 77 and "UserDefault".
bool StoreCurrentPlayer(const std::string& player);

// Renames the player in every record file that keys or lists results by
// name: the statistics "Data\Stat.dat" (keys), the log "Data\Stat_log.dat"
// (columns 82-111), the game hi-scores "Data\Stat_scr.dat" (the player field
// of the entries), the overall score "DATA\STAT_GLO.DAT" and the single-game
// values "Data\Stat_uni.dat" (the player's section). Records a stale player
// of the new name left behind there give way to the renamed player's. Each
// file is rewritten whole through a temporary file; a file that fails is
// reported and the others are still renamed. False when any failed.
bool RenamePlayerInStatFiles(const std::string& oldName, const std::string& newName);

// The journal of a change of players under way, "Data\Player_rename.dat": a
// rename (the old and the new name), or a deletion (the player), written
// before any file is changed and removed once every file and the players
// list hold the change.
inline constexpr const char* kPlayerChangeJournalFile = "Data\\Player_rename.dat";

// Renames a player as one step: its records (RenamePlayerInStatFiles), then
// the players list `players` (which holds the new name already) and, when
// `current`, "UserDefault". A kill anywhere leaves the old name everywhere or,
// once the next start completes it (CompleteInterruptedPlayerChange), the new
// one: never records under one name and the list under the other. False when
// a file could not be written (told; the journal stays for the next start).
bool RenamePlayer(const std::string& oldName, const std::string& newName, const StringList& players, bool current);

// Deletes a player as one step: its statistics of all games are cleared (the
// records, the single-game values and the log lines, ClearStatistics) and the
// players list `players` (which no longer holds it) is stored. A kill anywhere
// leaves the player whole or, once the next start completes it
// (CompleteInterruptedPlayerChange), gone from every file. The current player
// is never deleted. False when a file could not be written (told; the journal
// stays for the next start).
bool DeletePlayer(const std::string& player, const StringList& players);

// At start-up: finishes a rename or a deletion a kill cut short, in the
// records, the players list and "UserDefault" (and the settings store's
// current player).
void CompleteInterruptedPlayerChange();

// The players list and current player as a repair of the configuration file
// leaves them, and what the user is told of it.
struct PlayersListRepair {
  StringList players;
  std::string current;
  std::string told;  // a clause: "the players list was empty: ..."
};
// The repair the configuration file needs so that the current player
// ("UserDefault") is one of the players ("User001" to "User020"): a list
// left empty (cut short, its section header damaged) takes the current
// player back; a current player the list does not hold (its name changed
// outside the program) gives way to the first listed player, and so does a
// missing one while players are listed in a file found `damaged` (lost with
// a damaged line; a sound file without one is an older file, which the
// start completes as a first run). Nothing when the two agree, or when
// neither names anyone (a first run).
std::optional<PlayersListRepair> PlayersListRepairNeeded(bool damaged);
// Writes the repaired list and current player; false when it could not.
bool StorePlayersListRepair(const PlayersListRepair& repair);

// A name as a message can show it: a control character as "?".
std::string ShownPlayerName(const std::string& name);

// At start-up: names of the configuration file that no record could be
// written under (as CheckPlayerName refuses them: "[", "]", "=", control
// characters, more than 30 characters) are refused where they are read:
// taken out of the players list, and the user told what to do. A refused
// current player gives way to the first listed one ("Player 1" when none is
// left).
void RefuseUnstorablePlayerNames();
