#pragma once
// The program started in-process on a fresh data folder, its first game
// chosen in the chooser: the fixture of the main window's tests.
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "engine/table_geometry.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "foundation/resource_module.h"
#include "foundation/text_utils.h"
#include "platform/paths.h"
#include "shell/game_flow.h"
#include "shell/program_session.h"
#include "shell/widgets/main_form.h"
#include "tests/shell/chooser_answer.h"
#include "tests/support/test_support.h"

namespace qbtest {

class SilentPlayer : public SoundPlayer {
 public:
  void Play(const std::string&, const QByteArray&, int) override {}
  void Stop() override {}
};

// Deal 3 of Klondike (draw one): 4 of hearts on tableau pile 2 goes on the
// 5 of clubs of pile 3; the ace of clubs tops pile 7.
constexpr const char* kDeal = "0000000000003";
constexpr int kFourOfHearts = 4, kFiveOfClubs = 31, kAceOfClubs = 27;

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetProgramFolder(QStringLiteral(QB_BIN_DIR));
    previousPlayer_ = SetSoundPlayer(std::make_unique<SilentPlayer>());
    ASSERT_TRUE(StartProgram(session_));
    form_ = session_.form.get();
    // A result entering a hi-score list opens a modal dialog announcing it;
    // the tests that look at that dialog switch it back on.
    SetCfgField(cfg_field::kConfirmHiScoreEntry, "N");
    form_->setWindowState(Qt::WindowNoState);
    form_->resize(1000, 740);
    // The first activation opens the chooser: Klondike, game 0.
    qbtest::ChooseInChooser(0);
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
    ASSERT_TRUE(QTest::qWaitFor([] { return GetGameFlag(game_flag::kGameInProgress); }, 5000));
  }
  void TearDown() override {
    if (form_ && !form_->Closed()) form_->close();
    EndProgram(session_);
    SetSoundPlayer(std::move(previousPlayer_));
    platform::SetProgramFolder(QString());
  }

  // Deals kDeal again through the Restart command.
  void DealKnownGame() {
    // A new deal under that number (a restart brings back the dealt position).
    SetCfgField(cfg_field::kDealNumber, kDeal);
    FinishGame();
    StartNewGame(true, true, DealMode::SettingsNumber, false);
    ASSERT_EQ(GetCfgField(cfg_field::kDealNumber), kDeal);
  }

  QPoint CardPoint(int card, int dx = 10, int dy = 10) {
    int left = 0, top = 0, bottom = 0, right = 0;
    EXPECT_TRUE(GetTableGeometry().FindCardPosition(card, left, top, bottom, right)) << "card " << card;
    return {left + dx, top + dy};
  }
  static bool PileEndsWith(const std::string& pile, int card) {
    return pile.size() >= 3 && pile.substr(pile.size() - 3) == IntToStrZero(card, 3);
  }
  QString Score() const { return form_->lblScore->text(); }

  qbtest::ScopedDataFolder data_;
  qbtest::MessageRecorder messages_;
  ProgramSession session_;
  TfrmMain* form_ = nullptr;
  std::unique_ptr<SoundPlayer> previousPlayer_;
};

}  // namespace qbtest
