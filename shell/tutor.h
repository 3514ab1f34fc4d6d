#pragma once
// The tutor: finds one move worth making and shows it (an arrow on the
// table), or in demo mode lets the engine make it. It judges no rules of its
// own: it sets the tutor mode and asks the engine for its ordinary automatic
// moves, and the engine offers each legal move to the tutor (its tutor
// notifications) before it would make it.
//
// Headless: what it shows goes through a TutorHost, which the program wires
// to the table widget and the demo window and tests to their doubles.
#include <functional>
#include <string>
#include <vector>

#include "shell/hint_arrow.h"
#include "shell/tutor_moves.h"

class TutorHost {
 public:
  virtual ~TutorHost() = default;
  // The hint arrow over the table until ClearHintArrow; a repaint keeps it.
  virtual void ShowHintArrow(const std::vector<ArrowStroke>& strokes) {}
  virtual void ClearHintArrow() {}
  // The demo window's description line, shown at once.
  virtual void SetDemoDescription(const std::string& text) {}
  virtual void RepaintDemoWindow() {}
  virtual void HideDemoWindow() {}
  virtual void SetMainTimerEnabled(bool enabled) {}
  // The table shown again from the back buffer.
  virtual void ShowBackBuffer() {}
  // The whole table redrawn into the back buffer and shown.
  virtual void RedrawTable() {}
  // A wait in the middle of a move that lets window events run.
  virtual void Wait(int ms);
};

// The host in force (never null; a quiet one by default). Returns the old one.
TutorHost& GetTutorHost();
TutorHost* SetTutorHost(TutorHost* host);

// One search for a move (demo: in demo mode, where the move is made);
// false when none was found, after telling the player so.
bool DemoStep(bool demo);
// Ends a hint or the demo: force false only ends a hint. While the demo is
// in the middle of a move, the stop waits for the move's end.
void StopTutor(bool force);
// The main window's one-second tick: a hint goes on the third.
void TutorTimerTick();

// The engine's calls (TutorNotifications).
bool ShowSuggestedMove(int card, const PileRef& target, const TableRect& place, const TableRect& source);
void ShowStockHint(const PileRef& pile);
void ShowTurnUpCardHint(int card, int x, int y);

// The demo is inside a move (its waits run in the middle of it): the table
// and the game commands must not start another one.
bool IsEngineBusy();
// Marks the engine busy for its life; on the way out, a stop asked for
// meanwhile takes effect.
class ScopedEngineBusy {
 public:
  ScopedEngineBusy();
  ~ScopedEngineBusy();
  ScopedEngineBusy(const ScopedEngineBusy&) = delete;
  ScopedEngineBusy& operator=(const ScopedEngineBusy&) = delete;
};
// The demo's Pause: the tutor mode goes off (after the move when busy).
void PauseDemo();
