#include "records/series_hi_score_rows.h"

#include "foundation/text_utils.h"
#include "records/hi_score_rows.h"

namespace {

// The series flag takes the place of a game's deal number.
constexpr int kFullScoreFlagPos = 64;

enum GameColumn { kGameNumber, kGamePlayer, kGameScore, kGameTime, kGameWonLost, kGameDate };
enum SeriesColumn { kNumberCol, kPlayerCol, kScoreCol, kMaxCol, kTimeCol, kWonLostCol, kDateCol };

}  // namespace

const SeriesHiScoreRow& SeriesHiScoreHeader() {
  static const SeriesHiScoreRow header{"N.", "Player", "Score", "Max", "Time", "W/L", "Date"};
  return header;
}

SeriesHiScoreRow SeriesHiScoreRowFromEntry(int rowNumber, std::string_view entry) {
  // A series entry reads like a game's in every column but the flag.
  const HiScoreRow game = HiScoreRowFromEntry(rowNumber, entry);
  SeriesHiScoreRow row;
  row[kNumberCol] = game[kGameNumber];
  row[kPlayerCol] = game[kGamePlayer];
  row[kScoreCol] = game[kGameScore];
  row[kMaxCol] = Copy(entry, kFullScoreFlagPos, 1) == "Y" ? "Yes" : "";
  row[kTimeCol] = game[kGameTime];
  row[kWonLostCol] = game[kGameWonLost];
  row[kDateCol] = game[kGameDate];
  return row;
}

std::string SeriesHiScoreCaption(std::string_view seriesName) {
  return "Series Hi-Scores [" + TrimRightBlanks(seriesName) + "]";
}
