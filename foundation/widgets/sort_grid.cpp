#include "foundation/widgets/sort_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "foundation/text_utils.h"
#include "foundation/widgets/sort_grid_delegate.h"
#include "platform/ansi_text.h"

namespace {

constexpr int kDefaultColumnWidth = 64;
constexpr int kSortArrowRoom = 12;

bool IsNavigationKey(int key) {
  switch (key) {
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
      return true;
    default:
      return false;
  }
}

}  // namespace

void TSearchOptions::SetFiltered(bool filtered) {
  filtered_ = filtered;
  if (grid_) grid_->ApplyFilter(filtered);
}

TSortGrid::TSortGrid(QWidget* parent) : QTableWidget(parent) {
  searchOptions_.grid_ = this;
  setItemDelegate(new SortGridDelegate(this));
  setHorizontalHeader(new SortGridHeader(this));
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(1);
  SetDefaultRowHeight(16);
  horizontalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidth);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);

  // A header press sorts; it does not select the column as a plain table would.
  disconnect(horizontalHeader(), &QHeaderView::sectionPressed, this, nullptr);
  disconnect(horizontalHeader(), &QHeaderView::sectionEntered, this, nullptr);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) { HeaderClicked(col, false); });
  horizontalHeader()->viewport()->installEventFilter(this);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
    if (OnColumnWidthsChanged) OnColumnWidthsChanged(this);
  });
  connect(verticalHeader(), &QHeaderView::sectionResized, this, [this] {
    if (OnRowHeightsChanged) OnRowHeightsChanged(this);
  });

  setColumnCount(5);
  setRowCount(4);
  EnsureHeaderItems();
  setCurrentCell(0, 0);
}

TSortGrid::~TSortGrid() {
  while (updateDepth_ > 0) EndUpdate();
}

// String-grid surface -------------------------------------------------------

void TSortGrid::SetRowCount(int count) {
  count = std::max(count, 2);
  if (count == RowCount()) return;
  const int oldRows = RowCount();
  ResizeRows(count);
  SizeChanged(ColCount(), oldRows);
}

void TSortGrid::ResizeRows(int count) {
  setRowCount(count - 1);
  if (!currentIndex().isValid()) setCurrentCell(0, std::max(0, Col()));
}

void TSortGrid::SetColCount(int count) {
  count = std::max(count, 1);
  if (count == ColCount()) return;
  const int oldCols = ColCount();
  setColumnCount(count);
  EnsureHeaderItems();
  SizeChanged(oldCols, RowCount());
}

void TSortGrid::EnsureHeaderItems() {
  // Without an item of its own a header would show the column's number.
  for (int c = 0; c < columnCount(); ++c) {
    if (!horizontalHeaderItem(c)) setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
  }
}

std::string TSortGrid::Cell(int col, int row) const {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return {};
  const QTableWidgetItem* cell = row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
  return cell ? platform::ToAnsi(cell->text()) : std::string();
}

void TSortGrid::SetCell(int col, int row, std::string_view text) {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return;
  const QString value = platform::FromAnsi(text);
  if (row == 0) {
    if (!horizontalHeaderItem(col)) EnsureHeaderItems();  // after QTableWidget::clear()
    horizontalHeaderItem(col)->setText(value);
    return;
  }
  if (QTableWidgetItem* cell = item(row - 1, col)) {
    cell->setText(value);
  } else if (!value.isEmpty()) {
    setItem(row - 1, col, new QTableWidgetItem(value));
  }
}

int TSortGrid::Row() const { return currentRow() < 0 ? 1 : currentRow() + 1; }

int TSortGrid::Col() const { return std::max(0, currentColumn()); }

void TSortGrid::SetColWidths(const std::vector<int>& widths) {
  for (size_t c = 0; c < widths.size() && static_cast<int>(c) < ColCount(); ++c) {
    setColumnWidth(static_cast<int>(c), widths[c]);
  }
}

int TSortGrid::DefaultRowHeight() const { return verticalHeader()->defaultSectionSize(); }

void TSortGrid::SetDefaultRowHeight(int height) {
  // Never lower than the text needs with its 2 pixels above and 3 below.
  verticalHeader()->setDefaultSectionSize(std::max(height, fontMetrics().height() + 3));
}

void TSortGrid::SetRowSelect(bool wholeRows) {
  setSelectionBehavior(wholeRows || multiSelect_ ? SelectRows : SelectItems);
}

void TSortGrid::SetEditing(bool editing) {
  setEditTriggers(editing ? (DoubleClicked | EditKeyPressed | AnyKeyPressed) : NoEditTriggers);
}

void TSortGrid::SetMultiSelect(bool multiSelect) {
  multiSelect_ = multiSelect;
  setSelectionMode(multiSelect ? ExtendedSelection : SingleSelection);
  if (multiSelect) setSelectionBehavior(SelectRows);
}

// Updates -------------------------------------------------------------------

void TSortGrid::BeginUpdate() {
  if (updateDepth_++ > 0) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setUpdatesEnabled(false);
  savedUpdateOnSizeChange_ = UpdateOnSizeChange;
  UpdateOnSizeChange = false;
}

void TSortGrid::EndUpdate() {
  if (updateDepth_ == 0 || --updateDepth_ > 0) return;
  setUpdatesEnabled(true);
  UpdateOnSizeChange = savedUpdateOnSizeChange_;
  QApplication::restoreOverrideCursor();
}

void TSortGrid::Clear() {
  BeginUpdate();
  clearContents();
  modified_ = false;
  SetRowCount(2);
  AutoSizeColumns();
  EndUpdate();
}

void TSortGrid::SizeChanged(int oldColCount, int oldRowCount) {
  if (UpdateOnSizeChange) SortByColumn(sortOptions_.SortCol);
  if (OnSizeChanged) OnSizeChanged(this, oldColCount, oldRowCount);
}

// Sorting -------------------------------------------------------------------

std::vector<int> TSortGrid::SortKeyColumns(int col) const {
  std::vector<int> keys{col};
  size_t start = 0;
  while (start <= SecondaryIndex.size()) {
    size_t end = SecondaryIndex.find(',', start);
    if (end == std::string::npos) end = SecondaryIndex.size();
    const std::string field = TrimLeftBlanks(TrimRightBlanks(SecondaryIndex.substr(start, end - start)));
    const int key = StrToIntDef(field, -1);
    if (!field.empty() && key >= 0 && key < ColCount() && key != col) keys.push_back(key);
    start = end + 1;
  }
  return keys;
}

std::vector<std::string> TSortGrid::ColumnTexts(int col) const {
  std::vector<std::string> texts(static_cast<size_t>(rowCount()));
  for (int r = 0; r < rowCount(); ++r) {
    if (const QTableWidgetItem* cell = item(r, col)) texts[static_cast<size_t>(r)] = platform::ToAnsi(cell->text());
  }
  return texts;
}

TSortStyle TSortGrid::DetectSortStyle(int col) const {
  return DetectSortStyleOfTexts(ColumnTexts(col), GridDateReader());
}

void TSortGrid::SortByColumn(int col) {
  if (OnBeginSort) OnBeginSort(this, col);
  BeginUpdate();
  sortOptions_.SortCol = col;
  if (col >= 0 && col < ColCount() && RowCount() >= 3) {
    const std::vector<int> keyColumns = SortKeyColumns(col);
    std::vector<std::vector<std::string>> texts;
    texts.reserve(keyColumns.size());
    std::vector<GridSortKey> keys;
    for (int key : keyColumns) {
      texts.push_back(ColumnTexts(key));
      keys.push_back({&texts.back(), sortOptions_.SortStyle});
    }
    ApplyRowOrder(OrderGridRows(keys, sortOptions_.SortCaseSensitive, sortOptions_.SortDirection, GridDateReader()));
  }
  sorted_ = col >= 0 && col < ColCount();
  ShowSortIndicator();
  EndUpdate();
  if (OnEndSort) OnEndSort(this, col);
}

void TSortGrid::ShowSortIndicator() {
  horizontalHeader()->setSortIndicatorShown(true);
  horizontalHeader()->setSortIndicator(
      sortOptions_.SortCol, sortOptions_.SortDirection == sdAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TSortGrid::ApplyRowOrder(const std::vector<int>& order) {
  const int rows = rowCount();
  const int cols = columnCount();
  std::vector<QTableWidgetItem*> items(static_cast<size_t>(rows) * static_cast<size_t>(cols));
  {
    // One repaint for the whole move instead of a change signal for every cell.
    const QSignalBlocker quiet(model());
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) items[static_cast<size_t>(r * cols + c)] = takeItem(r, c);
    }
    for (int r = 0; r < rows && r < static_cast<int>(order.size()); ++r) {
      for (int c = 0; c < cols; ++c) {
        if (QTableWidgetItem* cell = items[static_cast<size_t>(order[static_cast<size_t>(r)] * cols + c)]) setItem(r, c, cell);
      }
    }
  }
  viewport()->update();
}

void TSortGrid::HeaderClicked(int col, bool rightButton) {
  if (rightButton) {
    sortOptions_.SortDirection = sdDescending;
  } else if (col == sortOptions_.SortCol && sortOptions_.SortDirection == sdAscending && sorted_) {
    sortOptions_.SortDirection = sdDescending;
  } else {
    sortOptions_.SortDirection = sdAscending;
  }
  SortByColumn(col);
}

// Rows and columns ------------------------------------------------------------

void TSortGrid::KeepCurrentCell(int col, int row) {
  // As in a string grid the current cell is a place, not the cell's contents.
  col = std::clamp(col, 0, ColCount() - 1);
  row = std::clamp(row, 1, RowCount() - 1);
  if (Row() != row || Col() != col) SelectCell(col, row);
}

void TSortGrid::InsertRow(int index) {
  index = std::clamp(index, 1, RowCount());
  const int oldRows = RowCount();
  const int row = Row(), col = Col();
  insertRow(index - 1);
  KeepCurrentCell(col, row);
  SizeChanged(ColCount(), oldRows);
  if (OnRowInsert) OnRowInsert(this, index);
}

void TSortGrid::InsertColumn(int index) {
  index = std::clamp(index, 0, ColCount());
  const int oldCols = ColCount();
  const int row = Row(), col = Col();
  insertColumn(index);
  EnsureHeaderItems();
  KeepCurrentCell(col, row);
  SizeChanged(oldCols, RowCount());
  if (OnColumnInsert) OnColumnInsert(this, index);
}

void TSortGrid::DeleteRow(int index) {
  if (index < 1 || index >= RowCount()) return;
  for (int c = 0; c < ColCount(); ++c) delete takeItem(index - 1, c);
  // The grid keeps its one data row; emptied, it is as good as deleted.
  if (RowCount() > 2) {
    const int oldRows = RowCount();
    const int row = Row(), col = Col();
    removeRow(index - 1);
    KeepCurrentCell(col, row);
    SizeChanged(ColCount(), oldRows);
  }
  if (OnRowDelete) OnRowDelete(this, index);
}

void TSortGrid::DeleteColumn(int index) {
  if (index < 0 || index >= ColCount()) return;
  for (int r = 0; r < rowCount(); ++r) delete takeItem(r, index);
  if (ColCount() > 1) {
    const int oldCols = ColCount();
    const int row = Row(), col = Col();
    removeColumn(index);
    KeepCurrentCell(col, row);
    SizeChanged(oldCols, RowCount());
  } else {
    horizontalHeaderItem(0)->setText(QString());
  }
  if (OnColumnDelete) OnColumnDelete(this, index);
}

void TSortGrid::MoveRow(int from, int to) {
  if (from < 1 || to < 1 || from >= RowCount() || to >= RowCount() || from == to) return;
  std::vector<int> order(static_cast<size_t>(rowCount()));
  for (int r = 0; r < rowCount(); ++r) order[static_cast<size_t>(r)] = r;
  order.erase(order.begin() + (from - 1));
  order.insert(order.begin() + (to - 1), from - 1);
  ApplyRowOrder(order);
}

void TSortGrid::MoveColumn(int from, int to) {
  if (from < 0 || to < 0 || from >= ColCount() || to >= ColCount() || from == to) return;
  const int width = columnWidth(from);
  std::vector<QTableWidgetItem*> cells(static_cast<size_t>(rowCount()));
  for (int r = 0; r < rowCount(); ++r) cells[static_cast<size_t>(r)] = takeItem(r, from);
  QTableWidgetItem* header = takeHorizontalHeaderItem(from);
  removeColumn(from);
  insertColumn(to);
  setHorizontalHeaderItem(to, header);
  for (int r = 0; r < rowCount(); ++r) {
    if (cells[static_cast<size_t>(r)]) setItem(r, to, cells[static_cast<size_t>(r)]);
  }
  setColumnWidth(to, width);

  // The sorted column keeps its sort wherever it now stands.
  int sortCol = sortOptions_.SortCol;
  if (sortCol == from) sortCol = to;
  else if (from < sortCol && to >= sortCol) --sortCol;
  else if (from > sortCol && to <= sortCol) ++sortCol;
  if (sorted_) SortByColumn(sortCol);
  else sortOptions_.SortCol = sortCol;
}

void TSortGrid::SwapRows(int a, int b) {
  if (a == b) return;
  const int earlier = std::min(a, b), later = std::max(a, b);
  MoveRow(later, earlier);
  MoveRow(earlier + 1, later);
}

void TSortGrid::SwapColumns(int a, int b) {
  if (a == b) return;
  const int earlier = std::min(a, b), later = std::max(a, b);
  MoveColumn(later, earlier);
  MoveColumn(earlier + 1, later);
}

void TSortGrid::AutoSizeColumn(int col) {
  if (col < 0 || col >= ColCount()) return;
  int widest = 0;
  bool anyText = false;
  for (int row = 0; row < RowCount(); ++row) {
    const QTableWidgetItem* cell = row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
    if (!cell || cell->text().isEmpty()) continue;
    anyText = true;
    const QFont cellFont = row == 0 ? horizontalHeader()->font() : CellFormat(col, row).Font;
    widest = std::max(widest, QFontMetrics(cellFont).horizontalAdvance(cell->text()));
  }
  if (sorted_ && col == sortOptions_.SortCol) widest += kSortArrowRoom;
  const QFontMetrics metrics(font());
  setColumnWidth(col, anyText ? widest + metrics.horizontalAdvance(QStringLiteral("X"))
                              : metrics.horizontalAdvance(QStringLiteral("xx")));
}

void TSortGrid::AutoSizeColumns() {
  for (int c = 0; c < ColCount(); ++c) AutoSizeColumn(c);
}

// Selection, marks and keys -------------------------------------------------

void TSortGrid::SelectCell(int col, int row) {
  if (col < 0 || col >= ColCount() || row < 1 || row >= RowCount()) return;
  setUpdatesEnabled(false);
  // Like a plain click: the cell's row alone is marked and anchors a Shift range.
  const QModelIndex cell = model()->index(row - 1, col);
  setCurrentIndex(cell);
  QItemSelectionModel::SelectionFlags command = QItemSelectionModel::ClearAndSelect;
  if (selectionBehavior() == SelectRows) command |= QItemSelectionModel::Rows;
  selectionModel()->select(cell, command);
  anchorRow_ = row;
  scrollTo(cell);
  setUpdatesEnabled(updateDepth_ == 0);
}

void TSortGrid::SelectRow(int row) {
  if (row < 1 || row >= RowCount()) return;
  SelectCell(Col(), row);
  selectionModel()->select(model()->index(row - 1, 0),
                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool TSortGrid::IsRowMarked(int row) const {
  if (row < 1 || row >= RowCount()) return false;
  return selectionModel()->rowIntersectsSelection(row - 1, QModelIndex());
}

void TSortGrid::SetRowMarked(int row, bool marked) {
  if (row < 1 || row >= RowCount()) return;
  selectionModel()->select(model()->index(row - 1, 0),
                           (marked ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                               QItemSelectionModel::Rows);
}

std::vector<int> TSortGrid::MarkedRows() const {
  std::vector<int> rows;
  for (int row = 1; row < RowCount(); ++row) {
    if (IsRowMarked(row)) rows.push_back(row);
  }
  return rows;
}

void TSortGrid::keyPressEvent(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  if (ExtendedKeys && ctrl && state() != EditingState) {
    if (event->key() == Qt::Key_Insert) {
      if (shift) InsertColumn(Col());
      else InsertRow(Row());
      event->accept();
      return;
    }
    if (event->key() == Qt::Key_Delete) {
      if (shift && ColCount() >= 2) DeleteColumn(Col());
      else if (!shift && RowCount() >= 3) DeleteRow(Row());
      event->accept();
      return;
    }
  }
  if (multiSelect_ && IsNavigationKey(event->key())) {
    // The move itself marks the row it reaches; with Shift the marks then
    // reach back to the anchor, which stays where the range began.
    QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text(),
                    event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QTableWidget::keyPressEvent(&plain);
    if (shift) MarkFromAnchor(Row());
    else anchorRow_ = Row();
    event->setAccepted(plain.isAccepted());
    return;
  }
  QTableWidget::keyPressEvent(event);
}

void TSortGrid::MarkFromAnchor(int row) {
  const int first = std::clamp(std::min(anchorRow_, row), 1, RowCount() - 1);
  const int last = std::clamp(std::max(anchorRow_, row), 1, RowCount() - 1);
  const QItemSelection range(model()->index(first - 1, 0), model()->index(last - 1, ColCount() - 1));
  selectionModel()->select(range, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TSortGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex cell = indexAt(event->position().toPoint());
  if (!multiSelect_ || event->button() != Qt::LeftButton || !cell.isValid()) {
    QTableWidget::mousePressEvent(event);
    return;
  }
  const int row = cell.row() + 1;
  selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
  if (event->modifiers() & Qt::ControlModifier) {
    const bool marked = !IsRowMarked(row);
    SetRowMarked(row, marked);
    if (marked) anchorRow_ = row;
  } else if (event->modifiers() & Qt::ShiftModifier) {
    MarkFromAnchor(row);
  } else {
    selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    anchorRow_ = row;
  }
  dragRow_ = row;
  event->accept();
}

void TSortGrid::mouseMoveEvent(QMouseEvent* event) {
  if (dragRow_ == 0 || !(event->buttons() & Qt::LeftButton)) {
    QTableWidget::mouseMoveEvent(event);
    return;
  }
  const QModelIndex cell = indexAt(event->position().toPoint());
  if (cell.isValid()) {
    // A quick drag skips rows between two moves; they count as passed over.
    const int row = cell.row() + 1;
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    const QItemSelection passed(model()->index(std::min(row, dragRow_) - 1, 0),
                                model()->index(std::max(row, dragRow_) - 1, ColCount() - 1));
    selectionModel()->select(passed, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    dragRow_ = row;
  }
  event->accept();
}

void TSortGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (dragRow_ == 0) {
    QTableWidget::mouseReleaseEvent(event);
    return;
  }
  dragRow_ = 0;
  event->accept();
}

void TSortGrid::keyboardSearch(const QString& search) {
  if (search.isEmpty() || state() == EditingState) return;
  const QString wanted = search.left(1).toUpper();
  const int current = Row();
  auto matches = [&](int row) {
    const QTableWidgetItem* cell = item(row - 1, 0);
    return cell && cell->text().left(1).toUpper() == wanted;
  };
  for (int row = current + 1; row < RowCount(); ++row) {
    if (matches(row)) return SelectCell(Col(), row);
  }
  for (int row = 1; row <= current && row < RowCount(); ++row) {
    if (matches(row)) return SelectCell(Col(), row);
  }
}

bool TSortGrid::eventFilter(QObject* watched, QEvent* event) {
  // The header's own click signal answers the left button only; the right
  // button sorts descending on the same terms.
  if (watched == horizontalHeader()->viewport()) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::RightButton) {
        const int section = horizontalHeader()->logicalIndexAt(mouse->position().toPoint());
        if (event->type() == QEvent::MouseButtonPress) {
          headerPressedSection_ = section;
        } else {
          if (section >= 0 && section == headerPressedSection_) HeaderClicked(section, true);
          headerPressedSection_ = -1;
        }
      }
    }
  }
  return QTableWidget::eventFilter(watched, event);
}

void TSortGrid::changeEvent(QEvent* event) {
  // Rows follow the height of the text.
  if (event->type() == QEvent::FontChange) SetDefaultRowHeight(fontMetrics().height() + 3);
  QTableWidget::changeEvent(event);
}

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
  std::vector<int> order(matches.rbegin(), matches.rend());
  order.insert(order.end(), others.begin(), others.end());
  ApplyRowOrder(order);
  for (size_t i = matches.size(); i < order.size(); ++i) {
    std::vector<std::string> cells;
    for (int col = 0; col < ColCount(); ++col) cells.push_back(Cell(col, static_cast<int>(i) + 1));
    filteredAway_.push_back(std::move(cells));
  }
  if (matches.empty()) {
    // A grid keeps one data row; it stands empty while nothing matches.
    ResizeRows(2);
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
    int row = filterPlaceholderRow_ ? 1 : RowCount();
    ResizeRows(row + static_cast<int>(filteredAway_.size()));
    for (const std::vector<std::string>& cells : filteredAway_) {
      for (int col = 0; col < ColCount() && col < static_cast<int>(cells.size()); ++col) SetCell(col, row, cells[static_cast<size_t>(col)]);
      ++row;
    }
    filteredAway_.clear();
    filterPlaceholderRow_ = false;
  }
  SortByColumn(sortOptions_.SortCol);
  EndUpdate();
}

// Cell format ---------------------------------------------------------------

TFormatOptions TSortGrid::CellFormat(int col, int row) const {
  TFormatOptions format;
  format.Font = font();
  format.Brush = palette().color(QPalette::Base);
  format.TextColor = palette().color(QPalette::Text);
  format.AlignmentHorz = AlignmentHorz;
  format.AlignmentVert = AlignmentVert;
  format.BevelStyle = BevelStyle;
  const QColor light = palette().color(QPalette::Light);
  const QColor shadow = palette().color(QPalette::Dark);
  if (BevelStyle == cbRaised) {
    format.LightColor = light;
    format.ShadowColor = shadow;
  } else if (BevelStyle == cbLowered) {
    format.LightColor = shadow;
    format.ShadowColor = light;
  } else {
    format.LightColor = format.ShadowColor = palette().color(QPalette::Base);
  }

  const QColor lightCyan(200, 255, 255), lightGreen(200, 255, 200), lightYellow(255, 255, 200), white(Qt::white);
  const bool evenRow = row % 2 == 0, evenCol = col % 2 == 0;
  if (row == 0) {
    format.TextColor = palette().color(QPalette::ButtonText);
  } else {
    switch (m_CellsColor) {
      case 1: format.Brush = evenRow ? lightCyan : white; break;
      case 2: format.Brush = evenRow ? (evenCol ? lightGreen : lightCyan) : (evenCol ? lightYellow : white); break;
      case 3: format.Brush = evenRow ? lightYellow : white; break;
      default: break;
    }
    if (row == Row()) {
      format.Brush = QColor(0, 128, 128);
      format.TextColor = white;
    }
  }
  if (OnGetCellFormat) {
    TGridDrawState state;
    state.Fixed = row == 0;
    state.Selected = row > 0 && selectionModel()->isSelected(model()->index(row - 1, col));
    state.Focused = row > 0 && row == Row() && col == Col() && hasFocus();
    OnGetCellFormat(const_cast<TSortGrid*>(this), col, row, state, format);
  }
  return format;
}
