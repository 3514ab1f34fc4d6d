/*
 * Holds two modal dialogs and the functions that open them. The pointer dialog takes a code from
 * its opener, selects the matching list item when shown and, on OK, turns the selected row back
 * into a code that ChoosePointer copies out. The card-set dialog returns no data: it shows a
 * picture and a web address, and both its button and a click on the address open the page.
 */
#include "customisation/widgets/pointer_and_card_set_forms.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "customisation/advanced_options.h"
#include "customisation/widgets/customize_controls.h"
#include "foundation/cfg_record.h"
#include "foundation/files_shell.h"
#include "foundation/maker_addresses.h"
#include "foundation/resource_module.h"
#include "foundation/widgets/main_windows.h"

using namespace customize;
using namespace customize_controls;

namespace {

constexpr int kPointersHelpContext = 5977;
// Runs parallel to kPointerCaptions: the same index picks picture and caption, so both must have
// the same order and this one at least as many entries.
constexpr const char* kPointerPictures[] = {"CUR_ARROW1A",      "CUR_ARROW2A",     "CUR_RIGHT_HAND1A",
                                            "CUR_RIGHT_HAND2A", "CUR_LEFT_HAND1A", "CUR_LEFT_HAND2A"};

QIcon PointerIcon(const char* name) {
  QImage image;
  QPoint hotSpot;
  // A picture that cannot be loaded gives an empty icon, and its list entry still appears with the
  // caption alone.
  if (!LoadResourceCursorImage(image, hotSpot, name)) return {};
  // A margin all round, so the tip of an arrow is not lost at the edge.
  QPixmap padded(image.size() + QSize(8, 8));
  // A new pixmap has undefined contents, so it is cleared before drawing. Four pixels on each side
  // turn a 32 by 32 picture into 40 by 40, which matches the icon size of the list.
  padded.fill(Qt::transparent);
  QPainter(&padded).drawImage(4, 4, image);
  return QIcon(padded);
}

}  // namespace

TfrmPointers::TfrmPointers(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmPointers"));
  setWindowTitle(QStringLiteral("Pointers"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Select the mouse pointer you prefer:"), this));
  lvCursors = new QListWidget(this);
  lvCursors->setObjectName(QStringLiteral("lvCursors"));
  lvCursors->setViewMode(QListView::IconMode);
  lvCursors->setIconSize(QSize(40, 40));
  lvCursors->setGridSize(QSize(96, 72));
  lvCursors->setSpacing(6);
  lvCursors->setMovement(QListView::Static);
  lvCursors->setResizeMode(QListView::Adjust);
  lvCursors->setMinimumSize(330, 175);
  for (size_t i = 0; i < kPointerCaptions.size(); ++i)
    new QListWidgetItem(PointerIcon(kPointerPictures[i]), QString::fromLatin1(kPointerCaptions[i]), lvCursors);
  layout->addWidget(lvCursors);
  layout->addLayout(MakeOkCancelRow(this, btnOK, btncancel, "btncancel"));
  connect(btnOK, &QPushButton::clicked, this, &TfrmPointers::btnOKClick);
  connect(btncancel, &QPushButton::clicked, this, &QDialog::reject);
  // A double click first selects the item and then counts as OK.
  connect(lvCursors, &QListWidget::itemDoubleClicked, this, &TfrmPointers::btnOKClick);
}

// A negative item means that the code matches no entry. Clearing the selection as well makes sure
// btnOKClick then finds nothing selected.
void TfrmPointers::SelectPointerItem(int pointerCode) {
  const int item = PointerItemOfCode(pointerCode);
  lvCursors->setCurrentRow(item);
  if (item < 0) lvCursors->clearSelection();
}

void TfrmPointers::showEvent(QShowEvent* e) {
  // Done on showing rather than in the constructor, because the opener sets code only after the
  // dialog has been built.
  SelectPointerItem(code);
  C_TAdvancedForm::showEvent(e);
}

void TfrmPointers::btnOKClick() {
  okFlag = true;
  const QList<QListWidgetItem*> selected = lvCursors->selectedItems();
  // Passes -1 when nothing is selected, together with the present code as the one to fall back on.
  code = PointerCodeOfItem(selected.isEmpty() ? -1 : lvCursors->row(selected.first()), code);
  accept();
}

// F1 is handled here and goes no further; other keys pass to the base class, which keeps the usual
// dialog keys working.
void TfrmPointers::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1) {
    ShowDialogHelp(kPointersHelpContext);
    return;
  }
  C_TAdvancedForm::keyPressEvent(e);
}

// Leaves the caller's code alone unless okFlag was set, and repaints the main windows in either
// case.
bool ChoosePointer(QWidget* owner, int& code) {
  TfrmPointers dialog(owner);
  dialog.code = code;
  dialog.exec();
  RepaintMainWindows();
  if (!dialog.okFlag) return false;
  code = dialog.code;
  return true;
}

TfrmCustomizeAddCardSet::TfrmCustomizeAddCardSet(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frmCustomizeAddCardSet"));
  setWindowTitle(QStringLiteral("Add a Card Set"));
  auto* grid = new QGridLayout(this);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  QImage picture;
  // If the picture cannot be loaded the label stays empty and the rest of the box works as usual.
  if (LoadResourceBitmap(picture, "DB011")) {
    Image1->setPixmap(QPixmap::fromImage(picture));
    Image1->setFixedSize(picture.size());
  }
  grid->addWidget(Image1, 0, 0, 3, 1, Qt::AlignTop);
  auto* prompt =
      new QLabel(QStringLiteral("To add a Customized Card Set, download the customized Card Set images from:"), this);
  prompt->setWordWrap(true);
  grid->addWidget(prompt, 0, 1, 1, 2);
  edtWeb = new QLineEdit(QString::fromLatin1(kMakerCardSetsPage), this);
  edtWeb->setObjectName(QStringLiteral("edtWeb"));
  edtWeb->setReadOnly(true);
  edtWeb->setCursor(Qt::PointingHandCursor);
  edtWeb->setMinimumWidth(300);
  // A line edit has no clicked signal, so mouse releases on it are picked up in eventFilter.
  edtWeb->installEventFilter(this);
  grid->addWidget(edtWeb, 1, 1, 1, 2);
  btnWeb = MakeButton(this, "btnWeb", "Open the Web page");
  btnOK = MakeButton(this, "btnOK", "Close");
  btnOK->setDefault(true);
  grid->addWidget(btnWeb, 2, 1);
  grid->addWidget(btnOK, 2, 2);
  connect(btnWeb, &QPushButton::clicked, this, &TfrmCustomizeAddCardSet::edtWebClick);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmCustomizeAddCardSet::edtWebClick() { OpenLink("HTTP", kMakerCardSetsPage); }

// Opens the page when a mouse button is released over the address box. The event is still handed
// on, so the box goes on handling the mouse itself, for example to select text for copying.
bool TfrmCustomizeAddCardSet::eventFilter(QObject* watched, QEvent* e) {
  if (watched == edtWeb && e->type() == QEvent::MouseButtonRelease) edtWebClick();
  return QDialog::eventFilter(watched, e);
}

bool ShowCardSetInformation(QWidget* owner) {
  TfrmCustomizeAddCardSet dialog(owner);
  dialog.exec();
  return true;
}
