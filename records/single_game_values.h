#pragma once
// The single-game values "Data\Stat_uni.dat": per player (one section, named
// by the player) and per standard game (0-7999) the games won ("GW-nnnn") and
// lost ("GL-nnnn") that were dealt with a freshly drawn deal number. Each
// value is 16 characters before scrambling: the count's six digits spread
// among filler digits, then a 6-digit checksum over the key and those first
// ten characters, so a value copied under another game's key does not pass.
//
// A damaged value (checksum mismatch or no number) costs only itself: the
// file as it was is kept as a numbered damaged copy ("Stat_uni.dat.bad"), the
// damaged count goes back to 0, and the user is told.
#include <map>
#include <string>
#include <utility>
#include <vector>

inline constexpr const char* kSingleGameValuesFile = "Data\\Stat_uni.dat";
// Customised games are numbered from here and have no single-game values.
inline constexpr int kFirstCustomisedGame = 8000;
// A count has six digits; it stops there rather than overflow its field.
inline constexpr long long kSingleGameCountLimit = 999999;
// A game counts for publishing once played this often and won at least once.
inline constexpr long long kPublishablePlays = 30;

// The plain values (before scrambling) with fresh filler digits.
std::string PlainSingleGameWon(int game, long long won);    // "GW-", 16 characters
std::string PlainSingleGameLost(int game, long long lost);  // "GL-", 16 characters

struct SingleGameValues {
  long long won = 0;
  long long lost = 0;
  // The plain "GW-" and "GL-" values as read (30 zeros for a missing key).
  std::string plainWon;
  std::string plainLost;
};

// Counts one finished game for the player. `counts` is false when the game
// must not count: statistics disabled, no game dealt in this run, or a deal
// number that was not freshly drawn (a restart, a chosen number, a loaded
// game). Customised games never count. False when the file could not be
// written (reported).
bool CountSingleGameResult(int game, const std::string& player, bool won, bool counts);

// Sets both counts of each (game, player) to 0 in one rewrite of the file;
// customised games and games never counted are skipped. False when the file could not be written.
bool ResetSingleGameValues(const std::vector<std::pair<int, std::string>>& gamesOfPlayers);

// The player's counts of the game; 0 for a customised game, which is not read.
SingleGameValues ReadSingleGameValues(int game, const std::string& player);
// Every game the player's section holds, with its counts.
std::map<int, SingleGameValues> ReadPlayerSingleGameValues(const std::string& player);

// True when the counts may be published: played at least 30 times, won once.
bool IsPublishable(const SingleGameValues& values);

// The 46-character code of the player's values of the game, scrambled with
// the program's key; its random digits differ from one call to the next.
std::string SingleGameCode(int game, const SingleGameValues& values);

// What the user is told when damaged single-game values were repaired
// (where the damaged copy is follows).
inline constexpr const char* kSingleGameValuesRepaired =
    "It appears as if some Internet Single Game Values were incorrect or corrupted.\nOnly the damaged values were "
    "reset to zero; all other values are kept.";

// One row of the publishing table: a game and the player's counts in it.
struct SingleGameRow {
  std::string name;
  int game = -1;
  SingleGameValues values;
  long long Total() const { return values.won + values.lost; }
};

// The rows of the player for the games given (name and number, in the order
// to show), every game or only the publishable ones (played 30 times or
// more). Reads the file once.
std::vector<SingleGameRow> BuildSingleGameRows(const std::string& player,
                                               const std::vector<std::pair<std::string, int>>& games,
                                               bool publishableOnly);

// The won share of a row as "##0.00" (100 when none was lost); empty when
// the game was never played.
std::string WonPercentText(const SingleGameValues& values);
