/*
 * Builds a dialog that sets out a series of games as a table, one row per game, from the stored
 * progress lines. The constructor lays out an empty grid, the labels and the buttons; the contents
 * are read afresh whenever the dialog is shown, by way of showEvent into FillSeriesSituation.
 * Names, the score of the game in progress and the statistics command come from the callbacks in
 * actions_, which are tested before use and may be left empty. The game list decides how many rows
 * there are, and the results are matched to it by position.
 */
#include "records/widgets/series_situation_form.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "foundation/text_utils.h"
#include "foundation/widgets/sort_grid.h"
#include "platform/ansi_text.h"
#include "records/series_progress.h"
#include "records/widgets/form_parts.h"

using records_forms::NamedButton;
using records_forms::NamedLabel;

namespace {

// The order is shared by position with the widths, the alignment letters and the headings in
// FillSeriesSituation, so a column that is added or moved has to change in all of them.
enum Column { kNumberCol, kGameCol, kScoreCol, kMaxCol, kTimeCol, kWonLostCol, kColumnCount };
const std::vector<int> kSituationColumnWidths{30, 180, 60, 40, 64, 40};
constexpr const char* kSituationColumnAlignment = "LLRCRL";
constexpr int kSituationVisibleRows = 12;
constexpr int kRowNumberWidth = 2;
constexpr int kHourWidth = 2;
// "of" and the count stand this far after the label before each.
constexpr int kLabelGap = 4;

}  // namespace

TfrmSeriesSituation::TfrmSeriesSituation(SeriesSituationActions actions, QWidget* owner)
    : C_TAdvancedForm(owner), actions_(std::move(actions)) {
  setObjectName(QStringLiteral("frmSeriesSituation"));
  stgLog = new TSortGrid(this);
  stgLog->setObjectName(QStringLiteral("stgLog"));
  stgLog->SetColCount(kColumnCount);
  stgLog->SetColWidths(kSituationColumnWidths);
  stgLog->m_CellsAlignment = kSituationColumnAlignment;
  stgLog->SetRowSelect(true);
  stgLog->verticalHeader()->hide();
  stgLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The six widths add up to 414; with the frame on both sides and room for a scroll bar, the
  // columns fit without scrolling sideways.
  int gridWidth = stgLog->frameWidth() * 2 + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (int width : kSituationColumnWidths) gridWidth += width;
  // The extra row is the heading, which this grid keeps in row 0.
  stgLog->setMinimumSize(gridWidth, stgLog->DefaultRowHeight() * (kSituationVisibleRows + 1));

  lblStart = NamedLabel(this, "lblStart", "");
  lblOf = NamedLabel(this, "lblOf", "of");
  lblTo = NamedLabel(this, "lblTo", "");
  lblTotScore = NamedLabel(this, "lblTotScore", "");
  QFont bold = lblTotScore->font();
  bold.setBold(true);
  for (QLabel* label : {lblStart, lblTo, lblTotScore}) label->setFont(bold);
  // Room for the widest total, so that filling never has to move the rest.
  lblTotScore->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("-0000000")));
  btnOK = NamedButton(this, "btnOK", "OK");
  btnOK->setDefault(true);
  btnStatistics = NamedButton(this, "btnStatistics", "Statistics");

  auto* position = new QHBoxLayout;
  position->setSpacing(kLabelGap);
  position->addWidget(NamedLabel(this, "lblGame", "Game"));
  position->addWidget(lblStart);
  position->addWidget(lblOf);
  position->addWidget(lblTo);
  position->addStretch(1);
  position->addWidget(NamedLabel(this, "lblTotal", "Tot. Score:"));
  position->addWidget(lblTotScore);
  auto* legend = new QHBoxLayout;
  legend->addWidget(NamedLabel(this, "lblMaxYes", "'Max = Yes'"));
  legend->addWidget(NamedLabel(this, "lblMaxMeaning", "Max score for the Game"));
  legend->addStretch(1);
  legend->addWidget(btnStatistics);
  legend->addWidget(btnOK);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(position);
  layout->addWidget(stgLog, 1);
  layout->addLayout(legend);

  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnStatistics, &QPushButton::clicked, this, [this] {
    if (actions_.statistics) actions_.statistics();
  });
}

void TfrmSeriesSituation::showEvent(QShowEvent* e) {
  // Rereading at each show keeps a dialog that is shown again from presenting old scores.
  FillSeriesSituation();
  C_TAdvancedForm::showEvent(e);
}

void TfrmSeriesSituation::FillSeriesSituation() {
  btnOK->setText(QStringLiteral("OK"));
  static const char* const kHeader[kColumnCount] = {"N.", "Game", "Score", "Max", "Time", "W/L"};
  StringList lines;
  LoadSeriesProgress(lines);
  const int series = ProgressSeriesNumber(lines);
  // A negative series number stands for no name: the callback is not asked and the title ends
  // after the colon.
  const std::string name = series >= 0 && actions_.seriesName ? actions_.seriesName(series) : std::string();
  setWindowTitle(platform::FromAnsi("Series situation: " + TrimRightBlanks(name)));

  const StringList games = ProgressGames(lines);
  // There is at least one row under the heading: no games give 2 rows, the second blank, and 3
  // games give 4.
  stgLog->SetRowCount(IntMax(2, static_cast<int>(games.size()) + 1));
  // A refill may have fewer results than the one before, and only cells with a value are written
  // below, so old texts have to go first.
  for (int row = 1; row < stgLog->RowCount(); ++row)
    for (int col = 0; col < kColumnCount; ++col) stgLog->SetCell(col, row, "");
  for (int col = 0; col < kColumnCount; ++col) stgLog->SetCell(col, 0, kHeader[col]);
  for (size_t k = 0; k < games.size(); ++k) {
    const int row = static_cast<int>(k) + 1;
    // An entry that is not a number becomes -1: the row keeps its number but shows no game name.
    const int game = StrToIntDef(games[k], -1);
    stgLog->SetCell(kNumberCol, row, IntToStrZero(row, kRowNumberWidth));
    stgLog->SetCell(kGameCol, row, game >= 0 && actions_.gameName ? actions_.gameName(game) : std::string());
  }
  long long total = 0;
  const std::vector<SeriesGameResult> results = ProgressResults(lines);
  // Games not yet played have no result and keep blank cells. Results beyond the game list have no
  // row, so they are neither shown nor added to the total.
  for (size_t k = 0; k < results.size() && k < games.size(); ++k) {
    const int row = static_cast<int>(k) + 1;
    const SeriesGameResult& result = results[k];
    stgLog->SetCell(kScoreCol, row, IntToStr(result.score));
    stgLog->SetCell(kTimeCol, row, SecondsToHMS(result.seconds, kHourWidth));
    stgLog->SetCell(kWonLostCol, row, result.wonLost);
    stgLog->SetCell(kMaxCol, row, result.fullScore ? "Yes" : "");
    total += result.score;
  }
  const int played = ProgressPlayed(lines, 0);
  lblStart->setText(QString::number(played));
  lblTo->setText(QString::number(games.size()));
  if (!games.empty()) {
    // Kept within the game rows: with 5 games, 0 played selects row 1 rather than the heading, and
    // 7 played selects row 5.
    const int current = IntMin(IntMax(played, 1), static_cast<int>(games.size()));
    stgLog->SelectRow(current);
    const std::optional<long long> running = actions_.runningScore ? actions_.runningScore() : std::nullopt;
    if (running) {
      // The score in progress goes into the selected row and on top of the finished ones: results
      // of 100 and 50 with 20 running give a total of 170.
      stgLog->SetCell(kScoreCol, current, IntToStr(*running));
      total += *running;
    }
  }
  lblTotScore->setText(QString::number(total));
}
