#include "engine/memory_row_moves.h"

#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/card_model.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/game_sounds.h"
#include "engine/main_window_ui.h"
#include "engine/memory_matches.h"
#include "engine/move_executor.h"
#include "engine/pile_access.h"
#include "engine/row_grid_gap_rules.h"
#include "engine/table_drawing.h"
#include "engine/table_geometry.h"
#include "engine/undo_redo.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"
#include "foundation/shared_random.h"

namespace {

constexpr int kRowMatchPauseMs = 200;

// The card flies from the top of its tableau pile to the second waste.
void FlyToSecondWaste(int card, int pile) {
  const PileRef from{kKindTableau, pile}, to = StockGroupPile(2);
  const int x = GetTableGeometry().CardLeft(from, 0, false), y = GetTableGeometry().CardTop(from, 0, false);
  GetTableDrawing().RedrawPileWithoutCard(card, true);
  if (CfgFlag(cfg_field::kCardsAnimate)) {
    GetTableDrawing().AnimateCardMove(card, x, y, GetTableGeometry().CardLeft(to, 0, true),
                                      GetTableGeometry().CardTop(to, 0, true), true);
  }
}

// Takes the card in slot `slot` of tableau pile `pile` to the second waste
// and leaves an empty slot in its place.
void RemoveLeavingSlot(int pile, int slot) {
  const int card = SlotCard(TableauPile(pile), slot);
  if (card <= 0) return;
  FlyToSecondWaste(card, pile);
  const std::string before = TableauPile(pile);
  ExecuteMoveFolded(card, MoveTarget::ToPile(StockGroupPile(2)));
  std::string rebuilt = before;
  SetPileCardAt(rebuilt, slot, kEmptySlotCode);
  Engine().tableau[static_cast<size_t>(pile)] = rebuilt;
}

void SetMemoryWonState() { SetGameFlag(game_flag::kWonByLastMove, KindHooks().end.isGameWon() ? 1 : 0); }

// A miss or a broken run: the face-up grid cards turn back (one miss
// counted when any was face up); the view shows them turning one by one, so
// the card that missed is seen before it goes.
void TurnGridBack() {
  const std::vector<std::pair<int, int>> turned = TurnFaceUpTableauCardsDown();
  if (!turned.empty()) GetTableDrawing().ShowCardsTurnedBack(turned);
}

}  // namespace

void ExecuteMoveFolded(int card, const MoveTarget& target) {
  const int before = UndoStepCount();
  ExecuteMove(card, target);
  if (UndoStepCount() > before) UndoDeleteLastMoves(true, UndoStepCount() - before);
}

bool CaptureJumpedCard(const PileRef& source, int destination) {
  const int between = JumpedPileIndex(source, destination);
  if (between < 0) return false;
  const int card = PileBottom(TableauPile(between));
  FlyToSecondWaste(card, between);
  ExecuteMoveFolded(card, MoveTarget::ToPile(StockGroupPile(2)));
  return true;
}

void CompactTableauRow(int pile) {
  if (pile < 0 || pile >= kRowsOfSevenPiles) return;
  const int first = pile / kRowOfSevenLength * kRowOfSevenLength, last = first + kRowOfSevenLength - 1;
  StringList& tableau = Engine().tableau;
  bool moved = true;
  while (moved) {
    moved = false;
    for (int gap = first; gap < last && !moved; ++gap) {
      if (!TableauPile(gap).empty()) continue;
      for (int next = gap + 1; next <= last; ++next) {
        if (TableauPile(next).empty()) continue;
        tableau[static_cast<size_t>(gap)] = TableauPile(next);
        tableau[static_cast<size_t>(next)].clear();
        GetGameSounds().Play("Shuffle", cfg_field::kSoundsShuffle);
        moved = true;
        break;
      }
    }
  }
  GetTableDrawing().TableChanged();
}

void TurnMemoryCard(int card, int x, int y, const PileRef& pile) {
  if (!IsCardFaceDown(card)) return;
  auto faceUpCards = [] {
    std::vector<std::pair<int, int>> cards;  // pile, slot
    for (int i = 0; i < TableauPilesInUse(); ++i) {
      for (int k = 0; k < SlotCount(TableauPile(i)); ++k) {
        const int c = SlotCard(TableauPile(i), k);
        if (c > 0 && !IsCardFaceDown(c)) cards.emplace_back(i, k);
      }
    }
    return cards;
  };
  if (faceUpCards().size() < 2) {
    KindHooks().moves.applyFaceUpRule(card, x, y, pile);
    // The turn is a move of its own: what was undone before cannot come back.
    if (!IsCardFaceDown(card)) ClearRedoSide();
  }
  const std::vector<std::pair<int, int>> up = faceUpCards();
  if (up.size() != 2) return;
  const int first = SlotCard(TableauPile(up[0].first), up[0].second);
  const int second = SlotCard(TableauPile(up[1].first), up[1].second);
  if (IsMemoryPair(first, second, Rule(rule::kSpecialGameCode))) {
    for (const auto& [p, slot] : up) RemoveLeavingSlot(p, slot);
    GetGameSounds().Play("Pairing", cfg_field::kSoundsPairing);
  } else {
    TurnGridBack();
  }
}

int CheckAceToKingSequence(std::string_view cards) {
  std::string& held = Engine().reserves[0];
  const std::string added = TrimRightBlanks(TrimLeftBlanks(std::string(cards)));
  held += added;
  const int count = PileCardCount(held);
  int length = 0;
  if (count == 1) {
    length = CardRank(PileBottom(held)) == 1 ? 1 : 0;
  } else if (count > 1) {
    int k = 1;
    while (k < count && CardRank(PileCardAt(held, k)) == CardRank(PileCardAt(held, k - 1)) + 1) ++k;
    length = k == 1 ? 0 : k;
  }
  if (!added.empty() && length != count) {
    held.clear();
    TurnGridBack();
  }
  return length;
}

void RevealTwinMatchesOnTable() {
  if (!AreTwinRowsFilled()) return;
  EngineGlobals& engine = Engine();
  for (const std::string& pile : engine.foundations) {
    for (int k = 0; k < PileCardCount(pile); ++k) {
      const int card = PileCardAt(pile, k);
      if (card > 0) SetCardFaceFlag(engine.cardList, card, '1');
    }
  }
  GetTableDrawing().TableChanged();
  GetTableDrawing().HighlightTwinMatches();
  KindHooks().scoring.checkSpecialGameState();
  SetMemoryWonState();
  if (!GetMainWindowUi().FinishGame()) GetTableDrawing().ShowEmptyTable();
}

bool LayTwinsWhenTimeIsUp(long long elapsedSeconds) {
  constexpr long long kSecondsToLook = 10;
  const int first = PileBottom(FoundationPile(0));
  if (elapsedSeconds <= kSecondsToLook || first <= 0 || IsCardFaceDown(first) || !TableauPile(0).empty()) return false;
  PushUndoStep();
  ClearRedoSide();
  EngineGlobals& engine = Engine();
  for (const std::string& pile : engine.foundations) {
    for (int k = 0; k < PileCardCount(pile); ++k) {
      const int card = PileCardAt(pile, k);
      if (card > 0) SetCardFaceFlag(engine.cardList, card, '0');
    }
  }
  // The places follow from the deal number, as the rest of the table does:
  // a restarted deal lays its twins where they lay before.
  const std::string deal = TrimLeftBlanks(TrimRightBlanks(GetCfgField(cfg_field::kDealNumber)));
  std::mt19937 places(static_cast<std::mt19937::result_type>(std::strtoull(deal.c_str(), nullptr, 10)));
  ScopedRandomSource draws([&places](int range) {
    return range < 2 ? 0 : static_cast<int>(places() % static_cast<unsigned>(range));
  });
  GetTableDrawing().ShowFoundationTwinsLaid(LayFoundationTwins());
  return true;
}

bool ApplyRowMatchMove(bool apply) {
  int leftSlot = -1, rightSlot = -1;
  if (!FindRowMatch(leftSlot, rightSlot)) return false;
  if (!apply) return true;
  const std::string row = TableauPile(0);
  const int left = SlotCard(row, leftSlot), right = SlotCard(row, rightSlot);
  // The two cards are seen selected before one covers the other.
  GetTableDrawing().Pause(kRowMatchPauseMs);
  GetTableDrawing().RedrawPileWithoutCard(right, true);
  if (CfgFlag(cfg_field::kCardsAnimate)) {
    GetTableDrawing().AnimateCardMove(
        right, GetTableGeometry().CardSlotX(rightSlot, 0), GetTableGeometry().CardTop({kKindTableau, 0}, 0, false),
        GetTableGeometry().CardSlotX(leftSlot, 0), GetTableGeometry().CardTop({kKindTableau, 0}, 0, false), true);
  }
  // The covered card goes to the second foundation through the executor, so
  // the match is one undo step and a new move empties the redo side.
  ExecuteMove(left, MoveTarget::ToPile({kKindFoundation, 1}));
  std::string rebuilt = row;
  const bool gapBefore = rightSlot > 0 && SlotCard(row, rightSlot - 1) == kEmptySlotCode;
  RemovePileCards(rebuilt, gapBefore ? rightSlot - 1 : rightSlot, gapBefore ? 2 : 1);
  SetPileCardAt(rebuilt, leftSlot, right);
  Engine().tableau[0] = rebuilt;
  Engine().foundations[0].clear();
  GetTableDrawing().TableChanged();
  KindHooks().scoring.checkSpecialGameState();
  SetMemoryWonState();
  return true;
}
