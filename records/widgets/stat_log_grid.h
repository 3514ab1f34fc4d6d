#pragma once
// The log viewer's grid: a table view over the shown lines of the game log.
// A hundred thousand lines would be eight hundred thousand items in a string
// grid; here the model keeps only the indexes of the lines shown and formats
// the cells the view paints. A header click sorts as the program's sortable
// grid does: ascending, the same column again descending, the right button
// descending; case-insensitive, numbers and dates by their value.
#include <QAbstractTableModel>
#include <QTableView>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/widgets/sort_grid_values.h"
#include "records/stat_log_view.h"

class StatLogGridModel : public QAbstractTableModel {
 public:
  explicit StatLogGridModel(QObject* parent = nullptr);

  // Shows the lines the filter keeps, newest first; one empty row when none.
  void Fill(StatLogLines lines, const StatLogFilter& filter);
  // The same on the lines already held: a change of filter reads nothing.
  void Filter(const StatLogFilter& filter);
  int ShownCount() const { return static_cast<int>(shown_.size()); }
  // The text of a cell (0-based data row); empty outside the shown lines.
  std::string Cell(int column, int row) const;
  // The log line of a data row; empty outside the shown lines.
  std::string_view Line(int row) const;
  // The data row of a log line (its index in the file), -1 when not shown.
  int RowOfLine(int lineIndex) const;
  int LineOfRow(int row) const;
  void Sort(int column, TSortDirection direction);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  StatLogLines lines_;
  std::vector<int> shown_;
  StatLogCellFormatter formatter_;
};

class TStatLogGrid : public QTableView {
 public:
  explicit TStatLogGrid(QWidget* parent = nullptr);

  StatLogGridModel* LogModel() const { return model_; }
  // The current data row (0-based), -1 when none.
  int CurrentRow() const;
  void SelectRow(int row);
  // A header click on a column: see the class comment.
  void HeaderClicked(int column, bool rightButton);
  // Filling forgets the order of an earlier sort.
  void ForgetSort();
  // Widens the columns to their titles and to the first rows' texts in the
  // grid's face; never narrower than their designed widths.
  void FitColumns();
  // The width that shows every column and the vertical scroll bar.
  int FullWidth() const;

 private:
  StatLogGridModel* model_;
  int sortColumn_ = -1;
  TSortDirection sortDirection_ = sdAscending;
};
