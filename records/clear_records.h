#pragma once
// Clearing recorded results by game and by player: the statistics with the
// single-game values and the log lines, the hi-score entries with their share
// of the overall score, the series hi-scores, and trimming the log to its
// last lines. A selection is one game or all games, one player or all
// players; player names compare with blanks at both ends removed,
// case-sensitively.
#include <functional>
#include <set>
#include <string>
#include <vector>

struct RecordSelection {
  int game = -1;  // ignored for all games
  std::string player;  // ignored for all players
  bool allGames = false;
  bool allPlayers = false;
};

// Statistics "Data\Stat.dat": the selected records become all-zero records
// (a player's key stays), their single-game values go back to 0, and the
// matching log lines are dropped. All games of all players: the statistics
// start anew, the single-game values and the log are deleted. Missing files
// are skipped. False when a file could not be written (reported).
bool ClearStatistics(const RecordSelection& selection);

// Every record of a game that no longer exists, for every player: its
// section of the statistics and of the hi-scores (every scoring mode) goes,
// with its log lines. A customised game's number is handed out again, and
// the next game of that number must start with no results of this one.
// Missing files are skipped. False when a file could not be written
// (reported); the other files are still cleaned.
bool ForgetGameRecords(int game);

// The numbers of the games that records still hold: a section of the
// statistics or of the hi-scores, or a line of the log. A number handed out
// to a new customised game must hold none of them, or the new game would
// start with the results of a game that went without its records.
std::set<int> GamesWithRecords();

// Game hi-scores "Data\Stat_scr.dat" of the scoring mode; all games means
// every game of `gameList`. All games of all players: the file starts anew
// marked "Cleared" (no default lists), and the overall score is deleted.
// Otherwise nothing happens when the file does not exist.
bool ClearHiScores(const RecordSelection& selection, const std::string& scoringMode, const std::vector<int>& gameList);

// Removes the player's entries (all entries with `allPlayers`) from the
// game's list of the scoring mode, moving the others up, and takes each
// removed player's share of the game out of the overall score.
bool RemoveHiScoreEntries(int game, const std::string& player, const std::string& scoringMode, bool allPlayers);

// Series hi-scores "Data\Series_scr.dat" start anew marked "Cleared"; with
// `ask` only after the user agrees. False when refused or not written.
bool ClearSeriesStatistics(bool ask);

// The real number of lines of the log "Data\Stat_log.dat"; 0 when missing.
long long CountStatLogRecords();

// How the trimmed log takes the place of the old one; tests put in failures.
using ReplaceFileFunction = std::function<bool(const std::string& from, const std::string& to)>;

// Keeps the last `keep` lines of the log, in their order. The new log is
// written whole to "DATA\_STAT_LOG.TMP" and then renamed over the old one:
// on any failure the old log stays as it was, the temporary file goes, and
// the failure is reported. True when trimmed (or nothing to trim).
bool TrimStatLog(long long keep, const ReplaceFileFunction& replace = {});

// Deletes the log; true when it is gone.
bool DeleteStatLog();
