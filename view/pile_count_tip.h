#pragma once
// The pile-count tip: when the pointer has rested over a pile, a small panel
// beside it says how many cards the pile holds ("1 card", "13 cards"). And
// the quit-game command.
//
// The shell's one-second timer calls ShowPileCountLabel once the pointer has
// not moved for 500 ms (state::kPointerX and state::kPointerY hold where it last moved);
// every movement or press hides the panel again (TableDrawing::HidePileCountLabel).
#include <QPoint>
#include <QSize>
#include <functional>
#include <string>
#include <string_view>

#include "engine/pile_ref.h"

class PileCountHost {
 public:
  virtual ~PileCountHost() = default;
  // The pile under a window point, no pile for none: the table's hit test.
  virtual PileRef PileAtPoint(int x, int y);
  // The pointer still rests over the table: the play road's answer.
  virtual bool IsCursorOverTable();
  // pnlPilesSize: its size and the main window's, and showing it with the text.
  virtual QSize PanelSize() { return {60, 20}; }
  virtual QSize WindowSize() { return {1024, 768}; }
  virtual void HidePanel() {}
  virtual void ShowPanel(const std::string& text, QPoint topLeft) {}
};

PileCountHost& GetPileCountHost();
PileCountHost* SetPileCountHost(PileCountHost* host);

// The cards of a pile (its pile string's length / 3); -1 for no pile.
int PileCardCount(const PileRef& pile);
// "1 card", "2 cards".
std::string PileCountText(int count);
// The panel's top left for the point: right of it and 57 pixels lower than
// its own height, flipped left of the point or above it near the window's
// right or bottom edge.
QPoint PileCountPanelPlace(QPoint at, QSize panel, QSize window);
// Shows the tip for the last movement point, when it lies over a pile with cards.
void ShowPileCountLabel();

// The quit-game command: `finishGame` ends the game in progress and answers
// whether it was won; a game that was not won leaves the bare table and the
// game chooser opens (`openChooser`).
void QuitGame(const std::function<bool()>& finishGame, const std::function<void()>& openChooser);
