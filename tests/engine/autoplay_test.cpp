// Autoplay on staged positions of the games of our data: near-won tables
// finish and end the game; reserves are tried again after each tableau
// card; face-down tops turn up only where the game and the player want it.
#include "engine/autoplay.h"

#include <gtest/gtest.h>

#include "engine/game_rules.h"
#include "engine/pile_access.h"
#include "engine/state_words.h"
#include "engine/undo_redo.h"
#include "engine/won_lost_tests.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "tests/engine/engine_test_support.h"
#include "tests/engine/game_state_test_support.h"
#include "tests/engine/legality_test_support.h"
#include "tests/support/project_games.h"

namespace qbtest {
namespace {

// Each test loads the rules of a real game, stages only the cards it needs and lets autoplay run.
// The end object records the cards that moved, in order, and how often the game was finished.
class AutoplayTest : public ::testing::Test {
 protected:
  // The in-progress flag is raised after the reset, so the reset cannot undo it; autoplay refuses
  // to move without it. The function returns void because ASSERT_TRUE leaves it with a plain
  // return on failure.
  void Play(int game) {
    SetCfgField(cfg_field::kGameNumber, IntToStrZero(game, 4));
    ASSERT_TRUE(LoadCurrentGameRules());
    ResetGameState();
    SetGameFlag(game_flag::kGameInProgress, 1);
  }
  static std::string& Tableau(int i) { return Engine().tableau[static_cast<size_t>(i)]; }
  static std::string& Foundation(int i) { return Engine().foundations[static_cast<size_t>(i)]; }
  static std::string& Reserve(int i) { return Engine().reserves[static_cast<size_t>(i)]; }
  // Ace up to `rank` of the suit whose ace is `ace`.
  static std::string UpTo(int ace, int rank) {
    // Three digits per card, lowest rank first: ace 1 and rank 3 give "001002003". This leans on
    // the codes of a suit following one another.
    std::string pile;
    for (int k = 0; k < rank; ++k) pile += IntToStrZero(ace + k, 3);
    return pile;
  }
  static int CardsOnFoundations() {
    int cards = 0;
    // Counts over all 16 foundations, so the total does not depend on which of them a suit was
    // built on.
    for (int f = 0; f < 16; ++f) cards += PileCardCount(FoundationPile(f));
    return cards;
  }
  // A win has to show in every place at once: the won flag, exactly one finish call, an empty
  // table and the full 52 cards on the foundations.
  void ExpectWonAndEnded() {
    EXPECT_TRUE(GetGameFlag(game_flag::kWonByLastMove));
    EXPECT_EQ(end.finished, 1);
    EXPECT_TRUE(IsTableCleared());
    EXPECT_EQ(CardsOnFoundations(), 52);
    EXPECT_FALSE(GetGameFlag(game_flag::kGameJustEnded));
  }

  // Members are built in this order and destroyed in reverse, so the engine table exists before
  // the two interface objects and outlives them.
  EngineTable table{ProjectDefinitions()};
  GameEndUi end;
  ScoreUi scores;
};

// The foundations hold 4 x 10 cards and the piles the other 12. Only the jacks can go at first:
// the queen of diamonds on pile 0 waits for the jack on pile 3, so one pass over the piles is not
// enough.
TEST_F(AutoplayTest, FinishesANearWonKlondikeTurningTheHiddenKingsUp) {
  Play(kKlondike);
  Foundation(0) = UpTo(Hearts(1), 10);
  Foundation(1) = UpTo(Diamonds(1), 10);
  Foundation(2) = UpTo(Clubs(1), 10);
  Foundation(3) = UpTo(Spades(1), 10);
  // Each pile needs another's card first; the kings lie face down.
  Tableau(0) = PileOf({Spades(13), Diamonds(12), Hearts(11)});
  Tableau(1) = PileOf({Hearts(13), Clubs(12), Spades(11)});
  Tableau(2) = PileOf({Diamonds(13), Spades(12), Clubs(11)});
  Tableau(3) = PileOf({Clubs(13), Hearts(12), Diamonds(11)});
  // A king left face down could not be played, so the win also depends on autoplay turning each
  // one up once it is uncovered.
  for (int king : {Spades(13), Hearts(13), Diamonds(13), Clubs(13)}) SetCardFaceFlag(Engine().cardList, king, '0');

  EXPECT_TRUE(AutoPlayToFoundations(false));
  ExpectWonAndEnded();
  EXPECT_EQ(end.flown.size(), 12u);
  for (int f = 0; f < 4; ++f) EXPECT_EQ(PileCardCount(FoundationPile(f)), 13) << f;
}

// The foundations start with 12 + 11 + 12 + 12 = 47 cards. The last five depend on each other: the
// king of diamonds on pile 5 waits for the queen on pile 0, which also covers the king of clubs.
TEST_F(AutoplayTest, FinishesANearWonFreecellFromTheCellsAndThePiles) {
  Play(kFreecell);
  Foundation(0) = UpTo(Hearts(1), 12);
  Foundation(1) = UpTo(Diamonds(1), 11);
  Foundation(2) = UpTo(Clubs(1), 12);
  Foundation(3) = UpTo(Spades(1), 12);
  Reserve(0) = PileOf({Hearts(13)});
  Reserve(2) = PileOf({Spades(13)});
  Tableau(0) = PileOf({Clubs(13), Diamonds(12)});
  Tableau(5) = PileOf({Diamonds(13)});

  EXPECT_TRUE(AutoPlayToFoundations(false));
  ExpectWonAndEnded();
}

// The queen of hearts in the cell can go only after the jack from pile 0. She then flies before
// the jack of diamonds on pile 1, which shows that the cells are looked at again before the next
// pile. The two clubs have no foundation to go to, so the game is not won.
TEST_F(AutoplayTest, ReservesAreTriedAgainAfterEachTableauCard) {
  Play(kFreecell);
  Foundation(0) = UpTo(Hearts(1), 10);
  Foundation(1) = UpTo(Diamonds(1), 10);
  Reserve(0) = PileOf({Hearts(12)});
  Tableau(0) = PileOf({Clubs(5), Hearts(11)});
  Tableau(1) = PileOf({Clubs(6), Diamonds(11)});

  EXPECT_TRUE(AutoPlayToFoundations(false));
  EXPECT_EQ(end.flown, (std::vector<int>{Hearts(11), Hearts(12), Diamonds(11)}));
  EXPECT_FALSE(GetGameFlag(game_flag::kWonByLastMove));
  EXPECT_EQ(end.finished, 0);
}

// The jack goes first and frees the queen: two moves and two steps, so each card can be taken back
// singly.
TEST_F(AutoplayTest, EachAutoplayMoveIsAnUndoStepOfItsOwn) {
  Play(kFreecell);
  Foundation(0) = UpTo(Hearts(1), 10);
  Tableau(0) = PileOf({Clubs(5), Hearts(12), Hearts(11)});
  EXPECT_TRUE(AutoPlayToFoundations(false));
  EXPECT_EQ(UndoStepCount(), 2);
  EXPECT_EQ(Tableau(0), PileOf({Clubs(5)}));
}

TEST_F(AutoplayTest, NothingMovesWhileAutoplayIsOffOrNoGameRuns) {
  Play(kFreecell);
  Foundation(0) = UpTo(Hearts(1), 10);
  Tableau(0) = PileOf({Hearts(11)});
  end.autoplayOn = false;
  EXPECT_FALSE(AutoPlayToFoundations(false));
  // Autoplay is switched back on first, so the second refusal can only come from the game not
  // running.
  end.autoplayOn = true;
  SetGameFlag(game_flag::kGameInProgress, 0);
  EXPECT_FALSE(AutoPlayToFoundations(false));
  EXPECT_EQ(Tableau(0), PileOf({Hearts(11)}));
  EXPECT_TRUE(end.flown.empty());
}

// Passing true makes autoplay ask before it moves anything. The list of shown messages grows over
// both calls, hence 1 and then 2.
TEST_F(AutoplayTest, TheAskedQuestionIsAboutAutoplayAndCancelMovesNothing) {
  Play(kFreecell);
  Foundation(0) = UpTo(Hearts(1), 10);
  Tableau(0) = PileOf({Hearts(11)});
  table.player.Answer(false);
  EXPECT_FALSE(AutoPlayToFoundations(true));
  ASSERT_EQ(table.player.Shown().size(), 1u);
  EXPECT_EQ(table.player.Shown()[0].kind, PlayerMessageKind::kOkCancel);
  EXPECT_EQ(table.player.Shown()[0].text, kAutoplayQuestion);
  EXPECT_EQ(table.player.Shown()[0].caption, "Autoplay");
  EXPECT_EQ(Tableau(0), PileOf({Hearts(11)}));

  table.player.Answer(true);
  EXPECT_TRUE(AutoPlayToFoundations(true));
  ASSERT_EQ(table.player.Shown().size(), 2u);
  EXPECT_EQ(Tableau(0), "");
  EXPECT_TRUE(table.messages.Requests().empty()) << "the engine opens no box of its own";
}

// The jack of hearts fits the foundation, but a face-down card is not played. The nine of spades
// has no foundation to go to, so it shows the turning alone, without a move.
TEST_F(AutoplayTest, FaceDownTopsStayDownWhenThePlayerTurnsThemHimself) {
  Play(kKlondike);
  Foundation(0) = UpTo(Hearts(1), 10);
  Tableau(0) = PileOf({Hearts(11)});
  Tableau(1) = PileOf({Clubs(4), Spades(9)});
  SetCardFaceFlag(Engine().cardList, Hearts(11), '0');
  SetCardFaceFlag(Engine().cardList, Spades(9), '0');
  SetCfgField(cfg_field::kAutomaticFaceUp, "N");  // Automatic_FaceUp
  EXPECT_FALSE(AutoPlayToFoundations(false));
  EXPECT_TRUE(IsCardFaceDown(Hearts(11)));
  EXPECT_TRUE(IsCardFaceDown(Spades(9)));

  SetCfgField(cfg_field::kAutomaticFaceUp, "Y");
  EXPECT_TRUE(AutoPlayToFoundations(false));
  EXPECT_EQ(Tableau(0), "");
  EXPECT_FALSE(IsCardFaceDown(Spades(9)));
  // The turn joined the move before it: one step, the jack's.
  EXPECT_EQ(UndoStepCount(), 1);
}

// The tutor mode gets its move although autoplay is off. The queen would fit once the jack is up,
// yet she stays, because one call makes one move.
TEST_F(AutoplayTest, TheTutorMakesOneMoveAtATime) {
  Play(kFreecell);
  end.autoplayOn = false;
  MainGame().SetWord(state::kTutorMode, 3);  // the demo player
  Foundation(0) = UpTo(Hearts(1), 10);
  Tableau(0) = PileOf({Hearts(12), Hearts(11)});
  EXPECT_TRUE(AutoPlayToFoundations(false));
  EXPECT_EQ(Tableau(0), PileOf({Hearts(12)}));
}

}  // namespace
}  // namespace qbtest
