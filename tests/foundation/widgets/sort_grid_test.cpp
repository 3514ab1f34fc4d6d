/*
 * Checks a sortable text grid: cell addressing, sorting with style detection, filtering,
 * searching, keyboard and mouse handling, layout and cell formats. Tests fill a grid from a table
 * of strings, act on it, and compare whole columns or the whole contents, so rows that were torn
 * apart would show. Row 0 is the header throughout, while the underlying Qt model starts at the
 * first data row; tests that go through Qt items or indexes therefore subtract one. Sort, search
 * and print options live in objects held by the grid and are changed before the call that uses
 * them.
 */
#include "foundation/widgets/sort_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

#include "foundation/widgets/sort_grid_delegate.h"
#include "tests/support/test_support.h"

namespace {

using Table = std::vector<std::vector<std::string>>;

// Fills the grid from rows of texts; the first row is the header.
void Fill(TSortGrid& grid, const Table& table) {
  // The header row sets the column count, so it has to be as long as the longest row, and the
  // table must have at least that one row.
  grid.SetColCount(static_cast<int>(table.front().size()));
  grid.SetRowCount(static_cast<int>(table.size()));
  for (size_t r = 0; r < table.size(); ++r) {
    for (size_t c = 0; c < table[r].size(); ++c) grid.SetCell(static_cast<int>(c), static_cast<int>(r), table[r][c]);
  }
}

// Reads the header too, as row 0. The table is indexed by row first, while Cell takes the column
// first.
Table Contents(const TSortGrid& grid) {
  Table table;
  for (int r = 0; r < grid.RowCount(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < grid.ColCount(); ++c) row.push_back(grid.Cell(c, r));
    table.push_back(row);
  }
  return table;
}

// Starts at row 1, so the header is left out and the first entry is the first data row.
std::vector<std::string> Column(const TSortGrid& grid, int col) {
  std::vector<std::string> cells;
  for (int r = 1; r < grid.RowCount(); ++r) cells.push_back(grid.Cell(col, r));
  return cells;
}

// Chosen for its edge cases: two blank scores and two equal ones make ties, 2 and 10 sort
// differently as numbers and as text, the names mix upper and lower case, and the dates mix
// two-digit and four-digit years with one blank.
const Table kPlayers = {
    {"Player", "Score", "Date"},
    {"Carla", "10", "3/7/01"},
    {"anna", "", "12/25/99"},
    {"Bruno", "2", "1/15/2001"},
    {"dario", "10", ""},
    {"Elena", "", "6/1/00"},
};

using qbtest::ScopedLocale;

// Clicks the middle of the section, away from the borders where a press would start a resize. The
// click goes to the viewport, which is the widget that receives mouse events in a Qt item view.
// Callers show the grid first so that the section has a position.
void ClickHeader(TSortGrid& grid, int col, Qt::MouseButton button = Qt::LeftButton) {
  QHeaderView* header = grid.horizontalHeader();
  const QPoint middle(header->sectionViewportPosition(col) + header->sectionSize(col) / 2, header->height() / 2);
  QTest::mouseClick(header->viewport(), button, Qt::NoModifier, middle);
}

}  // namespace

TEST(SortGrid, AddressesCellsLikeAStringGridWithTheHeaderAsRowZero) {
  TSortGrid grid;
  Fill(grid, kPlayers);
  EXPECT_EQ(grid.RowCount(), 6);
  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), QStringLiteral("Score"));
  EXPECT_EQ(grid.Cell(0, 2), "anna");
  EXPECT_EQ(grid.Cell(5, 2), "");  // outside the grid
  grid.SetRowCount(0);
  EXPECT_EQ(grid.RowCount(), 2);  // the header and one data row at least
  // A lone byte E9 is not valid UTF-8, so this fails if cell texts are passed through that
  // encoding on the way in or out.
  grid.SetCell(0, 1, "Caf\xE9");
  EXPECT_EQ(grid.Cell(0, 1), "Caf\xE9");
}

TEST(SortGrid, OneDataRowIsLeftAsItIs) {
  TSortGrid grid;
  Fill(grid, {{"Player", "Score"}, {"zed", "5"}});
  std::vector<int> sortEvents;
  grid.OnBeginSort = [&](TSortGrid*, int col) { sortEvents.push_back(col); };
  // The 100 added tells end events from begin events in the one list, so 1, 101 proves both the
  // column and the order.
  grid.OnEndSort = [&](TSortGrid*, int col) { sortEvents.push_back(col + 100); };
  grid.SortByColumn(1);
  EXPECT_EQ(Contents(grid), (Table{{"Player", "Score"}, {"zed", "5"}}));
  // Both events come even though a single row leaves nothing to sort.
  EXPECT_EQ(sortEvents, (std::vector<int>{1, 101}));
  EXPECT_EQ(grid.SortOptions().SortCol, 1);
}

TEST(SortGrid, EmptyNumericCellsComeFirstAndTiesKeepTheirOrder) {
  TSortGrid grid;
  Fill(grid, kPlayers);
  grid.SortByColumn(1);
  EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"anna", "Elena", "Bruno", "Carla", "dario"}));
  // 2 before 10 shows a comparison by number; as text, 10 would come first. Among equals anna
  // stays before Elena and Carla before dario, as they were filled in.
  EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"", "", "2", "10", "10"}));
  EXPECT_EQ(grid.Cell(1, 0), "Score");  // the header stays
}

TEST(SortGrid, SecondaryColumnsDecideBetweenEqualKeys) {
  TSortGrid grid;
  Fill(grid, kPlayers);
  grid.SecondaryIndex = "0";
  // Set in code, the direction is taken as it stands: SortByColumn does not toggle it, even when
  // the same column is sorted again, as below.
  grid.SortOptions().SortDirection = sdDescending;
  grid.SortByColumn(1);
  // Names break the ties of the scores, in the same direction.
  EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"dario", "Carla", "Bruno", "Elena", "anna"}));
  // The sort column in the secondary list is skipped, the rest still count.
  grid.SecondaryIndex = "1, 0";
  grid.SortOptions().SortDirection = sdAscending;
  grid.SortByColumn(1);
  EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"anna", "Elena", "Bruno", "Carla", "dario"}));
}

TEST(SortGrid, AutomaticStyleIsDetectedForEachKeyAndKept) {
  // Scores are numbers, names are text: neither key may borrow the other's style.
  TSortGrid grid;
  // Both columns hold ties, so each can serve as the secondary key of the other.
  Fill(grid, {{"Score", "Name"}, {"10", "b"}, {"9", "c"}, {"10", "a"}, {"9", "a"}});
  grid.SecondaryIndex = "1";
  grid.SortByColumn(0);
  EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"9", "9", "10", "10"}));
  // The two 9 rows are ordered a, c and the two 10 rows a, b, so the text key decides within equal
  // numbers.
  EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"a", "c", "a", "b"}));
  // The detected style is not written back, so the next sort detects it afresh for its own column.
  EXPECT_EQ(grid.SortOptions().SortStyle, ssAutomatic);
  grid.SecondaryIndex = "0";
  grid.SortByColumn(1);
  // The two rows named a come first, with 9 before 10; compared as text, their scores would stand
  // the other way round.
  EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"9", "10", "10", "9"}));
}

TEST(SortGrid, DetectsDateColumnsAndSortsThemByDate) {
  // The reading of these dates depends on the locale: here the month comes first, so 3/7/01 is 7
  // March and falls after 1/15/2001.
  const ScopedLocale us(QLocale(QLocale::English, QLocale::UnitedStates));
  TSortGrid grid;
  Fill(grid, kPlayers);
  // The blank date does not prevent the column from being taken as dates.
  EXPECT_EQ(grid.DetectSortStyle(2), ssDateTime);
  EXPECT_EQ(grid.DetectSortStyle(1), ssNumeric);
  EXPECT_EQ(grid.DetectSortStyle(0), ssNormal);
  grid.SortByColumn(2);
  // By date the years run 1999, 2000, 2001, with the blank first. As text, 1/15/2001 would come
  // before 12/25/99.
  EXPECT_EQ(Column(grid, 2), (std::vector<std::string>{"", "12/25/99", "6/1/00", "1/15/2001", "3/7/01"}));
  // One text that is no date is enough to make the whole column plain text.
  grid.SetCell(2, 1, "soon");
  EXPECT_EQ(grid.DetectSortStyle(2), ssNormal);
}

TEST(SortGrid, HeaderClicksToggleTheDirection) {
  TSortGrid grid;
  Fill(grid, kPlayers);
  grid.resize(400, 200);
  grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  // The steps share one grid, so the outcome of each depends on the one before it.
  struct Step {
    int col;
    Qt::MouseButton button;
    TSortDirection direction;
    const char* first;
  };
  // A left click on the current sort column reverses it, and on another column starts ascending. A
  // right click sorts descending and, repeated, stays so.
  const Step steps[] = {
      {0, Qt::LeftButton, sdAscending, "anna"},  {0, Qt::LeftButton, sdDescending, "Elena"},
      {0, Qt::LeftButton, sdAscending, "anna"},  {1, Qt::LeftButton, sdAscending, "anna"},
      {0, Qt::RightButton, sdDescending, "Elena"}, {0, Qt::RightButton, sdDescending, "Elena"},
  };
  for (const Step& step : steps) {
    ClickHeader(grid, step.col, step.button);
    EXPECT_EQ(grid.SortOptions().SortCol, step.col);
    EXPECT_EQ(grid.SortOptions().SortDirection, step.direction);
    EXPECT_EQ(grid.Cell(0, 1), step.first);
    EXPECT_EQ(grid.MarkedRows(), (std::vector<int>{1}));  // a header click selects no column
    EXPECT_EQ(grid.horizontalHeader()->sortIndicatorSection(), step.col);
    EXPECT_EQ(grid.horizontalHeader()->sortIndicatorOrder(),
              step.direction == sdAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  }
}

TEST(SortGrid, SwitchingTheFilterOffBringsEveryRowBack) {
  TSortGrid grid;
  Fill(grid, kPlayers);
  grid.SortByColumn(0);
  // Taken after the sort, since the rows are expected back in sorted order, not in the order they
  // were filled in.
  const Table sorted = Contents(grid);
  grid.SearchOptions().SearchText = "NA";  // anna and Elena, in any case
  grid.SearchOptions().SetFiltered(true);
  // The header and the two matches; hidden rows do not count.
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"anna", "Elena"}));
  grid.SearchOptions().SetFiltered(false);
  EXPECT_EQ(Contents(grid), sorted);

  grid.SearchOptions().SearchText = "nobody";
  grid.SearchOptions().SetFiltered(true);
  // With no match one blank data row remains, because the grid keeps at least two rows. That blank
  // must not be among the rows brought back.
  EXPECT_EQ(Contents(grid), (Table{{"Player", "Score", "Date"}, {"", "", ""}}));
  grid.SearchOptions().SetFiltered(false);
  EXPECT_EQ(Contents(grid), sorted);
}

// The search and print options are each grid's own: what one record
// dialog sets does not reach the grid of another.
TEST(SortGrid, EachGridOwnsItsOptionObjects) {
  // Two grids alive at once, so options shared between them would show up in the second.
  TSortGrid first, second;
  EXPECT_EQ(first.PrintOptions().Copies, 1);
  first.PrintOptions().JobTitle = "Statistics";
  first.PrintOptions().Copies = 3;
  first.SearchOptions().SearchText = "anna";
  EXPECT_EQ(first.PrintOptions().JobTitle, "Statistics");
  EXPECT_EQ(first.PrintOptions().Copies, 3);
  EXPECT_TRUE(second.PrintOptions().JobTitle.empty());
  EXPECT_EQ(second.PrintOptions().Copies, 1);
  EXPECT_TRUE(second.SearchOptions().SearchText.empty());
}

TEST(SortGrid, FilterGathersLaterMatchesAboveEarlierOnes) {
  TSortGrid grid;
  Fill(grid, {{"Name", "Note"}, {"a1", "x"}, {"b", "no"}, {"a2", "x"}, {"c", "x"}});
  grid.SearchOptions().SearchText = "x";
  grid.SearchOptions().SearchCol = 1;
  grid.SearchOptions().CaseSensitive = true;
  // Each match is moved to the top as it is found: a1, then a2 above it, then c above both. A sort
  // column would hide this order.
  grid.SortOptions().SortCol = -1;  // no resort, to see the gathering itself
  grid.SearchOptions().SetFiltered(true);
  EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"c", "a2", "a1"}));
  EXPECT_EQ(grid.Row(), 1);
  grid.SearchOptions().SetFiltered(false);
  // The gathered order is kept when the filter goes, and the row that did not match comes back
  // below it.
  EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"c", "a2", "a1", "b"}));
}

TEST(SortGrid, SearchWithoutFilterMakesTheFirstMatchCurrent) {
  TSortGrid grid;
  Fill(grid, kPlayers);
  grid.SearchOptions().SearchText = "10";
  // The argument is the row to start from, not a column: from row 1 the first 10 is Carla's score,
  // in column 1.
  EXPECT_TRUE(grid.Search(1));
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_TRUE(grid.Search(2));
  // Starting at row 2 passes over Carla, and the next 10 is dario's, in row 4.
  EXPECT_EQ(grid.Row(), 4);
  grid.SearchOptions().SearchText = "Carla";
  grid.SearchOptions().CaseSensitive = true;
  // Carla stands in row 1, above the start, and the search does not wrap round. A failed search
  // leaves the current cell alone.
  EXPECT_FALSE(grid.Search(2));
  EXPECT_EQ(grid.Row(), 4);
}

TEST(SortGrid, TypeAheadFindsTheNextRowByItsFirstLetter) {
  TSortGrid grid;
  Fill(grid, {{"Game"}, {"Klondike"}, {"Spider"}, {"FreeCell"}, {"spiderette"}, {"Yukon"}});
  grid.SelectCell(0, 1);
  QTest::keyClick(&grid, Qt::Key_S);
  EXPECT_EQ(grid.Row(), 2);
  // The search goes on below the current row, so the same key moves from Spider to spiderette,
  // whose small s matches as well.
  QTest::keyClick(&grid, Qt::Key_S);
  EXPECT_EQ(grid.Row(), 4);
  QTest::keyClick(&grid, Qt::Key_S);  // wraps round to the top
  EXPECT_EQ(grid.Row(), 2);
  QTest::keyClick(&grid, Qt::Key_Q);  // no game: stays
  EXPECT_EQ(grid.Row(), 2);
}

TEST(SortGrid, ExtendedKeysInsertAndDeleteRowsAndColumns) {
  TSortGrid grid;
  Fill(grid, {{"A", "B"}, {"1", "x"}, {"2", "y"}});
  std::vector<std::string> events;
  grid.OnRowInsert = [&](TSortGrid*, int i) { events.push_back("row+" + std::to_string(i)); };
  grid.OnRowDelete = [&](TSortGrid*, int i) { events.push_back("row-" + std::to_string(i)); };
  grid.OnColumnInsert = [&](TSortGrid*, int i) { events.push_back("col+" + std::to_string(i)); };
  grid.OnColumnDelete = [&](TSortGrid*, int i) { events.push_back("col-" + std::to_string(i)); };

  // The current cell decides where rows and columns go in or out: column 1 and row 2 here.
  grid.SelectCell(1, 2);
  QTest::keyClick(&grid, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_TRUE(events.empty());  // only with ExtendedKeys

  grid.ExtendedKeys = true;
  QTest::keyClick(&grid, Qt::Key_Insert, Qt::ControlModifier);
  // The new row takes the place of the current one and pushes it down.
  EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"1", "", "2"}));
  QTest::keyClick(&grid, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(grid.ColCount(), 3);
  // The new column is inserted at 1, so B moves on to 2.
  EXPECT_EQ(grid.Cell(2, 0), "B");
  // Both deletions hit the blank column and row just inserted, which restores the original table.
  QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Contents(grid), (Table{{"A", "B"}, {"1", "x"}, {"2", "y"}}));
  grid.SelectCell(0, 2);
  QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
  QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);  // two rows: refused
  EXPECT_EQ(Contents(grid), (Table{{"A", "B"}, {"1", "x"}}));
  // The last row-2 belongs to the deletion of the row with 2 and y. The refused deletion reports
  // nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"row+2", "col+1", "col-1", "row-2", "row-2"}));
}

TEST(SortGrid, MultiSelectMarksRowsFromTheAnchor) {
  TSortGrid grid;
  Fill(grid, kPlayers);
  grid.SetMultiSelect(true);
  // Selecting a cell marks its row and makes it the anchor for the Shift keys that follow.
  grid.SelectCell(0, 2);
  EXPECT_EQ(grid.MarkedRows(), (std::vector<int>{2}));
  QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(grid.MarkedRows(), (std::vector<int>{2, 3, 4}));
  // Without Shift the earlier marks are dropped and the current row alone is marked, here row 5
  // after row 4.
  QTest::keyClick(&grid, Qt::Key_Down);
  EXPECT_EQ(grid.MarkedRows(), (std::vector<int>{5}));
  // Marking in code adds to the marks instead of replacing them.
  grid.SetRowMarked(1, true);
  EXPECT_EQ(grid.MarkedRows(), (std::vector<int>{1, 5}));

  // The mouse: a click marks its row alone, Ctrl toggles, Shift reaches from the anchor.
  grid.resize(400, 300);
  grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  auto clickRow = [&](int row, Qt::KeyboardModifiers modifiers) {
    // The model does not count the header, hence row - 1.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers, grid.visualRect(grid.model()->index(row - 1, 0)).center());
  };
  clickRow(2, Qt::NoModifier);
  EXPECT_EQ(grid.MarkedRows(), (std::vector<int>{2}));
  clickRow(4, Qt::ControlModifier);
  EXPECT_EQ(grid.MarkedRows(), (std::vector<int>{2, 4}));
  clickRow(2, Qt::ControlModifier);
  EXPECT_EQ(grid.MarkedRows(), (std::vector<int>{4}));
  clickRow(1, Qt::ShiftModifier);  // row 4 was the last newly marked: the anchor
  EXPECT_EQ(grid.MarkedRows(), (std::vector<int>{1, 2, 3, 4}));
  QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
  // Shift+Down moves the current row from 1 to 2 while the anchor stays at 4, so the range shrinks
  // instead of growing.
  EXPECT_EQ(grid.MarkedRows(), (std::vector<int>{2, 3, 4}));
  // Model rows 4 and 2 are grid rows 5 and 3, so the drag runs upwards.
  QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.visualRect(grid.model()->index(4, 0)).center());
  QTest::mouseMove(grid.viewport(), grid.visualRect(grid.model()->index(2, 0)).center());
  QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.visualRect(grid.model()->index(2, 0)).center());
  EXPECT_EQ(grid.MarkedRows(), (std::vector<int>{3, 4, 5}));  // dragging marks the rows passed over

  // Without MultiSelect Shift does not extend the marks.
  TSortGrid single;
  Fill(single, kPlayers);
  single.SelectCell(0, 2);
  QTest::keyClick(&single, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(single.MarkedRows(), (std::vector<int>{3}));
}

TEST(SortGrid, MovingAndSwappingKeepsRowsWholeAndTheSortInItsColumn) {
  TSortGrid grid;
  Fill(grid, kPlayers);
  // Carla in row 1 and Bruno in row 3 change places; the scores are checked too, to see that whole
  // rows moved.
  grid.SwapRows(3, 1);
  EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"Bruno", "anna", "Carla", "dario", "Elena"}));
  EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"2", "", "10", "10", ""}));
  grid.SwapColumns(0, 2);
  EXPECT_EQ(Contents(grid)[0], (std::vector<std::string>{"Date", "Score", "Player"}));
  EXPECT_EQ(grid.Cell(2, 1), "Bruno");

  grid.SortByColumn(1);
  // The arguments are from and to. The sort column follows its data from 1 to 0.
  grid.MoveColumn(1, 0);  // the sort column itself moves
  EXPECT_EQ(grid.SortOptions().SortCol, 0);
  EXPECT_EQ(grid.Cell(0, 0), "Score");
  // Score, Date, Player becomes Player, Score, Date, which pushes the sort column from 0 to 1
  // though it was not the one moved.
  grid.MoveColumn(2, 0);  // another column moves across it
  EXPECT_EQ(grid.SortOptions().SortCol, 1);
  EXPECT_EQ(grid.Cell(1, 0), "Score");
  EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"", "", "2", "10", "10"}));
}

TEST(SortGrid, SizeChangesReportOldSizesAndResortWhenAsked) {
  TSortGrid grid;
  Fill(grid, kPlayers);
  grid.SortByColumn(0);
  std::vector<std::pair<int, int>> sizes;
  grid.OnSizeChanged = [&](TSortGrid*, int cols, int rows) { sizes.emplace_back(cols, rows); };
  grid.UpdateOnSizeChange = true;
  // Grows the grid from six rows to seven, header included.
  grid.InsertRow(1);
  grid.SetCell(0, 1, "zack");
  grid.SetColCount(4);  // the resize resorts: the new name goes to the end
  EXPECT_EQ(grid.Cell(0, 6), "zack");
  // The event carries the size before the change: 3 by 6 for the inserted row, then 3 by 7 for the
  // added column. Writing a cell reports nothing.
  EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{3, 6}, {3, 7}}));

  // Inside an update no resort happens, and the option comes back afterwards.
  grid.BeginUpdate();
  grid.InsertRow(1);
  grid.SetCell(0, 1, "aaron");
  // Goes from eight rows to nine and so adds a blank row at the end.
  grid.SetRowCount(9);
  grid.EndUpdate();
  // A resort would have put the blank row above aaron, so finding him in row 1 shows that none
  // took place.
  EXPECT_EQ(grid.Cell(0, 1), "aaron");
  EXPECT_TRUE(grid.UpdateOnSizeChange);
}

TEST(SortGrid, ClearLeavesTheHeaderAndOneEmptyRow) {
  TSortGrid grid;
  Fill(grid, kPlayers);
  grid.Clear();
  EXPECT_EQ(Contents(grid), (Table{{"Player", "Score", "Date"}, {"", "", ""}}));
  EXPECT_FALSE(grid.Modified());
  const QFontMetrics metrics(grid.font());
  // The cleared column is as wide as its header plus the width of one X.
  EXPECT_EQ(grid.ColWidth(0), metrics.horizontalAdvance("Player") + metrics.horizontalAdvance("X"));
}

TEST(SortGrid, AutoSizeMakesRoomForTheWidestTextAndTheSortArrow) {
  TSortGrid grid;
  Fill(grid, {{"N", "Name", ""}, {"1", "Klondike by threes", ""}});
  grid.SortByColumn(1);
  grid.AutoSizeColumns();
  const QFontMetrics metrics(grid.font());
  const int x = metrics.horizontalAdvance("X");
  EXPECT_EQ(grid.ColWidth(0), metrics.horizontalAdvance("N") + x);
  // The sort column gets 12 pixels more than the others, for the arrow.
  EXPECT_EQ(grid.ColWidth(1), metrics.horizontalAdvance("Klondike by threes") + 12 + x);
  // A column with no text at all gets the width of two small letters instead of shrinking to
  // nothing.
  EXPECT_EQ(grid.ColWidth(2), metrics.horizontalAdvance("xx"));
}

TEST(SortGrid, CellFormatColoursRowsBySchemeAndTheCurrentRow) {
  TSortGrid grid;
  Fill(grid, kPlayers);
  // Row 5 becomes the current row, which is teal whatever the scheme, even with scheme 0.
  grid.SelectCell(0, 5);
  const QColor cyan(200, 255, 255), green(200, 255, 200), yellow(255, 255, 200), white(Qt::white), teal(0, 128, 128);
  struct Case {
    int scheme, col, row;
    QColor brush;
  };
  // Scheme 1 colours even rows cyan and leaves odd ones white. In scheme 2 the column counts as
  // well: row 2 is green in column 0 and cyan in column 1, row 3 yellow and white. Scheme 3 has
  // yellow for row 4 and white for row 1.
  const Case cases[] = {
      {1, 0, 2, cyan},  {1, 1, 3, white}, {2, 0, 2, green},  {2, 1, 2, cyan}, {2, 0, 3, yellow},
      {2, 1, 3, white}, {3, 2, 4, yellow}, {3, 2, 1, white}, {1, 0, 5, teal},  {0, 1, 5, teal},
  };
  for (const Case& c : cases) {
    grid.m_CellsColor = c.scheme;
    EXPECT_EQ(grid.CellFormat(c.col, c.row).Brush, c.brush) << c.scheme << " " << c.col << "," << c.row;
  }
  EXPECT_EQ(grid.CellFormat(0, 5).TextColor, white);
  EXPECT_EQ(grid.CellFormat(0, 0).TextColor, grid.palette().color(QPalette::ButtonText));

  grid.BevelStyle = cbLowered;
  // A lowered bevel takes the dark palette colour for its light side.
  EXPECT_EQ(grid.CellFormat(0, 1).LightColor, grid.palette().color(QPalette::Dark));
  // The callback gets the format already filled in and changes just what it wants, so column 0
  // keeps its left alignment below.
  grid.OnGetCellFormat = [](TSortGrid*, int col, int row, TGridDrawState state, TFormatOptions& format) {
    if (col == 1 && !state.Fixed) format.AlignmentHorz = taRightJustify;
  };
  EXPECT_EQ(grid.CellFormat(1, 2).AlignmentHorz, taRightJustify);
  EXPECT_EQ(grid.CellFormat(0, 2).AlignmentHorz, taLeftJustify);
}

TEST(SortGrid, EditingAnotherTextMarksTheGridModified) {
  TSortGrid grid;
  Fill(grid, kPlayers);
  grid.SetEditing(true);
  grid.show();
  grid.SelectCell(0, 1);
  // Item row 0 of the Qt table is grid row 1, the cell selected above.
  grid.editItem(grid.item(0, 0));
  auto* editor = grid.findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();  // the editor commits and closes queued
  EXPECT_FALSE(grid.Modified());      // the same text again
  // The closed editor is deleted later, and processEvents does not run such deletions here.
  // Without this, findChild could return the old editor instead of the new one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  grid.editItem(grid.item(0, 0));
  editor = grid.findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  // Selects the old text so that the typing replaces it instead of adding to it.
  editor->selectAll();
  QTest::keyClicks(editor, "Carlo");
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid.Cell(0, 1), "Carlo");
  EXPECT_TRUE(grid.Modified());
}

TEST(SortGrid, HeaderTitlesTooWideForTheirColumnEndInTwoDots) {
  const QFontMetrics metrics(QApplication::font());
  const QString title = QStringLiteral("A very long heading");
  // A title exactly as wide as the room is left whole.
  EXPECT_EQ(ShortenHeaderText(metrics, title, metrics.horizontalAdvance(title)), title);
  // Room for part of the title and some dots, so it must be cut but can still fit.
  const int room = metrics.horizontalAdvance(QStringLiteral("A very..."));
  const QString shortened = ShortenHeaderText(metrics, title, room);
  EXPECT_TRUE(shortened.endsWith(QStringLiteral(".."))) << shortened.toStdString();
  // Without its two dots, the result must be the unchanged beginning of the title.
  EXPECT_TRUE(title.startsWith(shortened.chopped(2)));
  EXPECT_LE(metrics.horizontalAdvance(shortened), room);
  // No more is cut than needed: one character more would not fit.
  const QString kept = shortened.chopped(2);
  EXPECT_GT(metrics.horizontalAdvance(title.left(kept.size() + 1) + QStringLiteral("..")), room);
  // However narrow the column, four characters stay.
  EXPECT_EQ(ShortenHeaderText(metrics, title, 3), QStringLiteral("A ve.."));
}

TEST(SortGrid, RowsAreAsHighAsTheTextNeeds) {
  TSortGrid grid;
  // The text height plus 3, but never below 16.
  EXPECT_EQ(grid.DefaultRowHeight(), std::max(16, grid.fontMetrics().height() + 3));
  QFont large = grid.font();
  large.setPixelSize(30);
  grid.setFont(large);
  // Changing the font alone updates the height; 30 pixel text is well above the lower limit of 16.
  EXPECT_EQ(grid.DefaultRowHeight(), QFontMetrics(large).height() + 3);
  // A height set explicitly takes the place of the one worked out from the font.
  grid.SetDefaultRowHeight(60);
  EXPECT_EQ(grid.DefaultRowHeight(), 60);
}
