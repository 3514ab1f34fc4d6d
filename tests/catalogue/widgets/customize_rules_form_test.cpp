/*
 * Works the rule customiser the way a player would and checks what it stores, refuses, says and
 * shows again. A test picks the current game with Play, builds the dialog over it with Open,
 * changes the controls, then lets SaveAs click OK and answer the name prompt that follows. Record
 * reads the stored game back from the custom games file, and playing that game and opening the
 * dialog again closes the circle. The order matters: the dialog opens on the rules loaded last,
 * and SaveAs works on the form that Open left in form_.
 */
#include "catalogue/widgets/customize_rules_form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "catalogue/custom_games_file.h"
#include "catalogue/widgets/customize_rules_name_form.h"
#include "engine/game_rules.h"
#include "engine/main_window_ui.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "foundation/widgets/up_down_buttons.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/project_games.h"
#include "tests/support/screenshots.h"
#include "tests/support/test_scope.h"

namespace {

using namespace custom_rule;
using qbtest::EngineTable;

using qbtest::kFreecell;
using qbtest::kKlondike;

// Klondike as the customiser shows it: one card, unlimited redeals, kings to
// spaces, tableau down in alternating colours, foundations up in suit.
const CustomRuleChoices kKlondikeShown = {1, kRedealsUnlimited, kKingOnly, kDown, kAlternatingColours, kUp, kInSuit};

// SetUp loads Klondike, so a test that never calls Play starts from it. Members are destroyed in
// reverse order of declaration: the form goes first, then the list its hook writes to, and the
// engine table last.
class CustomizeRulesTest : public ::testing::Test {
 protected:
  void SetUp() override { Play(kKlondike, "Klondike (draw one)"); }

  // The ASSERT leaves only this helper. A failed load marks the test as failed, but the caller
  // carries on with its next line.
  static void Play(int game, const std::string& name) {
    SetCfgField(cfg_field::kGameNumber, IntToStr(game));
    SetCfgField(cfg_field::kGameName, name);
    ASSERT_TRUE(LoadCurrentGameRules());
  }

  // The customiser over the current game, shown without blocking the test.
  TfrmCustomizeRules& Open() {
    CustomizeRulesHooks hooks;
    // Stands in for starting a game: the request is only noted down, so a test can check that it
    // came, or that it did not.
    hooks.playNewGame = [this](int game, const std::string& name, int base) { played.push_back({game, name, base}); };
    // Replaces the form of an earlier call, so a reference returned by that call is dead from here
    // on.
    form_ = std::make_unique<TfrmCustomizeRules>(hooks);
    form_->show();
    QApplication::processEvents();
    SaveScreenshotIfAsked(*form_, QStringLiteral("frmCustomizeRules"));
    return *form_;
  }

  // Clicks OK and answers the name prompt with each name in turn (the last
  // one by Cancel when `cancelLast`): the texts the prompt said.
  std::vector<std::string> SaveAs(const std::vector<std::string>& names, bool cancelLast = false) {
    std::vector<std::string> said;
    // Has to be queued before the click on OK below. That click does not return while the modal
    // prompt is open, and the prompt's own event loop is what runs this code.
    QTimer::singleShot(0, qbtest::TestScope(), [&] {
      auto* prompt = dynamic_cast<TfrmCustomizeRules2*>(QApplication::activeModalWidget());
      ASSERT_NE(prompt, nullptr);
      for (size_t i = 0; i < names.size(); ++i) {
        // Comparing the count before and after the click tells a refusal from silence. Four names
        // of which the last is cancelled give three texts, since Cancel adds no message.
        const size_t before = table.messages.Requests().size();
        prompt->edtName->setText(QString::fromLatin1(names[i].c_str()));
        if (cancelLast && i + 1 == names.size())
          prompt->btnCancel->click();
        else
          prompt->btnOK->click();
        if (table.messages.Requests().size() > before) said.push_back(table.messages.Requests().back().text);
      }
    });
    // Comes back only once the prompt has closed, so the texts are complete when they are
    // returned.
    form_->btnOK->click();
    return said;
  }

  // The named record of the file (null when absent).
  static const CustomGameRecord* Record(const std::string& name) {
    // Static, so that the returned pointer outlives the call. The next call loads the same object
    // again, so finish with one record before asking for another.
    static CustomGamesFile file;
    file.Load();
    for (const CustomGameRecord& record : file.Records())
      if (record.name == name) return &record;
    return nullptr;
  }

  // A window that should not have opened is closed, so that the test fails
  // instead of waiting for it.
  static void CloseStrayWindow() {
    // Must be set before the click that might open a window, because a modal window would keep
    // that click from returning. If nothing is open after two seconds, nothing happens.
    QTimer::singleShot(2000, qbtest::TestScope(), [] {
      if (QWidget* stray = QApplication::activeModalWidget()) stray->close();
    });
  }

  // The index is the button's id in its group, which is why callers can pass a direction constant
  // such as kUp directly.
  static void ClickItem(TRadioGroup* group, int index) { group->Buttons()->button(index)->click(); }

  struct Played {
    int game;
    std::string name;
    int base;
  };
  EngineTable table{qbtest::ProjectDefinitions()};
  std::vector<Played> played;
  std::unique_ptr<TfrmCustomizeRules> form_;
};

// Each case makes two trips: from the controls to the stored rule line, and from the stored game
// back to the controls. An error in only one direction therefore shows up too.
TEST_F(CustomizeRulesTest, ChoicesAndTheRuleLineGoBothWaysThroughTheDialog) {
  struct Case {
    const char* name;
    std::function<void(TfrmCustomizeRules&)> set;
    std::string line;
    CustomRuleChoices shownAgain;
  };
  // The rule line has fixed widths: 3 characters for cards, 3 for redeals, 1 for spaces, then 2
  // and 3 for tableau direction and method, and 2 and 3 for the foundations. "001-01002004-1-01"
  // reads 001, -01, 0, 02, 004, -1, -01. A direction and method left as they opened are written -1
  // and -01, as the foundations are here.
  const Case cases[] = {
      {"Open Spaces", [](TfrmCustomizeRules& f) { f.rbAnyCard->click(); }, "001-01" "2-1-01-1-01",
       {1, kRedealsUnlimited, kAnyCard, kDown, kAlternatingColours, kUp, kInSuit}},
      {"Three Twice",
       [](TfrmCustomizeRules& f) {
         f.edtCardsShuffeled->setText("3");
         f.rbtRedealsSpecified->click();
         // Two redeals are stored as three deals, the first one included, hence 003 in the line
         // and 3 in the choices.
         f.edtRedealsNumber->setText("2");
       },
       "003003" "0-1-01-1-01", {3, 3, kKingOnly, kDown, kAlternatingColours, kUp, kInSuit}},
      {"Cleared Box Then Unlimited",
       [](TfrmCustomizeRules& f) {
         f.edtCardsShuffeled->setText("3");
         f.rbtRedealsSpecified->click();
         f.edtRedealsNumber->clear();
         f.rbtRedealsUnlimited->click();  // the empty box is not what was chosen
       },
       "003-01" "0-1-01-1-01", {3, kRedealsUnlimited, kKingOnly, kDown, kAlternatingColours, kUp, kInSuit}},
      {"Up In Suit Once",
       [](TfrmCustomizeRules& f) {
         f.rbtRedealsNone->click();
         ClickItem(f.rbtTabBuildDirection, kUp);
         f.cboTabBuildMetodh->setCurrentIndex(kInSuit);
       },
       "001000" "000000-1-01", {1, kNoRedeals, kKingOnly, kUp, kInSuit, kUp, kInSuit}},
      {"Closed Down",
       [](TfrmCustomizeRules& f) {
         // The single digit for spaces is 3 here, against 0 for kings only and 2 for any card.
         f.rbNone->click();
         ClickItem(f.rbtFoundBuildDirection, kDown);
         f.cboFoundBuildMetodh->setCurrentIndex(kRegardlessOfSuit);
       },
       "001-01" "3-1-01" "01002", {1, kRedealsUnlimited, kNoCard, kDown, kAlternatingColours, kDown,
                                   kRegardlessOfSuit}},
      {"Strangers Both Ways",
       [](TfrmCustomizeRules& f) {
         ClickItem(f.rbtTabBuildDirection, kUpOrDown);
         f.cboTabBuildMetodh->setCurrentIndex(kAnySuitButOwn);
       },
       "001-01" "002004-1-01", {1, kRedealsUnlimited, kKingOnly, kUpOrDown, kAnySuitButOwn, kUp, kInSuit}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The round before ended with its own saved game loaded, so Klondike has to be put back for
    // the opening values to match.
    Play(kKlondike, "Klondike (draw one)");
    CustomRuleChoices opened;
    Open().fnReadRules(false, opened);
    EXPECT_EQ(opened, kKlondikeShown);
    c.set(*form_);
    SaveAs({c.name});
    const CustomGameRecord* record = Record(c.name);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ruleLine, c.line);
    // The base is the built-in game the rules were taken from, not the number the new game
    // received.
    EXPECT_EQ(record->base, kKlondike);
    // The new game, opened in the customiser, shows what was chosen.
    Play(record->number, c.name);
    CustomRuleChoices shown;
    EXPECT_TRUE(Open().fnReadRules(false, shown));
    EXPECT_EQ(shown, c.shownAgain);
  }
  EXPECT_TRUE(played.empty());  // no game in progress: none was started
}

TEST_F(CustomizeRulesTest, GameWithoutStockChoicesKeepsItsOwnStockWhenAMethodChanges) {
  Play(kFreecell, "Freecell");
  // Read now, while Freecell's rules are loaded. After the second Play, the same calls answer for
  // the customised game.
  const int cards = Rule(rule::kCardsPerStockClick), redeals = Rule(rule::kRedealLimit);
  TfrmCustomizeRules& form = Open();
  ASSERT_FALSE(form.CannotBeCustomized());
  // The stock controls must be disabled for this test to mean anything: what they display is no
  // choice of the player's and must not reach the new game's rules.
  ASSERT_FALSE(form.edtCardsShuffeled->isEnabled());
  ASSERT_FALSE(form.rbtRedealsUnlimited->isEnabled());
  form.cboTabBuildMetodh->setCurrentIndex(kRegardlessOfSuit);
  SaveAs({"Loose Cells"});
  const CustomGameRecord* record = Record("Loose Cells");
  ASSERT_NE(record, nullptr);
  Play(record->number, "Loose Cells");
  EXPECT_EQ(Rule(rule::kCardsPerStockClick), cards);
  EXPECT_EQ(Rule(rule::kRedealLimit), redeals);
  EXPECT_EQ(Rule(rule::kTableauMethod), 2);  // regardless of suit
}

TEST_F(CustomizeRulesTest, OkFollowsWhetherAnythingDiffersFromTheOpeningValues) {
  TfrmCustomizeRules& form = Open();
  EXPECT_TRUE(form.btnOK->isEnabled());  // enabled when first shown
  form.rbAnyCard->click();
  EXPECT_TRUE(form.btnOK->isEnabled());
  form.rbKingOnly->click();
  EXPECT_FALSE(form.btnOK->isEnabled());  // changed and changed back
  // The box opens at 1, so two steps up give 3 and two steps down return to the opening value,
  // which disables OK again.
  form.spnCardsShuffeled->StepBy(2);
  EXPECT_EQ(form.edtCardsShuffeled->text(), QStringLiteral("3"));
  EXPECT_TRUE(form.btnOK->isEnabled());
  form.spnCardsShuffeled->StepBy(-2);
  EXPECT_FALSE(form.btnOK->isEnabled());
}

TEST_F(CustomizeRulesTest, NumberBoxesTakeZeroAsOneAndStopAtTheirTop) {
  TfrmCustomizeRules& form = Open();
  struct Case {
    QLineEdit* box;
    const char* typed;
    const char* shown;
  };
  // The redeals box takes typing only while a specified number is chosen; under the other choices
  // it is disabled and the keys would be lost.
  form.rbtRedealsSpecified->click();
  const Case cases[] = {
      {form.edtCardsShuffeled, "0", "1"},
      {form.edtCardsShuffeled, "200", "104"},
      {form.edtRedealsNumber, "0", "1"},
      {form.edtRedealsNumber, "999", "998"},
  };
  for (const Case& c : cases) {
    c.box->clear();
    // Typed key by key, since the limits are meant to act while the player types: 200 ends as 104,
    // and a lone 0 becomes 1.
    QTest::keyClicks(c.box, c.typed);
    EXPECT_EQ(c.box->text(), QString::fromLatin1(c.shown)) << c.typed;
  }
  // The last case left 998 redeals in the box; with the first deal that makes 999.
  EXPECT_EQ(form.lblTotDeals->text(), QStringLiteral("(999 deals in all)"));
  form.rbtRedealsNone->click();
  EXPECT_EQ(form.lblTotDeals->text(), QStringLiteral("(1 deal in all)"));
  EXPECT_FALSE(form.edtRedealsNumber->isEnabled());
  form.rbtRedealsUnlimited->click();
  EXPECT_TRUE(form.lblTotDeals->isHidden());
}

TEST_F(CustomizeRulesTest, BoxThatIsNotANumberIsRefusedOnItsPage) {
  struct Case {
    std::function<void(TfrmCustomizeRules&)> set;
    int page;
  };
  // setText and clear put the bad text in directly, without going through the handling of typed
  // keys.
  const Case cases[] = {
      {[](TfrmCustomizeRules& f) { f.edtCardsShuffeled->setText("2x"); }, TfrmCustomizeRules::kStockPage},
      {[](TfrmCustomizeRules& f) { f.edtCardsShuffeled->clear(); }, TfrmCustomizeRules::kStockPage},
      {[](TfrmCustomizeRules& f) {
         f.rbtRedealsSpecified->click();
         f.edtRedealsNumber->clear();
       },
       TfrmCustomizeRules::kRedealPage},
  };
  for (const Case& c : cases) {
    TfrmCustomizeRules& form = Open();
    c.set(form);
    CloseStrayWindow();
    form.btnOK->click();  // no name is asked for
    ASSERT_FALSE(table.messages.Requests().empty());
    EXPECT_EQ(table.messages.Requests().back().text, "Numbers only are required.");
    // The dialog turns to the page that holds the refused box, so the player sees what has to be
    // changed.
    EXPECT_EQ(form.TabbedNotebook1->currentIndex(), c.page);
    EXPECT_TRUE(form.isVisible());
  }
  CustomGamesFile file;
  // A file that was never written still loads successfully; Exists is what tells that nothing was
  // saved.
  ASSERT_TRUE(file.Load());
  EXPECT_FALSE(file.Exists());
}

TEST_F(CustomizeRulesTest, NamePromptRefusesBadNamesAndCancelSavesNothing) {
  Open().rbAnyCard->click();
  // One prompt takes all four answers, because a refusal leaves it open. The second name differs
  // from the current game's only in case and still counts as taken.
  const std::vector<std::string> said = SaveAs({"ab", "klondike (DRAW ONE)", "No/Slash", "Cancelled"}, true);
  EXPECT_EQ(said, (std::vector<std::string>{"Please enter at least 3 characters.", "This game name already exists.",
                                             "A game name cannot contain any of the characters \\/:*?\"<>|[]=."}));
  EXPECT_TRUE(form_->isVisible());  // the customiser stays open
  CustomGamesFile file;
  ASSERT_TRUE(file.Load());
  EXPECT_FALSE(file.Exists());
  // Trimmed, the name is taken.
  SaveAs({"  Open Klondike  "});
  ASSERT_NE(Record("Open Klondike"), nullptr);
  // The first customised game in an empty file gets 8000, which also shows that the cancelled
  // attempt used up no number.
  EXPECT_EQ(Record("Open Klondike")->number, 8000);
  EXPECT_FALSE(form_->isVisible());
}

TEST_F(CustomizeRulesTest, CustomisedGameIsCustomisedFromItsBuiltInGame) {
  table.data.Write("GAM_CUST.DAT", qbtest::CustomGamesFile({{8000, "Open Klondike", 0, "001-012-1-01-1-01"}}));
  Play(8000, "Open Klondike");
  TfrmCustomizeRules& form = Open();
  EXPECT_TRUE(form.rbAnyCard->isChecked());
  form.edtCardsShuffeled->setText("3");
  SaveAs({"Open Klondike Three"});
  const CustomGameRecord* record = Record("Open Klondike Three");
  ASSERT_NE(record, nullptr);
  // 8000 is already in the file, so the copy gets the next number.
  EXPECT_EQ(record->number, 8001);
  // Customising a customised game does not build a chain: the copy points to Klondike, not to
  // 8000.
  EXPECT_EQ(record->base, kKlondike);
  EXPECT_EQ(record->ruleLine, "003-01" "2-1-01-1-01");  // the spaces it came with stay
}

TEST_F(CustomizeRulesTest, NewGameIsOfferedWhileAGameIsInProgress) {
  SetGameFlag(game_flag::kGameInProgress, 1);
  SetGameFlag(game_flag::kWonByLastMove, 0);
  // No comes first, so "No Game" is saved as 8000 and "Yes Game" as 8001. The answer decides only
  // whether the new game starts, not whether it is stored.
  for (int answer : {platform::kResultNo, platform::kResultYes}) {
    Open().rbAnyCard->click();
    // Set beforehand, because the question comes up inside SaveAs, before it returns.
    table.messages.Answer(answer);
    SaveAs({answer == platform::kResultYes ? "Yes Game" : "No Game"});
    EXPECT_EQ(table.messages.Requests().back().text,
              std::string("Do you want to start the new game\r") + (answer == platform::kResultYes ? "Yes Game" : "No Game") +
                  "\rnow and quit the current game?");
  }
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].game, 8001);
  EXPECT_EQ(played[0].name, "Yes Game");
  EXPECT_EQ(played[0].base, kKlondike);
  // Cleared again so that the game in progress does not carry over past this test.
  SetGameFlag(game_flag::kGameInProgress, 0);
}

TEST_F(CustomizeRulesTest, NoFreeNumberIsSaidBeforeANameIsAsked) {
  std::vector<qbtest::CustomGameEntry> all;
  // Takes all 2000 numbers from 8000 to 9999, leaving none for a new game.
  for (int n = 8000; n <= 9999; ++n) all.push_back({n, "G" + IntToStr(n), 0, "001001"});
  table.data.Write("GAM_CUST.DAT", qbtest::CustomGamesFile(all));
  Open().rbAnyCard->click();
  CloseStrayWindow();
  // Clicked directly instead of through SaveAs, which would expect a name prompt.
  form_->btnOK->click();
  ASSERT_FALSE(table.messages.Requests().empty());
  EXPECT_EQ(table.messages.Requests().back().text, kNoFreeCustomNumber);
  EXPECT_TRUE(form_->isVisible());
}

TEST_F(CustomizeRulesTest, GameWithNothingToChangeIsNotOffered) {
  constexpr int kGolf = 6;
  Play(kGolf, "Golf");
  // The refusal is said while the form is being constructed; it need not be shown.
  const TfrmCustomizeRules form({});
  EXPECT_TRUE(form.CannotBeCustomized());
  ASSERT_FALSE(table.messages.Requests().empty());
  EXPECT_EQ(table.messages.Requests().back().text, "The game Golf can't be customized.");
  // Klondike offers something, and says nothing.
  Play(kKlondike, "Klondike (draw one)");
  // Golf's message is still in the list, so silence is checked by an unchanged count, not by an
  // empty list.
  const size_t said = table.messages.Requests().size();
  EXPECT_FALSE(TfrmCustomizeRules({}).CannotBeCustomized());
  EXPECT_EQ(table.messages.Requests().size(), said);
}

TEST_F(CustomizeRulesTest, F1OpensTheTopicOfTheFocusedControlOrOfTheForm) {
  std::vector<int> asked;
  // The handler writes to a local list, so the previous one must be restored before the test
  // returns.
  HelpContextHandler previous = SetHelpContextHandler(
      [&](const std::string&, const std::string&, int context) { asked.push_back(context); });
  TfrmCustomizeRules& form = Open();
  const std::pair<QWidget*, int> focused[] = {{form.cboTabBuildMetodh, TfrmCustomizeRules::kTableauPage},
                                              {form.edtCardsShuffeled, TfrmCustomizeRules::kStockPage},
                                              {form.rbAnyCard, TfrmCustomizeRules::kTableauPage}};
  for (const auto& [focus, page] : focused) {
    // A control on a hidden page cannot take the focus, so its page is brought forward first.
    form.TabbedNotebook1->setCurrentIndex(page);
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_F1);
  }
  TfrmCustomizeRules2 prompt(form.windowTitle(), "Klondike (draw one)", {});
  QTest::keyClick(&prompt, Qt::Key_F1);
  SetHelpContextHandler(std::move(previous));
  // The first two controls have topics of their own. The radio button has none, so F1 falls back
  // to the form's topic; the name prompt answers with its own.
  EXPECT_EQ(asked, (std::vector<int>{5941, 5944, kCustomizeRulesHelp, kCustomizeRulesNameHelp}));
}

}  // namespace
