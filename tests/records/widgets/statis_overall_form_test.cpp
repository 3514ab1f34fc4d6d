// The overall-score windows: the ranking, a player's games and the code to
// publish, on a small record file.
#include "records/widgets/statis_overall_form.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "foundation/maker_addresses.h"
#include "foundation/text_utils.h"
#include "foundation/widgets/sort_grid.h"
#include "platform/shell_open.h"
#include "records/overall_score.h"
#include "records/overall_score_rows.h"
#include "tests/records/records_fixture.h"
#include "tests/support/screenshots.h"

namespace {

// Checks the overall-score windows against a record file that UpdateOverallScore writes: the
// ranking, the details of one player and the window with the code to publish. A test stores its
// scores first and builds the ranking after, then passes the selected player on to the details.
// The playGame lambda logs each request, notes whether the windows in chainSeen_ are hidden at
// that moment and answers with switches_. The details window is given the windows it was opened
// from as a list, so that they can be hidden and brought back together.
class StatisOverallFormTest : public recordstest::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    // The list is out of order and klondike starts with a small letter, so the details must sort
    // it themselves and ignore case. The third value is the score from which the Max column says
    // Yes: 60 for Aces, 208 for the others.
    actions_.standardGames = [] {
      return std::vector<OverallGame>{{"Yukon", 5, 208}, {"Freecell", 12, 208}, {"Aces", 30, 60}, {"klondike", 40, 208}};
    };
    // hiddenDuringSwitch_ is only ever lowered here: one visible window in any call leaves it
    // false, and with chainSeen_ empty it stays true.
    actions_.playGame = [this](int game, const std::string& name) {
      played_.emplace_back(game, name);
      // Every window of the chain is out of sight while the game is switched.
      for (QWidget* w : chainSeen_) hiddenDuringSwitch_ = hiddenDuringSwitch_ && !w->isVisible();
      return switches_;
    };
  }
  static std::string Cell(const TSortGrid* grid, int col, int row) { return grid->Cell(col, row); }
  static std::vector<std::string> Row(const TSortGrid* grid, int row) {
    std::vector<std::string> cells;
    for (int col = 0; col < grid->ColCount(); ++col) cells.push_back(grid->Cell(col, row));
    return cells;
  }
  // Uses the separator of the locale, so the expected texts follow the desktop's settings: Hms(1,
  // 2, 5) is 01:02:05 where it is a colon.
  static std::string Hms(int h, int m, int s) {
    const std::string sep(1, LocaleTimeSeparator());
    return IntToStrZero(h, 2) + sep + IntToStrZero(m, 2) + sep + IntToStrZero(s, 2);
  }
  void ExpectWithinItsEdges(QDialog& dialog, const QString& name) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    SaveScreenshotIfAsked(dialog, name);
    for (const QWidget* child : dialog.findChildren<QWidget*>()) {
      // findChildren goes through all levels, but geometry() is relative to the direct parent, so
      // deeper widgets cannot be compared with the dialog.
      if (!child->isVisible() || child->parentWidget() != &dialog) continue;
      // right() is x + width - 1, so in a dialog 400 wide the last column allowed is 399.
      EXPECT_LE(child->geometry().right(), dialog.width() - 1) << child->objectName().toStdString();
      EXPECT_LE(child->geometry().bottom(), dialog.height() - 1) << child->objectName().toStdString();
      EXPECT_GE(child->width(), child->minimumSizeHint().width()) << child->objectName().toStdString() << " is cut";
    }
  }

  // Player 1's ranking shown over a calling window, both on screen.
  std::unique_ptr<TfrmStatisOverall> ShowRankingOverCaller() {
    // EXPECT, not ASSERT: ASSERT returns without a value, which a function with a result does not
    // allow. The score comes first so that the ranking has a player to select.
    EXPECT_TRUE(UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 300, 120));
    caller_.show();
    auto form = std::make_unique<TfrmStatisOverall>(actions_);
    form->SetCallingForm(&caller_);
    form->show();
    return form;
  }

  OverallScoreActions actions_;
  QDialog caller_;
  std::vector<std::pair<int, std::string>> played_;
  // Not owned: each window listed must still exist whenever playGame is called.
  std::vector<QWidget*> chainSeen_;
  bool hiddenDuringSwitch_ = true;
  bool switches_ = true;
};

}  // namespace

TEST_F(StatisOverallFormTest, RanksThePlayersAndEnablesTheButtonsOnlyOnAPlayer) {
  // 3725 seconds are 1:02:05. Player 1 reaches the same 150 as 120 + 30 in 300 + 100 = 400
  // seconds, 0:06:40, and so must come first although stored second.
  ASSERT_TRUE(UpdateOverallScore(12, "Player 2", OverallUpdate::kAdd, 3725, 150));
  ASSERT_TRUE(UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 300, 120));
  ASSERT_TRUE(UpdateOverallScore(40, "Player 1", OverallUpdate::kAdd, 100, 30));  // 150 as well, in less time
  // A player whose only game was taken out again keeps a section, with no score.
  ASSERT_TRUE(UpdateOverallScore(5, "Player 3", OverallUpdate::kAdd, 10, 5));
  ASSERT_TRUE(UpdateOverallScore(5, "Player 3", OverallUpdate::kRemove, 0, 0));
  TfrmStatisOverall form(actions_);
  EXPECT_EQ(form.windowTitle(), "Publish your score to: \"Overall Score\" Champions");
  EXPECT_EQ(Row(form.slScores, 0), (std::vector<std::string>{"N.", "Player", "Score", "Time"}));
  EXPECT_EQ(Row(form.slScores, 1), (std::vector<std::string>{"1", "Player 1", "150", Hms(0, 6, 40)}));
  EXPECT_EQ(Row(form.slScores, 2), (std::vector<std::string>{"2", "Player 2", "150", Hms(1, 2, 5)}));
  EXPECT_EQ(Row(form.slScores, 3), (std::vector<std::string>(4, "")));  // no row for a player without a score
  EXPECT_EQ(form.slScores->RowCount(), 11);                              // ten places shown
  EXPECT_EQ(form.lblWWWChampion->text().toStdString(), kMakerOverallChampionsPage);

  form.show();
  EXPECT_TRUE(form.btnDetails->isEnabled());
  EXPECT_TRUE(form.btnInternet->isEnabled());
  form.slScores->SelectRow(3);
  EXPECT_FALSE(form.btnDetails->isEnabled());
  EXPECT_FALSE(form.btnInternet->isEnabled());
  form.slScores->SelectRow(2);
  ASSERT_NE(form.SelectedPlayer(), nullptr);
  EXPECT_EQ(form.SelectedPlayer()->player, "Player 2");
}

TEST_F(StatisOverallFormTest, WithoutAFileOrWithManyPlayersTheGridFollows) {
  {
    TfrmStatisOverall form(actions_);
    form.show();
    EXPECT_EQ(Cell(form.slScores, 1, 1), "");
    EXPECT_FALSE(form.btnDetails->isEnabled());
    EXPECT_FALSE(form.btnInternet->isEnabled());
  }
  for (int p = 1; p <= 12; ++p) ASSERT_TRUE(UpdateOverallScore(12, "P" + IntToStr(p), OverallUpdate::kAdd, 10, p));
  TfrmStatisOverall form(actions_);
  // Twelve players and the title row: the grid grows past the 11 rows it has for a few players. P1
  // has the lowest score, 1, and stands last.
  EXPECT_EQ(form.slScores->RowCount(), 13);
  EXPECT_EQ(Row(form.slScores, 12), (std::vector<std::string>{"12", "P1", "1", Hms(0, 0, 10)}));

  // "Clear values..." refills the grid with what the clearing left.
  actions_.clearValues = [](QWidget*) { UpdateOverallScore(12, "P12", OverallUpdate::kRemove, 0, 0); };
  TfrmStatisOverall cleared(actions_);
  cleared.mnuClearScores->trigger();
  // P12 led with 12 points; without it P11 moves up and the eleven left fill rows 1 to 11.
  EXPECT_EQ(Cell(cleared.slScores, 1, 1), "P11");
  EXPECT_EQ(Cell(cleared.slScores, 1, 12), "");
}

TEST_F(StatisOverallFormTest, DetailsListEveryStandardGameByNameWithItsBestResult) {
  ASSERT_TRUE(UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 300, 120));
  ASSERT_TRUE(UpdateOverallScore(30, "Player 1", OverallUpdate::kAdd, 4000, 60));  // the full score
  ASSERT_TRUE(UpdateOverallScore(40, "Player 1", OverallUpdate::kAdd, 10, 250));   // above it
  ASSERT_TRUE(UpdateOverallScore(40, "Player 2", OverallUpdate::kAdd, 10, 20));
  ASSERT_TRUE(UpdateOverallScore(9000, "Player 1", OverallUpdate::kAdd, 10, 500));  // never a customised game
  TfrmStatisOverall form(actions_);
  ASSERT_EQ(form.SelectedPlayer()->player, "Player 1");
  TfrmStatisOverallDetails details(actions_, *form.SelectedPlayer(), {&form});
  EXPECT_EQ(details.windowTitle(), "Overall score details [Player 1]");
  // 120 + 60 + 250: a score above the game's maximum counts in full, and the 500 of game 9000 is
  // left out.
  EXPECT_EQ(details.lblScore->text(), "430");
  EXPECT_EQ(details.lblTime->text().toStdString(), Hms(1, 11, 50));  // 300 + 4000 + 10 seconds
  EXPECT_EQ(Row(details.slDetails, 0), (std::vector<std::string>{"Game", "Score", "Max", "Time"}));
  ASSERT_EQ(details.slDetails->RowCount(), 5);
  EXPECT_EQ(Row(details.slDetails, 1), (std::vector<std::string>{"Aces", "60", "Yes", Hms(1, 6, 40)}));
  EXPECT_EQ(Row(details.slDetails, 2), (std::vector<std::string>{"Freecell", "120", "", Hms(0, 5, 0)}));
  // Compared byte by byte, the small k would come after Yukon. 250 is above 208, and Max still
  // says Yes.
  EXPECT_EQ(Row(details.slDetails, 3), (std::vector<std::string>{"klondike", "250", "Yes", Hms(0, 0, 10)}));
  EXPECT_EQ(Row(details.slDetails, 4), (std::vector<std::string>{"Yukon", "", "", ""}));
}

TEST_F(StatisOverallFormTest, PlayingAGameClosesTheChainOnlyWhenTheSwitchHappens) {
  const std::unique_ptr<TfrmStatisOverall> shown = ShowRankingOverCaller();
  TfrmStatisOverall& form = *shown;
  QDialog& caller = caller_;
  chainSeen_ = {&form, &caller};
  // form is the parent as well, so details has to be destroyed first; it is, because locals go in
  // reverse order.
  TfrmStatisOverallDetails details(actions_, *form.SelectedPlayer(), {&form, &caller}, &form);
  details.show();
  chainSeen_.push_back(&details);
  details.slDetails->SelectRow(2);  // Freecell

  // The windows are hidden for the call even when the switch is then refused, so all three must
  // come back afterwards.
  switches_ = false;
  details.btnPlayClick();
  EXPECT_FALSE(details.GameStarted());
  EXPECT_TRUE(details.isVisible());
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(caller.isVisible());

  switches_ = true;
  details.btnPlayClick();
  EXPECT_TRUE(details.GameStarted());
  EXPECT_FALSE(details.isVisible());
  EXPECT_TRUE(hiddenDuringSwitch_);
  EXPECT_EQ(played_, (std::vector<std::pair<int, std::string>>{{12, "Freecell"}, {12, "Freecell"}}));
}

TEST_F(StatisOverallFormTest, TheDetailsButtonClosesTheRankingAndItsCallerAfterAGameStarted) {
  const std::unique_ptr<TfrmStatisOverall> shown = ShowRankingOverCaller();
  TfrmStatisOverall& form = *shown;
  QDialog& caller = caller_;
  // The refusal comes first, since the successful switch closes the windows both rounds need.
  for (bool switching : {false, true}) {
    switches_ = switching;
    // The timers need an event loop, so they fire while btnDetailsClick runs the details dialog.
    // The first plays the selected game; the second closes the dialog after a refusal, which
    // leaves it open.
    TfrmStatisOverall::DetailsShownForTesting() = [](QDialog& details) {
      QTimer::singleShot(0, &details, [&details] { static_cast<TfrmStatisOverallDetails&>(details).btnPlayClick(); });
      QTimer::singleShot(0, &details, [&details] { details.close(); });
    };
    form.btnDetailsClick();
    EXPECT_EQ(form.isVisible(), !switching);
    EXPECT_EQ(caller.isVisible(), !switching);
  }
  // The hook belongs to the class and not to one form, so it would act on later tests too if left
  // set.
  TfrmStatisOverall::DetailsShownForTesting() = nullptr;
  EXPECT_EQ(played_.size(), 2u);
}

TEST_F(StatisOverallFormTest, ThePublishingWindowHoldsTheStoredCodeSelected) {
  ASSERT_TRUE(UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 300, 120));
  std::vector<OverallScoreRow> rows;
  ReadOverallScores(rows);
  ASSERT_EQ(rows.size(), 1u);
  const std::string stored = Read("STAT_GLO.DAT");
  // Lines in the file end with a carriage return first, so the value runs from after the equals
  // sign up to it.
  auto storedValue = [&stored](const std::string& key) {
    const size_t at = stored.find(key + "=") + key.size() + 1;
    return stored.substr(at, stored.find('\r', at) - at);
  };
  // The code is spread over three entries, of which only the leading part is taken: 28 + 28 + 12 =
  // 68 characters.
  const std::string code = storedValue("T01").substr(0, 28) + storedValue("T02").substr(0, 28) + storedValue("T03").substr(0, 12);
  ASSERT_EQ(code.size(), 68u);
  int helped = 0;
  TfrmStatisOverallInternet1 publishing(rows[0].publishingCode, [&helped](int) { ++helped; });
  EXPECT_EQ(publishing.edtScore->text().toStdString(), code);
  EXPECT_EQ(publishing.edtWeb->text().toStdString(), kMakerOverallPublishingPage);
  ExpectWithinItsEdges(publishing, "frmStatisOverallInternet1");
  // Focus arrives with the window's activation, which can come after show() has returned, so the
  // check polls. ExpectWithinItsEdges has already shown the window.
  QTRY_VERIFY(publishing.edtScore->hasFocus());
  EXPECT_EQ(publishing.edtScore->selectedText(), publishing.edtScore->text());
  publishing.btnAiuto->click();
  EXPECT_EQ(helped, 1);
}

TEST_F(StatisOverallFormTest, TheWindowsFitTheirContent) {
  ASSERT_TRUE(UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 300, 120));
  ASSERT_TRUE(UpdateOverallScore(30, "Player 2", OverallUpdate::kAdd, 4000, 60));
  TfrmStatisOverall form(actions_);
  ExpectWithinItsEdges(form, "frmStatisOverall");
  TfrmStatisOverallDetails details(actions_, *form.SelectedPlayer(), {&form});
  ExpectWithinItsEdges(details, "frmStatisOverallDetails");
}

TEST_F(StatisOverallFormTest, AnAddressNoBrowserCouldOpenIsToldWithTheAddressToCopy) {
  ASSERT_TRUE(UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 300, 120));
  std::vector<QString> asked;
  auto previous = platform::SetExternalOpener([&asked](const QUrl& url) {
    asked.push_back(url.toString());
    return false;  // no browser on this desktop
  });
  std::vector<OverallScoreRow> rows;
  ReadOverallScores(rows);
  ASSERT_EQ(rows.size(), 1u);
  TfrmStatisOverall form(actions_);
  form.show();
  TfrmStatisOverallInternet1 publishing(rows[0].publishingCode, [](int) {});
  publishing.show();
  const struct {
    QWidget* link;
    const char* address;
  } links[] = {{form.lblWWWChampion, kMakerOverallChampionsPage}, {publishing.edtWeb, kMakerOverallPublishingPage}};
  for (const auto& link : links) {
    // Messages pile up over the rounds, so each click is measured against the count just before
    // it.
    const size_t toldBefore = MessageTexts().size();
    QTest::mouseClick(link.link, Qt::LeftButton);
    ASSERT_FALSE(asked.empty()) << link.address;
    EXPECT_EQ(asked.back().toStdString(), link.address);
    ASSERT_EQ(MessageTexts().size(), toldBefore + 1) << link.address;
    const std::string told = MessageTexts().back();
    EXPECT_NE(told.find("No web browser could be started"), std::string::npos) << told;
    EXPECT_NE(told.find(std::string("\n") + link.address + "\n"), std::string::npos) << told;
  }
  platform::SetExternalOpener(previous);
}

// The desktop's opener is there but finds no browser (it exits 3, "no method
// available", or 4 when the browser it started failed): the link says so with
// the address to copy; when it opens the page nothing is said.
TEST_F(StatisOverallFormTest, ALinkTheDesktopOpenerCouldNotOpenIsToldWithTheAddressToCopy) {
  ASSERT_TRUE(UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 300, 120));
  QTemporaryDir bin;
  ASSERT_TRUE(bin.isValid());
  const QString asked = bin.filePath("asked");
  const QByteArray path = qgetenv("PATH");
  // Put in front, the temporary folder wins the search for xdg-open over the desktop's own. The
  // change holds for the whole process until PATH is set back at the end.
  qputenv("PATH", (bin.path() + ":").toLocal8Bit() + path);
  TfrmStatisOverall form(actions_);
  form.show();
  const struct {
    int exitCode;
    bool told;
  } cases[] = {{3, true}, {4, true}, {0, false}};
  for (const auto& c : cases) {
    const QString opener = bin.filePath("xdg-open");
    // The script stores the address it was given and ends with the exit code of the case; echo
    // adds the newline expected below.
    qbtest::WriteAll(opener, "#!/bin/sh\necho \"$1\" > '" + asked.toStdString() + "'\nexit " +
                                 std::to_string(c.exitCode) + "\n");
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Otherwise the address left by the round before would satisfy the check even if the opener
    // never ran.
    QFile::remove(asked);
    const size_t toldBefore = MessageTexts().size();
    QTest::mouseClick(form.lblWWWChampion, Qt::LeftButton);
    EXPECT_EQ(qbtest::ReadAll(asked), std::string(kMakerOverallChampionsPage) + "\n") << c.exitCode;
    ASSERT_EQ(MessageTexts().size(), toldBefore + (c.told ? 1 : 0)) << "exit " << c.exitCode;
    // After exit 0 the last message is still the one from the round with exit 4, so there is
    // nothing new to read.
    if (!c.told) continue;
    const std::string told = MessageTexts().back();
    EXPECT_NE(told.find(std::string("No web browser could be started to open the page:\n") +
                        kMakerOverallChampionsPage + "\n"),
              std::string::npos)
        << told;
  }
  qputenv("PATH", path);
}
