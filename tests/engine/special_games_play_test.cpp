// The special kinds of the game data played to their end through the mouse's
// road: Poker Squares fills its grid, Clock runs its chain to the last card
// or the fourth King, Concentration clears its rows.
#include <map>
#include <random>

#include "engine/drag_drop.h"
#include "engine/poker_squares.h"
#include "engine/scores.h"
#include "engine/table_press.h"
#include "tests/engine/legality_test_support.h"
#include "tests/engine/mouse_test_support.h"

namespace qbtest {
namespace {

constexpr int kPokerSquares = 300;
constexpr int kClock = 301;
constexpr int kConcentration = 201;

std::string Fila(int index) { return "Fila" + std::to_string(index + 1); }

// A left press and release on the n-th card (from 1) of a pile.
void PressCard(const std::string& pile, int n) {
  int x = 0, y = 0;
  std::string error;
  ASSERT_TRUE(ScriptCardPoint(pile, n, x, y, error)) << error;
  TableMouseDown(kLeftButton, 0, x, y);
  TableMouseUp();
}

TEST(SpecialGamesPlay, PokerSquaresFillsItsGridAndScoresIt) {
  MouseTable table;
  std::mt19937 random(300);
  for (int deal = 1; deal <= 5; ++deal) {
    ASSERT_TRUE(table.Deal(kPokerSquares, deal));
    table.play.finished = 0;
    for (int placed = 0; placed < 25; ++placed) {
      if (WastePile().empty()) table.Play("click Mazzo");
      ASSERT_FALSE(WastePile().empty());
      std::vector<int> empty;
      for (int i = 0; i < 25; ++i) {
        if (TableauPile(i).empty()) empty.push_back(i);
      }
      const int card = PileTop(WastePile());
      // A card in the grid never moves on.
      for (int i = 0; i < 25; ++i) {
        if (TableauPile(i).empty()) continue;
        table.Play("drag " + Fila(i) + " -> " + Fila(empty.front()));
        ASSERT_TRUE(TableauPile(empty.front()).empty()) << "deal " << deal;
        break;
      }
      table.Play("drag Mazzo_Vis -> " + Fila(empty[random() % empty.size()]));
      ASSERT_NE(PileTop(WastePile()), card) << "deal " << deal << ": the card went into the grid";
    }
    EXPECT_TRUE(GetGameFlag(8)) << "deal " << deal;
    EXPECT_EQ(table.play.finished, 1) << "deal " << deal;
    EXPECT_EQ(GetRunningScore(), ScorePokerGrid(-1).total) << "deal " << deal;
  }
}

// The face-up top card that has to move on (it is not at home, or a face-down
// card waits under it); -1 when there is none.
int ClockCardToMove(int& from) {
  for (int i = 0; i < 13; ++i) {
    const std::string& pile = TableauPile(i);
    const int top = PileTop(pile);
    if (top <= 0 || IsCardFaceDown(top)) continue;
    const int count = PileCardCount(pile);
    if (CardRank(top) != i + 1 || (count > 1 && IsCardFaceDown(PileCardAt(pile, count - 2)))) {
      from = i;
      return top;
    }
  }
  return -1;
}

TEST(SpecialGamesPlay, ClockEndsWonOrWithTheFourthKing) {
  MouseTable table;
  int won = 0, lost = 0;
  for (int deal = 1; deal <= 12; ++deal) {
    ASSERT_TRUE(table.Deal(kClock, deal));
    table.play.finished = 0;
    const size_t messagesBefore = table.engine.messages.Requests().size();
    for (int step = 0; step < 60 && GetGameFlag(2) && !GetGameFlag(8); ++step) {
      int from = -1;
      const int card = ClockCardToMove(from);
      ASSERT_GT(card, 0) << "deal " << deal << ": the chain stopped with nothing to move";
      const int before = PileCardCount(TableauPile(CardRank(card) - 1));
      table.Play("drag " + Fila(from) + " -> " + Fila(CardRank(card) - 1));
      ASSERT_TRUE(PileTop(TableauPile(from)) != card || from == CardRank(card) - 1) << "deal " << deal;
      if (from != CardRank(card) - 1) ASSERT_EQ(PileCardCount(TableauPile(CardRank(card) - 1)), before + 1);
    }
    if (GetGameFlag(8)) {
      ++won;
      EXPECT_EQ(GetRunningScore(), 208);
    } else {
      ++lost;
      ASSERT_EQ(table.engine.messages.Requests().size(), messagesBefore + 1) << "deal " << deal;
      EXPECT_EQ(table.engine.messages.Requests().back().text, "The game is lost.");
    }
    EXPECT_EQ(table.play.finished, 1) << "deal " << deal;
  }
  EXPECT_GT(lost, 0);  // the fourth King comes early in most deals
}

TEST(SpecialGamesPlay, ConcentrationClearsItsRowsRememberingWhatItSaw) {
  MouseTable table;
  for (int deal = 1; deal <= 3; ++deal) {
    ASSERT_TRUE(table.Deal(kConcentration, deal));
    table.play.finished = 0;
    std::map<int, std::pair<int, int>> seen;  // card -> row, slot
    auto faceDownSlots = [] {
      std::vector<std::pair<int, int>> places;
      for (int row = 0; row < 4; ++row) {
        for (int slot = 0; slot < PileCardCount(TableauPile(row)); ++slot) {
          const int card = PileCardAt(TableauPile(row), slot);
          if (card > 0 && IsCardFaceDown(card)) places.emplace_back(row, slot);
        }
      }
      return places;
    };
    auto press = [](std::pair<int, int> at) { PressCard(Fila(at.first), at.second + 1); };
    int turns = 0;
    while (GetGameFlag(2) && turns < 400) {
      ++turns;
      const std::vector<std::pair<int, int>> down = faceDownSlots();
      ASSERT_FALSE(down.empty());
      // A card not seen yet; then its twin when known, else another unseen one.
      std::pair<int, int> first = down.front();
      for (const auto& slot : down) {
        if (!seen.count(PileCardAt(TableauPile(slot.first), slot.second))) {
          first = slot;
          break;
        }
      }
      const int firstCard = PileCardAt(TableauPile(first.first), first.second);
      seen[firstCard] = first;
      press(first);
      std::pair<int, int> second{-1, -1};
      for (const auto& [card, at] : seen) {
        if (card != firstCard && CardRank(card) == CardRank(firstCard) && PileCardAt(TableauPile(at.first), at.second) == card) {
          second = at;
        }
      }
      if (second.first < 0) {
        for (const auto& slot : faceDownSlots()) {
          if (!seen.count(PileCardAt(TableauPile(slot.first), slot.second))) {
            second = slot;
            break;
          }
        }
      }
      if (second.first < 0) second = faceDownSlots().front();
      seen[PileCardAt(TableauPile(second.first), second.second)] = second;
      press(second);
    }
    EXPECT_FALSE(GetGameFlag(2)) << "deal " << deal << " not finished after " << turns << " turns";
    EXPECT_EQ(table.play.finished, 1);
    EXPECT_EQ(PileCardCount(SecondWastePile()), 52);
    EXPECT_EQ(GetGameFlag(8), GetRunningScore() >= 0) << GetRunningScore();
  }
}

}  // namespace
}  // namespace qbtest

namespace qbtest {
namespace {

// Row and slot (1-based) of a card in the memory grid.
std::pair<std::string, int> GridPlace(int card) {
  for (int row = 0; row < TableauPilesInUse(); ++row) {
    for (int slot = 0; slot < PileCardCount(TableauPile(row)); ++slot) {
      if (PileCardAt(TableauPile(row), slot) == card) return {Fila(row), slot + 1};
    }
  }
  return {"", 0};
}

// The ace-to-king kind: each turned card joins the run in the first reserve
// or breaks it, which turns the grid back and counts a miss.
TEST(SpecialGamesPlay, AceToKingPressesBuildTheRunInTheFirstReserve) {
  MouseTable table;
  ASSERT_TRUE(table.Deal(kConcentration, 7));
  GameRules().Set(51, 36);
  auto press = [](int card) {
    const auto [pile, n] = GridPlace(card);
    ASSERT_FALSE(pile.empty()) << card;
    PressCard(pile, n);
  };
  press(Hearts(1));
  EXPECT_EQ(Engine().reserves[0], PileOf({Hearts(1)}));
  EXPECT_FALSE(IsCardFaceDown(Hearts(1)));
  press(Clubs(2));
  EXPECT_EQ(Engine().reserves[0], PileOf({Hearts(1), Clubs(2)}));
  press(Spades(7));  // not a three: the run breaks
  EXPECT_TRUE(Engine().reserves[0].empty());
  EXPECT_TRUE(IsCardFaceDown(Hearts(1)));
  EXPECT_TRUE(IsCardFaceDown(Clubs(2)));
  EXPECT_TRUE(IsCardFaceDown(Spades(7)));
  EXPECT_EQ(MainGame().Word(101), 1);
  press(Diamonds(5));  // a first card that is no Ace breaks at once
  EXPECT_TRUE(Engine().reserves[0].empty());
  EXPECT_TRUE(IsCardFaceDown(Diamonds(5)));
  EXPECT_EQ(MainGame().Word(101), 2);
}

}  // namespace
}  // namespace qbtest
