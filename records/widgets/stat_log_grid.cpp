/*
 * Shows a game log as a table that can be filtered and sorted without moving the log itself. The
 * model holds the log in lines_ and, in shown_, the indexes of the visible lines in display order:
 * Filter rebuilds that list, Sort rearranges it, and the cell texts are formatted from the lines
 * on request. The view turns header clicks into sorts and carries the selection across by going
 * from row to line and back. Filtering starts again from lines_, so an earlier sort order is lost,
 * and ForgetSort lets the header show that.
 */
#include "records/widgets/stat_log_grid.h"

#include <QHeaderView>
#include <QStyle>
#include <algorithm>
#include <array>

#include "foundation/widgets/sort_grid_delegate.h"
#include "platform/ansi_text.h"

namespace {

constexpr const char* kColumnTitles[stat_log_column::kCount] = {"Date",  "Start",  "Time",  "Game",
                                                                "W/L",   "Score",  "Player", "Game number"};
// Starting widths, and also the least that FitColumns will give a column.
constexpr int kLogGridColumnWidths[stat_log_column::kCount] = {64, 35, 43, 99, 30, 36, 96, 92};
constexpr int kRowHeight = 16;
constexpr int kRowsMeasured = 200;   // enough to see every kind of text, cheap on any log
constexpr int kCellPadding = 10;
constexpr int kSortArrowRoom = 14;
constexpr int kWidestColumn = 260;  // a 50-character game name scrolls rather than widen the window
constexpr bool kCaseSensitive = false;

}  // namespace

StatLogGridModel::StatLogGridModel(QObject* parent) : QAbstractTableModel(parent) {}

// The indexes in shown_ belong to the old lines, so Filter has to follow at once, before any cell
// is read.
void StatLogGridModel::Fill(StatLogLines lines, const StatLogFilter& filter) {
  lines_ = std::move(lines);
  Filter(filter);
}

void StatLogGridModel::Filter(const StatLogFilter& filter) {
  // A reset makes an attached view drop its current row and selection. To keep a line selected,
  // take LineOfRow before the call and look up RowOfLine after it.
  beginResetModel();
  shown_ = FilterStatLog(lines_, filter);
  endResetModel();
}

std::string_view StatLogGridModel::Line(int row) const {
  const int line = LineOfRow(row);
  return line < 0 ? std::string_view() : lines_[line];
}

int StatLogGridModel::LineOfRow(int row) const {
  return row >= 0 && row < ShownCount() ? shown_[static_cast<size_t>(row)] : -1;
}

// The reverse of LineOfRow, by searching from the top; -1 when the filter hides the line.
int StatLogGridModel::RowOfLine(int lineIndex) const {
  for (int row = 0; row < ShownCount(); ++row)
    if (shown_[static_cast<size_t>(row)] == lineIndex) return row;
  return -1;
}

// A row without a line gives an empty text, which is what the blank row of an empty table shows.
std::string StatLogGridModel::Cell(int column, int row) const {
  const std::string_view line = Line(row);
  return line.empty() ? std::string() : formatter_.Cell(line, column);
}

void StatLogGridModel::Sort(int column, TSortDirection direction) {
  if (ShownCount() < 2) return;
  std::vector<std::string> texts;
  texts.reserve(shown_.size());
  for (int row = 0; row < ShownCount(); ++row) texts.push_back(Cell(column, row));
  const GridDateReader reader;
  const std::vector<int> order = OrderGridRows({{&texts, ssAutomatic}}, kCaseSensitive, direction, reader);
  std::vector<int> sorted;
  sorted.reserve(shown_.size());
  // Each entry of the order is the old row that belongs at that place: shown_ {4, 7, 9} with the
  // order {2, 0, 1} becomes {9, 4, 7}.
  for (int from : order) sorted.push_back(shown_[static_cast<size_t>(from)]);
  // Persistent indexes are not moved along with the lines, so a view's current index stays at its
  // old row number; HeaderClicked puts it back on its line.
  emit layoutAboutToBeChanged();
  shown_ = std::move(sorted);
  emit layoutChanged();
}

int StatLogGridModel::rowCount(const QModelIndex& parent) const {
  // An empty table still reports one blank row, so this differs from ShownCount when nothing is
  // shown. Code that needs real lines has to use ShownCount or LineOfRow.
  return parent.isValid() ? 0 : std::max(1, ShownCount());
}

int StatLogGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : stat_log_column::kCount;
}

QVariant StatLogGridModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return platform::FromAnsi(Cell(index.column(), index.row()));
}

QVariant StatLogGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= stat_log_column::kCount)
    return QAbstractTableModel::headerData(section, orientation, role);
  return QString::fromLatin1(kColumnTitles[section]);
}

TStatLogGrid::TStatLogGrid(QWidget* parent) : QTableView(parent), model_(new StatLogGridModel(this)) {
  setModel(model_);
  setHorizontalHeader(new SortGridHeader(this));
  horizontalHeader()->setModel(model_);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  // The style's own minimum may be larger than the 16-pixel rows; the same goes for the narrow
  // columns in the next line.
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  for (int column = 0; column < stat_log_column::kCount; ++column) setColumnWidth(column, kLogGridColumnWidths[column]);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) { HeaderClicked(column, false); });
  horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
  // A right click on a heading arrives as a request for a context menu and sorts instead. Beyond
  // the last column the index is -1 and the click is ignored.
  connect(horizontalHeader(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const int column = horizontalHeader()->logicalIndexAt(at);
    if (column >= 0) HeaderClicked(column, true);
  });
}

int TStatLogGrid::CurrentRow() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.row() : -1;
}

void TStatLogGrid::SelectRow(int row) {
  // Takes the -1 that RowOfLine returns for a hidden line and does nothing. Row 0 of an empty
  // table passes, since rowCount is at least 1.
  if (row < 0 || row >= model_->rowCount()) return;
  const QModelIndex at = model_->index(row, std::max(0, currentIndex().column()));
  setCurrentIndex(at);
  selectRow(row);
  scrollTo(at);
}

void TStatLogGrid::HeaderClicked(int column, bool rightButton) {
  // A right click sorts descending whatever came before. Left clicks on one column alternate:
  // ascending, descending, ascending; a left click on another column, or after a right click,
  // starts with ascending.
  if (rightButton) sortDirection_ = sdDescending;
  else if (column == sortColumn_ && sortDirection_ == sdAscending) sortDirection_ = sdDescending;
  else sortDirection_ = sdAscending;
  sortColumn_ = column;
  // The line selected stays selected wherever the sort puts it.
  const int line = model_->LineOfRow(CurrentRow());
  model_->Sort(column, sortDirection_);
  horizontalHeader()->setSortIndicatorShown(true);
  horizontalHeader()->setSortIndicator(column, sortDirection_ == sdAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  // A negative line means that nothing was selected or only the blank row was, so there is nothing
  // to bring back.
  if (line >= 0) SelectRow(model_->RowOfLine(line));
}

void TStatLogGrid::FitColumns() {
  const QFontMetrics cells(font());
  const QFontMetrics titles(horizontalHeader()->font());
  const int rows = std::min(model_->ShownCount(), kRowsMeasured);
  // A cell's width as the sum of its characters' widths, each measured once:
  // measuring every text whole shaped it anew and took half of a change of
  // filter. Kerning may make the sum a pixel off, which the padding takes.
  std::array<int, 256> characterWidths;
  characterWidths.fill(-1);
  const auto textWidth = [&](const std::string& text) {
    int width = 0;
    for (const char c : text) {
      // The cast matters where char is signed: letters above 127 would otherwise give a negative
      // index.
      int& known = characterWidths[static_cast<unsigned char>(c)];
      if (known < 0) known = cells.horizontalAdvance(platform::FromAnsi(std::string_view(&c, 1)));
      width += known;
    }
    return width;
  };
  for (int column = 0; column < stat_log_column::kCount; ++column) {
    int width = titles.horizontalAdvance(model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()) +
                kSortArrowRoom;
    for (int row = 0; row < rows; ++row) width = std::max(width, textWidth(model_->Cell(column, row)));
    width = std::min(width + kCellPadding, kWidestColumn);
    // The column's present width takes part, so a refit can widen but not narrow. With 54 for a
    // title and its arrow, a widest text of 70 gives 80; if the next filter leaves only texts of
    // 50, the fit is 64 and the column stays at 80. The upper limit binds the measured width only.
    setColumnWidth(column, std::max({width, kLogGridColumnWidths[column], columnWidth(column)}));
  }
}

int TStatLogGrid::FullWidth() const {
  // The width at which all columns show without scrolling sideways. The scroll bar's room is
  // counted even when no bar is needed, and the row header is hidden and adds nothing.
  int width = frameWidth() * 2 + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (int column = 0; column < stat_log_column::kCount; ++column) width += columnWidth(column);
  return width;
}

void TStatLogGrid::ForgetSort() {
  // No column has the number -1, so the next left click sorts ascending on whichever column it
  // hits. The rows themselves keep their present order.
  sortColumn_ = -1;
  sortDirection_ = sdAscending;
  horizontalHeader()->setSortIndicatorShown(false);
}
