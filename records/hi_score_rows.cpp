/*
 * Cuts a stored fixed-width entry into fields by column and reformats score, time and date for
 * display. The column constants must agree with the layout BuildHiScoreEntry writes, and the
 * header texts must follow the order of the Column values that index a row.
 */
#include "records/hi_score_rows.h"

#include <QDate>
#include <QLocale>
#include <climits>

#include "foundation/text_utils.h"
#include "platform/ansi_text.h"

namespace {

// Where the dialog reads an entry (1-based columns, as stored).
constexpr int kScorePos = 1, kScoreLength = 6;
constexpr int kSecondsPos = 8, kSecondsLength = 6;
constexpr int kYearPos = 15, kYearLength = 4;
constexpr int kMonthPos = 19, kDayPos = 21, kMonthDayLength = 2;
constexpr int kPlayerPos = 33, kPlayerLength = 30;
// The stored field is 15 characters wide; only its first 13 are shown.
constexpr int kDealPos = 64, kDealShownLength = 13;
constexpr int kWonLostPos = 80, kWonLostLength = 4;
constexpr int kRowNumberWidth = 2;
constexpr int kRowHourWidth = 2;

enum Column { kNumberCol, kPlayerCol, kScoreCol, kTimeCol, kWonLostCol, kDateCol, kDealCol };

std::string ScoreText(const std::string& stored) {
  const std::string trimmed = TrimLeftBlanks(TrimRightBlanks(stored));
  // INT_MIN marks text that is no number; a readable "000950" becomes "950".
  const int score = StrToIntDef(trimmed, INT_MIN);
  // A damaged score is shown as it stands rather than as a made-up number.
  return score == INT_MIN ? trimmed : IntToStr(score);
}

std::string DateText(std::string_view entry) {
  // An unreadable part becomes 0, which makes the date invalid and the cell empty.
  const QDate date(StrToIntDef(Copy(entry, kYearPos, kYearLength), 0),
                   StrToIntDef(Copy(entry, kMonthPos, kMonthDayLength), 0),
                   StrToIntDef(Copy(entry, kDayPos, kMonthDayLength), 0));
  if (!date.isValid()) return {};
  return platform::ToAnsi(QLocale().toString(date, QLocale::ShortFormat));
}

}  // namespace

const HiScoreRow& HiScoreHeader() {
  static const HiScoreRow header{"N.", "Player", "Score", "Time", "W/L", "Date", "Game number"};
  return header;
}

HiScoreRow HiScoreRowFromEntry(int rowNumber, std::string_view entry) {
  HiScoreRow row;
  row[kNumberCol] = IntToStrZero(rowNumber, kRowNumberWidth);
  row[kPlayerCol] = Copy(entry, kPlayerPos, kPlayerLength);
  row[kWonLostCol] = Copy(entry, kWonLostPos, kWonLostLength);
  row[kDealCol] = Copy(entry, kDealPos, kDealShownLength);
  const std::string score = Copy(entry, kScorePos, kScoreLength);
  // A blank score marks an empty entry, so score, time and date stay empty strings.
  if (TrimLeftBlanks(score).empty()) return row;
  row[kScoreCol] = ScoreText(score);
  // The default -1 tells an unreadable time, left empty, from a real time of 0 seconds, which is
  // shown.
  const int seconds = StrToIntDef(TrimLeftBlanks(Copy(entry, kSecondsPos, kSecondsLength)), -1);
  if (seconds >= 0) row[kTimeCol] = SecondsToHMS(seconds, kRowHourWidth);
  row[kDateCol] = DateText(entry);
  return row;
}

std::string HiScoreCaption(std::string_view gameName) {
  return "Hi-Scores [" + TrimRightBlanks(gameName) + "]";
}
