// The lists of every game drop down a handful of lines below their box, not
// a screenful over it: closing a screen-tall list makes the main window
// behind paint itself again.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "catalogue/widgets/select_game_number_form.h"
#include "records/widgets/statistics_form.h"
#include "shell/widgets/comments_form.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/test_scope.h"

namespace {

using GameListDropDownTest = qbtest::ProgramTest;

struct GameListBox {
  const char* dialog;
  QAction* TfrmMain::*command;
  const char* box;
  int page;  // of the dialog's tabs, or -1 without tabs
  int lines;
};

struct DroppedDown {
  int items = 0;
  int lines = 0;
  int listHeight = 0;
  int lineHeight = 0;
  int boxBottom = 0;  // the box's last row on the screen
  int listTop = 0;
};

// Opens the dialog by its menu command as the player does, drops the list
// down and measures it.
DroppedDown DropDown(TfrmMain* form, const GameListBox& box) {
  DroppedDown seen;
  QTimer::singleShot(0, qbtest::TestScope(), [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    if (box.page >= 0) dialog->findChild<QTabWidget*>()->setCurrentIndex(box.page);
    auto* list = dialog->findChild<QComboBox*>(QString::fromLatin1(box.box));
    if (list && QTest::qWaitForWindowExposed(dialog)) {
      list->showPopup();
      QWidget* popup = list->view()->window();
      if (QTest::qWaitForWindowExposed(popup)) {
        seen.items = list->count();
        seen.lineHeight = list->view()->sizeHintForRow(0);
        seen.listHeight = popup->height();
        seen.boxBottom = list->mapToGlobal(QPoint(0, list->height() - 1)).y();
        seen.listTop = popup->geometry().top();
      }
      list->hidePopup();
    }
    dialog->close();
  });
  (form->*box.command)->trigger();
  return seen;
}

TEST_F(GameListDropDownTest, EachListOfEveryGameShowsItsOwnNumberOfLinesBelowTheBox) {
  const GameListBox boxes[] = {
      {"Statistics", &TfrmMain::mnuGameStatistics, "cboGames", -1, kStatisticsGameLines},
      {"Select a game number", &TfrmMain::mnuSelect, "cboGames", TfrmSelectGameNumber::kSelectPage,
       kSelectGameNumberGameLines},
      {"Select a game number, lost games", &TfrmMain::mnuSelect, "cboGamesLost", TfrmSelectGameNumber::kLostPage,
       kSelectGameNumberGameLines},
      {"Comments", &TfrmMain::mnuComments, "cboGames", -1, kCommentGameLines},
  };
  for (const GameListBox& box : boxes) {
    SCOPED_TRACE(box.dialog);
    const DroppedDown seen = DropDown(form_, box);
    ASSERT_GT(seen.items, box.lines) << "the list must be longer than it shows";
    ASSERT_GT(seen.lineHeight, 0);
    EXPECT_GE(seen.listHeight, box.lines * seen.lineHeight);
    EXPECT_LE(seen.listHeight, (box.lines + 2) * seen.lineHeight);
    EXPECT_GE(seen.listTop, seen.boxBottom) << "the list opens over its box";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

}  // namespace
