// The customise dialog over the running program: its preview changes the
// live table, "Cancel" puts it back, "OK" makes the main window follow.
#include "shell/customize_command.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include "customisation/widgets/customize_form.h"
#include "engine/card_model.h"
#include "engine/main_game.h"
#include "foundation/widgets/msg_advice.h"
#include "platform/file_io.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/test_scope.h"
#include "view/card_size.h"
#include "view/table_pictures.h"
#include "view/table_piles.h"
#include "view/widgets/table_widget.h"

namespace {

class CustomizeCommandTest : public qbtest::ProgramTest {
 protected:
  // Runs `act` on the dialog once it shows, then opens it on `page`.
  void WithDialog(int page, const std::function<void(TfrmCustomize&)>& act) {
    bool shown = false;
    QTimer::singleShot(0, qbtest::TestScope(), [&] {
      auto* dialog = qobject_cast<TfrmCustomize*>(QApplication::activeModalWidget());
      if (!dialog) return;
      shown = true;
      act(*dialog);
    });
    ShowCustomizeDialog(page);
    ASSERT_TRUE(shown);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  // Opens the dialog on `page` and runs `step` each time the dialog is
  // showing again (a preview hides it and brings it back), until it closes.
  static void EachShowing(int page, const std::function<void(TfrmCustomize&)>& step) {
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<TfrmCustomize*>(QApplication::activeModalWidget());
      if (dialog && dialog->isVisible()) step(*dialog);
    });
    poll.start();
    ShowCustomizeDialog(page);
    poll.stop();
  }
  static QRgb TableBackground() { return Pictures().background.pixel(2, 2); }
  std::string CfgBytes() const {
    std::string bytes;
    platform::ReadFileBytes(data_.Path() + "/Cfg.dat", bytes);
    return bytes;
  }
  static void Select(QTreeWidget* tree, const char* caption) {
    tree->setCurrentItem(tree->findItems(QString::fromLatin1(caption), Qt::MatchRecursive | Qt::MatchExactly).first());
  }
};

TEST_F(CustomizeCommandTest, ApplyShowsTheBackgroundAndCancelPutsItBack) {
  const QRgb before = TableBackground();
  const std::string file = CfgBytes();
  QRgb previewed = before;
  WithDialog(TfrmCustomize::kBackgroundsPage, [&](TfrmCustomize& dialog) {
    EXPECT_EQ(dialog.TabbedNotebook1->currentIndex(), TfrmCustomize::kBackgroundsPage);
    Select(dialog.trvBackGround, "Navy");
    dialog.btnApply->click();
    previewed = TableBackground();
    dialog.btnCancel->click();
  });
  EXPECT_NE(previewed, before);
  EXPECT_EQ(TableBackground(), before);
  EXPECT_EQ(CfgBytes(), file);
}

TEST_F(CustomizeCommandTest, OkMakesTheMainWindowFollow) {
  ASSERT_TRUE(form_->pnlTempo->isVisible());
  form_->imgSfondo->setCursor(Qt::CrossCursor);
  TfrmCustomize::PointerChooser() = [](QWidget*, int& code) {
    code = 10;
    return true;
  };
  WithDialog(TfrmCustomize::kGeneralPage, [&](TfrmCustomize& dialog) {
    dialog.btnPointers->click();
    dialog.chkShowTime->setChecked(false);
    dialog.chkTBLargeIcons->setChecked(!form_->pnlTB->isVisible());
    Select(dialog.trvBackGround, "Navy");
    dialog.btnOK->click();
  });
  TfrmCustomize::PointerChooser() = nullptr;
  EXPECT_FALSE(form_->pnlTempo->isVisible());
  // Pointer 10 is the default cursor.
  EXPECT_FALSE(form_->imgSfondo->testAttribute(Qt::WA_SetCursor));
  EXPECT_EQ(GetCfgField(cfg_field::kShowTime), "N");
  EXPECT_EQ(GetCfgField(cfg_field::kFixedBackgroundColour), "8388608");
  const platform::IniFile cfg("DATA\\Cfg.dat");
  EXPECT_EQ(cfg.ReadString("Preference", "Show_Time", ""), "N");
  EXPECT_EQ(cfg.ReadString("Preference", "Background_Fixed_Col", ""), "8388608");
  EXPECT_EQ(ToQColor(8388608).rgb() & 0xFFFFFF, TableBackground() & 0xFFFFFF);
}

// "Background_Col" keeps the last custom colour after a fixed colour is
// chosen: the fixed colour is what the table shows, in the run and after it.
TEST_F(CustomizeCommandTest, AFixedColourChosenAfterACustomOneStaysAfterARestart) {
  auto restart = [this] {
    form_->close();
    EndProgram(session_);
    qbtest::ChooseInChooser(0);
    ASSERT_TRUE(StartProgram(session_));
    form_ = session_.form.get();
    form_->show();
    ASSERT_TRUE(QTest::qWaitFor([] { return GetGameFlag(game_flag::kGameInProgress); }, 5000));
  };
  const long long red = 255, navy = 8388608;
  {
    platform::IniFile cfg("DATA\\Cfg.dat");
    cfg.WriteString("Preference", "Background_Col", std::to_string(red));
    cfg.WriteString("Preference", "Background_Fixed_Col", "0");
    cfg.WriteString("Preference", "Fade_Background", "N");  // one colour all over
  }
  restart();
  ASSERT_EQ(TableBackground() & 0xFFFFFF, ToQColor(red).rgb() & 0xFFFFFF);
  WithDialog(TfrmCustomize::kBackgroundsPage, [&](TfrmCustomize& dialog) {
    EXPECT_EQ(dialog.trvBackGround->currentItem()->text(0).toStdString(), "(Custom color)");
    Select(dialog.trvBackGround, "Navy");
    dialog.btnOK->click();
  });
  EXPECT_EQ(TableBackground() & 0xFFFFFF, ToQColor(navy).rgb() & 0xFFFFFF);
  EXPECT_EQ(platform::IniFile("DATA\\Cfg.dat").ReadString("Preference", "Background_Col", ""), "255");
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start == 0 ? "opened again in the run" : "after a restart");
    if (start == 1) restart();
    EXPECT_EQ(TableBackground() & 0xFFFFFF, ToQColor(navy).rgb() & 0xFFFFFF);
    WithDialog(TfrmCustomize::kBackgroundsPage, [&](TfrmCustomize& dialog) {
      EXPECT_EQ(dialog.trvBackGround->currentItem()->text(0).toStdString(), "Navy");
      EXPECT_EQ(dialog.CurrentValues().workingColour, customize::kButtonFaceColour);
      dialog.btnCancel->click();
    });
  }
}

TEST_F(CustomizeCommandTest, WorksBeforeAnyGameIsDealt) {
  // A second program whose chooser is cancelled at start: no game.
  form_->close();
  EndProgram(session_);
  qbtest::CancelChooser();
  ASSERT_TRUE(StartProgram(session_));
  form_ = session_.form.get();
  form_->show();
  ASSERT_TRUE(QTest::qWaitFor(
      [] { return !GetGameFlag(game_flag::kBeforeFirstActivation) && !QApplication::activeModalWidget(); }, 5000));
  ASSERT_FALSE(GetGameFlag(game_flag::kGameInProgress));
  ASSERT_TRUE(form_->mnuCustomize->isEnabled());
  WithDialog(TfrmCustomize::kDecksPage, [&](TfrmCustomize& dialog) {
    Select(dialog.trvDecks, "Stars");
    dialog.btnApply->click();
    dialog.btnOK->click();
  });
  EXPECT_EQ(GetCfgField(cfg_field::kCardBack), "017");
  EXPECT_EQ(platform::IniFile("DATA\\Cfg.dat").ReadString("Preference", "Back_Card", ""), "17");
}

TEST_F(CustomizeCommandTest, PreviewPlaysBetweenTwoShowingsAndKeepsTheChoices) {
  const std::string storedSpeed = GetCfgField(cfg_field::kCardMoveSpeed);
  int stage = 0;
  bool choiceKept = false, pageKept = false;
  std::string speedOnReturn;
  EachShowing(TfrmCustomize::kAnimationsPage, [&](TfrmCustomize& shown) {
    TfrmCustomize* dialog = &shown;
    if (stage == 0) {
      stage = 1;
      dialog->chkDealAnimation->setChecked(false);
      dialog->trbSpeed->setValue(1);
      dialog->cboWinningAnim->setCurrentText(QStringLiteral("Lines"));
      dialog->spnWinningTime->StepBy(-2);  // 10 seconds, cut short by a key
      QTimer::singleShot(300, qbtest::TestScope(), [&] { QTest::keyClick(form_, Qt::Key_Space); });
      dialog->btnWinningPreview->click();
    } else if (stage == 1) {
      stage = 2;
      choiceKept = !dialog->chkDealAnimation->isChecked() && dialog->trbSpeed->value() == 1;
      pageKept = dialog->TabbedNotebook1->currentIndex() == TfrmCustomize::kAnimationsPage;
      speedOnReturn = GetCfgField(cfg_field::kCardMoveSpeed);
      dialog->btnCancel->click();
    }
  });
  EXPECT_EQ(stage, 2);
  EXPECT_TRUE(choiceKept);
  EXPECT_TRUE(pageKept);
  EXPECT_EQ(speedOnReturn, storedSpeed);
  EXPECT_EQ(GetCfgField(cfg_field::kDealAnimation), "Y");
  EXPECT_FALSE(GetGameFlag(game_flag::kWinningAnimationOn));
}

// After the preview the table is the one the dialog left, with what was
// applied before it, not the animation's last picture; the dialog stands
// where it stood.
TEST_F(CustomizeCommandTest, PreviewLeavesTheAppliedTableAndTheDialogInPlace) {
  const QRgb before = TableBackground();
  int stage = 0;
  QRgb applied = before, onReturn = before;
  QImage tableBefore, tableOnReturn;
  QPoint placeBefore, placeOnReturn;
  EachShowing(TfrmCustomize::kAnimationsPage, [&](TfrmCustomize& shown) {
    TfrmCustomize* dialog = &shown;
    if (stage == 0) {
      stage = 1;
      Select(dialog->trvBackGround, "Navy");
      dialog->btnApply->click();
      applied = TableBackground();
      tableBefore = form_->imgSfondo->grab().toImage();
      placeBefore = dialog->pos();
      dialog->cboWinningAnim->setCurrentText(QStringLiteral("Lines"));
      QTimer::singleShot(300, qbtest::TestScope(), [&] { QTest::keyClick(form_, Qt::Key_Space); });
      dialog->btnWinningPreview->click();
    } else if (stage == 1) {
      stage = 2;
      onReturn = TableBackground();
      tableOnReturn = form_->imgSfondo->grab().toImage();
      placeOnReturn = dialog->pos();
      dialog->btnCancel->click();
    }
  });
  ASSERT_EQ(stage, 2);
  EXPECT_NE(applied, before);
  EXPECT_EQ(onReturn, applied) << "the applied background was dropped by the preview";
  EXPECT_TRUE(tableOnReturn == tableBefore) << "the table still shows the animation";
  EXPECT_EQ(placeOnReturn, placeBefore);
  EXPECT_EQ(TableBackground(), before) << "Cancel puts the table back";
}

// The program runs on the offscreen platform's 800 x 600 screen. Forty
// Thieves needs an 800-pixel screen: its ten piles and eight foundations do
// not fit it with large cards. A large size chosen in the dialog is checked
// as a size chosen with the game: "Normal" takes its place, with the advice
// given once, and the player's large size waits for a game that fits it.
class SmallScreenCardSizeTest : public CustomizeCommandTest {
 protected:
  void SetUp() override {
    CustomizeCommandTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(ScreenWidth(), 800);
    // The main window as it opens on such a screen: the screen's width.
    form_->resize(ScreenWidth(), 560);
    QApplication::processEvents();
    ASSERT_TRUE(SelectCurrentGame(kFortyThieves, "Forty Thieves", GetCfgField(cfg_field::kPlayer), DealMode::NewNumber, false));
    ASSERT_EQ(GetCfgField(cfg_field::kCardSize), "B");
    // Any advice box is answered and its text kept.
    answerAdvice_.setInterval(20);
    QObject::connect(&answerAdvice_, &QTimer::timeout, [this] {
      if (auto* advice = qobject_cast<TfrmMsgAdvice*>(QApplication::activeModalWidget())) {
        advices_.push_back(advice->lblMessage->text().toStdString());
        advice->btnOK->click();
      }
    });
    answerAdvice_.start();
  }
  static int ScreenWidth() { return QGuiApplication::primaryScreen()->size().width(); }
  // The right edge of a pile's first card on the table.
  static int RightEdge(int kind, int pile) { return PileOrigin({kind, pile}).x() + CardWidth(); }
  // What the table shows inside a pile's first card, away from its corners.
  static QRgb PaintedInside(int kind, int pile) {
    const QPoint at = PileOrigin({kind, pile}) + QPoint(CardWidth() / 2, 10);
    return Pictures().backBuffer.pixel(at);
  }
  void ExpectWholeTableOnTheScreen(const char* road) {
    SCOPED_TRACE(road);
    EXPECT_EQ(GetCfgField(cfg_field::kCardSize), "B");
    EXPECT_EQ(GetCfgField(cfg_field::kCardSizeAside), "S") << "the player's size waits";
    EXPECT_EQ(CardWidth(), 71);
    EXPECT_LE(RightEdge(kKindTableau, 9), ScreenWidth()) << "the tenth pile";
    EXPECT_LE(RightEdge(kKindFoundation, 7), ScreenWidth()) << "the last foundation";
    // Painted there: a card, not the background the screen's edge would leave.
    EXPECT_NE(PaintedInside(kKindTableau, 9), Pictures().background.pixel(2, 2));
  }

  static constexpr int kFortyThieves = 4;
  QTimer answerAdvice_;
  std::vector<std::string> advices_;
};

TEST_F(SmallScreenCardSizeTest, LargeCardsChosenInTheDialogGiveWayToNormalOnesWithTheAdviceOnce) {
  struct Road {
    const char* name;
    std::function<void(TfrmCustomize&)> choose;
  };
  const Road roads[] = {
      {"OK", [](TfrmCustomize& dialog) { dialog.btnOK->click(); }},
      {"Apply, then OK", [](TfrmCustomize& dialog) {
         dialog.btnApply->click();
         dialog.btnOK->click();
       }},
  };
  for (const Road& road : roads) {
    WithDialog(TfrmCustomize::kCardsPage, [&](TfrmCustomize& dialog) {
      Select(dialog.trvCards, "Classic large 1");
      road.choose(dialog);
    });
    ExpectWholeTableOnTheScreen(road.name);
    // The player's choice is what the file keeps.
    EXPECT_EQ(platform::IniFile("DATA\\Cfg.dat").ReadString("Preference", "Card_Size", ""), "S") << road.name;
  }
  ASSERT_EQ(advices_.size(), 1u) << "the advice is given once in a run";
  EXPECT_NE(advices_[0].find("It's possible to play Forty Thieves using the Normal size Card Set."), std::string::npos)
      << advices_[0];

  // A new deal keeps the table on the screen; a game that fits large cards
  // brings the player's size back.
  QTest::keyClick(form_, Qt::Key_F2);
  ASSERT_TRUE(QTest::qWaitFor([] { return GetGameFlag(game_flag::kGameInProgress); }, 5000));
  ExpectWholeTableOnTheScreen("F2");
  ASSERT_TRUE(SelectCurrentGame(0, "Klondike (draw one)", GetCfgField(cfg_field::kPlayer), DealMode::NewNumber, false));
  EXPECT_EQ(GetCfgField(cfg_field::kCardSize), "S");
  EXPECT_EQ(CardWidth(), 85);
}

// A new deal fits the size to the window as a new game does: the window made
// narrower than the table gets smaller cards at the next deal.
TEST_F(SmallScreenCardSizeTest, ANewDealFitsTheSizeToANarrowerWindow) {
  form_->resize(700, form_->height());
  QApplication::processEvents();
  form_->mnuNewClick();
  ASSERT_TRUE(GetGameFlag(game_flag::kGameInProgress));
  EXPECT_EQ(GetCfgField(cfg_field::kCardSize), "M");
  EXPECT_LE(RightEdge(kKindTableau, 9), form_->width());
  EXPECT_TRUE(advices_.empty()) << "a narrow window is the player's own doing: no advice about the screen";
}

}  // namespace
