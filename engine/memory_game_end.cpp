#include "engine/memory_game_end.h"

#include "engine/game_kind_hooks.h"
#include "engine/memory_row_moves.h"
#include "engine/pile_access.h"
#include "engine/rule_words.h"
#include "engine/state_words.h"
#include "foundation/cfg_record.h"

namespace {

struct PageValues {
  int code, page, eachMatch, eachMiss;
};
constexpr PageValues kPages[] = {{37, 0, 10, -2}, {36, 1, 15, -1}, {38, 2, 10, 0}, {39, 3, 7, -1}};

// Pairs on the second waste: its cards halved, rounded to the nearest.
int PairsOnSecondWaste() { return (PileCardCount(SecondWastePile()) + 1) / 2; }

std::string GridCaption(int rows) {
  switch (rows) {
    case 3: return "Grid: 4 x 3";
    case 4: return "Grid: 6 x 4";
    case 5: return "Grid: 8 x 5";
    default: return "";
  }
}

}  // namespace

MemoryGameEnd ComputeMemoryGameEnd(bool won) {
  MemoryGameEnd end;
  end.won = won;
  end.caption = won ? "Game Won" : "Game Lost";
  const int code = Rule(rule::kSpecialGameCode);
  const PageValues* values = nullptr;
  for (const PageValues& p : kPages) {
    if (p.code == code) values = &p;
  }
  if (!values) return end;
  end.page = values->page;
  end.eachMatch = values->eachMatch;
  end.eachMiss = values->eachMiss;
  int matches = 0, misses = MainGame().Word(state::kMemoryMisses);
  switch (code) {
    case 36: matches = CheckAceToKingSequence(""); break;
    case 38:
      matches = KindHooks().countTwinMatches();
      misses = 10 - matches;
      break;
    default: matches = PairsOnSecondWaste(); break;
  }
  end.matches = IntToStr(matches);
  end.misses = IntToStr(misses);
  end.matchTotal = IntToStr(matches * values->eachMatch);
  end.missTotal = IntToStr(misses * values->eachMiss);
  end.total = TrimLeftBlanks(TrimRightBlanks(GetCfgField(cfg_field::kGameScore)));
  end.scoreToWin = IntToStr(Rule(rule::kScoreToWin)) + ")";
  if (code == 37) end.gridCaption = GridCaption(Rule(rule::kTableauCount));
  return end;
}
