#pragma once
// Where the engine has the table drawn and animated: the drag image, cards
// that fly, marks and highlights, the special kinds' labels and the hold on
// presses while cards leave the table. The engine never draws or pumps
// events itself; the view replays what a transition did. NoTableDrawing
// draws nothing, for code that plays without a table on the screen.
#include <utility>

#include "engine/pile_ref.h"
#include <vector>

struct PokerGridScore;

class TableDrawing {
 public:
  virtual ~TableDrawing() = default;

  // --- The drag ---
  virtual void SetDragRects(int left, int top, int right, int bottom) = 0;
  virtual void BuildDragImage(int card, int height) = 0;
  // The source pile drawn without the picked cards (single: one card).
  virtual void RedrawPileWithoutCard(int card, bool single) = 0;
  virtual void MoveDragImage(int x, int y) = 0;
  // Width of the card set's drop shadow (0 without one).
  virtual int ShadowWidth() = 0;
  virtual void ShiftDragImage() = 0;
  // The dragged cards go back to their pile, which is redrawn.
  virtual void ShowReturnedCards(int card) = 0;
  // The pointer's shape while dragging (setting "Cursor" + 10) and after.
  virtual void SetDragCursor(bool dragging) = 0;
  // The main scroll bar: the table scrolls by a step up (-1) or down (+1)
  // while a drag nears the edges; false when it cannot move that way.
  virtual bool AutoScroll(int x, int y) = 0;

  // --- Cards, marks and the whole table ---
  // A card flies between two places of the window.
  virtual void AnimateCardMove(int card, int fromX, int fromY, int toX, int toY, bool faceUp) = 0;
  // The piles changed: the view redraws what it needs from the lists.
  virtual void TableChanged() = 0;
  // A face-down card of `pile` just turned face up: drawn where it lies (a
  // view without its own way redraws the table).
  virtual void ShowCardTurnedUp(int card, const PileRef& pile) { TableChanged(); }
  virtual void RestoreMarkedArea() = 0;
  // A selected card is shown inverted (a second call restores it).
  virtual void HighlightCard(int card, int left, int top) = 0;
  // A covered face-up card drawn whole where it lies (right-button peek).
  virtual bool PeekCard(int card, int left, int top) = 0;
  virtual void DrawEmptyStockPressedMark() = 0;
  virtual void DrawEmptyStockMarks() = 0;
  virtual void HidePileCountLabel() = 0;
  // Paints the table background into the back buffer and shows it.
  virtual void ShowEmptyTable() = 0;
  // A pause in which the player sees the table as it now stands.
  virtual void Pause(int ms) = 0;
  // The face-up tableau cards just turned face down ((tableau pile, place)
  // in table order), shown turning back one after another.
  virtual void ShowCardsTurnedBack(const std::vector<std::pair<int, int>>& turned) = 0;

  // --- The special kinds' labels ---
  // The scored hands through the card just placed, shown on the score panel
  // one after another.
  virtual void ShowPokerHands(const PokerGridScore& score) = 0;
  // The tableau cards matched by their twin on the foundations shown
  // highlighted.
  virtual void HighlightTwinMatches() = 0;
  // The foundation cards just turned face down, one after another, then the
  // twins laid under them ((tableau pile, code) in the order laid).
  virtual void ShowFoundationTwinsLaid(const std::vector<std::pair<int, int>>& laid) = 0;
  // The next-rank labels above the foundations; the jokers' face texts.
  virtual void DrawFoundationHints() = 0;
  virtual void DrawCardFaceText() = 0;

  // --- One paint for a move ---
  // What the window shows changes between the two calls is painted at the
  // second, once (pauses and animations in between are shown as they come).
  virtual void GatherWindowChanges() {}
  virtual void ShowGatheredWindowChanges() {}

  // --- Presses while cards leave the table ---
  // Presses are held off until ReleasePresses; reinstatePrevious: whatever
  // held input before HoldPresses holds it again, else input is delivered.
  virtual void HoldPresses() = 0;
  virtual void ReleasePresses(bool reinstatePrevious) = 0;
};

// No table on the screen: nothing is drawn, nothing scrolls, presses are not
// held (there are none).
class NoTableDrawing : public TableDrawing {
 public:
  void SetDragRects(int left, int top, int right, int bottom) override {}
  void BuildDragImage(int card, int height) override {}
  void RedrawPileWithoutCard(int card, bool single) override {}
  void MoveDragImage(int x, int y) override {}
  int ShadowWidth() override { return 0; }
  void ShiftDragImage() override {}
  void ShowReturnedCards(int card) override {}
  void SetDragCursor(bool dragging) override {}
  bool AutoScroll(int x, int y) override { return false; }
  void AnimateCardMove(int card, int fromX, int fromY, int toX, int toY, bool faceUp) override {}
  void TableChanged() override {}
  void RestoreMarkedArea() override {}
  void HighlightCard(int card, int left, int top) override {}
  bool PeekCard(int card, int left, int top) override { return false; }
  void DrawEmptyStockPressedMark() override {}
  void DrawEmptyStockMarks() override {}
  void HidePileCountLabel() override {}
  void ShowEmptyTable() override {}
  void Pause(int ms) override {}
  void ShowCardsTurnedBack(const std::vector<std::pair<int, int>>& turned) override {}
  void ShowPokerHands(const PokerGridScore& score) override {}
  void HighlightTwinMatches() override {}
  void ShowFoundationTwinsLaid(const std::vector<std::pair<int, int>>& laid) override {}
  void DrawFoundationHints() override {}
  void DrawCardFaceText() override {}
  void HoldPresses() override {}
  void ReleasePresses(bool reinstatePrevious) override {}
};

// The drawing in force; never null (NoTableDrawing until one is installed).
TableDrawing& GetTableDrawing();
// Installs a drawing (null: NoTableDrawing again); returns the old one.
TableDrawing* SetTableDrawing(TableDrawing* drawing);

// A move's changes of the window painted once, when the object ends.
class ScopedOneRepaint {
 public:
  ScopedOneRepaint() { GetTableDrawing().GatherWindowChanges(); }
  ~ScopedOneRepaint() { GetTableDrawing().ShowGatheredWindowChanges(); }
  ScopedOneRepaint(const ScopedOneRepaint&) = delete;
  ScopedOneRepaint& operator=(const ScopedOneRepaint&) = delete;
};

// Holds presses off for the object's life.
class ScopedPressHold {
 public:
  explicit ScopedPressHold(bool reinstatePrevious) : reinstatePrevious_(reinstatePrevious) {
    GetTableDrawing().HoldPresses();
  }
  ~ScopedPressHold() { GetTableDrawing().ReleasePresses(reinstatePrevious_); }
  ScopedPressHold(const ScopedPressHold&) = delete;
  ScopedPressHold& operator=(const ScopedPressHold&) = delete;

 private:
  bool reinstatePrevious_;
};
