#pragma once
// Small hand-built tables for the legality tests: cards by suit and rank,
// piles from lists of cards, a clean engine with a neutral rules record, and
// an engine interface whose special-kind hooks record their calls.
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/card_model.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/move_query.h"
#include "engine/pile_ref.h"
#include "engine/undo_history.h"
#include "engine/undo_redo.h"
#include "foundation/game_state.h"
#include "foundation/text_utils.h"
#include "tests/engine/kind_hooks_test_support.h"

namespace qbtest {

constexpr int Hearts(int rank) { return rank; }
constexpr int Diamonds(int rank) { return 13 + rank; }
constexpr int Clubs(int rank) { return 26 + rank; }
constexpr int Spades(int rank) { return 39 + rank; }
constexpr int kJoker = 105;
constexpr int kGap = 0;  // an empty slot in a row

inline std::string PileOf(std::initializer_list<int> codes) {
  std::string pile;
  for (int code : codes) pile += IntToStrZero(code, 3);
  return pile;
}
// n cards of no importance (codes from `first` on, skipping nothing).
inline std::string FillerPile(int n, int first = 53) {
  std::string pile;
  for (int k = 0; k < n; ++k) pile += IntToStrZero(first + k % 52, 3);
  return pile;
}

// One move asked about on a table that `setup` (when given) prepares, and
// whether the rules allow it.
struct MoveCase {
  const char* what;
  MoveQuery query;
  bool expected;
  std::function<void()> setup = {};
};

// The special-kind hooks answer `answer` and note each call by name; Stop
// puts the kinds' own hooks back.
class HookRecorder {
 public:
  HookRecorder() { Start(); }
  void Start() {
    changed_.emplace([this](GameKindHooks& h) {
      h.legality.isStepFoundationPlayLegal = [this](int card, int foundation) {
        return Note("step " + Args(card, foundation));
      };
      h.legality.isNextDealTargetPile = [this](bool byWasteCount, int pile) {
        return Note("next-deal " + Args(byWasteCount, pile));
      };
      h.legality.isSpecialFoundationMoveLegal = [this](int card, int top, int foundation) {
        return Note("special-foundation " + Args(card, top) + " " + IntToStr(foundation));
      };
      h.legality.isFoundationStartAllowed = [this](int foundation, int card) {
        return Note("foundation-start " + Args(foundation, card));
      };
      h.legality.areFollowingReservePilesEmpty = [this](int reserve) {
        return Note("following-reserves " + IntToStr(reserve));
      };
      h.legality.isStockGroupBoundary = [this] { return Note("stock-group"); };
      h.legality.isRowSlotPlacementLegal = [this](int card, int pile, int rank) {
        return Note("row-slot " + Args(card, pile) + " " + IntToStr(rank));
      };
      h.legality.isEmptyTargetAllowed = [this](int card, int pile) { return Note("empty-target " + Args(card, pile)); };
      h.legality.isAdjacentGridPlacement = [this](int pile) { return Note("grid " + IntToStr(pile)); };
      h.legality.findJumpedPile = [this](const PileRef& from, int pile) {
        return Note("jump " + PileNameOf(from) + " " + IntToStr(pile));
      };
    });
  }
  void Stop() { changed_.reset(); }

  bool answer = true;
  std::vector<std::string> calls;

 private:
  static std::string Args(int a, int b) { return IntToStr(a) + " " + IntToStr(b); }
  bool Note(const std::string& call) {
    calls.push_back(call);
    return answer;
  }
  std::optional<ChangedKindHooks> changed_;
};

// A clean table: every pile empty, every card face up, the rules record
// zeroed but for the words a zero would make odd (no capacity, no runs).
class LegalityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitEngineGlobals();
    BuildCardList(Engine().cardList);
    PreparePileLists();
    ResetGameRules();
    ResetGameState();
    SetRule(rule::kFoundationCapacity, 13);
    SetRule(rule::kTableauCapacity, -1);
    SetRule(rule::kPickUpRule, -1);
    SetRule(rule::kFoundationCount, 4);
    SetRule(rule::kTableauCount, 8);
    SetRule(rule::kReserveCount, 4);
  }
  static void SetRule(int n, int value) { GameRules().Set(n, value); }
  static void SetRules(int first, int count, int value) {
    for (int k = 0; k < count; ++k) GameRules().Set(first + k, value);
  }
  static std::string& Tableau(int i) { return Engine().tableau[static_cast<size_t>(i)]; }
  static std::string& Foundation(int i) { return Engine().foundations[static_cast<size_t>(i)]; }
  static std::string& Reserve(int i) { return Engine().reserves[static_cast<size_t>(i)]; }
  static std::string& Stock() { return Engine().stockGroup[0]; }
  static std::string& Waste() { return Engine().stockGroup[1]; }
  static std::string& SecondWaste() { return Engine().stockGroup[2]; }
  // An undo step of the table as it stands, its history entry the one mark.
  static void PushMarkedUndoStep(int mark) {
    PushUndoStep();
    ReplaceLastUndoEntry(mark);
  }
};

}  // namespace qbtest
