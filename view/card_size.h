#pragma once
// The card size in pixels: two globals that the layout, the card geometry and
// the drawing read. They follow the size letter of cfg_field::kCardSize
// ("S" 85 x 115, "B" 71 x 96, "M" 59 x 80, "L" 25 x 32) whenever the card size
// is applied. Beside them the stock allowance: extra room the layout leaves
// left of the piles when a game has a stock.

struct CardDimensions {
  int width = 0;
  int height = 0;
  bool operator==(const CardDimensions&) const = default;
};

// The pixels of a size letter; false (out untouched) for any other letter.
bool CardDimensionsOf(char letter, CardDimensions& out);

int CardWidth();
int CardHeight();
void SetCardDimensions(int width, int height);

// Width and height from the letter in cfg_field::kCardSize; another letter
// leaves them as they are. The card pictures are reloaded by whoever applies
// the size (the card images); this is the part the layout depends on.
void ApplyCardSizeLetter();

int StockAllowance();

// Size "B" and no stock allowance, as at program start.
void ResetCardSize();
