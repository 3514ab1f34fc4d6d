// The commands' view of the main window: commands and controls found by
// their names in the command table (a missing one is a fault, not a silent
// null), commands enabled unless not built, and
// the window installed for the commands while it lives.
#include "shell/command_window.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "tests/shell/program_fixture.h"

namespace {

// A window with some of the main window's commands: Save and Exit built
// (Save with its small toolbar button), Newsletter and Exit's large button
// marked as not built in this build, and the Favorites menu.
class FakeCommandWindow : public QWidget, public CommandWindow {
 public:
  FakeCommandWindow() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(ControlObjectName(MainControl::FavoritesMenu)));
    for (GameCommand command : {GameCommand::Save, GameCommand::Exit, GameCommand::Newsletter})
      menu->addAction(QString())->setObjectName(QString::fromLatin1(CommandObjectName(command)));
    for (const auto& [command, bar] : {std::pair{GameCommand::Save, Toolbar::Small}, {GameCommand::Exit, Toolbar::Large}})
      (new QToolButton(this))->setObjectName(CommandButtonName(command, bar));
    LookupCommand(GameCommand::Newsletter)->setProperty(kNotAvailableProperty, QStringLiteral("Not yet"));
    LookupButton(GameCommand::Exit, Toolbar::Large)->setProperty(kNotAvailableProperty, QStringLiteral("Not yet"));
  }

  QWidget* Window() override { return this; }
  TableWidget* Table() override { return nullptr; }
  void RefreshGameClock() override {}
  void ShowScore(int) override {}
  void UpdateMainCaption() override {}
  void mnuNewClick() override {}
  void mnuOpenClick() override {}
  void mnuAutoPlayClick() override {}
  void SyncAutoPlayMenu(int) override {}
  void SaveAutoPlaySetting(int) override {}
  void ApplyToolbarIconSize(bool, bool) override {}
  void ApplyToolbarFlat(bool, bool) override {}
  void ApplyShowTime(bool, bool) override {}
  void ApplyShowScore(bool, bool) override {}
  void CloseLater() override {}
  bool Closing() const override { return false; }
};

TEST(CommandWindowTest, ACommandsButtonsAreNamedAfterItsLargeOne) {
  EXPECT_EQ(QString::fromLatin1(CommandObjectName(GameCommand::Pause)), QStringLiteral("mnuPause"));
  EXPECT_EQ(CommandButtonName(GameCommand::Exit, Toolbar::Large), QStringLiteral("tbExit"));
  EXPECT_EQ(CommandButtonName(GameCommand::Exit, Toolbar::Small), QStringLiteral("tbExit1"));
  EXPECT_EQ(CommandButtonName(GameCommand::Save, Toolbar::Small), QStringLiteral("tbSave1"));
  EXPECT_TRUE(CommandButtonName(GameCommand::Save, Toolbar::Large).isNull());
  EXPECT_EQ(CommandButtonName(GameCommand::GameStatistics, Toolbar::Small), QStringLiteral("tbStat1"));
  EXPECT_TRUE(CommandButtonName(GameCommand::SelectGameNumber, Toolbar::Large).isNull());
}

TEST(CommandWindowTest, ACommandIsFoundAndOneTheWindowLacksIsAFault) {
  FakeCommandWindow window;
  EXPECT_EQ(window.Command(GameCommand::Save)->objectName(), QStringLiteral("mnuSave"));
  EXPECT_EQ(window.Find<QMenu>(MainControl::FavoritesMenu)->objectName(), QStringLiteral("mnuListFavorites"));
  EXPECT_EQ(window.Button(GameCommand::Save, Toolbar::Small)->objectName(), QStringLiteral("tbSave1"));
  // A button not built yet, or none at all, is asked for without a fault.
  EXPECT_EQ(window.LookupButton(GameCommand::Save, Toolbar::Large), nullptr);
  EXPECT_EQ(window.LookupButton(GameCommand::SelectGameNumber, Toolbar::Large), nullptr);
  EXPECT_EQ(window.LookupCommand(GameCommand::Pause), nullptr);
  window.SetButtonEnabled(GameCommand::RestartGame, Toolbar::Small, true);
  EXPECT_THROW(window.Command(GameCommand::Pause), std::logic_error);
  EXPECT_THROW(window.Button(GameCommand::SelectGameNumber, Toolbar::Large), std::logic_error);
  EXPECT_THROW(window.Find<QToolButton>(MainControl::FavoritesMenu), std::logic_error);  // right name, wrong kind
  EXPECT_THROW(window.Find<QWidget>(MainControl::StatusBar), std::logic_error);
  EXPECT_THROW(window.SetCommandEnabled(GameCommand::Pause, true), std::logic_error);
  EXPECT_THROW(window.OnCommand(GameCommand::Pause, [] {}), std::logic_error);
  EXPECT_THROW(window.ButtonEnabled(GameCommand::RestartGame, Toolbar::Large), std::logic_error);
}

TEST(CommandWindowTest, ACommandIsEnabledOnlyWhenItIsBuilt) {
  struct Case {
    GameCommand command;
    bool asked;
    bool enabled;
  };
  const Case items[] = {
      {GameCommand::Save, false, false}, {GameCommand::Save, true, true}, {GameCommand::Newsletter, true, false}};
  FakeCommandWindow window;
  for (const Case& c : items) {
    SCOPED_TRACE(CommandObjectName(c.command));
    window.SetCommandEnabled(c.command, !c.asked);
    window.SetCommandEnabled(c.command, c.asked);
    EXPECT_EQ(window.CommandEnabled(c.command), c.enabled);
  }
  struct ButtonCase {
    GameCommand command;
    Toolbar bar;
    bool asked;
    bool enabled;
  };
  const ButtonCase buttons[] = {{GameCommand::Save, Toolbar::Small, true, true},
                                {GameCommand::Save, Toolbar::Small, false, false},
                                {GameCommand::Exit, Toolbar::Large, true, false}};
  for (const ButtonCase& c : buttons) {
    SCOPED_TRACE(CommandButtonName(c.command, c.bar).toStdString());
    window.SetButtonEnabled(c.command, c.bar, !c.asked);
    window.SetButtonEnabled(c.command, c.bar, c.asked);
    EXPECT_EQ(window.ButtonEnabled(c.command, c.bar), c.enabled);
  }
  // A menu item and its button are switched apart: Save's button was
  // switched off last.
  EXPECT_TRUE(window.CommandEnabled(GameCommand::Save));
  EXPECT_EQ(CommandNotAvailableReason(window.Command(GameCommand::Newsletter)), QStringLiteral("Not yet"));
  EXPECT_TRUE(CommandNotAvailableReason(window.Command(GameCommand::Save)).isEmpty());
  EXPECT_TRUE(CommandNotAvailableReason(nullptr).isEmpty());
}

TEST(CommandWindowTest, AHandlerRunsWhenItsItemIsChosenAndItsCheckIsRead) {
  FakeCommandWindow window;
  int runs = 0;
  window.OnCommand(GameCommand::Save, [&runs] { ++runs; });
  window.Command(GameCommand::Save)->trigger();
  window.Command(GameCommand::Save)->trigger();
  window.Command(GameCommand::Exit)->trigger();
  EXPECT_EQ(runs, 2);
  window.Command(GameCommand::Save)->setCheckable(true);
  window.Command(GameCommand::Save)->setChecked(true);
  EXPECT_TRUE(window.CommandChecked(GameCommand::Save));
  EXPECT_FALSE(window.CommandChecked(GameCommand::Exit));
}

TEST(CommandWindowTest, TheInstalledWindowOwnsTheCommandsDialogsUntilItIsReplaced) {
  FakeCommandWindow first, second;
  CommandWindow* before = SetMainCommandWindow(&first);
  EXPECT_EQ(MainCommandOwner(), &first);
  EXPECT_EQ(SetMainCommandWindow(&second), &first);
  EXPECT_EQ(MainCommandWindow(), &second);
  EXPECT_EQ(SetMainCommandWindow(nullptr), &second);
  EXPECT_EQ(MainCommandOwner(), nullptr);
  SetMainCommandWindow(before);
}

class MainCommandWindowTest : public qbtest::ProgramTest {};

TEST_F(MainCommandWindowTest, TheMainFormIsTheCommandsWindowWhileItLives) {
  ASSERT_EQ(MainCommandWindow(), form_);
  EXPECT_EQ(MainCommandOwner(), form_);
  EXPECT_EQ(MainCommandWindow()->Table(), form_->imgSfondo);
  EXPECT_EQ(MainCommandWindow()->Command(GameCommand::SeriesNextGame), form_->mnuSeriesNextGame);
  EXPECT_EQ(MainCommandWindow()->Button(GameCommand::RestartGame, Toolbar::Small), form_->tbRestart1);
  // The series' commands wait for a series; Restart is there meanwhile.
  EXPECT_FALSE(MainCommandWindow()->CommandEnabled(GameCommand::SeriesNextGame));
  EXPECT_TRUE(MainCommandWindow()->ButtonEnabled(GameCommand::RestartGame, Toolbar::Small));
  form_->close();
  form_ = nullptr;
  session_.form.reset();
  EXPECT_EQ(MainCommandWindow(), nullptr);
  EXPECT_EQ(MainCommandOwner(), nullptr);
}

// Every command and control the table names is one the main form has, of
// its kind, and no two share a name: a name the form lacks would make its
// command a fault the first time it is used.
TEST_F(MainCommandWindowTest, EveryNamedCommandAndControlIsOnTheMainForm) {
  std::map<QString, std::string> owners;  // object name -> what it names
  auto claim = [&owners](const QString& name, const std::string& what) {
    const auto [at, fresh] = owners.emplace(name, what);
    EXPECT_TRUE(fresh) << name.toStdString() << " names both " << at->second << " and " << what;
  };
  for (int i = 0; i < kGameCommandCount; ++i) {
    const auto command = static_cast<GameCommand>(i);
    const QString name = QString::fromLatin1(CommandObjectName(command));
    claim(name, "command " + std::to_string(i));
    EXPECT_NE(form_->findChild<QAction*>(name), nullptr) << name.toStdString();
    for (Toolbar bar : {Toolbar::Large, Toolbar::Small}) {
      const QString button = CommandButtonName(command, bar);
      if (button.isNull()) continue;
      claim(button, "a button of command " + std::to_string(i));
      EXPECT_EQ(form_->LookupButton(command, bar), form_->findChild<QToolButton*>(button)) << button.toStdString();
    }
  }
  // The small toolbar has every large one's button but Save's, which only it has.
  EXPECT_NE(form_->LookupButton(GameCommand::Save, Toolbar::Small), nullptr);
  EXPECT_NE(form_->LookupButton(GameCommand::New, Toolbar::Large), nullptr);
  for (int i = 0; i < kMainControlCount; ++i) {
    const QString name = QString::fromLatin1(ControlObjectName(static_cast<MainControl>(i)));
    claim(name, "control " + std::to_string(i));
    EXPECT_NE(form_->findChild<QObject*>(name), nullptr) << name.toStdString();
  }
  EXPECT_EQ(form_->Find<QMenu>(MainControl::FavoritesMenu), form_->mnuListFavorites);
  EXPECT_EQ(form_->Find<QWidget>(MainControl::StatusBar), form_->pnlStatusBar);
  EXPECT_EQ(form_->Find<QTimer>(MainControl::GameTimer), form_->Timer1);
}

}  // namespace
