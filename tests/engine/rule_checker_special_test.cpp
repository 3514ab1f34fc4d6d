/*
 * Checks the answers CheckMoveAllowed gives for rule codes with conditions of their own, beyond
 * plain suit and rank step. Two tests hand lists of queries, expected answers and optional setups
 * to a shared runner, which calls SetUp, applies the setup and asks the checker. A query built
 * here names the target and the card but not the pile the card leaves, so equal queries can get
 * different answers purely through the cards on the table. The last test skips the runner and
 * steps one table by hand through rule values and pile indices at or beyond their limits.
 */
#include <functional>
#include <gtest/gtest.h>

#include "engine/rule_checker.h"
#include "engine/rule_words.h"
#include "tests/engine/legality_test_support.h"

namespace {

using namespace qbtest;

// Keeps the base test out of the way: base and firstBase of -1 let an empty pile take any rank,
// and noStopAtBase lifts the stop at the base rank, so a refusal comes from the rule code itself.
// Cases that need a real base, such as two for code 82, write the query out.
MoveQuery Code(int rule, int target, int card, int pile = 0, bool toFoundation = true) {
  return {.target = target, .card = card, .base = -1, .firstBase = -1, .direction = 1, .rule = rule,
          .toFoundation = toFoundation, .noStopAtBase = true, .pile = pile};
}
// Direction stays at 1 here too. Code 30 still takes a 7 on an 8 that lies on a 9, because the
// pile's own cards set the way and not the query.
MoveQuery TableauCode(int rule, int target, int card, int pile = 0) { return Code(rule, target, card, pile, false); }

// The setups do not capture the fixture, yet they change what the checker sees: piles and rule
// words are shared state outside the test object.
class SpecialCodes : public LegalityTest {
 protected:
  void Check(const std::vector<MoveCase>& cases) {
    for (const MoveCase& c : cases) {
      // Gtest calls SetUp once for the whole test, so it is repeated for each case. Otherwise
      // order would matter: the code 91 case that expects no step follows one that puts an Ace and
      // a three on foundation 0.
      SetUp();
      if (c.setup) c.setup();
      // EXPECT rather than ASSERT lets the remaining cases run after a mismatch. The text and the
      // code identify the failing row, since the rows share this one source line.
      EXPECT_EQ(CheckMoveAllowed(c.query), c.expected) << c.what << " (code " << c.query.rule << ")";
    }
  }
};

// Titles count piles from 1, queries and setups from 0: foundation 11 is pile 10. Adding 52 to a
// card gives a second copy of the same suit and rank, for use where the first already lies on the
// table. In the code 109 rows index 11 depends on the piles eight to either side, 3 and 19, and
// goes once 19 is empty.
TEST_F(SpecialCodes, BuildRulesOfOneLayout) {
  HookRecorder hooks;  // the hooks some codes ask answer yes
  // The captured initializer_list is only a view of the caller's array, which lives until the end
  // of the whole Check statement. Check runs the setup within that time; a setup kept in a
  // variable and run later would read a dead array.
  const auto pile = [](int i, std::initializer_list<int> cards) { return [i, cards] { Tableau(i) = PileOf(cards); }; };
  const auto foundation = [](int i, std::initializer_list<int> cards) {
    return [i, cards] { Foundation(i) = PileOf(cards); };
  };
  // Some sums behind the rows. 79: eleven fillers and a Queen make 12 cards, so the King is the
  // thirteenth. 83: five fillers and a seven make 6 cards and still build, twelve and a seven make
  // 13 and do not. 91: an Ace and a three on foundation 0 give a step of 3 - 1 = 2, so a five goes
  // on a three. 97: the three on foundation 0 is added on foundation 4, so 6 + 3 = 9, and 12 + 3 =
  // 15 wraps to 2.
  Check({
      {"30: 9 then 8 set the way down", TableauCode(30, Hearts(8), Hearts(7), 1), true, pile(1, {Hearts(9), Hearts(8)})},
      {"30: and refuse the 9", TableauCode(30, Hearts(8), Hearts(9) + 52, 1), false, pile(1, {Hearts(9), Hearts(8)})},
      {"30: 7 then 8 set the way up", TableauCode(30, Hearts(8), Hearts(9), 1), true, pile(1, {Hearts(7), Hearts(8)})},
      {"30: and refuse the 7", TableauCode(30, Hearts(8), Hearts(7) + 52, 1), false, pile(1, {Hearts(7), Hearts(8)})},
      {"30: a lone card takes either neighbour", TableauCode(30, Hearts(8), Hearts(7), 1), true, pile(1, {Hearts(8)})},
      {"30: never a King on an Ace", TableauCode(30, Hearts(1), Hearts(13), 1), false, pile(1, {Hearts(1)})},
      {"30: only in suit", TableauCode(30, Hearts(8), Diamonds(7), 1), false, pile(1, {Hearts(8)})},
      {"46: no Queen on a Jack", Code(46, Hearts(11), Hearts(12)), false},
      {"46: up in any suit", Code(46, Hearts(10), Clubs(11)), true},
      {"46: the start rank on an empty foundation", Code(46, -1, Clubs(5), 2), true, [] { GameRules().Set(rule::kFoundationBase + 2, 5); }},
      {"49: waits for its tableau pile", Code(49, -1, Clubs(5), 2), false, [] { GameRules().Set(rule::kFoundationBase + 2, 5); }},
      {"51: the suit of its tableau pile's bottom card", Code(51, -1, Clubs(5), 2), true,
       [] { GameRules().Set(rule::kFoundationBase + 2, 5); Tableau(2) = PileOf({Clubs(9), Hearts(3)}); }},
      {"51: another suit", Code(51, -1, Hearts(5), 2), false,
       [] { GameRules().Set(rule::kFoundationBase + 2, 5); Tableau(2) = PileOf({Clubs(9), Hearts(3)}); }},
      {"47: no Queen on a King", Code(47, Hearts(13), Hearts(12)), false},
      {"47: a King on an Ace", Code(47, Hearts(1), Clubs(13)), true},
      {"50 on foundation 3: the start rank alone decides", Code(50, -1, Clubs(5), 2), true, [] { GameRules().Set(rule::kFoundationBase + 2, 5); }},
      {"50 on foundation 11: waits for tableau pile 3", Code(50, -1, Clubs(5), 10), false, [] { GameRules().Set(rule::kFoundationBase + 10, 5); }},
      {"52 on foundation 11: the suit of pile 3's bottom card", Code(52, -1, Clubs(5), 10), true,
       [] { GameRules().Set(rule::kFoundationBase + 10, 5); Tableau(2) = PileOf({Clubs(9)}); }},
      {"48: a Queen to a space", TableauCode(48, -1, Clubs(12)), true},
      {"48: a lone Queen takes another card", TableauCode(48, Clubs(12), Hearts(4), 2), true, pile(2, {Clubs(12)})},
      {"58: foundation 1 starts with an Ace or a King", Code(58, -1, Clubs(1)), true},
      {"58: foundation 3 not with an Ace", Code(58, -1, Clubs(1), 2), false},
      {"58: foundation 5 takes nothing", Code(58, -1, Clubs(13), 4), false},
      {"58: tableau piles 5-8 feed their own foundation while the stock lasts", Code(58, Clubs(4), Clubs(5), 2), false,
       [] { Stock() = PileOf({Hearts(2)}); Tableau(4) = PileOf({Clubs(5)}); GameRules().Set(rule::kFoundationDirection + 2, 1); }},
      {"58: in suit by the direction word", Code(58, Clubs(4), Clubs(5), 0), true,
       [] { Stock() = PileOf({Hearts(2)}); Tableau(4) = PileOf({Clubs(5)}); GameRules().Set(rule::kFoundationDirection, 1); }},
      {"79: the thirteenth card from the foundation's own reserve", Code(79, Hearts(12), Hearts(13), 2), true,
       [] { Foundation(2) = FillerPile(11) + PileOf({Hearts(12)}); Reserve(2) = PileOf({Hearts(13)}); }},
      {"79: not from the tableau", Code(79, Hearts(12), Hearts(13), 2), false,
       [] { Foundation(2) = FillerPile(11) + PileOf({Hearts(12)}); Tableau(0) = PileOf({Hearts(13)}); }},
      {"79: a reserve card before the thirteenth", Code(79, Hearts(5), Hearts(6), 2), false,
       [] { Foundation(2) = PileOf({Hearts(5)}); Reserve(2) = PileOf({Hearts(6)}); }},
      {"81: an empty reserve takes a waste card", Code(81, -1, Hearts(6)), true, [] { Waste() = PileOf({Hearts(6)}); }},
      {"81: but no tableau card", Code(81, -1, Hearts(6)), false, pile(0, {Hearts(6)})},
      {"81: in suit both ways on a card", Code(81, Hearts(13), Hearts(1)), true},
      {"82: only once the stock and waste are spent", Code(82, Hearts(3), Hearts(4)), false,
       [] { Stock() = PileOf({Clubs(9)}); }},
      {"82: in suit then the common test", Code(82, Hearts(3), Hearts(4)), true},
      {"82: an empty foundation takes a new suit", {.target = -1, .card = Clubs(1), .base = 1, .direction = 1, .rule = 82,
                                                    .toFoundation = true}, true, foundation(0, {Hearts(1)})},
      {"82: not a suit of its group", {.target = -1, .card = Hearts(1) + 52, .base = 1, .direction = 1, .rule = 82,
                                       .toFoundation = true, .pile = 1}, false, foundation(0, {Hearts(1)})},
      {"83: foundation 3 showing a three takes nothing", Code(83, Hearts(3), Clubs(2), 2), false},
      {"83: foundation 7 showing a seven still takes a six", Code(83, Hearts(7), Clubs(6), 6), true,
       [] { Foundation(6) = FillerPile(5) + PileOf({Hearts(7)}); }},
      {"83: until it holds 13 cards", Code(83, Hearts(7), Clubs(6), 6), false,
       [] { Foundation(6) = FillerPile(12) + PileOf({Hearts(7)}); }},
      {"86: the four of clubs on the three of hearts", Code(86, Hearts(3), Clubs(4)), true},
      {"86: not the four of spades", Code(86, Hearts(3), Spades(4)), false},
      {"86: an empty pile takes an Ace", Code(86, -1, Spades(1)), true},
      {"86: and nothing else", Code(86, -1, Spades(2)), false},
      {"86: spades lead back to hearts", Code(86, Spades(3), Hearts(4)), true},
      {"87: down through the cycle", Code(87, Clubs(5), Diamonds(4)), true},
      {"87: any card to an empty pile", Code(87, -1, Diamonds(9)), true},
      {"91: the step of two set by foundation 1", Code(91, Clubs(3), Clubs(5), 1), true,
       [] { GameRules().Set(rule::kFoundationCount, 4); Foundation(0) = PileOf({Hearts(1), Hearts(3)}); Foundation(1) = PileOf({Clubs(3)}); }},
      {"91: refuses a step of one then", Code(91, Clubs(3), Clubs(4), 1), false,
       [] { Foundation(0) = PileOf({Hearts(1), Hearts(3)}); }},
      {"91: without a step either is good", Code(91, Clubs(3), Clubs(4), 1), true},
      {"91: with step one an empty foundation takes nothing", Code(91, -1, Clubs(1), 1), false,
       [] { Foundation(0) = PileOf({Hearts(1), Hearts(2)}); }},
      {"91: a King under an Ace is step one", Code(91, Clubs(13), Clubs(1), 1), true,
       [] { Foundation(0) = PileOf({Hearts(13), Hearts(1)}); }},
      {"93: up in suit by threes on a started pile", TableauCode(93, Hearts(5), Hearts(8), 1), true,
       [] { GameRules().Set(rule::kTableauEmptyFiller + 1, 2); Tableau(1) = PileOf({Hearts(2), Hearts(5)}); }},
      {"93: an empty pile takes its start rank", TableauCode(93, -1, Hearts(2), 1), true, [] { GameRules().Set(rule::kTableauEmptyFiller + 1, 2); }},
      {"93: a lone wrong card swaps only with a lone start card", TableauCode(93, Clubs(4), Hearts(2), 1), true,
       [] { GameRules().Set(rule::kTableauEmptyFiller + 1, 2); GameRules().Set(rule::kTableauEmptyFiller + 3, 4); Tableau(1) = PileOf({Clubs(4)}); Tableau(3) = PileOf({Hearts(2)}); }},
      {"94: the other colour down", TableauCode(94, Spades(9), Hearts(8)), true},
      {"94: a reserve card asks its followers", TableauCode(94, Spades(9), Hearts(8)), true,
       [] { Reserve(1) = PileOf({Hearts(8)}); }},
      {"94: a space takes no tableau card", TableauCode(94, -1, Hearts(8)), false, pile(2, {Hearts(8)})},
      {"94: a waste card only while the reserves are empty", TableauCode(94, -1, Hearts(8)), false,
       [] { Waste() = PileOf({Hearts(8)}); Reserve(0) = PileOf({Clubs(2)}); }},
      {"94: no King on an Ace", TableauCode(94, Spades(1), Hearts(13)), false},
      {"95: an Ace to an empty foundation", Code(95, -1, Hearts(1)), true},
      {"95: no Ace on a King", Code(95, Hearts(13), Hearts(1)), false},
      {"97: foundation 5 builds by foundation 1's start rank", Code(97, Clubs(6), Spades(9), 4), true,
       [] { GameRules().Set(rule::kFoundationCount, 8); Foundation(0) = PileOf({Hearts(3)}); Foundation(4) = PileOf({Clubs(6)}); }},
      {"97: a two on a Queen", Code(97, Clubs(12), Spades(2), 4), true,
       [] { GameRules().Set(rule::kFoundationCount, 8); Foundation(0) = PileOf({Hearts(3)}); Foundation(4) = PileOf({Clubs(12)}); }},
      {"97: not past 11 cards", Code(97, Clubs(6), Spades(9), 4), false,
       [] { GameRules().Set(rule::kFoundationCount, 8); Foundation(0) = PileOf({Hearts(3)}); Foundation(4) = FillerPile(11) + PileOf({Clubs(6)}); }},
      {"97: an empty foundation takes its start rank", Code(97, -1, Spades(2), 5), true,
       [] { GameRules().Set(rule::kFoundationCount, 8); GameRules().Set(rule::kFoundationBase + 5, 2); }},
      {"98: a seven on an Ace", Code(98, Hearts(1), Hearts(7)), true},
      {"98: a two on an Ace", Code(98, Hearts(1), Hearts(2)), true},
      {"99: from tableau piles 1-8 while no pile is empty", Code(99, Hearts(1), Hearts(2)), true,
       [] { Stock() = PileOf({Clubs(9)}); for (int i = 0; i < 8; ++i) Tableau(i) = PileOf({Spades(3) + i}); Tableau(3) = PileOf({Hearts(2)}); }},
      {"99: a gap in the tableau while the stock lasts", Code(99, Hearts(1), Hearts(2)), false,
       [] { Stock() = PileOf({Clubs(9)}); Tableau(3) = PileOf({Hearts(2)}); }},
      {"100: piles 1-8 are fed from piles 9-16", TableauCode(100, Spades(9), Hearts(8), 2), true,
       [] { GameRules().Set(rule::kTableauCount, 32); for (int i = 0; i < 32; ++i) Tableau(i) = FillerPile(2);
            // These two piles must be set after the loop, which would overwrite them. The loop
            // leaves no row of eight with a gap, and index 10 falls in the second row, 8 to 15,
            // which feeds the first.
            Tableau(2) = PileOf({Spades(9)}); Tableau(10) = PileOf({Clubs(2), Hearts(8)}); }},
      {"100: not from piles 17-24", TableauCode(100, Spades(9), Hearts(8), 2), false,
       [] { GameRules().Set(rule::kTableauCount, 32); Tableau(2) = PileOf({Spades(9)}); Tableau(18) = PileOf({Hearts(8)}); }},
      {"100: an empty row over a filled one", TableauCode(100, Spades(9), Hearts(8), 10), false,
       [] { GameRules().Set(rule::kTableauCount, 32); Tableau(10) = PileOf({Spades(9)}); Tableau(18) = PileOf({Hearts(8)}); Tableau(9) = ""; Tableau(17) = PileOf({Clubs(2)}); }},
      {"101: pile 5 takes a card when piles 1-5 are empty", TableauCode(101, -1, Hearts(8), 4), true,
       [] { GameRules().Set(rule::kTableauCount, 10); Reserve(0) = PileOf({Hearts(8)}); }},
      {"101: not while one of them holds a card", TableauCode(101, -1, Hearts(8), 4), false,
       [] { GameRules().Set(rule::kTableauCount, 10); Reserve(0) = PileOf({Hearts(8)}); Tableau(1) = PileOf({Clubs(2)}); }},
      {"101: pile 3 never takes one", TableauCode(101, -1, Hearts(8), 2), false,
       [] { GameRules().Set(rule::kTableauCount, 10); Reserve(0) = PileOf({Hearts(8)}); }},
      {"101: an open pile of the left half in suit both ways", TableauCode(101, Hearts(9), Hearts(8), 1), true,
       [] { GameRules().Set(rule::kTableauCount, 10); Tableau(1) = PileOf({Hearts(9)}); Reserve(0) = PileOf({Hearts(8)}); }},
      {"102: with no direction both the 6 and the 8", Code(102, Hearts(7), Hearts(6)), true},
      {"102: the 8", Code(102, Hearts(7), Hearts(8)), true},
      {"102: the last built foundation sets the way", Code(102, Hearts(7), Hearts(8)), false,
       [] { Foundation(1) = PileOf({Clubs(5), Clubs(4)}); }},
      {"108: in suit both ways once the stock is empty", Code(108, Hearts(13), Hearts(1)), true},
      {"108: not while the stock holds cards", Code(108, Hearts(13), Hearts(1)), false,
       [] { Stock() = PileOf({Clubs(9)}); }},
      {"109: pile 12 waits for pile 4 or 20", Code(109, Hearts(4), Hearts(5)), false,
       [] { for (int i = 0; i < 40; ++i) Tableau(i) = PileOf({Spades(1) + i % 13}); GameRules().Set(rule::kTableauCount, 40); Tableau(11) = PileOf({Hearts(5)}); }},
      {"109: pile 12 with pile 20 empty", Code(109, Hearts(4), Hearts(5)), true,
       [] { for (int i = 0; i < 40; ++i) Tableau(i) = PileOf({Spades(1) + i % 13}); GameRules().Set(rule::kTableauCount, 40); Tableau(11) = PileOf({Hearts(5)}); Tableau(19) = ""; }},
      {"109: pile 3 with its reserve empty", Code(109, Hearts(4), Hearts(5)), true,
       [] { for (int i = 0; i < 40; ++i) Tableau(i) = PileOf({Spades(1) + i % 13}); GameRules().Set(rule::kTableauCount, 40); Tableau(2) = PileOf({Hearts(5)}); }},
      {"109: pile 3 under a filled reserve and pile 11", Code(109, Hearts(4), Hearts(5)), false,
       [] { for (int i = 0; i < 40; ++i) Tableau(i) = PileOf({Spades(1) + i % 13}); GameRules().Set(rule::kTableauCount, 40); Tableau(2) = PileOf({Hearts(5)}); Reserve(2) = PileOf({Clubs(9)}); }},
  });
}

// In these rows codes 72 and 75 differ over a joker on an empty foundation; the others use 72 to
// show how foundation 0 fixes the start rank for its neighbours.
TEST_F(SpecialCodes, JokerFoundations) {
  // Fills foundation 0 only, so the rows asking about pile 1 meet an empty foundation. The
  // captured list has the same short life as in the pile helper above.
  const auto foundations = [](std::initializer_list<int> first) {
    return [first] {
      // With -2 in the base word the start rank stays open until a card fixes it; an empty
      // foundation 0 or a lone joker there does not.
      for (int i = 0; i < 4; ++i) GameRules().Set(rule::kFoundationBase + i, -2);
      Foundation(0) = PileOf(first);
    };
  };
  // A joker under a six counts as 6 - 1 = 5, so a five may start the next foundation. A joker on a
  // five can stand for the six, so a seven, 5 + 2, goes on top. The five of hearts in the last row
  // has the right rank and is refused for repeating a suit.
  Check({
      {"72: a joker on an empty foundation is refused", Code(72, -1, kJoker, 1), false},
      {"75: accepted", Code(75, -1, kJoker, 1), true},
      {"72: a joker on a card", Code(72, Hearts(4), kJoker, 1), true},
      {"the open start rank takes any card", Code(72, -1, Clubs(9), 1), true, foundations({})},
      {"the first foundation fixes the start rank", Code(72, -1, Clubs(9), 1), false, foundations({Hearts(5)})},
      {"its rank", Code(72, -1, Clubs(5), 1), true, foundations({Hearts(5)})},
      {"a joker at the bottom counts one below the card over it", Code(72, -1, Clubs(5), 1), true,
       foundations({kJoker, Hearts(6)})},
      {"a lone joker fixes nothing", Code(72, -1, Clubs(9), 1), true, foundations({kJoker})},
      {"in suit up", Code(72, Hearts(5), Hearts(6)), true, foundations({Hearts(5)})},
      {"another suit", Code(72, Hearts(5), Clubs(6), 0), false, foundations({Hearts(5)})},
      {"over a joker: one or two above the card under it", Code(72, kJoker, Hearts(7)), true,
       foundations({Hearts(5), kJoker})},
      {"four foundations show four suits", Code(72, -1, Hearts(5) + 52, 1), false, foundations({Hearts(5)})},
  });
}

// Rule values steer indices and divisors: they never read outside the table.
TEST_F(SpecialCodes, GuardsAgainstRuleValues) {
  // Nothing resets the table between the steps of this test, so each change carries on into the
  // checks after it and their order matters.
  SetRule(rule::kFoundationCount, 8);
  Foundation(1) = PileOf({Hearts(4)});
  // With eight foundations code 97 pairs an index with the one four below, as 4 with 0. Index 1
  // would give 1 - 4 = -3, outside the list.
  EXPECT_FALSE(CheckMoveAllowed(Code(97, Hearts(4), Hearts(5), 1))) << "a first-half foundation has no partner";
  SetRule(rule::kFoundationCount, 1);
  Foundation(0) = PileOf({Hearts(4)});
  // Half of one is 0 in integer division, which would pair index 0 with itself. The eight is the
  // card that would then match, 4 + 4 = 8, so a wrong pairing shows.
  EXPECT_FALSE(CheckMoveAllowed(Code(97, Hearts(4), Hearts(8), 0))) << "one foundation is its own half";

  // The row length divides an index into row and column. Division by zero is undefined in C++, so
  // a refusal is expected here instead.
  SetRule(rule::kGridRowLength, 0);
  Tableau(2) = PileOf({Hearts(5)});
  EXPECT_FALSE(CheckMoveAllowed(TableauCode(70, -1, Hearts(5), 3))) << "no grid width";
  SetRule(rule::kGridRowLength, 4);
  // Index 2 is row 0, column 2 and index 3 is row 0, column 3. The query is the one just refused;
  // only the row length has changed.
  EXPECT_TRUE(CheckMoveAllowed(TableauCode(70, -1, Hearts(5), 3))) << "pile 3 beside pile 4";
  // Index 4 is row 1, column 0, which does not touch row 0, column 2.
  EXPECT_FALSE(CheckMoveAllowed(TableauCode(70, -1, Hearts(5), 4))) << "pile 3 ends a row, pile 5 starts the next";
  SetRule(rule::kTableauCount, 12);
  // One row length on from the source: 2 + 4 = 6, which is row 1, column 2.
  EXPECT_TRUE(CheckMoveAllowed(TableauCode(70, -1, Hearts(5), 6))) << "below";
  Tableau(6) = PileOf({Clubs(9)});
  // The position is the one just accepted, so the refusal comes from the nine now lying there.
  EXPECT_FALSE(CheckMoveAllowed(TableauCode(70, Clubs(9), Hearts(5), 6))) << "the target must be empty";
  SetRule(rule::kGridRowLength, 1);
  // With one pile in a row the index is the row number, so 2 to 0 is two rows and 2 to 3 is one.
  EXPECT_FALSE(CheckMoveAllowed(TableauCode(70, -1, Hearts(5), 0))) << "a grid one pile wide: two rows away";
  EXPECT_TRUE(CheckMoveAllowed(TableauCode(70, -1, Hearts(5), 3))) << "the pile below";

  // Piles far outside the lists read as empty.
  EXPECT_FALSE(CheckMoveAllowed(Code(42, Hearts(12), Hearts(13), 15)));
  EXPECT_FALSE(CheckMoveAllowed(Code(93, Hearts(12), Hearts(13), 400)));
  // A negative index needs its own check, since a test against the upper limit alone would let it
  // through.
  EXPECT_FALSE(CheckMoveAllowed(TableauCode(101, -1, Hearts(13), -3)));
}

}  // namespace
