/*
 * Shows the best results of one game in a grid, with a list of games beside it that chooses whose
 * results are seen. The dialog lives for one modal run: RunHiScoreDialog builds it, sets the game,
 * the caption and the row to select, and then runs it. Showing it fills the list and then the
 * grid, and from then on a change of the list's current row fills the grid again. The list's rows
 * are indexes into games_, so the two are always replaced together.
 */
#include "records/widgets/hi_score_form.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/text_utils.h"
#include "foundation/widgets/sort_grid.h"
#include "foundation/widgets/wait_cursor.h"
#include "platform/ansi_text.h"
#include "records/hi_score_rows.h"
#include "records/hi_scores.h"
#include "records/widgets/clear_dialogs.h"
#include "records/widgets/hi_score_parts.h"

namespace {

constexpr int kNoHiScoreGame = -1;
// One letter for each column, in step with the seven widths below; both must agree with
// kHiScoreColumns.
constexpr const char* kHiScoreColumnAlignment = "LLRLLLL";
// They add up to 538, to which NewHiScoreGrid adds the frame and a scroll bar for the grid's least
// width.
const std::vector<int> kHiScoreColumnWidths{28, 170, 55, 60, 40, 75, 110};
constexpr int kGameListWidth = 170;

}  // namespace

TfrmHiScore::TfrmHiScore(HiScoreFormActions actions, QWidget* owner)
    : C_TAdvancedForm(owner), actions_(std::move(actions)) {
  setObjectName(QStringLiteral("frmHiScore"));
  setWindowTitle(QStringLiteral("Hi-Scores"));
  // Filled in here so that mnuClearScoresClick can call it without a check; the other actions may
  // stay empty.
  if (!actions_.clearValues) actions_.clearValues = [](QWidget* o) { ShowClearValuesDialog(o); };
  // The current game, or none when the store holds no valid number.
  gameNumber = StrToIntDef(TrimLeftBlanks(GetCfgField(cfg_field::kGameNumber)), kNoHiScoreGame);
  // A stored number such as -5 parses without error, so it is brought to the one value that
  // FillGameListBox compares with.
  if (gameNumber < 0) gameNumber = kNoHiScoreGame;

  slScores = hi_score_parts::NewHiScoreGrid(this, kHiScoreColumns, kHiScoreColumnWidths, kHiScoreColumnAlignment);

  lblGame = new QLabel(QStringLiteral("&Game:"), this);
  lblGame->setObjectName(QStringLiteral("lblGame"));
  lsbGames = new QListWidget(this);
  lsbGames->setObjectName(QStringLiteral("lsbGames"));
  lsbGames->setFixedWidth(kGameListWidth);
  lblGame->setBuddy(lsbGames);

  pictures_ = hi_score_parts::NewHiScorePictures(this);
  imgScore = pictures_.score;
  imgNewScore = pictures_.newScore;

  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  btnAiuto = new QPushButton(QStringLiteral("&?"), this);
  btnAiuto->setObjectName(QStringLiteral("btnAiuto"));

  // Needs slScores to exist, because the menu is attached to the grid as well as to the form.
  popup_ = hi_score_parts::NewHiScorePopup(this, slScores);
  PopupMenu1 = popup_.menu;
  mnuClearScores = popup_.clearScores;
  mnuSepDontShow = popup_.sepDontShow;
  mnuDontShow = popup_.dontShow;

  auto* side = new QVBoxLayout;
  side->addWidget(lblGame);
  side->addWidget(lsbGames, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(imgScore);
  buttons->addWidget(imgNewScore);
  buttons->addStretch(1);
  buttons->addWidget(btnAiuto);
  buttons->addWidget(btnOK);
  auto* main = new QVBoxLayout;
  main->addWidget(slScores, 1);
  main->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(main, 1);
  layout->addLayout(side);
  // Only this item is connected here; NewHiScorePopup has already connected the "Don't show" item.
  connect(mnuClearScores, &QAction::triggered, this, &TfrmHiScore::mnuClearScoresClick);
  // The new row is ignored because FillHiScoreGrid reads the current row from the list itself.
  connect(lsbGames, &QListWidget::currentRowChanged, this, [this](int) { FillHiScoreGrid(); });
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnAiuto, &QPushButton::clicked, this, [this] {
    if (actions_.showHelp) actions_.showHelp(kHiScoreHelpContext);
  });
}

// Call it before showing: the row is only remembered here, and showEvent selects it.
void TfrmHiScore::ShowAsNewEntry(bool newEntry, int selectedRow) {
  hi_score_parts::ShowAnnouncing(newEntry, pictures_, popup_);
  selectedRow_ = hi_score_parts::ScoreRowWithin(selectedRow);
}

void TfrmHiScore::showEvent(QShowEvent* e) {
  C_TAdvancedForm::showEvent(e);
  FillGameListBox();
  // Called outright because FillNameList blocks the list's signals, so selecting the game there
  // fills no grid.
  FillHiScoreGrid();
  // Has to be last, since filling the grid under its ordinary caption selects the first score row.
  slScores->SelectRow(selectedRow_);
}

void TfrmHiScore::FillGameListBox() {
  games_ = actions_.gameNames ? actions_.gameNames() : hi_score_parts::NumberedNames{};
  // An unknown game, or one missing from the list, gives row -1: nothing is selected and the grid
  // is left unfilled.
  hi_score_parts::FillNameList(lsbGames, games_,
                               gameNumber == kNoHiScoreGame ? -1 : hi_score_parts::RowOfNumber(games_, gameNumber, -1));
}

int TfrmHiScore::SelectedGameNumber() const { return hi_score_parts::SelectedNumber(lsbGames, games_); }

void TfrmHiScore::FillHiScoreGrid() {
  const int game = SelectedGameNumber();
  // Leaves before the caption is touched, so an announcement is not used up while no game is
  // selected.
  if (lsbGames->currentRow() < 0 || lsbGames->currentRow() >= static_cast<int>(games_.size())) return;
  const WaitCursor hourglass;
  hi_score_parts::ShowListCaption(this, captionText,
                                  HiScoreCaption(games_[static_cast<std::size_t>(lsbGames->currentRow())].first),
                                  slScores);
  // Remembers the game switched to, so that another showing of this dialog selects it again.
  if (game >= 0) gameNumber = game;
  hi_score_parts::FillScoreGrid(slScores, HiScoreHeader(), true, game, HiScoreRowFromEntry);
}

// Refills even if nothing was cleared. An announcement used at the first filling is gone by now,
// so the title becomes the list's own and the selection returns to the first score.
void TfrmHiScore::mnuClearScoresClick() {
  actions_.clearValues(this);
  FillHiScoreGrid();
}

void TfrmHiScore::mnuDontShowClick() { SetConfirmEnterHiScoresOff(); }

namespace {

void RunHiScoreDialog(HiScoreFormActions actions, int game, bool newEntry, int position, const std::string& caption,
                      QWidget* owner) {
  // Copied before the actions are moved into the dialog, after which this parameter can't be
  // relied on to hold it.
  auto repaint = actions.repaintMainWindows;
  TfrmHiScore dialog(std::move(actions), owner);
  // With -1 the game the constructor read from the settings stays.
  if (game >= 0) dialog.gameNumber = game;
  dialog.captionText = caption;
  hi_score_parts::PlayOpeningSound(newEntry);
  // Positions count from 0 but grid rows of scores from 1, so position 4 selects row 5.
  dialog.ShowAsNewEntry(newEntry, position + 1);
  dialog.exec();
  if (repaint) repaint();
}

}  // namespace

void ShowHiScoreDialog(HiScoreFormActions actions, int game, QWidget* owner) {
  RunHiScoreDialog(std::move(actions), game, false, 0, "", owner);
}

void AnnounceHiScoreDialog(HiScoreFormActions actions, int game, int position, const std::string& caption,
                           QWidget* owner) {
  RunHiScoreDialog(std::move(actions), game, true, position, caption, owner);
}
