/*
 * Keeps the card size in pixels and the stock allowance in one shared state, which starts as a 71
 * x 96 card without allowance.
 */
#include "view/card_size.h"

#include "foundation/cfg_values.h"

namespace {

struct CardSizeState {
  CardDimensions card{71, 96};
  int stockAllowance = 0;
};

CardSizeState& SizeState() {
  static CardSizeState state;
  return state;
}

}  // namespace

bool CardDimensionsOf(CardSize size, CardDimensions& out) {
  switch (size) {
    case CardSize::kLarge:
      out = {85, 115};
      return true;
    case CardSize::kStandard:
      out = {71, 96};
      return true;
    case CardSize::kMedium:
      out = {59, 80};
      return true;
    case CardSize::kSmall:
      out = {25, 32};
      return true;
    case CardSize::kUnknown:
      return false;
  }
  // Reached only by a value outside the enumeration; like kUnknown it leaves out as it was.
  return false;
}

int CardWidth() { return SizeState().card.width; }
int CardHeight() { return SizeState().card.height; }

void SetCardDimensions(int width, int height) { SizeState().card = {width, height}; }

void ApplyCardSizeLetter() {
  CardDimensions size;
  if (CardDimensionsOf(CfgCardSize(cfg_field::kCardSize), size)) SizeState().card = size;
}

int StockAllowance() { return SizeState().stockAllowance; }

// Assigning a fresh state restores both starting values from the struct's own initialisers.
void ResetCardSize() { SizeState() = CardSizeState{}; }
