#pragma once
// The deal-number selector's logic: the typed number checked and padded, and
// the played and never-won deals read from the game log.
#include <string>
#include <vector>

#include "foundation/text_utils.h"

inline constexpr int kDealNumberDigits = 13;
inline constexpr int kPreviousGamesShown = 100;

// What a number given to the selector comes to.
enum class DealNumberCheck {
  Playable,     // `deal` holds the 13 digits
  Empty,        // nothing to do
  NotDigits,    // "Numbers only are required."
  Zero,         // deal 0 does not exist: nothing to do
};
struct DealNumberChoice {
  DealNumberCheck check = DealNumberCheck::Empty;
  std::string deal;
};
// The number as given: every character must be a digit (a blank included);
// padded on the left with zeros, its last 13 digits kept.
DealNumberChoice CheckDealNumber(const std::string& typed);

// One line of the game log as the selector shows it.
struct LoggedDeal {
  std::string deal;    // 13 digits as logged (blanks removed)
  std::string game;    // trailing blanks removed
  std::string player;  // trailing blanks removed
  std::string date;    // "yyyymmdd"
  std::string time;    // "hh:mm:ss"
  bool won = false;
};
LoggedDeal ParseLoggedDeal(const std::string& logLine);

// The log's lines, oldest first; an absent log gives none.
StringList ReadGameLogLines();

// The newest `limit` lines, newest first.
std::vector<LoggedDeal> PreviousGames(const StringList& logLines, int limit = kPreviousGamesShown);

// One entry per deal of the game that was played and never won by anyone,
// shown by its loss first by player, date and time; newest first.
std::vector<LoggedDeal> LostDeals(const StringList& logLines, const std::string& gameName);
