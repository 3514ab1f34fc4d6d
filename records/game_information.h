#pragma once
// What the "Game information" window shows of one game: the current player's
// totals and best hi-score, the best hi-score of anyone and everyone's
// totals, and the chance of winning. Read from the statistics and hi-score
// files; the game's identity, the players and the chance values are handed
// in, so the reading needs no engine.
#include <string>

#include "foundation/text_utils.h"
#include "records/game_won_totals.h"

struct HiScoreHighlight {
  bool found = false;
  std::string score;   // without leading zeros; empty for 0
  std::string time;    // h:mm:ss with the locale's separator
  std::string date;    // the locale's short date
  std::string player;  // trailing blanks trimmed
};

struct GameInformation {
  GameWonTotals player;
  HiScoreHighlight playerBest;
  HiScoreHighlight best;
  GameWonTotals everyone;
  std::string chanceOfWinning;  // "about 1 in 3"; empty when either value is 0
};

// The first entry of the list with a score: any player's when `player` is
// empty, else the first of that player (names compared trimmed, exactly).
HiScoreHighlight FindHiScoreHighlight(const StringList& list, const std::string& player);

// Game -1 (none current) shows zeros and nothing else.
GameInformation GatherGameInformation(int game, const std::string& currentPlayer, const StringList& players,
                                      const std::string& scoringMode, int chanceOne, int chanceIn);
