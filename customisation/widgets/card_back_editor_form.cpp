/*
 * Lets the player make a card back by loading or pasting a picture, moving a card-sized frame over
 * it and saving what the frame encloses under a deck name. The picture passes through three
 * stages: kept_ is the picture as it came, work_ the zoomed or tiled form on show, and card_ the
 * finished back. A new work_ goes through ResetDeckFrame and a moved frame through MoveDeckFrame;
 * both end in UpdateDeckPreview, which composes card_ again. Saving writes card_, so the preview
 * and the saved back are the same image. EditCardBack asks for the picture first and opens the
 * dialog only once one is loaded.
 */
#include "customisation/widgets/card_back_editor_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "customisation/card_back_design.h"
#include "customisation/widgets/customize_controls.h"
#include "customisation/widgets/customize_form.h"
#include "foundation/files_shell.h"
#include "foundation/messages_delays.h"
#include "platform/ansi_text.h"
#include "platform/hourglass_pointer.h"
#include "view/card_images.h"
#include "view/picture_files.h"

using namespace customize;
using namespace customize_controls;

namespace {

constexpr const char* kZoomChoices[] = {"25%", "50%", "75%", "100%", "200%", "400%"};
// The order matters: FrameSize hands the index of the chosen entry straight to DeckCardSize.
constexpr const char* kSizeChoices[] = {"Normal (71x96)", "Small (59x80)", "Large (85x115)"};
constexpr const char* kDefaultDeckName = "My Deck 1";
constexpr QSize kPreviewGroupSize(110, 140);
// Pixels kept visible beyond the frame while it is dragged: for a frame 71 wide the margin around
// its centre is 35 + 20 = 55.
constexpr int kScrollStep = 20;

// The frame: a one-pixel outline of the card with nothing inside it.
QPixmap FramePicture(QSize card) {
  QPixmap frame(card);
  // A new pixmap has undefined contents, so it must be cleared before the outline is drawn.
  frame.fill(Qt::transparent);
  QPainter painter(&frame);
  painter.setPen(Qt::black);
  // A one-pixel pen draws the right and bottom lines at x + width and y + height. Without the - 1
  // they would fall outside the pixmap; a 71x96 card needs a 70x95 rectangle.
  painter.drawRect(0, 0, card.width() - 1, card.height() - 1);
  return frame;
}

}  // namespace

TfrmCustomizeCardSingle::TfrmCustomizeCardSingle(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frmCustomizeCardSingle"));
  setWindowTitle(QStringLiteral("Customize decks"));
  auto* grid = new QGridLayout(this);

  scrBoxLoaded = Named(new QScrollArea(this), "scrBoxLoaded");
  scrBoxLoaded->setMinimumSize(320, 300);
  scrBoxLoaded->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  imgLoaded = Named(new QLabel, "imgLoaded");
  imgLoaded->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scrBoxLoaded->setWidget(imgLoaded);
  // As a child of the picture label, the frame scrolls with the picture and its position is
  // directly a position in work_.
  imgPointer = Named(new QLabel(imgLoaded), "imgPointer");
  imgPointer->setCursor(Qt::SizeAllCursor);
  imgPointer->hide();
  // A plain label has no signals for dragging, so eventFilter takes its mouse events.
  imgPointer->installEventFilter(this);
  grid->addWidget(scrBoxLoaded, 0, 0, 4, 1);

  grpPreview = Named(new QGroupBox(QStringLiteral("Preview "), this), "grpPreview");
  grpPreview->setFixedSize(kPreviewGroupSize);
  imgCard = Named(new QLabel(grpPreview), "imgCard");
  grid->addWidget(grpPreview, 0, 1, Qt::AlignHCenter);

  auto* options = new QGroupBox(QStringLiteral("Options "), this);
  auto* optionsLayout = new QGridLayout(options);
  cboSize = Named(new QComboBox(options), "cboSize");
  for (const char* size : kSizeChoices) cboSize->addItem(QString::fromLatin1(size));
  auto* sizeLabel = new QLabel(QStringLiteral("Size:"), options);
  sizeLabel->setBuddy(cboSize);
  chkNoBorder = MakeCheck(options, "chkNoBorder", "No border");
  optionsLayout->addWidget(sizeLabel, 0, 0);
  optionsLayout->addWidget(cboSize, 0, 1);
  optionsLayout->addWidget(chkNoBorder, 1, 0, 1, 2);
  grid->addWidget(options, 1, 1);

  auto* image = new QGroupBox(QStringLiteral("Image "), this);
  auto* imageLayout = new QGridLayout(image);
  cboZoom = Named(new QComboBox(image), "cboZoom");
  cboZoom->setEditable(true);
  for (const char* zoom : kZoomChoices) cboZoom->addItem(QString::fromLatin1(zoom));
  // A typed zoom is applied but does not become a new entry of the list.
  cboZoom->setInsertPolicy(QComboBox::NoInsert);
  cboZoom->setCurrentText(QStringLiteral("100%"));
  auto* zoomLabel = new QLabel(QStringLiteral("Zoom:"), image);
  zoomLabel->setBuddy(cboZoom);
  chkTile = MakeCheck(image, "chkTile", "Tile");
  imageLayout->addWidget(zoomLabel, 0, 0);
  imageLayout->addWidget(cboZoom, 0, 1);
  imageLayout->addWidget(chkTile, 1, 0, 1, 2);
  grid->addWidget(image, 2, 1);

  auto* loadButtons = new QHBoxLayout;
  btnLoad = MakeButton(this, "btnLoad", "Load...");
  btnPaste = MakeButton(this, "btnPaste", "Paste");
  loadButtons->addWidget(btnLoad);
  loadButtons->addWidget(btnPaste);
  grid->addLayout(loadButtons, 3, 1, Qt::AlignTop);

  auto* bottom = new QHBoxLayout;
  auto* nameLabel = new QLabel(QStringLiteral("Deck name:"), this);
  edtName = Named(new QLineEdit(QString::fromLatin1(kDefaultDeckName), this), "edtName");
  nameLabel->setBuddy(edtName);
  btnSave = MakeButton(this, "btnSave", "Save");
  btnOK = MakeButton(this, "btnOK", "OK");
  btnCancel = MakeButton(this, "btnCancel", "Cancel");
  bottom->addWidget(nameLabel);
  bottom->addWidget(edtName, 1);
  bottom->addWidget(btnSave);
  bottom->addSpacing(12);
  bottom->addWidget(btnOK);
  bottom->addWidget(btnCancel);
  grid->addLayout(bottom, 4, 0, 1, 2);
  grid->setColumnStretch(0, 1);

  connect(btnLoad, &QPushButton::clicked, this, &TfrmCustomizeCardSingle::ExecuteLoadDeckPicture);
  connect(btnPaste, &QPushButton::clicked, this, &TfrmCustomizeCardSingle::btnPasteClick);
  // `activated` comes only from the user's choice, so the setCurrentText calls in this class do
  // not start another zoom. Typed text is applied when the box loses the focus, and Enter is
  // handled in eventFilter.
  connect(cboZoom, &QComboBox::activated, this, &TfrmCustomizeCardSingle::cboZoomChange);
  connect(cboZoom->lineEdit(), &QLineEdit::editingFinished, this, &TfrmCustomizeCardSingle::cboZoomChange);
  // `clicked` is not sent by setChecked, so the code can clear the box without chkTileClick
  // putting the original picture back.
  connect(chkTile, &QCheckBox::clicked, this, &TfrmCustomizeCardSingle::chkTileClick);
  connect(cboSize, &QComboBox::currentIndexChanged, this, &TfrmCustomizeCardSingle::cboSizeChange);
  connect(chkNoBorder, &QCheckBox::clicked, this, &TfrmCustomizeCardSingle::chkNoBorderClick);
  connect(btnSave, &QPushButton::clicked, this, &TfrmCustomizeCardSingle::btnSaveClick);
  connect(btnOK, &QPushButton::clicked, this, &TfrmCustomizeCardSingle::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  // Enter confirms the dialog; in the zoom box it applies the zoom only.
  for (QPushButton* button : {btnLoad, btnPaste, btnSave, btnCancel}) button->setAutoDefault(false);
  btnOK->setDefault(true);
  cboZoom->installEventFilter(this);
  cboZoom->lineEdit()->installEventFilter(this);

  // There is nothing to save until ResetDeckFrame has a picture.
  EnableDeckSaveButtons(false);
  cboSize->setCurrentIndex(kDeckSizeNormal);
  // The combo box may already stand at this index, in which case no change signal comes. The
  // direct call makes sure that the frame and the preview get their first size.
  cboSizeChange();
}

QSize TfrmCustomizeCardSingle::FrameSize() const { return DeckCardSize(cboSize->currentIndex()); }

void TfrmCustomizeCardSingle::EnableDeckSaveButtons(bool enabled) {
  btnOK->setEnabled(enabled);
  btnSave->setEnabled(enabled);
}

// False when the chooser gives no path, without a message, and when the picture cannot be read,
// after one. EditCardBack relies on this to leave the dialog unopened.
bool TfrmCustomizeCardSingle::ExecuteLoadDeckPicture() {
  const QString path = TfrmCustomize::PictureChooser()(this, platform::FromAnsi(GetPersonalFolder()));
  return !path.isEmpty() && LoadDeckPicture(path);
}

// On failure it returns before anything is changed, so an earlier picture stays with its zoom and
// frame.
bool TfrmCustomizeCardSingle::LoadDeckPicture(const QString& path) {
  QImage picture;
  QSize size;
  const PictureRead read = ReadPictureFile(path, picture, &size);
  if (read != PictureRead::Ok) {
    const std::string shown = platform::ToAnsi(QDir::toNativeSeparators(path));
    ShowInfo(read == PictureRead::TooLarge ? PictureTooLargeText("picture", size) + "\n" + shown
                                           : "The picture could not be loaded:\n" + shown);
    return false;
  }
  // Cleared before TakePicture, because ResetDeckFrame keeps the box enabled as long as it is
  // ticked.
  chkTile->setChecked(false);
  TakePicture(picture.convertToFormat(QImage::Format_RGB32));
  return true;
}

void TfrmCustomizeCardSingle::btnPasteClick() {
  const QImage picture = QApplication::clipboard()->image();
  // The image is null when the clipboard holds none; the current picture then stays.
  if (picture.isNull()) {
    ShowInfo("Invalid ClipBoard Data");
    return;
  }
  chkTile->setChecked(false);
  TakePicture(picture.convertToFormat(QImage::Format_RGB32));
}

// Common end of loading and pasting. Both images start out equal; from here on zoom and tile
// replace work_ only, so kept_ can restore the original.
void TfrmCustomizeCardSingle::TakePicture(const QImage& picture) {
  kept_ = picture;
  work_ = picture;
  cboZoom->setCurrentText(QStringLiteral("100%"));
  ResetDeckFrame();
}

void TfrmCustomizeCardSingle::ShowWork() {
  imgLoaded->setPixmap(QPixmap::fromImage(work_));
  // The scroll area does not resize its widget by itself, so the label must be given the picture's
  // size for the scroll bars to fit.
  imgLoaded->resize(work_.size());
}

// To be called whenever work_ is replaced: the old frame position may lie outside the new picture,
// so frame and scroll bars return to the top left.
void TfrmCustomizeCardSingle::ResetDeckFrame() {
  ShowWork();
  scrBoxLoaded->horizontalScrollBar()->setValue(0);
  scrBoxLoaded->verticalScrollBar()->setValue(0);
  imgPointer->move(0, 0);
  imgPointer->show();
  imgPointer->raise();
  // A ticked box stays enabled even if the tiled picture cannot be tiled again, as otherwise the
  // tiling could not be undone.
  chkTile->setEnabled(CanTile(work_.size(), FrameSize()) || chkTile->isChecked());
  EnableDeckSaveButtons(!work_.isNull());
  UpdateDeckPreview();
}

void TfrmCustomizeCardSingle::cboZoomChange() {
  if (kept_.isNull()) return;
  const std::optional<ZoomRequest> zoom = ParseZoom(platform::ToAnsi(cboZoom->currentText()));
  // Text that is not a zoom is ignored, and the picture stays as it is.
  if (!zoom) return;
  QApplication::setOverrideCursor(platform::HourglassPointer());
  cboZoom->setCurrentText(QString::fromStdString(zoom->text));
  chkTile->setChecked(false);
  // Zooms from kept_ and not from work_, so losses do not add up and percentages do not multiply:
  // 50% and then 200% gives twice the original size. This also drops any tiling, which is why the
  // box is cleared above.
  work_ = ZoomPicture(kept_, zoom->percent);
  ResetDeckFrame();
  QApplication::restoreOverrideCursor();
}

void TfrmCustomizeCardSingle::chkTileClick() {
  if (kept_.isNull()) return;
  if (chkTile->isChecked()) {
    if (!CanTile(work_.size(), FrameSize())) {
      // The box has already changed when `clicked` arrives, so a refused tick has to be taken
      // back.
      chkTile->setChecked(false);
      return;
    }
    // Tiles the picture as zoomed: at 50% the half-size picture is repeated. Clearing the box does
    // not return to that zoom but to 100%.
    work_ = TilePicture(work_, FrameSize());
  } else {
    // The picture as it came, whether from a file or the clipboard.
    work_ = kept_;
    cboZoom->setCurrentText(QStringLiteral("100%"));
  }
  ResetDeckFrame();
}

void TfrmCustomizeCardSingle::cboSizeChange() {
  const QSize card = FrameSize();
  imgPointer->setPixmap(FramePicture(card));
  imgPointer->resize(card);
  imgCard->resize(card);
  // Centres the card in the group box: for 71x96 in 110x140 it goes to (19, 22).
  imgCard->move((grpPreview->width() - card.width()) / 2, (grpPreview->height() - card.height()) / 2);
  if (!work_.isNull()) chkTile->setEnabled(CanTile(work_.size(), card) || chkTile->isChecked());
  // Moving the frame to its own place brings it back inside the picture after a change of size. On
  // a picture 200 wide, a frame 71 wide can stand at 129, but one 85 wide only at 115.
  MoveDeckFrame(imgPointer->pos());
  chkNoBorderClick();
}

void TfrmCustomizeCardSingle::chkNoBorderClick() { UpdateDeckPreview(); }

void TfrmCustomizeCardSingle::MoveDeckFrame(QPoint topLeft) {
  const QSize card = FrameSize();
  // The lower bound of 0 keeps the range valid for std::clamp when the picture is narrower than
  // the card or there is none yet; the frame then stays at the left edge.
  const int maxLeft = std::max(0, work_.width() - card.width());
  const int maxTop = std::max(0, work_.height() - card.height());
  imgPointer->move(std::clamp(topLeft.x(), 0, maxLeft), std::clamp(topLeft.y(), 0, maxTop));
  UpdateDeckPreview();
}

// Also runs from the constructor, when work_ is still empty.
void TfrmCustomizeCardSingle::UpdateDeckPreview() {
  card_ = ComposeCardBack(work_, imgPointer->pos(), FrameSize(), chkNoBorder->isChecked(),
                          palette().color(QPalette::Window));
  imgCard->setPixmap(QPixmap::fromImage(card_));
}

// Returning true ends the event here. Both the zoom box and its line edit are watched, since
// either may receive the key.
bool TfrmCustomizeCardSingle::eventFilter(QObject* watched, QEvent* e) {
  if ((watched == cboZoom || watched == cboZoom->lineEdit()) && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return QDialog::eventFilter(watched, e);
    cboZoomChange();
    return true;  // not on to the dialog's default button
  }
  if (watched != imgPointer) return QDialog::eventFilter(watched, e);
  // Only mouse events are QMouseEvents: paint, resize and the like pass on.
  auto* mouse = dynamic_cast<QMouseEvent*>(e);
  if (!mouse) return QDialog::eventFilter(watched, e);
  switch (e->type()) {
    case QEvent::MouseButtonPress:
      // Pressing another button during a drag ends it, as does the release of any button.
      dragging_ = mouse->button() == Qt::LeftButton;
      pressPoint_ = mouse->position().toPoint();
      return true;
    case QEvent::MouseButtonRelease:
      dragging_ = false;
      return true;
    case QEvent::MouseMove:
      if (dragging_) {
        // Mouse positions are relative to the frame, which moves along, so pressPoint_ stays valid
        // for the whole drag. Pressed at (10, 10) and moved to (14, 10), the frame goes 4 to the
        // right and the pointer is at (10, 10) in it again.
        MoveDeckFrame(imgPointer->pos() + mouse->position().toPoint() - pressPoint_);
        // The box follows the frame with a margin, as a drag off its edge scrolls it.
        scrBoxLoaded->ensureVisible(imgPointer->x() + imgPointer->width() / 2,
                                    imgPointer->y() + imgPointer->height() / 2, imgPointer->width() / 2 + kScrollStep,
                                    imgPointer->height() / 2 + kScrollStep);
      }
      return true;
    default:
      return QDialog::eventFilter(watched, e);
  }
}

bool TfrmCustomizeCardSingle::SaveCustomDeck(std::string& path) {
  const std::string name = platform::ToAnsi(edtName->text());
  // The namespace is needed: the bare name would find this member function. Each failure shows its
  // own message and then falls to the lines below, which put the focus back on the name.
  switch (customize::SaveCustomDeck(name, card_, lastSaved_, path)) {
    case DeckSaveResult::Saved:
      return true;
    case DeckSaveResult::NameMissing:
    case DeckSaveResult::NameInvalid:
      ShowInfo(DeckNameProblem(name));
      break;
    case DeckSaveResult::NameInUse:
      ShowInfo("Name already in use.  Please change it.");
      break;
    case DeckSaveResult::WriteFailed:
      ShowInfo("The card back could not be saved:\n" + ShownPicturePath(CustomCardBackPath(name)));
      break;
  }
  edtName->setFocus();
  return false;
}

// Leaves the dialog open, so several backs can be saved in turn; SaveCustomDeck has already
// reported a failure.
void TfrmCustomizeCardSingle::btnSaveClick() {
  std::string path;
  SaveCustomDeck(path);
}

void TfrmCustomizeCardSingle::btnOKClick() {
  std::string path;
  // A failed save keeps the dialog open so that the name can be corrected.
  if (!SaveCustomDeck(path)) return;
  okFlag = true;
  accept();
}

// If no picture is loaded, `savedName` is left untouched. The result of exec is not used: what
// counts is whether a name was saved, so the function can return true after "Cancel".
bool EditCardBack(QWidget* owner, std::string& savedName) {
  TfrmCustomizeCardSingle editor(owner);
  if (!editor.ExecuteLoadDeckPicture()) return false;
  editor.exec();
  // A back saved before "Cancel" is kept, and offered like one saved by OK.
  savedName = editor.SavedName();
  return !savedName.empty();
}
