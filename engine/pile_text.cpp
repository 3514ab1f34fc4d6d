#include "engine/pile_text.h"

#include "foundation/text_utils.h"

namespace {

bool IsPlace(std::string_view pile, int k) { return k >= 0 && k < PileCardCount(pile); }

size_t StartOf(int k) { return static_cast<size_t>(k) * kCardTextWidth; }

// From place k up to the top, or nothing when k lies past it.
size_t ClampedStart(std::string_view pile, int k) { return StartOf(k < 0 ? 0 : IntMin(k, PileCardCount(pile))); }

}  // namespace

int PileCardAt(std::string_view pile, int k) {
  if (!IsPlace(pile, k)) return -1;
  return StrToIntDef(pile.substr(StartOf(k), kCardTextWidth), -1);
}

std::vector<int> PileCodes(std::string_view pile) {
  std::vector<int> codes;
  codes.reserve(static_cast<size_t>(PileCardCount(pile)));
  for (int k = 0; k < PileCardCount(pile); ++k) codes.push_back(PileCardAt(pile, k));
  return codes;
}

int PlaceOfCard(std::string_view pile, int code) {
  if (code < 0) return -1;
  for (int k = 0; k < PileCardCount(pile); ++k) {
    if (PileCardAt(pile, k) == code) return k;
  }
  return -1;
}

std::string_view PileCardsBelow(std::string_view pile, int k) { return pile.substr(0, ClampedStart(pile, k)); }

std::string_view PileCardsFrom(std::string_view pile, int k) { return pile.substr(ClampedStart(pile, k)); }

std::string_view PileCardsFrom(std::string_view pile, int k, int count) {
  return PileCardsBelow(PileCardsFrom(pile, k), count);
}

std::string PileOfCards(std::span<const int> codes) {
  std::string pile;
  for (int code : codes) PutCardOnTop(pile, code);
  return pile;
}

void PutCardOnTop(std::string& pile, int code) { pile += CardCodeText(code); }

void PutCardAtBottom(std::string& pile, int code) { pile.insert(0, CardCodeText(code)); }

int TakeTopCard(std::string& pile) {
  const int count = PileCardCount(pile);
  if (count == 0) return -1;
  const int code = PileCardAt(pile, count - 1);
  pile.resize(StartOf(count - 1));
  return code;
}

int TakeBottomCard(std::string& pile) {
  if (PileCardCount(pile) == 0) return -1;
  const int code = PileCardAt(pile, 0);
  pile.erase(0, kCardTextWidth);
  return code;
}

void SetPileCardAt(std::string& pile, int k, int code) {
  if (IsPlace(pile, k)) pile.replace(StartOf(k), kCardTextWidth, CardCodeText(code));
}

void RemovePileCards(std::string& pile, int k, int count) {
  if (!IsPlace(pile, k) || count <= 0) return;
  pile.erase(StartOf(k), StartOf(IntMin(count, PileCardCount(pile) - k)));
}

void KeepPileCardsBelow(std::string& pile, int k) { pile.resize(ClampedStart(pile, k)); }

void DropTopEmptySlots(std::string& pile) {
  while (PileCardCount(pile) > 0 && PileTop(pile) == kEmptySlotCode) TakeTopCard(pile);
}
