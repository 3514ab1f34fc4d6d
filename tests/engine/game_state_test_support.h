#pragma once
// Doubles for the won, lost and score tests: an engine interface whose score
// display and special-kind hooks are recorded or answered by the test, and a
// play interface that records the end of a game.
#include <string>
#include <vector>

#include "engine/engine_ui.h"
#include "engine/play_ui.h"
#include "foundation/game_state.h"

namespace qbtest {

class ScoreUi : public EngineUi {
 public:
  ScoreUi() : previous_(SetEngineUi(this)) {}
  ~ScoreUi() override { SetEngineUi(previous_); }
  void ShowRunningScore(int total) override { shown.push_back(total); }
  void RepaintMainWindows() override { ++repaints; }
  void ShowEmptyTable() override { ++emptyTables; }
  void ScorePokerSquares(int lastCard) override { pokerScored.push_back(lastCard); }
  bool IsTopRankSum91() override { return topRankSum91; }
  int ComputeRowSequenceScore() override { return rowSequenceScore; }
  int AceToKingSequenceLength() override { return aceToKingLength; }
  int CountTwinMatches(bool highlight) override { return twinMatches; }
  void DrawFoundationHints() override { ++foundationHints; }
  void DrawCardFaceText() override { ++faceTexts; }

  // The hooks' answers and records back to a table without any of it.
  void Reset() {
    shown.clear();
    pokerScored.clear();
    repaints = emptyTables = foundationHints = faceTexts = 0;
    topRankSum91 = false;
    rowSequenceScore = -32;
    aceToKingLength = twinMatches = 0;
  }

  std::vector<int> shown, pokerScored;
  int repaints = 0, emptyTables = 0, foundationHints = 0, faceTexts = 0;
  bool topRankSum91 = false;
  int rowSequenceScore = -32, aceToKingLength = 0, twinMatches = 0;

 private:
  EngineUi* previous_;
};

// Ends the game as the main window would: the game is no longer in progress.
class GameEndUi : public PlayUi {
 public:
  GameEndUi() : previous_(SetPlayUi(this)) {}
  ~GameEndUi() override { SetPlayUi(previous_); }
  bool FinishGame() override {
    ++finished;
    const bool won = GetGameFlag(game_flag::kWonByLastMove);
    SetGameFlag(game_flag::kGameInProgress, 0);
    SetGameFlag(game_flag::kGameJustEnded, 1);
    return won;
  }
  bool IsAutoplayOn() override { return autoplayOn; }
  // The tutor's hint shows (the demo player then makes the move).
  bool ShowSuggestedMove(int, int, int, const TableRect&, const TableRect&) override { return true; }
  // The cards that flew, in order.
  void AnimateCardMove(int card, int fromX, int fromY, int toX, int toY, bool faceUp) override { flown.push_back(card); }

  std::vector<int> flown;
  int finished = 0;
  bool autoplayOn = true;

 private:
  PlayUi* previous_;
};

}  // namespace qbtest
