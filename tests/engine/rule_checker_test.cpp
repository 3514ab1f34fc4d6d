/*
 * Checks the common part of CheckMoveAllowed: suit or colour, rank step, what may start an empty
 * pile, the balance of foundation starts and the stock-first word. Most tests list handwritten
 * queries with an expected answer and an optional setup, and a shared runner calls SetUp, the
 * setup and the checker in that order. A field left out of a query takes its default. The last
 * test instead builds queries from a pile's rule words, compares their fields and passes two of
 * them to the checker.
 */
#include "engine/rule_checker.h"

#include <functional>
#include <gtest/gtest.h>

#include "engine/rule_words.h"
#include "tests/engine/legality_test_support.h"

namespace {

using namespace qbtest;

class RuleChecker : public LegalityTest {
 protected:
  void Check(const std::vector<MoveCase>& cases) {
    for (const MoveCase& c : cases) {
      // Needed although gtest has already called it once: a word set by one row, such as wrap 1,
      // must not decide the next row, which may have no setup.
      SetUp();
      if (c.setup) c.setup();
      EXPECT_EQ(CheckMoveAllowed(c.query), c.expected) << c.what;
    }
  }
};

// Tableau piles built down and foundations built up: the suit or colour of
// the rule code, the rank step of the direction, the stop at the base rank
// and the King-Ace wrap.
TEST_F(RuleChecker, CommonTestOnCards) {
  // Writes the first word of the wrap block, which belongs to tableau pile 0; pile 5 has its own
  // at kTableauWrap + 5. The queries below name no pile.
  const auto wrap = [](int value) { return [value] { GameRules().Set(rule::kTableauWrap, value); }; };
  // Closes the corner between King and Ace but not the steps in between, so the firstBase 85 rows
  // refuse King on Ace and Ace on King and still take the two on the Ace.
  const auto acesUp = [] {
    GameRules().Set(rule::kTableauWrap, 0);
    GameRules().Set(rule::kFoundationDirection, build_direction::kUp);
  };
  // A foundation ends where the next rank would be its base again. Up from 7 it runs to the King,
  // then Ace to 6, so the Ace follows the King; up from 1 it ends at the King. Down from 1 the
  // King follows the Ace, while down from 13 the Ace is the end. Wrap word 2 is narrower: a Queen
  // goes on a King and, building up, a two on an Ace, but a six on a seven is refused.
  Check({
      {"the same card as target and card", {.target = Hearts(7), .card = Hearts(7), .rule = 12}, false},
      {"rule 0: in suit", {.target = Hearts(7), .card = Hearts(6), .direction = 0, .rule = 0}, true},
      {"rule 0: another suit", {.target = Diamonds(7), .card = Hearts(6), .direction = 0, .rule = 0}, false},
      {"rule 1: same colour", {.target = Hearts(7), .card = Diamonds(6), .rule = 1}, true},
      {"rule 1: other colour", {.target = Hearts(7), .card = Spades(6), .rule = 1}, false},
      {"rule 3: other colour", {.target = Hearts(7), .card = Clubs(6), .rule = 3}, true},
      {"rule 3: same colour", {.target = Hearts(7), .card = Diamonds(6), .rule = 3}, false},
      {"rule 2: any suit", {.target = Hearts(7), .card = Hearts(6), .rule = 2}, true},
      {"rule 6: nothing on a card", {.target = Hearts(7), .card = Clubs(6), .rule = 6}, false},
      {"down: one rank up is refused", {.target = Hearts(7), .card = Clubs(8), .rule = 3}, false},
      {"direction 2: the lower card", {.target = Hearts(6), .card = Hearts(5), .direction = 2, .rule = 2}, true},
      {"direction 2: the higher card", {.target = Hearts(6), .card = Hearts(7), .direction = 2, .rule = 2}, true},
      {"direction 2: two apart", {.target = Hearts(6), .card = Hearts(8), .direction = 2, .rule = 2}, false},
      {"an unknown direction refuses a card", {.target = Hearts(6), .card = Hearts(5), .direction = 5, .rule = 2}, false},
      {"rule 3, firstBase 1: a black Ace on a red two",
       {.target = Hearts(2), .card = Spades(1), .firstBase = 1, .rule = 3}, true},
      {"rule 3: building stops at the base rank", {.target = Spades(1), .card = Hearts(13), .firstBase = 1, .rule = 3},
       false, wrap(0)},
      {"rule 3: wrap word 1 passes the base rank",
       {.target = Spades(1), .card = Hearts(13), .firstBase = 1, .rule = 3, .noStopAtBase = true}, true, wrap(1)},
      {"tableau down: an Ace takes only a King",
       {.target = Spades(1), .card = Hearts(2), .firstBase = 5, .rule = 2, .noStopAtBase = true}, false, wrap(1)},
      {"firstBase 81: an Ace is a base rank", {.target = Spades(1), .card = Hearts(13), .firstBase = 81, .rule = 2},
       false, wrap(0)},
      // Aces of distinct suits start the foundations, built up: neither end turns the corner.
      {"firstBase 85, both ways: no King on an Ace",
       {.target = Spades(1), .card = Spades(13), .firstBase = 85, .direction = 2, .rule = 0}, false, acesUp},
      {"firstBase 85, both ways: no Ace on a King",
       {.target = Spades(13), .card = Spades(1), .firstBase = 85, .direction = 2, .rule = 0}, false, acesUp},
      {"firstBase 85, both ways: a two on the Ace",
       {.target = Spades(1), .card = Spades(2), .firstBase = 85, .direction = 2, .rule = 0}, true, acesUp},
      {"tableau up: stops at firstBase", {.target = Hearts(13), .card = Hearts(1), .firstBase = 13, .direction = 1}, false},
      {"tableau up: a King takes an Ace past the base",
       {.target = Hearts(13), .card = Hearts(1), .firstBase = 13, .direction = 1, .noStopAtBase = true}, true, wrap(1)},
      {"foundation up, base 1: no Ace on a King",
       {.target = Hearts(13), .card = Hearts(1), .base = 1, .firstBase = 1, .direction = 1, .toFoundation = true}, false},
      {"foundation up, base 7: the Ace follows the King",
       {.target = Hearts(13), .card = Hearts(1), .base = 7, .firstBase = 7, .direction = 1, .toFoundation = true}, true},
      {"foundation up, base 1: in suit",
       {.target = Hearts(4), .card = Hearts(5), .base = 1, .firstBase = 1, .direction = 1, .toFoundation = true}, true},
      {"foundation down, base 1: a King on the Ace",
       {.target = Hearts(1), .card = Hearts(13), .base = 1, .direction = 0, .toFoundation = true}, true},
      {"foundation down, base 13: no King on an Ace",
       {.target = Hearts(1), .card = Hearts(13), .base = 13, .direction = 0, .toFoundation = true}, false},
      {"foundation either way, base 1: the Ace is refused on the King but the Queen goes",
       {.target = Hearts(13), .card = Hearts(12), .base = 1, .direction = 2, .toFoundation = true}, true},
      {"wrap word 2: a two on an Ace when building up", {.target = Hearts(1), .card = Hearts(2), .direction = 1, .rule = 2},
       true, [] { GameRules().Set(rule::kTableauWrap, 2); GameRules().Set(rule::kTableauDirection, 1); }},
      {"wrap word 2: a Queen on a King", {.target = Hearts(13), .card = Hearts(12), .direction = 0, .rule = 2}, true, wrap(2)},
      {"wrap word 2: no step between the ends", {.target = Hearts(7), .card = Hearts(6), .direction = 0, .rule = 2}, false,
       wrap(2)},
      {"a joker takes no rank step", {.target = Hearts(7), .card = kJoker, .rule = 2, .noStopAtBase = true}, false},
  });
}

// A target of -1 stands for an empty pile, and the base decides what may start it. Bases 1 to 13
// are ranks and -1 takes any card, while several higher codes depend on the pile the card comes
// from or on what the foundations show.
TEST_F(RuleChecker, CommonTestOnEmptyPiles) {
  // In the base 92 rows foundation 0 holds a five under a six. The bottom card counts, so a five
  // may start another pile and a six may not. For base 96 the waste six is refused while a reserve
  // holds a seven and taken once the reserves are empty.
  Check({
      {"base 1: an Ace", {.target = -1, .card = Hearts(1), .base = 1, .firstBase = 1, .rule = 0}, true},
      {"base 1: a two", {.target = -1, .card = Hearts(2), .base = 1, .firstBase = 1, .rule = 0}, false},
      {"base 13: a King", {.target = -1, .card = Clubs(13), .base = 13, .firstBase = 1, .rule = 3}, true},
      {"base -1: any card", {.target = -1, .card = Clubs(9), .base = -1, .firstBase = 1}, true},
      {"firstBase -1: any card", {.target = -1, .card = Clubs(9), .base = 5, .firstBase = -1}, true},
      {"base 0: nothing", {.target = -1, .card = Clubs(9), .base = 0, .firstBase = 1}, false},
      {"a target of 0 is an empty foundation too",
       {.target = 0, .card = Hearts(1), .base = 1, .firstBase = 1, .direction = 1, .toFoundation = true}, true},
      {"base 82: nothing", {.target = -1, .card = Hearts(1), .base = 82}, false},
      {"base 86: a single card", {.target = -1, .card = Hearts(9), .base = 86, .singleCard = true}, true},
      {"base 86: not a run", {.target = -1, .card = Hearts(9), .base = 86, .singleCard = false}, false},
      {"base 87: from the waste", {.target = -1, .card = Hearts(9), .base = 87}, true,
       [] { Waste() = PileOf({Hearts(9)}); }},
      {"base 87: not from the tableau", {.target = -1, .card = Hearts(9), .base = 87}, false,
       [] { Tableau(0) = PileOf({Hearts(9)}); }},
      {"base 88: not from the tableau", {.target = -1, .card = Hearts(9), .base = 88}, false,
       [] { Tableau(0) = PileOf({Hearts(9)}); }},
      {"base 88: from a reserve", {.target = -1, .card = Hearts(9), .base = 88}, true,
       [] { Reserve(0) = PileOf({Hearts(9)}); }},
      {"base 92: the rank of the foundations' bottom cards", {.target = -1, .card = Clubs(5), .base = 92}, true,
       [] { Foundation(0) = PileOf({Hearts(5), Hearts(6)}); Foundation(2) = PileOf({Spades(5)}); }},
      {"base 92: another rank", {.target = -1, .card = Clubs(6), .base = 92}, false,
       [] { Foundation(0) = PileOf({Hearts(5), Hearts(6)}); }},
      {"base 92: any card before a foundation starts", {.target = -1, .card = Clubs(6), .base = 92}, true},
      {"base 93: before a foundation starts only a reserve card", {.target = -1, .card = Clubs(6), .base = 93}, false,
       [] { Tableau(1) = PileOf({Clubs(6)}); }},
      {"base 93: a reserve card", {.target = -1, .card = Clubs(6), .base = 93}, true,
       [] { Reserve(1) = PileOf({Clubs(6)}); }},
      {"base 96: a reserve card while a reserve holds one", {.target = -1, .card = Clubs(6), .base = 96}, true,
       [] { Reserve(1) = PileOf({Clubs(6)}); }},
      {"base 96: the waste card must wait for the reserves", {.target = -1, .card = Clubs(6), .base = 96}, false,
       [] { Reserve(1) = PileOf({Clubs(7)}); Waste() = PileOf({Clubs(6)}); }},
      {"base 96: the waste card when the reserves are empty", {.target = -1, .card = Clubs(6), .base = 96}, true,
       [] { Waste() = PileOf({Clubs(6)}); }},
  });
}

// Start codes 81, 84, 85, 90: half the group may start red, half black, and
// for 84, 85 and 90 every suit once.
TEST_F(RuleChecker, StartBalanceOfAFoundationGroup) {
  // Half of four foundations is two, so the hearts and diamonds Aces placed here use up the red
  // starts, and a third red Ace is refused while a black one goes.
  const auto group = [](int base) {
    return [base] {
      for (int i = 0; i < 4; ++i) GameRules().Set(rule::kFoundationBase + i, base);
      Foundation(0) = PileOf({Hearts(1)});
      Foundation(1) = PileOf({Diamonds(1)});
    };
  };
  const auto query = [](int base, int card) {
    return MoveQuery{.target = -1, .card = card, .base = base, .firstBase = base, .direction = 1, .toFoundation = true};
  };
  // In the row with a suit twice only one black Ace lies out, within the limit of two, so the
  // refusal comes from the repeated suit. The rows for 84 and 90 start with no foundation filled,
  // so there the rank decides: a King for 84, a two for 90.
  Check({
      {"81: a third red Ace", query(81, Hearts(1) + 52), false, group(81)},
      {"81: a black Ace", query(81, Spades(1)), true, group(81)},
      {"81: not an Ace", query(81, Spades(2)), false, group(81)},
      {"85: a black Ace of a new suit", query(85, Clubs(1)), true, group(85)},
      {"85: a suit twice", query(85, Clubs(1)), false,
       [] { for (int i = 0; i < 4; ++i) GameRules().Set(rule::kFoundationBase + i, 85); Foundation(0) = PileOf({Clubs(1) + 52}); }},
      {"84: a King", query(84, Spades(13)), true, [] { for (int i = 0; i < 4; ++i) GameRules().Set(rule::kFoundationBase + i, 84); }},
      {"90: a two", query(90, Spades(2)), true, [] { for (int i = 0; i < 4; ++i) GameRules().Set(rule::kFoundationBase + i, 90); }},
      {"90: an Ace", query(90, Spades(1)), false, [] { for (int i = 0; i < 4; ++i) GameRules().Set(rule::kFoundationBase + i, 90); }},
      {"a joker starts nothing", query(81, kJoker), false, group(81)},
  });
}

// Word 35: the stock is played first, and the waste deals round the tableau.
TEST_F(RuleChecker, StockFirstAndDealingFromTheWaste) {
  // Answers yes until told otherwise and logs its calls. Both are used after the list, so it has
  // to outlive Check.
  HookRecorder hooks;
  // Legal on its own, a black seven on a red eight under rule 3, so a refusal below is due to word
  // 35.
  const MoveQuery tableauMove{.target = Hearts(8), .card = Clubs(7), .base = -1, .rule = 3, .pile = 1};
  // Pile 2 is left empty by the table below, and a base of -1 takes any card, so rank and suit
  // cannot refuse this move.
  const MoveQuery wasteMove{.target = -1, .card = Spades(4), .base = -1, .rule = 3, .pile = 2};
  const MoveQuery toFoundation{.target = -1, .card = Clubs(1), .base = 1, .direction = 1, .toFoundation = true};
  // The stock must hold a card, or the tableau cards would have nothing to wait for. The three
  // moving cards are laid out too, because the queries do not say which pile they leave.
  const auto table = [](int stockFirst) {
    return [stockFirst] {
      GameRules().Set(rule::kStockFirst, stockFirst);
      Stock() = PileOf({Hearts(2)});
      Waste() = PileOf({Spades(4)});
      Tableau(0) = PileOf({Clubs(7)});
      Tableau(1) = PileOf({Hearts(8)});
      Tableau(3) = PileOf({Clubs(1)});
    };
  };
  Check({
      {"35 = 0: a tableau card moves", tableauMove, true, table(0)},
      {"35 = 2: a tableau card waits for the stock", tableauMove, false, table(2)},
      {"35 = 1: a tableau card moves between tableau piles", tableauMove, true, table(1)},
      {"35 = 1: but not to a foundation", toFoundation, false, table(1)},
      {"35 = 2: the waste card goes where the hook says", wasteMove, true, table(2)},
  });
  // The list has already made the checker ask the hook, so old entries must go before the whole
  // log is compared.
  hooks.calls.clear();
  table(2)();
  // The same move passed in the list with the answer yes, so the refusal below follows the hook.
  hooks.answer = false;
  EXPECT_FALSE(CheckMoveAllowed(wasteMove));
  // Comparing the whole log also shows that the hook was asked just once. The last number is the
  // target pile.
  EXPECT_EQ(hooks.calls, std::vector<std::string>{"next-deal 1 2"});
  table(3)();
  EXPECT_FALSE(CheckMoveAllowed(wasteMove));
  // The earlier entry is still in the log, so only the newest is compared. The first number is 0
  // with word 35 at 3, where it was 1 at 2.
  EXPECT_EQ(hooks.calls.back(), "next-deal 0 2");
}

// The queries built from a pile's own rule words.
TEST_F(RuleChecker, QueriesReadThePileWords) {
  // A rule block holds one word per pile, so foundation 2 is found at offset 2 in these three
  // blocks.
  SetRule(rule::kFoundationBase + 2, 1);
  SetRule(rule::kFoundationDirection + 2, 1);
  SetRule(rule::kFoundationMethod + 2, 0);
  const MoveQuery f = FoundationMoveQuery(2, Hearts(3), Hearts(4));
  EXPECT_EQ(f.base, 1);
  EXPECT_EQ(f.firstBase, 1);
  EXPECT_EQ(f.direction, 1);
  EXPECT_TRUE(f.toFoundation);
  EXPECT_TRUE(f.noStopAtBase);
  EXPECT_TRUE(CheckMoveAllowed(f));

  // The base of foundation 0 becomes firstBase of the tableau query, while base comes from the
  // pile's own filler word. The values 1 and 13 differ, so swapped fields would show.
  SetRule(rule::kFoundationBase, 1);
  SetRule(rule::kTableauEmptyFiller + 5, 13);
  SetRule(rule::kTableauDirection + 5, 0);
  SetRule(rule::kTableauMethod + 5, 3);
  SetRule(rule::kTableauWrap + 5, 0);
  const MoveQuery t = TableauMoveQuery(5, Hearts(2), Spades(1), false);
  EXPECT_EQ(t.base, 13);
  EXPECT_EQ(t.firstBase, 1);
  EXPECT_FALSE(t.noStopAtBase);
  EXPECT_FALSE(t.isDrop);
  // A black Ace goes one down on a red two. The stop at base rank 1 bars building on the Ace, not
  // placing it.
  EXPECT_TRUE(CheckMoveAllowed(t));
  // A pile index outside the blocks reads no neighbouring block's words.
  const MoveQuery outside = TableauMoveQuery(40, -1, Hearts(1), true);
  // In the empty pile rows a base of 0 starts nothing, whereas -1 would take any card.
  EXPECT_EQ(outside.base, 0);
  EXPECT_EQ(outside.rule, 0);
}

}  // namespace
