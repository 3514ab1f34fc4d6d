#pragma once
// The Tools menu's "Customize rules...": the rule customiser over the game
// being played, and the new customised game dealt when the player wants it.
class CommandWindow;

void WireCustomizeRulesCommand(CommandWindow& window);
