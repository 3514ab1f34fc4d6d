/*
 * Describes where the piles in use lie and which cards they hold, and can fill the piles with a
 * sample deal. PilesInUse picks piles by the rules, and Footprint joins each stored position with
 * that pile's line in the engine's lists. DealSampleCards rewrites those same lists, so it must
 * run first when the sample is wanted, and it replaces the piles of a game in progress. Positions
 * are only read here, so a layout has to be committed beforehand.
 */
#include "view/pile_footprints.h"

#include <algorithm>

#include "engine/card_model.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_text.h"
#include "foundation/text_utils.h"
#include "view/card_geometry.h"
#include "view/card_size.h"
#include "view/pile_layout.h"

namespace {

// A pile that is off the table still gets a footprint; callers must test `present` before using
// its coordinates.
PileFootprint Footprint(const PileRef& pileRef, const TPoint& origin, const std::string& pile) {
  PileFootprint f;
  f.pile = pileRef;
  f.name = PileNameOf(pileRef);
  f.origin = origin;
  f.present = IsPresent(origin);
  f.cardCount = PileCardCount(pile);
  const int CW = CardWidth(), CH = CardHeight();
  TPoint empty = origin;
  GridRowFirstCardPlace(pileRef, empty);
  f.cards = MakeRect(empty.X, empty.Y, empty.X + CW, empty.Y + CH);
  for (int place = 0; place < f.cardCount; ++place) {
    // Places count up from the bottom card, skips count down to the top one: of 5 cards, place 0
    // has skip 4 and place 4 has skip 0.
    const int skip = f.cardCount - 1 - place;
    const int x = GetCardLeft(pileRef, skip, false);
    const int y = GetCardTop(pileRef, skip, false);
    const int code = std::max(0, PileCardAt(pile, place));
    f.places.push_back({{x, y}, code, IsCardFaceDown(code)});
    // The first card replaces the empty-pile rectangle instead of growing it, so the empty place
    // never widens the area of a pile with cards.
    if (place == 0) {
      f.cards = MakeRect(x, y, x + CW, y + CH);
      continue;
    }
    f.cards.Left = std::min(f.cards.Left, x);
    f.cards.Top = std::min(f.cards.Top, y);
    f.cards.Right = std::max(f.cards.Right, x + CW);
    f.cards.Bottom = std::max(f.cards.Bottom, y + CH);
  }
  return f;
}

// Returns a reference, so the fallback must be static to outlive the call.
const std::string& LineOr(const StringList& list, int index) {
  static const std::string empty;
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : empty;
}

}  // namespace

std::vector<PileFootprint> PilesInUse() {
  const GameRulesRecord& rules = GameRules();
  const TMainGame& game = MainGame();
  const EngineGlobals& engine = Engine();
  std::vector<PileFootprint> piles;
  auto stockPile = [&](int i) {
    piles.push_back(Footprint(StockGroupPile(i), {game.GetStockPileLeft(i), game.GetStockPileTop(i)},
                              LineOr(engine.stockGroup, i)));
  };
  if (rules[rule::kStockPileCount] > 0) {
    const bool stock = rules[rule::kStockShown] == 1, visible = rules[rule::kVisibleStockShown] == 1;
    // With neither flag at 1, slot 0 is still reported, so a game with a stock gives at least one
    // entry; with only the visible flag at 1, slot 1 stands alone.
    if (stock || !visible) stockPile(0);
    if (visible) stockPile(1);
  }
  if (rules[rule::kWastePileCount] > 0) stockPile(2);
  // The caps 16, 40 and 10 match the numbers of positions the layout stores for each kind.
  for (int i = 0; i < std::min<int>(rules[rule::kFoundationCount], 16); ++i) {
    piles.push_back(Footprint({kKindFoundation, i}, {game.GetFoundationLeft(i), game.GetFoundationTop(i)},
                              LineOr(engine.foundations, i)));
  }
  for (int i = 0; i < std::min<int>(rules[rule::kTableauCount], 40); ++i) {
    piles.push_back(
        Footprint({kKindTableau, i}, {GetTableauLeft(i), GetTableauTop(i)}, LineOr(engine.tableau, i)));
  }
  for (int i = 0; i < std::min<int>(rules[rule::kReserveCount], 10); ++i) {
    piles.push_back(Footprint({kKindReserve, i}, {game.GetReserveLeft(i), game.GetReserveTop(i)},
                              LineOr(engine.reserves, i)));
  }
  return piles;
}

void DealSampleCards() {
  EngineGlobals& engine = Engine();
  const GameRulesRecord& rules = GameRules();
  if (engine.cardList.empty()) BuildCardList(engine.cardList);
  PreparePileLists();
  int next = 0;
  // The next card in code order (both decks, jokers left out), face down.
  auto deal = [&](StringList& list, int line, int count) {
    if (count > 1000) count = 1;  // a chosen card or a joker
    for (int k = 0; k < count; ++k) {
      // `next` runs on across all piles, and codes wrap after both decks: 103 gives code 104, then
      // 104 gives code 1 again.
      const int code = next % 104 + 1;
      ++next;
      AppendCardToPile(list, line, code, '0');
    }
  };
  auto faceUp = [&](const StringList& list, int line, int n) { SetPileFaceFlags(list[static_cast<size_t>(line)], n, '1'); };
  for (int i = 0; i < 16; ++i) {
    if (rules[rule::kFoundationStartCard + i] != 0) deal(engine.foundations, i, 1);
  }
  if (rules[rule::kDealToSecondFoundation] == 1) deal(engine.foundations, 0, 1);
  for (int i = 0; i < 16; ++i) faceUp(engine.foundations, i, 3);
  for (int k = 0; k < std::min<int>(rules[rule::kTableauCount], 40); ++k) {
    deal(engine.tableau, k, rules[rule::kTableauDealt + k]);
    faceUp(engine.tableau, k, rules[rule::kTableauFaceUp + k]);
  }
  for (int r = 0; r < std::min<int>(rules[rule::kReserveCount], 10); ++r) {
    deal(engine.reserves, r, rules[rule::kReserveDealt + r]);
    faceUp(engine.reserves, r, rules[rule::kReserveFaceUp + r]);
  }
  // The stock group comes last and takes the codes left over: after 28 cards dealt elsewhere, the
  // stock starts at code 29.
  deal(engine.stockGroup, 0, rules[rule::kStockDealt]);
  if (rules[rule::kStockFaceDown] == 0) faceUp(engine.stockGroup, 0, rules[rule::kStockDealt]);
  deal(engine.stockGroup, 1, rules[rule::kVisibleStockDealt]);
  faceUp(engine.stockGroup, 1, rules[rule::kVisibleStockDealt]);
  deal(engine.stockGroup, 2, rules[rule::kWasteDealt]);
  faceUp(engine.stockGroup, 2, rules[rule::kWasteDealt]);
}
