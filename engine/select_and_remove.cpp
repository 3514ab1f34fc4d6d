#include "engine/select_and_remove.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/card_model.h"
#include "engine/drag_drop.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "engine/move_executor.h"
#include "engine/move_legality.h"
#include "engine/pile_access.h"
#include "engine/table_drawing.h"
#include "engine/table_press.h"
#include "engine/undo_redo.h"
#include "foundation/card_codes.h"
#include "foundation/game_state.h"
#include "platform/message_box.h"

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string& Selection() { return Engine().foundations[0]; }

std::vector<int> SelectedCards() {
  std::vector<int> cards;
  for (int k = 0; k < PileCardCount(Selection()); ++k) cards.push_back(PileCardAt(Selection(), k));
  return cards;
}

bool IsNumber(int card, int highest) { return CardRank(card) >= 1 && CardRank(card) <= highest; }
int CourtCount(const std::vector<int>& cards) {
  return static_cast<int>(std::count_if(cards.begin(), cards.end(), [](int c) { return IsFaceCard(c); }));
}
int RankSum(const std::vector<int>& cards, bool courtsCountTen) {
  int sum = 0;
  for (int c : cards) sum += courtsCountTen && IsFaceCard(c) ? 10 : CardRank(c);
  return sum;
}
bool AllSameRank(const std::vector<int>& cards) {
  return std::all_of(cards.begin(), cards.end(), [&](int c) { return CardRank(c) == CardRank(cards[0]); });
}
int CountRank(const std::vector<int>& cards, int rank) {
  return static_cast<int>(std::count_if(cards.begin(), cards.end(), [&](int c) { return CardRank(c) == rank; }));
}

// The 0-based tableau pile whose bottom card is the card; -1 for none.
int PileStartingWith(int card, int piles) {
  for (int i = 0; i < piles; ++i) {
    if (!TableauPile(i).empty() && PileBottom(TableauPile(i)) == card) return i;
  }
  return -1;
}

// Does the selection (with the new card last) accept that card?
bool Accepts(int kind, const std::vector<int>& sel, const TableHit& hit) {
  const size_t n = sel.size();
  const int card = sel.back();
  const bool onTableau = hit.pile.kind == kKindTableau;
  switch (kind) {
    case 8:
    case 45: {
      if (!onTableau || n > 2 || (kind == 45 && CardRank(card) == 1)) return false;
      if (n < 2) return true;
      const int first = PileStartingWith(sel[0], TableauPilesInUse());
      const int pressed = PileIndexInUse(hit.pile);
      if (kind == 8) return CardRank(sel[0]) == CardRank(card) && AreNeighboursInGrid5(first, pressed);
      return CardSuit(sel[0]) == CardSuit(card) && InSameRowOrColumn(first, pressed, 4);
    }
    case 20: return true;
    case 21:
    case 22:
      if (kind == 22 && (card == 12 || card == 13)) return false;
      return KindHooks().areSelectedCardsInRow() && n <= 2;
    case 23:
      return KindHooks().areSelectedCardsInRow();
    case 41: {
      if (hit.pile.kind == kKindFoundation && hit.card < 1) return false;
      int courts = 0;
      for (int c : sel) courts += IsFaceCard(c) ? CardRank(c) : 0;
      return courts < 14;
    }
    case 25: return onTableau && n <= 2 && AllSameRank(sel);
    case 26:
    case 17: {
      if (kind == 26 && (!onTableau || n > 3)) return false;
      const int courts = CourtCount(sel);
      if (courts > 0 && courts < static_cast<int>(n)) return false;
      if (CountRank(sel, 11) > 1 || CountRank(sel, 12) > 1 || CountRank(sel, 13) > 1) return false;
      return courts > 0 || n <= 2;
    }
    case 14:
    case 16:
      if (onTableau && !IsTopCardOfTableauOrReserve(card)) return false;
      return n <= 2 && AllSameRank(sel);
    case 1: {
      const bool numbers = std::any_of(sel.begin(), sel.end(), [](int c) { return IsNumber(c, 9); });
      if (numbers && !std::all_of(sel.begin(), sel.end(), [](int c) { return IsNumber(c, 9); })) return false;
      if (!numbers && !AllSameRank(sel)) return false;
      return !(Rule(rule::kSelectAndRemove) == 10 && numbers && n >= 3);
    }
    case 18: {
      std::string ranks;
      for (int c : sel) ranks += IntToStrZero(c, 3);
      const int courts = CourtCount(sel);
      const bool aceWithOthers = CountRank(sel, 1) > 0 && n > 1;
      return n < 5 && courts <= 1 && static_cast<int>(n) - courts <= 3 && !aceWithOthers && AreRanksDistinct(ranks);
    }
    case 24: {
      const bool numbers = std::any_of(sel.begin(), sel.end(), [](int c) { return IsNumber(c, 9); });
      const bool high = std::any_of(sel.begin(), sel.end(), [](int c) { return CardRank(c) >= 10; });
      if (numbers && high) return false;
      for (int rank = 10; rank <= 13; ++rank) {
        if (CountRank(sel, rank) > 1) return false;
      }
      return !numbers || n <= 2;
    }
    case 47:
      if (!onTableau || IsCardFaceDown(card) || n > 2) return false;
      if (n < 2) return true;
      return CardRank(sel[0]) == CardRank(card) && GetCardLocation(sel[0]) <= 21 && GetCardLocation(card) <= 21 &&
             std::abs(GetCardLocation(sel[0]) - GetCardLocation(card)) == 2;
    case 48:
      return onTableau && n <= 2 && (n < 2 || KindHooks().applyRowMatchMove(false));
    case 55: return onTableau && std::all_of(sel.begin(), sel.end(), [&](int c) { return CardSuit(c) == CardSuit(sel[0]); });
    case 57:
      // Only a card that starts one of the first sixteen piles can be exchanged.
      return onTableau && n <= 2 && PileStartingWith(card, IntMin(16, TableauPilesInUse())) >= 0;
    case 7: return n <= 2;
    default: return true;
  }
}

bool Complete(int kind, const std::vector<int>& sel) {
  const size_t n = sel.size();
  switch (kind) {
    case 8: case 45: case 25: case 47: case 48: return n == 2;
    case 20: {
      const int sum = RankSum(sel, true);
      return KindHooks().areSelectedCardsInRow() && n >= 2 && (sum == 10 || sum == 20 || sum == 30);
    }
    case 21:
    case 22:
      return KindHooks().areSelectedCardsInRow() && KindHooks().isRowMatchMoveLegal();
    case 23: {
      const int sum = RankSum(sel, false);
      return KindHooks().areSelectedCardsInRow() && sum > 0 && sum % 7 == 0;
    }
    case 41: {
      int numbers = 0, courts = 0;
      for (int c : sel) (IsFaceCard(c) ? courts : numbers) += CardRank(c);
      return KindHooks().areSelectedCardsInRow() && numbers == courts && numbers != 0;
    }
    case 26:
    case 17: {
      const int courts = CourtCount(sel);
      const bool jqk = CountRank(sel, 11) == 1 && CountRank(sel, 12) == 1 && CountRank(sel, 13) == 1;
      if (courts == 0) return n == 2 && RankSum(sel, false) == 11;
      return jqk && courts == static_cast<int>(n);
    }
    case 14: case 16: return n == 2 && AllSameRank(sel);
    case 1: {
      if (n == 4 && AllSameRank(sel) && CardRank(sel[0]) >= 10) return true;
      const bool numbers = std::all_of(sel.begin(), sel.end(), [](int c) { return IsNumber(c, 9); });
      if (Rule(rule::kSelectAndRemove) == 10 && numbers && n == 2 && RankSum(sel, false) == 10) return true;
      return Rule(rule::kSelectAndRemove) == 15 && numbers && RankSum(sel, false) == 15;
    }
    case 18: {
      if (n == 1) return CardRank(sel[0]) == 1;
      if (n != 4 || CourtCount(sel) != 1) return false;
      int sum = 0;
      for (int c : sel) {
        if (IsFaceCard(c)) continue;
        if (CardRank(c) < 2) return false;
        sum += CardRank(c);
      }
      return sum == 18;
    }
    case 24: {
      const bool numbers = std::all_of(sel.begin(), sel.end(), [](int c) { return IsNumber(c, 9); });
      if (numbers) return n <= 2 && RankSum(sel, false) == 9;
      return n == 4 && CountRank(sel, 10) == 1 && CountRank(sel, 11) == 1 && CountRank(sel, 12) == 1 &&
             CountRank(sel, 13) == 1;
    }
    case 55: case 57: return false;
    default:
      return RankSum(sel, false) == Rule(rule::kSelectAndRemove);
  }
}

// A complete group leaves the table as one move.
void RemoveSelection(int kind) {
  {
    ScopedPressHold hold(false);
    if (kind == 48) {
      KindHooks().applyRowMatchMove(true);
    } else {
      const int before = UndoStepCount();
      ExecuteMove(0, MoveTarget::DiscardSelection());
      if (kind != 8 && kind != 47) ExecuteMove(0, MoveTarget::RefillAfterDiscard());
      if (UndoStepCount() > before + 1) UndoDeleteLastMoves(true, UndoStepCount() - before - 1);
    }
  }
  if (GetGameFlag(game_flag::kWonByLastMove)) GetMainWindowUi().FinishGame();
}

// Kind 57: the two selected cards change piles.
void ExchangeSelected(const std::vector<int>& sel) {
  const int piles = IntMin(16, TableauPilesInUse());
  const int a = PileStartingWith(sel[0], piles), b = PileStartingWith(sel[1], piles);
  Selection().clear();
  if (a < 0 || b < 0 || a == b) return;
  PushUndoStep();
  SetCardFaceFlag(Engine().cardList, sel[0], '1');
  SetCardFaceFlag(Engine().cardList, sel[1], '1');
  Engine().tableau[static_cast<size_t>(a)] = IntToStrZero(sel[1], 3);
  Engine().tableau[static_cast<size_t>(b)] = IntToStrZero(sel[0], 3);
  ClearRedoSide();
  GetTableDrawing().TableChanged();
  KindHooks().checkSpecialGameState();
  SetGameFlag(game_flag::kWonByLastMove, KindHooks().isGameWon() ? 1 : 0);
  if (GetGameFlag(game_flag::kWonByLastMove)) GetMainWindowUi().FinishGame();
}

bool PressesStock(int kind, const TableHit& hit) {
  if (hit.pile.kind == kKindStock) {
    switch (kind) {
      case 8: case 45: ExecuteMove(0, MoveTarget::CloseUpAndRefill()); return true;
      case 47: Selection().clear(); [[fallthrough]];
      case 20: case 21: case 22: case 23: case 41: case 48: ExecuteMove(1, MoveTarget::DealToTableaus()); return true;
      default: break;
    }
  }
  if ((kind == 14 || kind == 16) && hit.pile.kind != kKindTableau && hit.pile.kind != kKindWaste && WastePile().empty() &&
      !StockPile().empty()) {
    ExecuteMove(PileTop(StockPile()), MoveTarget::StockClick(StockGroupPile(1)));
    GetTableDrawing().TableChanged();
    return true;
  }
  return false;
}

}  // namespace

bool IsTopOfTableauOrReserveCard(int card);

bool PressSelectAndRemove(int button, const TableHit& hit) {
  const int kind = Rule(rule::kSpecialGameCode);
  const bool left = button == kLeftButton;
  static const std::set<int> kAnyPileKinds = {8, 16, 20, 21, 22, 23, 45, 47, 48};
  const bool taken = (left && hit.pile.kind == kKindTableau) || (left && kAnyPileKinds.count(kind) > 0) ||
                     hit.pile.kind == kKindFoundation || kind == 41;
  if (!taken) return false;
  if (PressesStock(kind, hit)) return true;
  // The second waste holds the thrown-out cards: they are out of play, and one
  // taken into a selection would be thrown out a second time.
  if (hit.pile.kind == kKindSecondWaste) return false;
  if ((kind == 25 || kind == 26) && left && hit.pile.kind == kKindTableau && hit.card >= 1 && IsCardFaceDown(hit.card) &&
      PileTop(TableauPile(PileIndexInUse(hit.pile))) == hit.card) {
    KindHooks().applyFaceUpRule(hit.card, hit.left, hit.top, hit.pile);
    return true;
  }
  if (hit.card < 1 && !(kind == 41 && hit.pile.kind == kKindFoundation)) return false;
  // A card in the selection leaves it; any other joins when the kind allows.
  const std::string code = IntToStrZero(hit.card, 3);
  std::string& selection = Selection();
  for (size_t pos = 0; pos + 3 <= selection.size(); pos += 3) {
    if (selection.compare(pos, 3, code) == 0) {
      selection.erase(pos, 3);
      GetTableDrawing().HighlightCard(hit.card, hit.left, hit.top);
      return false;
    }
  }
  if (hit.card < 1) {
    platform::SystemBeep();
    return false;
  }
  selection += code;
  std::vector<int> sel = SelectedCards();
  if (!Accepts(kind, sel, hit)) {
    platform::SystemBeep();
    selection.resize(selection.size() - 3);
    return false;
  }
  GetTableDrawing().HighlightCard(hit.card, hit.left, hit.top);
  if (kind == 57 && sel.size() == 2) {
    ExchangeSelected(sel);
    return true;
  }
  if (kind == 55) {
    KindHooks().autoFillTableaus();
    SetGameFlag(game_flag::kWonByLastMove, KindHooks().isGameWon() ? 1 : 0);
    if (GetGameFlag(game_flag::kWonByLastMove)) GetMainWindowUi().FinishGame();
    return false;
  }
  if (!Complete(kind, sel)) return false;
  RemoveSelection(kind);
  return true;
}
