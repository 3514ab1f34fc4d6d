// The customise dialog as the player uses it: its pages show the stored
// settings, its handlers change only the dialog until "OK", and the ways of
// closing it preview, keep or put back the appearance.
#include "customisation/widgets/customize_form.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>

#include "customisation/widgets/customize_controls.h"
#include "engine/main_window_ui.h"
#include "foundation/resource_module.h"
#include "foundation/widgets/bitmap_animated.h"
#include "platform/paths.h"
#include "tests/customisation/customize_fixture.h"
#include "tests/support/screenshots.h"
#include "tests/support/test_scope.h"
#include "view/card_images.h"

namespace {

using namespace customize;

// Notes the names of played sounds in a vector that belongs to the test, because the player itself
// is handed over to SetSoundPlayer. The vector has to outlive the player, which TearDown sees to
// by putting the previous one back.
class RecordingPlayer : public SoundPlayer {
 public:
  explicit RecordingPlayer(std::vector<std::string>& played) : played_(played) {}
  void Play(const std::string& name, const QByteArray&, int) override { played_.push_back(name); }
  void Stop() override {}

 private:
  std::vector<std::string>& played_;
};

// Adds what the form needs around it: the resource library, a player that records instead of
// sounding, and one open form at a time in form_. Tests call Open after they have set the store,
// since the form shows what it finds there.
class CustomizeFormTest : public qbtest::CustomizeFixture {
 protected:
  void SetUp() override {
    CustomizeFixture::SetUp();
    library_ = LoadResourceLibrary(QStringLiteral(QB_BIN_DIR "/QBY.RGF"));
    SetResourceModule(library_);
    // The player replaced here is kept, so that TearDown can hand it back to the tests that
    // follow.
    previousPlayer_ = SetSoundPlayer(std::make_unique<RecordingPlayer>(played_));
  }
  void TearDown() override {
    // The form goes first, while the library and the player are still in place. The resource
    // module is then unset before its library is freed, so that no handle to a freed library stays
    // in use.
    form_.reset();
    SetSoundPlayer(std::move(previousPlayer_));
    SetResourceModule(nullptr);
    FreeResourceLibrary(library_);
  }
  TfrmCustomize& Open(int page = TfrmCustomize::kGeneralPage) {
    // A second call builds the new form before the old one is destroyed, and references returned
    // earlier are then no longer valid.
    form_ = std::make_unique<TfrmCustomize>(host_);
    // The page is requested before the form is shown, so that it comes up there.
    form_->SetRequestedPage(page);
    form_->show();
    return *form_;
  }
  QTreeWidgetItem* Sound(const char* caption) {
    // Sounds stand below folders in the tree, hence the recursive search. It looks in form_, so
    // Open has to come first; an unknown caption gives null.
    auto found = form_->trvSounds->findItems(QString::fromLatin1(caption), Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
  }
  // A sound's on or off mark is kept as data of its tree item, not as a check state.
  static bool Marked(const QTreeWidgetItem* item) { return item->data(0, Qt::UserRole).toBool(); }

  ResourceModuleHandle library_{};
  std::unique_ptr<SoundPlayer> previousPlayer_;
  std::vector<std::string> played_;
  std::unique_ptr<TfrmCustomize> form_;
};

TEST_F(CustomizeFormTest, ShowsTheStoredSettingsOnTheRequestedPage) {
  struct Case {
    CfgField field;
    const char* value;
    const char* box;
    bool checked;
  };
  // Some boxes show "Y" only, others anything but "N".
  const Case cases[] = {
      {cfg_field::kShowPilesSize, "Y", "chkPilesSize", true},
      {cfg_field::kShowPilesSize, " ", "chkPilesSize", false},
      {cfg_field::kShowTime, "N", "chkShowTime", false},
      {cfg_field::kShowTime, " ", "chkShowTime", true},
      {cfg_field::kDoubleClickToTableaus, "Y", "chkDoubleTableaus", true},
      {cfg_field::kShowPartialHiddenCard, "N", "chkPartialHiddenCard", false},
      {cfg_field::kIrregularPiles, "Y", "chkIrregularPiles", true},
      {cfg_field::kRandomCardSet, " ", "chkRandomCard", true},
      {cfg_field::kSoundsEnabled, "N", "chkSoundsEnabled", true},
      {cfg_field::kSoundsEnabled, "Y", "chkSoundsEnabled", false},
  };
  for (const Case& c : cases) {
    SetCfgField(c.field, c.value);
    // A new form is opened for every case, because the boxes take their state from the store as
    // the form loads it.
    TfrmCustomize& form = Open(TfrmCustomize::kAnimationsPage);
    EXPECT_EQ(form.TabbedNotebook1->currentIndex(), TfrmCustomize::kAnimationsPage);
    // The search by object name also finds boxes on pages that are not in front, so a single page
    // serves all cases.
    auto* box = form.findChild<QCheckBox*>(QString::fromLatin1(c.box));
    ASSERT_NE(box, nullptr) << c.box;
    // chkSoundsEnabled reads the other way round from its name: a stored "N" ticks it, because
    // ticking it disables the sounds.
    EXPECT_EQ(box->isChecked(), c.checked) << c.box << " from \"" << c.value << "\"";
  }
}

TEST_F(CustomizeFormTest, RandomCardsOnlyForNormalSizeSets) {
  TfrmCustomize& form = Open(TfrmCustomize::kCardsPage);
  const std::pair<const char*, bool> cases[] = {
      {"Classic 2", true}, {"Classic small 1", false}, {"Classic large 1", false}, {"Default", true}};
  for (const auto& [caption, enabled] : cases) {
    // MatchExactly has the value 0, so MatchRecursive alone still compares whole captions.
    // Changing the current item runs the form's own selection handler.
    form.trvCards->setCurrentItem(form.trvCards->findItems(caption, Qt::MatchRecursive).first());
    EXPECT_EQ(form.chkRandomCard->isEnabled(), enabled) << caption;
  }
  form.btnOKClick();
  // The last row left "Default" selected, and that is the set "OK" writes.
  EXPECT_EQ(Key("Card"), "1");
}

TEST_F(CustomizeFormTest, StoredSelectionsFindTheirTreeEntries) {
  SetCfgField(cfg_field::kCardSet, "003");
  SetCfgField(cfg_field::kCardSize, "M");
  // The start file has a back of the player's own in force; this flag has to be off before the
  // number in kCardBack counts.
  SetCfgField(cfg_field::kCustomizedCardBack, "N");
  SetCfgField(cfg_field::kCardBack, "024");
  SetCfgField(cfg_field::kBackgroundPicture, "101");
  SetCfgField(cfg_field::kBackgroundColour, "0");
  TfrmCustomize& form = Open();
  // "003" with size "M" must find the small set and not "Classic 3", which has the same number.
  EXPECT_EQ(form.trvCards->currentItem()->text(0), "Classic small 1");
  EXPECT_EQ(form.trvDecks->currentItem()->text(0), "Penguin");
  EXPECT_EQ(form.trvBackGround->currentItem()->text(0), "Parquet");
  EXPECT_EQ(customize_controls::CodeOf(form.trvBackGround->currentItem()), 101);
}

TEST_F(CustomizeFormTest, UnlistedCardSetIsKeptByOk) {
  SetCfgField(cfg_field::kCardSet, "004");
  TfrmCustomize& form = Open();
  EXPECT_EQ(form.trvCards->currentItem(), nullptr);
  form.btnOKClick();
  // With no entry selected, "OK" falls back on the choice loaded from the store. The file gets 4,
  // without the leading zeros of "004".
  EXPECT_EQ(Key("Card"), "4");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSet), "004");
}

// The box speaks for every sound at once: ticked, every sound is marked off
// and "OK" writes each one "N"; cleared again, every sound is marked on,
// the one switched off before as well, and "OK" writes each one "Y".
TEST_F(CustomizeFormTest, DisablingAllSoundsMarksEverySoundOffAndClearingMarksEveryOneOn) {
  SetCfgField(SoundEntries()[1].setting->field, "N");  // "Redo" off
  TfrmCustomize& form = Open(TfrmCustomize::kSoundsPage);
  ASSERT_FALSE(Marked(Sound("Redo")));  // loading marks each from its own setting
  form.trvSounds->setCurrentItem(Sound("Undo"));
  // The buttons follow the mark of the selected sound: one that is on can be switched off, but not
  // on again.
  EXPECT_TRUE(form.btnSounds_Delete->isEnabled());
  EXPECT_FALSE(form.btnSounds_Add->isEnabled());

  auto expectEveryMark = [&](bool on, const char* when) {
    for (const SoundEntry& sound : SoundEntries()) {
      // Items are found by the sound's code, so the check does not depend on captions.
      const QTreeWidgetItem* item = customize_controls::FindEntry(form.trvSounds, sound.code);
      ASSERT_NE(item, nullptr) << sound.setting->name;
      EXPECT_EQ(Marked(item), on) << sound.setting->name << " " << when;
    }
  };
  form.chkSoundsEnabled->click();
  EXPECT_FALSE(form.trvSounds->isEnabled());
  // While all sounds are disabled the selection no longer matters: "Undo" is still the current
  // item, yet none of the four buttons can be used.
  for (QPushButton* b : {form.btnSounds_Add, form.btnSounds_Delete, form.btnSounds_Go, form.btnSounds_Stop})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  expectEveryMark(false, "after ticking");
  form.chkSoundsEnabled->click();
  EXPECT_TRUE(form.trvSounds->isEnabled());
  expectEveryMark(true, "after clearing");
  form.btnOKClick();
  EXPECT_EQ(Key("Sounds_Enabled"), "Y");
  for (const SoundEntry& sound : SoundEntries()) EXPECT_EQ(Key(std::string(sound.setting->name).c_str()), "Y") << sound.setting->name;
}

TEST_F(CustomizeFormTest, OkWithAllSoundsDisabledWritesEverySoundOff) {
  TfrmCustomize& form = Open(TfrmCustomize::kSoundsPage);
  form.chkSoundsEnabled->click();
  form.btnOKClick();
  EXPECT_EQ(Key("Sounds_Enabled"), "N");
  // The form marks each sound off when the box is ticked, so every single item is written "N" too.
  // A session with just soundsDisabled set would keep them at "Y".
  for (const SoundEntry& sound : SoundEntries()) {
    EXPECT_EQ(Key(std::string(sound.setting->name).c_str()), "N") << sound.setting->name;
    EXPECT_EQ(GetCfgField(sound.setting->field), "N") << sound.setting->name;
  }
}

// A stored back far down the list: the page opens scrolled to it, and its
// scroll bar says so, so the wheel scrolls on from there at once.
TEST_F(CustomizeFormTest, TheDecksPageOpensScrolledToTheStoredBackWithItsScrollBar) {
  SetCfgField(cfg_field::kCustomizedCardBack, "N");
  SetCfgField(cfg_field::kCardBack, "022");  // "Sea", the last built-in back
  // The form opens on another page, so the stored back becomes the current item while its list is
  // still hidden.
  TfrmCustomize& form = Open(TfrmCustomize::kGeneralPage);
  form.resize(form.width(), 420);  // a list taller than its page
  form.TabbedNotebook1->setCurrentIndex(TfrmCustomize::kDecksPage);
  // Layout and scrolling are settled by pending events, which have to run before the scroll bar is
  // read.
  QApplication::processEvents();
  QTreeWidget* tree = form.trvDecks;
  ASSERT_NE(tree->currentItem(), nullptr);
  ASSERT_EQ(tree->currentItem()->text(0), "Sea");
  QScrollBar* bar = tree->verticalScrollBar();
  // Without a range to scroll in, the bar could not leave 0 and the checks below would say nothing
  // about scrolling.
  ASSERT_GT(bar->maximum(), 0) << "the list must be taller than its page";
  EXPECT_GT(bar->value(), 0) << "the bar's thumb stands where the list is scrolled";
  EXPECT_TRUE(tree->viewport()->rect().contains(tree->visualItemRect(tree->currentItem())));
  // One turn of the wheel upwards moves the list at once.
  const int before = bar->value();
  const QPoint inside = tree->viewport()->rect().center();
  // 120 is Qt's measure for one notch of the wheel, and a positive value turns it upwards, so the
  // bar's value has to fall.
  QWheelEvent wheel(inside, tree->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(tree->viewport(), &wheel);
  EXPECT_LT(bar->value(), before);
}

TEST_F(CustomizeFormTest, EnableAndDisableActOnTheSelectedSoundOnly) {
  TfrmCustomize& form = Open(TfrmCustomize::kSoundsPage);
  // A folder stands for no sound, so there is nothing to switch or to play.
  form.trvSounds->setCurrentItem(form.trvSounds->topLevelItem(0));  // the "Actions" folder
  for (QPushButton* b : {form.btnSounds_Add, form.btnSounds_Delete, form.btnSounds_Go, form.btnSounds_Stop})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  form.trvSounds->setCurrentItem(Sound("Card up"));
  // "Delete" takes nothing out of the tree. It clears the mark, which is why the next line still
  // finds the item.
  form.btnSounds_Delete->click();
  EXPECT_FALSE(Marked(Sound("Card up")));
  EXPECT_TRUE(form.btnSounds_Add->isEnabled());
  EXPECT_FALSE(form.btnSounds_Delete->isEnabled());
  EXPECT_EQ(GetCfgField(cfg_field::kSoundsCardUp), "Y");  // nothing stored before "OK"
  form.btnOKClick();
  EXPECT_EQ(Key("Sounds_CardUp"), "N");
  EXPECT_EQ(GetCfgField(cfg_field::kSoundsCardUp), "N");
}

TEST_F(CustomizeFormTest, PlayIsSilentWhileTheStoredSoundsAreOff) {
  SetCfgField(cfg_field::kSoundsEnabled, "N");
  TfrmCustomize& form = Open(TfrmCustomize::kSoundsPage);
  // The stored "N" had ticked the box, so this click clears it and makes the list and its buttons
  // usable, while the store still says off.
  form.chkSoundsEnabled->click();  // switched on in the dialog only
  form.trvSounds->setCurrentItem(Sound("Hi-Scores"));
  form.btnSounds_Go->click();
  EXPECT_TRUE(played_.empty());
  SetCfgField(cfg_field::kSoundsEnabled, "Y");
  // The handler asks the store on every click and not the box: the same button now plays, although
  // nothing in the dialog has changed.
  form.btnSounds_Go->click();
  // The player is given the sound's resource name, which is shorter than the caption. The single
  // entry also shows that the first click added nothing.
  EXPECT_EQ(played_, std::vector<std::string>{"Hi-Scor"});
}

TEST_F(CustomizeFormTest, NoWinningAnimationGreysPreviewAndTime) {
  TfrmCustomize& form = Open(TfrmCustomize::kAnimationsPage);
  form.cboWinningAnim->setCurrentText(QStringLiteral("(None)"));
  // The casts give the list one common type, since a button, an edit and a spinner have different
  // classes.
  for (QWidget* w : {static_cast<QWidget*>(form.btnWinningPreview), static_cast<QWidget*>(form.edtWinningTime),
                     static_cast<QWidget*>(form.spnWinningTime)})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  form.cboWinningAnim->setCurrentText(QStringLiteral("Lines"));
  EXPECT_TRUE(form.btnWinningPreview->isEnabled());
  EXPECT_TRUE(form.spnWinningTime->isEnabled());
}

TEST_F(CustomizeFormTest, SpinningTheTimeDownToZeroShowsTen) {
  TfrmCustomize& form = Open(TfrmCustomize::kAnimationsPage);
  EXPECT_EQ(form.edtWinningTime->text(), "30");
  form.spnWinningTime->StepBy(-1);
  EXPECT_EQ(form.edtWinningTime->text(), "20");
  // One step is ten seconds. Two steps down from 20 would reach 0, and the box shows 10 instead.
  form.spnWinningTime->StepBy(-2);
  EXPECT_EQ(form.edtWinningTime->text(), "10");
  // A further step down from 10 would reach 0 again, so the value that "OK" writes stays at 10.
  form.spnWinningTime->StepBy(-1);
  form.btnOKClick();
  EXPECT_EQ(Key("Winning_Animations_Time"), "10");
}

TEST_F(CustomizeFormTest, CardEffectBoxesShowTheirPreview) {
  TfrmCustomize& form = Open(TfrmCustomize::kAnimationsPage);
  EXPECT_EQ(form.nbkTruePlay->currentIndex(), 0);
  form.chkAnimated->click();  // off
  EXPECT_EQ(form.nbkTruePlay->currentIndex(), 1);
  // Of the two previews the one that fits the box plays and the other stands still, and the click
  // back swaps them.
  EXPECT_TRUE(form.Animated_No->Play());
  EXPECT_FALSE(form.Animated_Yes->Play());
  form.chkAnimated->click();  // on again
  EXPECT_TRUE(form.Animated_Yes->Play());
  EXPECT_FALSE(form.Animated_No->Play());
  form.chkIrregularPiles->click();
  // The stack turns to the preview of the box clicked last, whatever page was in front: 2 for
  // irregular piles, then 0 for the shadow box.
  EXPECT_EQ(form.nbkTruePlay->currentIndex(), 2);
  form.chkShadowed->click();
  EXPECT_EQ(form.nbkTruePlay->currentIndex(), 0);
}

TEST_F(CustomizeFormTest, SpeedSliderIsWrittenAsTheCardSpeed) {
  SetCfgField(cfg_field::kCardMoveSpeed, "25");
  TfrmCustomize& form = Open(TfrmCustomize::kAnimationsPage);
  // Speed 25 is position 2 on the slider, and position 5 below is speed 0, written as "0" in the
  // file and "00" in the store.
  EXPECT_EQ(form.trbSpeed->value(), 2);
  form.trbSpeed->setValue(5);
  form.btnOKClick();
  EXPECT_EQ(Key("Speed_Move_Card"), "0");
  EXPECT_EQ(GetCfgField(cfg_field::kCardMoveSpeed), "00");
}

TEST_F(CustomizeFormTest, CancelledPointerChoiceLeavesTheCode) {
  int offered = -1;
  bool confirm = false;
  TfrmCustomize::PointerChooser() = [&](QWidget*, int& code) {
    offered = code;
    code = 14;
    return confirm;
  };
  SetCfgField(cfg_field::kMousePointer, "12");
  TfrmCustomize& form = Open();
  EXPECT_TRUE(form.btnPointers->isEnabled());
  form.btnPointers->click();
  EXPECT_EQ(offered, 12);
  EXPECT_EQ(form.CurrentValues().cursorCode, 12);
  confirm = true;
  form.btnPointers->click();
  EXPECT_EQ(form.CurrentValues().cursorCode, 14);
  // The confirmed pointer is still a choice of the dialog; the store and the main window's cursor
  // get it from "OK".
  EXPECT_EQ(GetCfgField(cfg_field::kMousePointer), "12");
  form.btnOKClick();
  EXPECT_EQ(Key("Cursor"), "14");
  EXPECT_EQ(host_.cursor, 14);
  // The chooser outlives the test while its lambda refers to local variables here, so it has to be
  // removed before they go.
  TfrmCustomize::PointerChooser() = nullptr;
}

TEST_F(CustomizeFormTest, ApplyThenCancelPutsTheAppearanceBack) {
  const std::string before = FileBytes();
  const AppearanceSnapshot opened = TakeAppearanceSnapshot();
  TfrmCustomize& form = Open(TfrmCustomize::kDecksPage);
  form.trvDecks->setCurrentItem(form.trvDecks->findItems(QStringLiteral("Stars"), Qt::MatchRecursive).first());
  form.btnApply->click();
  // Apply puts the choice into the store at once, because the table is drawn from there. The flag
  // for a back of the player's own has to go off with it, or "My back" would stay in force.
  EXPECT_EQ(GetCfgField(cfg_field::kCardBack), "017");
  EXPECT_EQ(GetCfgField(cfg_field::kCustomizedCardBack), "N");
  EXPECT_EQ(host_.rebuilds.size(), 1u);
  form.btnCancel->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(TakeAppearanceSnapshot(), opened);
  // The last rebuild has to see the fields as they were on opening, or the table would go on
  // showing the previewed back.
  EXPECT_EQ(host_.rebuilds.back().fields, opened);
  EXPECT_EQ(FileBytes(), before);
  EXPECT_TRUE(host_.syncedGames.empty());
}

TEST_F(CustomizeFormTest, TitleBarCloseWritesNothing) {
  const std::string before = FileBytes();
  TfrmCustomize& form = Open();
  form.chkShowTime->click();
  // One plain setting and one appearance setting are changed, since just the second kind takes
  // part in preview and undo.
  form.trvBackGround->setCurrentItem(form.trvBackGround->findItems(QStringLiteral("Teal"), Qt::MatchRecursive).first());
  // QWidget::close sends the same close event as the window's own button.
  form.close();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(GetCfgField(cfg_field::kShowTime), "Y");
  EXPECT_EQ(GetCfgField(cfg_field::kFixedBackgroundColour), "32768");
  EXPECT_EQ(host_.rebuilds.size(), 1u);
  EXPECT_TRUE(host_.syncedGames.empty());
}

TEST_F(CustomizeFormTest, ColourChosenOverAPictureKeepsThePicture) {
  SetCfgField(cfg_field::kBackgroundPicture, "278");
  TfrmCustomize& form = Open(TfrmCustomize::kBackgroundsPage);
  EXPECT_EQ(form.trvBackGround->currentItem()->text(0), "Labyrinth");
  form.SetWorkingColour(4227072);
  // Choosing a colour does not move the selection, so "OK" still stores picture 278. The colour is
  // written to the file beside it and stays out of sight behind the picture.
  EXPECT_EQ(form.trvBackGround->currentItem()->text(0), "Labyrinth");
  form.btnOKClick();
  EXPECT_EQ(Key("Background_bmp"), "278");
  EXPECT_EQ(Key("Background_Col"), "4227072");
  EXPECT_EQ(GetCfgField(cfg_field::kBackgroundPicture), "278");
}

TEST_F(CustomizeFormTest, PreviewClosesAndReopensWithTheChoicesKept) {
  TfrmCustomize& form = Open(TfrmCustomize::kAnimationsPage);
  form.chkDealAnimation->click();
  form.trbSpeed->setValue(1);
  form.cboWinningAnim->setCurrentText(QStringLiteral("Circles"));
  // The preview button closes the form and leaves a request behind. The caller then reads the
  // chosen animation, speed and seconds from the form, which has to stay alive for that.
  form.btnWinningPreview->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(form.PreviewRequested());
  // Closing for a preview is no confirmation, so a later Cancel can still put the appearance back.
  EXPECT_TRUE(form.Session().UndoOnClose());
  EXPECT_EQ(form.ChosenWinningAnimation(), "Circles");
  EXPECT_EQ(form.ChosenCardSpeed(), 50);
  EXPECT_EQ(form.ChosenWinningSeconds(), 30);
  // The request is cleared before the form is shown again, so that the next close is not taken for
  // another preview.
  form.ClearPreviewRequest();
  form.show();
  // Showing the form again must not load the store anew, which would undo the choices made before
  // the preview.
  EXPECT_FALSE(form.chkDealAnimation->isChecked());
  EXPECT_EQ(form.trbSpeed->value(), 1);
  form.btnOKClick();
  EXPECT_EQ(Key("Deal_Animation"), "N");
  EXPECT_EQ(Key("Winning_Animations"), "Circles");
}

// The player's own items, in a program folder of the test's own.
class CustomItemsTest : public CustomizeFormTest {
 protected:
  void SetUp() override {
    // The base has to run first: it starts the configuration record afresh and would wipe the
    // fields set below.
    CustomizeFormTest::SetUp();
    SetCfgField(cfg_field::kProgramFolder, CfgProgramFolderPrefix());
    SetCfgField(cfg_field::kCustomizedBackground, "N");
  }
  void TearDown() override {
    // The chooser is shared by all forms, and its lambda holds this fixture, so the previous one
    // goes back before the fixture is gone.
    TfrmCustomize::PictureChooser() = previousChooser_;
    CustomizeFormTest::TearDown();
  }
  void ChoosePicture(const QString& path) {
    // The path is captured by value because the lambda is called later, after this function has
    // returned.
    TfrmCustomize::PictureChooser() = [this, path](QWidget*, const QString& folder) {
      offeredFolders_ << folder;
      return path;
    };
  }
  QStringList Captions(QTreeWidget* tree) {
    QStringList captions;
    // The player's own items are the children of the tree's first folder; built-in entries stand
    // elsewhere and are not listed here.
    QTreeWidgetItem* folder = tree->topLevelItem(0);
    for (int i = 0; i < folder->childCount(); ++i) captions << folder->child(i)->text(0);
    return captions;
  }
  qbtest::ScopedProgramFolder program_;
  // Taken when the fixture is built, before a test puts in a chooser of its own. One test also
  // calls it to run the program's real picture dialog.
  std::function<QString(QWidget*, const QString&)> previousChooser_ = TfrmCustomize::PictureChooser();
  QStringList offeredFolders_;
};

// The program's own picture dialog: PNG pictures are offered beside JPEG
// and BMP, and a missing folder (a desktop without "Documents") leaves the
// name box empty rather than filled with the folder's name.
TEST_F(CustomItemsTest, ThePictureDialogOffersPngAndLeavesTheNameEmpty) {
  const QString missing = QDir::tempPath() + QStringLiteral("/no-such-folder-here/Documents");
  QStringList filters;
  QString name = QStringLiteral("(not seen)");
  // The chooser does not return while its dialog is open, so the look inside is queued beforehand
  // and runs in the dialog's own event loop.
  QTimer::singleShot(0, qbtest::TestScope(), [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    filters = dialog->nameFilters();
    // The start text "(not seen)" stays if the name box is not found, and the last check then
    // fails instead of passing on an empty string.
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name = edit->text();
    // Rejecting the dialog lets the waiting call return, with an empty path as for a cancelled
    // choice.
    dialog->reject();
  });
  EXPECT_TRUE(previousChooser_(nullptr, missing).isEmpty());
  ASSERT_FALSE(filters.isEmpty()) << "no picture dialog";
  EXPECT_TRUE(filters.first().contains(QStringLiteral("*.png"))) << filters.first().toStdString();
  EXPECT_TRUE(name.isEmpty()) << name.toStdString();
}

TEST_F(CustomItemsTest, BackgroundAddedFromThePlaceholderIsStoredByOk) {
  TfrmCustomize& form = Open(TfrmCustomize::kBackgroundsPage);
  EXPECT_EQ(Captions(form.trvBackGround), QStringList{"(Double click to customize)"});
  ChoosePicture(QStringLiteral("/pictures/my sea (2).jpg"));
  QTreeWidgetItem* placeholder = form.trvBackGround->topLevelItem(0)->child(0);
  // Sending the signal directly spares the test from working out where the item stands on the
  // screen.
  emit form.trvBackGround->itemDoubleClicked(placeholder, 0);
  // No picture has been chosen so far, so the dialog starts in the program folder.
  EXPECT_EQ(offeredFolders_, QStringList{platform::ProgramFolder()});
  EXPECT_EQ(Captions(form.trvBackGround), QStringList{"my sea (2).jpg (/pictures/)"});
  EXPECT_EQ(form.trvBackGround->currentItem()->text(0), "my sea (2).jpg (/pictures/)");
  // The list of backgrounds is written as soon as one is added, whereas the background in force
  // waits for "OK".
  EXPECT_EQ(Key("Background000", "Customized backgrounds"), "my sea (2).jpg (/pictures/)");
  form.btnOKClick();
  EXPECT_EQ(Key("Customized_Background"), "/pictures/my sea (2).jpg");
  EXPECT_EQ(GetCfgField(cfg_field::kCustomizedBackground), "Y");
  // The next picture dialog opens where the last picture was.
  Open(TfrmCustomize::kBackgroundsPage);
  ChoosePicture(QStringLiteral("/other/b.bmp"));
  // The second Open replaced the form, so form_ is used here: the older reference is no longer
  // valid.
  form_->btnCustomizedBackgounds->click();
  EXPECT_EQ(Captions(form_->trvBackGround), (QStringList{"my sea (2).jpg (/pictures/)", "b.bmp (/other/)"}));
}

TEST_F(CustomItemsTest, DeletingABackgroundAsksFirst) {
  data_.Write("Cfg.dat", std::string(qbtest::kStartFile) +
                             "[Customized backgrounds]\r\nBackground000=a.jpg (/p/)\r\n"
                             "Background001=b.jpg (/p/)\r\nBackground002=c.jpg (/p/)\r\n");
  TfrmCustomize& form = Open(TfrmCustomize::kBackgroundsPage);
  form.trvBackGround->setCurrentItem(form.trvBackGround->topLevelItem(0)->child(1));
  // The answer has to be set beforehand, because the question is asked while the key press is
  // being handled.
  messages_.Answer(platform::kResultNo);
  QTest::keyClick(form.trvBackGround, Qt::Key_Delete);
  EXPECT_EQ(Captions(form.trvBackGround).size(), 3);
  messages_.Answer(platform::kResultYes);
  QTest::keyClick(form.trvBackGround, Qt::Key_Delete);
  EXPECT_EQ(Captions(form.trvBackGround), (QStringList{"a.jpg (/p/)", "c.jpg (/p/)"}));
  // The selection moves to the entry before the deleted one.
  EXPECT_EQ(form.trvBackGround->currentItem()->text(0), "a.jpg (/p/)");
  // The items are numbered anew without a gap: c.jpg moves from Background002 to Background001.
  EXPECT_EQ(Key("Background001", "Customized backgrounds"), "c.jpg (/p/)");
  // A built-in entry is not deleted.
  form.trvBackGround->setCurrentItem(form.trvBackGround->findItems("Teal", Qt::MatchRecursive).first());
  QTest::keyClick(form.trvBackGround, Qt::Key_Delete);
  const auto& requests = messages_.Requests();
  // Two questions for three key presses: a refused one, an accepted one, and none for the built-in
  // "Teal". Counting by text leaves other messages out.
  EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                          [](const auto& r) { return r.text == "Are you sure you want to delete this background?"; }),
            2);
}

TEST_F(CustomItemsTest, PlayersBackIsSampledAtTheSizeOfItsWidth) {
  struct Case {
    int width;
    QSize shown;
  };
  // Widths 59 and 85 have sizes of their own. Another width, such as 100, is shown at 71 by 96,
  // and the picture's height of 120 plays no part.
  const Case cases[] = {{59, {59, 80}}, {85, {85, 115}}, {100, {71, 96}}, {71, {71, 96}}};
  const QString file = platform::ResolvePath(CustomCardBackPath("Sized"));
  // The test's program folder may lack the folder for backs, and saving a picture does not create
  // one.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
  for (const Case& c : cases) {
    QImage picture(c.width, 120, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(file, "BMP"));
    TfrmCustomize& form = Open(TfrmCustomize::kDecksPage);
    form.trvDecks->setCurrentItem(form.trvDecks->findItems("Sized", Qt::MatchRecursive).first());
    EXPECT_EQ(form.imgDeck->pixmap().size(), c.shown) << c.width;
  }
}

TEST_F(CustomItemsTest, DeletingADeckRemovesItsFile) {
  const QString file = platform::ResolvePath(CustomCardBackPath("Mine"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
  QFile out(file);
  // An empty file is enough here, since the list shows the back by its file name.
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.close();
  TfrmCustomize& form = Open(TfrmCustomize::kDecksPage);
  ASSERT_EQ(Captions(form.trvDecks), QStringList{"Mine"});
  form.trvDecks->setCurrentItem(form.trvDecks->topLevelItem(0)->child(0));
  messages_.Answer(platform::kResultYes);
  form.DeleteCustomItem(form.trvDecks);
  EXPECT_FALSE(QFile::exists(file));
  // With the last item gone the placeholder comes back, so the folder still offers a way to add
  // one.
  EXPECT_EQ(Captions(form.trvDecks), QStringList{"(Double click to customize)"});
  EXPECT_EQ(messages_.Requests().back().text, "Are you sure you want to delete this deck?");
}

// The player's card set deleted while it is in force (named by the file) or
// previewed by "Apply": a built-in set takes its place at once, in the store
// and in the file, whether the dialog then ends with OK or Cancel; the file
// never says "Card=0", and the sample shows the built-in set.
TEST_F(CustomItemsTest, DeletingTheCardSetInUseFallsBackToABuiltInSet) {
  const QString file = platform::ResolvePath(CustomCardSetPath("Test Set"));
  struct Case {
    const char* name;
    bool inFile;  // else chosen in the dialog and applied
    bool ok;
  };
  const Case cases[] = {{"in use, then OK", true, true},
                        {"in use, then Cancel", true, false},
                        {"applied, then OK", false, true},
                        {"applied, then Cancel", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The set is made again for every case, because the case before deleted it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    QImage set(355, 1152, QImage::Format_RGB32);
    set.fill(Qt::darkGreen);
    ASSERT_TRUE(set.save(file, "BMP"));
    data_.Write("Cfg.dat", qbtest::kStartFile);
    platform::IniFile("DATA\\Cfg.dat").WriteString("Preference", "Customized_Cards_Set", c.inFile ? "Test Set" : "");
    // The store is not read again from the rewritten file, so its flag has to be brought into line
    // with the name by hand.
    SetCfgField(cfg_field::kCustomizedCardSet, c.inFile ? "Y" : "N");
    SetCfgField(cfg_field::kCardSet, "001");
    TfrmCustomize& form = Open(TfrmCustomize::kCardsPage);
    QTreeWidgetItem* mine = form.trvCards->findItems("Test Set", Qt::MatchRecursive | Qt::MatchExactly).first();
    form.trvCards->setCurrentItem(mine);
    if (!c.inFile) {
      form.btnApply->click();
      // Makes sure that the set really is in force through the preview before it is deleted.
      ASSERT_EQ(GetCfgField(cfg_field::kCustomizedCardSet), "Y");
    }
    messages_.Answer(platform::kResultYes);
    form.DeleteCustomItem(form.trvCards);
    EXPECT_FALSE(QFile::exists(file));
    // At once: the table's store and the file.
    EXPECT_EQ(GetCfgField(cfg_field::kCustomizedCardSet), "N");
    EXPECT_EQ(Key("Customized_Cards_Set"), "");
    ASSERT_NE(form.trvCards->currentItem(), nullptr);
    EXPECT_NE(form.trvCards->currentItem()->text(0), QStringLiteral("Test Set")) << "the sample shows the deleted set";
    SaveScreenshotIfAsked(form, QStringLiteral("frmCustomize_after_deleting_the_set_in_use"));
    (c.ok ? form.btnOK : form.btnCancel)->click();
    // Cancel puts back the appearance found on opening, which in the "in use" cases was the
    // deleted set. The deletion therefore has to change what Cancel returns to as well.
    EXPECT_EQ(GetCfgField(cfg_field::kCustomizedCardSet), "N");
    EXPECT_EQ(Key("Customized_Cards_Set"), "");
    EXPECT_NE(Key("Card"), "0");
    EXPECT_EQ(StrToIntDef(Key("Card"), 0), 1);
    // The recorder keeps the messages of the earlier cases too, so an attempt to load the deleted
    // set in one of them would also show here.
    for (const auto& request : messages_.Requests())
      EXPECT_EQ(request.text.find("not found"), std::string::npos) << request.text;
  }
}

// A back or a background of the player's in force, deleted: the default
// takes its place on the table and in the file at once, and the sample
// shows it rather than the deleted picture.
TEST_F(CustomItemsTest, DeletingTheBackOrBackgroundInUseTakesItOffTheTable) {
  // The back: the start file names "My back", in force.
  const QString back = platform::ResolvePath(CustomCardBackPath("My back"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(back).absolutePath()));
  QImage picture(71, 96, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(back, "BMP"));
  {
    TfrmCustomize& form = Open(TfrmCustomize::kDecksPage);
    ASSERT_EQ(form.trvDecks->currentItem()->text(0), QStringLiteral("My back"));
    // The count is taken just before the deletion, so that a rebuild made on opening cannot pass
    // for the one the deletion has to cause.
    const size_t rebuilds = host_.rebuilds.size();
    messages_.Answer(platform::kResultYes);
    form.DeleteCustomItem(form.trvDecks);
    EXPECT_EQ(GetCfgField(cfg_field::kCustomizedCardBack), "N");
    EXPECT_EQ(Key("Customized_Deck"), "");
    EXPECT_GT(host_.rebuilds.size(), rebuilds) << "the table keeps the deleted back";
    EXPECT_NE(form.lblDecks->text(), QStringLiteral("My back"));
    form.btnCancel->click();
    // The form was opened with this back in force, so an undo to the state on opening would name a
    // file that no longer exists.
    EXPECT_EQ(GetCfgField(cfg_field::kCustomizedCardBack), "N");
  }
  // The background: chosen and applied, then deleted.
  data_.Write("Cfg.dat", std::string(qbtest::kStartFile) + "[Customized backgrounds]\r\nBackground000=sea.jpg (/p/)\r\n");
  TfrmCustomize& form = Open(TfrmCustomize::kBackgroundsPage);
  form.trvBackGround->setCurrentItem(form.trvBackGround->findItems("sea.jpg (/p/)", Qt::MatchRecursive).first());
  // Apply puts the background in force without "OK", so the deletion has to deal with a choice
  // that is merely previewed.
  form.btnApply->click();
  ASSERT_EQ(GetCfgField(cfg_field::kCustomizedBackground), "Y");
  messages_.Answer(platform::kResultYes);
  form.DeleteCustomItem(form.trvBackGround);
  EXPECT_EQ(GetCfgField(cfg_field::kCustomizedBackground), "N");
  EXPECT_NE(form.lblBackGround->text(), QStringLiteral("sea.jpg (/p/)"));
  form.btnOK->click();
  // "OK" writes the dialog's current choice, which must no longer be the deleted picture, or its
  // path would return to the file.
  EXPECT_EQ(Key("Customized_Background"), "");
}

TEST_F(CustomizeFormTest, F1OpensTheDialogsHelpTopic) {
  std::vector<std::pair<std::string, int>> asked;
  HelpContextHandler previous = SetHelpContextHandler(
      [&](const std::string&, const std::string& window, int context) { asked.emplace_back(window, context); });
  TfrmCustomize& form = Open();
  QTest::keyClick(&form, Qt::Key_F1);
  // The previous handler goes back before the checks: a failed ASSERT leaves the test at once and
  // would otherwise leave a handler that refers to a local vector.
  SetHelpContextHandler(std::move(previous));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].second, 1019);
}

}  // namespace
