// The players dialog over a configuration and record files: choosing,
// adding, renaming and deleting players, and what stays current.
#include "records/widgets/players_form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>

#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "platform/ini_file.h"
#include "records/game_statistics.h"
#include "records/players.h"
#include "tests/records/records_fixture.h"

namespace {

// Runs the dialog over three stored players with its outside calls replaced by recorders. The
// question callback answers with confirm_, the name asker hands out names_, and the vectors keep
// what was asked, so a test scripts the user's answers first, then presses buttons and compares
// the records.
class PlayersFormTest : public recordstest::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    SavePlayersList({"Player 1", "Player 10", "Player 2"});
    StoreCurrentPlayer("Player 1");
    // The callbacks hold this, so a test can flip confirm_ between two clicks on the open dialog.
    actions_.confirmAbandonGame = [this](const std::string& question) {
      questions_.push_back(question);
      return confirm_;
    };
    // Notes the player the configuration names at the moment of the call. This shows whether the
    // game was finished before or after the new player was stored.
    actions_.finishGame = [this] { finishedFor_.push_back(GetCfgField(cfg_field::kPlayer)); };
    actions_.playerChanged = [this] { ++playerChanged_; };
    form_.SetActions(actions_);
    // Each request takes the next name from the queue. An empty queue answers nullopt, as if the
    // name dialog were cancelled, which also ends the asking after a refused name. The caption and
    // the initial text are kept joined by "|".
    form_.SetNameAsker([this](const std::string& caption, int, const std::string& initial) -> std::optional<std::string> {
      captions_.push_back(caption + "|" + initial);
      if (names_.empty()) return std::nullopt;
      const std::string name = names_.front();
      names_.pop_front();
      return name;
    });
    form_.show();
  }
  // The match must be exact, since "Player 1" is also the start of "Player 10". A failed ASSERT
  // leaves this helper but not the test, which then goes on with the old selection.
  void Select(const std::string& name) {
    const auto items = form_.lboOperatori->findItems(QString::fromLatin1(name.c_str()), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    form_.lboOperatori->setCurrentItem(items[0]);
  }
  // Qt keeps a current item even after clearSelection(), so being current is not enough: the item
  // must be selected too.
  std::string Selected() const {
    const QListWidgetItem* item = form_.lboOperatori->currentItem();
    return item && item->isSelected() ? item->text().toStdString() : std::string("(none)");
  }
  // A key that is not there reads as "?", so it cannot be taken for an empty value.
  std::string Cfg(const char* section, const char* key) const {
    return platform::IniFile("DATA\\Cfg.dat").ReadString(section, key, "?");
  }

  // Constructed before SetUp stores the three players, so the list the tests see is read after
  // construction.
  TfrmPlayers form_;
  PlayersActions actions_;
  std::deque<std::string> names_;
  std::vector<std::string> captions_, questions_, finishedFor_;
  bool confirm_ = true;
  int playerChanged_ = 0;
};

}  // namespace

TEST_F(PlayersFormTest, APlayersListOrBoxHoldsTheStoredPlayersAlone) {
  QComboBox box;
  box.addItem("left over");
  // The item put in beforehand shows that filling replaces the contents instead of adding to them.
  FillPlayersList(&box);
  QListWidget list;
  list.addItem("left over");
  FillPlayersList(&list);
  std::vector<std::string> inBox, inList;
  for (int i = 0; i < box.count(); ++i) inBox.push_back(box.itemText(i).toStdString());
  for (int i = 0; i < list.count(); ++i) inList.push_back(list.item(i)->text().toStdString());
  const std::vector<std::string> stored = {"Player 1", "Player 10", "Player 2"};
  EXPECT_EQ(inBox, stored);
  EXPECT_EQ(inList, stored);
}

TEST_F(PlayersFormTest, OpensOnTheCurrentPlayerAndSelectsAnother) {
  EXPECT_EQ(form_.ListedPlayers(), (StringList{"Player 1", "Player 10", "Player 2"}));
  EXPECT_EQ(Selected(), "Player 1");
  EXPECT_TRUE(form_.btnOK->isEnabled());
  // The buttons follow the selection, so clearing it must disable both.
  form_.lboOperatori->clearSelection();
  EXPECT_FALSE(form_.btnOK->isEnabled());
  EXPECT_FALSE(form_.btnCancella->isEnabled());

  Select("Player 2");
  // Declining leaves everything as it was: the question is asked, no game is finished and the
  // dialog stays open for the second click.
  confirm_ = false;
  form_.btnOKClick();
  EXPECT_EQ(questions_, std::vector<std::string>{"Start a new game for player Player 2?"});
  EXPECT_TRUE(finishedFor_.empty());
  EXPECT_TRUE(form_.isVisible());

  confirm_ = true;
  // A count other than zero, so that the "0000" below proves the change of player resets it.
  SetCfgField(cfg_field::kGamesWonThisRun, "0007");
  form_.btnOKClick();
  EXPECT_EQ(finishedFor_, std::vector<std::string>{"Player 1"});  // the game ends for its own player
  EXPECT_EQ(GetCfgField(cfg_field::kPlayer), "Player 2");
  EXPECT_EQ(GetCfgField(cfg_field::kGamesWonThisRun), "0000");
  EXPECT_EQ(Cfg("Preference", "UserDefault"), "Player 2");
  // Two clicks but one change: the declined one did not report a new player.
  EXPECT_EQ(playerChanged_, 1);
  EXPECT_FALSE(form_.isVisible());
}

TEST_F(PlayersFormTest, AddingRefusesBadNamesAndAsksAgain) {
  // One click uses up all four names. Two blanks count as no name, "Player 2" is taken, "[" is
  // forbidden, and "  Zoe  " is accepted without its blanks. That gives three messages and four
  // requests.
  names_ = {"  ", "Player 2", "Bad[name", "  Zoe  "};
  form_.btnNuovoClick();
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Please enter at least 1 character.", "This player name already exists.",
                                                      "A player name cannot hold the characters [ ] =, control characters or characters outside the Western "
      "European alphabet."}));
  EXPECT_EQ(captions_.front(), "New player|");
  EXPECT_EQ(captions_.back(), "New player|Bad[name");  // the typed text comes back to be mended
  EXPECT_EQ(form_.ListedPlayers(), (StringList{"Player 1", "Player 10", "Player 2", "Zoe"}));
  EXPECT_EQ(Selected(), "Zoe");
  form_.btnAnnullaClick();
  // Zoe is the fourth of four players and so lands under "User004".
  EXPECT_EQ(Cfg("Users", "User004"), "Zoe");
  EXPECT_EQ(Cfg("Preference", "UserDefault"), "Player 1");  // Close keeps the current player
}

TEST_F(PlayersFormTest, ATwentyFirstPlayerIsRefused) {
  // Three players exist already, so counting from 4 adds P04, P05 and so on until the list holds
  // kMaxPlayers.
  for (int i = 4; i <= kMaxPlayers; ++i) {
    names_ = {"P" + IntToStrZero(i, 2)};
    form_.btnNuovoClick();
  }
  ASSERT_EQ(form_.ListedPlayers().size(), static_cast<size_t>(kMaxPlayers));
  // Said at once, by "New" and by Insert alike, before any name is asked
  // for; a name ready to be typed (and typed again) is never asked.
  const size_t asked = captions_.size();
  for (int press = 0; press < 2; ++press) {
    names_ = {"One too many", "One too many"};
    // Messages pile up over the whole test, so each press is measured against the count just
    // before it.
    const size_t shown = MessageTexts().size();
    if (press == 0)
      form_.btnNuovoClick();
    else
      QTest::keyClick(form_.lboOperatori, Qt::Key_Insert);
    EXPECT_EQ(captions_.size(), asked);
    EXPECT_EQ(form_.ListedPlayers().size(), static_cast<size_t>(kMaxPlayers));
    ASSERT_EQ(MessageTexts().size(), shown + 1);
    EXPECT_EQ(MessageTexts().back(), "There can be at most 20 players. Delete a player before adding a new one.");
  }
}

TEST_F(PlayersFormTest, RenamingTheCurrentPlayerKeepsItCurrentAndMovesItsRecords) {
  ASSERT_TRUE(UpdateGameStatistics(Finished(true)));  // Player 1 wins game 12
  // Gives a loss to the player whose name begins with "Player 1". It must still be there after the
  // rename, which shows that records are matched by the whole name.
  SetCfgField(cfg_field::kPlayer, "Player 10");
  ASSERT_TRUE(UpdateGameStatistics(Finished(false)));
  SetCfgField(cfg_field::kPlayer, "Player 1");

  names_ = {"Ann"};
  form_.btnModificaClick();
  EXPECT_EQ(captions_, std::vector<std::string>{"Rename player|Player 1"});
  EXPECT_EQ(Selected(), "Ann");
  EXPECT_EQ(form_.DialogCurrentPlayer(), "Ann");
  // The configuration record takes the new name at once, before the dialog is closed.
  EXPECT_EQ(GetCfgField(cfg_field::kPlayer), "Ann");
  EXPECT_EQ(ReadGameStatistics(-1, 12, "Ann").won, 1);
  EXPECT_EQ(ReadGameStatistics(-1, 12, "Player 1").won, 0);
  EXPECT_EQ(ReadGameStatistics(-1, 12, "Player 10").lost, 1);

  form_.close();  // any way but "Select" stores the dialog's current player
  EXPECT_EQ(Cfg("Preference", "UserDefault"), "Ann");
  EXPECT_EQ(LoadPlayers(), (StringList{"Ann", "Player 10", "Player 2"}));
  EXPECT_TRUE(questions_.empty());
}

// The dialog may stay open long after a rename, and the program be killed
// meanwhile: the records and the players list take the new name together.
TEST_F(PlayersFormTest, ARenameIsStoredWholeWhileTheDialogIsStillOpen) {
  ASSERT_TRUE(UpdateGameStatistics(Finished(true)));
  // The cases build on each other: the first renames the current player to Ann, the second renames
  // another player, and "UserDefault" must hold Ann after both.
  const struct {
    const char* renamed;
    const char* current;  // what "UserDefault" holds afterwards
  } cases[] = {{"Player 1", "Ann"}, {"Player 2", "Ann"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.renamed);
    Select(c.renamed);
    names_ = {c.renamed == std::string("Player 1") ? "Ann" : "Bob"};
    form_.btnModificaClick();
    // The stored values are read with the dialog still open, so closing it cannot be what wrote
    // them.
    ASSERT_TRUE(form_.isVisible());
    EXPECT_EQ(Cfg("Preference", "UserDefault"), c.current);
  }
  // Bob was "Player 2", last in the list, and now stands before "Player 10": the list is put in
  // name order again after a rename.
  EXPECT_EQ(LoadPlayers(), (StringList{"Ann", "Bob", "Player 10"}));
  EXPECT_EQ(ReadGameStatistics(-1, 12, "Ann").won, 1);
  // A finished rename leaves no such file behind.
  EXPECT_FALSE(Exists("Player_rename.dat"));
}

TEST_F(PlayersFormTest, TheCurrentPlayerCannotBeDeletedAndAnotherTakesItsStatisticsAlong) {
  // Statistics go to the player named in the configuration, so the win is recorded as Player 2
  // before Player 1 is made current again.
  SetCfgField(cfg_field::kPlayer, "Player 2");
  ASSERT_TRUE(UpdateGameStatistics(Finished(true)));
  SetCfgField(cfg_field::kPlayer, "Player 1");

  form_.btnCancellaClick();  // Player 1 is selected and current
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"It is impossible to delete the selected player."});
  EXPECT_EQ(form_.ListedPlayers().size(), 3u);

  Select("Player 2");
  // Cancel keeps the player and OK deletes it, with the same selection for both clicks.
  messages_.Answer(platform::kResultCancel);
  form_.btnCancellaClick();
  EXPECT_EQ(form_.ListedPlayers().size(), 3u);
  messages_.Answer(platform::kResultOk);
  form_.btnCancellaClick();
  EXPECT_EQ(form_.ListedPlayers(), (StringList{"Player 1", "Player 10"}));
  // With the selected player gone, the selection returns to the current one.
  EXPECT_EQ(Selected(), "Player 1");
  EXPECT_EQ(ReadGameStatistics(-1, 12, "Player 2").won, 0);
  form_.btnOKClick();
  EXPECT_EQ(LoadPlayers(), (StringList{"Player 1", "Player 10"}));
  EXPECT_TRUE(questions_.empty());  // the same player: nothing to leave
}

TEST_F(PlayersFormTest, TheNameDialogTakesThirtyCharacters) {
  TfrmPlayers2 dialog;
  // Ten characters over the limit of 30: the field cuts the text instead of refusing it.
  dialog.edtOperatore->setText(QString(40, QLatin1Char('x')));
  EXPECT_EQ(dialog.edtOperatore->text().size(), kPlayerNameLength);
  EXPECT_EQ(dialog.findChild<QLineEdit*>("edtOperatore"), dialog.edtOperatore);
}

TEST_F(PlayersFormTest, KeysInTheListDeleteAndAdd) {
  form_.lboOperatori->setFocus();
  QTest::keyClick(form_.lboOperatori, Qt::Key_Delete);  // the current player stays
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"It is impossible to delete the selected player."});
  names_ = {"Bea"};
  QTest::keyClick(form_.lboOperatori, Qt::Key_Insert);
  EXPECT_EQ(Selected(), "Bea");
  // Bea is selected after being added but is not the current player, so this Delete reaches the
  // question, which needs its answer beforehand.
  messages_.Answer(platform::kResultOk);
  QTest::keyClick(form_.lboOperatori, Qt::Key_Delete);
  EXPECT_EQ(form_.ListedPlayers(), (StringList{"Player 1", "Player 10", "Player 2"}));
  EXPECT_EQ(captions_, std::vector<std::string>{"New player|"});
}
