// The rule customiser from the Tools menu: a customised Klondike whose empty
// piles take any card is saved, dealt at once, played by its own rule, shown
// in the chooser's customised folder and described by its comparison box.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "catalogue/widgets/custom_help_form.h"
#include "catalogue/widgets/customize_rules_form.h"
#include "catalogue/widgets/customize_rules_name_form.h"
#include "engine/card_model.h"
#include "engine/custom_games.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "foundation/widgets/help_window.h"
#include "tests/shell/program_fixture.h"
#include "view/back_buffer.h"
#include "view/widgets/table_widget.h"

using namespace qbtest;

namespace {

// Runs `act` on the active modal window of type T once it shows.
template <typename T>
void WhenModalShows(std::function<void(T&)> act) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    auto* window = dynamic_cast<T*>(QApplication::activeModalWidget());
    if (!window) return;
    timer->stop();
    timer->deleteLater();
    act(*window);
  });
  timer->start();
}

// The comparison box that `open` shows: its caption and its two spaces values.
struct HelpShown {
  QString caption, customSpaces, baseSpaces;
};
HelpShown ComparisonBoxOf(const std::function<void()>& open) {
  HelpShown shown;
  WhenModalShows<TfrmCustomHelp>([&shown](TfrmCustomHelp& box) {
    shown = {box.windowTitle(), box.pnlTableauFirstCard1->text(), box.pnlTableauFirstCard2->text()};
    box.btnHelpStandard->click();
    box.btnOK->click();
  });
  open();
  return shown;
}

class CustomizeRulesCommandTest : public ProgramTest {
 protected:
  // Drags the top card of tableau pile `from` onto the empty pile `onto`.
  void DragToEmptyPile(int card, int onto) {
    const QPoint start = CardPoint(card);
    const QPoint target(GetTableauLeft(onto) + 12, GetTableauTop(onto) + 30);
    QTest::mousePress(form_->imgSfondo, Qt::LeftButton, {}, start);
    QTest::mouseMove(form_->imgSfondo, (start + target) / 2);
    QTest::mouseMove(form_->imgSfondo, target);
    QTest::mouseRelease(form_->imgSfondo, Qt::LeftButton, {}, target);
  }
  // Deal 3 with tableau pile 0 emptied by hand: the 4 of hearts tops pile 1.
  void DealWithAnEmptyPile() {
    DealKnownGame();
    ASSERT_TRUE(PileEndsWith(Engine().tableau[1], kFourOfHearts));
    Engine().tableau[0].clear();
    RedrawTable();
  }
};

TEST_F(CustomizeRulesCommandTest, CustomisedKlondikeWithAnyCardToSpacesPlaysByThatRule) {
  form_->mnuAutoPlay->trigger();  // autoplay off: the cards stay where the test puts them
  ASSERT_FALSE(form_->mnuAutoPlay->isChecked());
  // Klondike itself keeps its spaces for kings.
  DealWithAnEmptyPile();
  DragToEmptyPile(kFourOfHearts, 0);
  EXPECT_TRUE(Engine().tableau[0].empty());
  TfrmOpenGame* chooser = frmOpenGame();
  QTreeWidgetItem* customised = chooser->FindNodeByCode(chooser_codes::kCustomized);
  ASSERT_NE(customised, nullptr);
  chooser->ExpandGameFolder(customised, -1);

  // Any card to spaces, named, and started at once.
  WhenModalShows<TfrmCustomizeRules>([](TfrmCustomizeRules& rules) {
    rules.TabbedNotebook1->setCurrentIndex(TfrmCustomizeRules::kTableauPage);
    rules.rbAnyCard->click();
    WhenModalShows<TfrmCustomizeRules2>([](TfrmCustomizeRules2& prompt) {
      prompt.edtName->setText(QStringLiteral("Open Klondike"));
      prompt.btnOK->click();
    });
    rules.btnOK->click();
  });
  messages_.Answer(platform::kResultYes);  // start the new game now
  form_->mnuCustomizeRules->trigger();
  ASSERT_EQ(GetCfgField(cfg_field::kGameNumber), "8000");
  EXPECT_EQ(TrimRightBlanks(GetCfgField(cfg_field::kGameName)), "Open Klondike");
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  for (int pile = 0; pile < Rule(rule::kTableauCount); ++pile)
    EXPECT_EQ(Rule(rule::kTableauEmptyFiller + pile), -1) << pile;

  // The same deal of the customised game: the 4 goes to the empty pile.
  DealWithAnEmptyPile();
  DragToEmptyPile(kFourOfHearts, 0);
  EXPECT_TRUE(PileEndsWith(Engine().tableau[0], kFourOfHearts)) << Engine().tableau[0];
  EXPECT_FALSE(PileEndsWith(Engine().tableau[1], kFourOfHearts));

  // The chooser's customised folder lists it (refilled as the customiser closed).
  QTreeWidgetItem* node = chooser->FindNodeByCode(8000);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->parent(), chooser->FindNodeByCode(chooser_codes::kCustomized));
  EXPECT_EQ(node->text(0), QStringLiteral("Open Klondike"));

  // Its rules are the comparison with Klondike, from the menu and from the
  // chooser; the box's Rules button opens Klondike's own rules.
  const HelpShown fromMenu = ComparisonBoxOf([this] { form_->mnuRules->trigger(); });
  EXPECT_EQ(fromMenu.caption, QStringLiteral("Help [Open Klondike]"));
  EXPECT_EQ(fromMenu.customSpaces, QStringLiteral("Any card"));
  EXPECT_EQ(fromMenu.baseSpaces, QStringLiteral("King only"));
  THelpWindow* help = FindHelpWindow("rules");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->CurrentContext(), 3000);
  help->close();
  chooser->trvGames->setCurrentItem(node);
  const HelpShown fromChooser = ComparisonBoxOf([chooser] { chooser->btnRulesClick(); });
  EXPECT_EQ(fromChooser.customSpaces, QStringLiteral("Any card"));
}

TEST_F(CustomizeRulesCommandTest, KeepingTheRunningGameLeavesItOnTheTable) {
  const std::string deal = GetCfgField(cfg_field::kDealNumber);
  WhenModalShows<TfrmCustomizeRules>([](TfrmCustomizeRules& rules) {
    rules.edtCardsShuffeled->setText(QStringLiteral("3"));
    WhenModalShows<TfrmCustomizeRules2>([](TfrmCustomizeRules2& prompt) {
      prompt.edtName->setText(QStringLiteral("Klondike Three"));
      prompt.btnOK->click();
    });
    rules.btnOK->click();
  });
  messages_.Answer(platform::kResultNo);
  form_->mnuCustomizeRules->trigger();
  EXPECT_EQ(GetCfgField(cfg_field::kGameNumber), "0");
  EXPECT_EQ(GetCfgField(cfg_field::kDealNumber), deal);
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_EQ(MainGame().GetGameNameByNumber(8000), "Klondike Three");
}

TEST_F(CustomizeRulesCommandTest, DeleteButtonDeletesTheCustomisedGameOnTheTableAndOpensTheChooser) {
  WhenModalShows<TfrmCustomizeRules>([](TfrmCustomizeRules& rules) {
    EXPECT_FALSE(rules.btnDelete->isEnabled());  // Klondike is no customised game
    rules.rbNone->click();
    WhenModalShows<TfrmCustomizeRules2>([](TfrmCustomizeRules2& prompt) {
      prompt.edtName->setText(QStringLiteral("Closed Klondike"));
      prompt.btnOK->click();
    });
    rules.btnOK->click();
  });
  messages_.Answer(platform::kResultYes);
  form_->mnuCustomizeRules->trigger();
  ASSERT_EQ(GetCfgField(cfg_field::kGameNumber), "8000");

  bool chooserShown = false;
  WhenModalShows<TfrmCustomizeRules>([&chooserShown](TfrmCustomizeRules& rules) {
    EXPECT_TRUE(rules.btnDelete->isEnabled());
    WhenChooserShows([&chooserShown](TfrmOpenGame& chooser) {
      chooserShown = true;
      chooser.reject();
    });
    rules.btnDelete->click();
  });
  messages_.Answer(platform::kResultYes);  // delete it
  form_->mnuCustomizeRules->trigger();
  EXPECT_NE(messages_.Requests().back().text.find("Closed Klondike"), std::string::npos);
  EXPECT_EQ(GetCustomGameName(8000), "");
  EXPECT_TRUE(chooserShown);
  EXPECT_FALSE(GetGameFlag(game_flag::kGameInProgress));
}

}  // namespace
