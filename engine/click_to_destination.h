#pragma once
// A card sent to a destination without dragging it: right click, double
// click, the one-click games, and the engine's own automatic moves. Each
// stages a drag from the card's place and lets the drop machinery test and
// make the move. (The foundation start tests live in foundation_start_tests.h.)
#include <string_view>

#include "engine/table_geometry.h"

// Right click without Ctrl: when either right-click setting is on.
bool RightClickToDestination(const TableHit& hit);
// The main window's double click, at the last press point (state::kPressX and state::kPressY).
void HandleTableDoubleClick(bool isDouble, bool strict);

struct ClickKind {
  bool isDouble = false, isRight = false;
};
bool HandleClickToDestination(ClickKind click, const TableHit& hit, bool reserveOption, bool strict);

struct AutoMoveOptions {
  bool ask = false, single = true, automatic = false;
  bool toTableaus = false, toReserves = false, toFoundations = false;
};
bool TryAutoMoveCard(int card, int left, int top, int right, int bottom, AutoMoveOptions options);
