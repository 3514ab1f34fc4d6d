#pragma once
// Table actions written as text, played through the mouse's entry points at
// the pixel places of the current layout, so that a script and a player's
// hand take the same road. One action a line:
//   click PILE               left press and release on the pile's top card
//                            (its empty place when it has none)
//   drag PILE N -> TARGET    drags from the N-th card of PILE (1 the bottom
//                            card; "top" or no N the top card) onto TARGET
//   double PILE [N]          double click on the card
//   right PILE [N]           right click on the card
//   undo | redo
//   wait SECONDS             the game clock ticks at SECONDS of the game
// PILE names the stock group ("Mazzo", "Mazzo_Vis", "Mazzo_Waste"), tableau
// piles "FilaN", foundations "DestN", reserves "AppoggN" (N from 1, with or
// without a leading zero). Blank lines and lines from "#" are skipped.
#include <string>
#include <string_view>
#include <vector>

#include "engine/pile_ref.h"

struct ScriptAction {
  enum class Kind { Click, Drag, Double, Right, Undo, Redo, Wait } kind = Kind::Click;
  std::string pile;
  int card = 0;  // 1-based from the bottom; 0 the top card
  std::string target;
  int seconds = 0;  // wait: the game's elapsed seconds
};

// False with a message (no line number) when the line is not an action.
// A blank or comment line gives true with `empty` set.
// The switches a new player starts with (card size B, set 001, no untidy
// piles, unlimited undo, right and double clicks acting, automatic face-up)
// and the program's scoring, so that scripted and random play acts and
// scores as a fresh player's would.
void SetNewPlayerSwitches();

bool ParseScriptLine(std::string_view line, ScriptAction& action, bool& empty, std::string& error);

// Plays one action on the table in play; false with a message when it names
// a pile that is not on the table or a card that is not in the pile. A move
// that the rules refuse is not an error: the table simply stays as it was.
bool PlayScriptAction(const ScriptAction& action, std::string& error);

// The window point of a pile's card (0: the top card) that a press aims at.
bool ScriptCardPoint(const std::string& pile, int card, int& x, int& y, std::string& error);
bool ScriptCardPoint(const PileRef& pile, int card, int& x, int& y, std::string& error);
