/*
 * Puts single queries to CheckMoveAllowed, one numbered build rule at a time, and compares the
 * answers with fixed expectations. A case holds a query, the expected answer and, where the table
 * matters, a small function that lays out cards. The fixture prepares the table, runs that
 * function and then asks, in that order, so that cases do not build on one another. What a rule
 * needs beyond the query lies in shared piles, rule words and session numbers, reached through
 * helpers such as Tableau and GameRules. Two further tests walk through pairs of overlapping piles
 * and log the calls made to the hooks.
 */
#include <functional>
#include <gtest/gtest.h>
#include <set>

#include "engine/rule_checker.h"
#include "engine/rule_words.h"
#include "engine/state_words.h"
#include "foundation/game_state.h"
#include "tests/engine/legality_test_support.h"

namespace {

using namespace qbtest;

// Builds a query for a drop on a tableau pile, with base -1 and direction 0. A target of -1 stands
// for an empty pile, and pile is an index that counts from 0. A rule that reads the pile's
// contents also needs them laid out by the case, because target only names the top card and
// changes nothing on the table.
MoveQuery OnTableau(int rule, int target, int card, int pile = 0) {
  return {.target = target, .card = card, .base = -1, .firstBase = 1, .direction = 0, .rule = rule, .pile = pile};
}
// The foundation counterpart of OnTableau: base 1, direction 1 and both foundation flags set. The
// direction matters to rules that can build either way. Under code 111, for instance, the same
// four takes a five with this direction only if the rule reads it as upward, so cases that need
// other values spell out the whole query instead of using a helper.
MoveQuery OnFoundation(int rule, int target, int card, int pile = 0) {
  return {.target = target, .card = card, .base = 1, .firstBase = 1, .direction = 1, .rule = rule, .toFoundation = true,
          .noStopAtBase = true, .pile = pile};
}

// Runs lists of cases inside one test body, so that a new rule case costs one line and no test of
// its own. The label and rule number in the failure message take the place of a test name.
class RuleCodes : public LegalityTest {
 protected:
  // The queries are complete values before the first setup runs, since the caller builds the whole
  // vector first. A query therefore cannot depend on cards that a setup lays out; the two meet
  // only when the checker is asked.
  void Check(const std::vector<MoveCase>& cases) {
    for (const MoveCase& c : cases) {
      // The framework calls SetUp once for the whole test, but one test holds many cases, so it is
      // called again for each. Without this the piles and rule words of one case would still be
      // there for the next, and a case without a setup would depend on its place in the list.
      SetUp();
      // Must come after SetUp, which would otherwise undo the layout. A case that gives no setup
      // holds an empty std::function, and calling that would throw std::bad_function_call, hence
      // the test.
      if (c.setup) c.setup();
      // EXPECT rather than ASSERT lets the remaining cases run after a failure, so one run shows
      // the full set of wrong codes.
      EXPECT_EQ(CheckMoveAllowed(c.query), c.expected) << c.what << " (rule " << c.query.rule << ")";
    }
  }
};

// Codes with a test of their own that need no pile beyond the two cards.
TEST_F(RuleCodes, CardOnlyCodes) {
  // No setup is given here, so the two cards and the query's numbers decide. Ranks past 13 start
  // again at 1: under code 14 a Queen asks for 12 + 2 = 14, which is 1, an Ace; under code 16 a
  // Jack asks for 11 + 4 = 15, which is 2. Codes 25 and 61 get the same two on the same King, 13 +
  // 2 = 15, and must differ: 25 refuses it and 61 allows it. Under code 73 the pile index counts
  // from 0, so index 3 asks for rank 4.
  Check({
      {"4 refuses everything", OnTableau(4, Hearts(7), Clubs(6)), false},
      {"3 is the common test (not the step foundation)", OnFoundation(3, Hearts(2), Spades(3)), true},
      {"12 accepts everything", OnTableau(12, Hearts(7), Hearts(12)), true},
      {"11: no Queen on a King", OnTableau(11, Hearts(13), Hearts(12)), false},
      {"11: no Queen on a Jack", OnFoundation(11, Hearts(11), Hearts(12)), false},
      {"11: otherwise in suit", OnTableau(11, Hearts(7), Hearts(6)), true},
      {"14: a three on an Ace", OnTableau(14, Spades(1), Hearts(3)), true},
      {"14: an Ace on a Queen (12 + 2 wraps)", OnTableau(14, Spades(12), Hearts(1)), true},
      {"14: an Ace on an empty pile", OnTableau(14, -1, Hearts(1)), true},
      {"14: a two on an empty pile", OnTableau(14, -1, Hearts(2)), false},
      {"15: step three", OnTableau(15, Spades(4), Hearts(7)), true},
      {"16: step four wraps", OnTableau(16, Spades(11), Hearts(2)), true},
      {"16: step three is not four", OnTableau(16, Spades(4), Hearts(7)), false},
      {"20: any suit up", OnFoundation(20, Spades(4), Hearts(5)), true},
      {"20: an Ace on an empty pile", OnFoundation(20, -1, Hearts(1)), true},
      {"20: an Ace on a King", OnFoundation(20, Spades(13), Hearts(1)), true},
      {"20: not down", OnFoundation(20, Spades(4), Hearts(3)), false},
      {"21: not the target's suit", OnTableau(21, Spades(7), Spades(6)), false},
      {"21: any other suit, by the common test", OnTableau(21, Spades(7), Clubs(6)), true},
      {"21: the common test's rank step", OnTableau(21, Spades(7), Clubs(8)), false},
      {"24: no Queen on a King", OnTableau(24, Spades(13), Spades(12)), false},
      {"24: in suit to the common test", OnTableau(24, Spades(8), Spades(7)), true},
      {"24: another suit", OnTableau(24, Spades(8), Clubs(7)), false},
      {"25: up by two when the direction is 1", {.target = Hearts(5), .card = Hearts(7), .direction = 1, .rule = 25}, true},
      {"25: down by two otherwise", OnTableau(25, Hearts(5), Hearts(3)), true},
      {"25: no wrap", {.target = Hearts(13), .card = Hearts(2), .direction = 1, .rule = 25}, false},
      {"61: a two on a King", {.target = Hearts(13), .card = Hearts(2), .direction = 1, .rule = 61}, true},
      {"61: an Ace on a Queen", {.target = Hearts(12), .card = Hearts(1), .direction = 1, .rule = 61}, true},
      {"61: another suit", {.target = Hearts(12), .card = Spades(1), .direction = 1, .rule = 61}, false},
      {"28: on an Ace only a two", OnTableau(28, Hearts(1), Spades(2)), true},
      {"28: no King on an Ace", OnTableau(28, Hearts(1), Spades(13)), false},
      {"28: up or down", OnTableau(28, Hearts(6), Spades(7)), true},
      {"28: any card to a space", OnTableau(28, -1, Spades(7)), true},
      {"60: in suit", OnTableau(60, Hearts(6), Spades(7)), false},
      {"31: in suit down", OnFoundation(31, Hearts(6), Hearts(5)), true},
      {"31: nothing on an Ace", OnFoundation(31, Hearts(1), Hearts(13)), false},
      {"31: an empty target refuses", OnFoundation(31, -1, Hearts(13)), false},
      {"32: nothing on a King", OnFoundation(32, Hearts(13), Hearts(1)), false},
      {"32: in suit up", OnFoundation(32, Hearts(12), Hearts(13)), true},
      {"34: any suit down", OnTableau(34, Hearts(9), Hearts(8)), true},
      {"35: a King on an Ace", OnTableau(35, Hearts(1), Clubs(13)), true},
      {"35: an Ace on a King", OnTableau(35, Hearts(13), Clubs(1)), true},
      {"39: an Ace to a space", OnTableau(39, -1, Clubs(1)), true},
      {"39: never a Queen", OnTableau(39, Clubs(11), Clubs(12)), false},
      {"43: in suit by two", OnFoundation(43, Clubs(3), Clubs(5)), true},
      {"44: never a King", OnTableau(44, Clubs(12), Hearts(13)), false},
      {"44: up in any suit", OnTableau(44, Clubs(11), Hearts(12)), true},
      {"68: neighbours both ways", OnTableau(68, Clubs(13), Hearts(1)), true},
      {"68: an empty target refuses", OnTableau(68, -1, Hearts(1)), false},
      {"73: the rank of the pile's number", OnTableau(73, -1, Hearts(4), 3), true},
      {"73: another rank", OnTableau(73, -1, Hearts(5), 3), false},
      {"78: an Ace on a King", OnFoundation(78, Clubs(13), Hearts(1)), true},
      {"78: only an Ace to an empty foundation", OnFoundation(78, -1, Hearts(2)), false},
      {"92: only an Ace", OnFoundation(92, -1, Hearts(1)), true},
      {"92: not a two", OnFoundation(92, Hearts(1), Hearts(2)), false},
      {"104 on pile 1: nothing on a Queen", OnFoundation(104, Hearts(12), Hearts(13), 0), false},
      {"104 on pile 4: nothing on a four", OnFoundation(104, Hearts(4), Hearts(5), 4), false},
      {"104 on pile 4: in suit up", OnFoundation(104, Hearts(5), Hearts(6), 4), true},
      {"105: only on a card of the tableau", OnTableau(105, Hearts(1), Hearts(13)), true},
      {"105: an empty target refuses", OnTableau(105, -1, Hearts(13)), false},
      {"106: in suit by two", OnFoundation(106, Hearts(5), Hearts(7)), true},
  });
}

// Codes whose answer depends on the source of the card or on other piles.
TEST_F(RuleCodes, CodesThatReadTheTable) {
  // The query names no source pile, so a rule that asks where the card comes from can learn it
  // only from the table, and the card must lie there first. The inner lambda copies pile and card
  // because the outer call has long returned when Check runs the result; capturing by reference
  // would leave it reading dead parameters.
  const auto onTableau = [](int pile, int card) { return [pile, card] { Tableau(pile) = PileOf({card}); }; };
  // The same for a reserve. Codes 17 and 19 are both asked about Hearts(2) on Spades(8) with the
  // two in reserve 0; the first must allow the move and the second refuse it.
  const auto onReserve = [](int reserve, int card) { return [reserve, card] { Reserve(reserve) = PileOf({card}); }; };
  // Some numbers worked out: code 37 wants twice the target's rank, so a five takes a ten and an
  // eight takes 16 - 13 = 3. Code 40 divides the deal count by 13: 22 leaves 9, and 26 leaves 0,
  // which counts as a King. Code 42 looks six foundations on, from index 1 to index 7; from index
  // 12 that would be 18. Under code 29, FillerPile(12) and a King make 13 cards, so the next is
  // the fourteenth. Under code 116, index 4 has index 1 straight above it in rows of three, and
  // index 0 diagonally.
  Check({
      {"7: a real drop only on a space while the stock is empty", OnTableau(7, -1, Hearts(7)), true},
      {"7: not while the stock holds cards", OnTableau(7, -1, Hearts(7)), false, [] { Stock() = PileOf({Clubs(2)}); }},
      {"7: inside a run, the common test", {.target = Spades(8), .card = Hearts(7), .rule = 7, .isDrop = false}, true},
      {"17: not from the tableau", OnTableau(17, Spades(8), Hearts(7)), false, onTableau(3, Hearts(7))},
      {"17: from a reserve", OnTableau(17, Spades(8), Hearts(2)), true, onReserve(0, Hearts(2))},
      {"18: a tableau card only to an empty pile", OnTableau(18, Spades(8), Hearts(7), 1), false,
       [] { Tableau(1) = PileOf({Spades(8)}); Tableau(3) = PileOf({Hearts(7)}); }},
      {"18: any other card", OnTableau(18, Spades(8), Hearts(7), 1), true,
       [] { Tableau(1) = PileOf({Spades(8)}); Waste() = PileOf({Hearts(7)}); }},
      {"18: to the empty pile", OnTableau(18, -1, Hearts(7), 1), true, onTableau(3, Hearts(7))},
      {"19: not from a reserve", OnTableau(19, Spades(8), Hearts(2)), false, onReserve(0, Hearts(2))},
      {"33: while the pile holds fewer than 2 cards", OnTableau(33, Spades(8), Hearts(2), 1), true,
       [] { Tableau(1) = PileOf({Spades(8)}); }},
      {"33: a pile of two is full", OnTableau(33, Spades(8), Hearts(2), 1), false,
       [] { Tableau(1) = PileOf({Spades(9), Spades(8)}); }},
      {"23: in suit up while the waste is empty", OnFoundation(23, Hearts(3), Hearts(4)), true},
      {"23: not while the waste holds a card", OnFoundation(23, Hearts(3), Hearts(4)), false,
       [] { Waste() = PileOf({Clubs(2)}); }},
      {"26: a King to a space by the start code", OnTableau(26, -1, Hearts(13), 2), true, [] { GameRules().Set(rule::kTableauEmptyFiller + 2, 13); }},
      {"26: only a King then", OnTableau(26, -1, Hearts(12), 2), false, [] { GameRules().Set(rule::kTableauEmptyFiller + 2, 13); }},
      {"26: a pile of three is full", OnTableau(26, Spades(5), Hearts(6), 2), false,
       [] { Tableau(2) = PileOf({Spades(7), Spades(6), Spades(5)}); }},
      {"26: up or down on a short pile", OnTableau(26, Spades(5), Hearts(6), 2), true,
       [] { Tableau(2) = PileOf({Spades(5)}); }},
      {"29: up in suit to twelve cards", OnFoundation(29, Hearts(5), Hearts(6), 1), true,
       [] { Foundation(1) = PileOf({Hearts(1), Hearts(2), Hearts(3), Hearts(4), Hearts(5)}); }},
      {"29: a King as the fourteenth card", OnFoundation(29, Hearts(13), Hearts(13) + 52, 1), true,
       [] { Foundation(1) = FillerPile(12) + PileOf({Hearts(13)}); }},
      {"29: down beyond", OnFoundation(29, Hearts(12), Hearts(11), 1), true,
       [] { Foundation(1) = FillerPile(13) + PileOf({Hearts(12)}); }},
      {"29: an empty foundation by the start balance", {.target = -1, .card = Hearts(1), .base = 81, .rule = 29,
                                                        .toFoundation = true}, true,
       [] { GameRules().Set(rule::kFoundationBase, 81); }},
      {"27: not from a foundation", OnTableau(27, Spades(8), Hearts(7)), false,
       [] { Foundation(0) = PileOf({Hearts(7)}); }},
      {"27: the other colour from the tableau", OnTableau(27, Spades(8), Hearts(7)), true, onTableau(3, Hearts(7))},
      {"27: rule 3 whatever the pile's rule", OnTableau(27, Spades(8), Clubs(7)), false, onTableau(3, Clubs(7))},
      {"36: a space of the second pile waits for the first", {.target = -1, .card = Hearts(5), .firstBase = 5, .rule = 36,
                                                              .pile = 1}, false},
      {"36: then takes the firstBase rank", {.target = -1, .card = Hearts(5), .firstBase = 5, .rule = 36, .pile = 1}, true,
       [] { Tableau(0) = PileOf({Spades(5)}); }},
      {"36: a King on an Ace", OnTableau(36, Hearts(1), Clubs(13)), true},
      {"37: twice the rank", OnFoundation(37, Hearts(5), Clubs(10)), true},
      {"37: twice the rank wraps", OnFoundation(37, Hearts(8), Clubs(3)), true},
      {"37: a King waits for 48 cards", OnFoundation(37, Hearts(13), Clubs(13)), false,
       [] { Foundation(0) = FillerPile(47); }},
      {"37: a King after 48 cards", OnFoundation(37, Hearts(13), Clubs(13)), true, [] { Foundation(0) = FillerPile(48); }},
      // Doubling never gives a King, so it goes on whatever lies on top.
      {"37: a King after 48 cards on any card", OnFoundation(37, Hearts(7), Clubs(13)), true,
       [] { Foundation(0) = FillerPile(48); }},
      {"37: not a King's double", OnFoundation(37, Hearts(13), Clubs(1)), false, [] { Foundation(0) = FillerPile(48); }},
      {"40: the rank of the session count", OnFoundation(40, Hearts(2), Clubs(9)), true, [] { SetSessionInt(session_int::kStockDeals, 22); }},
      {"40: a King for a multiple of 13", OnFoundation(40, Hearts(2), Clubs(13)), true, [] { SetSessionInt(session_int::kStockDeals, 26); }},
      {"40: any card with one card left in the stock", OnFoundation(40, Hearts(2), Clubs(5)), true,
       [] { SetSessionInt(session_int::kStockDeals, 26); Waste() = PileOf({Clubs(6)}); }},
      {"41: an empty foundation takes the start rank of a new suit", OnFoundation(41, -1, Clubs(3), 1), true,
       [] { GameRules().Set(rule::kFoundationBase + 1, 3); Foundation(0) = PileOf({Hearts(3)}); }},
      {"41: not a suit the group shows", OnFoundation(41, -1, Hearts(3) + 52, 1), false,
       [] { GameRules().Set(rule::kFoundationBase + 1, 3); Foundation(0) = PileOf({Hearts(3)}); }},
      {"41: in suit by two, wrapping", OnFoundation(41, Hearts(12), Hearts(1)), true},
      {"42: a King while the foundation six on shows a King", OnFoundation(42, Hearts(12), Hearts(13), 1), true,
       [] { Foundation(7) = PileOf({Spades(13)}); }},
      {"42: not otherwise", OnFoundation(42, Hearts(12), Hearts(13), 1), false},
      {"42: a foundation whose sixth neighbour lies off the list", OnFoundation(42, Hearts(12), Hearts(13), 12), false},
      {"53: a later foundation waits for the first to hold 13", OnFoundation(53, -1, Hearts(1), 1), false},
      {"53: then takes its start rank", OnFoundation(53, -1, Hearts(1), 1), true,
       [] { Foundation(0) = FillerPile(13); GameRules().Set(rule::kFoundationBase + 1, 1); }},
      {"54: a space takes no tableau card", OnTableau(54, -1, Hearts(7)), false, onTableau(3, Hearts(7))},
      {"54: a stock card of the start rank", OnTableau(54, -1, Hearts(7)), true,
       [] { GameRules().Set(rule::kTableauEmptyFiller, 7); Waste() = PileOf({Hearts(7)}); }},
      {"54: King on Ace only with wrap word 1", OnTableau(54, Hearts(1), Spades(13)), false},
      {"55: up in colour", OnTableau(55, Hearts(4), Diamonds(5)), true},
      {"55: only the one waste card moves", OnTableau(55, Hearts(4), Diamonds(5)), false,
       [] { Waste() = PileOf({Clubs(2)}); }},
      {"56: same rank from a later pile", OnTableau(56, Hearts(4), Spades(4), 1), true, onTableau(2, Spades(4))},
      {"56: not from an earlier pile", OnTableau(56, Hearts(4), Spades(4), 1), false, onTableau(0, Spades(4))},
      {"57: only once the stock is empty", OnTableau(57, Hearts(4), Spades(5)), false, [] { Stock() = PileOf({Clubs(2)}); }},
      {"57: then neighbours", OnTableau(57, Hearts(4), Spades(5)), true},
      {"63: in suit, then the common test", OnFoundation(63, Hearts(4), Hearts(5), 5), true},
      {"63: a card from piles 1-4 goes only to piles 1-4", OnFoundation(63, Hearts(4), Hearts(5), 5), false,
       onTableau(1, Hearts(5))},
      {"63: after two passes it may", OnFoundation(63, Hearts(4), Hearts(5), 5), true,
       [] { Tableau(1) = PileOf({Hearts(5)}); MainGame().SetWord(state::kStockPassCount, 2); }},
      {"63: a card from piles 7-10 goes only to piles 5 on", OnFoundation(63, Hearts(4), Hearts(5), 2), false,
       onTableau(7, Hearts(5))},
      {"63: there it may", OnFoundation(63, Hearts(4), Hearts(5), 4), true, onTableau(7, Hearts(5))},
      {"63: piles 5 and 6 give to any foundation", OnFoundation(63, Hearts(4), Hearts(5), 0), true,
       onTableau(5, Hearts(5))},
      {"63: never another suit", OnFoundation(63, Hearts(4), Clubs(5), 5), false, onTableau(4, Clubs(5))},
      {"69: any card to an empty tableau pile", OnTableau(69, -1, Hearts(5), 3), true},
      {"69: never on a card", OnTableau(69, Hearts(6), Hearts(5), 3), false, [] { Tableau(3) = PileOf({Hearts(6)}); }},
      {"76: a lower card", OnTableau(76, Hearts(6), Spades(2), 3), true, [] { Tableau(3) = PileOf({Hearts(6)}); }},
      {"76: not a higher one", OnTableau(76, Hearts(6), Spades(9), 3), false, [] { Tableau(3) = PileOf({Hearts(6)}); }},
      {"77: four Aces, then twos", OnFoundation(77, Hearts(1), Spades(2)), true,
       [] { Foundation(0) = PileOf({Hearts(1), Clubs(1), Spades(1), Diamonds(1)}); }},
      {"77: an Ace while the Aces are not all there", OnFoundation(77, Hearts(1), Spades(1)), true,
       [] { Foundation(0) = PileOf({Hearts(1), Clubs(1)}); }},
      {"80: no card from the tableau", OnTableau(80, -1, Hearts(5), 2), false, onTableau(0, Hearts(5))},
      {"80: in suit either way", OnTableau(80, Hearts(6), Hearts(5), 2), true,
       [] { Tableau(2) = PileOf({Hearts(6)}); Waste() = PileOf({Hearts(5)}); }},
      {"96: a new suit to an empty foundation", OnFoundation(96, -1, Spades(1), 2), true,
       [] { Foundation(0) = PileOf({Hearts(1)}); }},
      {"96: a suit the group shows", OnFoundation(96, -1, Hearts(1) + 52, 2), false,
       [] { Foundation(0) = PileOf({Hearts(1)}); }},
      {"96: same suit whatever the direction word", OnFoundation(96, Hearts(1), Clubs(2), 2), false},
      {"110: an Ace from the tableau after the foundations before it", OnFoundation(110, -1, Hearts(1), 1), true,
       [] { Foundation(0) = PileOf({Spades(1)}); Tableau(5) = PileOf({Hearts(1)}); }},
      {"110: not while a foundation before it is empty", OnFoundation(110, -1, Hearts(1), 1), false,
       onTableau(5, Hearts(1))},
      {"110: a seven on a lone Ace from its own pile", OnFoundation(110, Hearts(1), Hearts(7), 1), true,
       [] { Foundation(1) = PileOf({Hearts(1)}); Tableau(1) = PileOf({Hearts(7)}); }},
      {"110: not from another pile", OnFoundation(110, Hearts(1), Hearts(7), 1), false,
       [] { Foundation(1) = PileOf({Hearts(1)}); Tableau(2) = PileOf({Hearts(7)}); }},
      {"111: no card from tableau piles 9-16", OnFoundation(111, Hearts(4), Hearts(5)), false,
       [] { GameRules().Set(rule::kTableauCount, 16); Tableau(9) = PileOf({Hearts(5)}); }},
      {"111: down when the direction word is not 1", OnFoundation(111, Hearts(4), Hearts(3)), true},
      {"112: none to tableau piles 9-16", OnTableau(112, -1, Hearts(3), 9), false},
      {"112: in suit either way elsewhere", OnTableau(112, Hearts(4), Hearts(3), 2), true},
      {"114: from piles 14-22 only with a gap in piles 1-13", OnFoundation(114, Hearts(4), Hearts(5)), false,
       [] { GameRules().Set(rule::kTableauCount, 22); for (int i = 0; i < 22; ++i) Tableau(i) = PileOf({Clubs(1) + i % 13 + 52}); Tableau(14) = PileOf({Hearts(5)}); }},
      {"114: with the gap", OnFoundation(114, Hearts(4), Hearts(5)), true,
       [] { GameRules().Set(rule::kTableauCount, 22); Tableau(14) = PileOf({Hearts(5)}); }},
      {"114: an empty foundation takes the rank of word 52", OnFoundation(114, -1, Hearts(1)), true,
       [] { GameRules().Set(rule::kFoundationBase, 1); }},
      {"115: piles from 14 on take the other colour down from piles 14-22", OnTableau(115, Spades(6), Hearts(5), 15),
       true, [] { GameRules().Set(rule::kTableauCount, 22); Tableau(14) = PileOf({Hearts(5)}); }},
      {"115: piles 1-13 take from piles 14-22 only when empty", OnTableau(115, Spades(6), Hearts(5), 2), false,
       [] { GameRules().Set(rule::kTableauCount, 22); Tableau(14) = PileOf({Hearts(5)}); }},
      {"116: from a grid neighbour", OnTableau(116, Spades(6), Hearts(5), 4), true, onTableau(1, Hearts(5))},
      {"116: not from a diagonal", OnTableau(116, Spades(6), Hearts(5), 4), false, onTableau(0, Hearts(5))},
      {"117: a free pile", OnFoundation(117, Spades(1), Hearts(2)), true, onTableau(2, Hearts(2))},
      {"117: pile 3 lies under pile 6", OnFoundation(117, Spades(1), Hearts(2)), false,
       [] { Tableau(2) = PileOf({Hearts(2)}); Tableau(5) = PileOf({Clubs(9)}); }},
      {"118: a later foundation waits for its neighbour", OnFoundation(118, -1, Hearts(1), 2), false,
       [] { Foundation(1) = FillerPile(12); }},
      {"118: then takes firstBase", OnFoundation(118, -1, Hearts(1), 2), true, [] { Foundation(1) = FillerPile(13); }},
  });
}

// Code 117 lays nine piles over one another: a pile's card may go up only
// once every pile lying over it is empty. Each pile is tried with one other
// pile holding a card, so a wrong entry in the table of overlaps shows.
TEST_F(RuleCodes, Code117FreesAPileOnlyWhenThePilesOverItAreEmpty) {
  // The entry at index pile - 1 lists the piles over that pile, and the numbers inside count from
  // 1. The lists are complete, not just the nearest layer: pile 1 names 4 and also 5 and 6, which
  // lie over 4. Pile 6 has an empty set, so no other pile can block it.
  const std::set<int> over[9] = {{4, 5, 6}, {5, 6}, {6}, {5, 6}, {6}, {}, {4, 5, 6}, {5, 6}, {6}};
  // Both loops count from 1 to match the numbers in the sets, and subtract 1 only to index the
  // piles and the table. Leaving out the equal pairs gives 9 * 8 = 72 layouts.
  for (int pile = 1; pile <= 9; ++pile) {
    for (int other = 1; other <= 9; ++other) {
      // With equal numbers the second assignment below would overwrite the two that is to be
      // moved, and the pair would test nothing.
      if (other == pile) continue;
      // Clears away the two piles of the pair before, so that one pile alone can be the reason for
      // a refusal.
      SetUp();
      GameRules().Set(rule::kTableauCount, 9);
      Tableau(pile - 1) = PileOf({Hearts(2)});
      Tableau(other - 1) = PileOf({Clubs(9)});
      // A two on an Ace satisfies the step upwards, which leaves the covering pile to decide. With
      // pile 3 and other 6 the set at index 2 contains 6, so false is expected; with pile 6 and
      // other 3 the set is empty, so true is expected.
      EXPECT_EQ(CheckMoveAllowed(OnFoundation(build_rule::kUpFromUncoveredPiles, Spades(1), Hearts(2))),
                !over[pile - 1].contains(other))
          << "pile " << pile << " with a card on pile " << other;
    }
  }
}

// The rules of the special kinds are theirs: the checker only asks them, and
// asks nothing for the codes that only look alike.
TEST_F(RuleCodes, HooksOfTheSpecialKinds) {
  // Stands in for the game kinds behind the hooks: it logs each hook call as text in calls and
  // replies with answer. It is in force from its construction on, and stays so until Stop.
  HookRecorder hooks;
  // Pairs a query with the exact text the recorder should log, so that both the choice of hook and
  // the arguments handed to it are checked.
  struct Routed {
    MoveQuery query;
    std::string call;
  };
  // The texts show the order of the arguments. In "special-foundation 4 3 2" the card Hearts(4)
  // comes first, then the target Hearts(3), then pile index 2. Codes 38, 45 and 48 share the
  // row-slot hook, and the last number tells them apart: 13 for the first two, 12 for code 48.
  const std::vector<Routed> routed = {
      {OnFoundation(5, Hearts(3), Hearts(4), 2), "step 4 2"},
      {OnFoundation(62, Hearts(3), Hearts(4), 2), "special-foundation 4 3 2"},
      {OnTableau(67, -1, Hearts(4), 6), "empty-target 4 6"},
      {OnTableau(113, -1, Hearts(4), 6), "grid 6"},
      {OnTableau(38, -1, Hearts(4), 6), "row-slot 4 6 13"},
      {OnTableau(45, -1, Hearts(4), 6), "row-slot 4 6 13"},
      {OnTableau(48, -1, Hearts(4), 6), "row-slot 4 6 12"},
  };
  for (const Routed& r : routed) {
    SetUp();
    // These three codes are asked with a card on the waste; the other routed codes are asked with
    // the table as SetUp leaves it. The card has to be laid after SetUp and before the first
    // query.
    if (r.query.rule == 38 || r.query.rule == 45 || r.query.rule == 48) Waste() = PileOf({Clubs(2)});
    // Emptied after the table is ready, so that the comparison below sees only the calls made by
    // the two queries of this entry.
    hooks.calls.clear();
    // Both answers are tried because a checker that called the hook but ignored its reply would
    // still pass with one of them.
    for (bool answer : {true, false}) {
      hooks.answer = answer;
      EXPECT_EQ(CheckMoveAllowed(r.query), answer) << r.call;
    }
    // Compares the whole list, so a missing call, a second call per query or a call to another
    // hook fails here, even when the returned answers were right.
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{r.call, r.call})) << r.call;
  }

  // Code 71 stands apart from the list because its hook is told the source pile, so the card must
  // lie somewhere first. Tableau index 2 appears in the log as Fila03, since pile names count from
  // 1, while the target pile is logged as the plain index 0.
  SetUp();
  Tableau(2) = PileOf({Hearts(4)});
  hooks.calls.clear();
  hooks.answer = true;
  EXPECT_TRUE(CheckMoveAllowed(OnTableau(71, -1, Hearts(4), 0)));
  EXPECT_EQ(hooks.calls, std::vector<std::string>{"jump Fila03 0"});

  // Codes 3 and 4 do not reach the step foundation.
  hooks.calls.clear();
  // The result is dropped on purpose: only whether a hook was called matters here, and the answer
  // of code 3 is covered by the card-only cases.
  CheckMoveAllowed(OnFoundation(3, Hearts(3), Hearts(4), 2));
  // The recorder still answers true from the step before, so if code 4 were sent to the hook the
  // refusal would fail as well as the empty log.
  EXPECT_FALSE(CheckMoveAllowed(OnFoundation(4, Hearts(3), Hearts(4), 2)));
  EXPECT_TRUE(hooks.calls.empty());

  // Without a game kind wired in, the hooks refuse.
  hooks.Stop();
  // The recorder's answer is still true, so a refusal here can only come from the checker's
  // behaviour with no recorder in place.
  EXPECT_FALSE(CheckMoveAllowed(OnFoundation(5, Hearts(3), Hearts(4), 2)));
  // Puts the recorder back in force, the state it had when it was constructed, before it goes out
  // of scope.
  hooks.Start();
}

}  // namespace
