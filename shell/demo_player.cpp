#include "shell/demo_player.h"

#include <algorithm>

#include "engine/main_game.h"
#include "engine/undo_redo.h"
#include "foundation/game_state.h"
#include "shell/game_flow.h"
#include "shell/tutor.h"

namespace {

constexpr int kStartWaitMs = 200;
constexpr int kBetweenMovesWaitMs = 500;
constexpr int kMovesTakenBack = 3;

bool g_running = false;

int MoveCount() { return MainGame().Word(kWordDemoMoveCount); }
void SetMoveCount(int count) { MainGame().SetWord(kWordDemoMoveCount, count); }

void UndoLastMoves(DemoWindow& window) {
  for (int i = 0; i < kMovesTakenBack; ++i) UndoRedo(true);
  window.ReleasePrevious();
  SetMoveCount(std::max(0, MoveCount() - kMovesTakenBack));
  window.ShowMoveCount(MoveCount());
  window.Repaint();
}

void PlayMoves(DemoWindow& window) {
  g_running = true;
  TutorHost& host = GetTutorHost();
  SetTutorMode(kTutorDemo);
  window.ShowMoveCount(MoveCount());
  host.Wait(kStartWaitMs);
  while (TutorMode() == kTutorDemo) {
    bool moved = false;
    {
      // The search makes its move with waits inside it.
      ScopedEngineBusy busy;
      moved = DemoStep(true);
    }
    if (!moved) break;
    host.Wait(kBetweenMovesWaitMs);
    if (TutorMode() != kTutorDemo || !GetGameFlag(game_flag::kGameInProgress)) break;
    SetMoveCount(MoveCount() + 1);
    window.ShowMoveCount(MoveCount());
    SetTutorMode(kTutorDemo);
  }
  // A hint asked for between two moves has ended the demo: it stays.
  if (TutorMode() == kTutorDemo) SetTutorMode(kTutorOff);
  host.RedrawTable();
  g_running = false;
  if (window.PreviousDown()) UndoLastMoves(window);
}

}  // namespace

bool IsDemoRunning() { return g_running; }

void RunDemo(DemoWindow& window) {
  if (window.IsShown() || g_running) return;
  if (!GetGameFlag(game_flag::kGameInProgress)) StartNewGame(true, true, DealMode::NewNumber, false);
  if (!GetGameFlag(game_flag::kGameInProgress)) return;
  // A hint still shown goes first: stopping it hides the demo window.
  if (TutorMode() != kTutorOff) StopTutor(true);
  // The moves hinted so far are no reason for the demo to pass them by.
  ClearTriedMoves(true);
  window.ShowWindow();
  window.SetPlayDown(true);
  window.Repaint();
  PlayMoves(window);
}

void ResumeDemo(DemoWindow& window) {
  if (g_running) return;
  if (!window.IsShown()) {
    RunDemo(window);
    return;
  }
  if (!GetGameFlag(game_flag::kGameInProgress)) return;
  window.SetPlayDown(true);
  PlayMoves(window);
}

void TakeBackDemoMoves(DemoWindow& window) {
  if (g_running) {
    PauseDemo();
    return;
  }
  UndoLastMoves(window);
}
