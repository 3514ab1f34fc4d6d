// The sortable grid's keys and mouse: current cell, row marks, type-ahead,
// row and column keys, and sorting from the header.
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "foundation/widgets/sort_grid.h"

namespace {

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

// Selection, marks and keys -------------------------------------------------

void TSortGrid::SelectCell(int col, int row) {
  // Row 0 is the header and cannot be selected; a cell outside the grid leaves selection and
  // anchor as they are.
  if (col < 0 || col >= ColCount() || row < 1 || row >= RowCount()) return;
  setUpdatesEnabled(false);
  // Like a plain click: the cell's row alone is marked and anchors a Shift range.
  const QModelIndex cell = model()->index(row - 1, col);
  setCurrentIndex(cell);
  QItemSelectionModel::SelectionFlags command = QItemSelectionModel::ClearAndSelect;
  if (selectionBehavior() == SelectRows) command |= QItemSelectionModel::Rows;
  // This replaces whatever selection the move of the current cell left behind.
  selectionModel()->select(cell, command);
  anchorRow_ = row;
  scrollTo(cell);
  // Painting resumes only outside an update block; turning it on unconditionally would break a
  // surrounding block.
  setUpdatesEnabled(updateDepth_ == 0);
}

void TSortGrid::SelectRow(int row) {
  if (row < 1 || row >= RowCount()) return;
  // SelectCell moves the current cell, the anchor and the view; the selection after it widens to
  // the full row even when the grid selects single cells.
  SelectCell(Col(), row);
  selectionModel()->select(model()->index(row - 1, 0),
                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool TSortGrid::IsRowMarked(int row) const {
  if (row < 1 || row >= RowCount()) return false;
  // One selected cell is enough to count its row as marked.
  return selectionModel()->rowIntersectsSelection(row - 1, QModelIndex());
}

void TSortGrid::SetRowMarked(int row, bool marked) {
  if (row < 1 || row >= RowCount()) return;
  // Changes this row's mark alone; the current cell, the anchor and other marks stay.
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
  // While a cell is being edited these keys stay with the base class.
  if (ExtendedKeys && ctrl && state() != EditingState) {
    if (event->key() == Qt::Key_Insert) {
      if (shift) InsertColumn(Col());
      else InsertRow(Row());
      event->accept();
      return;
    }
    if (event->key() == Qt::Key_Delete) {
      // RowCount includes the header, so 3 means two data rows: the last data row and the last
      // column cannot be deleted. The key is accepted even when nothing is removed.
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
    // The base class answered a copy of the event, so its verdict has to be carried back to the
    // real one.
    event->setAccepted(plain.isAccepted());
    return;
  }
  QTableWidget::keyPressEvent(event);
}

// The anchor may lie past the end once rows are gone, hence the clamping: with anchor 8, row 3 and
// RowCount 6, rows 3 to 5 are marked. The anchor itself does not move, so the next Shift step
// measures from the same row.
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
  // NoUpdate moves the current cell without touching the marks; the Ctrl branch must still see the
  // row's mark as it was before the click.
  selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
  if (event->modifiers() & Qt::ControlModifier) {
    // Ctrl is tested before Shift, so both together toggle. Unmarking a row leaves the anchor
    // where it was.
    const bool marked = !IsRowMarked(row);
    SetRowMarked(row, marked);
    if (marked) anchorRow_ = row;
  } else if (event->modifiers() & Qt::ShiftModifier) {
    MarkFromAnchor(row);
  } else {
    selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    anchorRow_ = row;
  }
  // Rows start at 1, so 0 can stand for no drag in the move and release handlers.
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
    // The range runs from the row last reached to this one: from 3 to 7 it adds rows 3 to 7.
    // Nothing is cleared, so dragging back does not unmark rows.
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
  // Just the first character counts, compared without case against column 0, whichever column is
  // current.
  const QString wanted = search.left(1).toUpper();
  const int current = Row();
  auto matches = [&](int row) {
    const QTableWidgetItem* cell = item(row - 1, 0);
    return cell && cell->text().left(1).toUpper() == wanted;
  };
  // The search starts below the current row and then wraps, so repeated presses step through the
  // matches. From row 4 with RowCount 6 it tries row 5, then 1 to 4; the current row comes last.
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
          // The release must hit the section that was pressed; moving off it cancels the sort.
          // Beyond the last column the section is -1, which is refused too.
          if (section >= 0 && section == headerPressedSection_) HeaderClicked(section, true);
          headerPressedSection_ = -1;
        }
      }
    }
  }
  // The event still goes on to the header, as it is only watched here.
  return QTableWidget::eventFilter(watched, event);
}
