// Dealing a new game: the deck order of a deal number, and the whole deal of
// a two-deck game (deck order, clearing the table, laying out 104 cards).
// Goal: well under 100 microseconds a deal.
#include <benchmark/benchmark.h>

#include "engine/card_model.h"
#include "engine/deal_generator.h"
#include "engine/deal_new_game.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/table_snapshots.h"
#include "foundation/cfg_record.h"

namespace {

// A spider-like game: 104 cards, ten tableau piles of 6 and 5 cards with the
// top card up, the other 50 in the stock.
void SetUpTwoDeckGame() {
  InitEngineGlobals();
  InitCfgRecord(true);
  BuildCardList(Engine().cardList);
  PreparePileLists();
  GameRulesRecord& rules = GameRules();
  rules.Set(rule::kStockFaceDown, 1);
  rules.Set(rule::kFoundationCount, 8);
  rules.Set(rule::kTableauCount, 10);
  rules.Set(rule::kDeckSize, 104);
  rules.Set(rule::kStockDealt, 50);
  for (int k = 0; k < 10; ++k) {
    rules.Set(rule::kTableauDealt + k, k < 4 ? 6 : 5);
    rules.Set(rule::kTableauFaceUp + k, 1);
  }
}

std::string DealNumber(int64_t n) { return IntToStrZero(1000000000000LL + n * 7919, 13); }

void BM_DeckOrder104(benchmark::State& state) {
  const DeckRules rules{.cards = 104, .jokersInPlay = 0, .jokers = 0, .variant = 0};
  StringList deck;
  int64_t n = 0;
  for (auto _ : state) {
    GenerateDeck(DealNumber(++n), rules, deck);
    benchmark::DoNotOptimize(deck.data());
  }
}
BENCHMARK(BM_DeckOrder104)->Unit(benchmark::kMicrosecond);

void BM_DealNewGame104(benchmark::State& state) {
  SetUpTwoDeckGame();
  int64_t n = 0;
  for (auto _ : state) {
    SetCfgField(cfg_field::kDealNumber, DealNumber(++n));
    ClearTable(false, true);
    DealNewGame();
    benchmark::DoNotOptimize(Engine().tableau.data());
  }
}
BENCHMARK(BM_DealNewGame104)->Unit(benchmark::kMicrosecond);

// The undo step every move pushes: the 69-line snapshot of a dealt table.
void BM_PushSnapshot(benchmark::State& state) {
  SetUpTwoDeckGame();
  SetCfgField(cfg_field::kDealNumber, DealNumber(1));
  ClearTable(false, true);
  DealNewGame();
  for (auto _ : state) {
    PushSnapshot(true, false);
    if (Engine().undoSteps.size() > 1000) Engine().undoSteps.clear();
  }
}
BENCHMARK(BM_PushSnapshot)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
