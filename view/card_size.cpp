#include "view/card_size.h"

#include "foundation/cfg_record.h"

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

bool CardDimensionsOf(char letter, CardDimensions& out) {
  switch (letter) {
    case 'S': out = {85, 115}; return true;
    case 'B': out = {71, 96}; return true;
    case 'M': out = {59, 80}; return true;
    case 'L': out = {25, 32}; return true;
    default: return false;
  }
}

int CardWidth() { return SizeState().card.width; }
int CardHeight() { return SizeState().card.height; }

void SetCardDimensions(int width, int height) { SizeState().card = {width, height}; }

void ApplyCardSizeLetter() {
  const std::string letter = GetCfgField(cfg_field::kCardSize);
  CardDimensions size;
  if (!letter.empty() && CardDimensionsOf(letter[0], size)) SizeState().card = size;
}

int StockAllowance() { return SizeState().stockAllowance; }

void ResetCardSize() { SizeState() = CardSizeState{}; }
