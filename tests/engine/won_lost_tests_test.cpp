// The won test of every special code, on hand-built tables.
#include "engine/won_lost_tests.h"

#include <functional>
#include <gtest/gtest.h>

#include "engine/rule_words.h"
#include "engine/scores.h"
#include "engine/state_words.h"
#include "foundation/cfg_record.h"
#include "tests/engine/game_state_test_support.h"
#include "tests/engine/legality_test_support.h"
#include "tests/engine/recorded_player_messages.h"
#include "tests/support/test_support.h"

namespace qbtest {
namespace {

class WonTest : public LegalityTest {
 protected:
  // Tests set topRankSum91 and rowSequenceScore to steer the engine's answer, and read repaints to
  // see whether it asked for a redraw.
  ScoreUi ui;
  MessageRecorder messages;
  RecordedPlayerMessages player;
};

// A pile climbing in one suit from the two to the King, with a gap on top.
std::string TwoToKingThenGap(int suitBase) {
  std::string pile;
  // Card codes run 13 to a suit, so a base of 13 gives 015 up to 026. That is twelve cards, and
  // the gap fills the thirteenth slot.
  for (int rank = 2; rank <= 13; ++rank) pile += IntToStrZero(suitBase + rank, 3);
  return pile + "000";
}

// Sixteen foundations in rows of four, each row's sum at its dealt target.
// The grid sum game's rows (tableau piles 1-4, 5-8, ...) at their targets.
void RowsAtTargets() {
  // Only the first pile of each row gets a card, ranks 2 to 5, and the row's target is set to the
  // same number. The other piles must already be empty, since nothing here clears them.
  GameRules().Set(rule::kTableauCount, 16);
  for (int row = 0; row < 4; ++row) {
    Engine().tableau[static_cast<size_t>(row * 4)] = PileOf({row + 2});
    MainGame().SetWord(state::kGridRowSum + row, row + 2);
  }
}

// One table and its expected result. The stage function runs on a freshly set up table, so it only
// has to add what its case needs.
struct WonCase {
  const char* name;
  int code;
  std::function<void()> stage;
  bool won;
};

// Fills the first count piles and leaves the rest as they were, so a case can change a single pile
// afterwards to break the pattern.
void EveryPile(int count, const std::string& pile) {
  for (int i = 0; i < count; ++i) Engine().tableau[static_cast<size_t>(i)] = pile;
}

TEST_F(WonTest, EachSpecialCodeHasItsOwnTable) {
  // The stages write through these references after SetUp has run again for each case, so SetUp
  // has to refill the engine's lists in place and not replace them with other objects.
  auto& t = Engine().tableau;
  auto& f = Engine().foundations;
  const std::vector<WonCase> cases = {
      {"cleared table, cards left on the second waste", 0, [] { SecondWaste() = PileOf({1, 2}); }, true},
      {"a reserve still holds a card", 0, [] { Reserve(3) = PileOf({5}); }, false},
      {"the stock still holds a card", -1, [] { Stock() = PileOf({5}); }, false},
      {"the visible stock still holds a card", 0, [] { Waste() = PileOf({5}); }, false},
      {"a pile outside those in use is not looked at", 0, [&] { t[8] = PileOf({5}); }, true},
      {"code 4: a pile of gaps only counts as empty", 4, [&] { t[2] = "000000"; }, true},
      {"code 4: a gap and a card", 4, [&] { t[2] = "000007"; }, false},
      {"code 0: a pile of gaps is not empty", 0, [&] { t[2] = "000000"; }, false},
      {"code 9: every grid pile filled", 9, [] { EveryPile(8, PileOf({4})); }, true},
      {"code 59: one grid pile empty", 59, [&] { EveryPile(8, PileOf({4})); t[5].clear(); }, false},
      {"code 21: four cards left on the first pile", 21, [&] { t[0] = FillerPile(4); }, true},
      {"code 22: five cards left", 22, [&] { t[0] = FillerPile(5); }, false},
      {"code 21: the stock not dealt out", 21, [&] { Stock() = PileOf({9}); }, false},
      {"code 27: one card on every pile", 27, [] { EveryPile(8, PileOf({12})); }, true},
      {"code 27: two on one pile", 27, [&] { EveryPile(8, PileOf({12})); t[7] = PileOf({1, 2}); }, false},
      {"code 31: an Ace alone on every pile", 31, [] { EveryPile(8, PileOf({Clubs(1)})); }, true},
      {"code 31: a two alone on one pile", 31, [&] { EveryPile(8, PileOf({Clubs(1)})); t[3] = PileOf({2}); }, false},
      {"code 31: the stock not empty", 31, [] { EveryPile(8, PileOf({Clubs(1)})); Stock() = PileOf({2}); }, false},
      {"code 32: four runs from the two, each before a gap", 32,
       [&] {
         // Four piles in use, one for each suit: s = 0 to 3 gives the bases 0, 13, 26 and 39.
         SetRule(rule::kTableauCount, 4);
         for (int s = 0; s < 4; ++s) t[static_cast<size_t>(s)] = TwoToKingThenGap(13 * s);
       },
       true},
      {"code 32: one pile's gap in slot 1", 32,
       [&] {
         SetRule(rule::kTableauCount, 4);
         for (int s = 0; s < 4; ++s) t[static_cast<size_t>(s)] = TwoToKingThenGap(13 * s);
         // The same twelve cards stay in order. Cutting the last three characters removes the gap
         // from the end, and the new 000 puts it in front.
         t[1] = "000" + t[1].substr(0, t[1].size() - 3);
       },
       false},
      {"code 32: a run broken by another suit", 32,
       [&] {
         SetRule(rule::kTableauCount, 1);
         // The ranks still climb 2, 3, 4, but the codes 002, 003 and 043 change suit at the last
         // card.
         t[0] = PileOf({Hearts(2), Hearts(3), Spades(4)}) + "000";
       },
       false},
      {"code 32: an empty pile has no gap", 32, [] { SetRule(rule::kTableauCount, 1); }, false},
      {"code 32: a run in one suit that starts at the three", 32,
       [&] {
         SetRule(rule::kTableauCount, 1);
         // One suit, climbing, with the gap on top, so the pile looks right apart from where it
         // starts and how far it goes.
         t[0] = PileOf({Hearts(3), Hearts(4), Hearts(5)}) + "000";
       },
       false},
      {"code 34: total reaches the target", 34, [] { SetCfgField(cfg_field::kGameScore, "120"); SetRule(rule::kScoreToWin, 120); }, true},
      {"code 47: total one short", 47, [] { SetCfgField(cfg_field::kGameScore, "119"); SetRule(rule::kScoreToWin, 120); }, false},
      {"code 40: a negative total above a negative target", 40, [] { SetCfgField(cfg_field::kGameScore, "-7"); SetRule(rule::kScoreToWin, -10); }, true},
      {"code 41: cards only on the first foundation", 41, [&] { f[0] = FillerPile(20); }, true},
      {"code 41: a card on the third foundation", 41, [&] { f[2] = PileOf({3}); }, false},
      {"code 43: nine down to one on a pile", 43, [&] { t[4] = PileOf({9, 21, 7, 45, 5, 4, 29, 2, 1}); }, true},
      {"code 43: eight of them", 43, [&] { t[4] = PileOf({21, 7, 45, 5, 4, 29, 2, 1}); }, false},
      {"code 43: nine cards out of order", 43, [&] { t[4] = PileOf({9, 21, 7, 45, 5, 29, 4, 2, 1}); }, false},
      {"code 44: the top ranks add up to 91", 44, [&] { ui.topRankSum91 = true; }, true},
      {"code 44: they do not", 44, [] {}, false},
      {"code 45: four piles hold cards", 45, [&] { for (int i : {0, 2, 5, 7}) t[static_cast<size_t>(i)] = PileOf({i + 1}); }, true},
      {"code 45: three piles", 45, [&] { for (int i : {0, 2, 5}) t[static_cast<size_t>(i)] = PileOf({i + 1}); }, false},
      {"code 45: five piles", 45, [&] { for (int i : {0, 1, 2, 5, 7}) t[static_cast<size_t>(i)] = PileOf({i + 1}); }, false},
      {"code 46: the row score reaches the target", 46, [&] { ui.rowSequenceScore = 40; SetRule(rule::kScoreToWin, 40); }, true},
      {"code 46: it does not", 46, [&] { ui.rowSequenceScore = 39; SetRule(rule::kScoreToWin, 40); }, false},
      {"code 48: one card among the gaps of the first pile", 48, [&] { t[0] = "000" + PileOf({17}) + "000"; }, true},
      {"code 48: two cards", 48, [&] { t[0] = PileOf({17, 18}); }, false},
      {"code 49: four cards on each of piles 1-24", 49, [] { EveryPile(24, FillerPile(4)); }, true},
      {"code 49: pile 24 holds three", 49, [&] { EveryPile(24, FillerPile(4)); t[23] = FillerPile(3); }, false},
      {"code 52: eight cards on the first reserve", 52, [] { Reserve(0) = FillerPile(8); }, true},
      {"code 52: seven", 52, [] { Reserve(0) = FillerPile(7); }, false},
      {"code 52: a tableau card left", 52, [&] { Reserve(0) = FillerPile(8); t[1] = PileOf({3}); }, false},
      {"code 55: the stock is empty, whatever the tableau", 55, [&] { t[0] = FillerPile(9); }, true},
      {"code 55: the stock is not", 55, [] { Stock() = FillerPile(1); }, false},
      {"code 58: the five foundations are not filled", 58, [&] { f[0] = PileOf({1}); }, false},
      {"code 57: an empty grid and no targets dealt", 57, [] { SetRule(rule::kTableauCount, 16); }, false},
      {"code 57: the foundations at the targets, the grid not", 57,
       [&] {
         // Starts from a winning grid and moves each row's card to the foundation at the same
         // index, so the foundations would match the targets while the grid no longer does.
         RowsAtTargets();
         SetRule(rule::kFoundationCount, 16);
         for (int row = 0; row < 4; ++row) {
           f[static_cast<size_t>(row * 4)] = t[static_cast<size_t>(row * 4)];
           t[static_cast<size_t>(row * 4)].clear();
         }
         // Leaves the grid with one card, so the last row adds up to 1 against a target of 5 and
         // the other rows to 0.
         t[15] = PileOf({1});
       },
       false},
      {"code 57: every row at its target", 57,
       RowsAtTargets, true},
      {"code 57: one row short", 57,
       [] {
         RowsAtTargets();
         // The last row still holds its 5, so raising its target to 9 spoils that row alone while
         // the other three stay matched.
         MainGame().SetWord(state::kGridRowSum + 3, 9);
       },
       false},
      {"an unknown code: the table cleared", 99, [] {}, true},
      {"an unknown code: a tableau card left", 99, [&] { t[0] = PileOf({3}); }, false},
  };
  for (const WonCase& c : cases) {
    SetUp();
    ui.Reset();
    // The code is set before the stage runs, which leaves the stage free to add the other rules
    // its case needs, such as the pile count or the score to win.
    SetRule(rule::kSpecialGameCode, c.code);
    c.stage();
    EXPECT_EQ(IsGameWon(), c.won) << c.name;
  }
}

// Asking whether the game is won must have no visible effect, since it can be asked many times.
// The message and the repaint come only from the separate announcement.
TEST_F(WonTest, TheSum91TestShowsNothingItselfTheEndOfTheGameAnnouncesIt) {
  SetRule(rule::kSpecialGameCode, 44);
  ui.topRankSum91 = true;
  // Three calls in a row would leave three messages if the query itself announced the win.
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(IsGameWon());
  EXPECT_TRUE(player.Shown().empty());
  EXPECT_EQ(ui.repaints, 0);

  AnnounceSpecialWin();
  ASSERT_EQ(player.Shown().size(), 1u);
  EXPECT_EQ(player.Shown()[0].kind, PlayerMessageKind::kInformation);
  EXPECT_EQ(player.Shown()[0].text, "Your sequence is equal to 91.\nThe game is won.");
  EXPECT_EQ(player.Shown()[0].caption, "Game won");
  EXPECT_TRUE(messages.Requests().empty()) << "the engine opens no box of its own";
  EXPECT_EQ(ui.repaints, 1);

  // Neither call may add a message: first the code is still 44 but the sum no longer holds, then
  // the code is 0 as well. The count stays at the one message shown earlier.
  ui.topRankSum91 = false;
  AnnounceSpecialWin();
  SetRule(rule::kSpecialGameCode, 0);
  AnnounceSpecialWin();
  EXPECT_EQ(player.Shown().size(), 1u);
}

TEST_F(WonTest, TheTableIsClearedQueryReadsOnlyThePilesInUse) {
  EXPECT_TRUE(IsTableCleared());
  Reserve(5) = PileOf({1});  // beyond the four reserves in use
  EXPECT_TRUE(IsTableCleared());
  // Raising the count to six brings index 5 into use, so the card that was ignored a moment ago
  // now keeps the table from being cleared.
  SetRule(rule::kReserveCount, 6);
  EXPECT_FALSE(IsTableCleared());
  // Rule values past the lists' sizes are kept to them.
  SetRule(rule::kReserveCount, 500);
  SetRule(rule::kTableauCount, 500);
  // Takes away the only card on the table, so the last check depends just on the oversized counts
  // being cut down to the lists.
  Reserve(5).clear();
  EXPECT_TRUE(IsTableCleared());
}

}  // namespace
}  // namespace qbtest
