#pragma once
// The main form's commands of its companion windows: the card counter, the
// game comments, the tip of the day and the about box, and what the first
// activation and the close sequence do with them.
class CommandWindow;

// Creates the card counter and connects the commands' menu items.
void WireCompanionCommands(CommandWindow& window);
// Tools > Card counter: shows the counter, laid out and counted afresh, or
// hides it; the item's check follows.
void ToggleCardCounter(CommandWindow& window);
// First activation: the tip of the day when "Tips_StartUp" is on.
void ShowTipsAtStartup(CommandWindow& window);
// The tips come up at start.
bool TipsShownAtStart();
// First activation, last: the counter's saved options and place, and the
// counter shown when it was showing at the last close.
void ApplyCardCounterSettingsAtStart(CommandWindow& window);
// Close sequence: the counter's settings saved, the counter hidden.
void CloseCardCounter();
