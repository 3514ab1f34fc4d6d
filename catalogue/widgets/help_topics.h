#pragma once
// Wires the help window to the games: the contents page and every built-in
// game's rules page (context game + 3000) come from the game definitions,
// and the engine's help requests (the Rules commands) open the window.
#include <string>

// Called once at start-up, after the game list is loaded.
void InstallGameHelp();
// What the main window's Help commands call: the topic in a named window
// ("rules", "proc", "refer"; empty: "rules").
void OpenHelp(const std::string& window, int context);
