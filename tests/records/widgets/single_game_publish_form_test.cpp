// The single-game publishing dialog: its table, its pages and its code.
#include "records/widgets/single_game_publish_form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "foundation/cfg_record.h"
#include "foundation/maker_addresses.h"
#include "foundation/scramble.h"
#include "platform/shell_open.h"
#include "records/players.h"
#include "records/single_game_values.h"
#include "tests/records/records_fixture.h"

namespace {

// Runs the single-game publishing dialog on recorded plays and checks its table, the page it shows
// and the code it offers. SetUp stores the counts and fills the actions before a test builds the
// form. A request to switch games ends in a lambda that logs the game in played_ and answers with
// switches_, so the test decides whether the switch happens.
class SingleGamePublishFormTest : public recordstest::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    SavePlayersList({"Player 1", "Player 2"});
    Play(12, "Player 1", 1, 28);  // 29 plays
    Play(40, "Player 1", 0, 30);  // 30 plays, no win
    // 3 + 27 = 30 plays, as many as Klondike but with wins: the one game of Player 1 that gets a
    // code.
    Play(5, "Player 1", 3, 27);   // publishable
    Play(5, "Player 2", 1, 0);
    actions_.gameNames = [] {
      return std::vector<std::pair<std::string, int>>{{"Freecell", 12}, {"Klondike", 40}, {"Yukon", 5}};
    };
    actions_.playGame = [this](int game, const std::string&) {
      played_.push_back(game);
      return switches_;
    };
  }
  static void Play(int game, const std::string& player, int won, int lost) {
    for (int i = 0; i < won; ++i) CountSingleGameResult(game, player, true, true);
    for (int i = 0; i < lost; ++i) CountSingleGameResult(game, player, false, true);
  }
  // QTableWidget::item returns null for a cell without an item, so call this only for rows known
  // to exist; a cell meant to look empty must still hold an item.
  static QString Cell(const TfrmStatInternetSingleGame& form, int row, int column) {
    return form.stgGames->item(row, column)->text();
  }

  SingleGamePublishActions actions_;
  std::vector<int> played_;
  bool switches_ = true;
};

}  // namespace

TEST_F(SingleGamePublishFormTest, ListsTheGamesAndOpensOnTheCurrentOne) {
  TfrmStatInternetSingleGame form(actions_);
  EXPECT_EQ(form.cboPlayers->currentText(), "Player 1");
  ASSERT_EQ(form.stgGames->rowCount(), 3);
  EXPECT_EQ(Cell(form, 0, 0), "Freecell");
  EXPECT_EQ(Cell(form, 0, 2), "29");
  EXPECT_EQ(Cell(form, 1, 3), "");  // no win: empty, not 0
  EXPECT_EQ(Cell(form, 1, 1), QString("0") + LocaleDecimalSeparator() + "00");
  EXPECT_EQ(form.stgGames->currentRow(), 0);  // Freecell is the current game
  EXPECT_EQ(form.Notebook1->currentWidget()->objectName(), "Information");
  EXPECT_EQ(form.lblGame3->text(), "Freecell games");

  // Freecell drops out with 29 plays while Klondike stays with 30, although it was never won: this
  // filter goes by plays, not wins.
  form.rbPublishable->setChecked(true);
  ASSERT_EQ(form.stgGames->rowCount(), 2);
  EXPECT_EQ(Cell(form, 0, 0), "Klondike");
  EXPECT_EQ(Cell(form, 1, 0), "Yukon");

  // The filter stays on and Player 2 has a single play, so no row is left and the dialog must show
  // the Information page.
  form.cboPlayers->setCurrentIndex(form.cboPlayers->findText("Player 2"));
  EXPECT_EQ(form.stgGames->rowCount(), 0);
  EXPECT_EQ(form.Notebook1->currentWidget()->objectName(), "Information");
}

TEST_F(SingleGamePublishFormTest, APublishableGameShowsACodeThatCarriesItsCounts) {
  TfrmStatInternetSingleGame form(actions_);
  form.stgGames->setCurrentCell(1, 0);  // 30 plays, never won
  EXPECT_EQ(form.Notebook1->currentWidget()->objectName(), "Information");
  form.stgGames->setCurrentCell(2, 0);
  EXPECT_EQ(form.Notebook1->currentWidget()->objectName(), "Default");
  EXPECT_EQ(form.lblGameName->text(), "Yukon");
  // The field holds scrambled text; the positions checked below are valid only after SubKey has
  // turned it back.
  const std::string plain = SubKey(form.edtScore->text().toStdString(), kScrambleKey);
  ASSERT_EQ(plain.size(), 46u);
  // Ten characters carry each count: from 18 the 3 wins, from 28 the 27 losses, each picked out as
  // six digits.
  EXPECT_EQ(PickChars(plain.substr(18, 10), 1), "000003");
  EXPECT_EQ(PickChars(plain.substr(28, 10), 2), "000027");
  // The last 8 of the 46 characters are the checksum of the 38 before them, padded with zeros.
  EXPECT_EQ(plain.substr(38), IntToStrZero(StringChecksum(plain.substr(0, 38)), 8));
}

TEST_F(SingleGamePublishFormTest, PlayingAnotherGameClosesOnlyWhenTheSwitchHappens) {
  TfrmStatInternetSingleGame form(actions_);
  form.show();
  form.stgGames->setCurrentCell(2, 0);
  switches_ = false;
  form.btnPlayClick();
  EXPECT_TRUE(form.isVisible());
  switches_ = true;
  form.btnPlayClick();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(played_, (std::vector<int>{5, 5}));
  form.show();
  form.stgGames->setCurrentCell(0, 0);  // the current game: nothing to switch
  form.btnPlayClick();
  // No third request reaches playGame, yet the dialog closes as it does after a switch.
  EXPECT_EQ(played_.size(), 2u);
  EXPECT_FALSE(form.isVisible());
}

TEST_F(SingleGamePublishFormTest, APublishingAddressNoBrowserCouldOpenIsToldWithTheAddressToCopy) {
  QString asked;
  // The opener holds a reference to the local variable asked, so the former one must be back
  // before the test ends.
  auto previous = platform::SetExternalOpener([&asked](const QUrl& url) {
    asked = url.toString();
    return false;  // no browser on this desktop
  });
  TfrmStatInternetSingleGame form(actions_);
  form.show();
  form.stgGames->setCurrentCell(2, 0);  // a publishable game: its page shows the address
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::mouseClick(form.edtWeb, Qt::LeftButton);
  platform::SetExternalOpener(previous);
  EXPECT_EQ(asked.toStdString(), kMakerSingleGamePublishingPage);
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_NE(MessageTexts()[0].find(std::string("No web browser could be started to open the page:\n") +
                                   kMakerSingleGamePublishingPage + "\n"),
            std::string::npos)
      << MessageTexts()[0];
}
