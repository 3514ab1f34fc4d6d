#pragma once
// The demo player: plays the current game by itself, one tutor move at a
// time, counting the moves in its window, until no move is left, the game
// ends, or Pause, Stop or a press on the table ends it. Headless: its window
// is reached through DemoWindow (TfrmDemo in the program).

class DemoWindow {
 public:
  virtual ~DemoWindow() = default;
  virtual bool IsShown() const = 0;
  virtual void ShowWindow() = 0;
  virtual void SetPlayDown(bool down) = 0;
  // The move counter (lblMove), repainted at once.
  virtual void ShowMoveCount(int count) = 0;
  // The latching "Previous 3 moves" button.
  virtual bool PreviousDown() const = 0;
  virtual void ReleasePrevious() = 0;
  virtual void Repaint() = 0;
};

// Tutor > Demo: deals first when no game is on the table, then plays. Does
// nothing while the demo window is shown.
void RunDemo(DemoWindow& window);
// Play on the demo window: goes on with a paused demo (the window is shown
// and no demo loop runs); otherwise as RunDemo.
void ResumeDemo(DemoWindow& window);
// Previous 3 moves: while the demo runs it stops after the current move and
// then takes them back; while paused at once.
void TakeBackDemoMoves(DemoWindow& window);
// A demo loop is running (also while it waits between moves).
bool IsDemoRunning();
