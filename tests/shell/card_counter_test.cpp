// The card counter in the running program: shown by its command, following
// the moves of a Klondike deal under each option, after undo, for a game of
// two decks, and keeping its options and place in "DATA\Cfg.dat".
#include <QApplication>
#include <QMenu>

#include "engine/card_model.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/move_executor.h"
#include "engine/pile_access.h"
#include "engine/play_watchers.h"
#include "platform/ini_file.h"
#include "shell/widgets/card_counter_form.h"
#include "shell/widgets/splash_form.h"
#include "tests/shell/program_fixture.h"

namespace {

// Runs the whole program and compares the counter's cells with the engine's piles after each step.
// Automatic play is switched off, so cards move only when a test moves them.
class CardCounterTest : public qbtest::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so it has to be checked
    // here before the program's windows are used.
    if (HasFatalFailure()) return;
    counter_ = frmCardCounter();
    ASSERT_NE(counter_, nullptr);
    // The command is a toggle, and automatic play is on at the start, so one trigger turns it off.
    // The next line confirms it.
    form_->mnuAutoPlay->trigger();  // the aces stay where the deal put them
    ASSERT_FALSE(form_->mnuAutoPlay->isChecked());
  }
  void ShowCounter() {
    // The menu command toggles the window, so it must be hidden here or the trigger would hide it
    // instead.
    ASSERT_FALSE(counter_->isVisible());
    form_->mnuCardCounter->trigger();
    ASSERT_TRUE(counter_->isVisible());
    ASSERT_TRUE(form_->mnuCardCounter->isChecked());
  }
  CounterGlyph Cell(int card) const { return counter_->Model().Cell(card); }
  // What the tableau's cards show when the tableau is watched.
  void ExpectTableauShown(bool inverted, const char* when) {
    for (int i = 0; i < TableauPilesInUse(); ++i) {
      const std::string& pile = TableauPile(i);
      for (int k = 0; k < PileCardCount(pile); ++k) {
        const int card = PileCardAt(pile, k);
        // Inverting swaps the two glyphs: a face-up card gives true, which differs from `inverted`
        // only when that is false. So it shows Up normally and Down when inverted.
        const bool up = !IsCardFaceDown(card) != inverted;
        EXPECT_EQ(Cell(card), up ? CounterGlyph::Up : CounterGlyph::Down) << when << ": card " << card;
      }
    }
  }
  void ExpectStockCards(CounterGlyph glyph, const char* when) {
    for (int k = 0; k < PileCardCount(StockPile()); ++k)
      EXPECT_EQ(Cell(PileCardAt(StockPile(), k)), glyph) << when << ": stock card " << k;
  }
  // A click on the stock; the card it turned.
  int TurnStockCard() {
    // The top card is read before the click, because the click takes it off the stock and puts it
    // on pile 1 of the stock group.
    const int top = PileTop(StockPile());
    ExecuteMove(0, MoveTarget::StockClick(StockGroupPile(1)));
    EXPECT_TRUE(PileEndsWith(Engine().stockGroup[1], top)) << Engine().stockGroup[1];
    return top;
  }
  TfrmCardCounter* counter_ = nullptr;
};

TEST_F(CardCounterTest, FreshInstallationWatchesTheTableauHiddenAtItsDefaultPlace) {
  EXPECT_FALSE(counter_->isVisible());
  EXPECT_FALSE(form_->mnuCardCounter->isChecked());
  EXPECT_TRUE(form_->mnuCardCounter->isEnabled());
  EXPECT_TRUE(counter_->mnuTableau->isChecked());
  EXPECT_FALSE(counter_->mnuStock->isChecked());
  EXPECT_FALSE(counter_->mnuInverted->isChecked());
  EXPECT_EQ(counter_->windowTitle(), QStringLiteral("Card counter"));
  // The splash is off the screen once the program runs.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (qobject_cast<TfrmSplashForm*>(window)) { EXPECT_FALSE(window->isVisible()); }
}

TEST_F(CardCounterTest, TableauOnlyFollowsAScriptedGameAndUndo) {
  DealKnownGame();
  ShowCounter();
  ExpectTableauShown(false, "dealt");
  ExpectStockCards(CounterGlyph::None, "dealt");
  {
    // The painting follows the cells: an up, a down and an absent card look apart.
    const QImage shot = counter_->findChild<QWidget*>(QStringLiteral("imgBack"))->grab().toImage();
    // Samples a point three pixels inside the card's glyph, past its corner.
    const auto middle = [&](int card) {
      return shot.pixel(CardCounterModel::GlyphX(card) + 3, CardCounterModel::GlyphY(card) + 3);
    };
    // The second tableau pile is dealt with a face-down card under a face-up one. The stock's top
    // card is absent because only the tableau is watched.
    const int up = PileTop(TableauPile(1)), down = PileBottom(TableauPile(1)), absent = PileTop(StockPile());
    EXPECT_NE(middle(up), middle(down));
    EXPECT_NE(middle(up), middle(absent));
    EXPECT_NE(middle(down), middle(absent));
    // Column 7 lies left of the first card's glyph. One point is inside the first row and the
    // other just above it, so a difference means that something is drawn at the head of the row.
    EXPECT_NE(shot.pixel(7, CardCounterModel::RowY(0) + 8), shot.pixel(7, CardCounterModel::RowY(0) - 2))
        << "the hearts glyph heads its row";
  }

  ExecuteMove(qbtest::kFourOfHearts, MoveTarget::ToPile({kKindTableau, 2}));
  ASSERT_TRUE(PileEndsWith(Engine().tableau[2], qbtest::kFourOfHearts));
  ExpectTableauShown(false, "after the 4 of hearts moved");

  const int turned = TurnStockCard();
  EXPECT_EQ(Cell(turned), CounterGlyph::None) << "the stock group is not watched";
  // Watching the tableau takes in the foundations as well, so the card appears although it never
  // lay on a tableau pile.
  ExecuteMove(turned, MoveTarget::ToPile({kKindFoundation, 0}));
  EXPECT_EQ(Cell(turned), CounterGlyph::Up) << "the card reached the watched table";
  // Undo puts it back on the waste: the counter is counted afresh.
  form_->mnuUndo->trigger();
  ASSERT_TRUE(PileEndsWith(Engine().stockGroup[1], turned));
  EXPECT_EQ(Cell(turned), CounterGlyph::None);
  ExpectTableauShown(false, "after undo");
  // Redo must bring the card back to the grid just as the original move did.
  form_->mnuRedo->trigger();
  EXPECT_EQ(Cell(turned), CounterGlyph::Up);
}

TEST_F(CardCounterTest, StockOnlyFollowsAScriptedGame) {
  // The option is set before the deal and while the window is hidden, so the grid must be right
  // when it is first shown.
  counter_->mnuStockClick();
  EXPECT_TRUE(counter_->mnuStock->isChecked());
  EXPECT_FALSE(counter_->mnuTableau->isChecked()) << "ticking one option unticks the other";
  DealKnownGame();
  ShowCounter();
  ExpectStockCards(CounterGlyph::Down, "dealt");
  for (int i = 0; i < TableauPilesInUse(); ++i)
    EXPECT_EQ(Cell(PileTop(TableauPile(i))), CounterGlyph::None) << "tableau pile " << i;

  const int turned = TurnStockCard();
  // The turned card stays in the watched stock group and only changes its face; the cards still in
  // the stock remain down.
  EXPECT_EQ(Cell(turned), CounterGlyph::Up);
  ExpectStockCards(CounterGlyph::Down, "after a stock click");
  // A card leaving the stock group for the tableau leaves the grid.
  ExecuteMove(turned, MoveTarget::ToPile({kKindTableau, 0}));
  EXPECT_EQ(Cell(turned), CounterGlyph::None);

  // The program is still running here, so the options must reach the file when they are changed,
  // not just on closing.
  platform::IniFile cfg("DATA\\Cfg.dat");
  EXPECT_EQ(cfg.ReadString("Preference", "CardCounter_Stock", ""), "Y");
  EXPECT_EQ(cfg.ReadString("Preference", "CardCounter_Tableau", ""), "N");
}

TEST_F(CardCounterTest, InvertedWholeTableFollowsAScriptedGame) {
  // The tableau option is on by default, so this click turns it off.
  counter_->mnuTableauClick();  // neither option: the whole table
  counter_->mnuInvertedClick();
  EXPECT_FALSE(counter_->mnuTableau->isChecked());
  EXPECT_TRUE(counter_->mnuInverted->isChecked());
  DealKnownGame();
  ShowCounter();
  ExpectTableauShown(true, "dealt");
  ExpectStockCards(CounterGlyph::Up, "dealt (face down shown up)");

  const int turned = TurnStockCard();
  // The turned card lies face up, which the inverted grid shows as Down.
  EXPECT_EQ(Cell(turned), CounterGlyph::Down);
  ExecuteMove(qbtest::kAceOfClubs, MoveTarget::ToPile({kKindFoundation, 0}));
  EXPECT_EQ(Cell(qbtest::kAceOfClubs), CounterGlyph::Down);
  ExpectTableauShown(true, "after the ace moved");
  EXPECT_EQ(platform::IniFile("DATA\\Cfg.dat").ReadString("Preference", "CardCounter_Inverse", ""), "Y");
}

TEST_F(CardCounterTest, TwoDeckGameMakesTheWindowTallerAndKlondikeShrinksItAgain) {
  ShowCounter();
  const QSize oneDeck = counter_->size();
  EXPECT_EQ(counter_->Model().Rows(), 4);
  int twoDeckGame = -1;
  std::string name;
  // Takes the first suitable game in the installed list instead of relying on a fixed number.
  for (int k = 0; k < static_cast<int>(MainGame().gameList.size()) && twoDeckGame < 0; ++k) {
    // The game's number is the three characters from position 4 of its list entry.
    const int game = std::stoi(MainGame().gameList[k].substr(4, 3));
    // The values come back in the order asked for: deck size first, special code second.
    const std::vector<int> values = ReadGameRuleValues(game, {rule::kDeckSize, rule::kSpecialGameCode});
    // A plain game of two decks (no special kind).
    if (values[0] == 104 && values[1] == 0) {
      twoDeckGame = game;
      name = MainGame().GetGameNameByNumber(game);
    }
  }
  ASSERT_GE(twoDeckGame, 0);
  ASSERT_TRUE(SelectCurrentGame(twoDeckGame, name, "Player 1", DealMode::NewNumber, true));
  EXPECT_EQ(counter_->Model().Rows(), 8);
  // A second deck adds four rows, one per suit, so the height grows by exactly four row spacings
  // while the width stays the same.
  EXPECT_EQ(counter_->height() - oneDeck.height(), 4 * CardCounterModel::kRowSpacing);
  EXPECT_EQ(counter_->width(), oneDeck.width());
  ExpectTableauShown(false, name.c_str());
  ASSERT_TRUE(SelectCurrentGame(0, "Klondike (draw one)", "Player 1", DealMode::NewNumber, true));
  // Going back to one deck must restore the exact size, with nothing left over from the taller
  // window.
  EXPECT_EQ(counter_->size(), oneDeck);
}

TEST_F(CardCounterTest, PlaceAndVisibilityAreSavedOnCloseAndRestored) {
  ShowCounter();
  counter_->move(140, 120);
  // Closing the main window saves the counter's place and visibility, so the file is read only
  // after that.
  form_->close();
  ASSERT_TRUE(form_->Closed());
  platform::IniFile cfg("DATA\\Cfg.dat");
  EXPECT_EQ(cfg.ReadString("Preference", "CardCounter_Visible", ""), "Y");
  EXPECT_EQ(cfg.ReadString("Preference", "CardCounter_Tableau", ""), "Y");
  EXPECT_GT(cfg.ReadInteger("Preference", "CardCounter_Left", -1), 0);
  // The tableau option is still "Y" in the file. With both set, loading must keep the stock option
  // and drop the other.
  cfg.WriteString("Preference", "CardCounter_Stock", "Y");
  cfg.WriteInteger("Preference", "CardCounter_Left", 222);
  cfg.WriteInteger("Preference", "CardCounter_Top", 111);
  LoadCardCounterSettings();
  EXPECT_TRUE(counter_->mnuStock->isChecked());
  EXPECT_FALSE(counter_->mnuTableau->isChecked());
  EXPECT_EQ(counter_->pos(), QPoint(222, 111));
  // A place off every screen is not taken.
  cfg.WriteInteger("Preference", "CardCounter_Left", 60000);
  LoadCardCounterSettings();
  EXPECT_EQ(counter_->pos(), QPoint(222, 111));
}

TEST_F(CardCounterTest, ClosingTheWindowUnticksItsMenuItem) {
  ShowCounter();
  // The window is closed directly, not by its command, so the menu's tick has to follow the
  // window.
  counter_->close();
  EXPECT_FALSE(counter_->isVisible());
  EXPECT_FALSE(form_->mnuCardCounter->isChecked());
  // While hidden the engine's moves do not reach it.
  EXPECT_FALSE(GetCardCounterNotifications().IsVisible());
  // This is a second menu item for the same window; it must show the counter and let the engine's
  // notifications through again.
  form_->mnuPopCardCounter->trigger();
  EXPECT_TRUE(counter_->isVisible());
  EXPECT_TRUE(GetCardCounterNotifications().IsVisible());
}

}  // namespace

namespace {

// A run after one that closed with the counter showing, watching the stock.
class CardCounterRestoredTest : public qbtest::ProgramTest {
 protected:
  void SetUp() override {
    // The settings must be on disk before the base SetUp starts the program, which reads them.
    // Both options are set to "Y" to test which one wins.
    data_.Write(QStringLiteral("Cfg.dat"),
                "[Preference]\r\nCardCounter_Visible=Y\r\nCardCounter_Stock=Y\r\nCardCounter_Tableau=Y\r\n"
                "CardCounter_Left=150\r\nCardCounter_Top=90\r\n");
    ProgramTest::SetUp();
  }
};

TEST_F(CardCounterRestoredTest, FirstActivationShowsTheCounterAsItWasLeft) {
  // The counter appears through the event loop once the main window is activated, so the test
  // waits up to three seconds instead of checking at once.
  ASSERT_TRUE(QTest::qWaitFor([] { return frmCardCounter()->isVisible(); }, 3000));
  EXPECT_TRUE(form_->mnuCardCounter->isChecked());
  EXPECT_TRUE(frmCardCounter()->mnuStock->isChecked());
  EXPECT_FALSE(frmCardCounter()->mnuTableau->isChecked()) << "stock only wins over tableau only";
  EXPECT_EQ(frmCardCounter()->pos(), QPoint(150, 90));
  for (int k = 0; k < PileCardCount(StockPile()); ++k)
    EXPECT_EQ(frmCardCounter()->Model().Cell(PileCardAt(StockPile(), k)), CounterGlyph::Down);
}

}  // namespace
