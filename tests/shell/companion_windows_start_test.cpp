// The companion windows cost the start no more than they must: the game
// chooser is made for the main window when first asked for (the Open
// command, or right after the first table is on the screen) and goes with
// it; the demo window's button pictures come when it first shows.
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "catalogue/widgets/open_game_form.h"
#include "foundation/game_state.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "shell/program_session.h"
#include "shell/widgets/demo_form.h"
#include "shell/widgets/main_form.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/test_support.h"
#include "tests/support/window_place.h"

namespace {

using qbtest::ProgramTest;
using qbtest::SilentPlayer;

TEST(ChooserAtStart, MadeForTheMainWindowWhenAskedForAndGoneWithIt) {
  qbtest::ScopedDataFolder data;
  qbtest::MessageRecorder messages;
  platform::SetProgramFolder(QStringLiteral(QB_BIN_DIR));
  auto previousPlayer = SetSoundPlayer(std::make_unique<SilentPlayer>());
  {
    ProgramSession session;
    ASSERT_TRUE(StartProgram(session));
    TfrmOpenGame* chooser = frmOpenGame();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->parentWidget(), session.form.get());
    // The main window's hooks are in: opening a saved game is offered.
    EXPECT_TRUE(chooser->btnOpen->isEnabled());
    EXPECT_EQ(frmOpenGame(), chooser);  // one chooser for the run
    session.form->close();
    EndProgram(session);
  }
  // No main window is left to make one for.
  EXPECT_EQ(frmOpenGame(), nullptr);
  SetSoundPlayer(std::move(previousPlayer));
  platform::SetProgramFolder(QString());
}

TEST_F(ProgramTest, ChooserIsReadyOnceTheFirstTableIsDealt) {
  // The fixture deals Klondike through the chooser; the chooser stays.
  ASSERT_TRUE(QTest::qWaitFor([] { return frmOpenGame() != nullptr; }, 2000));
  EXPECT_FALSE(frmOpenGame()->isVisible());
  EXPECT_EQ(frmOpenGame()->parentWidget(), form_);
}

TEST_F(ProgramTest, DemoWindowShowsItsButtonPictures) {
  TfrmDemo* demo = frmDemo();
  ASSERT_NE(demo, nullptr);
  demo->show();
  for (QToolButton* button : {demo->btnPrevious, demo->btnPause, demo->btnStop, demo->btnPlay})
    EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
  // Each its own picture.
  EXPECT_NE(demo->btnPlay->icon().cacheKey(), demo->btnPause->icon().cacheKey());
  demo->close();
}

// The stored place is the frame's: the window stands there from the moment
// it is made, and closing stores the same place again, start after start.
TEST_F(ProgramTest, DemoWindowKeepsItsPlaceFromStartToStart) {
  TfrmDemo* demo = frmDemo();
  ASSERT_NE(demo, nullptr);
  platform::IniFile cfg("DATA\\Cfg.dat");
  cfg.WriteInteger("Settings", "Tutor_Demo_Form_Left", 150);
  cfg.WriteInteger("Settings", "Tutor_Demo_Form_Top", 120);
  qbtest::PlaceWhenMade made(demo);
  demo->show();
  ASSERT_TRUE(made.place.has_value());
  EXPECT_EQ(*made.place, QPoint(150, 120));
  EXPECT_EQ(demo->pos(), QPoint(150, 120));
  demo->close();
  EXPECT_EQ(cfg.ReadInteger("Settings", "Tutor_Demo_Form_Left", -1), 150);
  EXPECT_EQ(cfg.ReadInteger("Settings", "Tutor_Demo_Form_Top", -1), 120);
}

}  // namespace
