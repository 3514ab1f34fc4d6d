#pragma once
// The File menu's "Select a game number...": a chosen deal of a chosen game.
class CommandWindow;

void WireSelectNumberCommand(CommandWindow& window);
