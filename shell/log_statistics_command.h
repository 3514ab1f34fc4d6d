#pragma once
// The log viewer on the main window: the "Log statistics..." command and the
// other openers of the log (the deal-number selector).
#include "records/widgets/statis_log_form.h"

class QWidget;
class CommandWindow;
class TfrmStatistics;

// What the viewer needs of the main window: the game list, leaving the
// running game and dealing a logged deal, help and repainting.
StatisLogActions MainWindowLogActions();

void WireLogStatisticsCommand(CommandWindow& window);
// Every player and every game listed; `callingForm` (may be null) is hidden
// while a game is played from the log. True when a game was started from it.
bool ShowLogStatisticsWindow(QWidget* callingForm, QWidget* owner);
// The statistics dialog's "Log statistics" button: the viewer lists the
// dialog's players and games and hides the dialog during Play.
bool ShowLogStatisticsOfStatistics(TfrmStatistics& dialog);
