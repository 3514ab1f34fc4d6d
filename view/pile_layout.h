#pragma once
// The pile layout engine: from the five pile layout codes, the pile counts,
// the play area and the card size to the position of every pile. The heart
// is a pure function (LayoutPiles) so that the same inputs always give the
// same table; ComputePileLayout wraps it for the engine's globals.
//
// A pile layout code is 4 characters: the row digit and a 3-digit style
// ("1001": row 1, style "001"). Every coordinate below -9999 means the pile
// is not on the table.
#include <string>

#include "view/pile_layout_types.h"

TableLayout LayoutPiles(const PileLayoutInput& input);

// The width the layout may fill: the area's, narrowed as the layout narrows it.
int UsableWidth(const PileLayoutInput& input);
// The rightmost pixel the table's cards reach: every pile's card place, and a
// row of slots at the length its deal gives it, with the layout's slot gap.
int TableRightEdge(const TableLayout& layout, const PileLayoutInput& input);

// The input for the current rules, settings, card size and screen.
PileLayoutInput CurrentPileLayoutInput(const std::string& stockCode, int stockCount,
                                       const std::string& foundationCode, int foundationCount,
                                       const std::string& tableauCode, int tableauCount,
                                       const std::string& reserveCode, int reserveCount,
                                       const std::string& wasteCode, int wasteCount, int areaWidth, int areaHeight,
                                       int areaBottom, int areaLeft, int areaTop);

// The layout for the current card size, screen, rules and settings, written
// to the engine's globals: pile positions, state::kTableauRoom and state::kFanColumnPitch, the position
// backups (words 125-186) and the scroll offset (state::kScrollOffset) from the board
// scroll bar.
void ComputePileLayout(const std::string& stockCode, int stockCount, const std::string& foundationCode,
                       int foundationCount, const std::string& tableauCode, int tableauCount,
                       const std::string& reserveCode, int reserveCount, const std::string& wasteCode,
                       int wasteCount, int areaWidth, int areaHeight, int areaBottom, int areaLeft, int areaTop);

// Writes a computed layout to the engine's globals (see ComputePileLayout).
void CommitTableLayout(const TableLayout& layout);
