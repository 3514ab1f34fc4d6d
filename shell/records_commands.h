#pragma once
// The players, single-game and clearing windows on the main window: the
// "Players..." and "Single Game" commands, the single-game values at the end
// of each game, and what the clearing dialogs need of the game list and the
// chooser.
#include <string>
#include <utility>
#include <vector>

class CommandWindow;
class QWidget;
struct OpenGameHooks;

// Every game name, sorted, with its number: what the records' windows list.
std::vector<std::pair<std::string, int>> GameNamesWithNumbers();

// A "Play this game" button: the game chooser and the fast-search window
// step aside while the game is switched for the current player, and come
// back only when the switch did not happen.
bool PlayGameFromRecords(int game, const std::string& name);

void WireRecordsCommands(CommandWindow& window);
// Opens the players dialog as the "Players..." command does, over `owner`
// (none: the main window).
void ShowPlayersDialog(CommandWindow& window, QWidget* owner = nullptr);
// The chooser's "Players...".
void AddPlayersChooserHook(OpenGameHooks& hooks);
// Opens the single-game values and their publishing codes.
void ShowSingleGameValuesDialog(CommandWindow& window);
