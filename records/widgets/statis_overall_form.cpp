/*
 * Three dialogs around the overall score: a ranking of players, the games of one player, and a
 * page that offers a player's publishing code for copying. The ranking reads the scores into
 * ranking_ and finds the selected player again by name, since the grid can be sorted. Details
 * receives the windows to hide while a game is played; when a game was started, the ranking closes
 * its calling form and then itself. Publishing takes the ranking's place on the screen until it is
 * closed. After a dialog has been out of sight it is shown again before its modal run ends or goes
 * on.
 */
#include "records/widgets/statis_overall_form.h"

#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/maker_addresses.h"
#include "foundation/text_utils.h"
#include "foundation/widgets/sort_grid.h"
#include "platform/ansi_text.h"
#include "platform/shell_open.h"
#include "records/widgets/clear_dialogs.h"
#include "records/widgets/form_parts.h"
#include "records/widgets/hi_score_parts.h"

namespace {

using records_forms::HourglassCursor;
using records_forms::NamedButton;
using records_forms::NamedLabel;
using records_forms::SetShownKeepingModalRun;

// The player's column belongs to the ranking grid, the game's column to the details grid.
constexpr int kPlayerColumn = 1;
constexpr int kGameColumn = 0;
// Row 0 holds the header, so data index i stands in grid row i + 1.
constexpr int kFirstDataRow = 1;
// Rows the ranking shows even with fewer players, as the empty places of a table.
constexpr int kRankingRows = 10;
constexpr int kDetailsVisibleRows = 16;
// The number of widths also sets the number of columns in NewGrid, so an entry added here needs a
// cell in the header and in the rows as well.
const std::vector<int> kRankingWidths{36, 190, 100, 90};
const std::vector<int> kDetailsWidths{210, 70, 44, 80};

QString QOverall(const std::string& text) { return platform::FromAnsi(text); }

// A read-only grid of whole rows, wide enough for its columns, showing the
// header and that many rows.
TSortGrid* NewGrid(QWidget* parent, const char* name, const std::vector<int>& widths, const char* alignment,
                   int visibleRows) {
  TSortGrid* grid = hi_score_parts::NewHiScoreGrid(parent, static_cast<int>(widths.size()), widths, alignment);
  grid->setObjectName(QString::fromLatin1(name));
  // Two row heights are added to the visible rows: 10 ranking rows ask for 12 heights, 16 details
  // rows for 18.
  grid->setMinimumHeight(grid->DefaultRowHeight() * (visibleRows + 2));
  return grid;
}

// The array's size sets how many columns are written, from column 0 on; the grid must have at
// least that many.
template <size_t N>
void SetRow(TSortGrid* grid, int row, const std::array<std::string, N>& cells) {
  for (size_t col = 0; col < N; ++col) grid->SetCell(static_cast<int>(col), row, cells[col]);
}

}  // namespace

// ---------------------------------------------------------------------------
// The ranking

std::function<void(QDialog&)>& TfrmStatisOverall::DetailsShownForTesting() {
  // One hook for the whole program, empty until it is set. btnDetailsClick calls it after the
  // details dialog is built and before its exec, which would block.
  static std::function<void(QDialog&)> hook;
  return hook;
}

TfrmStatisOverall::TfrmStatisOverall(OverallScoreActions actions, QWidget* owner)
    : C_TAdvancedForm(owner), actions_(std::move(actions)) {
  setObjectName(QStringLiteral("frmStatisOverall"));
  setWindowTitle(QStringLiteral("Publish your score to: \"Overall Score\" Champions"));
  // mnuClearScoresClick calls clearValues without a test, so an empty one is replaced here.
  if (!actions_.clearValues) actions_.clearValues = [](QWidget* o) { ShowClearValuesDialog(o); };
  const std::string championship = "[Program_sw] Champions:";
  lblChampionship = NamedLabel(this, "lblChampionship", "");
  // Without expandTextMacros the label shows the text with its bracketed macro unexpanded.
  lblChampionship->setText(QOverall(actions_.expandTextMacros ? actions_.expandTextMacros(championship) : championship));
  lblWWWChampion = NamedLabel(this, "lblWWWChampion", kMakerOverallChampionsPage);
  lblWWWChampion->setCursor(Qt::PointingHandCursor);
  lblWWWChampion->setStyleSheet(QStringLiteral("color: #0000c0; text-decoration: underline;"));
  // A QLabel has no clicked signal for plain text; eventFilter catches the mouse release instead.
  lblWWWChampion->installEventFilter(this);

  slScores = NewGrid(this, "slScores", kRankingWidths, "RLRR", kRankingRows);
  slScores->SetRowCount(kRankingRows + 1);
  btnDetails = NamedButton(this, "btnDetails", "&Details...");
  btnInternet = NamedButton(this, "btnInternet", " &Publishing on the Web...");
  btnAiuto = NamedButton(this, "btnAiuto", "&?");
  btnOK = NamedButton(this, "btnOK", "&Close");
  btnOK->setDefault(true);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  mnuClearScores = PopupMenu1->addAction(QStringLiteral("Clear values..."));
  mnuClearScores->setObjectName(QStringLiteral("mnuClearScores"));
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(slScores)}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& at) { PopupMenu1->popup(w->mapToGlobal(at)); });
  }

  auto* link = new QHBoxLayout;
  link->addWidget(lblChampionship);
  link->addWidget(lblWWWChampion);
  link->addStretch(1);
  auto* side = new QVBoxLayout;
  side->addWidget(btnDetails);
  side->addWidget(btnInternet);
  side->addStretch(1);
  auto* middle = new QHBoxLayout;
  middle->addWidget(slScores, 1);
  middle->addLayout(side);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnAiuto);
  buttons->addWidget(btnOK);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(middle, 1);
  layout->addLayout(link);
  layout->addLayout(buttons);

  connect(slScores, &QTableWidget::currentCellChanged, this, [this] { UpdateButtons(); });
  // The current cell and the selection can change separately, so the buttons listen to both.
  connect(slScores, &QTableWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
  connect(mnuClearScores, &QAction::triggered, this, &TfrmStatisOverall::mnuClearScoresClick);
  connect(btnDetails, &QPushButton::clicked, this, &TfrmStatisOverall::btnDetailsClick);
  connect(btnInternet, &QPushButton::clicked, this, &TfrmStatisOverall::btnInternetClick);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnAiuto, &QPushButton::clicked, this, [this] {
    if (actions_.showHelp) actions_.showHelp(kStatisOverallHelpContext);
  });
  // Comes last because it fills slScores and switches both buttons, which must exist by then.
  FillScoreGrid();
}

// Reads the scores and rebuilds the grid, at least 10 places long. With 3 players there are 11
// grid rows: the header, rows 1 to 3 filled and 4 to 10 blank. With 12 players there are 13.
void TfrmStatisOverall::FillScoreGrid() {
  HourglassCursor hourglass;
  ReadOverallScores(ranking_);
  const std::vector<OverallRankingCells> rows = OverallRankingRows(ranking_);
  // Keeps UpdateButtons from running on a half-filled grid. SelectRow below is silent for the same
  // reason, hence the direct call at the end.
  const QSignalBlocker quiet(slScores);
  slScores->SetRowCount(std::max(kRankingRows, static_cast<int>(rows.size())) + 1);
  SetRow(slScores, 0, OverallRankingHeader());
  for (int row = kFirstDataRow; row < slScores->RowCount(); ++row) {
    const size_t index = static_cast<size_t>(row - kFirstDataRow);
    // Blank cells are written too, so that names from an earlier, longer ranking do not stay
    // behind.
    SetRow(slScores, row, index < rows.size() ? rows[index] : OverallRankingCells{});
  }
  slScores->SelectRow(kFirstDataRow);
  UpdateButtons();
}

// Looks the player up by the name in the current row, because a sorted grid no longer has the
// order of ranking_. A blank place gives nullptr, and of equal names the first one counts. The
// pointer leads into ranking_, so it must not be kept across a FillScoreGrid.
const OverallScoreRow* TfrmStatisOverall::SelectedPlayer() const {
  const std::string name = slScores->Cell(kPlayerColumn, slScores->Row());
  if (TrimRightBlanks(name).empty()) return nullptr;
  for (const OverallScoreRow& row : ranking_)
    if (row.player == name) return &row;
  return nullptr;
}

void TfrmStatisOverall::UpdateButtons() {
  const bool player = SelectedPlayer() != nullptr;
  btnDetails->setEnabled(player);
  btnInternet->setEnabled(player);
}

void TfrmStatisOverall::showEvent(QShowEvent* e) {
  C_TAdvancedForm::showEvent(e);
  UpdateButtons();
}

void TfrmStatisOverall::closeEvent(QCloseEvent* e) {
  C_TAdvancedForm::closeEvent(e);
  if (actions_.repaintMainWindows) actions_.repaintMainWindows();
}

// A release on the link opens the page and ends there; other events go on to the base class.
bool TfrmStatisOverall::eventFilter(QObject* watched, QEvent* e) {
  if (watched == lblWWWChampion && e->type() == QEvent::MouseButtonRelease) {
    platform::OpenLinkOrTell(QUrl(QString::fromLatin1(kMakerOverallChampionsPage)));
    return true;
  }
  return C_TAdvancedForm::eventFilter(watched, e);
}

// Runs the details dialog for the selected player. When a game was started from it, the calling
// form is closed and this dialog accepted, so the whole chain of windows goes; otherwise the
// ranking stays open with its selection.
void TfrmStatisOverall::btnDetailsClick() {
  const OverallScoreRow* selected = SelectedPlayer();
  if (!selected) return;
  // A copy, so the player does not depend on ranking_, whose rows a refill replaces.
  const OverallScoreRow player = *selected;
  // The windows that the details dialog hides while a game is played, besides itself.
  std::vector<QWidget*> chain{this};
  if (callingForm_) chain.push_back(callingForm_);
  TfrmStatisOverallDetails* details = nullptr;
  {
    // The details are read in the constructor, so the hourglass covers that and is gone before
    // exec.
    HourglassCursor hourglass;
    details = new TfrmStatisOverallDetails(actions_, player, chain, this);
  }
  if (DetailsShownForTesting()) DetailsShownForTesting()(*details);
  details->exec();
  // Has to be read before the dialog is deleted.
  const bool started = details->GameStarted();
  delete details;
  if (!started) return;
  // The calling form is closed here because this dialog gives its opener no sign that a game was
  // started.
  if (callingForm_) callingForm_->close();
  accept();
}

void TfrmStatisOverall::btnInternetClick() {
  const OverallScoreRow* selected = SelectedPlayer();
  if (!selected) return;
  // Owned by this window's parent rather than by this window, which is out of sight while the page
  // is open. The code is taken from the selected row before the modal run begins.
  TfrmStatisOverallInternet1 publishing(selected->publishingCode, actions_.showHelp, parentWidget());
  SetShownKeepingModalRun(this, false);
  publishing.exec();
  SetShownKeepingModalRun(this, true);
}

// The scores are read again whatever the clearing dialog did, and the selection returns to the
// first place.
void TfrmStatisOverall::mnuClearScoresClick() {
  actions_.clearValues(this);
  update();
  FillScoreGrid();
}

// ---------------------------------------------------------------------------
// A player's games

TfrmStatisOverallDetails::TfrmStatisOverallDetails(OverallScoreActions actions, const OverallScoreRow& player,
                                                   std::vector<QWidget*> chain, QWidget* owner)
    : C_TAdvancedForm(owner), actions_(std::move(actions)), chain_(std::move(chain)) {
  setObjectName(QStringLiteral("frmStatisOverallDetails"));
  setWindowTitle(QOverall("Overall score details [" + player.player + "]"));
  lblScore = NamedLabel(this, "lblScore", "");
  lblScore->setText(QOverall(IntToStr(player.score)));
  lblTime = NamedLabel(this, "lblTime", "");
  lblTime->setText(QOverall(OverallTimeText(player.seconds)));
  slDetails = NewGrid(this, "slDetails", kDetailsWidths, "LRCR", kDetailsVisibleRows);
  btnPlay = NamedButton(this, "btnPlay", "&Play this game");
  btnOK = NamedButton(this, "btnOK", "&Close");
  btnOK->setDefault(true);

  auto* totals = new QGridLayout;
  totals->addWidget(new QLabel(QStringLiteral("Overall score:"), this), 0, 0);
  totals->addWidget(lblScore, 0, 1);
  totals->addWidget(new QLabel(QStringLiteral("Overall time:"), this), 1, 0);
  totals->addWidget(lblTime, 1, 1);
  totals->setColumnStretch(2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnPlay);
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(totals);
  layout->addWidget(slDetails, 1);
  layout->addLayout(buttons);

  {
    HourglassCursor hourglass;
    // Without standardGames the list of games passed on is empty.
    const std::vector<OverallGame> games = actions_.standardGames ? actions_.standardGames() : std::vector<OverallGame>{};
    // rows_ stays with the dialog: btnPlayClick needs it to get from the name in the grid back to
    // the game.
    rows_ = OverallDetailRows(games, ReadOverallGameValues(player.player));
  }
  // No empty places are added here, unlike in the ranking: 20 games make 21 rows, and no games
  // leave the header row alone.
  slDetails->SetRowCount(static_cast<int>(rows_.size()) + 1);
  SetRow(slDetails, 0, OverallDetailHeader());
  for (size_t i = 0; i < rows_.size(); ++i) SetRow(slDetails, static_cast<int>(i) + kFirstDataRow, rows_[i].cells);
  slDetails->SelectRow(kFirstDataRow);
  btnPlay->setEnabled(!rows_.empty());

  connect(btnPlay, &QPushButton::clicked, this, &TfrmStatisOverallDetails::btnPlayClick);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmStatisOverallDetails::btnPlayClick() {
  // The grid may be sorted by any column: the row's game is found by its name.
  const std::string name = TrimRightBlanks(slDetails->Cell(kGameColumn, slDetails->Row()));
  // Of rows with equal names the last one is taken. The name from the grid has lost its trailing
  // blanks, so a name in rows_ must not end in blanks if it is to be found.
  const OverallDetailRow* chosen = nullptr;
  for (const OverallDetailRow& row : rows_)
    if (row.cells[kGameColumn] == name) chosen = &row;
  if (!chosen || !actions_.playGame) return;
  // Windows already hidden are left out, or the second loop would bring them up.
  std::vector<QWidget*> hidden;
  for (QWidget* window : chain_) {
    if (window && window->isVisible()) hidden.push_back(window);
  }
  // This dialog is not in chain_, so it is added here; it is hidden and shown last.
  hidden.push_back(this);
  for (QWidget* window : hidden) SetShownKeepingModalRun(window, false);
  started_ = actions_.playGame(chosen->game, name);
  // Visible again for their openers to close or to go on with: a dialog
  // hidden behind its back would not end its modal run.
  for (QWidget* window : hidden) SetShownKeepingModalRun(window, true);
  // When no game was started, the dialog stays open and another row can be chosen.
  if (started_) accept();
}

// ---------------------------------------------------------------------------
// Publishing

TfrmStatisOverallInternet1::TfrmStatisOverallInternet1(const std::string& publishingCode,
                                                       std::function<void(int)> showHelp, QWidget* owner)
    : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmStatisOverallInternet1"));
  setWindowTitle(QStringLiteral("Publish your Overall Score on the Web"));
  edtWeb = new records_forms::WebField(kMakerOverallPublishingPage, this);
  edtScore = new QLineEdit(QOverall(publishingCode), this);
  edtScore->setObjectName(QStringLiteral("edtScore"));
  // Read-only text can still be selected and copied, but not altered by mistake.
  edtScore->setReadOnly(true);
  // The whole code shows, so that it is seen to be copied whole.
  edtScore->setMinimumWidth(edtScore->fontMetrics().horizontalAdvance(edtScore->text()) + 16);
  // The address gets the same room as the code: the width of its text plus 16 pixels, so a text
  // 300 wide asks for 316.
  edtWeb->setMinimumWidth(edtWeb->fontMetrics().horizontalAdvance(edtWeb->text()) + 16);
  btnAiuto = NamedButton(this, "btnAiuto", "&?");
  btnOK = NamedButton(this, "btnOK", "&Close");
  btnOK->setDefault(true);

  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("1."), this), 0, 0);
  layout->addWidget(new QLabel(QStringLiteral("Open:"), this), 0, 1);
  layout->addWidget(edtWeb, 1, 1);
  layout->addWidget(new QLabel(QStringLiteral("2."), this), 2, 0);
  auto* fill = new QLabel(QStringLiteral("On the Web page, fill in the \"Score\" field with the following encrypted score."), this);
  fill->setWordWrap(true);
  layout->addWidget(fill, 2, 1);
  layout->addWidget(new QLabel(QStringLiteral("This is your encrypted score:"), this), 3, 1);
  layout->addWidget(edtScore, 4, 1);
  layout->addWidget(new QLabel(QStringLiteral("(Ctrl+C and Ctrl+V to copy and paste)"), this), 5, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnAiuto);
  buttons->addWidget(btnOK);
  layout->addLayout(buttons, 6, 0, 1, 2);
  layout->setColumnStretch(1, 1);

  connect(btnOK, &QPushButton::clicked, this, &QDialog::reject);
  // showHelp is a parameter and would be gone by the time of a click, so the lambda takes it over.
  connect(btnAiuto, &QPushButton::clicked, this, [showHelp = std::move(showHelp)] {
    if (showHelp) showHelp(kStatisOverallInternetHelpContext);
  });
}

// The code has the focus and is wholly selected on each showing, so Ctrl+C copies it without a
// click.
void TfrmStatisOverallInternet1::showEvent(QShowEvent* e) {
  C_TAdvancedForm::showEvent(e);
  edtScore->setFocus();
  edtScore->selectAll();
}

// Runs the ranking modally and deletes it. Nothing is returned: if a game was started from the
// details, callingForm has already been closed by btnDetailsClick. It may be null, and then no
// window but the dialogs themselves is hidden or closed.
void ShowOverallScoreDialog(OverallScoreActions actions, QWidget* callingForm, QWidget* owner) {
  TfrmStatisOverall* dialog = nullptr;
  {
    // The constructor reads the scores, so the hourglass spans it and ends before exec.
    HourglassCursor hourglass;
    dialog = new TfrmStatisOverall(std::move(actions), owner);
  }
  // Must come before exec, since btnDetailsClick uses the calling form during the modal run.
  dialog->SetCallingForm(callingForm);
  dialog->exec();
  delete dialog;
}
