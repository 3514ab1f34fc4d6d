#pragma once
// The rows the hi-score dialog shows: one stored hi-score entry turned into
// the texts of the seven columns "N.", "Player", "Score", "Time", "W/L",
// "Date" and "Game number".
#include <array>
#include <string>
#include <string_view>

inline constexpr int kHiScoreColumns = 7;
using HiScoreRow = std::array<std::string, kHiScoreColumns>;

// The header row of the hi-score grid.
const HiScoreRow& HiScoreHeader();

// The row of `entry`, numbered `rowNumber` (1 .. 20, shown as two digits).
// Score, time and date are empty for an empty entry; a date that is no real
// day is shown empty as well.
HiScoreRow HiScoreRowFromEntry(int rowNumber, std::string_view entry);

// The dialog's caption for a game name ("Hi-Scores [Freecell]").
std::string HiScoreCaption(std::string_view gameName);
