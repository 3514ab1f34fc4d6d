#include "view/card_geometry.h"

#include <algorithm>
#include <string>

#include "engine/card_model.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "engine/pile_text.h"
#include "foundation/card_codes.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/row_offsets.h"
#include "foundation/text_utils.h"
#include "view/card_size.h"
#include "view/pile_layout_types.h"
#include "view/table_view_host.h"

namespace {

// A pile with its origin (window coordinates), fan mode and cards.
struct ResolvedPile {
  int kind = 0;
  int index = -1;
  const std::string* cards = nullptr;
  int x = 0;
  int y = 0;
  int mode = 0;
  int Count() const { return cards ? PileCardCount(*cards) : 0; }
  // The card at a place; 0 for an empty slot or a place outside the pile.
  int CodeAt(int place) const { return std::max(0, PileCardAt(*cards, place)); }
};

const std::string& NoCards() {
  static const std::string empty;
  return empty;
}

const std::string* LineOf(const StringList& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return &NoCards();
  return &list[static_cast<size_t>(index)];
}

// The pile with its origin and fan mode; the stock group is one kind here,
// told apart by its place in the group.
ResolvedPile ResolvePile(const PileRef& pile) {
  const EngineGlobals& engine = Engine();
  const TMainGame& game = MainGame();
  const GameRulesRecord& rules = GameRules();
  const int i = pile.index;
  auto resolved = [](int kind, int index, int x, int y, int mode, const StringList& list) {
    return ResolvedPile{kind, index, LineOf(list, index), x, y, mode};
  };
  switch (pile.kind) {
    case kKindStock:
    case kKindWaste:
    case kKindSecondWaste: {
      const int place = StockGroupPlace(pile);
      // The stock group is always squared.
      return resolved(kKindStock, place, game.GetStockPileLeft(place), game.GetStockPileTop(place), 0,
                      engine.stockGroup);
    }
    case kKindTableau:
      return resolved(kKindTableau, i, GetTableauLeft(i), GetTableauTop(i), TableauFanMode(i), engine.tableau);
    case kKindFoundation:
      return resolved(kKindFoundation, i, game.GetFoundationLeft(i), game.GetFoundationTop(i),
                      rules[rule::kFoundationFanMode], engine.foundations);
    case kKindReserve:
      return resolved(kKindReserve, i, game.GetReserveLeft(i), game.GetReserveTop(i), rules[rule::kReserveFanMode],
                      engine.reserves);
    default: return ResolvedPile{0, -1, &NoCards()};
  }
}

int FaceStep(int code, int upStepWord, int downStepWord) {
  return IsCardFaceDown(code) ? MainGame().Word(downStepWord) : MainGame().Word(upStepWord);
}

bool WalksDownward(const ResolvedPile& p) {
  switch (p.kind) {
    case kKindTableau: return p.mode == fan_mode::kDown || p.mode == fan_mode::kDownWithGaps;
    case kKindFoundation: return p.mode == fan_mode::kDown;
    case kKindReserve: return p.mode == fan_mode::kDown || p.mode == fan_mode::kSquared;
    default: return false;
  }
}

bool WalksSideways(const ResolvedPile& p) {
  if (p.kind == kKindTableau)
    return p.mode == fan_mode::kRight || p.mode == fan_mode::kSideBySide || p.mode == fan_mode::kRightByOwnStep ||
           p.mode == fan_mode::kLeft;
  if (p.kind == kKindFoundation || p.kind == kKindReserve)
    return p.mode == fan_mode::kRight || p.mode == fan_mode::kSideBySide;
  return false;
}

bool IsSlotColumn(const ResolvedPile& p) {
  return p.kind == kKindTableau && (p.mode == fan_mode::kGrid || p.mode == fan_mode::kSlotsSideBySide);
}

// The cards to step over for the card with `skip` cards above it, `upTo`
// being the count of cards up to and including it. Without countAll that
// card's own step is left out.
int CardsToWalk(int upTo, bool countAll) {
  const int cards = std::max(0, upTo);
  return countAll ? cards : cards - 1;
}

int GridColumns() {
  const int columns = Rule(rule::kGridScreenColumns);
  if (columns != -1) return columns > 0 ? columns : 1;
  const int computed = Div(GetMainWindowUi().ScreenWidth(), CardWidth() + MainGame().Word(state::kFanMode8StepX));
  return computed > 0 ? computed : 1;
}

// Fan mode 8: the place in the grid of the slot at position `pos` of the
// row is the number of empty slots in front of it (each dealt card brings
// its own), so that a card keeps its place when another closes up.
int RowGridPlace(int pos) {
  const std::string* row = LineOf(Engine().tableau, 0);
  int gaps = 0;
  for (int k = 0; k < pos && k < PileCardCount(*row); ++k) gaps += PileCardAt(*row, k) == kEmptySlotCode ? 1 : 0;
  return gaps;
}

// Window position of place `place` of the fan mode 8 grid: one line of
// slots in column 1, folded into a grid whose rows run alternately rightward
// and leftward.
void GridPlacePosition(int place, int& x, int& y) {
  const int columns = GridColumns();
  const int row = place / columns;
  int col = place % columns;
  if ((row + 1) % 2 == 0) col = columns - 1 - col;
  x = GetTableauLeft(0) + col * (CardWidth() + MainGame().Word(state::kFanMode8StepX));
  y = GetTableauTop(0) + row * (CardHeight() + MainGame().Word(state::kFanMode8StepY));
}

// Window position of slot `slot` of a fan mode 8 or 9 column.
void SlotPosition(int slot, int column, int mode, int& x, int& y) {
  if (mode == fan_mode::kGrid) {
    GridPlacePosition(RowGridPlace(slot), x, y);
  } else {
    x = CardSlotX(slot, column);
    y = GetTableauTop(column);
  }
}

// The slot of the card that is the `upTo`-th from the bottom (the next slot with countAll).
int SlotOf(int upTo, bool countAll) {
  const int slot = upTo - (countAll ? 0 : 1);
  return slot > 0 ? slot : 0;
}

int UntidyOffset(int column, int upTo, bool countAll) {
  int c = column;
  if (c > 6) c %= 6;
  // The card's own place from the bottom, whether or not it is the top card,
  // so that covering a card does not shift it.
  int r = upTo + (countAll ? 1 : 0) - 1;
  if (r > 12) r %= 12;
  if (r < 0) return 0;
  return GetRowOffset(c + 1, r);
}

bool IsVerticalMode(int mode) {
  return mode == fan_mode::kDown || mode == fan_mode::kDownTopOnly || mode == fan_mode::kSquared ||
         mode == fan_mode::kBelowPileTop || mode == fan_mode::kDownWithGaps;
}

// The top card; 0 for an empty pile.
int TopCardCode(const std::string& pile) { return std::max(0, PileTop(pile)); }

// The top card's corner, as the card search probes it.
TPoint TopCardCorner(const PileRef& pile, const ResolvedPile& p) {
  const int x = GetCardLeft(pile, 0, false);
  if (IsVerticalMode(p.mode)) return {x, GetPileBottom(pile) - CardHeight()};
  return {x, GetCardTop(pile, 0, false)};
}

void SetCardRect(const TPoint& corner, int& left, int& top, int& bottom, int& right) {
  left = corner.X;
  top = corner.Y;
  right = corner.X + CardWidth();
  bottom = corner.Y + CardHeight();
}

}  // namespace

int TableauFanMode(int column) {
  const int mode = Rule(rule::kTableauFanMode);
  return mode == fan_mode::kPerColumn ? GetColumnFanMode(column) : mode;
}

int GetCardTop(const PileRef& pile, int skip, bool countAll) {
  const ResolvedPile p = ResolvePile(pile);
  const int upTo = p.Count() - skip;
  int y = p.y;
  if (p.mode == fan_mode::kBelowPileTop && upTo >= 1 && !(p.Count() == 1 && skip == 0 && !countAll))
    y += MainGame().Word(state::kFaceUpStepY);
  if (WalksDownward(p)) {
    const int cards = CardsToWalk(upTo, countAll);
    for (int g = 0; g < cards; ++g) {
      const int code = p.CodeAt(g);
      if (p.mode == fan_mode::kSquared) {
        y += MainGame().Word(state::kFanMode5Step);
      } else if (p.mode == fan_mode::kDownWithGaps && code == 0) {
        y += MainGame().Word(state::kFaceUpStepY);
      } else {
        y += FaceStep(code, state::kFaceUpStepY, state::kFaceDownStepY);
      }
    }
  } else if (IsSlotColumn(p)) {
    int x = 0;
    SlotPosition(SlotOf(upTo, countAll), p.index, p.mode, x, y);
  }
  // A lone card off its base keeps to its pile's top where the kind says so.
  if (KindHooks().drawing.loneCardOffBaseStaysOnTop && countAll && p.kind == kKindTableau && p.Count() == 1 &&
      CardRank(p.CodeAt(0)) != Rule(rule::kTableauEmptyFiller + p.index)) {
    y = p.y;
  }
  return y;
}

int GetCardLeft(const PileRef& pile, int skip, bool countAll) {
  const ResolvedPile p = ResolvePile(pile);
  const int upTo = p.Count() - skip;
  int x = p.x;
  if (WalksSideways(p)) {
    const int cards = CardsToWalk(upTo, countAll);
    for (int g = 0; g < cards; ++g) {
      const int code = p.CodeAt(g);
      switch (p.mode) {
        case fan_mode::kRight: x += FaceStep(code, state::kFaceUpStepX, state::kFaceDownStepX); break;
        case fan_mode::kSideBySide: x += CardWidth() + MainGame().Word(state::kFanMode4Gap); break;
        case fan_mode::kRightByOwnStep: x += MainGame().Word(state::kFanMode6StepX); break;
        case fan_mode::kLeft: x -= FaceStep(code, state::kFaceUpStepX, state::kFaceDownStepX); break;
        default: break;
      }
    }
  } else if (IsSlotColumn(p)) {
    int y = 0;
    SlotPosition(SlotOf(upTo, countAll), p.index, p.mode, x, y);
  }
  if (p.kind == kKindTableau && p.mode == fan_mode::kDown && CfgFlag(cfg_field::kIrregularPiles))
    x += UntidyOffset(p.index, upTo, countAll);
  return x;
}

int GetPileBottom(const PileRef& pile) {
  const ResolvedPile p = ResolvePile(pile);
  const int count = p.Count();
  int y = p.y;
  if (count == 0) return y + CardHeight();
  if (p.mode == fan_mode::kBelowPileTop && count > 1) y += MainGame().Word(state::kFaceUpStepY);
  for (int g = 0; g < count - 1; ++g) {
    const int code = p.CodeAt(g);
    if (p.mode == fan_mode::kDown) {
      y += FaceStep(code, state::kFaceUpStepY, state::kFaceDownStepY);
    } else if (p.mode == fan_mode::kSquared) {
      y += MainGame().Word(state::kFanMode5Step);
    } else if (p.mode == fan_mode::kDownWithGaps) {
      y +=
          code == 0 ? MainGame().Word(state::kFaceUpStepY) : FaceStep(code, state::kFaceUpStepY, state::kFaceDownStepY);
    }
  }
  return y + CardHeight();
}

namespace {
int slotGap = kCardSlotGap;
}  // namespace

void SetCardSlotGap(int pixels) { slotGap = pixels; }

int CardSlotX(int n, int column) { return GetTableauLeft(column) + n * (CardWidth() + slotGap); }

bool FindCardSlotX(int& x, int cardCode, int column) {
  const int slot = PlaceOfCard(*LineOf(Engine().tableau, column), cardCode);
  x = slot >= 0 ? CardSlotX(slot, column) : -1;
  return slot >= 0;
}

void CardPosInColumn(int& x, int& y, int& code, int slot, int column) {
  SlotPosition(slot, column, TableauFanMode(column), x, y);
  code = std::max(0, PileCardAt(*LineOf(Engine().tableau, column), slot));
}

bool GridRowFirstCardPlace(const PileRef& pile, TPoint& place) {
  if (pile.kind != kKindTableau || pile.index != 0 || TableauFanMode(0) != fan_mode::kGrid) return false;
  GridPlacePosition(1, place.X, place.Y);
  return true;
}

bool SpecialFanCardPos(int column, int cardCode, int& x, int& y) {
  const int mode = TableauFanMode(column);
  x = y = -1;
  if (mode == fan_mode::kSlotsSideBySide) {
    if (!FindCardSlotX(x, cardCode, column)) return false;
    y = GetTableauTop(column);
    return true;
  }
  if (mode != fan_mode::kGrid) return false;
  const int slot = PlaceOfCard(*LineOf(Engine().tableau, 0), cardCode);
  if (slot < 0) return false;
  SlotPosition(slot, 0, 8, x, y);
  return true;
}

bool FindCardPosition(int cardCode, int& left, int& top, int& bottom, int& right) {
  const EngineGlobals& engine = Engine();
  const TMainGame& game = MainGame();
  for (int i = 0; i < 3; ++i) {
    if (!IsPresent(game.Word(state::kStockGroupLeft + i)) || !IsPresent(game.Word(state::kStockGroupTop + i))) continue;
    if (!PileHoldsCard(*LineOf(engine.stockGroup, i), cardCode)) continue;
    SetCardRect({game.GetStockPileLeft(i), game.GetStockPileTop(i)}, left, top, bottom, right);
    return true;
  }
  struct Kind {
    int kind;
    int count;
  };
  const Kind kinds[] = {{kKindFoundation, 16}, {kKindTableau, 40}, {kKindReserve, 10}};
  for (const Kind& kind : kinds) {
    for (int i = 0; i < kind.count; ++i) {
      const PileRef pile{kind.kind, i};
      const ResolvedPile p = ResolvePile(pile);
      if (!IsPresent(p.y) || !IsPresent(p.x) || p.Count() == 0) continue;
      if (IsSlotColumn(p)) {
        int x = 0, y = 0;
        if (!SpecialFanCardPos(i, cardCode, x, y)) continue;
        SetCardRect({x, y}, left, top, bottom, right);
        return true;
      }
      if (p.kind == kKindTableau && p.mode == fan_mode::kSideBySide) {
        // Side by side: every card shows.
        for (int skip = 0; skip < p.Count(); ++skip) {
          if (p.CodeAt(p.Count() - 1 - skip) != cardCode) continue;
          SetCardRect({GetCardLeft(pile, skip, false), p.y}, left, top, bottom, right);
          return true;
        }
        continue;
      }
      if (TopCardCode(*p.cards) != cardCode) continue;
      SetCardRect(TopCardCorner(pile, p), left, top, bottom, right);
      return true;
    }
  }
  left = top = bottom = right = 0;
  return false;
}

void InvalidateTable() { GetTableViewHost().InvalidateTable(); }
