#pragma once
// The piles of the table as the drawing walks them: by kind and index, with
// their names, pile strings, presence and the places of their cards.
#include <QRect>
#include <string>
#include <string_view>
#include <vector>

#include "engine/card_model.h"
#include "engine/pile_access.h"
#include "engine/pile_ref.h"

// The pile's string in the engine's lists, to change; null for a pile that
// has no line. (To read it: PileCards, engine/pile_access.h.)
std::string* MutablePileStringOf(const PileRef& pile);
int CardCountOf(const PileRef& pile);
// The card code at place `place` (0 = bottom) of a pile string; 0 for "000" or outside.
int CardAt(const std::string& pileString, int place);

// The pile lies on the table (no coordinate below -9999).
bool PilePresent(const PileRef& pile);
// The origin of a pile in window coordinates (stored x, stored y less the scroll offset).
QPoint PileOrigin(const PileRef& pile);
// Where the pile shows its empty place: its origin, but the place of the
// first card for the grid row of fan mode 8 (GridRowFirstCardPlace).
QPoint EmptyPilePlace(const PileRef& pile);
// The fan mode of a pile: the tableau's per column, foundations rule::kFoundationFanMode,
// reserves rule::kReserveFanMode; 0 for the stock group.
int PileFanMode(const PileRef& pile);

// Window rectangle of the card at `place` (0 = bottom) of the pile, by the card geometry.
QRect CardPlaceRect(const PileRef& pile, int place);

// Every pile in the order a full redraw draws them: stock group, the 16
// foundations, the reserves in use, the tableau piles in use.
std::vector<PileRef> PilesInDrawingOrder();
