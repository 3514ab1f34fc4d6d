// The log viewer on a fixture log: what the grid shows, the filters, sorting,
// and playing a listed deal again.
#include "records/widgets/statis_log_form.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "records/stat_log_view.h"
#include "records/widgets/stat_log_grid.h"
#include "tests/records/records_fixture.h"
#include "tests/support/screenshots.h"

namespace {

namespace column = stat_log_column;

struct PlayedDeal {
  int game = -1;
  std::string name;
  std::string deal;
  bool operator==(const PlayedDeal&) const = default;
};

class StatisLogFormTest : public recordstest::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    Put("Stat_log.dat", recordstest::Fixture("stat_log_viewer.dat"));
    actions_.gameNumberOf = [this](const std::string& name) {
      const auto found = games_.find(name);
      return found == games_.end() ? -1 : found->second;
    };
    actions_.playDeal = [this](int game, const std::string& name, const std::string& deal) {
      played_.push_back({game, name, deal});
      if (onPlay_) onPlay_();
      return playerLeavesTheGame_;
    };
    actions_.showHelp = [this](int context) { helpContexts_.push_back(context); };
  }

  // The cells of one column, top to bottom.
  static std::vector<std::string> Column(const TfrmStatisLog& form, int col) {
    std::vector<std::string> cells;
    const StatLogGridModel* model = form.stgLog->LogModel();
    for (int row = 0; row < model->rowCount(); ++row) cells.push_back(model->Cell(col, row));
    return cells;
  }
  static void Choose(QComboBox* box, const char* entry) {
    const int index = box->findText(QString::fromLatin1(entry));
    ASSERT_GE(index, 0) << entry;
    box->setCurrentIndex(index);
  }
  // Selects the row of the deal and presses Play while the viewer runs.
  void PlayDealOf(TfrmStatisLog& form, const std::string& deal) {
    QTimer::singleShot(0, &form, [&form, deal] {
      const std::vector<std::string> deals = Column(form, column::kDealNumber);
      const auto at = std::find(deals.begin(), deals.end(), deal);
      ASSERT_NE(at, deals.end());
      form.stgLog->SelectRow(static_cast<int>(at - deals.begin()));
      form.btnPlay->click();
      // A refused Play leaves the viewer open: close it.
      if (form.isVisible()) form.btnOK->click();
    });
  }

  StatisLogActions actions_;
  std::map<std::string, int> games_{{"Freecell", 12}, {"Klondike", 40}, {"Klondike by Threes", 41}, {"Spider", 2}};
  std::vector<PlayedDeal> played_;
  std::function<void()> onPlay_;
  bool playerLeavesTheGame_ = true;
  std::vector<int> helpContexts_;
};

using Texts = std::vector<std::string>;

}  // namespace

TEST_F(StatisLogFormTest, ShowsTheLogNewestFirst) {
  TfrmStatisLog form(actions_);
  form.SetChoices({"Ann", "Anne", "Player 1"}, {"Freecell", "Klondike", "Klondike by Threes", "Spider"});
  form.show();
  if (qEnvironmentVariableIsSet("QB_SCREENSHOTS") && QTest::qWaitForWindowExposed(&form))
    form.grab().save(qEnvironmentVariable("QB_SCREENSHOTS") + "/" + form.objectName() + ".png");
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Log statistics"));
  EXPECT_EQ(form.cboPlayers->itemText(0), QStringLiteral("[All players]"));
  EXPECT_EQ(form.cboGames->itemText(0), QStringLiteral("[All games]"));
  EXPECT_EQ(form.cboPlayers->currentIndex(), 0);
  EXPECT_EQ(form.cboGames->count(), 5);

  const StatLogGridModel* model = form.stgLog->LogModel();
  Texts titles;
  for (int col = 0; col < model->columnCount(); ++col)
    titles.push_back(model->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
  EXPECT_EQ(titles, (Texts{"Date", "Start", "Time", "Game", "W/L", "Score", "Player", "Game number"}));
  EXPECT_EQ(Column(form, column::kGame),
            (Texts{"Klondike", "Spider", "Klondike", "Klondike by Threes", "Klondike", "Freecell"}));
  EXPECT_EQ(Column(form, column::kScore), (Texts{"75", "8", "1000", "650", "-35", "120"}));
  EXPECT_EQ(Column(form, column::kResult), (Texts{"Won", "Lost", "Won", "Won", "Lost", "Won"}));
  EXPECT_EQ(Column(form, column::kPlayer), (Texts{"Ann", "Anne", "Player 1", "Ann", "Ann", "Player 1"}));
  EXPECT_EQ(model->Cell(column::kDealNumber, 5), "0000000012345");
  EXPECT_EQ(model->Cell(column::kStart, 5), "20:15");
  // What the view paints is what the model holds.
  EXPECT_EQ(model->data(model->index(5, column::kGame), Qt::DisplayRole).toString(), QStringLiteral("Freecell"));
  EXPECT_EQ(form.lblRecCount->text(), QStringLiteral("6 record(s)."));
  EXPECT_EQ(form.stgLog->CurrentRow(), 0);
  EXPECT_TRUE(form.btnPlay->isEnabled());
}

// "The Log contains 6 record(s).": the count follows the words a blank's
// width away, not two.
TEST_F(StatisLogFormTest, TheCountStandsOneBlankAfterTheLogContains) {
  TfrmStatisLog form(actions_);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  SaveScreenshotIfAsked(form, QStringLiteral("frmStatisLog_count"));
  const QFontMetrics metrics = form.lblLogContains->fontMetrics();
  const int wordsEnd = form.lblLogContains->x() + metrics.horizontalAdvance(form.lblLogContains->text());
  const int gap = form.lblRecCount->x() - wordsEnd;
  const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
  EXPECT_GE(gap, blank - 1);
  EXPECT_LE(gap, blank + 1);
}

// The game's list shows 23 lines and a scroll bar, not every game as tall as
// the screen, as some styles open a long list.
TEST_F(StatisLogFormTest, TheGameListDropsDownWithTwentyThreeLines) {
  StringList games;
  for (int game = 0; game < 200; ++game) games.push_back("Game " + std::to_string(game));
  TfrmStatisLog form(actions_);
  form.SetChoices({"Ann"}, games);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.cboGames->showPopup();
  QWidget* list = form.cboGames->view()->window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
  const int line = form.cboGames->view()->sizeHintForRow(0);
  ASSERT_GT(line, 0);
  EXPECT_GE(list->height(), kStatisLogGameLines * line);
  EXPECT_LE(list->height(), (kStatisLogGameLines + 2) * line);
  form.cboGames->hidePopup();
}

TEST_F(StatisLogFormTest, FiltersByPlayerAndGame) {
  TfrmStatisLog form(actions_);
  form.SetChoices({"Ann", "Anne", "Bob"}, {"Klondike", "Klondike by Threes", "Spider"});
  form.show();
  // The log is read once when the viewer opens: the filters choose among the
  // lines read, whatever happens to the file meanwhile.
  ASSERT_TRUE(QFile::remove(InData("Stat_log.dat")));
  const struct {
    const char* player;
    const char* game;
    Texts games;
    const char* count;
  } cases[] = {
      {"[All players]", "Klondike", {"Klondike", "Klondike", "Klondike"}, "3 record(s)."},
      {"[All players]", "Klondike by Threes", {"Klondike by Threes"}, "1 record(s)."},
      {"Ann", "Klondike", {"Klondike", "Klondike"}, "2 record(s)."},
      {"Anne", "[All games]", {"Spider"}, "1 record(s)."},
      {"Anne", "Klondike", {""}, "0 record(s)."},
      {"Bob", "[All games]", {""}, "0 record(s)."},
      {"[All players]", "[All games]", {"Klondike", "Spider", "Klondike", "Klondike by Threes", "Klondike", "Freecell"},
       "6 record(s)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.player) + " / " + c.game);
    Choose(form.cboPlayers, c.player);
    Choose(form.cboGames, c.game);
    EXPECT_EQ(Column(form, column::kGame), c.games);
    EXPECT_EQ(form.lblRecCount->text().toStdString(), c.count);
    // Play only while a line is shown.
    EXPECT_EQ(form.btnPlay->isEnabled(), !c.games.front().empty());
  }
  // No row current: nothing to play, and nothing is read at row -1.
  form.stgLog->setCurrentIndex(QModelIndex());
  EXPECT_EQ(form.stgLog->CurrentRow(), -1);
  EXPECT_FALSE(form.btnPlay->isEnabled());
  form.btnPlayClick();
  EXPECT_TRUE(played_.empty());
}

TEST_F(StatisLogFormTest, AMissingLogShowsOneEmptyRow) {
  ASSERT_TRUE(QFile::remove(InData("Stat_log.dat")));
  TfrmStatisLog form(actions_);
  form.show();
  EXPECT_EQ(form.stgLog->LogModel()->rowCount(), 1);
  EXPECT_EQ(Column(form, column::kGame), Texts{""});
  EXPECT_EQ(form.lblRecCount->text(), QStringLiteral("0 record(s)."));
  EXPECT_FALSE(form.btnPlay->isEnabled());
  form.btnPlayClick();  // nothing to play
  EXPECT_TRUE(played_.empty());
}

TEST_F(StatisLogFormTest, HeaderClicksSortByValue) {
  TfrmStatisLog form(actions_);
  form.show();
  TStatLogGrid* grid = form.stgLog;
  // The selected line stays selected wherever the sort puts it.
  grid->SelectRow(5);  // Freecell
  const struct {
    int col;
    bool rightButton;
    int column;
    Texts cells;
  } cases[] = {
      {column::kScore, false, column::kScore, {"-35", "8", "75", "120", "650", "1000"}},
      {column::kScore, false, column::kScore, {"1000", "650", "120", "75", "8", "-35"}},
      {column::kTime, false, column::kScore, {"650", "8", "120", "1000", "75", "-35"}},  // 1:01 before 1:35
      {column::kGame, true, column::kGame,
       {"Spider", "Klondike by Threes", "Klondike", "Klondike", "Klondike", "Freecell"}},
      {column::kDate, false, column::kScore, {"120", "650", "-35", "1000", "8", "75"}},  // ties keep their order
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.col);
    grid->HeaderClicked(c.col, c.rightButton);
    EXPECT_EQ(Column(form, c.column), c.cells);
    EXPECT_EQ(grid->LogModel()->Cell(column::kGame, grid->CurrentRow()), "Freecell");
  }
  // Refilling shows the file's order again, newest first.
  form.FillLogGrid();
  EXPECT_EQ(Column(form, column::kScore), (Texts{"75", "8", "1000", "650", "-35", "120"}));
}

TEST_F(StatisLogFormTest, PlayStartsTheDealOfTheLineAndClosesTheCaller) {
  // The caller is itself a modal dialog, which closes on the close flag.
  QDialog caller;
  TfrmStatisLog form(actions_);
  form.SetCallingForm(&caller);
  bool callerHiddenDuringPlay = false;
  bool closeFlag = false;
  onPlay_ = [&] { callerHiddenDuringPlay = !caller.isVisible() && !form.isVisible(); };
  QTimer::singleShot(0, &caller, [&] {
    PlayDealOf(form, "0000000012345");
    closeFlag = form.Run();
    if (closeFlag) caller.accept();
  });
  EXPECT_EQ(caller.exec(), QDialog::Accepted);  // its run ends: nothing hangs
  EXPECT_TRUE(closeFlag);
  EXPECT_EQ(played_, (std::vector<PlayedDeal>{{12, "Freecell", "0000000012345"}}));
  EXPECT_TRUE(callerHiddenDuringPlay);
  EXPECT_TRUE(form.CloseFlag());
  EXPECT_FALSE(caller.isVisible());
}

TEST_F(StatisLogFormTest, KeepingTheRunningGameBringsEverythingBack) {
  // The caller is itself a modal dialog, as the deal-number selector is.
  QDialog caller;
  TfrmStatisLog form(actions_);
  form.SetCallingForm(&caller);
  playerLeavesTheGame_ = false;
  bool callerHidden = false, shownAgain = false, callerStillModal = false;
  bool viewerClosedFlag = true;
  onPlay_ = [&] {
    callerHidden = !caller.isVisible();
    // The viewer's next modal run: it is back, as the caller is, on the same line.
    QTimer::singleShot(0, &form, [&] {
      shownAgain = form.isVisible() && caller.isVisible() &&
                   form.stgLog->LogModel()->Cell(column::kDealNumber, form.stgLog->CurrentRow()) == "1234567890123";
      form.btnOK->click();
    });
  };
  QTimer::singleShot(0, &caller, [&] {
    PlayDealOf(form, "1234567890123");
    viewerClosedFlag = form.Run();
    // Fires only while the caller's own run goes on.
    QTimer::singleShot(0, &caller, [&] {
      callerStillModal = caller.isVisible();
      caller.accept();
    });
  });
  caller.exec();
  EXPECT_EQ(played_, (std::vector<PlayedDeal>{{41, "Klondike by Threes", "1234567890123"}}));
  EXPECT_TRUE(callerHidden);
  EXPECT_TRUE(shownAgain);
  EXPECT_TRUE(callerStillModal);
  EXPECT_FALSE(viewerClosedFlag);
  EXPECT_FALSE(form.CloseFlag());
}

TEST_F(StatisLogFormTest, PlayRefusesAGoneGameOrABadDealBeforeTouchingTheRunningGame) {
  // Spider has been deleted since; the Freecell line's deal number is damaged.
  games_.erase("Spider");
  std::string log = recordstest::Fixture("stat_log_viewer.dat");
  log.replace(log.find("0000000012345"), 13, "00000000123x5");
  Put("Stat_log.dat", log);
  const struct {
    const char* deal;
    const char* message;
  } cases[] = {
      {"0000000777777", "The game \"Spider\" is no longer in the list of games."},
      {"00000000123x5", "The deal number \"00000000123x5\" of this game is not valid: it cannot be played again."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deal);
    TfrmStatisLog form(actions_);
    PlayDealOf(form, c.deal);
    EXPECT_FALSE(form.Run());
    EXPECT_TRUE(played_.empty());
    ASSERT_FALSE(MessageTexts().empty());
    EXPECT_EQ(MessageTexts().back(), c.message);
  }
}

TEST_F(StatisLogFormTest, ClearingValuesRefillsTheGrid) {
  actions_.clearValues = [this](QWidget*) { QFile::remove(InData("Stat_log.dat")); };
  TfrmStatisLog form(actions_);
  form.show();
  ASSERT_EQ(form.lblRecCount->text(), QStringLiteral("6 record(s)."));
  form.mnuClearstatistics->trigger();
  EXPECT_EQ(form.lblRecCount->text(), QStringLiteral("0 record(s)."));
  EXPECT_FALSE(form.btnPlay->isEnabled());
  form.btnAiuto->click();
  EXPECT_EQ(helpContexts_, std::vector<int>{kStatisLogHelpContext});
}
