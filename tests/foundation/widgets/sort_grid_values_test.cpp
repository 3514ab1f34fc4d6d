/*
 * Pins down how the texts of a grid become sortable values and how rows are put in order. The
 * first tests give single texts to ReadGridNumber and GridDateReader, the next checks which style
 * a whole column gets, and the last ones hand columns with their styles to OrderGridRows. Where a
 * test sets a locale, the ScopedLocale stands before the reader, so that the reader is made, used
 * and destroyed under it.
 */
#include "foundation/widgets/sort_grid_values.h"

#include <QLocale>
#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace {

using qbtest::ScopedLocale;

// Turns row indexes back into cell texts, so an expected order can be written as names. The
// indexes are not range-checked. A row left out or listed twice shows as a mismatch with the
// expected list.
std::vector<std::string> Ordered(const std::vector<std::string>& cells, const std::vector<int>& order) {
  std::vector<std::string> out;
  for (int i : order) out.push_back(cells[static_cast<size_t>(i)]);
  return out;
}

}  // namespace

TEST(GridNumber, ReadsPlainNumbersOnly) {
  struct Case {
    const char* text;
    bool reads;
    double value;
  };
  const Case cases[] = {
      {"12", true, 12},     {" 3.5 ", true, 3.5}, {"-4", true, -4},   {"+7", true, 7},     {"1e3", true, 1000},
      {".5", true, 0.5},    {"", false, 0},       {"abc", false, 0},  {"12:30", false, 0}, {"inf", false, 0},
      {"nan", false, 0},    {"1e", false, 0},     {"1 2", false, 0},  {"-", false, 0},     {"3/7/01", false, 0},
  };
  for (const Case& c : cases) {
    // No case expects -1, so a reader that reports success without storing a number fails the
    // check below.
    double value = -1;
    EXPECT_EQ(ReadGridNumber(c.text, value), c.reads) << c.text;
    if (c.reads) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
  }
}

TEST(GridDates, ReadTheLocalesShortDatesWithOrWithoutTime) {
  const ScopedLocale us(QLocale(QLocale::English, QLocale::UnitedStates));
  const GridDateReader reader;
  double first = 0, value = 0;
  ASSERT_TRUE(reader.ReadDateTime("1/1/1900", first));
  // 31 Dec 1899 is day 1, so 1 Jan 1900 is day 2.
  EXPECT_DOUBLE_EQ(first, 2.0);  // days since 30 Dec 1899
  ASSERT_TRUE(reader.ReadDateTime("3/7/01", value));
  double sameDay = 0;
  ASSERT_TRUE(reader.ReadDateTime("3/7/2001", sameDay));
  EXPECT_DOUBLE_EQ(value, sameDay);
  ASSERT_TRUE(reader.ReadDateTime("3/7/01 6:00 PM", value));
  // The time is the fraction of the day: 6 PM is 18 of 24 hours, 0.75.
  EXPECT_DOUBLE_EQ(value, sameDay + 0.75);
  ASSERT_TRUE(reader.ReadDateTime("12/25/99", value));
  EXPECT_LT(value, sameDay);  // 1999, not 2099
  ASSERT_TRUE(reader.ReadDateTime("2001-03-07", value));
  EXPECT_DOUBLE_EQ(value, sameDay);
  ASSERT_TRUE(reader.ReadDateTime("10:30", value));
  // A time without a date has no whole days, just 10.5 / 24 = 0.4375.
  EXPECT_DOUBLE_EQ(value, 10.5 / 24);

  // Month 13, 30 February and hour 25 do not exist; the others lack a part of the date or have
  // text left over after it.
  for (const char* text : {"13/1/01", "2/30/01", "Player 1", "12", "1/2", "3/7/01 25:00", "7 Mar 2001 x", ""}) {
    EXPECT_FALSE(reader.ReadDateTime(text, value)) << text;
  }
}

TEST(GridDates, FollowTheOrderAndMonthNamesOfTheLocale) {
  {
    const ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
    const GridDateReader reader;
    double day = 0, month = 0;
    ASSERT_TRUE(reader.ReadDateTime("07.03.01", day));
    ASSERT_TRUE(reader.ReadDateTime("03.07.01", month));
    // Read month first, the two texts would swap their dates and the comparison would fail.
    EXPECT_LT(day, month);  // 7 March before 3 July
  }
  const ScopedLocale c(QLocale::c());
  const GridDateReader reader;
  double named = 0, numbered = 0;
  ASSERT_TRUE(reader.ReadDateTime("7 Mar 2001", named));
  ASSERT_TRUE(reader.ReadDateTime("7 3 2001", numbered));
  EXPECT_DOUBLE_EQ(named, numbered);
}

TEST(GridSortStyle, IsDetectedFromEveryNonBlankCell) {
  const ScopedLocale us(QLocale(QLocale::English, QLocale::UnitedStates));
  const GridDateReader reader;
  struct Case {
    std::vector<std::string> cells;
    TSortStyle style;
  };
  const Case cases[] = {
      {{"10", "", "2.5", "-3  "}, ssNumeric},
      {{"3/7/01", "  ", "12/25/99", "1/15/2001"}, ssDateTime},
      {{"3/7/01", "12/25/99 10:00 AM"}, ssDateTime},
      {{"3/7/01", "n/a"}, ssNormal},
      {{"10", "ten"}, ssNormal},
      {{"10", "3/7/01"}, ssNormal},
  };
  // The second cell serves as the failure message, so each case needs at least two cells.
  for (const Case& c : cases) EXPECT_EQ(DetectSortStyleOfTexts(c.cells, reader), c.style) << c.cells[1];
}

TEST(GridOrder, EmptyNumbersFirstAndEqualRowsKeepTheirOrder) {
  const GridDateReader reader;
  // The columns are passed by address, so they are named vectors that outlive the call.
  const std::vector<std::string> score{"10", "", "2", "10", "", "33"};
  const std::vector<std::string> name{"a", "b", "c", "d", "e", "f"};
  // The empty rows b and e come first, then 2 (c), the two 10s (a, d) and 33 (f). Compared as
  // text, "10" would stand before "2".
  EXPECT_EQ(Ordered(name, OrderGridRows({{&score, ssAutomatic}}, false, sdAscending, reader)),
            (std::vector<std::string>{"b", "e", "c", "a", "d", "f"}));
  // Descending inverts the values, not the order of equal ones.
  EXPECT_EQ(Ordered(name, OrderGridRows({{&score, ssAutomatic}}, false, sdDescending, reader)),
            (std::vector<std::string>{"f", "a", "d", "c", "b", "e"}));
}

TEST(GridOrder, EveryKeyIsReadInItsOwnStyle) {
  // A text key after a numeric one stays text, and the numeric key stays numeric.
  const GridDateReader reader;
  const std::vector<std::string> score{"9", "10", "9", "10"};
  const std::vector<std::string> name{"Zoe", "bob", "Al", "ann"};
  const auto order = OrderGridRows({{&score, ssAutomatic}, {&name, ssAutomatic}}, false, sdAscending, reader);
  // 9 comes before 10 as a number, so Al and Zoe lead, and the names decide only within equal
  // scores.
  EXPECT_EQ(Ordered(name, order), (std::vector<std::string>{"Al", "Zoe", "ann", "bob"}));
}

TEST(GridOrder, TextComparesBytewiseWithCaseAsAsked) {
  const GridDateReader reader;
  // The accented bytes lie above 0x7F. Compared as signed chars they would be negative and sort
  // before the ASCII letters.
  const std::vector<std::string> names{"b", "B", "a", "\xC9t\xE9", "A"};  // "Été" sorts after ASCII
  // Without case, "b" and "B" are equal and stay in row order, as do "a" and "A".
  EXPECT_EQ(Ordered(names, OrderGridRows({{&names, ssNormal}}, false, sdAscending, reader)),
            (std::vector<std::string>{"a", "A", "b", "B", "\xC9t\xE9"}));
  // With case, the capitals' lower byte values put "B" before "a".
  EXPECT_EQ(Ordered(names, OrderGridRows({{&names, ssNormal}}, true, sdAscending, reader)),
            (std::vector<std::string>{"A", "B", "a", "b", "\xC9t\xE9"}));
}

TEST(GridOrder, UnreadableCellsOfAForcedStyleCountAsEmpty) {
  const GridDateReader reader;
  const std::vector<std::string> mixed{"5", "x", "-1", ""};
  // "x" and the empty cell tie and keep their row order. Both stand before -1, so neither counts
  // as zero.
  EXPECT_EQ(Ordered(mixed, OrderGridRows({{&mixed, ssNumeric}}, false, sdAscending, reader)),
            (std::vector<std::string>{"x", "", "-1", "5"}));
  const std::vector<std::string> times{"10:15", "", "9:05:30", "later"};
  // As text, "10:15" would come before "9:05:30"; as times, half past ten o'clock style texts with
  // and without seconds compare by the hour first.
  EXPECT_EQ(Ordered(times, OrderGridRows({{&times, ssTime}}, false, sdAscending, reader)),
            (std::vector<std::string>{"", "later", "9:05:30", "10:15"}));
}
