#pragma once
// The games that remove cards in groups (rule::kSelectAndRemove not 0): a press toggles
// a card in the selection, which the first foundation holds; the game kind
// decides whether the card may join and when the group is complete, and a
// complete group leaves the table as one move.
#include "engine/table_geometry.h"

// The press of these games; true when cards moved or the stock acted.
bool PressSelectAndRemove(int button, const TableHit& hit);
