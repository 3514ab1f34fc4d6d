// The windows whose places the settings keep stand where they stood, start
// after start: the place stored is the frame's, and the window is put back
// with its frame there, not with its inside there (a caption lower and the
// border's width further right, which the next exit would store again).
#include <QAction>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "catalogue/widgets/fast_search_form.h"
#include "foundation/cfg_settings.h"
#include "foundation/game_state.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "records/widgets/series_display_form.h"
#include "shell/program_session.h"
#include "shell/running_series.h"
#include "shell/widgets/card_counter_form.h"
#include "shell/widgets/demo_form.h"
#include "shell/widgets/main_form.h"
#include "tests/shell/chooser_answer.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/test_support.h"

namespace {

struct KeptWindow {
  const char* name;
  const char* section;
  const char* leftKey;
  const char* topKey;
  // Shows the window in a started program; the program's exit, or `hide`,
  // stores its place.
  std::function<QWidget*(TfrmMain&)> show;
  std::function<void(QWidget&)> hide;
};

const KeptWindow kKeptWindows[] = {
    {"series display", "Settings", "Series_Form_Left", "Series_Form_Top",
     [](TfrmMain&) -> QWidget* {
       ShowSeriesDisplay(true);
       return SeriesDisplay();
     },
     [](QWidget&) { ShowSeriesDisplay(false); }},
    {"demo window", "Settings", "Tutor_Demo_Form_Left", "Tutor_Demo_Form_Top",
     [](TfrmMain&) -> QWidget* {
       frmDemo()->show();
       return frmDemo();
     },
     [](QWidget& window) { window.close(); }},
    {"fast search", "Settings", "Games_Fast_Search_Left", "Games_Fast_Search_Top",
     [](TfrmMain&) -> QWidget* {
       frmFastSearch()->show();
       return frmFastSearch();
     },
     [](QWidget& window) { window.hide(); }},
    {"card counter", "Preference", "CardCounter_Left", "CardCounter_Top",
     [](TfrmMain& form) -> QWidget* {
       // A counter left showing comes back showing at the next start.
       if (!frmCardCounter()->isVisible()) form.findChild<QAction*>(QStringLiteral("mnuCardCounter"))->trigger();
       return frmCardCounter();
     },
     nullptr},
    {"main window", "Preference", "MainWindowState_Left", "MainWindowState_Top",
     [](TfrmMain& form) -> QWidget* { return &form; }, nullptr},
};

class KeptWindowPlacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetProgramFolder(QStringLiteral(QB_BIN_DIR));
    previousPlayer_ = SetSoundPlayer(std::make_unique<qbtest::SilentPlayer>());
  }
  void TearDown() override {
    SetSoundPlayer(std::move(previousPlayer_));
    platform::SetProgramFolder(QString());
  }
  // One run of the program: started, the window shown and hidden, ended.
  // The window's place while it showed.
  QPoint Run(const KeptWindow& kept) {
    ProgramSession session;
    EXPECT_TRUE(StartProgram(session));
    TfrmMain* form = session.form.get();
    qbtest::ChooseInChooser(0);
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
    EXPECT_TRUE(QTest::qWaitFor([] { return GetGameFlag(game_flag::kGameInProgress); }, 5000));
    QWidget* window = kept.show(*form);
    QPoint shownAt;
    if (window) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
      shownAt = window->pos();
      if (kept.hide) kept.hide(*window);
    }
    form->close();
    EndProgram(session);
    return shownAt;
  }

  qbtest::ScopedDataFolder data_;
  qbtest::MessageRecorder messages_;
  std::unique_ptr<SoundPlayer> previousPlayer_;
};

TEST_F(KeptWindowPlacesTest, EveryKeptWindowStandsWhereItStoodOverThreeStarts) {
  const QPoint place(130, 110);
  for (const KeptWindow& kept : kKeptWindows) {
    SCOPED_TRACE(kept.name);
    {
      platform::IniFile cfg("DATA\\Cfg.dat");
      cfg.WriteInteger(kept.section, kept.leftKey, place.x());
      cfg.WriteInteger(kept.section, kept.topKey, place.y());
      cfg.WriteString("Preference", "MainWindowState_Maximized", "N");
      cfg.WriteInteger("Settings", "Games_Fast_Search_Stay_On_Top", 1);  // a pinned search keeps its place
      cfg.WriteString("Preference", "News_Question", "N");  // fifteen starts: no newsletter offer
      // Each start's deal is laid at once and left as dealt: the places do
      // not wait on the cards.
      WriteSettingFlag(cfg, cfg_key::kDealAnimation, false);
      WriteSettingFlag(cfg, cfg_key::kAutoplaySwitch, false);
    }
    for (int start = 1; start <= 3; ++start) {
      SCOPED_TRACE("start " + std::to_string(start));
      EXPECT_EQ(Run(kept), place);
      const platform::IniFile cfg("DATA\\Cfg.dat");
      EXPECT_EQ(QPoint(cfg.ReadInteger(kept.section, kept.leftKey, -1), cfg.ReadInteger(kept.section, kept.topKey, -1)),
                place);
    }
  }
}

}  // namespace
