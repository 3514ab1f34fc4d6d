// The rows of the hi-score grid: what each column shows of a stored entry.
#include "records/hi_score_rows.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

#include "foundation/text_utils.h"
#include "platform/ansi_text.h"
#include "records/hi_scores.h"

namespace {

// The expected date is formatted with the default locale of the running machine, so the test does
// not depend on one country's date order.
std::string ShortDate(int y, int m, int d) {
  return platform::ToAnsi(QLocale().toString(QDate(y, m, d), QLocale::ShortFormat));
}

// Builds the fixed columns that the row code cuts apart. The score starts at 1, the seconds at 8,
// the date at 15, the time at 24, the player at 33, the deal number at 64 and the result at 80. A
// score or seconds text not six characters long would shift everything behind it.
std::string Entry(const std::string& score, const std::string& seconds, const std::string& date,
                  const std::string& player, const std::string& deal, const std::string& wonLost) {
  return FullWidthHiScoreEntry(score + " " + seconds + " " + date + " 10:00:00 " + FixWidth(player, 30) + " " +
                               FixWidth(deal, 15) + " " + wonLost);
}

// The expected row is filled by position: number, player, score, time, result, date, deal number.
// This differs from the order within the stored entry.
struct RowCase {
  const char* what;
  int rowNumber;
  std::string entry;
  HiScoreRow expected;
};

// Leading zeros go, but a sign stays: "-00010" shows as "-10". An empty entry still gives blanks
// of full width for player, result and deal number, while score, time and date become empty texts.
// In an entry cut short, the columns beyond its end are empty instead of padded.
TEST(HiScoreRowsTest, EachColumnShowsItsPartOfTheEntry) {
  const std::string blank30 = Spaces(30), blank13 = Spaces(13), blank4 = Spaces(4);
  const RowCase cases[] = {
      {"a full entry", 1, Entry("000500", "000200", "20250314", "Bert", "0000000012345", "Won "),
       {"01", FixWidth("Bert", 30), "500", SecondsToHMS(200, 2), "Won ", ShortDate(2025, 3, 14), "0000000012345"}},
      {"the deal number's first 13 characters", 2,
       Entry("000090", "003725", "20241231", "Anna Maria", "1234567890123XX", "Lost"),
       {"02", FixWidth("Anna Maria", 30), "90", SecondsToHMS(3725, 2), "Lost", ShortDate(2024, 12, 31),
        "1234567890123"}},
      {"a negative score", 3, Entry("-00010", "000005", "20250101", "Carl", "0000000000001", "Lost"),
       {"03", FixWidth("Carl", 30), "-10", SecondsToHMS(5, 2), "Lost", ShortDate(2025, 1, 1), "0000000000001"}},
      {"a score of zero", 4, Entry("000000", "000000", "20250101", "Dora", "0000000000002", "Won "),
       {"04", FixWidth("Dora", 30), "0", SecondsToHMS(0, 2), "Won ", ShortDate(2025, 1, 1), "0000000000002"}},
      {"a date that is no day", 5, Entry("000100", "000060", "20251340", "Emil", "0000000000003", "Won "),
       {"05", FixWidth("Emil", 30), "100", SecondsToHMS(60, 2), "Won ", "", "0000000000003"}},
      {"the empty entry", 20, EmptyHiScoreEntry(), {"20", blank30, "", "", blank4, "", blank13}},
      {"an entry cut short", 7, "000100", {"07", "", "100", "", "", "", ""}},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Whole rows are compared, so a value that lands in a neighbouring column fails as well.
    EXPECT_EQ(HiScoreRowFromEntry(c.rowNumber, c.entry), c.expected);
  }
}

// The caption drops spaces behind the game name but keeps those in front, as "  Golf " shows.
TEST(HiScoreRowsTest, HeaderAndCaption) {
  EXPECT_EQ(HiScoreHeader(), (HiScoreRow{"N.", "Player", "Score", "Time", "W/L", "Date", "Game number"}));
  EXPECT_EQ(HiScoreCaption("Freecell"), "Hi-Scores [Freecell]");
  EXPECT_EQ(HiScoreCaption("Freecell   "), "Hi-Scores [Freecell]");
  EXPECT_EQ(HiScoreCaption("  Golf "), "Hi-Scores [  Golf]");
}

}  // namespace
