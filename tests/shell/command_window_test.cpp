// The commands' view of the main window: controls found by name (a missing
// one is a fault, not a silent null), commands enabled unless not built, and
// the window installed for the commands while it lives.
#include "shell/command_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <stdexcept>

#include "tests/shell/program_fixture.h"

namespace {

// A window with a menu item and a toolbar button of each kind: built, and
// marked as not built in this build.
class FakeCommandWindow : public QWidget, public CommandWindow {
 public:
  FakeCommandWindow() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("mnuFile"));
    for (const char* name : {"mnuBuilt", "mnuMissing"}) menu->addAction(QString())->setObjectName(QString::fromLatin1(name));
    for (const char* name : {"tbBuilt", "tbMissing"}) (new QToolButton(this))->setObjectName(QString::fromLatin1(name));
    for (const char* name : {"mnuMissing", "tbMissing"})
      findChild<QObject*>(QString::fromLatin1(name))->setProperty(kNotAvailableProperty, QStringLiteral("Not yet"));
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

TEST(CommandWindowTest, AControlIsFoundByItsNameAndAMissingNameIsAFault) {
  FakeCommandWindow window;
  EXPECT_EQ(window.Command("mnuBuilt")->objectName(), QStringLiteral("mnuBuilt"));
  EXPECT_EQ(window.Find<QMenu>("mnuFile")->objectName(), QStringLiteral("mnuFile"));
  EXPECT_EQ(window.Find<QToolButton>("tbBuilt")->objectName(), QStringLiteral("tbBuilt"));
  // A control not built yet is asked for without a fault.
  EXPECT_EQ(window.Lookup<QToolButton>("tbRestart"), nullptr);
  EXPECT_THROW(window.Command("mnuNoSuchItem"), std::logic_error);
  EXPECT_THROW(window.Find<QToolButton>("mnuBuilt"), std::logic_error);  // right name, wrong kind
  EXPECT_THROW(window.SetCommandEnabled("tbNoSuchButton", true), std::logic_error);
  EXPECT_THROW(window.OnCommand("mnuNoSuchItem", [] {}), std::logic_error);
}

TEST(CommandWindowTest, ACommandIsEnabledOnlyWhenItIsBuilt) {
  struct Case {
    const char* name;
    bool asked;
    bool enabled;
  };
  const Case cases[] = {
      {"mnuBuilt", true, true},    {"mnuBuilt", false, false},   {"tbBuilt", true, true},
      {"tbBuilt", false, false},   {"mnuMissing", true, false},  {"tbMissing", true, false},
  };
  FakeCommandWindow window;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.SetCommandEnabled(c.name, !c.asked);
    window.SetCommandEnabled(c.name, c.asked);
    EXPECT_EQ(window.CommandEnabled(c.name), c.enabled);
  }
  EXPECT_EQ(CommandNotAvailableReason(window.Command("mnuMissing")), QStringLiteral("Not yet"));
  EXPECT_TRUE(CommandNotAvailableReason(window.Command("mnuBuilt")).isEmpty());
  EXPECT_TRUE(CommandNotAvailableReason(nullptr).isEmpty());
}

TEST(CommandWindowTest, AHandlerRunsWhenItsItemIsChosenAndItsCheckIsRead) {
  FakeCommandWindow window;
  int runs = 0;
  window.OnCommand("mnuBuilt", [&runs] { ++runs; });
  window.Command("mnuBuilt")->trigger();
  window.Command("mnuBuilt")->trigger();
  EXPECT_EQ(runs, 2);
  window.Command("mnuBuilt")->setCheckable(true);
  window.Command("mnuBuilt")->setChecked(true);
  EXPECT_TRUE(window.CommandChecked("mnuBuilt"));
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
  EXPECT_EQ(MainCommandWindow()->Command("mnuSeriesNextGame"), form_->mnuSeriesNextGame);
  // The series' commands wait for a series; Restart is there meanwhile.
  EXPECT_FALSE(MainCommandWindow()->CommandEnabled("mnuSeriesNextGame"));
  EXPECT_TRUE(MainCommandWindow()->CommandEnabled("tbRestart1"));
  form_->close();
  form_ = nullptr;
  session_.form.reset();
  EXPECT_EQ(MainCommandWindow(), nullptr);
  EXPECT_EQ(MainCommandOwner(), nullptr);
}

}  // namespace
