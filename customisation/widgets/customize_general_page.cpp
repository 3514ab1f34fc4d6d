// The General page: toolbar, shown items, mouse actions and options, and the
// two sub-dialogs whose results wait in the held values until "OK".
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "customisation/widgets/customize_controls.h"
#include "customisation/widgets/customize_form.h"
#include "platform/hourglass_pointer.h"

using namespace customize_controls;

namespace {

constexpr const char* kGeneralNotAvailable = "Not available yet";

// A note under a check box, indented to its text.
QLabel* Note(QWidget* page, const char* text) {
  auto* note = new QLabel(QString::fromLatin1(text), page);
  note->setContentsMargins(20, 0, 0, 0);
  return note;
}

// Greys out a button whose dialog has not been plugged in. The tooltip is built from a copy of the
// caption with the shortcut mark taken out, so "A&dvanced..." gives "Advanced...: Not available
// yet" while the button keeps its own text and shortcut.
void DisableUnavailable(QPushButton* button, bool available) {
  button->setEnabled(available);
  if (!available) button->setToolTip(button->text().remove(QLatin1Char('&')) + QStringLiteral(": ") + kGeneralNotAvailable);
}

}  // namespace

// The page is created without a parent, so the caller has to give it one and thereby take
// ownership. The control pointers are members because the rest of the dialog reaches the controls
// through them after this method returns.
QWidget* TfrmCustomize::BuildGeneralPage() {
  auto* page = new QWidget;
  chkTBLargeIcons = MakeCheck(page, "chkTBLargeIcons", "&Large buttons");
  chkTBFlatBtn = MakeCheck(page, "chkTBFlatBtn", "&Flat buttons");
  chkShowToolTips = MakeCheck(page, "chkShowToolTips", "Sho&w ScreenTips on toolbar");
  chkShowTime = MakeCheck(page, "chkShowTime", "Show tim&e");
  chkShowScore = MakeCheck(page, "chkShowScore", "S&how score");
  chkVertScrollBar = MakeCheck(page, "chkVertScrollBar", "Vertic&al scroll bar");
  chkPilesSize = MakeCheck(page, "chkPilesSize", "P&iles size after the pointer");
  chkRightFoundations = MakeCheck(page, "chkRightFoundations", "&Move cards to the foundations");
  chkRightTableaus = MakeCheck(page, "chkRightTableaus", "M&ove cards to the tableau piles");
  chkDoubleFoundations = MakeCheck(page, "chkDoubleFoundations", "Move cards to the fou&ndations");
  chkDoubleTableaus = MakeCheck(page, "chkDoubleTableaus", "Move cards to the tablea&u piles");
  chkMainPopupMenu = MakeCheck(page, "chkMainPopupMenu", "Popup menu in main play a&rea");
  chkPartialHiddenCard = MakeCheck(page, "chkPartialHiddenCard", "Reveal a partially hidden card");
  btnAdvanced = MakeButton(page, "btnAdvanced", "A&dvanced...");
  btnPointers = MakeButton(page, "btnPointers", "&Pointers...");

  auto* grid = new QGridLayout(page);
  grid->addWidget(MakeColumnGroup(page, "Toolbar ", {chkTBLargeIcons, chkTBFlatBtn, chkShowToolTips}), 0, 0);
  grid->addWidget(MakeColumnGroup(page, "Show ", {chkShowTime, chkShowScore, chkVertScrollBar, chkPilesSize}), 0, 1);
  grid->addWidget(MakeColumnGroup(page, "         Right click ", {chkRightFoundations, chkRightTableaus}), 1, 0);
  grid->addWidget(MakeColumnGroup(page, "          Double click ", {chkDoubleFoundations, chkDoubleTableaus}), 1, 1);
  grid->addWidget(MakeColumnGroup(page, "Options ",
                             {chkMainPopupMenu, Note(page, "(Ctrl + Right click on the area)"), chkPartialHiddenCard,
                              Note(page, "(Ctrl + Right click on the card)")}),
                  2, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnAdvanced);
  buttons->addWidget(btnPointers);
  grid->addLayout(buttons, 3, 0, 1, 2);

  // The two hooks are tested once, while the page is being built. A dialog installed later would
  // leave its button disabled, so InstallCustomizeSubDialogs has to run before this.
  DisableUnavailable(btnAdvanced, static_cast<bool>(AdvancedOptionsEditor()));
  DisableUnavailable(btnPointers, static_cast<bool>(PointerChooser()));
  connect(btnAdvanced, &QPushButton::clicked, this, &TfrmCustomize::btnAdvancedClick);
  connect(btnPointers, &QPushButton::clicked, this, &TfrmCustomize::btnPointersClick);
  return page;
}

// Lets the advanced dialog work on a copy of the held values. The copy replaces held_ only when
// the editor returns true, so a cancelled dialog leaves the held values as they were.
void TfrmCustomize::btnAdvancedClick() {
  if (!AdvancedOptionsEditor()) return;
  customize::CustomizeValues edited = held_;
  if (AdvancedOptionsEditor()(this, edited)) held_ = edited;
}

void TfrmCustomize::btnPointersClick() {
  if (!PointerChooser()) return;
  // Override cursors form a stack, so this call needs its matching restore. The restore comes
  // before the chooser opens; otherwise the hourglass would cover the pointer for as long as that
  // dialog is up.
  QApplication::setOverrideCursor(platform::HourglassPointer());
  int code = held_.cursorCode;
  QApplication::restoreOverrideCursor();
  // The chooser receives a local code by reference, and only an accepted choice reaches held_. The
  // other held values are not touched here.
  if (PointerChooser()(this, code)) held_.cursorCode = code;
}
