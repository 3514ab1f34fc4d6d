// The clearing dialogs: what each chooses, asks and clears.
#include "records/widgets/clear_dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/text_utils.h"
#include "records/clear_records.h"
#include "records/game_statistics.h"
#include "records/players.h"
#include "records/stat_log.h"
#include "tests/records/records_fixture.h"

namespace {

// Drives the clearing dialogs by setting their widgets and calling their click handlers, then
// reads the statistics, log and configuration back to see what was cleared. Hooks supply two
// games, Freecell 12 and Klondike 40, and count the refreshes of the won and lost marks.
// Confirmations are answered from replies queued in messages_, so each reply must be queued before
// the click that asks for it, in the order of the questions.
class ClearDialogsTest : public recordstest::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    SavePlayersList({"Player 1", "Player 2"});
    ClearDialogHooks hooks;
    hooks.gameNames = [] { return std::vector<std::pair<std::string, int>>{{"Freecell", 12}, {"Klondike", 40}}; };
    hooks.standardGames = [] { return std::vector<int>{12, 40}; };
    // The hook holds a pointer to this fixture, so it must not outlive the test.
    hooks.refreshWonLostMarks = [this] { ++marksRefreshed_; };
    SetClearDialogHooks(hooks);
  }
  // The hooks are dropped before the base fixture is taken down, as one of them still refers to
  // this object.
  void TearDown() override {
    ResetClearDialogHooks();
    RecordsTest::TearDown();
  }
  // Records one won game. Game and player are passed through the configuration record and stay set
  // afterwards, so the last call also decides the current game and player. The ASSERT only leaves
  // this helper; the calling test goes on.
  void Win(int game, const std::string& player) {
    SetCfgField(cfg_field::kGameNumber, IntToStr(game));
    SetCfgField(cfg_field::kPlayer, player);
    ASSERT_TRUE(UpdateGameStatistics(Finished(true)));
  }
  // Replaces the whole log with the given number of records, each ended by CR LF. The index goes
  // into each record so that a test can tell which ones were kept; 0 writes an empty file.
  void PutLog(int lines) {
    std::string log;
    for (int i = 0; i < lines; ++i) log += BuildStatLogLine(Finished(true, i)) + "\r\n";
    Put("Stat_log.dat", log);
  }
  int marksRefreshed_ = 0;
};

}  // namespace

TEST_F(ClearDialogsTest, TheDescriptionFollowsTheChoice) {
  TfrmClearValues dialog;
  EXPECT_EQ(dialog.nbkClearValues->currentWidget()->objectName(), "AllValues");
  EXPECT_FALSE(dialog.cboSelect->isEnabled());
  dialog.rbSelect->setChecked(true);
  EXPECT_TRUE(dialog.cboSelect->isEnabled());
  const char* pages[] = {"Statistics", "HiScore", "Log", "Series"};
  for (int i = 0; i < 4; ++i) {
    dialog.cboSelect->setCurrentIndex(i);
    EXPECT_EQ(dialog.nbkClearValues->currentWidget()->objectName(), pages[i]);
  }
  // Going back to all values must show page 0 again, even though the last item of the list was
  // chosen just before.
  dialog.rbAll->setChecked(true);
  EXPECT_EQ(dialog.nbkClearValues->currentIndex(), 0);
}

TEST_F(ClearDialogsTest, AllValuesAreClearedOnlyAfterTwoYes) {
  Win(12, "Player 1");
  PutLog(3);
  SetCfgField(cfg_field::kGamesWonThisRun, "0004");
  TfrmClearValues dialog;
  // Pass 0 answers No to the first question; pass 1 answers Yes to the first and No to the second.
  // Both must leave the win and the log in place.
  for (int refused : {0, 1}) {
    SCOPED_TRACE(refused);
    if (refused == 1) messages_.Answer(platform::kResultYes);
    messages_.Answer(platform::kResultNo);
    dialog.btnOKClick();
    EXPECT_EQ(ReadGameStatistics(-1, 12, "Player 1").won, 1);
    EXPECT_TRUE(Exists("Stat_log.dat"));
  }
  messages_.Answer(platform::kResultYes);
  messages_.Answer(platform::kResultYes);
  dialog.btnOKClick();
  EXPECT_EQ(ReadGameStatistics(-1, 12, "Player 1").won, 0);
  EXPECT_FALSE(Exists("Stat_log.dat"));
  // The two score files are not removed like the log: each is rewritten with its version and a
  // mark that it was cleared.
  EXPECT_EQ(Read("Series_scr.dat"), "[Version]\r\nVersion=0300\r\n\r\n[Clear scores]\r\nCleared=Y\r\n");
  EXPECT_EQ(Read("Stat_scr.dat"), "[Version]\r\nVersion=0300\r\n\r\n[Clear scores]\r\nCleared=Y\r\n");
  EXPECT_EQ(GetCfgField(cfg_field::kGamesWonThisRun), "0000");
  EXPECT_EQ(MessageTexts().back(), "Statistics, Hi-Scores, Log, Overall Score and Series have been cleared.");
  // Three clicks but one refresh, so the two refused attempts did not touch the marks.
  EXPECT_EQ(marksRefreshed_, 1);
}

TEST_F(ClearDialogsTest, SelectedValuesOpenTheirDialog) {
  TfrmClearValues dialog;
  std::vector<int> opened;
  // Both openers are replaced, so choosing an item only notes the call and no modal dialog stops
  // the test. The log opener takes no mode and is noted as -1, which lets one list check all three
  // calls and their order.
  dialog.openStatisticsDelete = [&](int mode) { opened.push_back(mode); };
  dialog.openStatisticsDeleteLog = [&] { opened.push_back(-1); };
  dialog.rbSelect->setChecked(true);
  for (int item : {0, 1, 2}) {
    dialog.cboSelect->setCurrentIndex(item);
    dialog.btnOKClick();
  }
  EXPECT_EQ(opened, (std::vector<int>{kClearStatisticsMode, kClearHiScoresMode, -1}));
}

TEST_F(ClearDialogsTest, StatisticsAreClearedForTheChosenPlayerAndGame) {
  Win(12, "Player 1");
  Win(40, "Player 1");
  Win(12, "Player 2");
  // Freecell is the current game while Klondike is the one cleared below, which is why the run
  // counter must keep its 0003.
  SetCfgField(cfg_field::kGameNumber, "12");
  TfrmStatisDelete dialog(kClearStatisticsMode);
  EXPECT_EQ(dialog.windowTitle(), "Clear statistics");
  // Entry 0 stands for all, so the games start at index 1. The choices below are looked up by text
  // and do not depend on that order.
  EXPECT_EQ(dialog.cboPlayers->itemText(0), "[All players]");
  EXPECT_EQ(dialog.cboGames->itemText(0), "[All games]");
  EXPECT_EQ(dialog.cboGames->itemText(1), "Freecell");
  dialog.cboPlayers->setCurrentIndex(dialog.cboPlayers->findText("Player 1"));
  dialog.cboGames->setCurrentIndex(dialog.cboGames->findText("Klondike"));
  SetCfgField(cfg_field::kGamesWonThisRun, "0003");
  messages_.Answer(platform::kResultNo);
  dialog.btnOKClick();
  EXPECT_EQ(ReadGameStatistics(-1, 40, "Player 1").won, 1);
  // The question is still the last message, so the refusal was not followed by a report of
  // clearing.
  EXPECT_EQ(MessageTexts().back(), "Are you sure you want to clear the statistics for player: Player 1\nfor game: Klondike?");

  messages_.Answer(platform::kResultYes);
  dialog.btnOKClick();
  EXPECT_EQ(ReadGameStatistics(-1, 40, "Player 1").won, 0);
  // One record shares only the player with the cleared one. The next, for the other player and
  // game, must survive as well.
  EXPECT_EQ(ReadGameStatistics(-1, 12, "Player 1").won, 1);
  EXPECT_EQ(ReadGameStatistics(-1, 12, "Player 2").won, 1);
  EXPECT_EQ(GetCfgField(cfg_field::kGamesWonThisRun), "0003");  // another game than the current one
  EXPECT_EQ(MessageTexts().back(), "Statistics have been cleared.");
}

// The test sets no game number itself: it relies on the base fixture's current game being 12,
// Freecell. Choosing that game is what resets both counters, unlike the clearing of Klondike in
// the test before.
TEST_F(ClearDialogsTest, ClearingTheCurrentGamesHiScoresResetsTheRunCounters) {
  SetCfgField(cfg_field::kGamesWonThisRun, "0003");
  SetCfgField(cfg_field::kGamesLostThisRun, "0001");
  TfrmStatisDelete dialog(kClearHiScoresMode);
  EXPECT_EQ(dialog.windowTitle(), "Clear Hi-Scores");
  EXPECT_EQ(dialog.lblClear->text(), "Select (All players) and (All games) to delete all Hi-Scores.");
  dialog.cboPlayers->setCurrentIndex(1);
  dialog.cboGames->setCurrentIndex(dialog.cboGames->findText("Freecell"));
  messages_.Answer(platform::kResultYes);
  dialog.btnOKClick();
  EXPECT_EQ(GetCfgField(cfg_field::kGamesWonThisRun), "0000");
  EXPECT_EQ(GetCfgField(cfg_field::kGamesLostThisRun), "0000");
  EXPECT_EQ(MessageTexts().back(), "Hi-Scores have been cleared.");
}

TEST_F(ClearDialogsTest, TheLogDialogProposesAtMostFiveThousandAndKeepsTheLastRecords) {
  struct Case {
    int lines;
    int proposed;
  };
  // The proposal is the smaller of the record count and 5000: 7000 gives 5000, 120 gives 120 and
  // an empty log gives 0.
  for (const Case& c : {Case{7000, 5000}, Case{120, 120}, Case{0, 0}}) {
    SCOPED_TRACE(c.lines);
    PutLog(c.lines);
    TfrmStatisDeleteLog dialog;
    dialog.show();
    EXPECT_EQ(dialog.lblRecCount->text(), QString::number(c.lines) + " record(s).");
    EXPECT_EQ(dialog.UpDown1->value(), c.proposed);
    // Keeping as many records as there are would clear nothing, so OK is enabled only for 7000,
    // where 2000 would go.
    EXPECT_EQ(dialog.btnOK->isEnabled(), c.proposed < c.lines);
    dialog.close();
  }
  PutLog(120);
  TfrmStatisDeleteLog dialog;
  dialog.show();
  QLineEdit* edtNum = dialog.findChild<QLineEdit*>("edtNum");
  ASSERT_NE(edtNum, nullptr);
  EXPECT_FALSE(dialog.btnOK->isEnabled());
  // Keeping 0 is refused here too; the lowest number OK accepts is 1.
  dialog.UpDown1->setValue(0);
  EXPECT_FALSE(dialog.btnOK->isEnabled());
  dialog.UpDown1->setValue(1);
  EXPECT_TRUE(dialog.btnOK->isEnabled());
  dialog.btnOKClick();
  EXPECT_EQ(CountStatLogRecords(), 1);
  // Records are numbered 0 to 119, so keeping one must leave number 119, the last one written, and
  // not the first.
  EXPECT_EQ(Read("Stat_log.dat"), BuildStatLogLine(Finished(true, 119)) + "\r\n");
  EXPECT_EQ(MessageTexts().back(), "Log Statistics have been cleared.");
}

TEST_F(ClearDialogsTest, ClearAllLogAsksFirst) {
  PutLog(2);
  TfrmStatisDeleteLog dialog;
  messages_.Answer(platform::kResultNo);
  dialog.btnClearAllClick();
  EXPECT_TRUE(Exists("Stat_log.dat"));
  messages_.Answer(platform::kResultYes);
  // After a Yes the file itself is gone, whereas OK with a number rewrites it with the records
  // kept.
  dialog.btnClearAllClick();
  EXPECT_FALSE(Exists("Stat_log.dat"));
}
