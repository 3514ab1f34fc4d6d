#pragma once
// Where each card of a pile lies: the pile's origin from the layout plus the
// fan steps, card by card, by the pile's fan mode. Every y is in window
// coordinates (the scroll offset already subtracted).
//
// Fan modes: 1 downward, 2 rightward, 4 side by side, 5 squared steps
// (reserves), 6 rightward by the mode 6 step, 7 all but the bottom card one
// step below the top, 8 the whole tableau as a grid of slots in column 1,
// 9 a column's slots side by side, 10 leftward, 12 downward with empty
// slots; any other mode squares the pile at its origin.
#include "engine/pile_ref.h"
#include "view/pile_layout_types.h"

// y and x of the card with `skip` cards above it (0: the top card); with
// countAll the card's own step is added, which is where a card put on it
// would lie. A pile that is none lies at 0, 0 with no cards.
int GetCardTop(const PileRef& pile, int skip, bool countAll);
int GetCardLeft(const PileRef& pile, int skip, bool countAll);
// The y just below the pile's top card (an empty pile: its top + card height).
int GetPileBottom(const PileRef& pile);

// Pixels between two slots of a column laid out side by side (fan mode 9):
// kCardSlotGap, unless the layout closed them up so that a long row fits.
void SetCardSlotGap(int pixels);
// x of slot n of a tableau column laid out side by side (fan mode 9).
int CardSlotX(int n, int column);
// The slot x of a card of a column; false with x = -1 when it is not there.
bool FindCardSlotX(int& x, int cardCode, int column);
// Position and card of slot `slot` (0-based) of a column in fan mode 8 or 9
// (code 0 past the end).
void CardPosInColumn(int& x, int& y, int& code, int slot, int column);
// The grid row of fan mode 8 (tableau column 1): the window place its first
// card takes, which is where the empty row shows. Each card comes to the row
// with an empty slot before it, so the row's own first place never holds a
// card, and a layout may put another pile over it. False for any other pile.
bool GridRowFirstCardPlace(const PileRef& pile, TPoint& place);
// Position of a card in a fan mode 8 or 9 column; false with -1, -1 when absent.
bool SpecialFanCardPos(int column, int cardCode, int& x, int& y);

// The rectangle of a card on the table: the stock group, the foundations, the
// tableau and the reserves in that order; for each pile its top card (any
// card of a side-by-side or slot column). False, with all four 0, when the
// card is nowhere to be found.
bool FindCardPosition(int cardCode, int& left, int& top, int& bottom, int& right);

// The fan mode in force for a tableau column (rule::kTableauFanMode, or the column's
// own when it is 11).
int TableauFanMode(int column);

// The whole table repainted at once, without erasing (through the host).
void InvalidateTable();
