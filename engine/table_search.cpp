#include "engine/table_search.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/card_model.h"
#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/move_legality.h"
#include "engine/pile_access.h"
#include "engine/running_score.h"
#include "engine/table_script.h"
#include "engine/table_snapshots.h"
#include "engine/undo_redo.h"
#include "foundation/game_state.h"

namespace {

// Deeper than any winning script: a path this long goes round in circles.
constexpr int kMaxDepth = 1500;

// The ranks called in turn, Ace to King, by a stock whose turns are counted.
constexpr int kCalledRanks = 13;

struct Candidate {
  int priority;  // lower first
  std::string line;
};

bool OnTable(const PileRef& pile) {
  int x = 0, y = 0;
  std::string error;
  return ScriptCardPoint(pile, 0, x, y, error);
}

// Games whose cards move by a press instead of a drag: one-click play, the
// select-and-remove games and the kinds played by presses.
bool PressesCards() {
  return Rule(rule::kOneClickPlay) == 1 || Rule(rule::kSelectAndRemove) != 0 || KindHooks().presses.playedByPresses;
}

// Everything a move may change that decides what comes next: the piles, the
// table's counters, the game flags, the state words and the running score.
struct Position {
  StringList table;
  TableCounters counters;
  std::array<bool, kGameFlagCount> flags{};
  std::array<int, TMainGame::kWordCount> words{};
  int score = 0;

  void Save() {
    SaveTableSnapshot(table);
    counters = CurrentTableCounters();
    for (int i = 0; i < kGameFlagCount; ++i) flags[static_cast<size_t>(i)] = GetGameFlag(i);
    for (int i = 0; i < TMainGame::kWordCount; ++i) words[static_cast<size_t>(i)] = MainGame().Word(i);
    score = GetRunningScore();
  }
  void Restore() const {
    LoadTableSnapshot(table);
    RestoreTableCounters(counters);
    for (int i = 0; i < kGameFlagCount; ++i) SetGameFlag(i, flags[static_cast<size_t>(i)] ? 1 : 0);
    for (int i = 0; i < TMainGame::kWordCount; ++i) MainGame().SetWord(i, words[static_cast<size_t>(i)]);
    if (GetRunningScore() != score) StoreRunningScore(score);
  }
};

std::string PositionKey() {
  StringList lines;
  SaveTableSnapshot(lines);
  std::string key;
  for (const std::string& line : lines) key += line + "\n";
  // The same cards with fewer passes of the stock left is another position
  // (with unlimited passes it is the same one).
  if (Rule(rule::kRedealLimit) >= 0) key += std::to_string(CurrentTableCounters().stockPasses);
  // Where the stock's turns are counted, the rank called next is part of the
  // position: the same cards a call later take other moves.
  if (KindHooks().stock.countsStockDeals)
    key.append("/").append(std::to_string(CurrentTableCounters().rowDeals % kCalledRanks));
  return key;
}

class CandidateList {
 public:
  std::vector<Candidate> Build() {
    AddDrags();
    AddPresses();
    if (OnTable(StockGroupPile(0))) AddPress("click", StockGroupPile(0), 0, 8);
    std::stable_sort(out_.begin(), out_.end(), [](const Candidate& a, const Candidate& b) { return a.priority < b.priority; });
    return std::move(out_);
  }

 private:
  // Drops of the card (with the cards above it when not single) from `source`
  // (its place `place` from 1, 0 the top card) on every pile that takes it.
  // ownPile: the tableau pile it comes from, -1 from elsewhere; bonus: how
  // much the move is worth trying early.
  void AddDrops(const PileRef& source, int place, int card, bool single, int bonus, int ownPile, bool fromReserve) {
    const std::string from = ShortPileNameOf(source) + (place > 0 ? " " + std::to_string(place) : "");
    for (int f = 0; f < FoundationsInUse() && single; ++f) {
      // A foundation off the table (the selection of a row game) takes no drop.
      const PileRef foundation{kKindFoundation, f};
      if (CanDropOnPile(card, foundation, true) && OnTable(foundation)) {
        out_.push_back({0, "drag " + from + " -> " + ShortPileNameOf(foundation)});
        break;
      }
    }
    bool toEmpty = false;
    for (int t = 0; t < TableauPilesInUse(); ++t) {
      if (t == ownPile) continue;
      const bool empty = TableauPile(t).empty();
      // A whole pile moved to an empty pile changes nothing that matters.
      if (empty && place == 1 && ownPile >= 0) continue;
      if (empty && toEmpty) continue;
      if (!CanDropOnPile(card, {kKindTableau, t}, single)) continue;
      toEmpty = toEmpty || empty;
      out_.push_back({(empty ? 6 : 3) - bonus, "drag " + from + " -> " + ShortPileNameOf({kKindTableau, t})});
    }
    if (!single) return;
    bool toEmptyReserve = false;
    for (int r = 0; r < ReservesInUse(); ++r) {
      const bool empty = ReservePile(r).empty();
      if (empty && (toEmptyReserve || fromReserve)) continue;
      if (!CanDropOnPile(card, {kKindReserve, r}, true)) continue;
      toEmptyReserve = toEmptyReserve || empty;
      out_.push_back({(empty ? 7 : 4) - bonus, "drag " + from + " -> " + ShortPileNameOf({kKindReserve, r})});
    }
  }

  void AddDrags() {
    for (int p = 0; p < TableauPilesInUse(); ++p) {
      const std::string& pile = TableauPile(p);
      const int count = PileCardCount(pile);
      for (int k = 0; k < count; ++k) {
        const int card = PileCardAt(pile, k);
        if (card <= 0 || IsCardFaceDown(card)) continue;
        const bool top = k == count - 1;
        if (!top && !(IsRunValid(card, p) && CanPickUpCard(card, false))) continue;
        if (top && !CanPickUpCard(card, false)) continue;
        // Uncovering a face-down card or emptying a pile is worth trying first.
        const int below = k == 0 ? 0 : PileCardAt(pile, k - 1);
        const int bonus = k == 0 ? 1 : (below > 0 && IsCardFaceDown(below) ? 2 : 0);
        AddDrops({kKindTableau, p}, k + 1, card, top, bonus, p, false);
      }
    }
    for (int place : {1, 2}) {
      const PileRef waste = StockGroupPile(place);
      const int top = PileTop(PileCards(waste));
      if (top > 0 && !IsCardFaceDown(top) && OnTable(waste)) AddDrops(waste, 0, top, true, 1, -1, false);
    }
    // A stock that lies face up (the deck beside a grid) is dealt by hand.
    const int stockTop = PileTop(StockPile());
    if (stockTop > 0 && !IsCardFaceDown(stockTop) && OnTable(StockGroupPile(0)))
      AddDrops(StockGroupPile(0), 0, stockTop, true, 1, -1, false);
    for (int r = 0; r < ReservesInUse(); ++r) {
      const int top = PileTop(ReservePile(r));
      if (top > 0 && !IsCardFaceDown(top)) AddDrops({kKindReserve, r}, 0, top, true, 1, -1, true);
    }
  }

  void AddPress(const char* verb, const PileRef& pile, int place, int priority) {
    std::string move = std::string(verb).append(" ").append(ShortPileNameOf(pile));
    if (place > 0) move.append(" ").append(std::to_string(place));
    out_.push_back({priority, std::move(move)});
  }

  void AddPresses() {
    const bool presses = PressesCards();
    const bool memory = KindHooks().selection.isMemoryGame;
    const bool gaps = KindHooks().presses.fillsGapsByRightPress;
    for (int p = 0; p < TableauPilesInUse(); ++p) {
      const std::string& pile = TableauPile(p);
      const int count = PileCardCount(pile);
      for (int k = 0; k < count; ++k) {
        const int card = PileCardAt(pile, k);
        if (card <= 0) continue;
        const bool top = k == count - 1;
        const bool down = IsCardFaceDown(card);
        // A face-down top card is turned up by a press.
        const PileRef tableau{kKindTableau, p};
        if (down && top && !memory) AddPress("click", tableau, 0, 0);
        if (presses && (!down || memory) && (top || !KindHooks().presses.pressesTableauTopsOnly))
          AddPress("click", tableau, k + 1, 5);
        if (gaps && !down) AddPress("right", tableau, k + 1, 5);
      }
    }
    if (!presses) return;
    for (int r = 0; r < ReservesInUse(); ++r) {
      const int top = PileTop(ReservePile(r));
      if (top > 0) AddPress("click", {kKindReserve, r}, 0, 5);
    }
    if (PileTop(WastePile()) > 0 && OnTable(StockGroupPile(1))) AddPress("click", StockGroupPile(1), 0, 5);
    // The select-and-remove games may take a foundation's card into the selection.
    if (Rule(rule::kSelectAndRemove) != 0) {
      for (int f = 0; f < FoundationsInUse(); ++f) {
        const PileRef foundation{kKindFoundation, f};
        if (PileTop(FoundationPile(f)) > 0 && OnTable(foundation)) AddPress("click", foundation, 0, 6);
      }
    }
  }

  std::vector<Candidate> out_;
};

bool IsWon() { return GetGameFlag(game_flag::kWonByLastMove) || KindHooks().end.isGameWon(); }

}  // namespace

std::vector<std::string> TableSearchCandidates() {
  std::vector<std::string> lines;
  for (const Candidate& c : CandidateList().Build()) lines.push_back(c.line);
  return lines;
}

bool TableSearch::Run() {
  nodes_ = 0;
  seen_.clear();
  path_.clear();
  return Search();
}

bool TableSearch::Search() {
  if (IsWon()) return true;
  if (++nodes_ > limit_) return false;
  if (static_cast<int>(path_.size()) >= kMaxDepth) return false;
  // A finished game (lost) takes no more moves.
  if (!GetGameFlag(game_flag::kGameInProgress)) return false;
  const std::string key = PositionKey();
  if (!seen_.insert(key).second) return false;
  const auto here = std::make_unique<Position>();
  here->Save();
  for (const Candidate& c : CandidateList().Build()) {
    ScriptAction action;
    bool empty = false;
    std::string error;
    if (!ParseScriptLine(c.line, action, empty, error) || empty) continue;
    const int undoSteps = UndoStepCount();
    if (!PlayScriptAction(action, error)) continue;
    const bool changed = PositionKey() != key;
    if (changed) {
      path_.push_back(c.line);
      if (IsWon() || Search()) return true;
      path_.pop_back();
    }
    // Back to this position: by undo where the move left steps, then from the
    // saved position for whatever undo does not keep (selections, misses,
    // the score, a lost game's flags).
    if (!GetGameFlag(game_flag::kGameInProgress)) SetGameFlag(game_flag::kGameInProgress, 1);
    while (UndoStepCount() > undoSteps) {
      if (!UndoRedo(true)) break;
    }
    if (PositionKey() != key || GetRunningScore() != here->score || GetGameFlag(game_flag::kWonByLastMove))
      here->Restore();
    if (nodes_ > limit_) return false;
  }
  return false;
}
