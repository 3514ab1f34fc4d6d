/*
 * Shows one line of results per game for the chosen player and kind of value. The constructor lays
 * out the player box, the radio group and the grid; the owner then supplies the players through
 * SetPlayers. FillAllGamesStatistics does the real work: it reads both choices back from the
 * widgets, gets finished text rows from AllGamesStatisticsRows and copies them under the header
 * row. It runs when the form is shown and after a user's change of player or value kind.
 */
#include "records/widgets/all_games_statistics_form.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QVBoxLayout>

#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/widgets/sort_grid.h"
#include "platform/ansi_text.h"
#include "records/widgets/form_parts.h"

namespace {

// Four widths and, below, four alignment letters describe the same columns, so they change
// together and along with kAllGamesColumns.
const std::vector<int> kColumnWidths{139, 42, 41, 46};
constexpr const char* kColumnAlignment = "LRRR";
constexpr int kVisibleRows = 16;

}  // namespace

TfrmStatisGiochi::TfrmStatisGiochi(std::vector<NamedGame> games, QWidget* owner)
    : C_TAdvancedForm(owner), games_(std::move(games)) {
  setObjectName(QStringLiteral("frmStatisGiochi"));
  setWindowTitle(QStringLiteral("All games statistics"));

  lblOperatore = records_forms::NamedLabel(this, "lblOperatore", "&Player:");
  cboOperatore = new QComboBox(this);
  cboOperatore->setObjectName(QStringLiteral("cboOperatore"));
  lblOperatore->setBuddy(cboOperatore);
  rgbType = records_forms::RadioGroup(this, "rgbType", "Statistics values: ",
                                      {"&Total", "&Current session", "&Sequences"}, rgbTypeButtons);

  stgGiochi = new TSortGrid(this);
  stgGiochi->setObjectName(QStringLiteral("stgGiochi"));
  stgGiochi->SetColCount(kAllGamesColumns);
  stgGiochi->SetRowCount(2);
  stgGiochi->m_CellsAlignment = kColumnAlignment;
  stgGiochi->SetColWidths(kColumnWidths);
  stgGiochi->SetRowSelect(true);
  stgGiochi->verticalHeader()->hide();
  stgGiochi->setEditTriggers(QAbstractItemView::NoEditTriggers);
  stgGiochi->SortOptions().SortStyle = ssAutomatic;
  stgGiochi->SortOptions().SortCaseSensitive = false;
  // The column widths add up to 268 pixels; both frame edges and a scroll bar are added so that a
  // vertical scroll bar takes no room from the columns.
  int gridWidth = 0;
  for (int width : kColumnWidths) gridWidth += width;
  stgGiochi->setMinimumWidth(gridWidth + stgGiochi->frameWidth() * 2 + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  stgGiochi->setMinimumHeight(stgGiochi->DefaultRowHeight() * kVisibleRows);

  btnOK = records_forms::NamedButton(this, "btnOK", "OK");
  btnOK->setDefault(true);

  auto* player = new QHBoxLayout;
  player->addWidget(lblOperatore);
  player->addWidget(cboOperatore, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(player);
  layout->addWidget(rgbType);
  layout->addWidget(stgGiochi, 1);
  layout->addLayout(buttons);

  // idClicked and activated come from user actions, not from setting the widgets in code, so a
  // change made by code shows at the next fill.
  connect(rgbTypeButtons, &QButtonGroup::idClicked, this, [this](int) { FillAllGamesStatistics(); });
  connect(cboOperatore, &QComboBox::activated, this, [this](int) { FillAllGamesStatistics(); });
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

// Filling an empty combo box makes its first item current, hence the explicit index at the end.
// With three names, `selected` 2 picks the last one, while 3 is past the end and becomes -1, no
// player.
void TfrmStatisGiochi::SetPlayers(const StringList& players, int selected) {
  const QSignalBlocker blocker(cboOperatore);
  cboOperatore->clear();
  for (const std::string& name : players) cboOperatore->addItem(platform::FromAnsi(name));
  cboOperatore->setCurrentIndex(selected < cboOperatore->count() ? selected : -1);
}

// The cast holds as long as the button ids match the values of AllGamesValues.
AllGamesValues TfrmStatisGiochi::Choice() const { return static_cast<AllGamesValues>(rgbTypeButtons->checkedId()); }

void TfrmStatisGiochi::showEvent(QShowEvent* e) {
  C_TAdvancedForm::showEvent(e);
  FillAllGamesStatistics();
}

void TfrmStatisGiochi::FillAllGamesStatistics() {
  const records_forms::HourglassCursor hourglass;
  const AllGamesRow& header = AllGamesHeader();
  for (int col = 0; col < kAllGamesColumns; ++col) stgGiochi->SetCell(col, 0, header[static_cast<std::size_t>(col)]);
  const int currentGame = StrToIntDef(TrimLeftBlanks(GetCfgField(cfg_field::kGameNumber)), kNoGame);
  const std::vector<AllGamesRow> rows = AllGamesStatisticsRows(
      games_, platform::ToAnsi(cboOperatore->currentText()), Choice(), currentGame);
  // Row 0 is the header, so 30 games need 31 rows. With no games the grid still keeps two rows,
  // and row 1 is blanked first because the loop below would leave old text in it.
  stgGiochi->SetRowCount(std::max<int>(2, static_cast<int>(rows.size()) + 1));
  for (int col = 0; col < kAllGamesColumns; ++col) stgGiochi->SetCell(col, 1, "");
  for (std::size_t row = 0; row < rows.size(); ++row)
    for (int col = 0; col < kAllGamesColumns; ++col)
      stgGiochi->SetCell(col, static_cast<int>(row) + 1, rows[row][static_cast<std::size_t>(col)]);
  // The rows come by name: a column the player sorted by stays sorted, as
  // its header's arrow says.
  stgGiochi->SortAgain();
}
