// The layout driver: card sizes forced for small screens and given back, the
// advice that goes with them, the commands that follow the rules, the fan
// steps and the play area.
#include <gtest/gtest.h>

#include "engine/rule_words.h"
#include "engine/state_words.h"
#include "tests/support/project_games.h"
#include "tests/view/layout_test_support.h"
#include "view/pile_layout.h"

namespace {

using qbtest::LayoutTable;

using qbtest::kKlondike;
using qbtest::kSpiderOneSuit;  // needs 800-pixel screens (rules word 38 = 1)
constexpr int kBakersDozen = 7;   // needs 1024-pixel screens (rules word 38 = 2)
constexpr int kMontana = 237;     // 1024 pixels: four rows of thirteen cards side by side
constexpr int kExpertMemory = 664;  // 1024 pixels: four rows of thirteen
constexpr int kMemory64 = 663;    // 1024 pixels: rows of eleven

TEST(TableLayoutDriver, LargeCardsGiveWayOnAScreenTooNarrowAndComeBackAfter) {
  LayoutTable table(1024, 768);
  SetCfgField(cfg_field::kCardSet, "004");
  table.Prepare(kBakersDozen, "S");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSize), "B");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSet), "001");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSizeAside), "S");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSetAside), "004");
  EXPECT_EQ(CardWidth(), 71);
  ASSERT_EQ(table.host.adviceKeys, std::vector<std::string>{"Msg_Cards_Large"});
  EXPECT_EQ(table.host.adviceTexts[0],
            "You have selected the Large size Card Set. It's possible to play Baker's Dozen using the Normal size "
            "Card Set.");
  EXPECT_EQ(table.host.advicePages[0], 0);
  EXPECT_EQ(table.host.repaints, 1);

  // A game that fits gives the user's own size and card set back.
  table.Prepare(kKlondike, "B");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSize), "S");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSet), "004");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSizeAside), "");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSetAside), "");
  EXPECT_EQ(CardWidth(), 85);
  EXPECT_TRUE(table.host.CommandEnabled(MainCommand::Customize));

  // Chosen again: forced again, but the advice was shown once this run; the
  // main windows are repainted all the same.
  table.Prepare(kBakersDozen, "S");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSize), "B");
  EXPECT_EQ(table.host.adviceKeys.size(), 1u);
  EXPECT_EQ(table.host.repaints, 2);

  // While the forced size lasts, choosing the game again forces it without
  // raising any advice.
  table.Prepare(kBakersDozen, "B");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSizeAside), "S");
  EXPECT_EQ(table.host.repaints, 2);
}

TEST(TableLayoutDriver, ForcedSetFollowsTheColoursOfTheDisplay) {
  LayoutTable table(1024, 768);
  table.host.colours = 256;
  table.Prepare(kBakersDozen, "S");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSize), "B");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSet), "003");
}

TEST(TableLayoutDriver, MediumOrSmallCardsAreNotForcedButTheSizeCountsAsTested) {
  for (const char* size : {"M", "L"}) {
    SCOPED_TRACE(size);
    LayoutTable table(1024, 768);
    table.Prepare(kBakersDozen, size);
    EXPECT_EQ(GetCfgField(cfg_field::kCardSize), size);
    EXPECT_EQ(GetCfgField(cfg_field::kCardSizeAside), "");
    EXPECT_TRUE(table.host.adviceKeys.empty());
    EXPECT_EQ(MainGame().Word(state::kCardSizeTested), 1);
  }
}

TEST(TableLayoutDriver, EachScreenCaseForcesItsOwnSizeWithItsOwnAdvice) {
  struct Case {
    int width;
    int game;
    const char* asked;
    const char* forced;
    const char* advice;  // "" none
  };
  const Case cases[] = {
      {640, kSpiderOneSuit, "B", "M", "Msg_Cards_Medium_640x480"},
      {640, kSpiderOneSuit, "M", "M", ""},
      {800, kBakersDozen, "B", "M", "Msg_Cards_Medium_800x600"},
      {1024, kBakersDozen, "B", "B", ""},
      {640, kKlondike, "S", "B", "Msg_Cards_Large"},
      {800, kSpiderOneSuit, "S", "B", "Msg_Cards_Large"},
      {800, kKlondike, "S", "S", ""},
      // No screen rule at 1100 pixels, but thirteen large cards side by side
      // are wider than the window: the largest size that fits, without advice.
      {1100, kBakersDozen, "S", "B", ""},
      {1600, kBakersDozen, "S", "S", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " asking " + c.asked + " for game " + std::to_string(c.game));
    LayoutTable table(c.width, 768);
    table.Prepare(c.game, c.asked);
    EXPECT_EQ(GetCfgField(cfg_field::kCardSize), c.forced);
    if (*c.advice) {
      EXPECT_EQ(table.host.adviceKeys, std::vector<std::string>{c.advice});
    } else {
      EXPECT_TRUE(table.host.adviceKeys.empty());
    }
  }
}

TEST(TableLayoutDriver, AdviceFlagsAreSharedByThe800AndLargeCardAdvice) {
  LayoutTable table(800, 600);
  table.Prepare(kBakersDozen, "B");  // 800 advice
  SetCfgField(cfg_field::kCardSizeAside, "");
  SetCfgField(cfg_field::kCardSetAside, "");
  table.Prepare(kSpiderOneSuit, "S");  // large-card advice: its flag is already set
  EXPECT_EQ(GetCfgField(cfg_field::kCardSize), "B");
  EXPECT_EQ(table.host.adviceKeys, std::vector<std::string>{"Msg_Cards_Medium_800x600"});
  EXPECT_EQ(MainGame().Word(state::kCardSetAdviceShown), 1);
  EXPECT_EQ(MainGame().Word(state::kSmallScreenAdviceShown), 0);
}

TEST(TableLayoutDriver, AStaleSavedSizeIsRestoredOnAWideScreen) {
  LayoutTable table(1280, 1024);
  SetCfgField(cfg_field::kCardSizeAside, "S");
  SetCfgField(cfg_field::kCardSetAside, "002");
  table.Prepare(kBakersDozen, "B");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSize), "S");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSet), "002");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSizeAside), "");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSetAside), "");
}

TEST(TableLayoutDriver, CardSizeIsAppliedOnlyWhenItOrTheCardClassChanges) {
  LayoutTable table;
  table.Prepare(kKlondike, "B");
  const int applied = table.host.cardSizeApplied;
  EXPECT_GE(applied, 1);  // word 124 starts at 4, the card class is 0
  table.Prepare(kKlondike, "B");
  EXPECT_EQ(table.host.cardSizeApplied, applied);
  EXPECT_EQ(MainGame().Word(state::kAppliedSpadePictures), 0);
}

TEST(TableLayoutDriver, CommandsFollowTheRulesAndAreTouchedOnlyWhenTheyChange) {
  LayoutTable table;
  table.Prepare(kKlondike, "B");  // autoplay, tutor, saving
  for (MainCommand command : {MainCommand::Autoplay, MainCommand::TutorSuggestMove, MainCommand::TutorDemo,
                              MainCommand::Save, MainCommand::SaveSmallToolbar, MainCommand::SnapshotPosition,
                              MainCommand::HoldAndExit, MainCommand::UndoRedo}) {
    EXPECT_TRUE(table.host.CommandEnabled(command)) << static_cast<int>(command);
  }
  const int changes = table.host.commandChanges;
  table.Prepare(kKlondike, "B");
  EXPECT_EQ(table.host.commandChanges, changes);
  table.Prepare(kSpiderOneSuit, "B");  // no autoplay
  EXPECT_FALSE(table.host.CommandEnabled(MainCommand::Autoplay));
  EXPECT_TRUE(table.host.CommandEnabled(MainCommand::TutorDemo));
  EXPECT_EQ(table.host.commandChanges, changes + 1);
}

TEST(TableLayoutDriver, FanStepsFollowTheCardSizeAndTheFanModes) {
  LayoutTable table;
  struct Case {
    const char* size;
    int tableauMode, reserveMode, perColumn;
    int w66, w68, w67, w69, w85, w103, w104;
  };
  const Case cases[] = {
      {"S", 1, 0, 0, 18, 4, 0, 0, 0, 12, 8},  {"M", 1, 0, 0, 14, 4, 0, 0, 0, 8, 6},
      {"L", 1, 0, 0, 10, 3, 0, 0, 0, 4, 3},   {"B", 2, 0, 0, 0, 0, 12, 4, 0, 12, 8},
      {"M", 0, 2, 0, 0, 0, 10, 4, 0, 8, 6},   {"B", 0, 0, 1, 0, 0, 12, 4, 0, 12, 8},
      {"M", 6, 0, 0, 0, 0, 0, 0, 5, 8, 6},    {"B", 12, 0, 0, 45, 10, 0, 0, 0, 12, 8},
      {"M", 12, 0, 0, 35, 10, 0, 0, 0, 8, 6}, {"L", 12, 0, 0, 25, 7, 0, 0, 0, 4, 3}, {"L", 2, 0, 0, 0, 0, 10, 3, 0, 4, 3},
      {"B", 0, 1, 0, 18, 4, 0, 0, 0, 12, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.size) + " mode " + std::to_string(c.tableauMode));
    SetCfgField(cfg_field::kCardSize, c.size);
    GameRules().Set(rule::kTableauFanMode, c.tableauMode);
    GameRules().Set(rule::kReserveFanMode, c.reserveMode);
    GameRules().Set(rule::kColumnFanModes, c.perColumn);
    MainGame().SetWord(state::kFanMode6StepX, -1);
    MainGame().SetWord(state::kFanMode6StepY, -1);
    SetPileOffsetsForCardSize();
    const TMainGame& g = MainGame();
    EXPECT_EQ(g.Word(state::kFaceUpStepY), c.w66);
    EXPECT_EQ(g.Word(state::kFaceDownStepY), c.w68);
    EXPECT_EQ(g.Word(state::kFaceUpStepX), c.w67);
    EXPECT_EQ(g.Word(state::kFaceDownStepX), c.w69);
    EXPECT_EQ(g.Word(state::kFanMode6StepX), c.w85);
    EXPECT_EQ(g.Word(state::kFanMode6StepY), c.w85);
    EXPECT_EQ(g.Word(state::kFanMode8StepX), c.w103);
    EXPECT_EQ(g.Word(state::kFanMode8StepY), c.w104);
    EXPECT_EQ(g.Word(state::kFanMode5Step), 3);
    EXPECT_EQ(g.Word(state::kFanMode4Gap), 6);
  }
  // Another letter leaves the reset steps at 0 and the others as they were.
  SetCfgField(cfg_field::kCardSize, "X");
  GameRules().Set(rule::kTableauFanMode, 6);
  MainGame().SetWord(state::kFanMode6StepX, 7);
  MainGame().SetWord(state::kFanMode8StepX, 99);
  SetPileOffsetsForCardSize();
  EXPECT_EQ(MainGame().Word(state::kFaceUpStepY), 0);
  EXPECT_EQ(MainGame().Word(state::kFanMode6StepX), 0);
  EXPECT_EQ(MainGame().Word(state::kFanMode8StepX), 99);
}

TEST(TableLayoutDriver, PlayAreaComesFromTheWindowOrTheChoosersPreview) {
  LayoutTable table(1024, 768);
  EXPECT_EQ(CurrentPlayArea(), (PlayArea{1024 - 16, 768, 722 - 1, 0, 34}));
  table.host.form.largeToolbar.visible = false;
  table.host.form.smallToolbar = {true, 2, 24};
  EXPECT_EQ(CurrentPlayArea().top, 26);
  table.host.form.smallToolbar.visible = false;
  EXPECT_EQ(CurrentPlayArea().top, 5);
  MainGame().SetWord(state::kGamePreview, 1);
  EXPECT_EQ(CurrentPlayArea(), (PlayArea{400, 300, 300, 0, 3}));
}

TEST(TableLayoutDriver, CodesTakeTheRowRulesFirstCharacter) {
  EXPECT_EQ(MakePileLayoutCode(7, 1), "1007");
  EXPECT_EQ(MakePileLayoutCode(51, 0), "0051");
  EXPECT_EQ(MakePileLayoutCode(123, 12), "1123");
}

TEST(TableLayoutDriver, PrepareMarksPilesAbsentThatTheGameDoesNotUse) {
  LayoutTable table;
  table.Prepare(kKlondike, "B");
  EXPECT_EQ(MainGame().GetStockPileLeft(2), kAbsentStock);
  EXPECT_EQ(MainGame().GetFoundationLeft(4), kAbsentFoundation);
  EXPECT_EQ(GetTableauLeft(7), kAbsentTableau);
  EXPECT_EQ(MainGame().GetReserveTop(0), kAbsentReserve);
}

// A game laid out after another gets the table it gets when laid out first:
// no step of the earlier game's fan modes stays behind.
TEST(TableLayoutDriver, AGameAfterAnotherGetsTheSameTable) {
  constexpr int kFreeFan = 468;  // fan mode 6
  auto layoutWords = [] {
    std::vector<int> words;
    for (int word = state::kFoundationLeft; word <= state::kFanMode8StepY; ++word) words.push_back(MainGame().Word(word));
    for (int i = 0; i < 40; ++i) {
      words.push_back(GetTableauLeft(i));
      words.push_back(GetTableauTop(i));
    }
    return words;
  };
  for (int other : {kFreeFan, kBakersDozen, kSpiderOneSuit}) {
    SCOPED_TRACE(other);
    LayoutTable table(1024, 768);
    table.Prepare(kKlondike, "B");
    const std::vector<int> alone = layoutWords();
    table.Prepare(other, "B");
    table.Prepare(kKlondike, "B");
    EXPECT_EQ(layoutWords(), alone);
  }
}

TEST(TableLayoutDriver, On800PixelsEvery1024PixelGameGetsMediumCardsEvenWithRowsOfThirteen) {
  for (int game : {kBakersDozen, kMemory64, kMontana, kExpertMemory}) {
    SCOPED_TRACE(game);
    LayoutTable table(800, 600);
    table.Prepare(game, "B");
    EXPECT_EQ(GetCfgField(cfg_field::kCardSize), "M");
    EXPECT_EQ(GetCfgField(cfg_field::kCardSizeAside), "B");
    EXPECT_EQ(table.host.adviceKeys, std::vector<std::string>{"Msg_Cards_Medium_800x600"});
  }
}

TEST(TableLayoutDriver, SmallCardsForcedOverTheUsersMediumOnesGiveThemBackAfter) {
  // On a screen 720 pixels wide thirteen medium cards in a row do not fit
  // even touching (767 pixels in 702): the small cards are forced.
  LayoutTable table(720, 540);
  SetCfgField(cfg_field::kCardSet, "003");
  table.Prepare(kMontana, "M");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSize), "L");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSet), "001");
  EXPECT_EQ(CardWidth(), 25);
  // The user's medium cards wait to come back, as larger ones would.
  EXPECT_EQ(GetCfgField(cfg_field::kCardSizeAside), "M");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSetAside), "003");
  EXPECT_EQ(table.host.adviceKeys, std::vector<std::string>{"Msg_Cards_Medium_800x600"});

  // Dealt again: the small cards stay, and the size waiting is still the user's.
  const int applied = table.host.cardSizeApplied;
  table.Prepare(kMontana, "L");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSize), "L");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSizeAside), "M");
  EXPECT_EQ(table.host.cardSizeApplied, applied);

  // Memory 64's rows of eleven fit with medium cards there.
  table.Prepare(kMemory64, "L");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSize), "M");

  table.Prepare(kKlondike, "M");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSize), "M");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSet), "003");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSizeAside), "");
  EXPECT_EQ(CardWidth(), 59);
}

}  // namespace
