#pragma once
// Series > Series Manager: the series manager over the main window, wired to
// the running series (starting one, its hi-scores) and the game list.
class CommandWindow;

// Connects mnuSeriesManager.
void WireSeriesManagerCommand(CommandWindow& window);
// Opens the manager modally; the end of a series opens it through this.
void ShowSeriesManager();
