#pragma once
// The running series as the program plays it: its start, the result of each
// finished game, the move to the next game, the series display window, the
// menus that follow it and its end with the offer to the series hi-scores.
// The file itself is read and written by records/series_progress.
#include <functional>
#include <optional>
#include <string>

class TfrmSeriesDisplay;

// Starts a series for the current player: an old series still running ends
// first (with its hi-score offer); every game of the new one must still exist
// (a customised game deleted since the series was made refuses it, with a
// message). Writes the progress file for `player` (empty: the current
// player) and sets the series position to 1. Returns the first game, or -1
// (no file, position 0) when refused.
int StartSeries(int series, bool shuffle, const std::string& player = {});
// The whole start as the series manager plays a series: the game in progress
// left (asked first), StartSeries, then the first game for `player` as a new
// deal, the display shown and filled and the
// menus enabled. A first game that does not start leaves no series behind.
bool PlaySeries(int series, bool shuffle, const std::string& player);

// The end of a game in a series: Played one higher, the result line written,
// the series position following Played. Nothing without a progress file.
void RecordSeriesResult(int game, bool won, long long seconds);
// Goes on to the next game (advance: the game in progress is left and counts
// as finished), or ends the series when there is none.
void SeriesNextGame(bool advance);
// Fills the display from the progress file; ShowSeriesScore shows the total.
void ShowSeriesProgress();
void ShowSeriesScore();
// Next game, display, situation and quit on; restart off (and the reverse).
void EnableSeriesMenus(bool on);
// Ends the series: asks first when `ask`; the game in progress is recorded,
// the totals offered to the hi-scores (a series with no result is not), the
// file deleted, the position 0, the display hidden; then the manager when
// `openManager`.
void EndSeries(bool ask, bool openManager);
// The number after "Number=" of the progress file, -1 without one.
int CurrentSeriesNumber();
// The series manager, opened at the end of a series; nothing until one is set.
void SetSeriesManagerOpener(std::function<void()> open);
// Makes the display window, its buttons wired to the series' commands; with
// no maker set there is no display.
void SetSeriesDisplayMaker(std::function<TfrmSeriesDisplay*()> make);

// The display window, created on first use and kept for the run.
TfrmSeriesDisplay* SeriesDisplay();
void ShowSeriesDisplay(bool show);
// A held game resumed at start-up takes its series back: the position, the
// display and the menus.
void ResumeRunningSeries();
// At start-up, with no held game: a series file left means the program was
// killed or crashed during the series (a series the player left ends with the
// run, LeaveSeriesAtExit). Offers to go on with it; yes: the series comes
// back and the game being played is dealt again. False when there was none
// or the player did not want it (the caller then deletes it).
bool OfferInterruptedSeries();
// The run ends without a held game: the player left the running series, and
// its file goes (a held game keeps it for its resume).
void LeaveSeriesAtExit();
