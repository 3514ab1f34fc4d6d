#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTextBrowser>

#include "catalogue/widgets/help_topics.h"
#include "engine/main_window_ui.h"
#include "engine/game_rules.h"
#include "engine/rules_description.h"
#include "foundation/widgets/help_window.h"
#include "tests/engine/engine_test_support.h"

namespace {

class GameHelpTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallGameHelp(); }
  void TearDown() override {
    SetHelpContextHandler(nullptr);
    ResetHelp();
  }
  qbtest::EngineTable table{qbtest::ProjectDefinitions()};
};

TEST_F(GameHelpTest, RulesCommandOpensTheGamesGeneratedPage) {
  ShowRulesDescription(0, "Klondike (draw one)");
  THelpWindow* window = FindHelpWindow("rules");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->CurrentContext(), 3000);
  const QString text = window->txtTopic->toPlainText();
  EXPECT_TRUE(text.contains("Klondike (draw one)"));
  EXPECT_TRUE(text.contains("Tableau: seven piles"));
  EXPECT_TRUE(text.contains("How to win"));
  EXPECT_TRUE(window->windowTitle().contains("Klondike (draw one)"));

  // Another game reuses the window.
  ShowRulesDescription(1, "Freecell");
  EXPECT_EQ(FindHelpWindow("rules"), window);
  EXPECT_TRUE(window->txtTopic->toPlainText().contains("Free cells: four cells"));
}

TEST_F(GameHelpTest, ContentsLinksAndHistory) {
  THelpWindow* window = ShowHelpTopic("rules", 3002);
  window->btnContents->click();
  EXPECT_EQ(window->CurrentContext(), kHelpContentsContext);
  EXPECT_TRUE(window->txtTopic->toPlainText().contains("Spider (one suit)"));
  EXPECT_TRUE(window->btnBack->isEnabled());
  window->btnBack->click();
  EXPECT_EQ(window->CurrentContext(), 3002);
  EXPECT_TRUE(window->txtTopic->toPlainText().contains("Spider (one suit)"));
  emit window->txtTopic->anchorClicked(QUrl("help:3003"));
  EXPECT_TRUE(window->txtTopic->toPlainText().contains("Yukon"));
}

TEST_F(GameHelpTest, UnknownTopicSaysSoInItsOwnWindow) {
  OpenHelp("proc", 1234);
  THelpWindow* window = FindHelpWindow("proc");
  ASSERT_NE(window, nullptr);
  EXPECT_NE(window, FindHelpWindow("rules"));
  EXPECT_TRUE(window->txtTopic->toPlainText().contains("The help has no topic 1234."));
}

}  // namespace
