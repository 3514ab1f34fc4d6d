/*
 * Shows the best results of one series in a grid, next to a list from which another series can be
 * picked. Nothing is filled at construction: showing the window loads the list, fills the grid for
 * the selected series and then selects the wanted row. Picking another series or clearing scores
 * fills the grid again. The series to select, the caption and the row must therefore be set before
 * the window is shown, as ShowSeriesHiScoreDialog does.
 */
#include "records/widgets/series_hi_score_form.h"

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
#include "records/hi_scores.h"
#include "records/series_hi_score_rows.h"
#include "records/widgets/clear_dialogs.h"
#include "records/widgets/form_parts.h"
#include "records/widgets/hi_score_parts.h"

namespace {

// One letter per column, in the same order as the widths below: the fourth column pairs C with 40,
// the fifth R with 64. A column added to one needs its entry in the other.
constexpr const char* kSeriesHiScoreColumnAlignment = "LLRCRLL";
const std::vector<int> kSeriesHiScoreColumnWidths{28, 170, 55, 40, 64, 40, 90};
constexpr int kSeriesListWidth = 170;

}  // namespace

TfrmSeriesHiScore::TfrmSeriesHiScore(SeriesHiScoreActions actions, QWidget* owner)
    : C_TAdvancedForm(owner), actions_(std::move(actions)) {
  setObjectName(QStringLiteral("frmSeriesHiScore"));
  setWindowTitle(QStringLiteral("Hi-Scores"));
  // Filled in here so the menu handler can call it without a test. The other actions may stay
  // empty and are tested where they are used.
  if (!actions_.clearValues) actions_.clearValues = [](QWidget* o) { ShowClearValuesDialog(o); };

  slScores = hi_score_parts::NewHiScoreGrid(this, kSeriesHiScoreColumns, kSeriesHiScoreColumnWidths,
                                            kSeriesHiScoreColumnAlignment);
  slScores->setStyleSheet(QStringLiteral("QTableWidget { background: white; }"));

  QLabel* lblSeries = records_forms::NamedLabel(this, "lblSeries", "&Series:");
  lsbSeries = new QListWidget(this);
  lsbSeries->setObjectName(QStringLiteral("lsbSeries"));
  lsbSeries->setFixedWidth(kSeriesListWidth);
  lblSeries->setBuddy(lsbSeries);

  auto* pictures = new QWidget(this);
  pictures->setObjectName(QStringLiteral("pnlPictures"));
  pictures->setAutoFillBackground(true);
  QPalette white = pictures->palette();
  white.setColor(QPalette::Window, Qt::white);
  pictures->setPalette(white);
  pictures_ = hi_score_parts::NewHiScorePictures(pictures);
  // These public pointers name the same labels that pictures_ holds, as the menu pointers further
  // down do for popup_.
  imgScore = pictures_.score;
  imgNewScore = pictures_.newScore;
  auto* pictureLayout = new QHBoxLayout(pictures);
  pictureLayout->addWidget(imgScore);
  pictureLayout->addWidget(imgNewScore);

  btnOK = records_forms::NamedButton(this, "btnOK", "OK");
  btnOK->setDefault(true);
  btnAiuto = records_forms::NamedButton(this, "btnAiuto", "&?");

  // Takes the grid, so it has to come after slScores is made.
  popup_ = hi_score_parts::NewHiScorePopup(this, slScores);
  PopupMenu1 = popup_.menu;
  mnuClearScores = popup_.clearScores;
  mnuSepDontShow = popup_.sepDontShow;
  mnuDontShow = popup_.dontShow;

  auto* side = new QVBoxLayout;
  side->addWidget(lblSeries);
  side->addWidget(lsbSeries, 1);
  side->addWidget(pictures);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnAiuto);
  buttons->addWidget(btnOK);
  auto* main = new QVBoxLayout;
  main->addWidget(slScores, 1);
  main->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(side);
  layout->addLayout(main, 1);

  connect(mnuClearScores, &QAction::triggered, this, [this] {
    // The grid does not follow the stored scores by itself, so it is filled again once the dialogs
    // return.
    actions_.clearValues(this);
    FillSeriesHiScoreGrid();
  });
  connect(lsbSeries, &QListWidget::currentRowChanged, this, [this](int) { FillSeriesHiScoreGrid(); });
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnAiuto, &QPushButton::clicked, this, [this] {
    if (actions_.showHelp) actions_.showHelp(kSeriesHiScoreHelpContext);
  });
}

// Only stores the row; showEvent applies it, because the grid has no scores yet when this is
// called.
void TfrmSeriesHiScore::ShowAsNewEntry(bool newEntry, int selectedRow) {
  hi_score_parts::ShowAnnouncing(newEntry, pictures_, popup_);
  selectedRow_ = hi_score_parts::ScoreRowWithin(selectedRow);
}

// The order matters: the grid needs the list's selected series, and the row is selected last, once
// its scores are in place.
void TfrmSeriesHiScore::showEvent(QShowEvent* e) {
  C_TAdvancedForm::showEvent(e);
  FillSeriesListBox();
  FillSeriesHiScoreGrid();
  slScores->SelectRow(selectedRow_);
}

// Keeps series_ in step with the rows of the list, since later code uses the row as an index into
// it. A wanted number that is not listed falls back to row 0, and an empty list to -1, no row.
void TfrmSeriesHiScore::FillSeriesListBox() {
  series_ = actions_.seriesNames ? actions_.seriesNames() : hi_score_parts::NumberedNames{};
  // The first series unless the one to select is listed; found by its
  // number, so two series of one name are never confused.
  hi_score_parts::FillNameList(lsbSeries, series_,
                               hi_score_parts::RowOfNumber(series_, seriesToSelect, series_.empty() ? -1 : 0));
}

int TfrmSeriesHiScore::SelectedSeries() const { return hi_score_parts::SelectedNumber(lsbSeries, series_); }

// A negative number means no series is selected; the caption is then built from an empty name.
void TfrmSeriesHiScore::FillSeriesHiScoreGrid() {
  const WaitCursor hourglass;
  const int series = SelectedSeries();
  const std::string name = series >= 0 ? series_[static_cast<std::size_t>(lsbSeries->currentRow())].first : "";
  hi_score_parts::ShowListCaption(this, captionText, SeriesHiScoreCaption(name), slScores);
  hi_score_parts::FillScoreGrid(slScores, SeriesHiScoreHeader(), false, series, SeriesHiScoreRowFromEntry);
}

// Viewing and announcing are opposites here, so the flag is negated for the sound and the
// pictures. The row counts from 0 while the grid counts its scores from 1: row 0 selects grid row
// 1. The call returns when the window is closed.
void ShowSeriesHiScoreDialog(SeriesHiScoreActions actions, bool viewing, int row, const std::string& caption,
                             int series, QWidget* owner) {
  TfrmSeriesHiScore dialog(std::move(actions), owner);
  if (series >= 0) dialog.seriesToSelect = series;
  dialog.captionText = caption;
  hi_score_parts::PlayOpeningSound(!viewing);
  dialog.ShowAsNewEntry(!viewing, row + 1);
  dialog.exec();
}
