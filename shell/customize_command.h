#pragma once
// The customise dialog opened from the main window, with the preview of the
// winning animation between two showings, and the commands that open it.
class CommandWindow;

// Opens the customise dialog on a page (0 General ... 5 Sounds).
void ShowCustomizeDialog(int page);
void WireCustomizeCommands(CommandWindow& window);
