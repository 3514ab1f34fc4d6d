#include "engine/in_game_redeals.h"

#include <algorithm>
#include <string>

#include "engine/card_model.h"
#include "engine/card_swap_animation.h"
#include "engine/game_rules.h"
#include "engine/game_sounds.h"
#include "engine/main_game.h"
#include "engine/move_executor.h"
#include "engine/pile_access.h"
#include "engine/play_watchers.h"
#include "engine/table_drawing.h"
#include "engine/table_geometry.h"
#include "engine/undo_history.h"
#include "foundation/card_codes.h"
#include "foundation/messages_delays.h"

namespace {

int Method() { return Rule(rule::kRedealWhenStockEmpty); }

std::string& Line(StringList& list, int i) { return list[static_cast<size_t>(i)]; }
std::string& TableauLine(int i) { return Line(Engine().tableau, i); }
std::string& RedealStockLine(int i) { return Line(Engine().stockGroup, i); }

// The stock-group pile that takes and gives the cards of a redeal.
bool IsOneStockFaceUp() {
  return Rule(rule::kStockPileCount) == 1 && Rule(rule::kStockShown) == 0 && Rule(rule::kVisibleStockShown) == 1;
}
int RedealStockIndex() {
  const bool visibleStock =
      IsOneStockFaceUp() || Method() == redeal_method::kMixWithWasteAcesOut || Method() == redeal_method::kGridInner;
  return visibleStock ? 1 : 0;
}
PileRef RedealStock() { return StockGroupPile(RedealStockIndex() == 1 ? 1 : 0); }

void SetFace(int card, char face) { SetCardFaceFlag(Engine().cardList, card, face); }

void PlayShuffle() { GetGameSounds().Play("Shuffle", cfg_field::kSoundsShuffle); }

// The top card of a pile flies to the redeal stock (kind 4 tableau, 6 reserve).
int TakeTopToStock(std::string& pile, int kind) {
  const int card = TakeTopCard(pile);
  const PileRef stock = RedealStock();
  GetTableDrawing().AnimateCardMove(card, 0, 0, GetTableGeometry().CardLeft(stock, 0, false),
                                    GetTableGeometry().CardTop(stock, 0, false), !IsCardFaceDown(card));
  if (GetCardCounterNotifications().IsVisible()) GetCardCounterNotifications().UpdateCard(card, kind, false, 2);
  PlayShuffle();
  return card;
}

// Every card of the pile, top first.
void GatherPile(std::string& pile, int kind, std::vector<int>& gathered) {
  while (PileCardCount(pile) > 0) gathered.push_back(TakeTopToStock(pile, kind));
  pile.clear();
}

void GatherEveryTableauPile(std::vector<int>& gathered) {
  for (int i = 0; i < TableauPilesInUse(); ++i) GatherPile(TableauLine(i), kKindTableau, gathered);
}

// The card goes onto a pile from the redeal stock.
void DealCard(int card, std::string& pile, char face, const PileRef& to) {
  PutCardOnTop(pile, card);
  SetFace(card, face);
  const PileRef stock = RedealStock();
  TableGeometry& geometry = GetTableGeometry();
  GetTableDrawing().AnimateCardMove(card, geometry.CardLeft(stock, 0, false), geometry.CardTop(stock, 0, false),
                                    geometry.CardLeft(to, 0, true), geometry.CardTop(to, 0, true), face == '1');
  if (GetCardCounterNotifications().IsVisible()) GetCardCounterNotifications().UpdateCard(card, kKindTableau, true, 1);
  PlayShuffle();
}

void AppendToStock(int index, int card, char face) {
  PutCardOnTop(RedealStockLine(index), card);
  SetFace(card, face);
}

void ReverseStock() {
  std::string& stock = RedealStockLine(0);
  std::vector<int> cards = PileCodes(stock);
  std::reverse(cards.begin(), cards.end());
  stock = PileOfCards(cards);
}

// Methods 4 and 5: the piles from the last, each from its top, onto the stock.
void GatherOntoStock() {
  const char face = IsOneStockFaceUp() ? '1' : '0';
  for (int i = TableauPilesInUse() - 1; i >= 0; --i) {
    std::string& pile = TableauLine(i);
    while (!pile.empty()) AppendToStock(RedealStockIndex(), TakeTopToStock(pile, kKindTableau), face);
  }
}

// Methods 11 and 12: the piles from the last, each from its top.
std::vector<int> GatherFromLastPile() {
  std::vector<int> gathered;
  for (int i = TableauPilesInUse() - 1; i >= 0; --i) GatherPile(TableauLine(i), kKindTableau, gathered);
  return gathered;
}

// Method 16: the piles from the first, each from its bottom card up.
std::vector<int> GatherInOrder() {
  std::vector<int> gathered;
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    std::vector<int> pile;
    GatherPile(TableauLine(i), kKindTableau, pile);
    gathered.insert(gathered.end(), pile.rbegin(), pile.rend());
  }
  return gathered;
}

// Method 14: the highest layer first, each layer from the last pile.
std::vector<int> GatherByLayers() {
  std::vector<int> gathered;
  int height = 0;
  for (int i = 0; i < TableauPilesInUse(); ++i) height = std::max(height, PileCardCount(TableauPile(i)));
  for (int layer = height - 1; layer >= 0; --layer) {
    for (int i = TableauPilesInUse() - 1; i >= 0; --i) {
      std::string& pile = TableauLine(i);
      if (PileCardCount(pile) == layer + 1) gathered.push_back(TakeTopToStock(pile, kKindTableau));
    }
  }
  return gathered;
}

// Method 6: the visible stock's cards go in at every third place.
void InterleaveVisibleStock(std::vector<int>& gathered) {
  std::string& waste = RedealStockLine(1);
  size_t position = 0;
  for (int k = 0; k < PileCardCount(waste); ++k) {
    if (position > gathered.size()) position = 0;
    gathered.insert(gathered.begin() + static_cast<std::ptrdiff_t>(position), PileCardAt(waste, k));
    position += 3;
  }
  waste.clear();
}

// Method 6: the Aces that lie after the first other card come to the front
// (in their order), and the leading Aces start the empty foundations.
void AcesToFoundations(std::vector<int>& redeal) {
  std::vector<int> aces, rest;
  bool otherSeen = false;
  for (size_t k = 0; k < redeal.size(); ++k) {
    const int card = redeal[k];
    const bool ace = CardRank(card) == 1;
    if (ace && otherSeen && k < 55) {
      aces.push_back(card);
    } else {
      if (!ace) otherSeen = true;
      rest.push_back(card);
    }
  }
  aces.insert(aces.end(), rest.begin(), rest.end());
  redeal = aces;
  while (!redeal.empty() && CardRank(redeal.front()) == 1) {
    int target = -1;
    for (int f = 0; f < FoundationsInUse() && target < 0; ++f) {
      if (FoundationPile(f).empty()) target = f;
    }
    if (target < 0) break;
    const int ace = redeal.front();
    redeal.erase(redeal.begin());
    AppendCardToPile(Engine().foundations, target, ace, '1');
    const PileRef foundation{kKindFoundation, target};
    GetTableDrawing().AnimateCardMove(ace, 0, 0, GetTableGeometry().CardLeft(foundation, 0, true),
                                      GetTableGeometry().CardTop(foundation, 0, true), true);
    if (GetCardCounterNotifications().IsVisible())
      GetCardCounterNotifications().UpdateCard(ace, kKindFoundation, true, 1);
  }
  // The last cards stay on the visible stock.
  while (static_cast<int>(redeal.size()) > kMostCardsDealtBack) {
    AppendToStock(1, redeal.back(), '1');
    redeal.pop_back();
  }
}

// Methods 1, 2, 3, 6, 12 and 16: the cards back onto the piles. Filling methods
// bring each pile to its deal count first (method 6 stops there), the others
// go round.
void DealBack(std::vector<int>& redeal) {
  const int piles = TableauPilesInUse();
  if (piles < 1) return;
  const int method = Method();
  const bool filling = method == redeal_method::kMixAndFillToCount || method == redeal_method::kMixWithWasteAcesOut ||
                       method == redeal_method::kFromLastPileDealtBack || method == redeal_method::kGatherInOrder;
  const int perPile = Rule(rule::kTableauDealt);
  const char face = Rule(rule::kTableauDealt) != Rule(rule::kTableauFaceUp) ? '0' : '1';
  size_t next = 0;
  if (filling && perPile > 0) {
    for (int j = 0; j < piles && next < redeal.size(); ++j) {
      while (PileCardCount(TableauPile(j)) < perPile && next < redeal.size()) {
        DealCard(redeal[next++], TableauLine(j), face, {kKindTableau, j});
      }
    }
  }
  if (method == redeal_method::kMixWithWasteAcesOut) {
    // What does not fit stays on the visible stock rather than leave the game.
    for (; next < redeal.size(); ++next) AppendToStock(1, redeal[next], '1');
  }
  for (int j = 0; next < redeal.size(); j = (j + 1) % piles) {
    DealCard(redeal[next++], TableauLine(j), face, {kKindTableau, j});
  }
  if (Rule(rule::kTableauFaceUp) != Rule(rule::kTableauDealt) && Rule(rule::kTableauFaceUp) == 1) {
    for (int j = 0; j < piles; ++j) {
      if (!TableauPile(j).empty()) SetFace(PileTop(TableauPile(j)), '1');
    }
  }
}

// Method 8: each row keeps its run from the two, a gap follows, and the rest
// is gathered onto the stock, mixed and dealt back up to 13 slots.
void RedealRowsWithGaps() {
  std::vector<int> gathered;
  std::vector<int> kept(static_cast<size_t>(TableauPilesInUse()), 0);
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    std::string& pile = TableauLine(i);
    int run = 0;
    if (CardRank(PileCardAt(pile, 0)) == 2) {
      run = 1;
      while (run < PileCardCount(pile)) {
        const int below = PileCardAt(pile, run - 1), card = PileCardAt(pile, run);
        if (CardSuit(card) < 0 || CardSuit(card) != CardSuit(below) || CardRank(card) != CardRank(below) + 1) break;
        ++run;
      }
    }
    for (int k = PileCardCount(pile) - 1; k >= run; --k) {
      const int card = PileCardAt(pile, k);
      if (card < 1) continue;
      PutCardOnTop(RedealStockLine(0), card);
      gathered.push_back(card);
    }
    KeepPileCardsBelow(pile, run);
    PutCardOnTop(pile, kEmptySlotCode);
    kept[static_cast<size_t>(i)] = run;
  }
  const std::vector<int> redeal = MixGatheredCards(gathered);
  size_t next = 0;
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    std::string& pile = TableauLine(i);
    while (PileCardCount(pile) < 13 && next < redeal.size()) {
      DealCard(redeal[next++], pile, '1', {kKindTableau, i});
      TakeTopCard(RedealStockLine(0));
    }
  }
}

bool IsFixedGridPile(int i) { return i == 0 || i == 6 || i == 7 || i == 13 || i == 14 || i == 20 || i == 21 || i == 27; }

// Method 9: the grid's inner piles give their cards, which come back mixed
// through the visible stock.
void RedealGrid() {
  std::vector<int> gathered;
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    if (!IsFixedGridPile(i)) GatherPile(TableauLine(i), kKindTableau, gathered);
  }
  std::string& waste = RedealStockLine(1);
  for (int card : MixGatheredCards(gathered)) {
    PutCardAtBottom(waste, card);
    SetFace(card, '1');
  }
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    if (IsFixedGridPile(i) || TableauWord(rule::kTableauDealt, i) == 0 || waste.empty()) continue;
    const int card = TakeTopCard(waste);
    DealCard(card, TableauLine(i), '1', {kKindTableau, i});
  }
}

// Method 15: the clock. A card of the position's rank goes to the stock face
// down and the position stays; any other goes to the position's pile.
void DealClock() {
  std::vector<int> gathered;
  GatherEveryTableauPile(gathered);
  GatherPile(Line(Engine().reserves, 0), kKindReserve, gathered);
  // Cards already on the stock stay there: they are not gathered, so
  // emptying the stock would take them out of the game.
  int position = 1;
  for (int card : gathered) {
    if (CardRank(card) == position) {
      AppendToStock(0, card, '0');
      continue;
    }
    if (position <= 12) {
      DealCard(card, TableauLine(position - 1), '1', {kKindTableau, position - 1});
    } else {
      DealCard(card, Line(Engine().reserves, 0), '1', {kKindReserve, 0});
    }
    position = position == 13 ? 1 : position + 1;
  }
}

}  // namespace

std::vector<int> MixGatheredCards(std::vector<int> gathered) {
  std::vector<int> redeal;
  const int n = static_cast<int>(gathered.size());
  // Half the count, a half rounded to the even neighbour.
  int k = n / 2;
  if (n % 2 == 1 && k % 2 == 1) ++k;
  while (!gathered.empty()) {
    if (k > static_cast<int>(gathered.size()) - 1) k = 0;
    redeal.push_back(gathered[static_cast<size_t>(k)]);
    gathered.erase(gathered.begin() + k);
    k += redeal.size() % 2 == 1 ? 2 : 5;
  }
  return redeal;
}

void RotateTableauPiles() {
  for (int i = 0; i < TableauPilesInUse(); ++i) {
    std::string& pile = TableauLine(i);
    if (PileCardCount(pile) < 2) continue;
    const int bottom = TakeBottomCard(pile);
    PutCardOnTop(pile, bottom);
    SetFace(bottom, '1');
    SwapCardsAnimated(bottom, i, GetTableGeometry().CardLeft({kKindTableau, i}, 0, false),
                      GetTableGeometry().CardTop({kKindTableau, i}, 0, false));
    PlayShuffle();
  }
  GetTableDrawing().TableChanged();
}

void SowTableauPile() {
  TMainGame& game = MainGame();
  const int piles = TableauPilesInUse();
  int i = std::max(0, game.Word(state::kStockPassCount) - 2);
  while (i < piles && TableauPile(i).empty()) {
    game.SetWord(state::kStockPassCount, game.Word(state::kStockPassCount) + 1);
    ++i;
  }
  if (i >= piles) {
    game.SetWord(state::kStockPassCount, game.Word(state::kStockPassCount) + 1);
    GetTableDrawing().TableChanged();
    return;
  }
  std::string& pile = TableauLine(i);
  const int top = PileCardCount(pile) - 1;
  const std::string sown(PileCardsBelow(pile, top));
  pile = std::string(PileCardsFrom(pile, top));
  for (int k = 0; k < PileCardCount(sown); ++k) {
    const int target = k % piles;
    const int card = PileCardAt(sown, k);
    DelayTicks(10);
    DealCard(card, TableauLine(target), IsCardFaceDown(card) ? '0' : '1', {kKindTableau, target});
    DelayTicks(50);
  }
  GetTableDrawing().TableChanged();
}

void RedealTableau() {
  const int method = Method();
  if (method != redeal_method::kClock) ReplaceLastUndoEntry(step_mark::kRedeal);
  std::vector<int> gathered;
  switch (method) {
    case redeal_method::kMixAndFillToCount:
    case redeal_method::kMixRoundRobin:
    case redeal_method::kMixRoundRobinToo: {
      GatherEveryTableauPile(gathered);
      std::vector<int> redeal = MixGatheredCards(gathered);
      DealBack(redeal);
      break;
    }
    case redeal_method::kOntoStock:
    case redeal_method::kOntoStockToo: GatherOntoStock(); break;
    case redeal_method::kMixWithWasteAcesOut: {
      GatherEveryTableauPile(gathered);
      InterleaveVisibleStock(gathered);
      std::vector<int> redeal = MixGatheredCards(gathered);
      AcesToFoundations(redeal);
      DealBack(redeal);
      break;
    }
    case redeal_method::kRotatePiles: RotateTableauPiles(); break;
    case redeal_method::kRowsWithGaps: RedealRowsWithGaps(); break;
    case redeal_method::kGridInner: RedealGrid(); break;
    case redeal_method::kMixWithReservesOntoStock: {
      GatherEveryTableauPile(gathered);
      for (int r = 0; r < ReservesInUse(); ++r) GatherPile(Line(Engine().reserves, r), kKindReserve, gathered);
      // The gathered cards go onto the stock in their new order; cards the
      // stock held already stay beneath them rather than leave the game.
      for (int card : MixGatheredCards(gathered)) AppendToStock(RedealStockIndex(), card, '0');
      break;
    }
    case redeal_method::kFromLastPileOntoStock:
    case redeal_method::kByLayersOntoStock: {
      gathered = method == redeal_method::kFromLastPileOntoStock ? GatherFromLastPile() : GatherByLayers();
      for (int card : gathered) AppendToStock(RedealStockIndex(), card, '1');
      ReverseStock();
      break;
    }
    case redeal_method::kFromLastPileDealtBack: {
      gathered = GatherFromLastPile();
      ReverseStock();
      DealBack(gathered);
      break;
    }
    case redeal_method::kSowNextPile: SowTableauPile(); break;
    case redeal_method::kClock: DealClock(); break;
    case redeal_method::kGatherInOrder: {
      gathered = GatherInOrder();
      DealBack(gathered);
      break;
    }
    default: break;
  }
  GetTableDrawing().TableChanged();
}

void SortFoundation(int foundation) {
  if (foundation < 0 || foundation >= static_cast<int>(Engine().foundations.size())) return;
  std::string& pile = Line(Engine().foundations, foundation);
  std::vector<int> cards = PileCodes(pile);
  std::stable_sort(cards.begin(), cards.end());
  pile = PileOfCards(cards);
  GetTableDrawing().TableChanged();
  if (cards.size() > 1) GetGameSounds().Play("Reorder", cfg_field::kSoundsFoundation);
}
