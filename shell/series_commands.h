#pragma once
// The Series menu's commands (next game, display, situation, hi-scores, quit)
// and the hooks through which the end of a game, the series question and the
// series hi-score list reach the running series.
#include <functional>
#include <string>
#include <utility>
#include <vector>

class CommandWindow;
class TfrmSeriesDisplay;
struct RecordHooks;

void WireSeriesCommands(CommandWindow& window);
// The record keepers' view of the series: games per series, names, and the
// announcement of a new series hi-score.
void AddSeriesRecordHooks(RecordHooks& hooks);

// The display window under the main form, its buttons wired to the commands.
TfrmSeriesDisplay* CreateSeriesDisplay();
// Every series, built-in and the user's, with its number, sorted by name.
std::vector<std::pair<std::string, int>> AllSeriesByName();
// The situation of the running series, game by game (opener: who asked).
void ShowSeriesSituation(int opener);
// viewing or announcing; row 0-based; caption empty for none; series -1 for
// the running one.
void ShowSeriesHiScores(bool viewing, int row, const std::string& caption, int series);
