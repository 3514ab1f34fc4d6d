#pragma once
// The card size in pixels: two globals that the layout, the card geometry and
// the drawing read. They follow the card size of cfg_field::kCardSize
// (foundation/cfg_values.h: large 85 x 115, standard 71 x 96, medium 59 x 80,
// small 25 x 32) whenever the card size is applied. Beside them the stock allowance: extra room the layout leaves
// left of the piles when a game has a stock.

#include "foundation/cfg_values.h"

struct CardDimensions {
  int width = 0;
  int height = 0;
  bool operator==(const CardDimensions&) const = default;
};

// The pixels of a card size; false (out untouched) for kUnknown.
bool CardDimensionsOf(CardSize size, CardDimensions& out);

int CardWidth();
int CardHeight();
void SetCardDimensions(int width, int height);

// Width and height from the size in cfg_field::kCardSize; an unknown size
// leaves them as they are. The card pictures are reloaded by whoever applies
// the size (the card images); this is the part the layout depends on.
void ApplyCardSizeLetter();

int StockAllowance();

// Size "B" and no stock allowance, as at program start.
void ResetCardSize();
