/*
 * Builds a tabbed dialog and carries a set of option values into its controls and back.
 * EditAdvancedOptions fixes the order: construct, LoadValues, exec, and ReadValues only when
 * btnOKClick has set okFlag. btnOKClick also turns the list of games into autoplayTexts, which
 * ReadValues copies, so reading without that step would miss the player's choices. The radio
 * button handlers keep dependent controls in step and are also called directly when values are
 * loaded, because setting a button from code does not emit clicked.
 */
#include "customisation/widgets/options_advanced_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "customisation/advanced_options.h"
#include "customisation/widgets/customize_controls.h"
#include "foundation/cfg_record.h"
#include "foundation/widgets/main_windows.h"
#include "platform/ansi_text.h"
#include "view/pile_markers.h"

using namespace customize;
using namespace customize_controls;

namespace {

constexpr int kAdvancedHelpContext = 5975;
// Item data role under which each row of the games list carries its game number, so that OK can
// pair a tick with its game without relying on the row.
constexpr int kNumberRole = Qt::UserRole + 1;
constexpr int kMarkSampleWidth = 18;
constexpr QSize kPreviewSize(71, 96);
constexpr const char* kAdvancedNotAvailable = "Not available yet";

QRadioButton* Radio(QWidget* parent, const char* name, const char* caption) {
  return Named(new QRadioButton(QString::fromLatin1(caption), parent), name);
}
// A page whose controls stand one under the other in a titled group, with
// an optional label above the group.
QWidget* ColumnPage(const char* label, const char* groupCaption, std::initializer_list<QWidget*> rows,
                    QWidget* page = new QWidget) {
  // The layout belongs to the page, so a caller can add more below the group through
  // page->layout(), as the Autoplay and Statistics pages do.
  auto* layout = new QVBoxLayout(page);
  if (label) layout->addWidget(new QLabel(QString::fromLatin1(label), page));
  auto* group = new QGroupBox(QString::fromLatin1(groupCaption), page);
  auto* column = new QVBoxLayout(group);
  for (QWidget* row : rows) {
    // The rows were created as children of the dialog. Radio buttons exclude each other among
    // siblings, so moving them into their own group box keeps the autoplay pair and the exit pair
    // independent; left under one parent, checking one pair would clear the other.
    row->setParent(group);
    column->addWidget(row);
  }
  column->addStretch(1);
  layout->addWidget(group, 1);
  return page;
}

// Draws one mark style as a framed sample with a margin of two pixels on each side. drawRect with
// a one-pixel pen covers one pixel more than the width and height it is given, hence the smaller
// numbers: at height 20 the mark is 18 by 16 and the frame is asked for as 17 by 15.
QIcon MarkIcon(int style, int height) {
  QImage sample(kMarkSampleWidth + 4, height, QImage::Format_RGB32);
  sample.fill(Qt::white);
  DrawFoundationMark(2, 2, kMarkSampleWidth, height - 4, sample, style, 0, true);
  QPainter(&sample).drawRect(2, 2, kMarkSampleWidth - 1, height - 5);
  return QIcon(QPixmap::fromImage(sample));
}

QIcon ColourIcon(const MarkColour& colour) {
  QPixmap swatch(24, 12);
  swatch.fill(QColor(colour.red, colour.green, colour.blue));
  // For the same reason 23 by 11 outlines the whole 24 by 12 swatch, which keeps a pale colour
  // visible against the list.
  QPainter(&swatch).drawRect(0, 0, 23, 11);
  return QIcon(swatch);
}

}  // namespace

// Returns a reference to a single function object shared by all instances, created on first use,
// so the program can assign to it at any point in its startup.
std::function<void(QWidget*)>& TfrmOptionsAdvanced::ClearValuesDialog() {
  static std::function<void(QWidget*)> dialog;
  return dialog;
}

TfrmOptionsAdvanced::TfrmOptionsAdvanced(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmOptionsAdvanced"));
  setWindowTitle(QStringLiteral("Advanced options"));
  auto* layout = new QVBoxLayout(this);
  PageControl1 = Named(new QTabWidget(this), "PageControl1");
  PageControl1->addTab(BuildUndoPage(), QStringLiteral("&Undo and Redo"));
  PageControl1->addTab(BuildDialogPage(), QStringLiteral("&Dialog box"));
  PageControl1->addTab(BuildHighlightsPage(), QStringLiteral("H&ighlights"));
  PageControl1->addTab(BuildAutoplayPage(), QStringLiteral("&Autoplay"));
  PageControl1->addTab(BuildHoldAndExitPage(), QStringLiteral("&Hold and exit"));
  PageControl1->addTab(BuildStatisticsPage(), QStringLiteral("&Statistics"));
  layout->addWidget(PageControl1);
  // MakeOkCancelRow fills in btnOK and btncancel, so it has to come before the connections below.
  QHBoxLayout* buttons = MakeOkCancelRow(this, btnOK, btncancel, "btncancel");
  btnHelp = MakeButton(this, "btnHelp", "&?");
  buttons->insertWidget(0, btnHelp);
  layout->addLayout(buttons);
  connect(btnOK, &QPushButton::clicked, this, &TfrmOptionsAdvanced::btnOKClick);
  connect(btncancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnHelp, &QPushButton::clicked, this, &TfrmOptionsAdvanced::btnHelpClick);
  // Starting state until LoadValues is called. setChecked does not emit clicked, so the handler
  // that hides the games list is called by hand.
  rbAutoPlayAll->setChecked(true);
  rbAutoPlayAllClick();
  resize(580, 400);
}

// The button ids 0, 1 and 2 follow the order in the loop and are the very numbers kept in
// undoLevel. Reordering the buttons would change the meaning of values already stored.
QWidget* TfrmOptionsAdvanced::BuildUndoPage() {
  rbUndoUnlimited = Radio(this, "rbUndoUnlimited", "U&nlimited levels");
  rbUndoOne = Radio(this, "rbUndoOne", "Only one &undo/redo");
  rbUndoDisable = Radio(this, "rbUndoDisable", "Di&sable");
  rgUndoOptions = new QButtonGroup(this);
  rgUndoOptions->setObjectName(QStringLiteral("rgUndoOptions"));
  int index = 0;
  for (QRadioButton* button : {rbUndoUnlimited, rbUndoOne, rbUndoDisable}) rgUndoOptions->addButton(button, index++);
  return ColumnPage("Set the level of the Undo/Redo option:", "Undo/Redo options ",
                    {rbUndoUnlimited, rbUndoOne, rbUndoDisable});
}

QWidget* TfrmOptionsAdvanced::BuildDialogPage() {
  chkConfirmOnExit = MakeCheck(this, "chkConfirmOnExit", "Confirm on e&xit");
  chkConfirmQuitGame = MakeCheck(this, "chkConfirmQuitGame", "C&onfirm quit game");
  chkConfirmEnterHiScores = MakeCheck(this, "chkConfirmEnterHiScores", "Enter &Hi-Scores");
  chkShowTipsOfTheDay = MakeCheck(this, "chkShowTipsOfTheDay", "Sho&w the Tip of the Day at startup");
  return ColumnPage(nullptr, "Dialog box list ",
                    {chkConfirmOnExit, chkConfirmQuitGame, chkConfirmEnterHiScores, chkShowTipsOfTheDay});
}

QWidget* TfrmOptionsAdvanced::BuildHighlightsPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->addWidget(new QLabel(QStringLiteral("Foundation completed"), page), 0, 0, 1, 2);
  cboMarkFoundation = Named(new QComboBox(page), "cboMarkFoundation");
  cboColorFoundation = Named(new QComboBox(page), "cboColorFoundation");
  const int itemHeight = cboMarkFoundation->fontMetrics().height() + 6;
  cboMarkFoundation->setIconSize(QSize(kMarkSampleWidth + 4, itemHeight));
  // Each item's index is its style number, both for DrawFoundationMark and in highlightMark, so
  // the items must stay in the order of kFoundationMarkNames. The colour box below follows its
  // table in the same way.
  for (size_t style = 0; style < kFoundationMarkNames.size(); ++style)
    cboMarkFoundation->addItem(MarkIcon(static_cast<int>(style), itemHeight),
                               QString::fromLatin1(kFoundationMarkNames[style]));
  for (const MarkColour& colour : kFoundationMarkColours)
    cboColorFoundation->addItem(ColourIcon(colour), QString::fromLatin1(colour.name));
  auto* markLabel = new QLabel(QStringLiteral("&Mark:"), page);
  markLabel->setBuddy(cboMarkFoundation);
  lblColorFoundation = Named(new QLabel(QStringLiteral("&Color: "), page), "lblColorFoundation");
  lblColorFoundation->setBuddy(cboColorFoundation);
  grid->addWidget(markLabel, 1, 0);
  grid->addWidget(cboMarkFoundation, 1, 1);
  grid->addWidget(lblColorFoundation, 2, 0);
  grid->addWidget(cboColorFoundation, 2, 1);
  auto* previewGroup = new QGroupBox(QStringLiteral("Preview "), page);
  auto* previewLayout = new QVBoxLayout(previewGroup);
  imgPreviewFoundation = Named(new QLabel(previewGroup), "imgPreviewFoundation");
  imgPreviewFoundation->setFixedSize(kPreviewSize);
  previewLayout->addWidget(imgPreviewFoundation, 0, Qt::AlignCenter);
  grid->addWidget(previewGroup, 1, 2, 3, 1, Qt::AlignTop);
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(1, 1);
  // Connected only after the boxes are filled and the labels exist. The first item added to an
  // empty combo box becomes current and emits this signal, and the handler would then use
  // lblColorFoundation and imgPreviewFoundation while they are still null.
  connect(cboMarkFoundation, &QComboBox::currentIndexChanged, this, &TfrmOptionsAdvanced::cboMarkFoundationChange);
  connect(cboColorFoundation, &QComboBox::currentIndexChanged, this, &TfrmOptionsAdvanced::UpdateFoundationPreview);
  return page;
}

QWidget* TfrmOptionsAdvanced::BuildAutoplayPage() {
  rbAutoPlayAll = Radio(this, "rbAutoPlayAll", "\"On/Off\" in all solitaire games");
  rbAutoplayEachGame = Radio(this, "rbAutoplayEachGame", "Customize \"On/Off\" for each solitaire game");
  lbAutoplayGames = Named(new QListWidget(this), "lbAutoplayGames");
  connect(rbAutoPlayAll, &QRadioButton::clicked, this, &TfrmOptionsAdvanced::rbAutoPlayAllClick);
  connect(rbAutoplayEachGame, &QRadioButton::clicked, this, &TfrmOptionsAdvanced::rbAutoplayEachGameClick);
  QWidget* page = ColumnPage(nullptr, "Set the Autoplay function: ", {rbAutoPlayAll, rbAutoplayEachGame});
  page->layout()->addWidget(lbAutoplayGames);
  lbAutoplayGames->setParent(page);
  return page;
}

QWidget* TfrmOptionsAdvanced::BuildHoldAndExitPage() {
  rbSaveAndExitSignal = Radio(this, "rbSaveAndExitSignal", "&Display a message for any unfinished games");
  rbSaveAndExitNone = Radio(this, "rbSaveAndExitNone", "&Never display a message and:");
  cboSaveAndExitNone = Named(new QComboBox(this), "cboSaveAndExitNone");
  // The index is what saveAndExitType holds: 0 abandons the game, 1 keeps it for later. New
  // choices belong at the end.
  cboSaveAndExitNone->addItems({QStringLiteral("abandon the game (1 loss)"),
                                QStringLiteral("finish the game later (no loss)")});
  connect(rbSaveAndExitSignal, &QRadioButton::clicked, this, &TfrmOptionsAdvanced::rbSaveAndExitSignalClick);
  connect(rbSaveAndExitNone, &QRadioButton::clicked, this, &TfrmOptionsAdvanced::rbSaveAndExitNoneClick);
  return ColumnPage(nullptr, "What would you like to do upon exiting? ",
                    {rbSaveAndExitSignal, rbSaveAndExitNone, cboSaveAndExitNone});
}

QWidget* TfrmOptionsAdvanced::BuildStatisticsPage() {
  auto* page = new QWidget;
  chkDisableStatistics = MakeCheck(this, "chkDisableStatistics", "&Disable all statistics");
  btnClearValues = MakeButton(this, "btnClearValues", "Clear &values...");
  // Passes in its own page instead of taking a new one, so that the second group can be added to
  // the same layout.
  ColumnPage(nullptr, "Statistics on/off ", {chkDisableStatistics}, page);
  auto* clear = new QGroupBox(QStringLiteral("Clear statistics values "), page);
  auto* clearLayout = new QHBoxLayout(clear);
  btnClearValues->setParent(clear);
  clearLayout->addWidget(btnClearValues);
  clearLayout->addStretch(1);
  page->layout()->addWidget(clear);
  // Decides the button's state once, at construction, so the hook has to be set before the dialog
  // is created. The click handler looks the hook up again and does nothing if it has been emptied
  // meanwhile.
  const bool canClear = static_cast<bool>(ClearValuesDialog());
  btnClearValues->setEnabled(canClear);
  if (!canClear) btnClearValues->setToolTip(QString::fromLatin1(kAdvancedNotAvailable));
  connect(btnClearValues, &QPushButton::clicked, this, [this] {
    if (ClearValuesDialog()) ClearValuesDialog()(this);
  });
  return page;
}

// Fills every page from the values and rebuilds the games list, clearing it first so that a second
// call does not double the rows.
void TfrmOptionsAdvanced::LoadValues(const CustomizeValues& v, const std::vector<AutoplayChoice>& games) {
  // button() returns null for an id outside 0 to 2, and then no undo choice is checked.
  if (QAbstractButton* undo = rgUndoOptions->button(v.undoLevel)) undo->setChecked(true);
  chkConfirmOnExit->setChecked(v.confirmQuit);
  chkConfirmQuitGame->setChecked(v.confirmQuitGame);
  chkConfirmEnterHiScores->setChecked(v.confirmEnterHiScores);
  chkShowTipsOfTheDay->setChecked(v.tipsStartUp);
  cboMarkFoundation->setCurrentIndex(v.highlightMark);
  cboColorFoundation->setCurrentIndex(v.highlightColour);
  (v.autoplayMode == kAutoplayEachGame ? rbAutoplayEachGame : rbAutoPlayAll)->setChecked(true);
  (v.saveAndExitMessage ? rbSaveAndExitSignal : rbSaveAndExitNone)->setChecked(true);
  cboSaveAndExitNone->setCurrentIndex(v.saveAndExitType);
  chkDisableStatistics->setChecked(v.statisticsDisabled);
  games_ = games;
  lbAutoplayGames->clear();
  for (const AutoplayChoice& game : games) {
    // Constructing the item with the list as parent appends it and hands over ownership, so
    // nothing here deletes it.
    auto* item = new QListWidgetItem(platform::FromAnsi(game.name), lbAutoplayGames);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(game.on ? Qt::Checked : Qt::Unchecked);
    item->setData(kNumberRole, game.number);
  }
  // The checks above were set from code and emitted no clicked signal, so the matching handlers
  // are run here to show or hide the games list and to enable or disable the exit choice.
  v.autoplayMode == kAutoplayEachGame ? rbAutoplayEachGameClick() : rbAutoPlayAllClick();
  v.saveAndExitMessage ? rbSaveAndExitSignalClick() : rbSaveAndExitNoneClick();
  // Needed even though the box has a change signal: setting index 0 when 0 is already current
  // emits nothing, and the colour box would keep a wrong enabled state.
  cboMarkFoundationChange();
}

// Meant to be called after btnOKClick, which prepares autoplayTexts; the remaining values come
// straight from the controls.
void TfrmOptionsAdvanced::ReadValues(CustomizeValues& v) const {
  // checkedId() is -1 when nothing is checked. An undoLevel of 5 loads with no button checked and,
  // if the player picks none, comes back as 0, unlimited.
  v.undoLevel = std::max(0, rgUndoOptions->checkedId());
  v.confirmQuit = chkConfirmOnExit->isChecked();
  v.confirmQuitGame = chkConfirmQuitGame->isChecked();
  v.confirmEnterHiScores = chkConfirmEnterHiScores->isChecked();
  v.tipsStartUp = chkShowTipsOfTheDay->isChecked();
  v.highlightMark = cboMarkFoundation->currentIndex();
  v.highlightColour = cboColorFoundation->currentIndex();
  v.autoplayMode = rbAutoPlayAll->isChecked() ? kAutoplayAllGames : kAutoplayEachGame;
  v.saveAndExitMessage = rbSaveAndExitSignal->isChecked();
  v.saveAndExitType = cboSaveAndExitNone->currentIndex();
  v.statisticsDisabled = chkDisableStatistics->isChecked();
  v.autoplayGames = autoplayTexts.games;
  v.autoplayCustom = autoplayTexts.customGames;
}

// Collects the ticks before accept() ends the dialog. The list is read even when one setting
// covers all games: it is merely hidden then, so the choices made game by game are kept for a
// later switch back.
void TfrmOptionsAdvanced::btnOKClick() {
  okFlag = true;
  std::vector<AutoplayChoice> choices;
  for (int i = 0; i < lbAutoplayGames->count(); ++i) {
    const QListWidgetItem* item = lbAutoplayGames->item(i);
    choices.push_back({platform::ToAnsi(item->text()), item->data(kNumberRole).toInt(),
                       item->checkState() == Qt::Checked});
  }
  autoplayTexts = BuildAutoplayTexts(choices);
  accept();
}

// A colour has meaning only with a mark, so both the colour box and its label are disabled for "no
// mark". Their index is kept and comes back into use when a mark is chosen.
void TfrmOptionsAdvanced::cboMarkFoundationChange() {
  const bool marked = cboMarkFoundation->currentIndex() > kNoFoundationMark;
  lblColorFoundation->setEnabled(marked);
  cboColorFoundation->setEnabled(marked);
  UpdateFoundationPreview();
}

void TfrmOptionsAdvanced::UpdateFoundationPreview() {
  // The label got its size from setFixedSize, so this also works before the dialog is shown. The
  // image is one pixel larger each way, 72 by 97 for a label of 71 by 96.
  QImage preview(imgPreviewFoundation->width() + 1, imgPreviewFoundation->height() + 1, QImage::Format_RGB32);
  preview.fill(palette().color(QPalette::Button));
  // currentIndex() is -1 when nothing is selected; max turns that into entry 0 so that a negative
  // style or colour is not passed on.
  DrawFoundationMark(0, 0, preview.width(), preview.height(), preview, std::max(0, cboMarkFoundation->currentIndex()),
                     std::max(0, cboColorFoundation->currentIndex()), true);
  imgPreviewFoundation->setPixmap(QPixmap::fromImage(preview));
}

// Hiding the list leaves its items and ticks in place, which btnOKClick relies on.
void TfrmOptionsAdvanced::rbAutoPlayAllClick() {
  lbAutoplayGames->setEnabled(false);
  lbAutoplayGames->setVisible(false);
}

void TfrmOptionsAdvanced::rbAutoplayEachGameClick() {
  lbAutoplayGames->setEnabled(true);
  lbAutoplayGames->setVisible(true);
}

// The choice to abandon or finish later applies only when no message is shown. Disabling the box
// does not reset it, and ReadValues still stores its index.
void TfrmOptionsAdvanced::rbSaveAndExitSignalClick() { cboSaveAndExitNone->setEnabled(false); }
void TfrmOptionsAdvanced::rbSaveAndExitNoneClick() { cboSaveAndExitNone->setEnabled(true); }

void TfrmOptionsAdvanced::btnHelpClick() {
  ShowDialogHelp(kAdvancedHelpContext);
}

// The background of the preview comes from the palette, so it is drawn again with the colours in
// force when the dialog appears.
void TfrmOptionsAdvanced::showEvent(QShowEvent* e) {
  UpdateFoundationPreview();
  C_TAdvancedForm::showEvent(e);
}

// The values are written only after OK; on any other way out the caller's copy stays as it was.
// The dialog is a local object that outlives exec(), so its controls can still be read afterwards.
// The main windows are repainted whichever way it closed.
bool EditAdvancedOptions(QWidget* owner, CustomizeValues& values) {
  TfrmOptionsAdvanced dialog(owner);
  dialog.LoadValues(values, BuildAutoplayChoices(values.autoplayGames, values.autoplayCustom));
  dialog.exec();
  RepaintMainWindows();
  if (!dialog.okFlag) return false;
  dialog.ReadValues(values);
  return true;
}
