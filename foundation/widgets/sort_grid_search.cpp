// Finding a text in the sortable grid, and filtering its rows by it.
#include <algorithm>

#include "foundation/widgets/sort_grid.h"
#include "platform/ansi_text.h"

// Search and filter -----------------------------------------------------------

bool TSortGrid::Search(int startRow) {
  const bool caseSensitive = searchOptions_.CaseSensitive;
  const QString wanted = caseSensitive ? platform::FromAnsi(searchOptions_.SearchText)
                                       : platform::FromAnsi(searchOptions_.SearchText).toLower();
  auto cellMatches = [&](int row, int col) {
    const QTableWidgetItem* cell = item(row - 1, col);
    const QString text = cell ? cell->text() : QString();
    return (caseSensitive ? text : text.toLower()).contains(wanted);
  };
  // Gives the leftmost matching column, or -1. A SearchCol beyond the last column matches nothing.
  auto firstMatchingColumn = [&](int row) {
    if (searchOptions_.SearchCol >= 0) {
      return searchOptions_.SearchCol < ColCount() && cellMatches(row, searchOptions_.SearchCol)
                 ? searchOptions_.SearchCol : -1;
    }
    for (int col = 0; col < ColCount(); ++col) {
      if (cellMatches(row, col)) return col;
    }
    return -1;
  };

  startRow = std::max(startRow, 1);
  // Without the filter, the first match from the start row down is selected; there is no wrap to
  // the top, and a miss leaves the selection alone.
  if (!searchOptions_.Filtered()) {
    for (int row = startRow; row < RowCount(); ++row) {
      const int col = firstMatchingColumn(row);
      if (col >= 0) {
        SelectCell(col, row);
        return true;
      }
    }
    return false;
  }

  // Matches gather at the top, each later one above the earlier ones; the
  // rest are kept aside until the filter is switched off.
  std::vector<int> matches, others;
  for (int row = 1; row < RowCount(); ++row) {
    (row >= startRow && firstMatchingColumn(row) >= 0 ? matches : others).push_back(row - 1);
  }
  // Zero-based row indexes in their new order: if rows 2, 4 and 5 of five match, matches is 1, 3,
  // 4 and the order becomes 4, 3, 1, 0, 2.
  std::vector<int> order(matches.rbegin(), matches.rend());
  order.insert(order.end(), others.begin(), others.end());
  ApplyRowOrder(order);
  // Runs after the reordering, so the rows to keep aside are now those below the matches. Their
  // texts must be copied before ResizeRows drops them.
  for (size_t i = matches.size(); i < order.size(); ++i) {
    std::vector<std::string> cells;
    for (int col = 0; col < ColCount(); ++col) cells.push_back(Cell(col, static_cast<int>(i) + 1));
    filteredAway_.push_back(std::move(cells));
  }
  if (matches.empty()) {
    // A grid keeps one data row; it stands empty while nothing matches.
    ResizeRows(2);
    // takeItem hands the item over to the caller, which must delete it.
    for (int col = 0; col < ColCount(); ++col) delete takeItem(0, col);
    filterPlaceholderRow_ = true;
  } else {
    ResizeRows(static_cast<int>(matches.size()) + 1);
  }
  setCurrentCell(0, 0);
  return !matches.empty();
}

void TSortGrid::ApplyFilter(bool filtered) {
  BeginUpdate();
  if (filtered) {
    Search(1);
  } else if (!filteredAway_.empty()) {
    // An empty placeholder row is overwritten, otherwise filling starts below the last row. With
    // RowCount 4 and two rows aside, the grid grows to 6 and rows 4 and 5 are filled.
    int row = filterPlaceholderRow_ ? 1 : RowCount();
    ResizeRows(row + static_cast<int>(filteredAway_.size()));
    for (const std::vector<std::string>& cells : filteredAway_) {
      // The column count may differ from when the row was put aside, so both lengths bound the
      // copy.
      for (int col = 0; col < ColCount() && col < static_cast<int>(cells.size()); ++col) SetCell(col, row, cells[static_cast<size_t>(col)]);
      ++row;
    }
    filteredAway_.clear();
    filterPlaceholderRow_ = false;
  }
  // Both the gathered matches and the rows put back at the end are out of sort order here.
  SortByColumn(sortOptions_.SortCol);
  EndUpdate();
}
