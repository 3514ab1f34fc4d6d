// The series windows on a running series file: the situation table, the
// question when a series game is left, the hi-score list of any series and
// the display's place on the screen.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/widgets/main_windows.h"
#include "foundation/widgets/sort_grid.h"
#include "platform/ini_file.h"
#include "platform/widgets/whole_title.h"
#include "records/hi_scores.h"
#include "records/series_progress.h"
#include "records/widgets/series_display_form.h"
#include "records/widgets/series_end_form.h"
#include "records/widgets/series_hi_score_form.h"
#include "records/widgets/series_situation_form.h"
#include "tests/records/records_fixture.h"
#include "tests/support/screenshots.h"
#include "tests/support/window_place.h"

namespace {

// Has no full score to offer for any game, so the results recorded with it go in without one.
std::optional<int> NoFullScore(int) { return std::nullopt; }

// Sets up what the series windows read: a series file with known results for the situation table,
// and actions that return fixed names and a chosen running score. The hi-score tests set their own
// hooks and actions instead.
class SeriesFormsTest : public recordstest::RecordsTest {
 protected:
  // Series 2 ("Memory games") of five games, the first two finished.
  void StartFiveGamesTwoFinished() {
    // The game numbers are deliberately out of numeric order, so the rows can match only if they
    // follow the order of the series. With 201 and 204 finished, 202 is the third game and the one
    // in progress.
    StringList lines = NewSeriesProgressLines(2, "Player 1", {"201", "204", "202", "195", "205"});
    RecordResultInProgress(lines, 201, true, 312, "01", "95", NoFullScore);
    RecordResultInProgress(lines, 204, false, 65, "01", "40", NoFullScore);
    ASSERT_TRUE(SaveSeriesProgress(lines));
  }
  // A value in running stands for a game being played, nullopt for none. It is captured by value
  // because the dialog calls the action after this function has returned.
  SeriesSituationActions SituationActions(std::optional<long long> running) {
    SeriesSituationActions actions;
    actions.seriesName = [](int series) { return series == 2 ? std::string("Memory games") : std::string(); };
    actions.gameName = [](int game) { return "Game " + IntToStr(game); };
    actions.runningScore = [running] { return running; };
    return actions;
  }
};

TEST_F(SeriesFormsTest, SituationShowsGameThreeOfFiveWithTheRunningScoreOnlyDuringAGame) {
  StartFiveGamesTwoFinished();
  struct Case {
    std::optional<long long> running;
    std::string thirdScore;
    std::string total;
  };
  // The finished games give 95 + 40 = 135. A running score of 30 fills the third row and raises
  // the total to 165; without one the cell stays empty and the total stays 135.
  for (const Case& c : {Case{30, "30", "165"}, Case{std::nullopt, "", "135"}}) {
    TfrmSeriesSituation dialog(SituationActions(c.running));
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Series situation: Memory games");
    EXPECT_EQ(dialog.lblStart->text(), "3");
    EXPECT_EQ(dialog.lblTo->text(), "5");
    // One header row and five games.
    ASSERT_EQ(dialog.stgLog->RowCount(), 6);
    const std::vector<std::string> header{"N.", "Game", "Score", "Max", "Time", "W/L"};
    // Cell takes the column first and the row second, with the header in row 0.
    for (int col = 0; col < 6; ++col) EXPECT_EQ(dialog.stgLog->Cell(col, 0), header[static_cast<size_t>(col)]);
    EXPECT_EQ(dialog.stgLog->Cell(0, 1), "01");
    EXPECT_EQ(dialog.stgLog->Cell(1, 1), "Game 201");
    EXPECT_EQ(dialog.stgLog->Cell(2, 1), "95");
    // "Won " carries a blank that makes it as long as "Lost".
    EXPECT_EQ(dialog.stgLog->Cell(5, 1), "Won ");
    EXPECT_EQ(dialog.stgLog->Cell(4, 2), SecondsToHMS(65, 2));
    EXPECT_EQ(dialog.stgLog->Cell(5, 2), "Lost");
    EXPECT_EQ(dialog.stgLog->Cell(1, 3), "Game 202");
    EXPECT_EQ(dialog.stgLog->Cell(2, 3), c.thirdScore);
    EXPECT_EQ(dialog.stgLog->Cell(5, 3), "");
    // The grid stands on the game in progress, not on the first row.
    EXPECT_EQ(dialog.stgLog->Row(), 3);
    EXPECT_EQ(dialog.lblTotScore->text().toStdString(), c.total);
  }
}

TEST_F(SeriesFormsTest, SituationWithoutASeriesShowsOnlyItsHeader) {
  // A running score is offered although there is no series. It must appear neither in the grid nor
  // in the total.
  TfrmSeriesSituation dialog(SituationActions(120));
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Series situation: ");
  EXPECT_EQ(dialog.stgLog->Cell(1, 0), "Game");
  EXPECT_EQ(dialog.stgLog->Cell(1, 1), "");
  EXPECT_EQ(dialog.stgLog->Cell(2, 1), "");  // no running score without a row for it
  EXPECT_EQ(dialog.lblTotScore->text(), "0");
}

TEST_F(SeriesFormsTest, TheQuestionAnswersWithTheButtonChosenAndRefusesNextAtTheLastGame) {
  struct Case {
    const char* button;
    int choice;
  };
  for (const Case& c : {Case{"btnEnd", TfrmSeriesEnd::kQuitSeries}, Case{"btnNext", TfrmSeriesEnd::kNextGame},
                        Case{"btnCancel", TfrmSeriesEnd::kCancel}}) {
    // Every button gets a fresh dialog, so a choice cannot carry over from the one before. The
    // first argument tells whether there is a next game: true here, and false below, where "Next"
    // is disabled.
    TfrmSeriesEnd dialog(true, {});
    dialog.findChild<QPushButton*>(c.button)->click();
    EXPECT_EQ(dialog.Choice(), c.choice) << c.button;
  }
  std::vector<int> contexts;
  // The second argument receives the help context. Asking for help is not a choice, so the answer
  // afterwards is still cancel.
  TfrmSeriesEnd last(false, [&](int context) { contexts.push_back(context); });
  EXPECT_FALSE(last.btnNext->isEnabled());
  last.btnHelp->click();
  EXPECT_EQ(contexts, std::vector<int>{kSeriesEndHelpContext});
  EXPECT_EQ(last.Choice(), TfrmSeriesEnd::kCancel);  // closing it is a cancel
}

TEST_F(SeriesFormsTest, HiScoresOfASeriesWithoutEntriesShowItsDefaultsAndSelectTheWantedSeries) {
  // Starts from the hooks already set and changes one of them, so the others stay in force.
  RecordHooks hooks = GetRecordHooks();
  // The game count drives the default scores expected below: 4 games give 208 and 5 give 260,
  // which is 52 a game in both.
  hooks.seriesGameCount = [](int series) { return series == 1 ? 4 : 5; };
  SetRecordHooks(hooks);
  SeriesHiScoreActions actions;
  actions.seriesNames = [] {
    return std::vector<std::pair<std::string, int>>{{"Adding games", 1}, {"Memory games", 2}, {"Weekend", 5001}, {"Weekend", 5002}};
  };
  struct Case {
    int series;
    int selectedRow;
    std::string caption;
    std::string firstScore;
  };
  const Case cases[] = {
      {-1, 0, "Series Hi-Scores [Adding games]", "208"},  // no running series: the first
      {2, 1, "Series Hi-Scores [Memory games]", "260"},
      {4711, 0, "Series Hi-Scores [Adding games]", "208"},  // unknown: the first
  };
  for (const Case& c : cases) {
    TfrmSeriesHiScore dialog(actions);
    // The wanted series is set before show(), and the selected row and the title are checked after
    // it. Numbers that are not listed, such as -1 and 4711, fall back to row 0.
    dialog.seriesToSelect = c.series;
    dialog.ShowAsNewEntry(false);
    dialog.show();
    EXPECT_EQ(dialog.lsbSeries->currentRow(), c.selectedRow) << c.series;
    EXPECT_EQ(dialog.windowTitle().toStdString(), c.caption);
    EXPECT_EQ(dialog.slScores->Cell(2, 1), c.firstScore);
    EXPECT_EQ(dialog.slScores->Cell(3, 0), "Max");
    EXPECT_EQ(dialog.slScores->Cell(2, 13), c.series == 2 ? "20" : "1");
    // The menu item belongs to the announcement of a new entry and stays hidden when the list is
    // merely opened.
    EXPECT_FALSE(dialog.mnuDontShow->isVisible());
  }
  // Two series of one name: the one wanted is found by its number.
  TfrmSeriesHiScore dialog(actions);
  // 5001 and 5002 are both called "Weekend", in rows 2 and 3. A search by name would stop at row
  // 2.
  dialog.seriesToSelect = 5002;
  dialog.show();
  EXPECT_EQ(dialog.lsbSeries->currentRow(), 3);
}

TEST_F(SeriesFormsTest, AnnouncingANewEntryShowsItsRowCaptionAndTheDontShowItem) {
  RecordHooks hooks = GetRecordHooks();
  hooks.seriesGameCount = [](int) { return 4; };
  SetRecordHooks(hooks);
  // Puts a score of 300, made in 1500 seconds, into the list of series 5001. It comes to stand in
  // row 1, right under the header and above the default entries.
  ASSERT_EQ(RecordHiScore(false, 5001, "Player 1", "Y", true, time_, date_, 1500, 300, "01"), 0);
  SeriesHiScoreActions actions;
  actions.seriesNames = [] { return std::vector<std::pair<std::string, int>>{{"A", 1}, {"Weekend", 5001}}; };
  TfrmSeriesHiScore dialog(actions);
  dialog.seriesToSelect = 5001;
  // Takes the place of the usual "Series Hi-Scores [...]" title while a new entry is announced.
  dialog.captionText = "Your score has made the \"Weekend\" Series Hi-Scores list!";
  // The 1 is the grid row of the new entry, counted with the header as row 0.
  dialog.ShowAsNewEntry(true, 1);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Your score has made the \"Weekend\" Series Hi-Scores list!");
  EXPECT_TRUE(dialog.imgNewScore->isVisibleTo(&dialog));
  EXPECT_FALSE(dialog.imgScore->isVisibleTo(&dialog));
  EXPECT_TRUE(dialog.mnuDontShow->isVisible());
  // Names are padded to 30 characters in the grid, so the comparison needs the same width.
  EXPECT_EQ(dialog.slScores->Cell(1, 1), FixWidth("Player 1", 30));
  EXPECT_EQ(dialog.slScores->Cell(2, 1), "300");
  EXPECT_EQ(dialog.slScores->Cell(3, 1), "Yes");
  EXPECT_EQ(dialog.slScores->Cell(4, 1), SecondsToHMS(1500, 2));
  EXPECT_EQ(dialog.slScores->Cell(5, 1), "Won ");
  EXPECT_EQ(dialog.slScores->Cell(3, 2), "");  // a default entry is no full series
  dialog.adjustSize();
  SaveScreenshotIfAsked(dialog, QStringLiteral("series_hi_score_form"));
}

TEST_F(SeriesFormsTest, TheDisplayStartsNearTheMainFormsCornerAndKeepsItsPlace) {
  QWidget main;
  main.resize(800, 600);
  RegisterMainWindow(MainWindowRole::MainForm, &main);
  // Lives outside the block so that calls made while the display is destroyed would be recorded
  // too. Two showings and two hidings must give exactly four entries.
  std::vector<bool> shown;
  {
    TfrmSeriesDisplay display;
    SeriesDisplayActions actions;
    actions.shownChanged = [&](bool visible) { shown.push_back(visible); };
    display.SetActions(std::move(actions));
    display.show();
    // The bottom right corner of the display lies 20 pixels inside that of the 800 by 600 main
    // form.
    EXPECT_EQ(display.x(), 800 - display.width() - 20);
    EXPECT_EQ(display.y(), 600 - display.height() - 20);
    // Once moved, the display comes back to this place when shown again and does not return to the
    // main form's corner.
    display.move(120, 90);
    display.hide();
    display.show();
    EXPECT_EQ(display.pos(), QPoint(120, 90));
    display.hide();
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
  const platform::IniFile cfg("DATA\\Cfg.dat");
  EXPECT_EQ(cfg.ReadInteger("Settings", "Series_Form_Left", -1), 120);
  EXPECT_EQ(cfg.ReadInteger("Settings", "Series_Form_Top", -1), 90);
  // A new window (the next run) starts where the last one was, from the
  // moment the window is made.
  TfrmSeriesDisplay next;
  // Has to be attached before show(), which makes the window, or the moment it watches for would
  // have passed.
  qbtest::PlaceWhenMade made(&next);
  next.show();
  ASSERT_TRUE(made.place.has_value());
  EXPECT_EQ(*made.place, QPoint(120, 90));
  EXPECT_EQ(next.pos(), QPoint(120, 90));
  // 1200 from the series plus 50 from the current game gives 1250, shown with a blank after it.
  next.seriesTotal = 1200;
  next.ShowTotal(50);
  EXPECT_EQ(next.pnlTotScore->text(), "1250 ");
  // The main form is a local widget, so it is taken out of the registry before it is destroyed.
  // Otherwise later tests would find a dangling pointer there.
  RegisterMainWindow(MainWindowRole::MainForm, nullptr);
}

// The running series names the display ("Series: " and the series' name, up
// to 50 characters): the window widens to show the whole title, stays as
// tall, narrows again for a shorter one and does not leave its screen.
TEST_F(SeriesFormsTest, TheDisplayShowsItsWholeTitle) {
  TfrmSeriesDisplay display;
  display.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&display));
  // The size without a series name is the measure for the rest: the height must stay the same, and
  // the width must return to it when a title is short enough.
  const QSize bare = display.size();
  const QRect screen = display.screen()->availableGeometry();
  // Leaves 20 pixels to the right edge of the screen, so widening for a long title has to move the
  // window left.
  display.move(screen.right() - display.frameGeometry().width() - 20, 100);
  const std::string longest = "The games of the long winter evenings, first parts";  // 50 characters
  // The longest name stands in the middle, so that the names after it check the narrowing.
  for (const std::string& name : {std::string("Freecell variations"), std::string("Klondike variations"),
                                  longest, std::string("Memory games"), std::string("A")}) {
    SCOPED_TRACE(name);
    const QString title = QString::fromStdString("Series: " + name);
    display.setWindowTitle(title);
    // Lets pending events run, so the width is measured after the window has dealt with its new
    // title.
    QApplication::processEvents();
    const int needed = platform::WidthForWholeTitle(title);
    EXPECT_GE(display.frameGeometry().width(), needed);
    EXPECT_EQ(display.height(), bare.height());
    if (needed <= bare.width()) {
      EXPECT_EQ(display.width(), bare.width()) << "no wider than its contents";
    }
    // QRect::right() is the last column inside the rectangle, so equal values still mean on the
    // screen.
    EXPECT_LE(display.frameGeometry().right(), screen.right()) << "off the screen";
    EXPECT_GE(display.x(), screen.left());
  }
}

// The window system may have the display before its first showing (made
// with the program's other companions): the stored place then reaches the
// window before its frame does. Its frame still stands at the stored place,
// and the place stored on hiding is that place again, start after start.
TEST_F(SeriesFormsTest, TheDisplayMadeBeforeItsFirstShowingKeepsItsFramesPlace) {
  platform::IniFile cfg("DATA\\Cfg.dat");
  cfg.WriteInteger("Settings", "Series_Form_Left", 150);
  cfg.WriteInteger("Settings", "Series_Form_Top", 130);
  // Each start reads the place that the one before stored on hiding. An error the size of the
  // frame would move the window a little further every time.
  for (int start = 1; start <= 3; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    TfrmSeriesDisplay display;
    // Asking for the window id makes Qt create the native window without showing it.
    display.winId();  // made, not shown
    display.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&display));
    EXPECT_EQ(display.pos(), QPoint(150, 130));
    // Without a frame the two positions would be the same and the test would prove nothing, so the
    // frame itself is checked.
    EXPECT_NE(display.frameGeometry(), display.geometry()) << "framed";
    display.hide();
    EXPECT_EQ(QPoint(cfg.ReadInteger("Settings", "Series_Form_Left", -1), cfg.ReadInteger("Settings", "Series_Form_Top", -1)),
              QPoint(150, 130));
  }
}

}  // namespace
