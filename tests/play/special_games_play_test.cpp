// The special kinds of the game data played to their end through the mouse's
// road: Poker Squares fills its grid, Clock runs its chain to the last card
// or the fourth King, Concentration clears its rows, Forget me not lays out
// its twins on the clock, a pile sends back a card off its base; Monte Carlo,
// Montana, Accordion and Calculation play by a plain strategy to a won or
// lost end.
#include <cstdio>
#include <map>
#include <random>
#include <set>

#include "engine/drag_drop.h"
#include "engine/poker_squares.h"
#include "engine/row_grid_gap_rules.h"
#include "engine/rule_words.h"
#include "engine/scores.h"
#include "engine/state_words.h"
#include "engine/table_press.h"
#include "engine/undo_redo.h"
#include "engine/won_lost_tests.h"
#include "foundation/game_state.h"
#include "tests/engine/legality_test_support.h"
#include "tests/play/catalogue_test_support.h"
#include "tests/play/mouse_test_support.h"

namespace qbtest {
namespace {

constexpr int kPokerSquares = 300;
constexpr int kClock = 301;
constexpr int kConcentration = 201;
constexpr int kForgetMeNot = 685;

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
    EXPECT_TRUE(GetGameFlag(game_flag::kWonByLastMove)) << "deal " << deal;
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
    const size_t messagesBefore = table.engine.player.Shown().size();
    for (int step = 0; step < 60 && GetGameFlag(game_flag::kGameInProgress) && !GetGameFlag(game_flag::kWonByLastMove);
         ++step) {
      int from = -1;
      const int card = ClockCardToMove(from);
      ASSERT_GT(card, 0) << "deal " << deal << ": the chain stopped with nothing to move";
      const int before = PileCardCount(TableauPile(CardRank(card) - 1));
      table.Play("drag " + Fila(from) + " -> " + Fila(CardRank(card) - 1));
      ASSERT_TRUE(PileTop(TableauPile(from)) != card || from == CardRank(card) - 1) << "deal " << deal;
      if (from != CardRank(card) - 1) { ASSERT_EQ(PileCardCount(TableauPile(CardRank(card) - 1)), before + 1); }
    }
    if (GetGameFlag(game_flag::kWonByLastMove)) {
      ++won;
      EXPECT_EQ(GetRunningScore(), 208);
    } else {
      ++lost;
      ASSERT_EQ(table.engine.player.Shown().size(), messagesBefore + 1) << "deal " << deal;
      EXPECT_EQ(table.engine.player.Shown().back().text, "The game is lost.");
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
    while (GetGameFlag(game_flag::kGameInProgress) && turns < 400) {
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
        if (card != firstCard && CardRank(card) == CardRank(firstCard) &&
            PileCardAt(TableauPile(at.first), at.second) == card) {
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
    EXPECT_FALSE(GetGameFlag(game_flag::kGameInProgress))
        << "deal " << deal << " not finished after " << turns << " turns";
    EXPECT_EQ(table.play.finished, 1);
    EXPECT_EQ(PileCardCount(SecondWastePile()), 52);
    EXPECT_EQ(GetGameFlag(game_flag::kWonByLastMove), GetRunningScore() >= 0) << GetRunningScore();
  }
}

// Forget me not, on the clock and by the mouse: nothing before the game's
// eleventh second; then the row turns face down and its twins come out, once
// a deal; the player puts each twin under a face-down card and the tenth
// one ends the game, won with eight twins in place and lost with seven.
TEST(SpecialGamesPlay, ForgetMeNotLaysOutItsTwinsOnTheClockAndEndsWithTheRow) {
  MouseTable table;
  for (const int placedRight : {8, 7}) {
    SCOPED_TRACE("twins in place: " + std::to_string(placedRight));
    ASSERT_TRUE(table.Deal(kForgetMeNot, 3));
    table.play.finished = 0;
    std::vector<int> row;
    for (int f = 0; f < 10; ++f) {
      row.push_back(PileTop(FoundationPile(f)));
      ASSERT_GE(row.back(), 1);
      ASSERT_LE(row.back(), 52) << "a card of the first deck, whose twin is of the second";
    }
    ASSERT_TRUE(PlayLine("wait 10"));
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(TableauPile(i).empty()) << "too early: pile " << i + 1;
    EXPECT_FALSE(IsCardFaceDown(row[0]));
    const int stepsBefore = UndoStepCount();
    ASSERT_TRUE(PlayLine("wait 11"));
    EXPECT_EQ(UndoStepCount(), stepsBefore + 1) << "the layout is one step back";
    std::map<int, int> pileOfTwin;
    for (int i = 10; i < 20; ++i) {
      if (!TableauPile(i).empty()) pileOfTwin[PileTop(TableauPile(i))] = i;
    }
    ASSERT_EQ(pileOfTwin.size(), 10u);
    for (int f = 0; f < 10; ++f) {
      EXPECT_TRUE(IsCardFaceDown(row[static_cast<size_t>(f)])) << "foundation " << f + 1;
      EXPECT_TRUE(pileOfTwin.count(row[static_cast<size_t>(f)] + 52)) << "the twin of foundation " << f + 1;
    }
    const std::string laid = TableText();
    ASSERT_TRUE(PlayLine("wait 30"));
    EXPECT_EQ(TableText(), laid) << "once a deal";
    // The first `placedRight` twins under their cards, the others one place on.
    for (int f = 0; f < 10; ++f) {
      const int under = f < placedRight ? f : (f + 1 < 10 ? f + 1 : placedRight);
      const int twin = row[static_cast<size_t>(under)] + 52;
      EXPECT_EQ(table.play.finished, 0) << "the row is not yet full";
      table.Play("drag " + Fila(pileOfTwin[twin]) + " -> " + Fila(f));
      ASSERT_EQ(PileTop(TableauPile(f)), twin) << "space " << f + 1;
    }
    EXPECT_EQ(table.play.finished, 1);
    EXPECT_FALSE(GetGameFlag(game_flag::kGameInProgress));
    for (int f = 0; f < 10; ++f) EXPECT_FALSE(IsCardFaceDown(row[static_cast<size_t>(f)])) << "turned up again";
    EXPECT_EQ(GetRunningScore(), -52 + 10 * placedRight);
    EXPECT_EQ(GetGameFlag(game_flag::kWonByLastMove) != 0, placedRight >= 8);
  }
}

// The piles that build from a base rank (kind 49), dragged on a table of 20
// piles (the first 24 piles' lines filled, those past the table too): a card
// dropped on a lone card off its pile's base sends that card back where the
// dropped one came from; on a card at its base it stays; the drop that
// brings the first 24 piles to four cards each ends the game won.
TEST(SpecialGamesPlay, APileBuildsOnlyFromItsBaseAndFourCardsOnEachWin) {
  MouseTable table;
  ASSERT_TRUE(table.Deal(kForgetMeNot, 1));
  table.play.finished = 0;
  GameRules().Set(rule::kSpecialGameCode, 49);
  GameRules().Set(rule::kTableauCapacity, -1);
  for (int i = 0; i < 40; ++i) {
    GameRules().Set(rule::kTableauEmptyFiller + i, 1);  // each pile's base: an Ace
    GameRules().Set(rule::kTableauMethod + i, 12);      // any card on any pile
  }
  EngineGlobals& engine = Engine();
  for (std::string& pile : engine.tableau) pile.clear();
  for (std::string& pile : engine.foundations) pile.clear();
  engine.tableau[0] = PileOf({Hearts(5)});
  // The other piles of the first 24 full, of the cards not used here; the
  // twentieth keeps four once it has given three away.
  int next = 53;
  for (int i = 1; i < 24; ++i) {
    for (int k = 0; k < (i == 19 ? 3 : 4); ++k) engine.tableau[static_cast<size_t>(i)] += IntToStrZero(next++, 3);
    if (next > 104) next = 14;
  }
  engine.tableau[19] += PileOf({Clubs(13), Clubs(12), Clubs(11), Spades(1)});
  for (int card = 1; card <= 104; ++card) SetCardFaceFlag(engine.cardList, card, '1');

  table.Play("drag Fila20 -> Fila1");
  EXPECT_EQ(TableauPile(0), PileOf({Spades(1)})) << "the five is off the base: it goes back";
  EXPECT_EQ(PileTop(TableauPile(19)), Hearts(5));
  EXPECT_EQ(PileCardCount(TableauPile(19)), 7);
  table.Play("drag Fila20 -> Fila1");
  EXPECT_EQ(TableauPile(0), PileOf({Spades(1), Hearts(5)})) << "on the Ace, the base, it stays";
  table.Play("drag Fila20 -> Fila1");
  EXPECT_EQ(table.play.finished, 0) << "three cards on the first pile";
  table.Play("drag Fila20 -> Fila1");
  EXPECT_EQ(PileCardCount(TableauPile(0)), 4);
  EXPECT_EQ(table.play.finished, 1);
  EXPECT_FALSE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_TRUE(GetGameFlag(game_flag::kWonByLastMove));
}

// Takes every copy of a card off the table, so that a card set up for a case
// is the only one of its code.
void TakeOffTable(int card) {
  const std::string code = IntToStrZero(card, 3);
  EngineGlobals& engine = Engine();
  for (StringList* list : {&engine.stockGroup, &engine.foundations, &engine.tableau, &engine.reserves}) {
    for (std::string& pile : *list) {
      for (size_t at = 0; at + 3 <= pile.size();) {
        if (pile.compare(at, 3, code) == 0)
          pile.erase(at, 3);
        else
          at += 3;
      }
    }
  }
}

// Virginia Reel's rows (a Two, a Three, a Four start them): two misplaced
// lone cards change places only when each then lies in the row it starts;
// any other drop on a misplaced lone card is refused and leaves the table as
// it was. The first pile of each row keeps its dealt start card; the second
// piles are set up for each case.
TEST(SpecialGamesPlay, VirginiaReelExchangesOnlyCardsThatBothLandInTheirRows) {
  constexpr int kVirginiaReel = 688;
  struct Case {
    const char* what;
    int target, targetCard;  // a second pile of a row (index 1, 9 or 17) and its lone card
    int source, sourceCard;  // another second pile or a reserve (-1) and its top card
    bool exchanged;
  };
  const Case cases[] = {
      {"a Three in the Twos' row and a Two in the Threes' row", 1, Hearts(3), 9, Clubs(2), true},
      {"a Four in the Twos' row and a Two in the Fours' row", 1, Spades(4), 17, Diamonds(2), true},
      {"the Two fits, the Three would land in the Fours' row", 1, Hearts(3), 17, Diamonds(2), false},
      {"neither card starts the other's row", 1, Spades(4), 9, Clubs(2), false},
      {"the Two from a reserve, not from a row", 1, Hearts(3), -1, Diamonds(2), false},
      {"a Three on a Two that starts its pile: no building on a Two by ones", 1, Hearts(2), 9, Clubs(3), false},
  };
  for (const Case& c : cases) {
    MouseTable table;
    ASSERT_TRUE(table.Deal(kVirginiaReel, 1));
    EngineGlobals& engine = Engine();
    for (int pile : {1, 9, 17}) engine.tableau[static_cast<size_t>(pile)].clear();
    TakeOffTable(c.targetCard);
    TakeOffTable(c.sourceCard);
    engine.tableau[static_cast<size_t>(c.target)] = PileOf({c.targetCard});
    const std::string sourceName = c.source < 0 ? "Appogg1" : Fila(c.source);
    if (c.source < 0)
      engine.reserves[0] += PileOf({c.sourceCard});
    else
      engine.tableau[static_cast<size_t>(c.source)] = PileOf({c.sourceCard});
    SetCardFaceFlag(engine.cardList, c.targetCard, '1');
    SetCardFaceFlag(engine.cardList, c.sourceCard, '1');
    const StringList before = engine.tableau;
    const StringList reservesBefore = engine.reserves;

    table.Play("drag " + sourceName + " -> " + Fila(c.target));
    if (c.exchanged) {
      EXPECT_EQ(TableauPile(c.target), PileOf({c.sourceCard})) << c.what;
      EXPECT_EQ(TableauPile(c.source), PileOf({c.targetCard})) << c.what;
    } else {
      EXPECT_EQ(engine.tableau, before) << c.what;
      EXPECT_EQ(engine.reserves, reservesBefore) << c.what;
    }
  }
}

// Virginia Reel deals to its reserves only over full rows: a space in a row
// refuses the deal with the game's message, while the Aces' pile (the last
// pile) may stay empty.
TEST(SpecialGamesPlay, VirginiaReelDealsOnlyOverFullRows) {
  constexpr int kVirginiaReel = 688;
  MouseTable table;
  ASSERT_TRUE(table.Deal(kVirginiaReel, 1));
  ASSERT_TRUE(TableauPile(24).empty()) << "the Aces' pile starts empty";
  const std::string stock = StockPile();
  table.Play("click Mazzo");
  ASSERT_TRUE(table.engine.player.Shown().empty());
  EXPECT_EQ(StockPile().size() + 3 * 8, stock.size()) << "one card to each of the eight reserves";

  const std::string space = TableauPile(5);
  Engine().tableau[5].clear();
  const std::string dealt = StockPile();
  table.Play("click Mazzo");
  EXPECT_EQ(StockPile(), dealt) << "nothing dealt over a space";
  ASSERT_EQ(table.engine.player.Shown().size(), 1u);
  EXPECT_EQ(table.engine.player.Shown()[0].text,
            "You must fill any space(s) on the foundations before dealing new cards to the reserve.");
  Engine().tableau[5] = space;
  table.Play("click Mazzo");
  EXPECT_EQ(StockPile().size() + 3 * 8, dealt.size()) << "dealt again once the space is filled";
}

// Vanishing Cross turns no card while a space in the cross is empty: the
// press is refused with the game's message until the space is filled, from
// the waste or, with the waste empty, from a foundation's top card (so a
// space never stops the game); once stock and waste are both out a space no
// longer matters.
TEST(SpecialGamesPlay, VanishingCrossTurnsNoCardOverASpace) {
  constexpr int kVanishingCross = 692;
  const std::string kMessage = "You must fill any space on the tableau before dealing.";
  MouseTable table;
  ASSERT_TRUE(table.Deal(kVanishingCross, 1));
  EngineGlobals& engine = Engine();
  const std::string stock = StockPile();
  table.Play("click Mazzo");
  ASSERT_EQ(StockPile().size() + 3, stock.size()) << "a card turned over a full cross";
  ASSERT_TRUE(table.engine.player.Shown().empty());

  engine.tableau[2].clear();
  const std::string turned = StockPile();
  table.Play("click Mazzo");
  EXPECT_EQ(StockPile(), turned) << "no card turned over a space";
  ASSERT_EQ(table.engine.player.Shown().size(), 1u);
  EXPECT_EQ(table.engine.player.Shown()[0].text, kMessage);
  table.Play("drag Mazzo_Vis -> Fila3");
  EXPECT_FALSE(TableauPile(2).empty()) << "the waste's card fills the space";
  table.Play("click Mazzo");
  EXPECT_EQ(StockPile().size() + 3, turned.size()) << "a card turned once the space is filled";

  // A space with the waste empty: the first foundation's card fills it.
  engine.tableau[2].clear();
  engine.stockGroup[1].clear();
  const int base = PileTop(FoundationPile(0));
  table.Play("drag Dest1 -> Fila3");
  EXPECT_EQ(TableauPile(2), PileOf({base}));

  // Stock and waste out: a press over a space says nothing.
  engine.tableau[2].clear();
  engine.stockGroup[0].clear();
  engine.stockGroup[1].clear();
  table.Play("click Mazzo");
  EXPECT_EQ(table.engine.player.Shown().size(), 1u) << "no second message";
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
  GameRules().Set(rule::kSpecialGameCode, 36);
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
  EXPECT_EQ(MainGame().Word(state::kMemoryMisses), 1);
  press(Diamonds(5));  // a first card that is no Ace breaks at once
  EXPECT_TRUE(Engine().reserves[0].empty());
  EXPECT_TRUE(IsCardFaceDown(Diamonds(5)));
  EXPECT_EQ(MainGame().Word(state::kMemoryMisses), 2);
}

}  // namespace
}  // namespace qbtest

namespace qbtest {
namespace {

constexpr int kMonteCarlo = 113, kMontana = 237, kAccordion = 700, kCalculation = 701;

int TopRank(int pile) { return CardRank(PileTop(TableauPile(pile))); }

// Monte Carlo: the first touching pair goes, else the square closes up;
// the game ends cleared or with no pair and nothing to close up.
TEST(SpecialGamesPlay, MonteCarloPairsOffUntilNoPairTouches) {
  MouseTable table;
  int won = 0;
  for (int deal = 2; deal <= 9; ++deal) {
    ASSERT_TRUE(table.Deal(kMonteCarlo, deal));
    table.play.finished = 0;
    for (int step = 0; step < 120 && GetGameFlag(game_flag::kGameInProgress); ++step) {
      int a = -1, b = -1;
      for (int i = 0; i < 25 && a < 0; ++i) {
        for (int j = i + 1; j < 25 && a < 0; ++j) {
          const bool touching = std::abs(i / 5 - j / 5) <= 1 && std::abs(i % 5 - j % 5) <= 1;
          if (touching && !TableauPile(i).empty() && !TableauPile(j).empty() && TopRank(i) == TopRank(j)) a = i, b = j;
        }
      }
      const int before = PileCardCount(SecondWastePile());
      if (a >= 0) {
        table.Play("click " + Fila(a));
        table.Play("click " + Fila(b));
        ASSERT_EQ(PileCardCount(SecondWastePile()), before + 2) << "deal " << deal;
        continue;
      }
      const std::string square = TableText();
      table.Play("click Mazzo");
      if (TableText() == square) break;  // nothing closes up: the end
    }
    if (GetGameFlag(game_flag::kWonByLastMove) || table.play.finished) {
      ++won;
      EXPECT_TRUE(IsTableCleared()) << "deal " << deal;
      EXPECT_EQ(table.play.finished, 1);
    } else {
      EXPECT_FALSE(IsGameWon()) << "deal " << deal;
      for (int i = 0; i + 1 < 25; ++i) {
        if (TableauPile(i).empty()) { EXPECT_TRUE(TableauPile(i + 1).empty()) << "deal " << deal << ": closed up"; }
      }
    }
  }
  EXPECT_LT(won, 8) << "a first-pair strategy seldom clears the square";
}

// Montana: right clicks fill gaps while a card fits one, the redeals follow,
// until no card fits and no redeal is left.
TEST(SpecialGamesPlay, MontanaFillsGapsAndRedealsTwice) {
  MouseTable table;
  for (int deal = 2; deal <= 5; ++deal) {
    ASSERT_TRUE(table.Deal(kMontana, deal));
    int redeals = 0;
    for (int step = 0; step < 400 && GetGameFlag(game_flag::kGameInProgress); ++step) {
      int row = -1, slot = -1;
      for (int r = 0; r < 4 && row < 0; ++r) {
        const std::string& cards = TableauPile(r);
        for (int k = 0; k < SlotCount(cards) && row < 0; ++k) {
          const int card = SlotCard(cards, k);
          int pile = -1, gap = -1;
          // A Two already at a row's start stays; any other card that fits moves.
          if (card > 0 && !(k == 0 && CardRank(card) == 2) &&
              !(k > 0 && SlotCard(cards, k - 1) == card - 1 && CardRank(card) > 2) && FindGapForCard(card, pile, gap)) {
            row = r, slot = k;
          }
        }
      }
      if (row >= 0) {
        const int card = SlotCard(TableauPile(row), slot);
        table.Play("right " + Fila(row) + " " + std::to_string(slot + 1));
        ASSERT_NE(SlotCard(TableauPile(row), slot), card) << "deal " << deal << ": the card left its slot";
        continue;
      }
      if (redeals == 2) break;
      table.Play("click Mazzo");
      ++redeals;
      for (int r = 0; r < 4; ++r) EXPECT_EQ(SlotCount(TableauPile(r)), 13) << "deal " << deal;
    }
    EXPECT_EQ(redeals, 2) << "deal " << deal;
    if (GetGameFlag(game_flag::kGameInProgress)) {
      EXPECT_FALSE(IsGameWon()) << "deal " << deal;
      EXPECT_EQ(StockPile(), "") << "deal " << deal << ": every gathered card dealt again";
    }
  }
}

// Accordion: every card dealt, a covering move made whenever one is open.
TEST(SpecialGamesPlay, AccordionSqueezesTheRowUntilNoCardMatches) {
  MouseTable table;
  for (int deal = 2; deal <= 4; ++deal) {
    ASSERT_TRUE(table.Deal(kAccordion, deal));
    for (int step = 0; step < 200 && GetGameFlag(game_flag::kGameInProgress); ++step) {
      const std::string& row = TableauPile(0);
      std::vector<int> cards;  // 1-based places of the cards in the row
      for (int k = 0; k < SlotCount(row); ++k) {
        if (SlotCard(row, k) > 0) cards.push_back(k + 1);
      }
      int right = -1, left = -1;
      for (int i = static_cast<int>(cards.size()) - 1; i > 0 && right < 0; --i) {
        for (int d : {3, 1}) {
          const int j = i - d;
          if (j < 0 || right >= 0) continue;
          const int a = SlotCard(row, cards[i] - 1), b = SlotCard(row, cards[j] - 1);
          if (CardRank(a) == CardRank(b) || CardSuit(a) == CardSuit(b)) right = cards[i], left = cards[j];
        }
      }
      if (right > 0) {
        const int covered = PileCardCount(FoundationPile(1));
        table.Play("click Fila1 " + std::to_string(right));
        table.Play("click Fila1 " + std::to_string(left));
        ASSERT_EQ(PileCardCount(FoundationPile(1)), covered + 1) << "deal " << deal;
      } else if (!StockPile().empty()) {
        table.Play("click Mazzo");
      } else {
        break;
      }
    }
    const int left = static_cast<int>(PileCardCount(TableauPile(0))) / 2;
    EXPECT_EQ(left + PileCardCount(FoundationPile(1)), 52) << "deal " << deal;
    EXPECT_EQ(IsGameWon(), left == 1) << "deal " << deal;
  }
}

// Calculation: turned cards go to their foundation or onto the first waste
// pile; waste tops follow to the foundations. Every card ends placed.
TEST(SpecialGamesPlay, CalculationPlaysThroughTheStockOnce) {
  MouseTable table;
  for (int deal = 2; deal <= 4; ++deal) {
    ASSERT_TRUE(table.Deal(kCalculation, deal));
    auto onFoundations = [] {
      int n = 0;
      for (int f = 0; f < 4; ++f) n += PileCardCount(FoundationPile(f));
      return n;
    };
    auto toFoundation = [&](const std::string& pile) {
      const int before = onFoundations();
      for (int f = 1; f <= 4 && onFoundations() == before; ++f)
        table.Play("drag " + pile + " -> Dest" + std::to_string(f));
      return onFoundations() > before;
    };
    int pile = 0;
    while (GetGameFlag(game_flag::kGameInProgress) && (!StockPile().empty() || !WastePile().empty())) {
      if (WastePile().empty()) table.Play("click Mazzo");
      ASSERT_EQ(PileCardCount(WastePile()), 1) << "deal " << deal << ": one card turned at a time";
      if (!toFoundation("Mazzo_Vis")) {
        table.Play("drag Mazzo_Vis -> " + Fila(pile));
        pile = (pile + 1) % 4;
      }
      bool moved = true;
      while (moved && GetGameFlag(game_flag::kGameInProgress)) {
        moved = false;
        for (int p = 0; p < 4 && !moved; ++p) moved = !TableauPile(p).empty() && toFoundation(Fila(p));
      }
    }
    int onTable = onFoundations();
    for (int p = 0; p < 4; ++p) onTable += PileCardCount(TableauPile(p));
    EXPECT_EQ(onTable, 52) << "deal " << deal;
    EXPECT_EQ(IsGameWon(), onFoundations() == 52) << "deal " << deal;
  }
}

}  // namespace
}  // namespace qbtest
