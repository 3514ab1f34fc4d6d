#include "engine/row_grid_gap_rules.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/card_model.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/pile_access.h"
#include "engine/state_words.h"
#include "engine/table_snapshots.h"
#include "engine/undo_redo.h"

namespace {

const std::string& Row() { return TableauPile(0); }
const std::string& GapSelection() { return FoundationPile(0); }
bool IsSelected(int card) { return card > 0 && PileHoldsCard(GapSelection(), card); }
int RankOf(int card) { return card > 0 ? CardRank(card) : 0; }
bool ShareRankOrSuit(int a, int b) {
  return a > 0 && b > 0 && (CardRank(a) == CardRank(b) || (CardSuit(a) >= 0 && CardSuit(a) == CardSuit(b)));
}
// The card is of `card`'s suit and one rank below (above: one rank above).
bool IsSuitStep(int neighbour, int card, int step) {
  return neighbour > 0 && CardSuit(neighbour) >= 0 && CardSuit(neighbour) == CardSuit(card) &&
         RankOf(neighbour) == RankOf(card) + step;
}

// Slot of the n-th occupied slot counted from `from` on (n from 1); -1 when the row ends first.
int NthOccupiedSlot(const std::string& row, int from, int n) {
  for (int k = from; k < SlotCount(row); ++k) {
    if (SlotCard(row, k) > 0 && --n == 0) return k;
  }
  return -1;
}

int FirstSelectedSlot(const std::string& row) {
  for (int k = 0; k < SlotCount(row); ++k) {
    if (IsSelected(SlotCard(row, k))) return k;
  }
  return -1;
}

int SlotOf(const std::string& row, int card) {
  for (int k = 0; k < SlotCount(row); ++k) {
    if (card > 0 && SlotCard(row, k) == card) return k;
  }
  return -1;
}

// Occupied slots from slot a to slot b, b excluded, a included (a < b).
int OccupiedBetween(const std::string& row, int a, int b) {
  int count = 0;
  for (int k = a; k < b; ++k) count += SlotCard(row, k) > 0 ? 1 : 0;
  return count;
}

}  // namespace

int SlotCard(const std::string& pile, int slot) { return std::max(0, PileCardAt(pile, slot)); }

bool AreSelectedCardsInRow() {
  const std::string& row = Row();
  const int selected = PileCardCount(GapSelection());
  const int first = FirstSelectedSlot(row);
  if (first < 0) return true;
  int counted = 0;
  for (int k = first; k < SlotCount(row) && counted < selected; ++k) {
    const int card = SlotCard(row, k);
    if (card == 0) continue;
    if (!IsSelected(card)) return false;
    ++counted;
  }
  return true;
}

bool IsRowMatchMoveLegal() {
  const std::string& row = Row();
  const int selected = PileCardCount(GapSelection());
  const int p1 = FirstSelectedSlot(row);
  if (selected == 0 || p1 < 2) return false;
  const int p2 = NthOccupiedSlot(row, p1, selected);
  if (p2 < 0 || p2 + 2 >= SlotCount(row)) return false;
  return ShareRankOrSuit(SlotCard(row, p1 - 2), SlotCard(row, p2 + 2));
}

bool FindRowMatch(int& leftSlot, int& rightSlot) {
  leftSlot = rightSlot = -1;
  const std::string& selection = GapSelection();
  if (selection.size() != 6) return false;
  const std::string& row = Row();
  const int a = SlotOf(row, PileCardAt(selection, 0));
  const int b = SlotOf(row, PileCardAt(selection, 1));
  if (a < 0 || b < 0 || a == b) return false;
  leftSlot = std::min(a, b);
  rightSlot = std::max(a, b);
  const int distance = OccupiedBetween(row, leftSlot, rightSlot);
  if ((distance == 1 || distance == 3) && ShareRankOrSuit(SlotCard(row, a), SlotCard(row, b))) return true;
  leftSlot = rightSlot = -1;
  return false;
}

int JumpedPileIndex(const PileRef& source, int destination) {
  const int width = Rule(rule::kGridRowLength);
  if (width <= 0 || !IsTableau(source) || destination < 0) return -1;
  const int from = source.index;
  if (from / width != destination / width || std::abs(from - destination) != 2) return -1;
  const int between = (from + destination) / 2;
  return TableauPile(between).empty() ? -1 : between;
}

bool FindJumpedPile(const PileRef& source, int destination) { return JumpedPileIndex(source, destination) >= 0; }

bool IsLastPileInRow(int pile) {
  if (pile < 0 || pile >= kRowsOfSevenPiles) return false;
  const int first = pile / kRowOfSevenLength * kRowOfSevenLength;
  int occupied = 0;
  for (int i = first; i < first + kRowOfSevenLength; ++i) occupied += TableauPile(i).empty() ? 0 : 1;
  return occupied == 1;
}

bool IsGapSlotMoveLegal(int card, int pile, int slot) {
  const int rows = TableauPilesInUse();
  const std::string& row = TableauPile(pile);
  if (rows <= 0 || pile < 0 || pile >= rows || slot < 0 || slot >= SlotCount(row) || SlotCard(row, slot) != 0) {
    return false;
  }
  const std::string& previousRow = TableauPile((pile + rows - 1) % rows);
  const std::string& nextRow = TableauPile((pile + 1) % rows);
  const int before = slot > 0 ? SlotCard(row, slot - 1) : SlotCard(previousRow, SlotCount(previousRow) - 1);
  const int after = slot + 1 < SlotCount(row) ? SlotCard(row, slot + 1) : SlotCard(nextRow, 0);
  if (IsSuitStep(before, card, -1)) return true;
  if (IsSuitStep(after, card, 1)) return true;
  return RankOf(card) == 1 && RankOf(before) == 12;
}

bool FitsGapInSuitStep(int card, int pile, int slot) {
  const std::string& row = TableauPile(pile);
  return IsSuitStep(slot > 0 ? SlotCard(row, slot - 1) : 0, card, -1) || (slot == 0 && RankOf(card) == 2);
}

bool FindGapForCard(int card, int& pile, int& slot) {
  const GameKindHooks& hooks = KindHooks();
  if (!hooks.presses.fillsGapsByRightPress) return false;
  for (pile = 0; pile < TableauPilesInUse(); ++pile) {
    const std::string& row = TableauPile(pile);
    for (slot = 0; slot < SlotCount(row); ++slot) {
      if (SlotCard(row, slot) != 0) continue;
      if (hooks.selection.searchedGapTakesCard(card, pile, slot)) return true;
    }
  }
  pile = slot = -1;
  return false;
}

int ComputeRowSequenceScore() {
  int score = -32;
  int runSuit = -1, runRank = 0;  // the open run: its suit and last rank
  auto step = [&](int card) {
    const int rank = RankOf(card);
    if (rank == 1) {
      runSuit = CardSuit(card);
      runRank = 1;
      return;
    }
    if (runSuit >= 0 && card > 0 && CardSuit(card) == runSuit && rank == runRank + 1 && rank <= 12) {
      score += rank == 2 ? 10 : 5;
      runRank = rank;
      if (rank == 12) runSuit = -1;
      return;
    }
    runSuit = -1;
  };
  for (int pile = 0; pile < TableauPilesInUse(); ++pile) {
    const std::string& row = TableauPile(pile);
    for (int k = 0; k < SlotCount(row); ++k) step(SlotCard(row, k));
  }
  const std::string& first = TableauPile(0);
  for (int k = 0; k < SlotCount(first) && RankOf(SlotCard(first, k)) != 1 && runSuit >= 0; ++k) {
    step(SlotCard(first, k));
  }
  return score;
}

bool IsRowSlotPlacementLegal(int card, int pile, int rank) {
  if (IsTableau(PileOfCard(card)) || pile < 0 || pile >= TableauPilesInUse()) return false;
  const bool empty = TableauPile(pile).empty();
  if (CardRank(card) == rank) {
    for (int i = 0; i < TableauPilesInUse(); ++i) {
      if (TableauPile(i).empty()) return i == pile;
    }
    return false;
  }
  const int place = pile % 8;
  const bool predecessorFilled = place == 0 || !TableauPile(pile - 1).empty();
  const bool successorEmpty = place == 7 || pile + 1 >= TableauPilesInUse() || TableauPile(pile + 1).empty();
  return !empty && predecessorFilled && successorEmpty;
}

bool IsEmptyTargetAllowed(int card, int pile) { return TableauPile(pile).empty() && !IsTableau(PileOfCard(card)); }

int LastFilledGridCell() {
  const UndoStep* last = LastUndoStep();
  if (last == nullptr) return -1;
  for (int i = 0; i < 25; ++i) {
    const std::string& before = last->position[kSnapshotFirstTableauLine + static_cast<size_t>(i)];
    const bool wasEmpty = before.find_first_not_of('0') == std::string::npos;
    if (!TableauPile(i).empty() && wasEmpty) return i;
  }
  return -1;
}

bool IsAdjacentGridPlacement(int pile) {
  if (pile < 0 || pile >= 25 || !TableauPile(pile).empty()) return false;
  TMainGame& game = MainGame();
  if (TableauPilesEmpty(0, 24)) game.SetWord(state::kGridRowSum, 65535);
  const int last = TableauPilesEmpty(0, 24) ? -1 : LastFilledGridCell();
  bool allowed = true;
  if (last >= 0) {
    std::vector<int> emptyNeighbours;
    const int row = last / 5, column = last % 5;
    if (column < 4 && TableauPile(last + 1).empty()) emptyNeighbours.push_back(last + 1);
    if (row < 4 && TableauPile(last + 5).empty()) emptyNeighbours.push_back(last + 5);
    if (column > 0 && TableauPile(last - 1).empty()) emptyNeighbours.push_back(last - 1);
    if (row > 0 && TableauPile(last - 5).empty()) emptyNeighbours.push_back(last - 5);
    allowed = emptyNeighbours.empty() || std::find(emptyNeighbours.begin(), emptyNeighbours.end(), pile) != emptyNeighbours.end();
  }
  if (allowed) game.SetWord(state::kGridRowSum, pile);
  return allowed;
}

bool IsGridNeighbour(int pileA, int pileB) {
  if (pileA < 0 || pileB < 0 || pileA == pileB) return false;
  return std::abs(pileA / 7 - pileB / 7) <= 1 && std::abs(pileA % 7 - pileB % 7) <= 1;
}

void CountEdgeColumnCards(int& firstColumn, int& lastColumn) {
  firstColumn = lastColumn = 0;
  const std::string& selection = GapSelection();
  for (int k = 0; k < PileCardCount(selection); ++k) {
    const int pile = TableauIndexOf(PileCardAt(selection, k));
    if (pile < 0) continue;
    firstColumn += pile % 7 == 0 ? 1 : 0;
    lastColumn += pile % 7 == 6 ? 1 : 0;
  }
}

bool IsSelectedChainValid(bool& complete) {
  complete = false;
  const std::string& selection = GapSelection();
  const int count = PileCardCount(selection);
  if (count == 0) return true;
  int previous = PileCardAt(selection, 0);
  int previousPile = TableauIndexOf(previous);
  if (previousPile < 0 || previousPile % 7 != 0) return false;
  for (int k = 1; k < count; ++k) {
    const int card = PileCardAt(selection, k);
    const int pile = TableauIndexOf(card);
    const int a = RankOf(previous), b = RankOf(card);
    const bool rankFits = a == b || std::abs(a - b) == 1 || (a == 13 && b == 1) || (a == 1 && b == 13);
    if (pile < 0 || !rankFits || !IsGridNeighbour(previousPile, pile)) return false;
    previous = card;
    previousPile = pile;
  }
  int first = 0, last = 0;
  CountEdgeColumnCards(first, last);
  if (first != 1 || last > 1) return false;
  complete = last == 1;
  return true;
}

bool HasEmptyTableauPile() { return EmptyTableauPileCount() > 0; }

bool IsTopRankSum91() {
  int sum = 0;
  for (int i = 0; i < TableauPilesInUse() && !TableauPile(i).empty(); ++i) sum += RankOf(PileTop(TableauPile(i)));
  return sum == 91;
}

bool IsPileRangeFilled(int from, int to) {
  for (int i = from; i <= to; ++i) {
    if (TableauPile(i).empty()) return false;
  }
  return true;
}

bool IsMemoryPair(int first, int second, int specialCode) {
  if (first < 1 || second < 1 || CardRank(first) != CardRank(second)) return false;
  return !KindHooksOf(specialCode).selection.memoryPairsAreTwins || std::abs(first - second) == 52;
}
