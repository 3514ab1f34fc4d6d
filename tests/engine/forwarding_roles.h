#pragma once
// Test doubles of the main window and the table drawing that install
// themselves for their life and pass every call they do not override on to
// the one installed before, so that doubles of different concerns stack.
#include <string>

#include "engine/main_window_ui.h"
#include "engine/table_drawing.h"

namespace qbtest {

class ForwardingMainWindow : public MainWindowUi {
 public:
  ForwardingMainWindow() : previousWindow_(SetMainWindowUi(this)) {}
  ~ForwardingMainWindow() override { SetMainWindowUi(previousWindow_); }
  ForwardingMainWindow(const ForwardingMainWindow&) = delete;
  ForwardingMainWindow& operator=(const ForwardingMainWindow&) = delete;

  void ShowHelpContext(const std::string& helpFile, const std::string& window, int context) override {
    Before().ShowHelpContext(helpFile, window, context);
  }
  void ShowCustomGameHelp(const CustomGameHelp& help) override { Before().ShowCustomGameHelp(help); }
  void ShowMainPopupMenu(int x, int y) override { Before().ShowMainPopupMenu(x, y); }
  void EnableGameMenus(bool enabled, bool tutorEnabled) override { Before().EnableGameMenus(enabled, tutorEnabled); }
  void SetUndoRedoButtons(bool enabled) override { Before().SetUndoRedoButtons(enabled); }
  bool IsAutoplayOn() override { return Before().IsAutoplayOn(); }
  void ShowRunningScore(int total) override { Before().ShowRunningScore(total); }
  void RefreshGameClock() override { Before().RefreshGameClock(); }
  void RepaintMainWindows() override { Before().RepaintMainWindows(); }
  void RemoveFastSearchNode(const std::string& text) override { Before().RemoveFastSearchNode(text); }
  bool FinishGame() override { return Before().FinishGame(); }
  bool IsCursorOverTable() override { return Before().IsCursorOverTable(); }
  int ScreenWidth() const override { return Before().ScreenWidth(); }
  int ScreenHeight() const override { return Before().ScreenHeight(); }

 private:
  MainWindowUi& Before() const { return previousWindow_ ? *previousWindow_ : standIn_; }
  MainWindowUi* previousWindow_;
  mutable NoMainWindow standIn_;
};

class ForwardingTableDrawing : public TableDrawing {
 public:
  ForwardingTableDrawing() : previousDrawing_(SetTableDrawing(this)) {}
  ~ForwardingTableDrawing() override { SetTableDrawing(previousDrawing_); }
  ForwardingTableDrawing(const ForwardingTableDrawing&) = delete;
  ForwardingTableDrawing& operator=(const ForwardingTableDrawing&) = delete;

  void SetDragRects(int left, int top, int right, int bottom) override {
    Before().SetDragRects(left, top, right, bottom);
  }
  void BuildDragImage(int card, int height) override { Before().BuildDragImage(card, height); }
  void RedrawPileWithoutCard(int card, bool single) override { Before().RedrawPileWithoutCard(card, single); }
  void MoveDragImage(int x, int y) override { Before().MoveDragImage(x, y); }
  int ShadowWidth() override { return Before().ShadowWidth(); }
  void ShiftDragImage() override { Before().ShiftDragImage(); }
  void ShowReturnedCards(int card) override { Before().ShowReturnedCards(card); }
  void SetDragCursor(bool dragging) override { Before().SetDragCursor(dragging); }
  bool AutoScroll(int x, int y) override { return Before().AutoScroll(x, y); }
  void AnimateCardMove(int card, int fromX, int fromY, int toX, int toY, bool faceUp) override {
    Before().AnimateCardMove(card, fromX, fromY, toX, toY, faceUp);
  }
  void TableChanged() override { Before().TableChanged(); }
  void ShowCardTurnedUp(int card, const PileRef& pile) override { Before().ShowCardTurnedUp(card, pile); }
  void RestoreMarkedArea() override { Before().RestoreMarkedArea(); }
  void HighlightCard(int card, int left, int top) override { Before().HighlightCard(card, left, top); }
  bool PeekCard(int card, int left, int top) override { return Before().PeekCard(card, left, top); }
  void DrawEmptyStockPressedMark() override { Before().DrawEmptyStockPressedMark(); }
  void DrawEmptyStockMarks() override { Before().DrawEmptyStockMarks(); }
  void HidePileCountLabel() override { Before().HidePileCountLabel(); }
  void ShowEmptyTable() override { Before().ShowEmptyTable(); }
  void Pause(int ms) override { Before().Pause(ms); }
  void ShowCardsTurnedBack(const std::vector<std::pair<int, int>>& turned) override {
    Before().ShowCardsTurnedBack(turned);
  }
  void ShowPokerHands(const PokerGridScore& score) override { Before().ShowPokerHands(score); }
  void HighlightTwinMatches() override { Before().HighlightTwinMatches(); }
  void ShowFoundationTwinsLaid(const std::vector<std::pair<int, int>>& laid) override {
    Before().ShowFoundationTwinsLaid(laid);
  }
  void DrawFoundationHints() override { Before().DrawFoundationHints(); }
  void DrawCardFaceText() override { Before().DrawCardFaceText(); }
  void HoldPresses() override { Before().HoldPresses(); }
  void ReleasePresses(bool reinstatePrevious) override { Before().ReleasePresses(reinstatePrevious); }

 private:
  TableDrawing& Before() { return previousDrawing_ ? *previousDrawing_ : standIn_; }
  TableDrawing* previousDrawing_;
  NoTableDrawing standIn_;
};

}  // namespace qbtest
