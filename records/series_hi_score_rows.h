#pragma once
// The rows the series hi-score window shows: one stored hi-score entry of a
// series turned into the seven columns "N.", "Player", "Score", "Max",
// "Time", "W/L" and "Date".
#include <array>
#include <string>
#include <string_view>

inline constexpr int kSeriesHiScoreColumns = 7;
using SeriesHiScoreRow = std::array<std::string, kSeriesHiScoreColumns>;

const SeriesHiScoreRow& SeriesHiScoreHeader();
// Score, time and date stay empty for an empty entry; a date that is no real
// day is shown empty as well. "Max" reads "Yes" when every game of the series
// ended at its full score.
SeriesHiScoreRow SeriesHiScoreRowFromEntry(int rowNumber, std::string_view entry);
// "Series Hi-Scores [Adding games]".
std::string SeriesHiScoreCaption(std::string_view seriesName);
