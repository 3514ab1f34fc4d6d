/*
 * Keeps one glyph per card code, either rebuilt as a whole from the engine's piles or changed one
 * card at a time. Redraw calls Layout and then runs the watched piles through DrawGlyph; Update
 * and MarkWasteTop check the options before they reach it. Layout sets the row count that
 * DrawGlyph tests codes against, so it has to run again when the deck size changes.
 */
#include "shell/card_counter_model.h"

#include "engine/card_model.h"
#include "engine/game_rules.h"
#include "engine/pile_access.h"

namespace {

constexpr int kTwoDecks = 104;

// Draw modes of the engine's calls.
constexpr int kModeDraw = 1;
constexpr int kModeClear = 2;

bool IsStockGroupKind(int kind) { return kind == kKindStock || kind == kKindWaste; }

}  // namespace

int CardCounterModel::RowsForDeck(int deckSize) { return deckSize == kTwoDecks ? 8 : 4; }

int CardCounterModel::GlyphX(int card) { return CardRank(card) * kColumnWidth + kColumnOffset; }

// Codes 1 to 13 fall in row 0 at y 3, and code 14 starts row 1 at y 3 + 18 = 21.
int CardCounterModel::GlyphY(int card) { return RowY((card - 1) / kCardsPerRow); }

void CardCounterModel::Layout() {
  rows_ = RowsForDeck(Rule(rule::kDeckSize));
  // Blank stays where the grid has no place: four rows use 52 of the 108 cells, eight rows 104.
  cells_.fill(CounterGlyph::Blank);
  // Every place of the grid starts empty, also where a short deck has no card.
  for (int card = 1; card <= rows_ * kCardsPerRow; ++card) cells_[card - 1] = CounterGlyph::None;
}

bool CardCounterModel::DrawGlyph(int card, bool faceUp, int mode) {
  // Jokers and empty slots have no place in the grid.
  if (card < 1 || card > rows_ * kCardsPerRow) return false;
  // Inversion swaps up and down only; a cleared card is None either way.
  if (options.inverted) faceUp = !faceUp;
  cells_[card - 1] = mode == kModeClear ? CounterGlyph::None : faceUp ? CounterGlyph::Up : CounterGlyph::Down;
  return true;
}

void CardCounterModel::Redraw() {
  Layout();
  const auto drawPile = [this](const std::string& pile, bool byFaceFlag, bool faceUp) {
    for (int k = 0; k < PileCardCount(pile); ++k) {
      const int card = PileCardAt(pile, k);
      if (card <= 0) continue;
      DrawGlyph(card, byFaceFlag ? !IsCardFaceDown(card) : faceUp, kModeDraw);
    }
  };
  if (!options.tableauOnly) {
    drawPile(StockPile(), false, false);
    const std::string& visible = WastePile();
    const int stockShown = Rule(rule::kStockShown), shown = Rule(rule::kVisibleStockShown);
    if (stockShown == 1 && shown == 1) {
      drawPile(visible, false, true);
    } else if (stockShown == 0 && shown == 1 && !visible.empty()) {
      // Only the top card lies open here, so the cards below it are drawn face down whatever their
      // own flags say.
      drawPile(std::string(PileCardsBelow(visible, PileCardCount(visible) - 1)), false, false);
      DrawGlyph(PileTop(visible), true, kModeDraw);
    }
  }
  if (options.stockOnly) return;
  // Piles in use by the rules (their counts of tableau piles, foundations and
  // reserves), face by each card's flag.
  for (int i = 0; i < TableauPilesInUse(); ++i) drawPile(TableauPile(i), true, true);
  for (int i = 0; i < FoundationsInUse(); ++i) drawPile(FoundationPile(i), true, true);
  for (int i = 0; i < ReservesInUse(); ++i) drawPile(ReservePile(i), true, true);
  drawPile(SecondWastePile(), true, true);
}

bool CardCounterModel::Update(int card, int pileKind, bool faceUp, int mode) {
  if (card == -1) {
    if (options.tableauOnly) return false;
    Redraw();
    return true;
  }
  if (card < 0) return false;
  const bool watched = IsStockGroupKind(pileKind) ? !options.tableauOnly : !options.stockOnly;
  if (!watched) return false;
  return DrawGlyph(card, faceUp, mode);
}

bool CardCounterModel::MarkWasteTop(int pileKind) {
  if (options.tableauOnly) return false;
  const std::string& visible = WastePile();
  if (pileKind != kKindWaste || Rule(rule::kStockShown) != 0 || Rule(rule::kVisibleStockShown) != 1 ||
      visible.empty())
    return false;
  return DrawGlyph(PileTop(visible), true, kModeDraw);
}

CounterGlyph CardCounterModel::Cell(int card) const {
  // The bound is the whole array, not the rows in use, so cells past the grid answer Blank as
  // well.
  if (card < 1 || card > kCells) return CounterGlyph::Blank;
  return cells_[card - 1];
}
