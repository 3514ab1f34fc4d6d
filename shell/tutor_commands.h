#pragma once
// The tutor's commands on the main window: Tutor > "Show a legal &move" and
// "&Demo", the demo window, and the tutor's host over the table widget.

class CommandWindow;

// Creates the demo window, installs the tutor's host for the form's life and
// connects the two menu items.
void WireTutorCommands(CommandWindow& window);

// The waits of the tutor and the demo; by default they pump window events
// for the time asked. Tests put their own (null restores the default).
using TutorWaitHandler = void (*)(int ms);
TutorWaitHandler SetTutorWaitHandler(TutorWaitHandler handler);
