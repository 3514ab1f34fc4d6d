// The memory games' end dialog: the page and the score of each kind.
#include "shell/widgets/memory_end.h"

#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include "engine/card_model.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "foundation/text_utils.h"
#include "tests/engine/forwarding_roles.h"
#include "tests/engine/kind_hooks_test_support.h"
#include "tests/engine/legality_test_support.h"

namespace {

// Counts the calls to ShowEmptyTable and replaces the twin-match count of the kind hooks with a
// number the test picks. It needs no played table: the test writes twins and later reads shown.
class EmptyTableRecorder : public qbtest::ForwardingTableDrawing {
 public:
  // The lambda holds this and reads twins when the hook is called, not when it is installed, so a
  // test may change twins at any time before it computes the end. The recorder must stay at its
  // address while the hooks are in place.
  EmptyTableRecorder() : hooks_([this](GameKindHooks& h) { h.scoring.countTwinMatches = [this] { return twins; }; }) {}
  void ShowEmptyTable() override { ++shown; }
  int shown = 0;
  int twins = 0;

 private:
  qbtest::ChangedKindHooks hooks_;
};

// Each test sets the rules and counters by hand, lets ComputeMemoryGameEnd turn them into a
// result, and reads that result back from the labels of a filled dialog.
class MemoryEndTest : public qbtest::LegalityTest {
 protected:
  void SetUp() override {
    LegalityTest::SetUp();
    GameRules().Set(rule::kScoreToWin, 30);
  }
  // A pile is one string with three digits a card, so 3 cards give "001002003". Zero cards leave
  // the pile empty.
  static void SetSecondWaste(int cards) {
    std::string pile;
    for (int k = 0; k < cards; ++k) pile += IntToStrZero(k + 1, 3);
    Engine().stockGroup[2] = pile;
  }
  // A name that finds no label gives "<missing>", so a comparison with an expected text fails
  // readably instead of dereferencing null.
  static QString Text(const TfrmMemoryEnd& dialog, const char* name) {
    const QLabel* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing>");
  }
  // The picture is compared pixel by pixel with a reference label of the same dialog. The null
  // check matters because two empty images would compare equal. Both labels must exist.
  static bool ShowsPicture(const TfrmMemoryEnd& dialog, const char* picture, const char* colour) {
    const QImage shown = dialog.findChild<QLabel*>(QString::fromLatin1(picture))->pixmap().toImage();
    const QImage expected = dialog.findChild<QLabel*>(QString::fromLatin1(colour))->pixmap().toImage();
    return !shown.isNull() && shown == expected;
  }
  EmptyTableRecorder ui;
};

struct KindCase {
  int code;
  int page;
  const char* pageName;
  const char* picture;
  const char* matches;
  const char* misses;
  const char* matchTotal;
  const char* missTotal;
  const char* total;
  std::vector<std::pair<const char*, const char*>> labels;  // expected texts
};

TEST_F(MemoryEndTest, EachKindShowsItsPageAndScore) {
  // The expected totals are count times worth: Pairs has 4 matches at 10 for 40 and 3 misses at 2
  // for -6, Ace-To-King 2 cards at 15 for 30, Concentration 4 matches at 7 for 28. The last two
  // lose 1 a miss, hence -3.
  const KindCase cases[] = {
      {37, 0, "Pairs", "imgPair", "lblMatches", "lblMisses", "lblTotMatches", "lblTotMisses", "lblTotalPair",
       {{"lblMatches", "4"}, {"lblMisses", "3"}, {"lblTotMatches", "40"}, {"lblTotMisses", "-6"}, {"lblEachMatch", "10"},
        {"lblTotalPair", "-18"}, {"lblScoreToWin", "30)"}}},
      {36, 1, "Ace-To-King", "imgSequence", "lblMatchesSequence", "lblMissesSequence", "lblTotMatchesSequence",
       "lblTotMissesSequence", "lblTotalSequence",
       {{"lblMatchesSequence", "2"}, {"lblTotMatchesSequence", "30"}, {"lblTotMissesSequence", "-3"},
        {"lblEachMatchSequence", "15"}}},
      // Misses cost nothing on "Forget me not": 10 less the matches, worth 0.
      {38, 2, "Forget me not", "imgForgetMeNot", "lblMatchesFmn", "lblMissesFmn", "lblTotMatchesFmn", "lblTotMissesFmn",
       "LblTotalFmn",
       {{"lblMatchesFmn", "6"}, {"lblMissesFmn", "4"}, {"lblTotMatchesFmn", "60"}, {"lblTotMissesFmn", "0"},
        {"lblEachFmn", "10"}, {"lblTotalOutsideFmn", "-18"}}},
      {39, 3, "Concentration", "imgConcentration", "lblMatchesCon", "lblMissesCon", "lblTotMatchesCon",
       "lblTotMissesCon", "lblTotalCon",
       {{"lblMatchesCon", "4"}, {"lblTotMatchesCon", "28"}, {"lblTotMissesCon", "-3"}, {"lblEachCon", "7"},
        {"lblScoreToWinCon", "30)"}}},
  };
  // Every kind gets the same inputs, but each counts its matches from a different one: the waste
  // for 37 and 39, the reserve for 36, the twin hook for 38. A kind that read the wrong source
  // would show another number.
  for (const KindCase& c : cases) {
    GameRules().Set(rule::kSpecialGameCode, c.code);
    GameRules().Set(rule::kTableauCount, 3);
    SetSecondWaste(7);  // 3.5 pairs: 4
    MainGame().SetWord(state::kMemoryMisses, 3);
    Engine().reserves[0] = IntToStrZero(1, 3) + IntToStrZero(2, 3);  // Ace, Two of hearts
    ui.twins = 6;
    // The total shown is this stored score without its leading blanks, not the sum of the lines
    // above it: Pairs has 40 - 6 = 34 but must still show -18.
    SetCfgField(cfg_field::kGameScore, "   -18");
    // Pairs is ended as lost and the others as won, so one run covers both window titles and both
    // colours of picture.
    const MemoryGameEnd end = ComputeMemoryGameEnd(c.code != 37);
    TfrmMemoryEnd dialog;
    dialog.Fill(end);
    dialog.show();
    const auto* notebook = dialog.findChild<QStackedWidget*>(QStringLiteral("Notebook1"));
    ASSERT_NE(notebook, nullptr);
    EXPECT_EQ(notebook->currentIndex(), c.page) << c.code;
    EXPECT_EQ(notebook->currentWidget()->objectName(), QString::fromLatin1(c.pageName));
    for (const char* name : {c.matches, c.misses, c.matchTotal, c.missTotal, c.total}) {
      EXPECT_NE(Text(dialog, name), QString()) << name;
    }
    EXPECT_EQ(Text(dialog, c.total), QStringLiteral("-18")) << c.code;
    for (const auto& [name, text] : c.labels) EXPECT_EQ(Text(dialog, name), QString::fromLatin1(text)) << name;
    const bool won = c.code != 37;
    EXPECT_EQ(dialog.windowTitle(), won ? QStringLiteral("Game Won") : QStringLiteral("Game Lost"));
    EXPECT_TRUE(ShowsPicture(dialog, c.picture, won ? "imgGreen" : "imgRed")) << c.code;
    dialog.hide();
  }
}

// The caption gives columns by rows, and the rows are the tableau count. In these cases the
// columns are twice one less than the rows: 5 rows give 2 x 4 = 8.
TEST_F(MemoryEndTest, PairsGridCaptionFollowsTheGridSize) {
  GameRules().Set(rule::kSpecialGameCode, 37);
  const std::pair<int, const char*> grids[] = {{3, "Grid: 4 x 3"}, {4, "Grid: 6 x 4"}, {5, "Grid: 8 x 5"}};
  for (const auto& [rows, caption] : grids) {
    GameRules().Set(rule::kTableauCount, rows);
    TfrmMemoryEnd dialog;
    dialog.Fill(ComputeMemoryGameEnd(false));
    EXPECT_EQ(dialog.findChild<QGroupBox*>(QStringLiteral("grbGrid"))->title(), QString::fromLatin1(caption));
  }
}

TEST_F(MemoryEndTest, OtherGamesHaveNoPage) {
  GameRules().Set(rule::kSpecialGameCode, 9);
  // A page of -1 marks a game without a page in the dialog, even when it was won.
  EXPECT_EQ(ComputeMemoryGameEnd(true).page, -1);
  ShowMemoryGameEnd(true);  // returns at once: nothing modal is opened
  EXPECT_EQ(ui.shown, 0);
}

TEST_F(MemoryEndTest, ClosingAfterTheGameEndedRedrawsTheEmptyTable) {
  GameRules().Set(rule::kSpecialGameCode, 39);
  {
    SetGameFlag(game_flag::kGameInProgress, 1);
    TfrmMemoryEnd dialog;
    dialog.Fill(ComputeMemoryGameEnd(true));
    dialog.show();
    dialog.close();
    EXPECT_EQ(ui.shown, 0);  // a game still in progress: nothing more
  }
  // The count is still 0 here, so the single redraw expected below belongs to closing the second
  // dialog.
  SetGameFlag(game_flag::kGameInProgress, 0);
  TfrmMemoryEnd dialog;
  dialog.Fill(ComputeMemoryGameEnd(true));
  dialog.show();
  dialog.close();
  EXPECT_EQ(ui.shown, 1);
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
