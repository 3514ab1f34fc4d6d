#pragma once
// Decks and face checks for the deal tests, a clean table whose rules deal
// nothing until told, and an engine interface that notes what a deal asks of
// the main window and the view.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/card_model.h"
#include "foundation/cfg_record.h"
#include "tests/engine/legality_test_support.h"

namespace qbtest {

inline StringList DeckOf(std::initializer_list<int> codes) {
  StringList deck;
  for (int code : codes) deck.push_back(IntToStrZero(code, 3));
  return deck;
}

// The codes first .. last in order.
inline StringList Codes(int first, int last) {
  StringList deck;
  for (int code = first; code <= last; ++code) deck.push_back(IntToStrZero(code, 3));
  return deck;
}

// "u" or "d" for every card of a pile, bottom first.
inline std::string Faces(const std::string& pile) {
  std::string faces;
  for (size_t pos = 0; pos + 3 <= pile.size(); pos += 3) {
    faces += IsCardFaceDown(StrToIntDef(pile.substr(pos, 3), 0)) ? 'd' : 'u';
  }
  return faces;
}

class DealRecorder : public EngineUi {
 public:
  DealRecorder() : previous_(SetEngineUi(this)) {}
  ~DealRecorder() override { SetEngineUi(previous_); }
  void ClearTutorTriedMoves() override { calls.push_back("tutor"); }
  void ShowEmptyTable() override { calls.push_back("redraw"); }
  void AddScore(int points, bool recompute) override {
    calls.push_back("score " + IntToStr(points) + (recompute ? " recompute" : ""));
    scored += points;
  }
  void CheckSpecialGameState() override { ++stateChecks; }

  std::vector<std::string> calls;
  int scored = 0;
  int stateChecks = 0;

 private:
  EngineUi* previous_;
};

class DealTest : public LegalityTest {
 protected:
  void SetUp() override {
    LegalityTest::SetUp();
    InitCfgRecord(true);
    SetWord(7, 1);  // the stock stays face down
    SetWord(367, 0);
    SetWord(368, 0);
    SetWord(369, 0);
    SetWord(371, 52);
  }
  // Foundations that start with aces and build up in suit.
  static void AceFoundations(int count) {
    SetWord(367, count);
    SetWords(52, 16, 1);
    SetWords(68, 16, 1);
    SetWords(84, 16, 0);
  }
};

}  // namespace qbtest
