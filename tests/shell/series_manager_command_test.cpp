// Series > Series Manager on the running program: the manager over the real
// game list and the running series.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "records/series_definitions.h"
#include "records/widgets/series_manager_form.h"
#include "tests/shell/program_fixture.h"

namespace {

class SeriesManagerCommandTest : public qbtest::ProgramTest {
 protected:
  // Opens the manager from the menu and hands it to `use` once it shows; the
  // manager is closed afterwards unless `use` closed it.
  void WithManager(const std::function<void(TfrmSeriesManager&)>& use) {
    bool used = false;
    QTimer::singleShot(0, [&] {
      auto* manager = qobject_cast<TfrmSeriesManager*>(QApplication::activeModalWidget());
      if (!manager) return;
      used = true;
      use(*manager);
      if (manager->isVisible()) manager->reject();
    });
    form_->mnuSeriesManager->trigger();
    EXPECT_TRUE(used);
  }
  static void Select(TfrmSeriesManager& manager, int series) {
    QTreeWidgetItem* node = manager.NodeWithState(series);
    ASSERT_NE(node, nullptr) << series;
    manager.trvSeries->setCurrentItem(node);
  }
};

}  // namespace

TEST_F(SeriesManagerCommandTest, TheManagerNamesTheGamesAndKeepsTheRunningSeries) {
  int series = -1;
  ASSERT_EQ(SaveUserSeries(series, "Mine", {0, 1}), SeriesSaveResult::kSaved);
  qbtest::WriteAll(data_.Path() + "/Series_e01.dat",
                   "[Series]\r\nNumber=5000\r\nPlayer=Player 1\r\nNumGames=002\r\nPlayed=001\r\n");
  ASSERT_TRUE(form_->mnuSeriesManager->isEnabled());
  WithManager([&](TfrmSeriesManager& manager) {
    Select(manager, 6);
    const QStringList names = manager.memGames->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[0], "Freecell");
    for (const QString& name : names) EXPECT_FALSE(name.trimmed().isEmpty());
    Select(manager, 5000);
    EXPECT_EQ(manager.memGames->toPlainText(), "Klondike (draw one)\nFreecell");
    manager.btnDelete->click();
  });
  ASSERT_FALSE(messages_.Requests().empty());
  EXPECT_EQ(messages_.Requests().back().text, "This Series is being played. Quit the Series before you delete it.");
  EXPECT_EQ(GetSeriesName(5000), "Mine");
}
