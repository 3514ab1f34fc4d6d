/*
 * Lets the user name a series and build its ordered game list by copying entries from one list
 * into another. Buttons, double clicks and drops between the lists all end in the same add and
 * remove handlers, which act on the selected rows, and the rows of the right-hand list are the
 * only record of the picks. OK reads them back through SelectedGames, has name and games checked,
 * then saves and closes only when the save succeeded. A caller that edits an existing series loads
 * it with EditSeries before running the dialog and reads SeriesNumber afterwards.
 */
#include "records/widgets/series_editor_form.h"

#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ansi_text.h"
#include "platform/message_box.h"
#include "records/series_definitions.h"
#include "records/widgets/form_parts.h"

namespace {

using records_forms::HourglassCursor;
using records_forms::NamedButton;
using records_forms::NamedLabel;

// Each row carries its game number under this role. The code goes by that number and never by the
// caption, so the text of a row can change without touching what is saved.
constexpr int kGameRole = Qt::UserRole;

void InformEditor(const std::string& text) {
  platform::MessageRequest request;
  request.text = text;
  platform::ShowMessageBox(request);
}

// Both lists are built alike. Extended selection matters because the add and remove handlers work
// on every selected row at once.
QListWidget* NamedList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Entries are dragged to the other list, which decides what a drop means;
  // the dragged list keeps its entries.
  list->setDragEnabled(true);
  list->setDragDropMode(QAbstractItemView::DragDrop);
  // A copy action keeps Qt from removing the dragged rows from their source once the drag ends,
  // which it does after a move.
  list->setDefaultDropAction(Qt::CopyAction);
  list->setMinimumSize(200, 260);
  return list;
}

}  // namespace

// The widgets are made first, then laid out, filled and connected. The games list is filled here
// once and no handler changes it later; only the selection list varies.
TfrmSeriesAdd::TfrmSeriesAdd(std::vector<std::pair<std::string, int>> games, QWidget* owner)
    : C_TAdvancedForm(owner), games_(std::move(games)) {
  const HourglassCursor hourglass;
  setObjectName(QStringLiteral("frmSeriesAdd"));
  setWindowTitle(QStringLiteral("New Series"));
  setModal(true);

  lblName = NamedLabel(this, "lblName", "Series &name:");
  edtname = new QLineEdit(this);
  edtname->setObjectName(QStringLiteral("edtname"));
  // The limit also cuts a name that EditSeries puts in, since QLineEdit applies it to text set by
  // code.
  edtname->setMaxLength(kSeriesNameLength);
  lblName->setBuddy(edtname);
  lblAll = NamedLabel(this, "lblAll", "&Games list:");
  lbAll = NamedList(this, "lbAll");
  lblAll->setBuddy(lbAll);
  lblSelected = NamedLabel(this, "lblSelected", "&Selected games:");
  lbSelected = NamedList(this, "lbSelected");
  lblSelected->setBuddy(lbSelected);
  btnAdd = NamedButton(this, "btnAdd", ">");
  btnRemove = NamedButton(this, "btnRemove", "<");
  btnRemoveAll = NamedButton(this, "btnRemoveAll", "<<");
  for (QPushButton* b : {btnAdd, btnRemove, btnRemoveAll}) b->setFixedWidth(40);
  btnOK = NamedButton(this, "btnOK", "OK");
  btnOK->setDefault(true);
  btnCancel = NamedButton(this, "btnCancel", "Cancel");
  btnAiuto = NamedButton(this, "btnAiuto", "&Help");

  auto* moves = new QVBoxLayout;
  moves->addStretch();
  for (QPushButton* b : {btnAdd, btnRemove, btnRemoveAll}) moves->addWidget(b);
  moves->addStretch();
  auto* lists = new QGridLayout;
  lists->addWidget(lblAll, 0, 0);
  lists->addWidget(lbAll, 1, 0);
  lists->addLayout(moves, 1, 1);
  lists->addWidget(lblSelected, 0, 2);
  lists->addWidget(lbSelected, 1, 2);
  auto* name = new QHBoxLayout;
  name->addWidget(lblName);
  name->addWidget(edtname, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {btnOK, btnCancel, btnAiuto}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(name);
  layout->addLayout(lists, 1);
  layout->addLayout(buttons);

  for (const auto& [gameName, number] : games_) {
    auto* item = new QListWidgetItem(platform::FromAnsi(gameName), lbAll);
    item->setData(kGameRole, number);
  }
  // Qt delivers drag and drop events to a list's viewport, not to the list itself, so the filter
  // has to sit there.
  for (QListWidget* list : {lbAll, lbSelected}) list->viewport()->installEventFilter(this);

  connect(btnAdd, &QPushButton::clicked, this, &TfrmSeriesAdd::btnAddClick);
  connect(btnRemove, &QPushButton::clicked, this, &TfrmSeriesAdd::btnRemoveClick);
  connect(btnRemoveAll, &QPushButton::clicked, this, &TfrmSeriesAdd::btnRemoveAllClick);
  connect(btnOK, &QPushButton::clicked, this, &TfrmSeriesAdd::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnAiuto, &QPushButton::clicked, this, [this] {
    if (showHelp) showHelp(kSeriesEditorHelpContext);
  });
  // The clicked item is not passed on: the double click has already selected its row, and the
  // handlers read the selection.
  connect(lbAll, &QListWidget::itemDoubleClicked, this, [this] { btnAddClick(); });
  connect(lbSelected, &QListWidget::itemDoubleClicked, this, [this] { btnRemoveClick(); });
}

QListWidgetItem* TfrmSeriesAdd::GameItem(int game) const {
  QString caption = QStringLiteral("Game %1").arg(game);  // a game no longer in the list
  for (const auto& [gameName, number] : games_) {
    if (number == game) caption = platform::FromAnsi(gameName);
  }
  auto* item = new QListWidgetItem(caption);
  item->setData(kGameRole, game);
  return item;
}

// Setting seriesNumber_ here is what makes OK store under the existing number rather than as a new
// series. The selection is cleared first, then filled in the given order with repeats kept: games
// 3, 7, 3 give three rows, and SelectedGames returns 3, 7, 3.
void TfrmSeriesAdd::EditSeries(int series, const std::string& name, const std::vector<int>& games) {
  setWindowTitle(QStringLiteral("Edit Series"));
  seriesNumber_ = series;
  edtname->setText(platform::FromAnsi(name));
  lbSelected->clear();
  for (const int game : games) lbSelected->addItem(GameItem(game));
}

std::vector<int> TfrmSeriesAdd::SelectedGames() const {
  std::vector<int> games;
  for (int row = 0; row < lbSelected->count(); ++row) games.push_back(lbSelected->item(row)->data(kGameRole).toInt());
  return games;
}

// Appends a fresh row for each selected game, in the order of the games list and not the order of
// clicking. Nothing looks for a game already picked, which is how one game can appear twice in a
// series.
void TfrmSeriesAdd::btnAddClick() {
  for (int row = 0; row < lbAll->count(); ++row) {
    if (lbAll->item(row)->isSelected()) lbSelected->addItem(GameItem(lbAll->item(row)->data(kGameRole).toInt()));
  }
}

// The games list keeps every game whatever was added, so a removed entry only
// leaves the selection: putting it back would list the game twice.
void TfrmSeriesAdd::btnRemoveClick() {
  // Runs from the last row up because taking a row out shifts the later ones down: with rows 1 and
  // 2 selected, removing 1 first would move 2 into its place and a rising loop would skip it.
  // takeItem hands over ownership, hence the delete.
  for (int row = lbSelected->count() - 1; row >= 0; --row) {
    if (lbSelected->item(row)->isSelected()) delete lbSelected->takeItem(row);
  }
}

void TfrmSeriesAdd::btnRemoveAllClick() { lbSelected->clear(); }

// Each problem shows its message, puts the focus where it can be corrected and leaves the dialog
// open with the entries intact. Saving is reached only with kNone.
void TfrmSeriesAdd::btnOKClick() {
  const std::string name = platform::ToAnsi(edtname->text());
  const std::vector<int> games = SelectedGames();
  switch (CheckSeriesEdit(name, games, seriesNumber_)) {
    case SeriesEditProblem::kEmptyName:
      InformEditor("Please enter at least 1 character.");
      edtname->setFocus();
      return;
    case SeriesEditProblem::kNoGames:
      InformEditor("You haven't selected any game.");
      lbAll->setFocus();
      return;
    case SeriesEditProblem::kNameTaken:
      InformEditor("This Series name already exists.");
      edtname->setFocus();
      return;
    case SeriesEditProblem::kForbiddenCharacter:
      InformEditor("A Series name cannot hold the characters [ ] =, control characters or characters outside the "
             "Western European alphabet.");
      edtname->setFocus();
      return;
    case SeriesEditProblem::kNone:
      break;
  }
  // Works on a copy, so seriesNumber_ changes only after a successful save and a failed one can be
  // tried again from the same state.
  int series = seriesNumber_;
  switch (SaveUserSeries(series, name, games)) {
    case SeriesSaveResult::kSaved:
      seriesNumber_ = series;
      accept();
      return;
    case SeriesSaveResult::kNoFreeNumber:
      InformEditor("There is no free number for a new Series (numbers 5000 to 9999 are all used).\n"
             "Delete a Series you no longer need, then save this one again.");
      return;
    case SeriesSaveResult::kNotWritten:  // the write error has been shown
      return;
  }
}

// Turns a drop into a call of the add or remove handler. Returning true keeps the event from the
// list, which would otherwise insert the dragged rows itself. The drop position plays no part:
// added games go to the end.
bool TfrmSeriesAdd::eventFilter(QObject* watched, QEvent* event) {
  QListWidget* target = watched == lbAll->viewport() ? lbAll : watched == lbSelected->viewport() ? lbSelected : nullptr;
  if (target == nullptr) return C_TAdvancedForm::eventFilter(watched, event);
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  // Qt derives the drag enter and drag move events from QDropEvent, so one cast serves all three
  // types let through above.
  auto* drop = static_cast<QDropEvent*>(event);
  // source() is null for a drag from another program, and the cast gives null for a widget that is
  // not a list; both are refused below.
  QListWidget* source = qobject_cast<QListWidget*>(drop->source());
  // Only a drag from the other list means something here.
  if (source == nullptr || source == target) {
    drop->ignore();
    return true;
  }
  drop->setDropAction(Qt::CopyAction);
  drop->accept();
  if (type == QEvent::Drop) {
    if (target == lbSelected) btnAddClick();
    else btnRemoveClick();
  }
  return true;
}
