#include "engine/deal_new_game.h"

#include "engine/card_model.h"
#include "engine/deal_generator.h"
#include "engine/deal_primitives.h"
#include "engine/game_kind_hooks.h"
#include "engine/main_game.h"
#include "engine/pile_access.h"
#include "engine/rule_words.h"
#include "engine/state_words.h"
#include "engine/table_snapshots.h"
#include "foundation/card_codes.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"

namespace {

constexpr int kNoCard = -1;

int NewDeckCard(const StringList& deck, size_t line) { return StrToIntDef(deck[line], 0); }

// Deletes the first deck line holding the card, when there is one.
void DeleteFromDeck(StringList& deck, int card) {
  const std::string text = CardCodeText(card);
  for (auto it = deck.begin(); it != deck.end(); ++it) {
    if (*it == text) {
      deck.erase(it);
      return;
    }
  }
}

// The first deck card for which `wanted` holds; kNoCard when none does.
template <typename Predicate>
int FirstDeckCard(const StringList& deck, Predicate wanted) {
  for (size_t i = 0; i < deck.size(); ++i) {
    if (wanted(NewDeckCard(deck, i))) return NewDeckCard(deck, i);
  }
  return kNoCard;
}

bool IsCardCode(int code) { return code >= 1 && code <= kLastCardCode; }

// The card that start code c gives foundation f; kNoCard for none.
int StartCardOf(int c, int f, const StringList& deck) {
  const int first = deck.empty() ? kNoCard : NewDeckCard(deck, 0);
  if (c == start_card::kNone || c == start_card::kBaseOfFirstFoundation || c == start_card::kAcesUpFromStock ||
      c == start_card::kTwosToNines)
    return kNoCard;
  if (c == start_card::kFirstCard) return first;
  if (c == start_card::kFirstOfAnotherSuit || c == start_card::kFirstOfAnotherRank) {
    // An empty foundation before f has no bottom card to differ from.
    return FirstDeckCard(deck, [&](int card) {
      for (int g = 0; g < f; ++g) {
        const int bottom = PileBottom(FoundationPile(g));
        if (bottom < 1) continue;
        if (c == start_card::kFirstOfAnotherSuit && CardSuit(card) == CardSuit(bottom)) return false;
        if (c == start_card::kFirstOfAnotherRank && CardRank(card) == CardRank(bottom)) return false;
      }
      return c == start_card::kFirstOfAnotherSuit || CardRank(card) != 13;
    });
  }
  if (c >= start_card::kFirstRankCode && c <= start_card::kLastRankCode)
    return FirstDeckCard(deck, [&](int card) { return CardRank(card) == c - start_card::kRankBase; });
  if (c == start_card::kFollowingFirstCard) {
    const int cards = Rule(rule::kDeckSize);
    if (first == kNoCard || cards < 1) return kNoCard;
    int x = first + 13 * (f + 1);
    while (x > cards) x -= cards;
    return x;
  }
  if (c == start_card::kAceOfSuit || c == start_card::kAceOfSuitByPile) return 13 * f + 1;
  if (c == start_card::kKingsThenAces) return f <= 3 ? 13 * (f + 1) : 13 * (f - 4) + 1;
  if (c >= start_card::kCardCodeBase) return c - start_card::kCardCodeBase;
  return c + 13 * f;
}

// The start cards of the foundations by words 100 + f.
void PlaceFoundationStartCards(StringList& deck) {
  for (int f = 0; f < FoundationsInUse(); ++f) {
    const int c = Rule(rule::kFoundationStartCard + f);
    if (c == start_card::kBaseOfFirstFoundation)
      GameRules().Set(rule::kFoundationBase + f, Rule(rule::kFoundationBase));
    const int x = StartCardOf(c, f, deck);
    // A rule value that names no card is refused: nothing outside 1-108 is
    // ever written into a pile.
    if (!IsCardCode(x)) continue;
    AppendCardToPile(Engine().foundations, f, x, '1');
    GameRules().Set(rule::kFoundationBase + f, CardRank(PileBottom(FoundationPile(f))));
    DeleteFromDeck(deck, x);
  }
}

// Foundation start code 97: the twos to nines start foundations 0-7.
void PlaceTwosToNines(StringList& deck) {
  for (int f = 0; f < 8; ++f) {
    const int card = FirstDeckCard(deck, [&](int code) { return CardRank(code) == f + 2; });
    if (card == kNoCard) continue;
    AppendCardToPile(Engine().foundations, f, card, '1');
    GameRules().Set(rule::kFoundationBase + f, CardRank(card));
    DeleteFromDeck(deck, card);
  }
}

// Special code 50: the upper half of the foundations doubles the base of the lower half.
void DoubleUpperFoundationBases() {
  const int foundations = Rule(rule::kFoundationCount);
  const int half = foundations / 2;
  for (int f = half; f < IntMin(foundations, 16); ++f) {
    int value = 2 * Rule(rule::kFoundationBase + f - half);
    if (value > 13) value -= 13;
    if (value == 0) value = 13;
    GameRules().Set(rule::kFoundationBase + f, value);
  }
}

// The deck's first card face up on foundation 0; its code, 0 when the deck is empty.
int OneCardToFirstFoundation(StringList& deck) {
  if (deck.empty()) return 0;
  const int card = NewDeckCard(deck, 0);
  DealCardsToPile(1, deck, Engine().foundations, 0);
  SetPileFaceFlags(FoundationPile(0), 1, '1');
  return card;
}

int RankOrJokerMark(int card) { return IsJoker(card) ? -2 : CardRank(card); }

void SetAllFoundationBases(int value) {
  for (int f = 0; f < 16; ++f) GameRules().Set(rule::kFoundationBase + f, value);
}

// Foundation start style 5: the cards of the first card's rank start the
// next foundations.
void StartFoundationsByFirstRank(StringList& deck) {
  const int first = OneCardToFirstFoundation(deck);
  if (first == 0) return;
  const int rank = RankOrJokerMark(first);
  int next = 1;
  for (size_t i = 0; i < deck.size() && next < 16;) {
    const int card = NewDeckCard(deck, i);
    if (CardRank(card) != rank) {
      ++i;
      continue;
    }
    Engine().foundations[static_cast<size_t>(next++)] = deck[i];
    SetCardFaceFlag(Engine().cardList, card, '1');
    deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(i));
  }
  SetAllFoundationBases(rank);
}

int RankAfter(int rank) { return rank + 1 == 14 ? 1 : rank + 1; }

// Foundation start styles 1, 2, 3, 4 and 6 (after the piles are dealt).
void StartFoundationsByStyle(StringList& deck) {
  const int style = Rule(rule::kFoundationStartStyle);
  const int foundations = FoundationsInUse();
  if (style == foundation_start_style::kRankOfFirstCard) {
    const int card = OneCardToFirstFoundation(deck);
    if (card != 0) SetAllFoundationBases(RankOrJokerMark(card));
  } else if (style == foundation_start_style::kOneCardEach) {
    for (int f = 0; f < foundations && !deck.empty(); ++f) {
      const int card = NewDeckCard(deck, 0);
      DealCardsToPile(1, deck, Engine().foundations, f);
      SetCardFaceFlag(Engine().cardList, card, '1');
      GameRules().Set(rule::kFoundationBase + f, CardRank(PileBottom(FoundationPile(0))));
    }
  } else if (style == foundation_start_style::kAboveReserveBottom) {
    // A reserve without cards (or beyond the ten) gives no base value.
    for (int f = 0; f < foundations; ++f) {
      const int bottom = PileBottom(ReservePile(f));
      if (bottom >= 1) GameRules().Set(rule::kFoundationBase + f, RankAfter(CardRank(bottom)));
    }
  } else if (style == foundation_start_style::kFirstRankAndRankAbove) {
    const int card = OneCardToFirstFoundation(deck);
    if (card == 0) return;
    // Foundations 2-4 start at the card's rank, foundations 5-8 one above it.
    for (int f = 1; f <= 3; ++f) GameRules().Set(rule::kFoundationBase + f, CardRank(card));
    for (int f = 4; f <= 7; ++f) GameRules().Set(rule::kFoundationBase + f, RankAfter(CardRank(card)));
  } else if (style == foundation_start_style::kEachBelowTheLast) {
    const int card = OneCardToFirstFoundation(deck);
    if (card == 0) return;
    GameRules().Set(rule::kFoundationBase, CardRank(card));
    for (int f = 1; f < IntMin(Rule(rule::kFoundationCount), 16); ++f) {
      const int value = Rule(rule::kFoundationBase + f - 1) - 1;
      GameRules().Set(rule::kFoundationBase + f, value < 1 ? 13 : value);
    }
  }
}

// A card for "Mazzo_Waste" before the piles are dealt.
void PlaceSecondWasteCard(StringList& deck) {
  int x = Rule(rule::kWasteStartCard);
  if (x == 0) return;
  if (x > 100) x -= 100;
  if (!IsCardCode(x)) return;
  AppendCardToPile(Engine().stockGroup, 2, x, '1');
  DeleteFromDeck(deck, x);
}

void DealTableauPile(StringList& deck, int k) {
  DealCardsToPile(Rule(rule::kTableauDealt + k), deck, Engine().tableau, k);
  SetPileFaceFlags(TableauPile(k), Rule(rule::kTableauFaceUp + k), '1');
}

// The piles by the counts of the rules: tableau piles with a chosen card or
// joker first, then stock, waste, the counted tableau piles, second waste and
// reserves.
void DealPilesByCounts(StringList& deck) {
  EngineGlobals& engine = Engine();
  for (int k = 0; k < 40; ++k) {
    if (Rule(rule::kTableauDealt + k) > kSpecialDealCountBase) DealTableauPile(deck, k);
  }
  DealCardsToPile(Rule(rule::kStockDealt), deck, engine.stockGroup, 0);
  if (Rule(rule::kStockFaceDown) == 0) SetPileFaceFlags(StockPile(), Rule(rule::kStockDealt), '1');
  if (Rule(rule::kVisibleStockDealt) > 0) {
    DealCardsToPile(Rule(rule::kVisibleStockDealt), deck, engine.stockGroup, 1);
    SetPileFaceFlags(WastePile(), Rule(rule::kVisibleStockDealt), '1');
  }
  for (int k = 0; k < 40; ++k) {
    const int count = Rule(rule::kTableauDealt + k);
    if (count >= 1 && count <= kSpecialDealCountBase) DealTableauPile(deck, k);
  }
  DealCardsToPile(Rule(rule::kWasteDealt), deck, engine.stockGroup, 2);
  SetPileFaceFlags(SecondWastePile(), Rule(rule::kWasteDealt), '1');
  for (int r = 0; r < 10; ++r) {
    if (Rule(rule::kReserveDealt + r) <= 0) continue;
    DealCardsToPile(Rule(rule::kReserveDealt + r), deck, engine.reserves, r);
    SetPileFaceFlags(ReservePile(r), Rule(rule::kReserveFaceUp + r), '1');
  }
}

// Spaces that take "the rank below the first foundation's base".
void ResolveTableauStartRanks() {
  for (int k = 0; k < 40; ++k) {
    if (Rule(rule::kTableauEmptyFiller + k) == start_code::kBelowFirstFoundation)
      GameRules().Set(rule::kTableauEmptyFiller + k, PrevRankWrap(Rule(rule::kFoundationBase)));
  }
}

// Special code 11: the aces of reserve 0 start foundations 1, 2, 3 ...; then
// "Mazzo_Vis" gives an ace to foundation 0 and refills reserve 0.
void PlaceAcesOfReserveAndWaste() {
  EngineGlobals& engine = Engine();
  std::string& reserve = engine.reserves[0];
  int moved = 0;
  for (int k = 0; k < PileCardCount(reserve);) {
    if (CardRank(PileCardAt(reserve, k)) != 1 || moved >= 15) {
      ++k;
      continue;
    }
    engine.foundations[static_cast<size_t>(++moved)] = SingleCardPile(PileCardAt(reserve, k));
    RemovePileCards(reserve, k);
    k = 0;
  }
  std::string& waste = engine.stockGroup[1];
  bool aceToFirst = false;
  for (int k = 0; k < PileCardCount(waste); ++k) {
    const int card = PileCardAt(waste, k);
    if (CardRank(card) == 1) {
      AppendCardToPile(engine.foundations, 0, card, '1');
      RemovePileCards(waste, k);
      aceToFirst = true;
    } else if (moved > 0) {
      AppendCardToPile(engine.reserves, 0, card);
      SetPileFaceFlags(reserve, PileCardCount(reserve), '1');
      RemovePileCards(waste, k);
      --moved;
    }
    // The card that moved into the vacated place is not examined.
    if (aceToFirst && moved == 0) break;
  }
}

// Foundation start code 96: tableau aces go up, each replaced from the stock.
void MoveAcesUpReplacingFromStock() {
  EngineGlobals& engine = Engine();
  const int longest = GetLongestTableau();
  for (int p = 0; p <= longest; ++p) {
    for (int k = 0; k < TableauPilesInUse(); ++k) {
      for (;;) {
        const int card = PileCardAt(TableauPile(k), p);
        if (CardRank(card) != 1 || !TryPlaceOnFoundation(card, -1)) break;
        if (PileCardAt(TableauPile(k), p) == card) break;  // it went elsewhere: do not try it for ever
        const int replacement = !StockPile().empty() ? PileTop(StockPile()) : PileTop(WastePile());
        if (replacement < 1) continue;  // nothing left to replace it with
        RemoveCardFromTable(replacement);
        AppendCardToPile(engine.tableau, k, replacement, '1');
      }
    }
  }
}

// Special code 22: the king of hearts under the stock, the queen on pile 0.
void PlaceHeartsQueenAndKing() {
  RemoveCardFromTable(12);
  RemoveCardFromTable(13);
  PutCardAtBottom(Engine().stockGroup[0], 13);
  AppendCardToPile(Engine().tableau, 0, 12, '1');
}

}  // namespace

bool DealNewGame() {
  StringList deck;
  if (!fnGameNumberCardsArray(deck)) return false;
  DealFromDeck(std::move(deck));
  return true;
}

void DealFromDeck(StringList deck) {
  // The pass counter and the score belong to the deal, not to whoever asked
  // for it: a counter left at 0 would allow one redeal more than the rules.
  MainGame().SetWord(state::kStockPassCount, 1);
  SetCfgField(cfg_field::kGameScore, "0");
  const EngineGlobals& engine = Engine();
  if (engine.stockGroup.size() < 3 || engine.foundations.size() < 16 || engine.tableau.size() < 40 ||
      engine.reserves.size() < 10) {
    PreparePileLists();
  }
  // Slots that no card took (a deck size the generator refused) deal nothing.
  std::erase(deck, CardCodeText(kEmptySlotCode));

  TrimDeckForDealStyle(deck);
  PlaceFoundationStartCards(deck);
  if (Rule(rule::kFoundationStartCard) == start_card::kTwosToNines) PlaceTwosToNines(deck);
  if (KindHooks().stock.upperFoundationsDoubleLowerOnes) DoubleUpperFoundationBases();
  if (Rule(rule::kFoundationStartStyle) == foundation_start_style::kPlacedByFirstRank)
    StartFoundationsByFirstRank(deck);
  PlaceSecondWasteCard(deck);
  DealPilesByCounts(deck);
  StartFoundationsByStyle(deck);
  ResolveTableauStartRanks();
  if (Rule(rule::kDealToSecondFoundation) == 1 && !deck.empty()) {
    DealCardsToPile(1, deck, Engine().foundations, 0);
    SetPileFaceFlags(FoundationPile(0), 1, '1');
  }
  if (KindHooks().stock.dealsAcesOfReserveAndWaste) PlaceAcesOfReserveAndWaste();
  const int start = Rule(rule::kFoundationStartCard);
  if (start == start_card::kAceOfSuit || start == start_card::kAceOfSuitByPile || start == start_card::kKingsThenAces)
    MoveBaseCardsToFoundations();
  if (start == start_card::kAcesUpFromStock) MoveAcesUpReplacingFromStock();
  if (Rule(rule::kKingsToBottom) == 1) MoveKingsToBottom();
  if (KindHooks().stock.dealsHeartsQueenAndKing) PlaceHeartsQueenAndKing();
  ApplyDealStyle(deck);
  KindHooks().scoring.checkSpecialGameState();
}

void ClearPlayStartState() {
  TMainGame& game = MainGame();
  for (int word : {state::kTableDrawn, state::kStockClickPending, state::kFillCount, state::kMemoryMisses,
                   state::kHintFound, state::kDemoMoveCount, state::kTutorMode, state::kDealingFromStock})
    game.SetWord(word, 0);
  game.SetWord(state::kStatisticsState, statistics_state::kNotDealt);
  SetSessionInt(session_int::kStockDeals, 0);
}

bool LoadRulesAndDeal(int game, std::string_view dealNumber) {
  SetCfgField(cfg_field::kGameNumber, IntToStrZero(game, 4));
  if (!LoadCurrentGameRules()) return false;
  SetCfgField(cfg_field::kDealNumber, RightStr(dealNumber, 13));
  ClearPlayStartState();
  ClearTable(false, true);
  return DealNewGame();
}
