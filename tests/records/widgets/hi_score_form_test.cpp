// The hi-score dialog on a stored list: which game it opens on, what the grid
// shows, the caption, and the pop-up menu's commands.
#include "records/widgets/hi_score_form.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/text_utils.h"
#include "foundation/widgets/sort_grid.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "records/hi_score_rows.h"
#include "records/hi_scores.h"
#include "tests/records/records_fixture.h"
#include "tests/support/screenshots.h"

namespace {

// Opens the hi-score dialog on a stored score file and compares the list of games, the grid cells
// and the caption with what that file holds. The actions struct stands in for the rest of the
// program: it supplies the game names, records help requests and, in one test, clears a list. Grid
// cells are addressed column first, and row 0 is the header, so entry n is in row n. The current
// game comes from the configuration record; unless a test sets it, the base fixture's game 12 is
// used.
class HiScoreFormTest : public recordstest::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    Put("Stat_scr.dat", recordstest::Fixture("hi_score_dialog.dat"));
    actions_.gameNames = [] {
      // "Free" is a prefix of "Freecell": the number must come from the
      // chosen line, not from a name search.
      return std::vector<std::pair<std::string, int>>{{"Free  ", 41}, {"Freecell", 12}, {"Klondike  ", 40}};
    };
    actions_.showHelp = [this](int context) { helpContexts_.push_back(context); };
  }
  // Collects one grid row from left to right, so that it can be compared as a whole with a row
  // built from the stored text.
  std::vector<std::string> Row(const TfrmHiScore& dialog, int row) const {
    std::vector<std::string> cells;
    for (int col = 0; col < kHiScoreColumns; ++col) cells.push_back(dialog.slScores->Cell(col, row));
    return cells;
  }
  static std::string Caption(const TfrmHiScore& dialog) { return dialog.windowTitle().toStdString(); }

  HiScoreFormActions actions_;
  std::vector<int> helpContexts_;
};

TEST_F(HiScoreFormTest, OpensOnTheCurrentGameAndShowsItsEntries) {
  TfrmHiScore dialog(actions_);
  dialog.show();
  ASSERT_EQ(dialog.lsbGames->count(), 3);
  // The name list is not in number order: game 12 is its second line, so the dialog has to match
  // the number and not use it as a position.
  EXPECT_EQ(dialog.lsbGames->currentItem()->text(), "Freecell");
  EXPECT_EQ(Caption(dialog), "Hi-Scores [Freecell]");
  for (int col = 0; col < kHiScoreColumns; ++col)
    EXPECT_EQ(dialog.slScores->Cell(col, 0), HiScoreHeader()[static_cast<std::size_t>(col)]);
  const std::string stored = Read("Stat_scr.dat");
  // The expected row is built from the file itself: the six characters of "01-01=" are skipped and
  // one entry's length is taken, so the fixture's text is not repeated here.
  const HiScoreRow first = HiScoreRowFromEntry(1, stored.substr(stored.find("01-01=") + 6, kHiScoreEntryLength));
  EXPECT_EQ(Row(dialog, 1), std::vector<std::string>(first.begin(), first.end()));
  // Only the current scoring mode's entries: "01-02" belongs to another mode.
  EXPECT_EQ(dialog.slScores->Cell(1, 1), FixWidth("Bert", 30));
  EXPECT_EQ(dialog.slScores->Cell(2, 1), "500");
  EXPECT_EQ(dialog.slScores->Cell(6, 2), "1234567890123");
  // Entry 3 is empty but still numbered, with two digits; its points cell is blank rather than 0.
  EXPECT_EQ(dialog.slScores->Cell(0, 3), "03");
  EXPECT_EQ(dialog.slScores->Cell(2, 3), "");
  EXPECT_EQ(dialog.slScores->Cell(0, kHiScoreEntries), "20");
  // One row more than there are entries, for the header.
  EXPECT_EQ(dialog.slScores->RowCount(), kHiScoreEntries + 1);
  // Viewing: the plain picture, no "Don't show" items.
  EXPECT_FALSE(dialog.imgScore->isHidden());
  EXPECT_TRUE(dialog.imgNewScore->isHidden());
  EXPECT_FALSE(dialog.mnuDontShow->isVisible());
}

TEST_F(HiScoreFormTest, ChoosingAGameRefillsTheGridAndTheCaption) {
  TfrmHiScore dialog(actions_);
  // Set before the dialog is shown. It holds only for the opening: the first game chosen
  // afterwards replaces it with the usual caption.
  dialog.captionText = "A new Hi-Score!";
  dialog.show();
  EXPECT_EQ(Caption(dialog), "A new Hi-Score!");  // the caller's caption, once
  dialog.lsbGames->setCurrentRow(2);
  EXPECT_EQ(Caption(dialog), "Hi-Scores [Klondike]");
  EXPECT_EQ(dialog.slScores->Cell(1, 1), FixWidth("Carl", 30));
  EXPECT_EQ(dialog.slScores->Cell(2, 1), "70");
  EXPECT_EQ(dialog.gameNumber, 40);
  // A search by name could take "Free" for "Freecell" and show its 500 points. The empty cells
  // below prove that number 41 was used.
  dialog.lsbGames->setCurrentRow(0);  // "Free": a game with no list yet, and records cleared
  EXPECT_EQ(Caption(dialog), "Hi-Scores [Free]");
  // A player cell filled from an empty entry holds 30 blanks, while a cell that was never filled
  // is an empty string. The next test relies on that difference.
  EXPECT_EQ(dialog.slScores->Cell(1, 1), Spaces(30));
  EXPECT_EQ(dialog.slScores->Cell(2, 1), "");
}

TEST_F(HiScoreFormTest, NoGameSelectedLeavesTheGridAlone) {
  // A negative number, a number no game has, an empty field and text that is not a number must all
  // end the same way, with no line selected.
  for (const char* current : {"-1", "9999", "", "abcd"}) {
    SCOPED_TRACE(current);
    SetCfgField(cfg_field::kGameNumber, current);
    TfrmHiScore dialog(actions_);
    dialog.show();
    EXPECT_EQ(dialog.lsbGames->currentRow(), -1);
    EXPECT_EQ(Caption(dialog), "Hi-Scores");
    // Empty and not 30 blanks: the grid was not filled at all.
    EXPECT_EQ(dialog.slScores->Cell(1, 1), "");
    // The list is read only for a chosen game: nothing written for game -1.
    EXPECT_EQ(Read("Stat_scr.dat"), recordstest::Fixture("hi_score_dialog.dat"));
  }
}

TEST_F(HiScoreFormTest, ANewEntryShowsItsPictureTheRowAndTheDontShowItems) {
  TfrmHiScore dialog(actions_);
  // Called before show, so the dialog already opens with its new-entry picture, menu items and
  // selected row.
  dialog.ShowAsNewEntry(true, 2);
  dialog.show();
  EXPECT_FALSE(dialog.imgNewScore->isHidden());
  EXPECT_TRUE(dialog.imgScore->isHidden());
  EXPECT_TRUE(dialog.mnuDontShow->isVisible());
  EXPECT_TRUE(dialog.mnuSepDontShow->isVisible());
  // Entry 2 is grid row 2, because the header takes row 0.
  EXPECT_EQ(dialog.slScores->Row(), 2);
  EXPECT_EQ(dialog.mnuDontShow->text(), "&Don't show Hi-Scores dialog box again...");
}

TEST_F(HiScoreFormTest, DontShowSwitchesTheAnnouncingOffOnlyOnOk) {
  struct Case {
    const char* road;
    void (*run)(TfrmHiScore&);
  };
  // The menu item and the handler called directly must behave alike, so both go through the same
  // steps.
  const Case cases[] = {
      {"the menu item", [](TfrmHiScore& d) { d.mnuDontShow->trigger(); }},
      {"the window's handler", [](TfrmHiScore& d) { d.mnuDontShowClick(); }},
  };
  for (const Case& c : cases) {
    // Written anew for each case, since the case before leaves the setting at N.
    Put("Cfg.dat", "[Preference]\r\nConfirmEnterHiScores=Y\r\n");
    TfrmHiScore dialog(actions_);
    dialog.ShowAsNewEntry(true, 1);
    messages_.Answer(platform::kResultCancel);
    c.run(dialog);
    // Read back from the file through a new object. The default is empty, so a lost key would fail
    // both this check and the one after OK.
    EXPECT_EQ(platform::IniFile("DATA\\Cfg.dat").ReadString("Preference", "ConfirmEnterHiScores", ""), "Y") << c.road;
    messages_.Answer(platform::kResultOk);
    c.run(dialog);
    EXPECT_EQ(platform::IniFile("DATA\\Cfg.dat").ReadString("Preference", "ConfirmEnterHiScores", ""), "N") << c.road;
  }
}

TEST_F(HiScoreFormTest, ClearingValuesRefillsTheGrid) {
  // Takes the place of the clearing dialog and empties game 12's list at once. What is tested is
  // that the grid is read again after the action returns.
  actions_.clearValues = [](QWidget*) { ASSERT_TRUE(ClearGameHiScores(12, "01")); };
  TfrmHiScore dialog(actions_);
  dialog.show();
  ASSERT_EQ(dialog.slScores->Cell(2, 1), "500");
  dialog.mnuClearScores->trigger();
  EXPECT_EQ(dialog.slScores->Cell(2, 1), "");
  EXPECT_EQ(dialog.slScores->Cell(1, 1), Spaces(30));
}

TEST_F(HiScoreFormTest, HelpOpensAtTheDialogsContext) {
  TfrmHiScore dialog(actions_);
  dialog.btnAiuto->click();
  // The whole list is compared, so help must have been asked for exactly once.
  EXPECT_EQ(helpContexts_, std::vector<int>{kHiScoreHelpContext});
}

TEST_F(HiScoreFormTest, TheGridShowsEveryColumnWithoutScrolling) {
  TfrmHiScore dialog(actions_);
  dialog.ShowAsNewEntry(true, 1);
  dialog.show();
  dialog.adjustSize();
  // The resize and layout events have to be handled first, as the scroll bar's visibility is
  // settled only then.
  QCoreApplication::processEvents();
  EXPECT_FALSE(dialog.slScores->horizontalScrollBar()->isVisible());
  SaveScreenshotIfAsked(dialog, QStringLiteral("hi_score_form"));
}

}  // namespace
