#pragma once
// The program's string grid: a QTableWidget addressed like a string grid
// (cells by column and row, row 0 the header, data rows from 1) that sorts by
// a header click on one or more keys, marks rows, finds rows by their first
// letter, filters rows by a search text and colours its rows by a scheme.
#include <QColor>
#include <QFont>
#include <QTableWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/widgets/sort_grid_values.h"

class TSortGrid;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TVertAlignment { taTopJustify, taBottomJustify, taMiddle };
enum TCellBevelStyle { cbNone, cbRaised, cbLowered };

struct TSortOptions {
  TSortStyle SortStyle = ssAutomatic;
  bool SortCaseSensitive = false;
  int SortCol = 0;
  TSortDirection SortDirection = sdAscending;
};

class TSearchOptions {
 public:
  int SearchCol = -1;  // -1: every column
  bool CaseSensitive = false;
  std::string SearchText;

  bool Filtered() const { return filtered_; }
  // On a grid's options: true keeps only the rows that hold the search text,
  // false brings every row back; the grid is sorted again either way.
  void SetFiltered(bool filtered);

 private:
  friend class TSortGrid;
  TSortGrid* grid_ = nullptr;
  bool filtered_ = false;
};

struct TPrintOptions {
  std::string JobTitle;
  std::string PageTitle;
  int Copies = 1;
  int FromRow = 0;
  int ToRow = 0;
  int PreviewPage = 0;
};

struct TGridDrawState {
  bool Selected = false;
  bool Focused = false;
  bool Fixed = false;
};

// How one cell is drawn; OnGetCellFormat may change any of it.
struct TFormatOptions {
  QFont Font;
  QColor Brush;
  QColor TextColor;
  TAlignment AlignmentHorz = taLeftJustify;
  TVertAlignment AlignmentVert = taMiddle;
  TCellBevelStyle BevelStyle = cbNone;
  QColor LightColor;
  QColor ShadowColor;
};

using TFormatDrawCellEvent = std::function<void(TSortGrid* sender, int col, int row, TGridDrawState state,
                                                TFormatOptions& format)>;
using TUpdateGridEvent = std::function<void(TSortGrid* sender, int index)>;
using TSizeChangedEvent = std::function<void(TSortGrid* sender, int oldColCount, int oldRowCount)>;
using TSortGridColumnEvent = std::function<void(TSortGrid* sender, int col)>;
using TSortGridNotifyEvent = std::function<void(TSortGrid* sender)>;

class TSortGrid : public QTableWidget {
  Q_OBJECT

 public:
  explicit TSortGrid(QWidget* parent = nullptr);
  ~TSortGrid() override;

  // String-grid surface -----------------------------------------------------
  int RowCount() const { return rowCount() + 1; }
  void SetRowCount(int count);  // at least 2: the header and one data row
  int ColCount() const { return columnCount(); }
  void SetColCount(int count);  // at least 1
  std::string Cell(int col, int row) const;
  void SetCell(int col, int row, std::string_view text);
  // The current cell; the row is 1 when the grid has no current cell yet.
  int Row() const;
  int Col() const;
  int ColWidth(int col) const { return columnWidth(col); }
  void SetColWidth(int col, int width) { setColumnWidth(col, width); }
  void SetColWidths(const std::vector<int>& widths);
  int DefaultRowHeight() const;
  void SetDefaultRowHeight(int height);
  void SetRowSelect(bool wholeRows);
  void SetEditing(bool editing);
  bool Modified() const { return modified_; }

  // Options ---------------------------------------------------------------
  TSortOptions& SortOptions() { return sortOptions_; }
  TSearchOptions& SearchOptions() { return searchOptions_; }
  TPrintOptions& PrintOptions() { return printOptions_; }
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool multiSelect);

  TAlignment AlignmentHorz = taLeftJustify;
  TVertAlignment AlignmentVert = taMiddle;
  TCellBevelStyle BevelStyle = cbNone;
  std::string m_CellsAlignment;  // one letter a column: "L", "R" or "C"
  int m_CellsColor = 0;          // 0 plain, 1 cyan bands, 2 checkerboard, 3 yellow bands
  bool ProportionalScrollBars = false;
  bool ExtendedKeys = false;
  bool UpdateOnSizeChange = false;
  std::string SecondaryIndex;  // "2,0": further sort keys after the sort column

  TFormatDrawCellEvent OnGetCellFormat;
  TUpdateGridEvent OnRowInsert, OnRowDelete, OnColumnInsert, OnColumnDelete;
  TSortGridNotifyEvent OnColumnWidthsChanged, OnRowHeightsChanged;
  TSizeChangedEvent OnSizeChanged;
  TSortGridColumnEvent OnBeginSort, OnEndSort;

  // Operations ------------------------------------------------------------
  virtual TSortStyle DetectSortStyle(int col) const;
  virtual void SelectCell(int col, int row);
  // Makes the row current and selects it across every column.
  void SelectRow(int row);
  virtual void SortByColumn(int col);
  // Sorts freshly filled rows as the rows were sorted last (column and
  // direction), so that the header's arrow tells their order; rows never
  // sorted are left as they are.
  void SortAgain();
  virtual void Clear();
  virtual void BeginUpdate();
  virtual void EndUpdate();
  virtual void InsertRow(int index);
  virtual void InsertColumn(int index);
  virtual void DeleteRow(int index);
  virtual void DeleteColumn(int index);
  virtual void MoveRow(int from, int to);
  virtual void MoveColumn(int from, int to);
  virtual void SwapRows(int a, int b);
  virtual void SwapColumns(int a, int b);
  virtual void AutoSizeColumn(int col);
  virtual void AutoSizeColumns();
  // A header click: the sort column again flips to descending, any other
  // column (or the right button) sorts ascending (descending).
  void HeaderClicked(int col, bool rightButton);
  // Looks for the search text from the start row on; see TSearchOptions.
  bool Search(int startRow);

  // Row marks: the rows selected (with MultiSelect, several).
  bool IsRowMarked(int row) const;
  void SetRowMarked(int row, bool marked);
  std::vector<int> MarkedRows() const;

  // The format of a cell before it is drawn, OnGetCellFormat applied.
  TFormatOptions CellFormat(int col, int row) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyboardSearch(const QString& search) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  friend class TSearchOptions;
  friend class SortGridDelegate;
  std::vector<int> SortKeyColumns(int col) const;
  std::vector<std::string> ColumnTexts(int col) const;
  void ApplyRowOrder(const std::vector<int>& order);
  void ResizeRows(int count);
  void SizeChanged(int oldColCount, int oldRowCount);
  void EnsureHeaderItems();
  void KeepCurrentCell(int col, int row);
  void ApplyFilter(bool filtered);
  void ShowSortIndicator();
  void MarkEdited() { modified_ = true; }
  // Marks the rows from the anchor to `row` and nothing else.
  void MarkFromAnchor(int row);

  TSortOptions sortOptions_;
  TSearchOptions searchOptions_;
  TPrintOptions printOptions_;
  bool multiSelect_ = false;
  bool modified_ = false;
  bool sorted_ = false;
  int updateDepth_ = 0;
  bool savedUpdateOnSizeChange_ = false;
  int headerPressedSection_ = -1;  // right button held on the header
  int anchorRow_ = 1;              // where a Shift range of marks starts
  int dragRow_ = 0;                // while the left button is held over the rows: the row last reached
  // Rows taken away by the filter, brought back when it is switched off.
  std::vector<std::vector<std::string>> filteredAway_;
  bool filterPlaceholderRow_ = false;
};
