/*
 * Shows the game log in a grid narrowed by two drop-down lists and lets a listed game be dealt
 * again. The first showing reads the log into the grid's model; a later change in a list filters
 * the lines held there, and both ways end in ShowFilledGrid. Play does not deal in its click
 * handler: it stores the choice in pendingPlay_ and ends the modal run. Run then hides the calling
 * form, tries the deal and either returns or opens the window again. ShowLogStatistics fills the
 * lists before it calls Run.
 */
#include "records/widgets/statis_log_form.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/messages_delays.h"
#include "foundation/widgets/drop_down_list.h"
#include "foundation/widgets/wait_cursor.h"
#include "platform/ansi_text.h"
#include "records/stat_log_view.h"
#include "records/widgets/clear_dialogs.h"
#include "records/widgets/form_parts.h"
#include "records/widgets/stat_log_grid.h"

namespace {

constexpr int kGridVisibleRows = 18;
// CurrentRow answers this when the grid has no current row.
constexpr int kNoRow = -1;

// Not editable, so the current text is one of the entries and can go to the filter as it stands.
QComboBox* DropDownList(QWidget* parent, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setEditable(false);
  return box;
}

// Signals stay blocked while the entries change: clearing and refilling moves the current index,
// and currentIndexChanged would run FilterLogGrid, which reads the whole log when nothing is
// filled yet. The all entry takes index 0, so two further entries stand at 1 and 2.
void FillChoices(QComboBox* box, const char* allEntry, const StringList& entries) {
  const QSignalBlocker quiet(box);
  box->clear();
  box->addItem(QString::fromLatin1(allEntry));
  for (const std::string& entry : entries) box->addItem(platform::FromAnsi(entry));
  box->setCurrentIndex(0);
}

// The all entry comes back as its plain text too; telling it from a real name is left to
// StatLogFilterOf.
std::string ChosenText(const QComboBox* box) { return platform::ToAnsi(box->currentText()); }

}  // namespace

TfrmStatisLog::TfrmStatisLog(StatisLogActions actions, QWidget* owner)
    : C_TAdvancedForm(owner), actions_(std::move(actions)) {
  using records_forms::NamedButton;
  using records_forms::NamedLabel;
  setObjectName(QStringLiteral("frmStatisLog"));
  setWindowTitle(QStringLiteral("Log statistics"));
  // mnuClearstatisticsClick calls clearValues without a test, so it must be set from here on; the
  // other callbacks may stay empty and are tested where they are used.
  if (!actions_.clearValues) actions_.clearValues = [](QWidget* o) { ShowClearValuesDialog(o); };

  lblPlayers = NamedLabel(this, "lblPlayers", "&Player:");
  cboPlayers = DropDownList(this, "cboPlayers");
  lblPlayers->setBuddy(cboPlayers);
  lblGames = NamedLabel(this, "lblGames", "&Game:");
  cboGames = DropDownList(this, "cboGames");
  LimitDropDownLines(cboGames, kStatisLogGameLines);
  lblGames->setBuddy(cboGames);
  FillChoices(cboPlayers, kAllPlayersEntry, {});
  FillChoices(cboGames, kAllGamesEntry, {});
  btnPlay = NamedButton(this, "btnPlay", "Play the &selected game");
  // Off until stgLogSelectCell finds a game name in the current row.
  btnPlay->setEnabled(false);

  stgLog = new TStatLogGrid(this);
  stgLog->setObjectName(QStringLiteral("stgLog"));
  lblLogContains = NamedLabel(this, "lblLogContains", "The Log contains");
  lblRecCount = NamedLabel(this, "lblRecCount", "");
  btnOK = NamedButton(this, "btnOK", "Close");
  btnOK->setDefault(true);
  btnAiuto = NamedButton(this, "btnAiuto", "&?");

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  mnuClearstatistics = PopupMenu1->addAction(QStringLiteral("Clear values..."));
  mnuClearstatistics->setObjectName(QStringLiteral("mnuClearstatistics"));

  auto* choices = new QHBoxLayout;
  choices->addWidget(lblPlayers);
  choices->addWidget(cboPlayers, 1);
  choices->addSpacing(12);
  choices->addWidget(lblGames);
  choices->addWidget(cboGames, 2);
  choices->addSpacing(12);
  choices->addWidget(btnPlay);
  auto* bottom = new QHBoxLayout;
  // "The Log contains 13 record(s).": one blank's width between the two.
  auto* count = new QHBoxLayout;
  count->setSpacing(lblLogContains->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
  count->addWidget(lblLogContains);
  count->addWidget(lblRecCount);
  bottom->addLayout(count);
  bottom->addStretch(1);
  bottom->addWidget(btnAiuto);
  bottom->addWidget(btnOK);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addWidget(stgLog, 1);
  layout->addLayout(bottom);
  stgLog->setMinimumWidth(stgLog->FullWidth());
  // 18 rows and two heights more: 20 default row heights in all.
  stgLog->setMinimumHeight(stgLog->verticalHeader()->defaultSectionSize() * (kGridVisibleRows + 2));

  // The form and the grid share one menu. w is captured by value, so each connection keeps the
  // widget it was made for.
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(stgLog)}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& at) { PopupMenu1->popup(w->mapToGlobal(at)); });
  }
  connect(mnuClearstatistics, &QAction::triggered, this, &TfrmStatisLog::mnuClearstatisticsClick);
  // The log is read once a showing; the lists only choose among its lines.
  connect(cboPlayers, &QComboBox::currentIndexChanged, this, [this] { FilterLogGrid(); });
  connect(cboGames, &QComboBox::currentIndexChanged, this, [this] { FilterLogGrid(); });
  // Tied to the selection model the grid has now: a later setModel on the grid would bring in
  // another one, and Play would no longer follow the current row.
  connect(stgLog->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { stgLogSelectCell(); });
  connect(btnPlay, &QPushButton::clicked, this, &TfrmStatisLog::btnPlayClick);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnAiuto, &QPushButton::clicked, this, [this] {
    if (actions_.showHelp) actions_.showHelp(kStatisLogHelpContext);
  });
}

// Both lists go back to their all entry without a signal, so a grid already filled keeps the lines
// of the earlier choice until the next filter or fill.
void TfrmStatisLog::SetChoices(const StringList& players, const StringList& games) {
  FillChoices(cboPlayers, kAllPlayersEntry, players);
  FillChoices(cboGames, kAllGamesEntry, games);
}

void TfrmStatisLog::showEvent(QShowEvent* e) {
  C_TAdvancedForm::showEvent(e);
  // Coming back after a declined Play keeps the grid as it was.
  if (!filled_) FillLogGrid();
}

void TfrmStatisLog::FillLogGrid() {
  const WaitCursor hourglass;
  stgLog->ForgetSort();
  stgLog->LogModel()->Fill(StatLogLines::FromFile(), StatLogFilterOf(ChosenText(cboPlayers), ChosenText(cboGames)));
  ShowFilledGrid();
}

// A header sort is dropped here as in FillLogGrid, because the model lists the filtered lines
// newest first again.
void TfrmStatisLog::FilterLogGrid() {
  if (!filled_) {  // nothing read yet
    FillLogGrid();
    return;
  }
  const WaitCursor hourglass;
  stgLog->ForgetSort();
  stgLog->LogModel()->Filter(StatLogFilterOf(ChosenText(cboPlayers), ChosenText(cboGames)));
  ShowFilledGrid();
}

void TfrmStatisLog::ShowFilledGrid() {
  filled_ = true;
  StatLogGridModel* model = stgLog->LogModel();
  lblRecCount->setText(QString::fromLatin1(StatLogRecordCountText(model->ShownCount())));
  stgLog->FitColumns();
  // The minimum can grow but not shrink, so a filter that leaves shorter texts does not change the
  // least width of the window.
  stgLog->setMinimumWidth(std::max(stgLog->minimumWidth(), stgLog->FullWidth()));
  stgLog->SelectRow(0);
  // Called directly because the current row can stay 0 while another line moves into it, a change
  // currentRowChanged need not report.
  stgLogSelectCell();
}

// With no current row, or on the one empty row of an empty list, Cell gives an empty text and Play
// goes off.
void TfrmStatisLog::stgLogSelectCell() {
  const std::string game = stgLog->LogModel()->Cell(stat_log_column::kGame, stgLog->CurrentRow());
  btnPlay->setEnabled(!TrimRightBlanks(game).empty());
}

void TfrmStatisLog::btnPlayClick() {
  const int row = stgLog->CurrentRow();
  const std::string_view line = stgLog->LogModel()->Line(row);
  // An empty list still has a row to select, so the row number alone does not prove that there is
  // a game.
  if (row == kNoRow || line.empty()) return;
  PendingPlay play{-1, StatLogGameName(line), StatLogDealNumber(line)};
  // Checked before the running game is touched: a game deleted since it was
  // logged, or a damaged deal number, must not cost the player that game.
  play.game = actions_.gameNumberOf ? actions_.gameNumberOf(play.name) : -1;
  // Without gameNumberOf the number is -1 and the play is refused here; 0 passes as a game.
  if (play.game < 0) {
    ShowInfo("The game \"" + play.name + "\" is no longer in the list of games.");
    return;
  }
  if (!IsPlayableDealNumber(play.deal)) {
    ShowInfo("The deal number \"" + play.deal + "\" of this game is not valid: it cannot be played again.");
    return;
  }
  // The modal run ends here; Run plays the deal with this window out of sight.
  pendingPlay_ = std::move(play);
  // Set before the deal has been tried; Run takes it back when playDeal refuses.
  closeFlag_ = true;
  accept();
}

// Each turn of the loop is one press of Play. Play, a refused deal, then Close: the first exec
// leaves pendingPlay_ set, playDeal gives false, closeFlag_ is cleared, the second exec leaves
// pendingPlay_ empty, and Run returns false.
bool TfrmStatisLog::Run() {
  exec();
  while (pendingPlay_) {
    const PendingPlay play = *pendingPlay_;
    // Emptied before the deal: left set, it would try the same deal again once the window is
    // closed after a refusal.
    pendingPlay_.reset();
    // Remembered so that a calling form that was already hidden is not brought up afterwards.
    const bool callerShown = callingForm_ && callingForm_->isVisible();
    if (callerShown) records_forms::SetShownKeepingModalRun(callingForm_, false);
    if (actions_.repaintMainWindows) actions_.repaintMainWindows();
    if (actions_.playDeal && actions_.playDeal(play.game, play.name, play.deal)) {
      // Visible again for its opener to close: a dialog hidden behind its
      // back would not end its modal run. Nothing is painted in between.
      if (callerShown) records_forms::SetShownKeepingModalRun(callingForm_, true);
      return true;
    }
    // The running game stays: everything comes back as it was.
    if (callerShown) records_forms::SetShownKeepingModalRun(callingForm_, true);
    if (actions_.repaintMainWindows) actions_.repaintMainWindows();
    closeFlag_ = false;
    exec();
  }
  return closeFlag_;
}

// The log is read again whatever the clearing dialog did. The lists keep their choices; the first
// row is selected anew.
void TfrmStatisLog::mnuClearstatisticsClick() {
  actions_.clearValues(this);
  update();
  FillLogGrid();
}

void TfrmStatisLog::closeEvent(QCloseEvent* e) {
  C_TAdvancedForm::closeEvent(e);
  if (actions_.repaintMainWindows) actions_.repaintMainWindows();
}

bool ShowLogStatistics(StatisLogActions actions, const StringList& players, const StringList& games,
                       QWidget* callingForm, QWidget* owner) {
  // The actions move into the dialog and go with it, but this repaint comes after the deletion, so
  // it needs its own copy.
  auto repaint = actions.repaintMainWindows;
  TfrmStatisLog* dialog = nullptr;
  {
    // The block ends the wait cursor before the modal run starts.
    const WaitCursor hourglass;
    dialog = new TfrmStatisLog(std::move(actions), owner);
  }
  dialog->SetChoices(players, games);
  dialog->SetCallingForm(callingForm);
  const bool closeFlag = dialog->Run();
  delete dialog;
  if (repaint) repaint();
  return closeFlag;
}
