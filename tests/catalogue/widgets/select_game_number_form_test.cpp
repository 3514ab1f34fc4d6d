/*
 * Drives the select-game dialog through its widgets and checks which deal reaches the playDeal
 * hook and which messages appear. A test first puts the configuration or the game log in place,
 * then calls Open(), because the form is judged by what it shows and plays from that state. Typed
 * numbers, the previous games grid and the lost games grid are all confirmed with the same btnOk,
 * which acts on the current page. Deals collect in the fixture's played list, while messages are
 * read through Texts(), which hands over each one once.
 */
#include "catalogue/widgets/select_game_number_form.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTime>
#include <gtest/gtest.h>

#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/widgets/sort_grid.h"
#include "platform/ini_file.h"
#include "records/stat_log.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/project_games.h"

namespace {

using qbtest::kFreecell;
using qbtest::kKlondike;
constexpr const char* kKlondikeName = "Klondike (draw one)";

// The few facts of a finished game that matter to the grids; LogOf fills in the rest with fixed
// values.
struct Played {
  const char* game;
  const char* player;
  const char* deal;
  bool won;
};

// Entries get rising times on one day, so the order of the list is the order of play: three
// entries are stamped 10:00, 10:01 and 10:02, and the last is the newest. Keep a list to 60
// entries, since minute 60 is no valid QTime.
std::string LogOf(std::initializer_list<Played> played) {
  std::string log;
  int minute = 0;
  for (const Played& p : played) {
    FinishedGame game;
    game.won = p.won;
    game.date = QDate(2026, 3, 1);
    game.time = QTime(10, minute++, 0);
    game.gameName = p.game;
    game.player = p.player;
    game.dealNumber = p.deal;
    game.scoringMode = "01";
    log += BuildStatLogLine(game) + "\r\n";
  }
  return log;
}

// The defaulted comparison lets EXPECT_EQ check game, name, deal, order and count of the played
// deals in one go.
struct PlayedDeal {
  int game;
  std::string name;
  std::string deal;
  bool operator==(const PlayedDeal&) const = default;
};

class SelectGameNumberTest : public ::testing::Test {
 protected:
  // Freecell is the current game in every test here: a typed number is played for it, and both
  // game boxes start on it.
  void SetUp() override { SetCfgField(cfg_field::kGameNumber, IntToStr(kFreecell)); }

  // The hook captures the fixture, so the form must not outlive it; the tests hold the form in a
  // local variable. Only playDeal is set, which is why the log button is expected to be disabled
  // later.
  std::unique_ptr<TfrmSelectGameNumber> Open() {
    SelectGameNumberHooks hooks;
    hooks.playDeal = [this](int game, const std::string& name, const std::string& deal) {
      played.push_back({game, name, deal});
    };
    return std::make_unique<TfrmSelectGameNumber>(hooks);
  }
  // The messages since the last call.
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    const auto& requests = table.messages.Requests();
    for (size_t k = seen_; k < requests.size(); ++k) texts.push_back(requests[k].text);
    // The request list itself is not cleared. Moving the mark to its end keeps a message of one
    // case from being counted again in the next.
    seen_ = requests.size();
    return texts;
  }

  qbtest::EngineTable table{qbtest::ProjectDefinitions()};
  std::vector<PlayedDeal> played;

 private:
  size_t seen_ = 0;
};

}  // namespace

TEST_F(SelectGameNumberTest, ATypedNumberIsPaddedAndOnlyDigitsPass) {
  struct Case {
    const char* typed;
    const char* deal;     // played; empty when nothing is played
    const char* message;  // shown; empty for none
  };
  // Accepted digits are padded on the left to 13 characters, so 42 gets eleven zeros. A blank
  // after the number counts as a non-digit and brings the message, while an empty box or a zero of
  // either length is refused silently.
  const Case cases[] = {
      {"42", "0000000000042", ""},
      {"42 ", "", "Numbers only are required."},
      {"4x", "", "Numbers only are required."},
      {"0", "", ""},
      {"0000000000000", "", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    played.clear();
    // A new form for each case, so that Accepted from an earlier case cannot remain in result().
    auto form = Open();
    form->cboNumbers->setEditText(QString::fromLatin1(c.typed));
    form->btnOk->click();
    if (*c.deal) {
      EXPECT_EQ(played, (std::vector<PlayedDeal>{{kFreecell, "Freecell", c.deal}}));
      EXPECT_EQ(form->result(), QDialog::Accepted);
    } else {
      EXPECT_TRUE(played.empty());
      EXPECT_NE(form->result(), QDialog::Accepted);
    }
    EXPECT_EQ(Texts(), *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  }
}

// Keys typed into the number box, as a player types them: what is typed is
// the deal, never a recent number that happens to start with it.
TEST_F(SelectGameNumberTest, ATypedNumberIsNotCompletedFromTheRecentNumbers) {
  platform::IniFile cfg("DATA\\Cfg.dat");
  cfg.WriteString("Game_Numbers", "Game001", "4359229841250");
  cfg.WriteString("Game_Numbers", "Game002", "4000000000001");
  // The box opens on this number, and both recent numbers begin with 4. Inline completion, which
  // an editable QComboBox has by default, could therefore turn a typed 4 into 4359229841250.
  SetCfgField(cfg_field::kDealNumber, "4359229841250");
  auto form = Open();
  form->show();
  QApplication::setActiveWindow(form.get());
  QLineEdit* edit = form->cboNumbers->lineEdit();
  edit->setFocus();
  edit->selectAll();
  // Backspace on the full selection empties the box, so the 4 is typed alone. Real key events are
  // needed here because setEditText would not set off completion.
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, "4");
  EXPECT_EQ(form->cboNumbers->currentText(), "4");
  form->btnOk->click();
  EXPECT_EQ(played, (std::vector<PlayedDeal>{{kFreecell, "Freecell", "0000000000004"}}));
}

TEST_F(SelectGameNumberTest, RecentNumbersAndTheCurrentDealAreOffered) {
  platform::IniFile cfg("DATA\\Cfg.dat");
  cfg.WriteString("Game_Numbers", "Game001", "0000000000009");
  // Game002 is left out on purpose: a gap in the numbering does not end the list. The current deal
  // shows in the edit field but is not added as an item, so the count stays at two.
  cfg.WriteString("Game_Numbers", "Game003", "0000000000007");
  SetCfgField(cfg_field::kDealNumber, "0000000000005");
  auto form = Open();
  ASSERT_EQ(form->cboNumbers->count(), 2);
  EXPECT_EQ(form->cboNumbers->itemText(0), "0000000000009");
  EXPECT_EQ(form->cboNumbers->itemText(1), "0000000000007");
  EXPECT_EQ(form->cboNumbers->currentText(), "0000000000005");
  EXPECT_EQ(form->cboGames->currentText(), "Freecell");
  EXPECT_EQ(form->cboGamesLost->currentText(), "Freecell");
}

TEST_F(SelectGameNumberTest, PreviousGamesPlayTheRowAndRefuseAGameNoLongerListed) {
  table.data.Write("Stat_log.dat", LogOf({{kKlondikeName, "Anna", "0000000000011", true},
                                          {"A Deleted Game", "Bert", "0000000000022", false}}));
  auto form = Open();
  form->TabbedNotebook1->setCurrentIndex(TfrmSelectGameNumber::kPreviousPage);
  TSortGrid* grid = form->stgPrevious;
  // Game rows start at row 1, so two logged games make three rows. Bert's game was logged a minute
  // after Anna's and therefore comes first.
  ASSERT_EQ(grid->RowCount(), 3);
  EXPECT_EQ(grid->Cell(0, 1), "0000000000022");  // newest first
  EXPECT_EQ(grid->Cell(1, 1), "A Deleted Game");
  EXPECT_EQ(grid->Cell(2, 1), "Lost");
  EXPECT_EQ(grid->Cell(4, 1), "Bert");
  EXPECT_EQ(grid->Cell(2, 2), "Won");

  grid->SelectRow(1);
  form->btnOk->click();
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(Texts(), std::vector<std::string>{"The game \"A Deleted Game\" is no longer in the list of games."});

  // The refusal leaves the form usable, so another row can be chosen and confirmed. LogOf sets no
  // game number, so kKlondike has to be found from the logged name.
  grid->SelectRow(2);
  form->btnOk->click();
  EXPECT_EQ(played, (std::vector<PlayedDeal>{{kKlondike, kKlondikeName, "0000000000011"}}));
}

TEST_F(SelectGameNumberTest, LostGamesListEachNeverWonDealOnce) {
  // Deal 1 is lost three times by two players and must give one row. Deal 2 must be missing,
  // because Bert's win counts although Anna lost it. The Freecell deal belongs to another game and
  // shows only under that one.
  table.data.Write("Stat_log.dat", LogOf({{kKlondikeName, "Anna", "0000000000001", false},
                                          {kKlondikeName, "Anna", "0000000000001", false},
                                          {kKlondikeName, "Bert", "0000000000001", false},
                                          {kKlondikeName, "Anna", "0000000000002", false},
                                          {kKlondikeName, "Bert", "0000000000002", true},
                                          {"Freecell", "Anna", "0000000000003", false}}));
  auto form = Open();
  form->TabbedNotebook1->setCurrentIndex(TfrmSelectGameNumber::kLostPage);
  TSortGrid* grid = form->stgLostGames;
  // Freecell, the current game, comes first.
  ASSERT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(grid->Cell(0, 1), "0000000000003");

  form->cboGamesLost->setCurrentText(kKlondikeName);
  ASSERT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(grid->Cell(0, 1), "0000000000001");
  EXPECT_EQ(grid->Cell(1, 1), "Lost");
  // Anna's name stands in the merged row, although Bert was the last to lose this deal.
  EXPECT_EQ(grid->Cell(3, 1), "Anna");

  grid->SelectRow(1);
  form->btnOk->click();
  EXPECT_EQ(played, (std::vector<PlayedDeal>{{kKlondike, kKlondikeName, "0000000000001"}}));
}

TEST_F(SelectGameNumberTest, WithoutALogTheGridsAreEmptyAndAskForARow) {
  auto form = Open();
  for (int page : {TfrmSelectGameNumber::kPreviousPage, TfrmSelectGameNumber::kLostPage}) {
    SCOPED_TRACE(page);
    form->TabbedNotebook1->setCurrentIndex(page);
    TSortGrid* grid = page == TfrmSelectGameNumber::kPreviousPage ? form->stgPrevious : form->stgLostGames;
    // An empty grid still has one blank row below row 0, so the row count alone does not tell
    // whether there are games.
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Cell(0, 1), "");
    form->btnOk->click();
    EXPECT_EQ(Texts(), std::vector<std::string>{"Select a correct game number."});
  }
  EXPECT_TRUE(played.empty());
  EXPECT_FALSE(form->btnViewLog->isEnabled());  // no log viewer hooked
}
