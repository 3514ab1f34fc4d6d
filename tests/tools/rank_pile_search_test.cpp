#include "tools/qbtool/rank_pile_search.h"

#include <gtest/gtest.h>

namespace {

// The play replayed card by card on whole piles, each move checked against
// the rules: the waste a stack, a pile taking the next rank up (King to Ace)
// below its capacity, a space taking any card.
bool ReplayWins(const RankPileDeal& deal, const std::vector<RankPileMove>& moves, std::string& why) {
  std::vector<std::vector<int>> piles = deal.piles;
  std::vector<int> waste;
  size_t turned = 0;
  auto takes = [&](const std::vector<int>& pile, int rank) {
    return pile.empty() || (static_cast<int>(pile.size()) < deal.capacity && (pile.back() + 1) % 13 == rank);
  };
  for (size_t k = 0; k < moves.size(); ++k) {
    const RankPileMove& m = moves[k];
    why = "move " + std::to_string(k) + " is not legal";
    switch (m.kind) {
      case RankPileMove::Kind::TurnStock:
        if (turned == deal.stock.size()) return false;
        waste.push_back(deal.stock[turned++]);
        break;
      case RankPileMove::Kind::WasteToPile:
        if (waste.empty() || !takes(piles.at(m.to), waste.back())) return false;
        piles[m.to].push_back(waste.back());
        waste.pop_back();
        break;
      case RankPileMove::Kind::PileToPile:
        if (m.from == m.to || piles.at(m.from).empty() || !takes(piles.at(m.to), piles[m.from].back())) return false;
        piles[m.to].push_back(piles[m.from].back());
        piles[m.from].pop_back();
        break;
    }
  }
  why = "the play leaves cards out of full piles";
  if (turned != deal.stock.size() || !waste.empty()) return false;
  for (const std::vector<int>& pile : piles)
    if (static_cast<int>(pile.size()) != deal.capacity) return false;
  return true;
}

struct SearchCase {
  const char* what;
  RankPileDeal deal;
  bool won;
};

TEST(RankPileSearch, WinsWhatCanBeWonAndReplaysItsPlay) {
  const SearchCase cases[] = {
      // The lone 4 joins the 2 and 3, and the space it leaves starts a pile at 0.
      {"a space made and filled", {{{2}, {4}}, {3, 0, 2, 1}, 3}, true},
      {"the waste played in the order that buries nothing", {{{3}, {3}, {4}}, {1, 3, 2, 2, 4, 2}, 3}, true},
      // The same cards turned the other way round bury a card for good.
      {"a card buried on the waste", {{{3}, {3}, {4}}, {2, 4, 2, 2, 3, 1}, 3}, false},
      {"King to Ace, round the corner", {{{11}, {12}}, {0, 12, 0, 1, 1, 2}, 4}, true},
      {"ranks that no pile can take", {{{1}, {1}}, {0, 2, 2, 0}, 3}, false},
      {"every pile full at the deal", {{{5, 6}, {0, 1}}, {}, 2}, true},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(IsRankPileDeal(c.deal));
    const RankPileResult result = SearchRankPiles(c.deal, 50);
    EXPECT_EQ(result.won, c.won);
    if (!result.won) {
      EXPECT_TRUE(result.moves.empty());
      continue;
    }
    std::string why;
    EXPECT_TRUE(ReplayWins(c.deal, result.moves, why)) << why;
  }
}

TEST(RankPileSearch, RefusesADealItCannotRead) {
  const RankPileDeal deals[] = {
      {{{3, 5}}, {}, 13},        // a pile that is no run upwards
      {{{12, 0, 1}}, {}, 2},     // longer than its capacity
      {{{13}}, {}, 13},          // no such rank
      {{{0}}, {-1}, 13},         // nor in the stock
      {{{0}}, {1}, 14},          // a pile of 14 would hold a rank twice
      {{}, {1}, 13},             // no piles
  };
  for (const RankPileDeal& deal : deals) {
    EXPECT_FALSE(IsRankPileDeal(deal));
    EXPECT_FALSE(SearchRankPiles(deal, 10).won);
  }
  EXPECT_TRUE(IsRankPileDeal({{{12, 0, 1}, {}}, {4}, 13}));
}

}  // namespace
