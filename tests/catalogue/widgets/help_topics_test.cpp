/*
 * Opens help pages through the calls the program itself uses and reads back the window's text,
 * title, context number and parent. Windows are looked up by a short name such as "rules" or
 * "proc", and a further request under a name is shown in the window that name already has. The
 * fixture installs the game help before each test and resets it afterwards. One test takes its
 * context numbers from the source tree instead of a fixed list, so a page is demanded for whatever
 * numbers it finds there.
 */
#include "catalogue/widgets/help_topics.h"

#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

#include "engine/game_rules.h"
#include "engine/main_window_ui.h"
#include "engine/rules_description.h"
#include "foundation/widgets/help_window.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/screenshots.h"

namespace {

class GameHelpTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallGameHelp(); }
  void TearDown() override {
    // The handler is set by a free function and not held by the fixture, so it would stay
    // installed after this test if it were not taken out here.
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
  // The page is 3000 plus the game's number: game 0 gives 3000, and the next test finds Spider
  // (one suit), game 2, at 3002 and Yukon, game 3, at 3003.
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
  // The contents and the Spider page both contain this name, so the context number is what tells
  // the two pages apart.
  EXPECT_TRUE(window->txtTopic->toPlainText().contains("Spider (one suit)"));
  EXPECT_TRUE(window->btnBack->isEnabled());
  window->btnBack->click();
  EXPECT_EQ(window->CurrentContext(), 3002);
  EXPECT_TRUE(window->txtTopic->toPlainText().contains("Spider (one suit)"));
  // Emitting the signal stands for a click on a link; the context number follows "help:" in the
  // address.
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

// The contexts as the sources name them ("kSomethingHelp... = 1234;"), so
// that a dialog given a new context without a page is found here.
std::set<int> HelpContextsNamedInTheSources() {
  const QString root = QStringLiteral(QB_FIXTURES_DIR "/../..");
  // Finds "kSomeHelpContext = 5975;" and captures 5975. The value must be a plain decimal number
  // directly before the semicolon; an expression or a hexadecimal value is passed over.
  const QRegularExpression named(QStringLiteral(R"(\bk\w*Help\w*\s*=\s*(\d+)\s*;)"));
  std::set<int> contexts;
  // Sources in a folder that is not named here are not scanned, so a new top-level folder has to
  // be added.
  for (const char* folder : {"catalogue", "customisation", "engine", "foundation", "platform", "records", "shell",
                             "view"}) {
    QDirIterator it(root + '/' + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile file(it.next());
      if (!file.open(QIODevice::ReadOnly)) continue;
      const QString text = QString::fromLatin1(file.readAll());
      for (auto match = named.globalMatch(text); match.hasNext();) contexts.insert(match.next().captured(1).toInt());
    }
  }
  return contexts;
}

TEST_F(GameHelpTest, EveryContextTheProgramNamesHasAPageSayingHowToUseTheDialog) {
  const std::set<int> contexts = HelpContextsNamedInTheSources();
  // The scan reaches the dialogs: the advanced options, the game-won dialog,
  // the series manager and the rule customiser's controls among them.
  for (int known : {5975, 1021, 5980, 5942, 1260}) ASSERT_TRUE(contexts.count(known)) << known;
  for (int context : contexts) {
    OpenHelp("proc", context);
    const THelpWindow* window = FindHelpWindow("proc");
    ASSERT_NE(window, nullptr);
    const QString text = window->txtTopic->toPlainText();
    EXPECT_FALSE(text.contains(QStringLiteral("Topic not found"))) << context;
    // The contents page describes no dialog, so it only has to exist.
    if (context == kHelpContentsContext) continue;
    EXPECT_TRUE(text.contains(QStringLiteral("How to use it"))) << context;
    EXPECT_FALSE(window->windowTitle().contains(QStringLiteral("Topic not found"))) << context;
  }
}

// A modal dialog blocks every other window: the help it asks for must be
// its own child window (in front of it, taking input), and stays open as
// the main window's once the dialog is done.
TEST_F(GameHelpTest, TheHelpWindowOfAModalDialogStandsAboveItAndOutlivesIt) {
  QDialog dialog;
  QWidget* parentWhileModal = nullptr;
  bool shownWhileModal = false;
  // Queued before exec(), which blocks until the dialog closes; the function then runs inside the
  // dialog's own event loop and ends it with accept().
  QTimer::singleShot(0, &dialog, [&] {
    OpenHelp("refer", 5980);
    THelpWindow* help = FindHelpWindow("refer");
    parentWhileModal = help->parentWidget();
    shownWhileModal = help->isVisible();
    dialog.accept();
  });
  dialog.exec();
  EXPECT_EQ(parentWhileModal, &dialog);
  EXPECT_TRUE(shownWhileModal);
  THelpWindow* help = FindHelpWindow("refer");
  ASSERT_NE(help, nullptr);
  // The dialog object still exists here, so the window changed parents when the dialog finished,
  // not when it was destroyed. Qt deletes children with their parent, so a window left under it
  // would go too.
  EXPECT_NE(help->parentWidget(), &dialog);
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(help->txtTopic->toPlainText().contains(QStringLiteral("Series manager")));
  SaveScreenshotIfAsked(*help, QStringLiteral("frmHelp_refer"));
}

}  // namespace
