// The score of the table per special code, the general card score, the
// running total and the lost test of the clock game.
#include "engine/special_game_states.h"

#include <functional>
#include <gtest/gtest.h>

#include "engine/game_kind_hooks.h"
#include "engine/rule_words.h"
#include "engine/scores.h"
#include "engine/state_words.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "tests/engine/game_state_test_support.h"
#include "tests/engine/legality_test_support.h"
#include "tests/engine/recorded_player_messages.h"
#include "tests/support/test_support.h"

namespace qbtest {
namespace {

// Shared stage for the score tests. ui works both ways: a test sets values on it that the score
// reads, such as twinMatches, and it records what the engine shows, such as the totals in shown.
class ScoreTest : public LegalityTest {
 protected:
  void SetUp() override {
    LegalityTest::SetUp();
    // Deck size 52 and scoring mode "01" give the -52 that most expected scores below start from.
    SetRule(rule::kDeckSize, 52);
    SetCfgField(cfg_field::kScoringMode, "01");
  }
  static void SetTotal(int total) { SetCfgField(cfg_field::kGameScore, IntToStr(total)); }
  ScoreUi ui;
  GameEndUi end;
  MessageRecorder messages;
  RecordedPlayerMessages player;
};

// Builds a pile from consecutive card codes, both ends included, three digits each: RunFrom(2, 4)
// is "002003004". A first code above the last gives an empty pile.
std::string RunFrom(int first, int last) {
  std::string pile;
  for (int code = first; code <= last; ++code) pile += IntToStrZero(code, 3);
  return pile;
}

// One row of the table: stage lays out the cards, rules and ui values after a fresh SetUp, and
// code goes straight to ComputeSpecialScore without being set as a rule.
struct ScoreCase {
  const char* name;
  int code;
  std::function<void()> stage;
  int score;
};

TEST_F(ScoreTest, EachSpecialCodeScoresItsTable) {
  // These references are bound once, before the loop runs SetUp again, so the stages depend on
  // SetUp refilling the same lists rather than replacing them.
  auto& t = Engine().tableau;
  auto& f = Engine().foundations;
  // A miss costs a different amount per code: with five cards on the second waste and one miss,
  // code 37 gives 20 - 2 and code 39 gives 14 - 1.
  auto misses = [](int n) { MainGame().SetWord(state::kMemoryMisses, n); };
  const std::vector<ScoreCase> cases = {
      {"32: four runs two to King before a gap", 32,
       [&] {
         SetRule(rule::kTableauCount, 4);
         // For s = 1 this is codes 15 to 26, the two to the King of one suit. Twelve cards at five
         // points make 60 a pile, so four piles give -52 + 240 = 188; the "000" slot is the gap
         // that ends the run.
         for (int s = 0; s < 4; ++s) t[static_cast<size_t>(s)] = RunFrom(13 * s + 2, 13 * s + 13) + "000";
       },
       -52 + 4 * 60},
      {"32: a three at the bottom scores nothing", 32, [&] { t[0] = PileOf({Hearts(3), Hearts(4), Hearts(5)}) + "000"; }, -52},
      {"32: the run ends at the first break; the last slot never counts", 32,
       [&] { t[0] = PileOf({Spades(2), Spades(3), Hearts(4), Hearts(5), Spades(4)}); },
       -52 + 10},
      {"32: the start count", 32, [] { SetRule(rule::kScoreBase, 4); }, 20 - 52},
      {"34: an empty first pile", 34, [&] { t[1] = PileOf({15}); }, -52},
      {"34: a first pile on another card", 34, [&] { t[0] = PileOf({2}); t[1] = PileOf({2}); }, -52},
      {"34: piles in order from their Aces", 34, [&] { t[0] = PileOf({14, 30}); t[1] = PileOf({2}); t[2] = PileOf({9}); }, -52 + 20},
      {"35: ten per card on the second waste", 35, [] { SecondWaste() = FillerPile(3); }, -52 + 30},
      {"36: the ace-to-king run less the misses", 36, [&] { ui.aceToKingLength = 4; misses(2); }, -52 + 60 - 2},
      {"37: five cards are two pairs", 37, [&] { SecondWaste() = FillerPile(5); misses(1); }, -52 + 20 - 2},
      {"38: ten per twin match", 38, [&] { ui.twinMatches = 3; }, -52 + 30},
      {"39: seven per pair less the misses", 39, [&] { SecondWaste() = FillerPile(5); misses(1); }, -52 + 14 - 1},
      {"40: face-up cards of their pile's rank", 40,
       [&] {
         // The first pile wants Aces: the heart counts, the club is turned down on the next line
         // and the two has the wrong rank. With the two of hearts on the second pile that makes
         // two cards at five points.
         t[0] = PileOf({Hearts(1), Clubs(1), Spades(2)});
         SetCardFaceFlag(Engine().cardList, Clubs(1), '0');
         t[1] = PileOf({Hearts(2)});
       },
       -52 + 10},
      {"41: twenty per empty foundation after the first", 41, [&] { f[1] = PileOf({1}); }, -52 + 40},
      {"42: ranks 5, 9, 7 from the bottom", 42, [&] { t[0] = PileOf({Hearts(5), Clubs(9), Spades(7)}); }, -52 + 10},
      {"42: King is followed by Ace", 42, [&] { t[0] = PileOf({Hearts(12), Hearts(13), Clubs(1), Clubs(2)}); }, -52 + 20},
      {"43: a pile of nine down to one", 43, [&] { t[2] = PileOf({9, 8, 7, 6, 5, 4, 3, 2, 1}); t[3] = FillerPile(9); }, -52 + 225},
      {"44: the top ranks make 91", 44, [&] { SetRule(rule::kDeckSize, 104); ui.topRankSum91 = true; }, 150},
      {"44: they do not", 44, [] { SetRule(rule::kDeckSize, 104); }, -104},
      {"46: the row sequence score", 46, [&] { ui.rowSequenceScore = 17; }, 17},
      {"47: every tableau pile empty", 47, [] { SecondWaste() = FillerPile(3); }, 208},
      {"47: five per card on the second waste", 47, [&] { SecondWaste() = FillerPile(3); t[4] = PileOf({1}); }, -52 + 15},
      {"48: the second foundation's cards", 48, [&] { SetRule(rule::kScoreBase, 2); f[1] = FillerPile(6); f[0] = FillerPile(4); }, 10 - 52 + 30},
      {"49: piles 1-24 whatever the piles in use", 49,
       [&] {
         // Twenty-four piles of one card at five points make 120; the five cards on pile 31 lie
         // outside the range and must add nothing.
         for (int i = 0; i < 24; ++i) t[static_cast<size_t>(i)] = PileOf({i + 1});
         t[30] = FillerPile(5);
       },
       -52 + 120},
      {"55: five per tableau card", 55, [&] { t[0] = FillerPile(3); t[7] = FillerPile(2); }, -52 + 25},
      {"57: the rows do not match", 57, [] { MainGame().SetWord(state::kGridRowSum, 10); }, -52},
      {"57: the rows match", 57, [] {}, 48},
      {"0: the general card score", 0, [&] { f[0] = FillerPile(2); }, -52 + 10},
      {"an unlisted code: the general card score", 12, [] { SecondWaste() = FillerPile(1); }, -52 + 5},
  };
  for (const ScoreCase& c : cases) {
    // Each case needs a clean stage, or the rules and cards of the one before would leak into its
    // score. ui is a member that this SetUp does not clear, hence the separate Reset.
    SetUp();
    ui.Reset();
    c.stage();
    EXPECT_EQ(ComputeSpecialScore(c.code).score, c.score) << c.name;
  }
}

struct CardScoreCase {
  const char* name;
  std::function<void()> stage;
  int score;
};

TEST_F(ScoreTest, TheGeneralCardScore) {
  // The negative start depends on the deck variant as well as its size: variant 1 starts at -32,
  // or -64 with 104 cards, variant 2 at -28, and variant 7 at 0. The start count adds five per
  // point, so 4 lifts -52 to -32.
  const std::vector<CardScoreCase> cases = {
      {"a full deck", [] {}, -52},
      {"the stripped decks", [] { SetRule(rule::kDeckVariant, 1); }, -32},
      {"the stripped double deck", [] { SetRule(rule::kDeckVariant, 1); SetRule(rule::kDeckSize, 104); }, -64},
      {"the short deck", [] { SetRule(rule::kDeckVariant, 2); }, -28},
      {"another deck variant", [] { SetRule(rule::kDeckVariant, 7); }, 0},
      {"five per card on the foundations in use and on the second waste",
       [] {
         // Six cards count here, 3 + 1 on foundations in use and 2 on the second waste, giving -52
         // + 30 = -22. Counting the nine on the fifth foundation too would give 23.
         Foundation(0) = FillerPile(3);
         Foundation(3) = FillerPile(1);
         Foundation(4) = FillerPile(9);  // not in use
         SecondWaste() = FillerPile(2);
       },
       -52 + 30},
      {"the start count", [] { SetRule(rule::kScoreBase, 4); }, -32},
      {"jokers in play cost five each", [] { SetRule(rule::kJokersInPlay, 1); SetRule(rule::kJokerCount, 2); }, -62},
      {"jokers left out of the game cost nothing", [] { SetRule(rule::kJokersInPlay, 0); SetRule(rule::kJokerCount, 2); }, -52},
      {"another scoring mode", [] { SetCfgField(cfg_field::kScoringMode, "02"); Foundation(0) = FillerPile(3); }, 0},
  };
  for (const CardScoreCase& c : cases) {
    SetUp();
    c.stage();
    EXPECT_EQ(ComputeCardScore(), c.score) << c.name;
  }
}

// Two points at five each lift -40 to -30, and the total is kept as text in the record. In mode
// "00" the total stays but is shown again, so shown gains a second -30.
TEST_F(ScoreTest, AddScoreAddsFivePerPointInTheCardScoringModeOnly) {
  SetTotal(-40);
  AddScore(2, false);
  EXPECT_EQ(GetRunningScore(), -30);
  EXPECT_EQ(GetCfgField(cfg_field::kGameScore), "-30");
  EXPECT_EQ(ui.shown, std::vector<int>{-30});

  SetCfgField(cfg_field::kScoringMode, "00");
  AddScore(3, false);
  EXPECT_EQ(GetRunningScore(), -30);
  EXPECT_EQ(ui.shown, (std::vector<int>{-30, -30}));
}

TEST_F(ScoreTest, AddScoreRecomputedTakesTheTablesScore) {
  SetTotal(400);
  Foundation(0) = FillerPile(4);
  // With true the total is worked out from the table: the stored 400 and the one point are both
  // dropped, leaving -52 plus four foundation cards at five.
  AddScore(1, true);
  EXPECT_EQ(GetRunningScore(), -52 + 20);
  EXPECT_EQ(ui.shown.back(), -32);
}

TEST_F(ScoreTest, PokerSquaresKeepTheirOwnTotal) {
  for (int code : {9, 59}) {
    SetUp();
    ui.Reset();
    // Set before the hooks are fetched, because the hooks go by the special game code.
    SetRule(rule::kSpecialGameCode, code);
    SetTotal(77);
    KindHooks().scoring.addScore(4, false);
    KindHooks().scoring.addScore(4, true);
    CheckSpecialGameState();
    EXPECT_EQ(GetRunningScore(), 77);
    EXPECT_TRUE(ui.shown.empty());
    // The two addScore calls and the state check together ask for a single poker scoring, with -1,
    // and leave the total at 77.
    EXPECT_EQ(ui.pokerScored, std::vector<int>{-1});
  }
}

TEST_F(ScoreTest, TheStateCheckStoresAndShowsTheScore) {
  SetRule(rule::kSpecialGameCode, 35);
  SecondWaste() = FillerPile(4);
  CheckSpecialGameState();
  EXPECT_EQ(GetRunningScore(), -12);
  EXPECT_EQ(ui.shown, std::vector<int>{-12});
  EXPECT_TRUE(player.Shown().empty());
  EXPECT_EQ(ui.foundationHints + ui.faceTexts, 0);
}

TEST_F(ScoreTest, TheLabelsOfTheFoundationsFollowTheirGames) {
  // No SetUp between the codes, so the counter adds up: one foundation hint for each code makes
  // two.
  for (int code : {10, 50}) {
    SetRule(rule::kSpecialGameCode, code);
    CheckSpecialGameState();
  }
  EXPECT_EQ(ui.foundationHints, 2);
  // Code 0 takes the special codes out of play, so the face texts counted below come from
  // foundation methods 72 and 75.
  SetRule(rule::kSpecialGameCode, 0);
  SetRule(rule::kFoundationMethod, 72);
  CheckSpecialGameState();
  SetRule(rule::kFoundationMethod, 75);
  CheckSpecialGameState();
  EXPECT_EQ(ui.faceTexts, 2);
}

// Stages a clock game at the point of loss: four face-up Kings on the thirteenth pile, index 12,
// with a game running. Under code 40 they are worth 20 points, so the score is -32.
class ClockLostTest : public ScoreTest {
 protected:
  void SetUp() override {
    ScoreTest::SetUp();
    SetRule(rule::kSpecialGameCode, 40);
    SetRule(rule::kTableauCount, 13);
    Tableau(12) = PileOf({Hearts(13), Diamonds(13), Clubs(13), Spades(13)});
    SetGameFlag(game_flag::kGameInProgress, 1);
  }
};

TEST_F(ClockLostTest, FourKingsUpBeforeTheCountIsCompleteLoseTheGame) {
  // The score of -32 is short of 260, so the state check ends the game: one message, one finish
  // and one emptied table, with the score still stored.
  SetRule(rule::kFourKingsScore, 260);
  CheckSpecialGameState();
  ASSERT_EQ(player.Shown().size(), 1u);
  EXPECT_EQ(player.Shown()[0].text, "The game is lost.");
  EXPECT_EQ(end.finished, 1);
  EXPECT_EQ(ui.emptyTables, 1);
  EXPECT_GE(ui.repaints, 1);
  EXPECT_EQ(GetRunningScore(), -52 + 20);
}

TEST_F(ClockLostTest, NothingHappensWhenTheScoreIsCompleteOrAKingIsDownOrNoGameRuns) {
  // Each stage takes away one condition of the loss: the score equals the target of -32, a King
  // lies face down, no game is running, or the pile is cut to nine characters, which is three
  // cards.
  const std::vector<std::function<void()>> stages = {
      [] { SetRule(rule::kFourKingsScore, -32); },
      [] { SetRule(rule::kFourKingsScore, 260); SetCardFaceFlag(Engine().cardList, Clubs(13), '0'); },
      [] { SetRule(rule::kFourKingsScore, 260); SetGameFlag(game_flag::kGameInProgress, 0); },
      [] { SetRule(rule::kFourKingsScore, 260); Tableau(12).resize(9); },
  };
  for (const auto& stage : stages) {
    // Puts the four Kings and the running game back for the next stage. The recorders are not
    // reset here, so the zero counts below hold for all stages so far.
    SetUp();
    stage();
    CheckSpecialGameState();
    EXPECT_TRUE(player.Shown().empty());
    EXPECT_EQ(end.finished, 0);
  }
}

}  // namespace
}  // namespace qbtest
