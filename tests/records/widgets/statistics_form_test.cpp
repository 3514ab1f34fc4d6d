// The statistics dialog, the all-games table and the players' chart on a
// statistics file of two players: what each shows, how the boxes change it,
// and what opens from the statistics dialog.
#include "records/widgets/statistics_form.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/widgets/sort_grid.h"
#include "records/clear_records.h"
#include "records/players.h"
#include "records/widgets/all_games_statistics_form.h"
#include "records/widgets/bar_chart.h"
#include "records/widgets/players_chart_form.h"
#include "tests/records/records_fixture.h"
#include "tests/support/screenshots.h"
#include "tests/support/test_scope.h"

namespace {

// Every test starts from the same data: a fixture statistics file, three listed players, and a
// session of two games won and one lost. Tests adjust actions_ before they build a dialog from it,
// and helpContexts_ collects the help requests that come back.
class StatisticsFormTest : public recordstest::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    Put("Stat.dat", recordstest::Fixture("stat_two_games.dat"));
    // The list is longer than the statistics: "Zed the eleventh" has no results, so the players'
    // chart must cope with a listed player who has none. The names are saved unsorted, so the
    // order of the players' box is a real check.
    ASSERT_TRUE(SavePlayersList({"Player 1", "Anna", "Zed the eleventh"}));
    // Two won and one lost make a session of three games, shown as 67% and 33%. The session counts
    // only for the current player in the current game; other choices show zeros.
    SetCfgField(cfg_field::kGamesWonThisRun, "0002");
    SetCfgField(cfg_field::kGamesLostThisRun, "0001");
    // "Free" is a prefix of "Freecell": the game comes from the chosen line.
    actions_.gameNames = [] {
      // Tests choose games by position here: index 0 is game 41, 1 is game 12 and 2 is game 40.
      // Two names carry trailing spaces, which must not reach the captions or the table.
      return std::vector<NamedGame>{{"Free  ", 41}, {"Freecell", 12}, {"Klondike  ", 40}};
    };
    actions_.showHelp = [this](int context) { helpContexts_.push_back(context); };
  }

  static std::string Text(const QLabel* label) { return label->text().toStdString(); }
  // Won, lost, total and the two percentages of a group.
  static std::vector<std::string> Totals(QLabel* won, QLabel* lost, QLabel* total, QLabel* wonPercent,
                                         QLabel* lostPercent) {
    return {Text(won), Text(lost), Text(total), Text(wonPercent), Text(lostPercent)};
  }
  // The order must match the literals the tests compare with: won, lost, total, won percentage,
  // lost percentage.
  static std::vector<std::string> TotalGroup(const TfrmStatistics& d) {
    return Totals(d.lblGraphTotWon, d.lblGraphTotLost, d.lblGraphTotTotal, d.lblGraphTotPercWon,
                  d.lblGraphTotPercLost);
  }
  static std::vector<std::string> SessionGroup(const TfrmStatistics& d) {
    return Totals(d.lblGraphSesWon, d.lblGraphSesLost, d.lblGraphSesTotal, d.lblGraphSesPercWon,
                  d.lblGraphSesPercLost);
  }
  static std::vector<std::pair<long long, std::string>> Bars(const TBarChart* chart) {
    std::vector<std::pair<long long, std::string>> bars;
    for (const TBarChart::Bar& bar : chart->Bars()) bars.emplace_back(bar.value, bar.label.toStdString());
    return bars;
  }
  // Runs `open` and hands the modal window it shows to `look`, then closes it.
  template <typename Window>
  static bool WithModal(const std::function<void()>& open, const std::function<void(Window&)>& look) {
    // Stays false when no window of the wanted type was active. Callers must check it, because
    // then none of the expectations inside `look` has run.
    bool seen = false;
    // The timer is set before `open` because a modal call does not return until its window closes.
    // The zero delay fires inside that window's own event loop, when it is already the active
    // modal widget.
    QTimer::singleShot(0, qbtest::TestScope(), [&] {
      if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget())) {
        seen = true;
        look(*window);
        // Closing ends the modal loop, which lets `open` return to the test.
        window->close();
      }
    });
    open();
    return seen;
  }

  StatisticsFormActions actions_;
  std::vector<int> helpContexts_;
};

using Values = std::vector<std::string>;

}  // namespace

TEST_F(StatisticsFormTest, OpensOnTheCurrentPlayerAndGameWithItsThreeGroups) {
  TfrmStatistics dialog(actions_);
  dialog.show();
  SaveScreenshotIfAsked(dialog, QStringLiteral("frmStatistics"));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Statistics [Freecell]"));
  EXPECT_EQ(dialog.cboGames->currentText(), QStringLiteral("Freecell"));
  EXPECT_EQ(dialog.cboPlayers->currentText(), QStringLiteral("Player 1"));
  ASSERT_EQ(dialog.cboPlayers->count(), 3);
  EXPECT_EQ(dialog.cboPlayers->itemText(0), QStringLiteral("Anna"));  // sorted
  EXPECT_EQ(TotalGroup(dialog), (Values{"1", "0", "1", "(100%)", "(0%)"}));
  EXPECT_EQ(Text(dialog.lblTotVin), "Won:");
  EXPECT_EQ(Text(dialog.lblTotNumPar), "Total: ");
  // Two of three is 66.67 and one of three is 33.33, each shown rounded to a whole number.
  EXPECT_EQ(SessionGroup(dialog), (Values{"2", "1", "3", "(67%)", "(33%)"}));
  EXPECT_EQ(Text(dialog.lblSesPer), "Lost:");
  EXPECT_TRUE(dialog.lblSesPerc->isHidden());
  // The series chart shows the longest streaks, not the totals: one win in a row and no loss.
  EXPECT_EQ(Bars(dialog.GraphSer), (std::vector<std::pair<long long, std::string>>{{1, "Won"}, {0, "Lost"}}));
  EXPECT_EQ(dialog.GraphSer->Bars()[0].colour, QColor(0, 255, 0));
  EXPECT_EQ(dialog.GraphSer->Bars()[1].colour, QColor(255, 0, 0));
  EXPECT_EQ(Text(dialog.lblSerVin), "Won: ");
  EXPECT_EQ(Text(dialog.lblGraphSerWon), "1");
  EXPECT_EQ(Text(dialog.lblGraphSerLost), "0");
  // The percentage is filled in although the label stays hidden, so text and visibility are
  // checked apart.
  EXPECT_EQ(Text(dialog.lblGraphSerPercWon), "(100%)");
  EXPECT_TRUE(dialog.lblGraphSerPercWon->isHidden());
  EXPECT_EQ(Text(dialog.lblSerCur), "Current: 1 won");
  EXPECT_FALSE(dialog.imgGraphTot->pixmap().isNull());
  EXPECT_FALSE(dialog.imgGraphSes->pixmap().isNull());
}

// One unreadable digit must cost only its own field. The won count "0000X1" reads as 0 while the 3
// losses stand, which gives a total of 3 and 0% against 100%.
TEST_F(StatisticsFormTest, ADamagedRecordShowsEveryCountThatReadsAndIsToldOnce) {
  std::string stats = Read("Stat.dat");
  const std::string sound = "Player 1=000001 000000 000001 000000 000001 000000 000000000030";
  // The fields keep their widths, so just the contents differ from a sound record. In order they
  // are won, lost, longest winning and losing streak, current winning and losing streak, and a
  // last wider number.
  const std::string damaged = "Player 1=0000X1 000003 000002 000003 000000 000001 000000000500";
  // This relies on the fixture holding exactly that record: if the text is not found, find returns
  // npos and replace throws.
  stats.replace(stats.find(sound), sound.size(), damaged);
  Put("Stat.dat", stats);
  SetCfgField(cfg_field::kGamesWonThisRun, "0000");
  SetCfgField(cfg_field::kGamesLostThisRun, "0000");
  // The second dialog meets the same damaged record, yet the message list must still hold a single
  // entry.
  for (int opening = 1; opening <= 2; ++opening) {
    TfrmStatistics dialog(actions_);
    dialog.show();
    // Only the won count was lost; the losses and the streaks stand.
    EXPECT_EQ(TotalGroup(dialog), (Values{"0", "3", "3", "(0%)", "(100%)"})) << "opening " << opening;
    EXPECT_EQ(Text(dialog.lblSerCur), "Current: 1 lost") << "opening " << opening;
    // An assertion that stops the test is needed here, since the next line indexes the first
    // message.
    ASSERT_EQ(MessageTexts().size(), 1u) << "opening " << opening;
    EXPECT_NE(MessageTexts()[0].find("were damaged"), std::string::npos) << MessageTexts()[0];
  }
}

TEST_F(StatisticsFormTest, ThePlayerChangesTheValuesAndTheGameChangesTheCaptionToo) {
  TfrmStatistics dialog(actions_);
  dialog.show();
  dialog.cboPlayers->setCurrentIndex(0);  // Anna: another player, no session of hers
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Statistics [Freecell]"));
  // Seven of eight is 87.5% and one of eight is 12.5%. They are shown as 88 and 12, so the pair
  // still adds up to 100.
  EXPECT_EQ(TotalGroup(dialog), (Values{"7", "1", "8", "(88%)", "(12%)"}));
  // With no games the percentages are blank rather than 0%, as there is no total to divide by.
  EXPECT_EQ(SessionGroup(dialog), (Values{"0", "0", "0", "", ""}));
  EXPECT_EQ(Bars(dialog.GraphSer), (std::vector<std::pair<long long, std::string>>{{4, "Won"}, {1, "Lost"}}));
  EXPECT_EQ(Text(dialog.lblSerCur), "Current: 1 lost");

  dialog.cboPlayers->setCurrentIndex(1);  // Player 1 again, in another game than the current one
  dialog.cboGames->setCurrentIndex(2);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Statistics [Klondike]"));
  // The result is the number paired with the chosen line, not the line's index 2.
  EXPECT_EQ(dialog.SelectedGame(), 40);
  EXPECT_EQ(TotalGroup(dialog), (Values{"0", "3", "3", "(0%)", "(100%)"}));
  // Player 1 does have a session, but it belongs to game 12, so it must not appear under game 40.
  EXPECT_EQ(SessionGroup(dialog), (Values{"0", "0", "0", "", ""}));
  EXPECT_EQ(Text(dialog.lblSerCur), "Current: 3 lost");

  dialog.cboGames->setCurrentIndex(0);  // "Free": no record at all
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Statistics [Free]"));
  EXPECT_EQ(TotalGroup(dialog), (Values{"0", "0", "0", "", ""}));
  EXPECT_EQ(Bars(dialog.GraphSer), (std::vector<std::pair<long long, std::string>>{{0, "Won"}, {0, "Lost"}}));
  EXPECT_EQ(Text(dialog.lblGraphSerPercWon), "");
  // With no streak running either way, the label keeps its bare word without a count.
  EXPECT_EQ(Text(dialog.lblSerCur), "Current");
}

TEST_F(StatisticsFormTest, NoCurrentGameOrPlayerSelectsNothingAndReadsNothing) {
  // None of these values names a game in the list: a negative number, one that no line has, and an
  // empty field.
  for (const char* current : {"-1", "9999", ""}) {
    SCOPED_TRACE(current);
    SetCfgField(cfg_field::kGameNumber, current);
    SetCfgField(cfg_field::kPlayer, "Somebody else");
    // The whole file is compared afterwards, to show that opening the dialog without a selection
    // writes nothing to it.
    const std::string before = Read("Stat.dat");
    TfrmStatistics dialog(actions_);
    dialog.show();
    EXPECT_EQ(dialog.cboGames->currentIndex(), -1);
    EXPECT_EQ(dialog.cboPlayers->currentIndex(), -1);
    EXPECT_EQ(dialog.SelectedGame(), kNoGame);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Statistics"));
    EXPECT_EQ(TotalGroup(dialog), (Values{"0", "0", "0", "", ""}));
    EXPECT_EQ(Read("Stat.dat"), before);
    // The hi-scores need a game: none is asked for game -1.
    int asked = 0;
    actions_.showHiScores = [&](int, QWidget*) { ++asked; };
    // A second dialog is needed because the first was built before the hi-score action was set.
    // Here the action exists, so the missing game is what turns the button off.
    TfrmStatistics withHiScores(actions_);
    withHiScores.show();
    EXPECT_FALSE(withHiScores.btnHiScore->isEnabled());
    // The handler is called directly because click() does nothing on a disabled button. This way
    // the handler's own check for a game is tested too.
    withHiScores.btnHiScoreClick();
    EXPECT_EQ(asked, 0);
    // The action refers to `asked`, which ends with this pass of the loop. Emptying it also lets
    // the next pass start without a hi-score action.
    actions_.showHiScores = {};
  }
}

TEST_F(StatisticsFormTest, ButtonsOpenTheHiScoresTheLogAndHelpForTheGameShown) {
  std::vector<int> hiScoreGames;
  int logsShown = 0;
  // Captured by reference, so changing it between two clicks changes what the same log action
  // answers.
  bool logStartsAGame = false;
  actions_.showHiScores = [&](int game, QWidget*) { hiScoreGames.push_back(game); };
  actions_.showLog = [&](TfrmStatistics& d) {
    ++logsShown;
    EXPECT_EQ(d.cboGames->count(), 3);
    // The answer decides what happens to the statistics dialog: false leaves it open, true closes
    // it.
    return logStartsAGame;
  };
  TfrmStatistics dialog(actions_);
  dialog.show();
  EXPECT_TRUE(dialog.btnHiScore->isEnabled());
  dialog.cboGames->setCurrentIndex(2);
  dialog.btnHiScore->click();
  // Game 40 is the one chosen in the box, while the current game is still 12.
  EXPECT_EQ(hiScoreGames, std::vector<int>{40});
  dialog.btnLog->click();
  EXPECT_TRUE(dialog.isVisible());  // no game started there
  logStartsAGame = true;
  dialog.btnLog->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(logsShown, 2);
  dialog.btnAiuto->click();
  EXPECT_EQ(helpContexts_, std::vector<int>{kStatisticsHelpContext});

  // Without a log viewer or a hi-score dialog their buttons are off.
  StatisticsFormActions names;
  // Only the game names are supplied, so the dialog can fill its box but has nothing to call for
  // the log or the hi-scores.
  names.gameNames = actions_.gameNames;
  TfrmStatistics bare(names);
  EXPECT_FALSE(bare.btnLog->isEnabled());
  EXPECT_FALSE(bare.btnHiScore->isEnabled());
}

TEST_F(StatisticsFormTest, ClearingValuesRefillsTheGroups) {
  // The action really removes the record of game 12, so the dialog can show zeros only by reading
  // the file again once the action returns.
  actions_.clearValues = [](QWidget*) {
    RecordSelection selection;
    selection.game = 12;
    selection.player = "Player 1";
    // A failed ASSERT leaves only this lambda, not the test; the expectations after the trigger
    // would then fail as well.
    ASSERT_TRUE(ClearStatistics(selection));
  };
  TfrmStatistics dialog(actions_);
  dialog.show();
  ASSERT_EQ(Text(dialog.lblGraphTotWon), "1");
  dialog.mnuClearstatistics->trigger();
  EXPECT_EQ(dialog.mnuClearstatistics->text(), QStringLiteral("Clear values..."));
  EXPECT_EQ(TotalGroup(dialog), (Values{"0", "0", "0", "", ""}));
  EXPECT_EQ(Text(dialog.lblSerCur), "Current");
}

TEST_F(StatisticsFormTest, AllGamesOpensOnTheSamePlayerAndItsChoicesRefillTheTable) {
  TfrmStatistics statistics(actions_);  // never shown, as the main menu uses it
  // Anna is not the current player, so finding her in the new window proves that the choice came
  // from this dialog.
  statistics.cboPlayers->setCurrentIndex(0);
  const bool seen = WithModal<TfrmStatisGiochi>([&] { statistics.btnAllGamesClick(); }, [](TfrmStatisGiochi& d) {
    SaveScreenshotIfAsked(d, QStringLiteral("frmStatisGiochi"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("All games statistics"));
    EXPECT_EQ(d.cboOperatore->currentText(), QStringLiteral("Anna"));
    TSortGrid* grid = d.stgGiochi;
    const std::vector<std::string> header{grid->Cell(0, 0), grid->Cell(1, 0), grid->Cell(2, 0), grid->Cell(3, 0)};
    EXPECT_EQ(header, (std::vector<std::string>{"Game", "Won", "Lost", "% Won"}));
    // Row 0 is the header, so three games make four rows. The rows start at 1 in all the checks
    // below.
    ASSERT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Cell(0, 1), "Free");
    EXPECT_EQ(grid->Cell(1, 1), "");
    EXPECT_EQ(grid->Cell(0, 2), "Freecell");
    EXPECT_EQ(grid->Cell(1, 2), "7");
    EXPECT_EQ(grid->Cell(3, 2), "87.50");

    // The session of the current player in the current game only.
    d.cboOperatore->setCurrentIndex(1);
    // The button ids stand for the kinds of values: 0 for totals, 1 for the current session and 2
    // for the longest streaks.
    d.rgbTypeButtons->button(1)->click();
    EXPECT_EQ(d.Choice(), AllGamesValues::kCurrentSession);
    // The header and one game: games without a session are left out instead of being listed empty.
    ASSERT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Cell(0, 1), "Freecell");
    EXPECT_EQ(grid->Cell(1, 1), "2");
    EXPECT_EQ(grid->Cell(3, 1), "66.67");

    d.rgbTypeButtons->button(2)->click();
    ASSERT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Cell(0, 3), "Klondike");
    // Klondike has three losses in a row and no win. The zero and its percentage are left blank,
    // not written as 0.
    EXPECT_EQ(grid->Cell(1, 3), "");
    EXPECT_EQ(grid->Cell(2, 3), "3");
    EXPECT_EQ(grid->Cell(3, 3), "");
  });
  EXPECT_TRUE(seen);
}

TEST_F(StatisticsFormTest, AllGamesPercentagesSortAsNumbers) {
  // The records give 1 of 1, 3 of 4 and 1 of 20 games won, that is 100, 75 and 5 percent. Each
  // section name is the game's number in four digits.
  Put("Stat.dat",
      "[Version]\r\nVersion=0300\r\n"
      "[0012]\r\nPlayer 1=000001 000000 000000 000000 000000 000000 000000000000 000000000000\r\n"
      "[0040]\r\nPlayer 1=000003 000001 000000 000000 000000 000000 000000000000 000000000000\r\n"
      "[0041]\r\nPlayer 1=000001 000019 000000 000000 000000 000000 000000000000 000000000000\r\n");
  TfrmStatisGiochi dialog(actions_.gameNames());
  dialog.SetPlayers({"Player 1"}, 0);
  dialog.show();
  // Column 3 holds the percentage, and false asks for ascending order.
  dialog.stgGiochi->HeaderClicked(3, false);
  // As text "100.00" would come first.
  EXPECT_EQ(dialog.stgGiochi->Cell(3, 1), "5.00");
  EXPECT_EQ(dialog.stgGiochi->Cell(3, 2), "75.00");
  EXPECT_EQ(dialog.stgGiochi->Cell(3, 3), "100.00");
}

// A column the player sorted by stays sorted when other values fill the
// table, as the header's arrow keeps saying.
TEST_F(StatisticsFormTest, AllGamesKeepTheirSortWhenTheValuesChange) {
  // Won 5, 1, 3 in all; longest winning streaks 1, 4, 2.
  Put("Stat.dat",
      "[Version]\r\nVersion=0300\r\n"
      "[0012]\r\nPlayer 1=000005 000001 000001 000001 000000 000000 000000000000 000000000000\r\n"
      "[0040]\r\nPlayer 1=000001 000002 000004 000002 000000 000000 000000000000 000000000000\r\n"
      "[0041]\r\nPlayer 1=000003 000004 000002 000003 000000 000000 000000000000 000000000000\r\n");
  TfrmStatisGiochi dialog(actions_.gameNames());
  dialog.SetPlayers({"Player 1"}, 0);
  dialog.show();
  TSortGrid* grid = dialog.stgGiochi;
  // Reads the game column from top to bottom without the header, so one comparison checks the
  // order of all rows.
  const auto games = [grid] {
    std::vector<std::string> names;
    for (int row = 1; row < grid->RowCount(); ++row) names.push_back(grid->Cell(0, row));
    return names;
  };
  EXPECT_EQ(games(), (std::vector<std::string>{"Free", "Freecell", "Klondike"}));
  grid->HeaderClicked(1, false);  // "Won", ascending
  // Ascending by games won: Klondike 1, Free 3, Freecell 5.
  EXPECT_EQ(games(), (std::vector<std::string>{"Klondike", "Free", "Freecell"}));
  struct Case {
    int choice;
    std::vector<std::string> order;
  };
  // The streaks are 1 for Freecell, 2 for Free and 4 for Klondike. Both expected orders differ
  // from the unsorted one, so a table that lost its sort on refilling would fail. The second case
  // goes back to the totals.
  const Case cases[] = {{2, {"Freecell", "Free", "Klondike"}},  // by the longest winning streak
                        {0, {"Klondike", "Free", "Freecell"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    dialog.rgbTypeButtons->button(c.choice)->click();
    EXPECT_EQ(games(), c.order);
    // The header must still mark column 1, since new values alone are no reason to change the
    // sort.
    EXPECT_EQ(grid->horizontalHeader()->sortIndicatorSection(), 1);
    EXPECT_EQ(grid->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
  }
}

TEST_F(StatisticsFormTest, PlayersChartShowsTheBestOfTheGameChosenInTheStatistics) {
  TfrmStatistics statistics(actions_);
  statistics.cboGames->setCurrentIndex(1);
  const bool seen = WithModal<TfrmStatisOperat>([&] { statistics.btnPlayersClick(); }, [](TfrmStatisOperat& d) {
    SaveScreenshotIfAsked(d, QStringLiteral("frmStatisOperat"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Players' statistics"));
    EXPECT_EQ(d.lsbGames->count(), 3);
    EXPECT_EQ(d.lsbGames->currentItem()->text(), QStringLiteral("Freecell"));
    // The bars run from the highest percentage down: 1 of 1 is 100 and 7 of 8 rounds to 88. Labels
    // are cut to ten characters, so "Zed the eleventh" becomes "Zed the el".
    EXPECT_EQ(Bars(d.grafPlayer),
              (std::vector<std::pair<long long, std::string>>{{100, "Player 1"}, {88, "Anna"}, {0, "Zed the el"}}));
    EXPECT_EQ(d.grafPlayer->Bars()[0].colour, QColor(0, 0, 255));
    EXPECT_TRUE(d.grafPlayer->marksVisible);

    // The other kind of value reverses the first two players. Player 1's 30 is the last number of
    // the Freecell record in the statistics file.
    d.rgbTypeValButtons->button(1)->click();
    EXPECT_EQ(Bars(d.grafPlayer),
              (std::vector<std::pair<long long, std::string>>{{112, "Anna"}, {30, "Player 1"}, {0, "Zed the el"}}));
    d.lsbGames->setCurrentRow(2);  // Klondike: Player 1 lost three, scoring nothing
    // All three values are 0, and equal values come out in reverse alphabetical order.
    EXPECT_EQ(Bars(d.grafPlayer),
              (std::vector<std::pair<long long, std::string>>{{0, "Zed the el"}, {0, "Player 1"}, {0, "Anna"}}));
    d.btnAiuto->click();
  });
  EXPECT_TRUE(seen);
  // The request arrives in the fixture's list, so the chart uses the help action given to the
  // statistics dialog.
  EXPECT_EQ(helpContexts_, std::vector<int>{kPlayersChartHelpContext});
}

TEST_F(StatisticsFormTest, PlayersChartWithoutAGameHasNoBars) {
  // Built without a help action, which is why its help button must be off at the end.
  TfrmStatisOperat chart({});
  // kNoGame fills the list but selects no row, so the two players set below must not produce any
  // bars.
  chart.FillGameListBox(actions_.gameNames(), kNoGame);
  chart.players = {"Anna", "Player 1"};
  chart.show();
  EXPECT_EQ(chart.lsbGames->currentRow(), -1);
  EXPECT_TRUE(chart.grafPlayer->Bars().empty());
  EXPECT_FALSE(chart.btnAiuto->isEnabled());
}
