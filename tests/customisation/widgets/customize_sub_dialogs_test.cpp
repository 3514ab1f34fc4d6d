// The customise dialog's sub-dialogs as the player uses them: advanced
// options, mouse pointers, the card-set information box and the card-back
// editor, and the player's own card sets and backs on their pages.
#include "customisation/widgets/customize_sub_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "customisation/card_back_design.h"
#include "customisation/widgets/card_back_editor_form.h"
#include "customisation/widgets/customize_controls.h"
#include "customisation/widgets/customize_form.h"
#include "customisation/widgets/options_advanced_form.h"
#include "customisation/widgets/pointer_and_card_set_forms.h"
#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "foundation/maker_addresses.h"
#include "foundation/resource_module.h"
#include "platform/paths.h"
#include "platform/shell_open.h"
#include "tests/customisation/customize_fixture.h"
#include "tests/support/test_scope.h"
#include "view/card_images.h"
#include "view/table_pictures.h"

namespace {

using namespace customize;
using customize_controls::CodeOf;

// Gives each test a scoped program folder, the picture resources and a customise form opened on
// demand. A test first puts its files in place and replaces the picture chooser if needed, then
// calls Open, or builds a sub-dialog directly. Dialogs that run modally are driven by an action
// queued with OnNextDialog before the call that opens them. The resource module and the picture
// chooser are global state, so TearDown puts both back for the next test.
class SubDialogsTest : public qbtest::CustomizeFixture {
 protected:
  void SetUp() override {
    CustomizeFixture::SetUp();
    library_ = LoadResourceLibrary(QStringLiteral(QB_BIN_DIR "/QBY.RGF"));
    SetResourceModule(library_);
    // The help test builds its expected file name from this field, so it has to be set before a
    // test body runs.
    SetCfgField(cfg_field::kProgramFolder, CfgProgramFolderPrefix());
    InstallCustomizeSubDialogs();
  }
  // The form goes first, while the resources are still loaded. The module is then unset before its
  // library is freed, so the global setting does not refer to a freed library.
  void TearDown() override {
    form_.reset();
    TfrmCustomize::PictureChooser() = previousChooser_;
    SetResourceModule(nullptr);
    FreeResourceLibrary(library_);
  }
  // The page is requested before show, so the form comes up on it. The reference lasts until the
  // next Open or TearDown, either of which destroys the form.
  TfrmCustomize& Open(int page) {
    form_ = std::make_unique<TfrmCustomize>(host_);
    form_->SetRequestedPage(page);
    form_->show();
    return *form_;
  }
  void ChoosePicture(const QString& path) {
    // The path is captured by value, since the chooser is called long after this method has
    // returned.
    TfrmCustomize::PictureChooser() = [path](QWidget*, const QString&) { return path; };
  }
  // Writes into the test's own folder. A failed save is reported here, but the path is still
  // returned and the test goes on.
  QString WritePicture(const QString& name, const QImage& picture) const {
    const QString path = program_.Path() + QLatin1Char('/') + name;
    EXPECT_TRUE(picture.save(path));
    return path;
  }
  // Runs `act` on the modal dialog that opens next.
  template <typename Dialog>
  static void OnNextDialog(std::function<void(Dialog&)> act) {
    // A zero timer fires once an event loop runs, which here is the loop of the modal dialog
    // itself. The action must therefore be queued before the dialog is opened, as that call does
    // not return until the dialog closes. If the active modal widget is of another type, the
    // action is dropped and nothing closes that dialog.
    QTimer::singleShot(0, qbtest::TestScope(), [act] {
      if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) act(*dialog);
    });
  }

  qbtest::ScopedProgramFolder program_;
  ResourceModuleHandle library_{};
  std::unique_ptr<TfrmCustomize> form_;
  // Initialised when the fixture is constructed, before a test body can replace the chooser, so it
  // holds the one to restore.
  std::function<QString(QWidget*, const QString&)> previousChooser_ = TfrmCustomize::PictureChooser();
};

QImage Filled(QSize size, QColor colour) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(colour);
  return picture;
}

TEST_F(SubDialogsTest, TreeEntriesCarryTheirCodes) {
  // The back is written before the form opens, so that "Mine" can be among the entries the form
  // lists.
  const QString back = platform::ResolvePath(CustomCardBackPath("Mine"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(back).absolutePath()));
  ASSERT_TRUE(Filled({71, 96}, Qt::red).save(back, "BMP"));
  TfrmCustomize& form = Open(TfrmCustomize::kGeneralPage);
  struct Case {
    QTreeWidget* tree;
    const char* caption;
    int code;
  };
  // Folders and placeholders carry special codes, the other entries the value they select. For a
  // plain colour that is the colour itself with blue in the highest of three bytes: Navy is 128 *
  // 65536 = 8388608, and White has all three bytes at 255, giving 16777215.
  const Case cases[] = {
      {form.trvCards, "Customized", kCustomizedFolderCode},
      {form.trvCards, "(Double click to customize)", kPlaceholderCode},
      {form.trvCards, "Normal size", kFolderCode},
      {form.trvCards, "Classic 3 (16 colors)", 3},
      {form.trvCards, "Classic large 1", 4},
      {form.trvCards, "Classic small 1", 6},
      {form.trvDecks, "Mine", kCustomItemCode},
      {form.trvDecks, "Eagle", 18},
      {form.trvDecks, "Plaiting 2", 6},
      {form.trvDecks, "Sea", 22},
      {form.trvBackGround, "(Custom color)", kCustomColourCode},
      {form.trvBackGround, "Navy", 8388608},
      {form.trvBackGround, "White", 16777215},
      {form.trvBackGround, "Over 256 colors", kFolderCode},
      {form.trvBackGround, "River's stones", 281},
      {form.trvBackGround, "Thousand rows", 105},
  };
  for (const Case& c : cases) {
    // Entries sit below folders, so the search has to be recursive. If a caption occurs more than
    // once, the first match is the one checked.
    const auto found = c.tree->findItems(QString::fromLatin1(c.caption), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty()) << c.caption;
    EXPECT_EQ(CodeOf(found.first()), c.code) << c.caption;
  }
}

TEST_F(SubDialogsTest, AdvancedOptionsEditTheHeldValuesOnlyOnOk) {
  CustomizeValues held;
  held.undoLevel = 1;
  held.highlightMark = 2;
  held.highlightColour = 5;
  held.autoplayMode = kAutoplayEachGame;
  held.saveAndExitMessage = true;
  // Each choice is a caption, a game code and whether it is ticked. The codes decide where
  // ReadValues puts the answers: 300 and 12 are positions in one string, while 8003 lies beyond
  // its end.
  const std::vector<AutoplayChoice> games = {{"Alpha", 300, true}, {"Beta", 12, true}, {"Mine", 8003, false}};

  TfrmOptionsAdvanced dialog;
  dialog.LoadValues(held, games);
  dialog.show();
  EXPECT_TRUE(dialog.rbUndoOne->isChecked());
  EXPECT_FALSE(dialog.lbAutoplayGames->isHidden());
  // The save-and-exit choice is greyed because the held values ask for the message. It only counts
  // once rbSaveAndExitNone is chosen further down.
  EXPECT_FALSE(dialog.cboSaveAndExitNone->isEnabled());
  EXPECT_TRUE(dialog.cboColorFoundation->isEnabled());
  EXPECT_EQ(dialog.lbAutoplayGames->item(2)->checkState(), Qt::Unchecked);

  // "None" greys the colour and leaves the preview plain.
  dialog.cboMarkFoundation->setCurrentIndex(kNoFoundationMark);
  EXPECT_FALSE(dialog.cboColorFoundation->isEnabled());
  // With no mark the corner area and the centre must have the same colour, and that colour is the
  // dialog's button colour, so nothing has been drawn.
  const QImage plain = dialog.imgPreviewFoundation->pixmap().toImage();
  EXPECT_EQ(plain.pixel(10, 10), plain.pixel(plain.width() / 2, plain.height() / 2));
  EXPECT_EQ(plain.pixelColor(10, 10), dialog.palette().color(QPalette::Button));
  // Index 2 is the mark that was loaded, so this also puts the held value back for the check of
  // highlightMark at the end.
  dialog.cboMarkFoundation->setCurrentIndex(2);
  EXPECT_NE(dialog.imgPreviewFoundation->pixmap().toImage().pixelColor(10, 10),
            dialog.palette().color(QPalette::Button));

  // Switching to "all" and back hides and shows the list but must not lose its ticks: Beta is not
  // touched again and is still expected as 'Y'.
  dialog.rbAutoPlayAll->click();
  EXPECT_TRUE(dialog.lbAutoplayGames->isHidden());
  dialog.rbAutoplayEachGame->click();
  dialog.lbAutoplayGames->item(0)->setCheckState(Qt::Unchecked);
  dialog.chkDisableStatistics->setChecked(true);
  dialog.rbSaveAndExitNone->click();
  dialog.cboSaveAndExitNone->setCurrentIndex(1);
  // The dialog was opened with show, not modally, so the click only has to set okFlag and the
  // controls can still be read afterwards.
  dialog.btnOK->click();
  ASSERT_TRUE(dialog.okFlag);
  // ReadValues writes over a copy of the held values, so held itself stays as it was loaded.
  CustomizeValues read = held;
  dialog.ReadValues(read);
  // The string has one character per game code: unticked Alpha gives 'N' at 300, ticked Beta 'Y'
  // at 12. Code 8003 does not fit in 310 characters, so Mine is written separately as its code
  // followed by the flag, "8003N".
  EXPECT_EQ(read.autoplayGames.size(), 310u);
  EXPECT_EQ(read.autoplayGames[300], 'N');
  EXPECT_EQ(read.autoplayGames[12], 'Y');
  EXPECT_EQ(read.autoplayCustom, "8003N");
  EXPECT_TRUE(read.statisticsDisabled);
  EXPECT_FALSE(read.saveAndExitMessage);
  EXPECT_EQ(read.saveAndExitType, 1);
  EXPECT_EQ(read.highlightMark, 2);
  EXPECT_EQ(read.undoLevel, 1);
}

TEST_F(SubDialogsTest, CancelledAdvancedOptionsLeaveEveryValue) {
  CustomizeValues held;
  held.undoLevel = 2;
  held.confirmQuit = true;
  const CustomizeValues before = held;
  // Each control is moved away from its held value before Cancel. Without these changes a dialog
  // that copied its values back on Cancel would still pass.
  OnNextDialog<TfrmOptionsAdvanced>([](TfrmOptionsAdvanced& d) {
    d.rbUndoUnlimited->click();
    d.chkConfirmOnExit->setChecked(false);
    d.cboMarkFoundation->setCurrentIndex(4);
    d.btncancel->click();
  });
  EXPECT_FALSE(EditAdvancedOptions(nullptr, held));
  EXPECT_EQ(held.undoLevel, before.undoLevel);
  EXPECT_EQ(held.confirmQuit, before.confirmQuit);
  EXPECT_EQ(held.highlightMark, before.highlightMark);
  EXPECT_EQ(held.autoplayGames, before.autoplayGames);
}

TEST_F(SubDialogsTest, PointerDialogSelectsTheCodeAndKeepsItWithNothingChosen) {
  struct Case {
    int code;
    int row;
  };
  // Codes from 10 up stand ten above their row, so 13 selects row 3 and 15 row 5. Code 0 is the
  // exception and selects row 1.
  for (const Case c : {Case{0, 1}, Case{10, 0}, Case{13, 3}, Case{15, 5}}) {
    TfrmPointers dialog;
    dialog.code = c.code;
    dialog.show();
    ASSERT_EQ(dialog.lvCursors->selectedItems().size(), 1) << c.code;
    EXPECT_EQ(dialog.lvCursors->row(dialog.lvCursors->selectedItems().first()), c.row) << c.code;
    EXPECT_EQ(dialog.lvCursors->item(c.row)->text().toStdString(), kPointerCaptions[static_cast<size_t>(c.row)]);
  }
  // OK with no selected row counts as accepted, yet the code must stay at 14 and not fall back to
  // a default.
  TfrmPointers dialog;
  dialog.code = 14;
  dialog.show();
  dialog.lvCursors->clearSelection();
  dialog.btnOK->click();
  EXPECT_TRUE(dialog.okFlag);
  EXPECT_EQ(dialog.code, 14);

  // The same variable goes through both calls. Row 5 would give 15, but Cancel leaves 12; row 4
  // with OK then gives 10 + 4 = 14.
  int code = 12;
  OnNextDialog<TfrmPointers>([](TfrmPointers& d) {
    d.lvCursors->setCurrentRow(5);
    d.btncancel->click();
  });
  EXPECT_FALSE(ChoosePointer(nullptr, code));
  EXPECT_EQ(code, 12);
  OnNextDialog<TfrmPointers>([](TfrmPointers& d) {
    d.lvCursors->setCurrentRow(4);
    d.btnOK->click();
  });
  EXPECT_TRUE(ChoosePointer(nullptr, code));
  EXPECT_EQ(code, 14);
}

TEST_F(SubDialogsTest, HelpOpensEachDialogsOwnTopic) {
  std::vector<std::string> files;
  std::vector<int> contexts;
  // The handler records the calls in local vectors by reference, so it must not stay installed
  // after this test ends.
  HelpContextHandler previous = SetHelpContextHandler([&](const std::string& file, const std::string&, int context) {
    files.push_back(file);
    contexts.push_back(context);
  });
  TfrmOptionsAdvanced advanced;
  advanced.btnHelp->click();
  TfrmPointers pointers;
  pointers.show();
  QTest::keyClick(&pointers, Qt::Key_F1);
  // Restored before the first ASSERT, because a failing ASSERT returns at once and would leave the
  // handler pointing at dead locals.
  SetHelpContextHandler(std::move(previous));
  ASSERT_EQ(contexts.size(), 2u);
  EXPECT_NE(contexts[0], contexts[1]);
  for (const std::string& file : files) EXPECT_EQ(file, GetCfgField(cfg_field::kProgramFolder) + "quillbay.hlp");
}

TEST_F(SubDialogsTest, CardSetInformationOpensOnlyTheMakersPage) {
  std::vector<QUrl> opened;
  auto previous = platform::SetExternalOpener([&opened](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  TfrmCustomizeAddCardSet dialog;
  EXPECT_EQ(dialog.edtWeb->text(), QString::fromLatin1(kMakerCardSetsPage));
  EXPECT_TRUE(dialog.edtWeb->isReadOnly());
  // Read-only stops typing but not setText. The box now shows something other than the maker's
  // page, which proves that the button opens the fixed address and not the text of the box.
  dialog.edtWeb->setText(QStringLiteral("file:///etc/passwd"));
  dialog.btnWeb->click();
  // Put back before the ASSERT for the same reason as any global hook here: an early return would
  // leave an opener that refers to the local vector.
  platform::SetExternalOpener(previous);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QUrl(QString::fromLatin1(kMakerCardSetsPage)));
}

TEST_F(SubDialogsTest, EditorZoomsTilesAndFramesThePicture) {
  // Each pixel stores its own x in red and y in green, so the colour of a preview pixel tells
  // which picture pixel it came from. A side of 200 keeps both within a byte.
  QImage picture(200, 200, QImage::Format_RGB32);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) picture.setPixel(x, y, qRgb(x, y, 0));
  TfrmCustomizeCardSingle editor;
  EXPECT_FALSE(editor.btnSave->isEnabled());
  ASSERT_TRUE(editor.LoadDeckPicture(WritePicture("big.bmp", picture)));
  EXPECT_TRUE(editor.btnOK->isEnabled());
  EXPECT_FALSE(editor.chkTile->isEnabled()) << "the picture covers the frame both ways";

  editor.MoveDeckFrame({10, 20});
  EXPECT_EQ(editor.CardPreview().size(), QSize(71, 96));
  // With the frame at (10, 20), card pixel (4, 4) shows picture pixel (14, 24).
  EXPECT_EQ(editor.CardPreview().pixel(4, 4), picture.pixel(14, 24));
  editor.chkNoBorder->click();
  // Without the border the picture reaches nearer to the card's edge, so (2, 2) now shows picture
  // pixel (12, 22).
  EXPECT_EQ(editor.CardPreview().pixel(2, 2), picture.pixel(12, 22));
  editor.cboSize->setCurrentIndex(kDeckSizeLarge);
  EXPECT_EQ(editor.CardPreview().size(), QSize(85, 115));

  struct ZoomCase {
    const char* typed;
    const char* shown;
    QSize work;
  };
  // The rows depend on their order. 1000% is held to 400%, so 200 becomes 800. "50" gets its
  // percent sign and gives 100. "abc" and "0" are not usable zooms: the text stays as typed and
  // the picture keeps the 100 x 100 of the row before.
  const ZoomCase zooms[] = {{"1000%", "400%", {800, 800}}, {"50", "50%", {100, 100}},
                            {"abc", "abc", {100, 100}},    {"0", "0", {100, 100}}};
  for (const ZoomCase& z : zooms) {
    editor.cboZoom->setCurrentText(QString::fromLatin1(z.typed));
    editor.cboZoomChange();
    EXPECT_EQ(editor.cboZoom->currentText(), QString::fromLatin1(z.shown)) << z.typed;
    EXPECT_EQ(editor.WorkPicture().size(), z.work) << z.typed;
  }
  // At 50% the picture no longer covers the large frame's height: tiling works,
  // and unticking brings the picture back as it was loaded.
  editor.chkTile->click();
  // Tiling fills an area twice the large frame each way: 2 * 85 by 2 * 115.
  EXPECT_EQ(editor.WorkPicture().size(), QSize(170, 230));
  editor.chkTile->click();
  EXPECT_EQ(editor.WorkPicture(), picture);
}

// Enter in the zoom box applies the zoom: it does not open the picture
// dialog, nor save and close the editor. Elsewhere Enter is "OK".
TEST_F(SubDialogsTest, EnterInTheZoomBoxAppliesTheZoomOnly) {
  int chooserCalls = 0;
  // Only counts its calls, so no real picture dialog can open and block the test. It refers to a
  // local counter and is valid only until the test body ends; TearDown replaces it.
  TfrmCustomize::PictureChooser() = [&](QWidget*, const QString&) {
    ++chooserCalls;
    return QString();
  };
  TfrmCustomizeCardSingle editor;
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  ASSERT_TRUE(editor.LoadDeckPicture(WritePicture("zoom.bmp", Filled({100, 120}, Qt::darkCyan))));
  // Qt reports the main key as Key_Return and the one on the number pad as Key_Enter, so both have
  // to be handled.
  for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(enter == Qt::Key_Return ? "Return" : "Enter");
    editor.cboZoom->setFocus();
    // Selecting everything makes the typed digits replace the old zoom instead of being added to
    // it.
    editor.cboZoom->lineEdit()->selectAll();
    QTest::keyClicks(editor.cboZoom->lineEdit(), enter == Qt::Key_Return ? "200" : "50");
    QTest::keyClick(editor.cboZoom->lineEdit(), enter);
    // The zoom is taken from the loaded 100 x 120 picture, not from the last result: 50% after
    // 200% gives 50 x 60, where scaling the 200 x 240 picture again would give 100 x 120.
    EXPECT_EQ(editor.WorkPicture().size(), enter == Qt::Key_Return ? QSize(200, 240) : QSize(50, 60));
    EXPECT_EQ(editor.cboZoom->currentText(), enter == Qt::Key_Return ? "200%" : "50%");
    EXPECT_EQ(chooserCalls, 0);
    EXPECT_TRUE(editor.isVisible()) << "not saved and closed";
  }
  // OK must still be the default button after the zoom box has handled Enter, as the step below
  // relies on it.
  EXPECT_TRUE(editor.btnOK->isDefault());
  // In the name box Enter saves the back and closes the editor.
  editor.edtName->setFocus();
  QTest::keyClick(editor.edtName, Qt::Key_Return);
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(chooserCalls, 0);
}

TEST_F(SubDialogsTest, DraggingTheFrameKeepsItOnThePicture) {
  QImage picture(150, 130, QImage::Format_RGB32);
  for (int y = 0; y < 130; ++y)
    for (int x = 0; x < 150; ++x) picture.setPixel(x, y, qRgb(x, y, 7));
  TfrmCustomizeCardSingle editor;
  editor.show();
  ASSERT_TRUE(editor.LoadDeckPicture(WritePicture("drag.bmp", picture)));
  // Positions are relative to the frame, which moves during the drag, so the global position is
  // worked out anew for each event. sendEvent delivers at once, and the result can be checked
  // right after.
  auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), editor.imgPointer->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(editor.imgPointer, &event);
  };
  struct Step {
    QPoint to;        // pointer, in the frame's coordinates at the press
    QPoint expected;  // the frame's top-left in the picture
  };
  // Each step starts where the last one ended. Pressing at (5, 5) and moving to (25, 35) shifts
  // the frame by (20, 30). The second step overshoots and stops at 150 - 71 = 79 and 130 - 96 =
  // 34, the last places where the frame still fits. The third stops at the top left.
  const Step steps[] = {{{25, 35}, {20, 30}}, {{500, 500}, {150 - 71, 130 - 96}}, {{-400, -400}, {0, 0}}};
  for (const Step& s : steps) {
    send(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    send(QEvent::MouseMove, s.to, Qt::LeftButton);
    // The release repeats the move's position within a frame that has already moved. It must only
    // end the drag; counted as a further move it would put the first step at (40, 60).
    send(QEvent::MouseButtonRelease, s.to, Qt::NoButton);
    EXPECT_EQ(editor.imgPointer->pos(), s.expected) << s.to.x();
    EXPECT_EQ(editor.CardPreview().pixel(4, 4), picture.pixel(s.expected + QPoint(4, 4))) << s.to.x();
  }
  // After the release a move does not drag.
  send(QEvent::MouseMove, {30, 30}, Qt::NoButton);
  EXPECT_EQ(editor.imgPointer->pos(), QPoint(0, 0));
}

TEST_F(SubDialogsTest, UntickingTileAfterAPasteRestoresThePastedPicture) {
  const QImage pasted = Filled({30, 40}, Qt::darkCyan);
  TfrmCustomizeCardSingle editor;
  // An empty clipboard comes first, to show that a refused paste gives a message and leaves the
  // editor without a picture to accept.
  QApplication::clipboard()->clear();
  editor.btnPasteClick();
  ASSERT_FALSE(messages_.Requests().empty());
  EXPECT_EQ(messages_.Requests().back().text, "Invalid ClipBoard Data");
  EXPECT_FALSE(editor.btnOK->isEnabled());
  QApplication::clipboard()->setImage(pasted);
  editor.btnPasteClick();
  ASSERT_EQ(editor.WorkPicture().size(), pasted.size());
  editor.chkTile->click();
  // Tiling makes two normal-size cards each way, 2 * 71 by 2 * 96.
  EXPECT_EQ(editor.WorkPicture().size(), QSize(142, 192));
  editor.chkTile->click();
  // A pasted picture has no file to read again, so the untiled one must come from what the editor
  // holds. It is compared in RGB32, because images in different formats do not compare as equal.
  EXPECT_EQ(editor.WorkPicture(), pasted.convertToFormat(QImage::Format_RGB32));
}

TEST_F(SubDialogsTest, EditorRefusesBadPicturesAndNames) {
  TfrmCustomizeCardSingle editor;
  // The extension promises a JPEG but the content cannot be decoded, so loading has to fail on the
  // content and not on the name.
  const QString damaged = program_.Write(QStringLiteral("damaged.jpg"), "not a picture");
  EXPECT_FALSE(editor.LoadDeckPicture(damaged));
  ASSERT_FALSE(messages_.Requests().empty());
  EXPECT_NE(messages_.Requests().back().text.find("could not be loaded"), std::string::npos);
  EXPECT_FALSE(editor.btnSave->isEnabled());

  ASSERT_TRUE(editor.LoadDeckPicture(WritePicture("p.bmp", Filled({100, 100}, Qt::red))));
  std::string path;
  // A name with a path in it would put the back outside the folder for backs, so saving must
  // refuse it.
  editor.edtName->setText(QStringLiteral("../outside"));
  EXPECT_FALSE(editor.SaveCustomDeck(path));
  EXPECT_TRUE(editor.edtName->hasFocus() || !editor.isVisible());
  editor.edtName->setText(QStringLiteral("Red"));
  ASSERT_TRUE(editor.SaveCustomDeck(path));
  EXPECT_TRUE(editor.SaveCustomDeck(path)) << "saving again under the name last saved overwrites";
  // Overwriting is allowed only for the name an editor last saved itself. This second editor has
  // saved nothing yet, so "Red" is taken as far as it is concerned.
  TfrmCustomizeCardSingle second;
  ASSERT_TRUE(second.LoadDeckPicture(WritePicture("q.bmp", Filled({100, 100}, Qt::blue))));
  second.edtName->setText(QStringLiteral("Red"));
  EXPECT_FALSE(second.SaveCustomDeck(path));
  EXPECT_EQ(messages_.Requests().back().text, "Name already in use.  Please change it.");
}

TEST_F(SubDialogsTest, BackMadeInTheEditorIsOfferedAndSelected) {
  ChoosePicture(WritePicture("photo.bmp", Filled({120, 150}, Qt::darkGreen)));
  TfrmCustomize& form = Open(TfrmCustomize::kDecksPage);
  OnNextDialog<TfrmCustomizeCardSingle>([](TfrmCustomizeCardSingle& editor) {
    editor.edtName->setText(QStringLiteral("Green One"));
    editor.btnOK->click();
  });
  // The click returns only after the editor has closed, so the tree can be checked straight away.
  form.btnCustomizedDecks->click();
  ASSERT_NE(form.trvDecks->currentItem(), nullptr);
  EXPECT_EQ(form.trvDecks->currentItem()->text(0), "Green One");
  EXPECT_EQ(CodeOf(form.trvDecks->currentItem()), kCustomItemCode);
  EXPECT_EQ(form.imgDeck->pixmap().size(), QSize(71, 96));
  EXPECT_EQ(form.imgDeck->pixmap().toImage().pixelColor(35, 48), QColor(Qt::darkGreen));
  // The corner of the sample is the background behind it, not the editor's.
  const QImage sample = form.imgDecksBackground->pixmap().toImage();
  // The preview's position serves as a point in the background sample, so its top-left pixel is
  // compared with the background pixel beneath it. The card's corner is cut away and must show
  // that background.
  EXPECT_EQ(form.imgDeck->pixmap().toImage().pixel(0, 0), sample.pixel(form.imgDeck->pos()));
}

TEST_F(SubDialogsTest, PlayersCardSetIsPreviewedWithoutTouchingTheTable) {
  // A normal-size set: five columns of 71 x 96, hearts in the top three rows.
  QImage set(355, 1152, QImage::Format_RGB32);
  set.fill(Qt::gray);
  // Third column, second row, counted from zero as (2, 1). With five cards to a row that is index
  // 1 * 5 + 2 = 7, the eighth heart.
  const QRect eightOfHearts(2 * 71, 1 * 96, 71, 96);
  // QRect's bottom and right are the last pixels inside the rectangle, hence <= in both loops.
  for (int y = eightOfHearts.top(); y <= eightOfHearts.bottom(); ++y)
    for (int x = eightOfHearts.left(); x <= eightOfHearts.right(); ++x) set.setPixel(x, y, qRgb(200, 0, 0));
  const QString file = platform::ResolvePath(CustomCardSetPath("Reds"));
  // Saving a picture does not create folders, so the folder has to be made first.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
  ASSERT_TRUE(set.save(file, "BMP"));

  // The stored flag and the file's bytes are taken before the form opens, so that opening it and
  // selecting a set are both covered by the comparison.
  const std::string storedFlag = GetCfgField(cfg_field::kCustomizedCardSet);
  const std::string before = FileBytes();
  // Yellow occurs nowhere in the player's set. If the preview loaded its cards into the table's
  // shared pictures, this face would change colour.
  Pictures().cardFaces[0] = Filled({71, 96}, Qt::yellow);
  TfrmCustomize& form = Open(TfrmCustomize::kCardsPage);
  form.trvCards->setCurrentItem(form.trvCards->findItems("Reds", Qt::MatchRecursive).first());
  EXPECT_EQ(GetCfgField(cfg_field::kCustomizedCardSet), storedFlag);
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(Pictures().cardFaces[0].pixelColor(30, 30), QColor(Qt::yellow));
  const QImage sample = form.imgCardsBackground->pixmap().toImage();
  // The first sample card has its corner at (4, 10), and (30, 40) is a point well inside it. The
  // next card stands 73 pixels to the right; it is another card of the set and so shows the grey
  // fill.
  EXPECT_EQ(sample.pixel(4 + 30, 10 + 40), qRgb(200, 0, 0)) << "the 8 of hearts is the first sample card";
  EXPECT_EQ(sample.pixel(4 + 73 + 30, 10 + 40), QColor(Qt::gray).rgb());
  EXPECT_TRUE(form.chkRandomCard->isEnabled()) << "a normal-size set of the player's";
}

TEST_F(SubDialogsTest, AddingACardSetMakesItsFolderAndTellsWhereSetsAre) {
  // The name "x" serves only to get a path; absolutePath drops it and leaves the folder. No such
  // set is created.
  const QString folder = QFileInfo(platform::ResolvePath(CustomCardSetPath("x"))).absolutePath();
  // The folder must be missing at the start, or finding it at the end would prove nothing.
  ASSERT_FALSE(QFileInfo::exists(folder));
  TfrmCustomize& form = Open(TfrmCustomize::kCardsPage);
  ASSERT_TRUE(form.btnCustomizedCardsSet->isEnabled());
  bool shown = false;
  OnNextDialog<TfrmCustomizeAddCardSet>([&shown](TfrmCustomizeAddCardSet& box) {
    shown = true;
    box.btnOK->click();
  });
  QTreeWidgetItem* placeholder = form.trvCards->topLevelItem(0)->child(0);
  ASSERT_EQ(CodeOf(placeholder), kPlaceholderCode);
  // The signal is emitted directly in place of a simulated double click. The information box runs
  // within this call, so shown is already set when it returns.
  emit form.trvCards->itemDoubleClicked(placeholder, 0);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(SubDialogsTest, BackgroundAddedThroughThePictureDialogReachesTheTableOnOk) {
  // The name has a blank and brackets of its own, while the list's caption adds the folder in
  // brackets. The full path must therefore survive without being confused with the caption.
  ChoosePicture(WritePicture("sea (1).bmp", Filled({40, 40}, Qt::blue)));
  TfrmCustomize& form = Open(TfrmCustomize::kBackgroundsPage);
  form.btnCustomizedBackgounds->click();
  const QString shown = form.trvBackGround->currentItem()->text(0);
  // The caption is the file name followed by the folder in brackets, with native separators and a
  // closing slash. The stored key below is the plain path instead.
  EXPECT_EQ(shown, QStringLiteral("sea (1).bmp (") + QDir::toNativeSeparators(program_.Path()) + "/)");
  EXPECT_EQ(form.imgBackground->pixmap().toImage().pixelColor(100, 100), QColor(Qt::blue));
  form.btnOKClick();
  ASSERT_FALSE(host_.rebuilds.empty());
  // On OK the same full path goes two ways: to the host as the key for rebuilding the table, and
  // into the settings under Customized_Background.
  EXPECT_EQ(host_.rebuilds.back().backgroundKey, (program_.Path() + "/sea (1).bmp").toStdString());
  EXPECT_EQ(Key("Customized_Background"), (program_.Path() + "/sea (1).bmp").toStdString());
}

}  // namespace
