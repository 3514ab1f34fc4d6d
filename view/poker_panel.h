#pragma once
// The score panel of poker squares beside the grid: the hand just scored,
// its points and the running total. The engine scores the grid after each
// move; the view shows the hands through the card just placed one after
// another, each with its five cards flashed.
#include <QRect>
#include <array>
#include <functional>

#include "engine/poker_squares.h"

// Where the panel stands (window coordinates): centred under the turned
// card's place, level with the middle row of the grid.
QRect PokerPanelRect();
// The panel's picture with the text it showed last (the stored total when
// it has shown nothing yet in this deal).
void DrawPokerPanel();
// The three lines of the panel: the hand's name in bold, its points, and
// "Total" in bold followed by the total text.
void DrawPokerPanelText(const PokerPanelText& text);
// Inverts the five cards of a hand on the window and the back buffer; a
// second call restores them.
void HighlightPokerHand(const std::array<int, 5>& piles);
// The scored hands through the card just placed, one after another: the
// panel's text, the climbing total handed to `showScore`, the hand's cards
// flashed for half a second with the pairing sound. Then the panel keeps
// the grand total.
void ShowPokerHands(const PokerGridScore& score, const std::function<void(int)>& showScore);
// A new deal: the panel forgets what it showed.
void ResetPokerPanel();
