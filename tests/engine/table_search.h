/*
 * Tries moves on the live table until the game is won or the node budget runs out. Search() asks
 * Candidates() for the script lines that fit the present table, cheapest priority first, plays one
 * and calls itself on the result. Positions already entered are cut off by their table text. A win
 * leaves the table played out and the script in path_; a failed search pops each line and undoes
 * its move on the way back. Neither seen_ nor nodes_ is reset, so an object serves one search from
 * one starting table.
 */
#pragma once
// A depth-first search for a winning script: every step is a script line
// played through the mouse's entry points, and every step back is an undo,
// so a found script is a game the program itself can play.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/move_legality.h"
#include "engine/play_ui.h"
#include "tests/engine/mouse_test_support.h"

namespace qbtest {

class TableSearch {
 public:
  explicit TableSearch(int nodeLimit) : limit_(nodeLimit) {}

  // True with the script in Path() when the game was won.
  bool Run() { return Search(); }
  const std::vector<std::string>& Path() const { return path_; }
  // Counts repeated positions too, and reads limit + 1 after running out: with a limit of 100, the
  // 101st entry is the one that gives up.
  int Nodes() const { return nodes_; }

 private:
  struct Candidate {
    int priority;  // lower first
    std::string line;
  };

  static std::string Fila(int i) { return "Fila" + std::to_string(i + 1); }

  // place counts from 1 at the bottom of a pile; 0 means the source has a single reachable card
  // and the line names no place. ownPile is -1 for such sources.
  static void AddDrops(std::vector<Candidate>& out, const std::string& source, int place, int card, bool single,
                       int bonus, int ownPile) {
    for (int f = 0; f < FoundationsInUse() && single; ++f) {
      if (CanDropOnPile(card, "Dest" + std::to_string(f + 1), true)) {
        out.push_back({0, "drag " + source + " -> Dest" + std::to_string(f + 1)});
        break;
      }
    }
    bool toEmpty = false;
    for (int t = 0; t < TableauPilesInUse(); ++t) {
      if (t == ownPile) continue;
      const bool empty = TableauPile(t).empty();
      // A whole pile moved to an empty pile changes nothing that matters.
      if (empty && (place == 1 && ownPile >= 0)) continue;
      // One accepting empty pile stands for the others, which keeps the branching down.
      if (empty && toEmpty) continue;
      if (!CanDropOnPile(card, Fila(t), single)) continue;
      toEmpty = toEmpty || empty;
      const std::string from = place > 0 ? source + " " + std::to_string(place) : source;
      // A bonus of 2 gives 1 on a filled pile and 4 on an empty one, still behind a foundation's
      // 0.
      out.push_back({(empty ? 6 : 3) - bonus, "drag " + from + " -> " + Fila(t)});
    }
    if (single && ownPile >= 0) {
      for (int r = 0; r < ReservesInUse(); ++r) {
        if (!ReservePile(r).empty()) continue;
        if (CanDropOnPile(card, "Appogg" + std::to_string(r + 1), true)) {
          out.push_back({7 - bonus, "drag " + source + " -> Appogg" + std::to_string(r + 1)});
        }
        // Only the first empty reserve is asked, even if it refuses the card.
        break;
      }
    }
  }

  static std::vector<Candidate> Candidates() {
    std::vector<Candidate> out;
    for (int p = 0; p < TableauPilesInUse(); ++p) {
      const std::string& pile = TableauPile(p);
      const int count = PileCardCount(pile);
      for (int k = 0; k < count; ++k) {
        const int card = PileCardAt(pile, k);
        if (IsCardFaceDown(card)) continue;
        const bool top = k == count - 1;
        if (!top && !(IsRunValid(card, p) && CanPickUpCard(card, false))) continue;
        if (top && !CanPickUpCard(card, false)) continue;
        // Uncovering a face-down card or emptying a pile is worth trying first.
        const int bonus = k == 0 ? 1 : (IsCardFaceDown(PileCardAt(pile, k - 1)) ? 2 : 0);
        AddDrops(out, Fila(p), k + 1, card, top, bonus, p);
      }
    }
    if (!WastePile().empty()) AddDrops(out, "Mazzo_Vis", 0, PileTop(WastePile()), true, 1, -1);
    for (int r = 0; r < ReservesInUse(); ++r) {
      if (!ReservePile(r).empty()) AddDrops(out, "Appogg" + std::to_string(r + 1), 0, PileTop(ReservePile(r)), true, 1, -1);
    }
    int x = 0, y = 0;
    std::string error;
    if (ScriptCardPoint("Mazzo", 0, x, y, error) && (!StockPile().empty() || PileCardCount(WastePile()) > 1)) {
      out.push_back({8, "click Mazzo"});
    }
    std::stable_sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) { return a.priority < b.priority; });
    return out;
  }

  bool Search() {
    if (GetPlayUi().IsGameWon()) return true;
    if (++nodes_ > limit_) return false;
    const std::string key = TableText();
    if (!seen_.insert(key).second) return false;
    for (const Candidate& c : Candidates()) {
      ScriptAction action;
      bool empty = false;
      std::string error;
      ParseScriptLine(c.line, action, empty, error);
      PlayScriptAction(action, error);
      // Nothing moved, so an undo here would take back an earlier step.
      if (TableText() == key) continue;
      path_.push_back(c.line);
      if (GetGameFlag(8) || Search()) return true;
      path_.pop_back();
      UndoRedo(true);
      // Checked after the undo, so every level still restores its table while unwinding.
      if (nodes_ > limit_) return false;
    }
    return false;
  }

  int limit_;
  int nodes_ = 0;
  std::set<std::string> seen_;
  std::vector<std::string> path_;
};

}  // namespace qbtest
