#pragma once
// While a card animation, the deal, the winning animation or the pause screen
// runs, the program keeps pumping window events; one of three filters then
// takes the keys and button presses so that they neither start a move in the
// middle of an animation nor wait to act in the wrong place. Everything else
// (painting, the clock's timer, mouse moves, releases) passes on.
#include <functional>

enum class InputFilter {
  None,                          // the saved handler: input is delivered
  SwallowInputAndStopAnimation,  // presses and keys dropped; clears game flag 6
  SwallowInput,                  // key and left/right presses dropped
  ResumeFromPauseOnInput,        // presses and keys dropped; ends the pause
};

// Installs the filter on the application (the first call hooks the filter
// object into the application's event delivery).
void InstallInputFilter(InputFilter filter);
// Puts back the saved handler: filters are not nested, the end of any
// animation restores normal delivery.
void RestoreSavedInputHandler();
InputFilter CurrentInputFilter();

// What ends the pause (the shell's pause screen with false).
void SetPauseResumeHandler(std::function<void()> handler);

// Clears game flag 6 (an interruptible animation is running); true when it was set.
bool ClearAnimationFlag();

// Installs `filter` for the object's life.
class ScopedInputFilter {
 public:
  explicit ScopedInputFilter(InputFilter filter) { InstallInputFilter(filter); }
  ~ScopedInputFilter() { RestoreSavedInputHandler(); }
  ScopedInputFilter(const ScopedInputFilter&) = delete;
  ScopedInputFilter& operator=(const ScopedInputFilter&) = delete;
};
