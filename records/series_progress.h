#pragma once
// The running series, "Data\Series_e01.dat": which series, for whom, the
// playing order of its games and the result of each finished game. The file
// lives from the start of a series to its end (it survives the program's exit
// with a held game). Every reader takes the whole file as a list of lines and
// finds its keys by the start of a line; every change rewrites the whole file
// through a temporary file and a rename.
//
//   [Series]            Number=<series>  Player=<name>
//   NumGames=nnn        Played=nnn (the position being played, from 001)
//   [Games]             nnn=<game> per position, in playing order
//   [Scores]            nnn=<result line> once the game at nnn has ended
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/text_utils.h"

inline constexpr const char* kSeriesProgressFile = "Data\\Series_e01.dat";

// The playing order: the games as given, or, shuffled, drawn one by one at
// RandomBelow(count) from those that remain.
StringList SeriesPlayingOrder(StringList games, bool shuffle);

// The whole file of a series that starts with these games in this order.
StringList NewSeriesProgressLines(int series, const std::string& player, const StringList& order);

// False when the file is missing or unreadable (`lines` is then empty). A
// damaged file is checked as it is read (CheckReadSeriesProgress).
bool LoadSeriesProgress(StringList& lines);
// False, after a message, when the file could not be written.
bool SaveSeriesProgress(const StringList& lines);
bool SeriesProgressExists();
void DeleteSeriesProgress();

// The series number after "Number=", -1 when there is none.
int ProgressSeriesNumber(const StringList& lines);
// "NumGames=" and "Played=" as numbers, `fallback` when the line is missing.
int ProgressGameCount(const StringList& lines, int fallback);
int ProgressPlayed(const StringList& lines, int fallback);
// The games of "[Games]" in playing order, as written (3 or 4 digits).
StringList ProgressGames(const StringList& lines);

// One finished game as its "[Scores]" line holds it.
struct SeriesGameResult {
  bool recorded = false;  // something follows "nnn="
  long long score = 0;    // 0 when blank or not a number
  long long seconds = 0;
  std::string wonLost;    // columns 12-15: "Won " or "Lost"
  bool fullScore = false; // column 28 is "Y"
};
// The "[Scores]" lines up to the first empty or short line or the next section.
std::vector<SeriesGameResult> ProgressResults(const StringList& lines);

// The 28-character result line of the game at `position` (26 when the full
// score is unknown, as for a customised game).
std::string SeriesResultLine(int position, long long seconds, bool won, const std::string& scoringMode,
                             const std::string& score, std::optional<bool> atFullScore);

// What the end of a game writes into the file: Played one higher, and the
// result line at the position of the game just finished. `fullScore` gives a
// game's full score (nullopt when the game is not in the game list). Returns
// the new Played, or 0 when the file holds no "Played=" line. A "[Scores]"
// section too short for the position keeps its lines as they are.
int RecordResultInProgress(StringList& lines, int game, bool won, long long seconds, const std::string& scoringMode,
                           const std::string& score, const std::function<std::optional<int>(int)>& fullScore);

// The game at position `position` (1 for the first), -1 when there is none.
int ProgressGameAt(const StringList& lines, int position);

// The series as it ends: the sums of its "[Scores]" lines, counting the
// NumGames positions. Unplayed positions count as neither won nor at full
// score; without a "[Scores]" section both flags are false.
struct SeriesTotals {
  long long score = 0;
  long long seconds = 0;
  bool allWon = false;
  bool allFull = false;
  int results = 0;  // positions with a result
};
SeriesTotals SumSeriesResults(const StringList& lines);

// What the check of a file read from disk found.
enum class SeriesProgressCheck {
  kSound,
  kMended,    // `lines` hold the whole file set right
  kUnusable,  // no series number or no readable games: the series cannot go on
};
// The series number and the games must be readable, or the file is unusable
// (`lines` then unchanged). Everything else is set right from them: NumGames
// is the count of the games, the positions are numbered from 001, a result
// that cannot be read is set aside (its game counts as not played), and a
// Played past the games or below 1 follows the results recorded.
SeriesProgressCheck CheckSeriesProgress(StringList& lines);

// The check of the file as read: a damaged file is kept as its ".bad" copy,
// the mended file is written (an unusable one removed) and the user is told
// once. False when the series cannot go on (`lines` then empty).
bool CheckReadSeriesProgress(StringList& lines);
