#pragma once
// The pause: the clock stops, the table hides behind a green cloth with two
// pictures, the upper one swinging, until a key, a click or the Pause command
// again ends it. Pausing blocks in the swing loop (events keep running, so
// the window paints and the clock ticks); the pause filter or the command
// calls DrawPauseScreen(false) from inside it, and the loop then returns.
//
// The shell wires a PauseScreenHost to its menu item, clock label, pointer
// and demo window, and calls DrawPauseScreen from Game > Pause; the input
// filters call it through SetPauseResumeHandler, which DrawPauseScreen(true)
// installs itself.
#include <QRect>

class PauseScreenHost {
 public:
  virtual ~PauseScreenHost() = default;
  // mnuPause's check mark: the pause lasts while it is set.
  virtual void SetPauseChecked(bool checked) { checked_ = checked; }
  virtual bool PauseChecked() const { return checked_; }
  virtual void RefreshGameClock() {}
  // The game clock stops (game flag 3 clear, the pause's start kept in
  // session time 2) and runs on without counting the pause (session time 0
  // moved on by its length). The defaults keep tick counts in both.
  virtual void StopGameClock();
  virtual void ResumeGameClock();
  virtual void SetHourglass(bool on) {}
  // The demo window's play button is set pressed again.
  virtual void PressDemoPlayButton() {}
  // Called once each swing step (the pictures moved, the window shown).
  virtual void SwingStepShown() {}

 private:
  bool checked_ = false;
};

// The host in force; never null (a quiet stand-in until the shell sets one).
PauseScreenHost& GetPauseScreenHost();
PauseScreenHost* SetPauseScreenHost(PauseScreenHost* host);

// true: pauses and swings until resumed; false: resumes.
void DrawPauseScreen(bool paused);

// Where the two pictures start on a form of the given size.
struct PausePicturePlaces {
  QRect first, second;
  int swing = 0;  // picture 1 swings this far either side of its place
};
PausePicturePlaces PlacePausePictures(int formWidth, int formHeight, QSize first, QSize second);
