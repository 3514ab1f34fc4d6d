// The game-won dialog over a statistics file: its totals, pie and pages, and
// what its buttons leave open or closed.
#include "records/widgets/game_won_form.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "engine/main_game.h"
#include "records/game_statistics.h"
#include "records/widgets/form_parts.h"
#include "records/widgets/percent_graph.h"
#include "tests/records/records_fixture.h"

namespace {

// Pixels of a colour in a label's picture.
int CountColour(const QLabel* label, QColor colour) {
  const QImage image = label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += QColor(image.pixel(x, y)) == colour;
  return n;
}

const QColor kRed(255, 0, 0), kLime(0, 255, 0);

class GameWonFormTest : public recordstest::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    MainGame().gameList = {"    012   Freecell"};
    SetCfgField(cfg_field::kGameName, "Freecell   ");
    actions_.gameInProgress = [this] { return inProgress_; };
    actions_.showFinalTable = [this] { ++finalTableShown_; };
    actions_.repaintMainWindows = [] {};
  }
  void TearDown() override {
    FreeGameWonDialog();
    MainGame().SetWord(state::kStatisticsDisabled, 0);
    MainGame().gameList.clear();
    RecordsTest::TearDown();
  }
  TfrmGameWon* Shown() {
    TfrmGameWon* dialog = GameWonDialog();
    dialog->SetActions(actions_);
    dialog->SetSubject(subject_);
    dialog->show();
    return dialog;
  }

  GameWonActions actions_;
  GameWonSubject subject_{12, "Freecell", "Player 1", false};
  bool inProgress_ = false;
  int finalTableShown_ = 0;
};

}  // namespace

TEST_F(GameWonFormTest, ShowsThePlayersTotalsAndTheLostShareInRed) {
  for (bool won : {true, false, true, true}) ASSERT_TRUE(UpdateGameStatistics(Finished(won)));
  TfrmGameWon* dialog = Shown();
  EXPECT_EQ(dialog, GameWonDialog());  // created once, kept
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Game won"));
  EXPECT_EQ(dialog->Notebook1->currentIndex(), 0);
  EXPECT_EQ(dialog->grbGame->title(), QStringLiteral("Total [Freecell]"));
  EXPECT_EQ(dialog->grbGame2->title(), QStringLiteral("Total [Freecell]"));
  EXPECT_EQ(dialog->lblTotVin->text(), QStringLiteral("Won:"));
  EXPECT_EQ(dialog->lblTotPer->text(), QStringLiteral("Lost:"));
  EXPECT_EQ(dialog->lblTotNumPar->text(), QStringLiteral("Total: "));
  EXPECT_EQ(dialog->lblGraphTotWon->text(), QStringLiteral("3"));
  EXPECT_EQ(dialog->lblGraphTotLost->text(), QStringLiteral("1"));
  EXPECT_EQ(dialog->lblGraphTotTotal->text(), QStringLiteral("4"));
  EXPECT_EQ(dialog->lblGraphTotPercWon->text(), QStringLiteral("(75%)"));
  EXPECT_EQ(dialog->lblGraphTotPercLost->text(), QStringLiteral("(25%)"));
  EXPECT_EQ(dialog->GraphPercent(), 25);
  // The 75 % picture recoloured: the red slice is the smaller, lost share.
  const int red = CountColour(dialog->imgGraphTot, kRed), lime = CountColour(dialog->imgGraphTot, kLime);
  EXPECT_GT(red, 0);
  EXPECT_GT(lime, 2 * red);
  for (const char* name : {"btnNuova", "btnRipeti", "btnApriPartita", "btnSelPartita", "btnRandom", "btnStatistiche",
                           "btnAnnulla", "btnAiuto"})
    EXPECT_NE(dialog->findChild<QPushButton*>(QString::fromLatin1(name)), nullptr) << name;
  EXPECT_TRUE(dialog->btnNuova->isDefault());
}

TEST_F(GameWonFormTest, NoRecordShowsZerosEmptyPercentagesAndTheNoValuesPie) {
  TfrmGameWon* dialog = Shown();
  EXPECT_EQ(dialog->lblGraphTotTotal->text(), QStringLiteral("0"));
  EXPECT_EQ(dialog->lblGraphTotPercWon->text(), QString());
  EXPECT_EQ(dialog->lblGraphTotPercLost->text(), QString());
  EXPECT_EQ(dialog->GraphPercent(), -1);
  EXPECT_EQ(CountColour(dialog->imgGraphTot, kRed), 0);
}

TEST_F(GameWonFormTest, StatisticsDisabledShowTheNoValuesPage) {
  subject_.statisticsDisabled = true;
  TfrmGameWon* dialog = Shown();
  EXPECT_EQ(dialog->Notebook1->currentIndex(), 1);
  EXPECT_FALSE(dialog->imgGraphTot2->pixmap().isNull());
}

TEST_F(GameWonFormTest, ButtonsWithoutTheirCommandAreDisabled) {
  TfrmGameWon* dialog = Shown();
  for (QPushButton* b : {dialog->btnNuova, dialog->btnRipeti, dialog->btnApriPartita, dialog->btnRandom})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_TRUE(dialog->btnAnnulla->isEnabled());
}

TEST_F(GameWonFormTest, NewGameStepsAsideRunsTheCommandAndCloses) {
  bool visibleDuringCommand = true;
  actions_.newGame = [&] {
    visibleDuringCommand = GameWonDialog()->isVisible();
    inProgress_ = true;
  };
  TfrmGameWon* dialog = Shown();
  dialog->btnNuova->click();
  EXPECT_FALSE(visibleDuringCommand);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(finalTableShown_, 0);  // a game was dealt: the table stays
}

TEST_F(GameWonFormTest, CancelledChooserBringsTheDialogBackAChosenGameClosesIt) {
  int opened = 0;
  actions_.openGame = [&] { ++opened; };
  TfrmGameWon* dialog = Shown();
  dialog->btnApriPartita->click();
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(dialog->isVisible());
  actions_.openGame = [&] { inProgress_ = true; };
  dialog->SetActions(actions_);
  dialog->btnApriPartita->click();
  EXPECT_FALSE(dialog->isVisible());
}

// Shown modally, as after a won game: the chooser and the selector open on
// the table with the dialog out of sight; cancelled, the dialog is back and
// modal again; a game chosen closes it.
TEST_F(GameWonFormTest, ChooserAndSelectorOpenWithTheDialogOutOfSight) {
  for (const char* button : {"btnApriPartita", "btnSelPartita"}) {
    SCOPED_TRACE(button);
    inProgress_ = false;
    std::vector<bool> visibleDuringCommand;
    int commands = 0;
    const auto command = [&] {
      visibleDuringCommand.push_back(GameWonDialog()->isVisible());
      inProgress_ = ++commands == 2;  // the second time a game is chosen
    };
    actions_.openGame = command;
    actions_.selectGame = command;
    TfrmGameWon* dialog = GameWonDialog();
    dialog->SetActions(actions_);
    QPushButton* pressed = dialog->findChild<QPushButton*>(QString::fromLatin1(button));
    // Pressed when the dialog is the modal window, twice.
    int presses = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (presses < 2 && QApplication::activeModalWidget() == dialog && dialog->isVisible()) {
        ++presses;
        pressed->click();
      }
    });
    poll.start(5);
    EXPECT_EQ(dialog->exec(), QDialog::Accepted);
    poll.stop();
    const bool modalAgain = presses == 2;
    EXPECT_EQ(visibleDuringCommand, (std::vector<bool>{false, false}));
    EXPECT_TRUE(modalAgain);
    EXPECT_FALSE(dialog->isVisible());
  }
}

// Put by the player (through the window system, as a drag of its caption
// does) somewhere of their own, the dialog comes back there: after a
// cancelled chooser, and at the next win of the run.
TEST_F(GameWonFormTest, ComesBackWhereThePlayerPutIt) {
  actions_.openGame = [] {};  // the chooser cancelled
  TfrmGameWon* dialog = GameWonDialog();
  dialog->SetActions(actions_);
  dialog->SetSubject(subject_);
  const QPoint place(140, 90);
  std::vector<QPoint> shownAt;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (QApplication::activeModalWidget() != dialog || !dialog->isVisible()) return;
    if (shownAt.empty() && dialog->pos() != place) {
      dialog->windowHandle()->setFramePosition(place);
      return;
    }
    shownAt.push_back(dialog->pos());
    if (shownAt.size() == 1) dialog->btnApriPartita->click();
    else dialog->reject();
  });
  poll.start(5);
  dialog->exec();  // a win, the chooser from it cancelled
  dialog->exec();  // the next win
  poll.stop();
  EXPECT_EQ(shownAt, (std::vector<QPoint>{place, place, place}));
}

// A window put out of sight for a moment (the overall score while its
// publishing dialog shows) comes back where the player put it.
TEST(ShownKeepingModalRun, AWindowComesBackWhereItStood) {
  QWidget owner;
  owner.resize(600, 400);
  owner.show();
  QDialog window(&owner);
  window.resize(200, 100);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QPoint place(60, 50);
  window.windowHandle()->setFramePosition(place);  // as a drag of its caption does
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.pos() == place; }, 2000));
  for (int time = 0; time < 3; ++time) {
    records_forms::SetShownKeepingModalRun(&window, false);
    EXPECT_FALSE(window.isVisible());
    records_forms::SetShownKeepingModalRun(&window, true);
    EXPECT_EQ(window.pos(), place) << "time " << time;
  }
}

TEST_F(GameWonFormTest, CancelWithNoGameShowsTheWonTableAgain) {
  TfrmGameWon* dialog = Shown();
  dialog->btnAnnulla->click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(finalTableShown_, 1);
}

TEST_F(GameWonFormTest, StatisticsKeepTheDialogAndRefreshTheTotals) {
  ASSERT_TRUE(UpdateGameStatistics(Finished(true)));
  actions_.showStatistics = [this] { UpdateGameStatistics(Finished(false)); };
  TfrmGameWon* dialog = Shown();
  EXPECT_EQ(dialog->lblGraphTotTotal->text(), QStringLiteral("1"));
  dialog->btnStatistiche->click();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->lblGraphTotTotal->text(), QStringLiteral("2"));
  EXPECT_EQ(dialog->lblGraphTotPercWon->text(), QStringLiteral("(50%)"));
}

TEST(PercentGraphTest, PicturesOfTheStepsAndTheNoValuesPie) {
  EXPECT_EQ(PercentGraphPicture(750).size(), QSize(89, 60));
  EXPECT_EQ(PercentGraphPicture(-1).size(), QSize(92, 81));
  // More red in a bigger step; below 50 % the red names the smaller share.
  auto redOf = [](const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += QColor(image.pixel(x, y)) == kRed;
    return n;
  };
  EXPECT_LT(redOf(PercentGraphImage(60, {120, 90})), redOf(PercentGraphImage(90, {120, 90})));
  EXPECT_LT(redOf(PercentGraphImage(10, {120, 90})), redOf(PercentGraphImage(90, {120, 90})));
}
