#pragma once
// The windows that watch the play and are told of it: the tutor, offered
// the moves the engine finds and the cards it turns, and the card counter,
// told of every card that shows or leaves. Each has a "nobody watching"
// stand-in for when its window is not there.
#include "engine/table_geometry.h"

class TutorNotifications {
 public:
  virtual ~TutorNotifications() = default;
  // A legal move the engine is about to make, offered to the tutor while it
  // searches: the target pile, its place and the moving cards' rectangle.
  // True accepts it (shown as a hint; in demo mode the engine then makes it).
  virtual bool ShowSuggestedMove(int card, const PileRef& target, const TableRect& place,
                                 const TableRect& source) = 0;
  // The stock group pile to click next (the stock, to turn cards or redeal).
  virtual void ShowStockHint(const PileRef& pile) = 0;
  // A face-down card at (x, y) that the engine is about to turn up.
  virtual void ShowTurnUpCardHint(int card, int x, int y) = 0;
  // The tutor forgets the moves it has tried: those of this table, or all
  // of them (undo, redo, a new table).
  virtual void ClearTriedMoves(bool all) = 0;
  virtual bool IsMoveNotRepeated(int card, const PileRef& target) = 0;
  // A new table was dealt: nothing tried, no hint shown.
  virtual void ForgetTable() = 0;
};

// No tutor: no move is accepted and every move is new.
class NoTutor : public TutorNotifications {
 public:
  bool ShowSuggestedMove(int card, const PileRef& target, const TableRect& place, const TableRect& source) override {
    return false;
  }
  void ShowStockHint(const PileRef& pile) override {}
  void ShowTurnUpCardHint(int card, int x, int y) override {}
  void ClearTriedMoves(bool all) override {}
  bool IsMoveNotRepeated(int card, const PileRef& target) override { return true; }
  void ForgetTable() override {}
};

class CardCounterNotifications {
 public:
  virtual ~CardCounterNotifications() = default;
  // The counter's window is shown; the engine tells it nothing otherwise.
  virtual bool IsVisible() = 0;
  virtual void UpdateCard(int card, int kind, bool shown, int mode) = 0;
  virtual void MarkWasteTop(int kind) = 0;
  // The whole counter rebuilt from the piles, whatever part it watches.
  virtual void Redraw() = 0;
};

// No card counter: it is never visible.
class NoCardCounter : public CardCounterNotifications {
 public:
  bool IsVisible() override { return false; }
  void UpdateCard(int card, int kind, bool shown, int mode) override {}
  void MarkWasteTop(int kind) override {}
  void Redraw() override {}
};

// The watchers in force; never null (the stand-ins until others are installed).
TutorNotifications& GetTutorNotifications();
TutorNotifications* SetTutorNotifications(TutorNotifications* tutor);
CardCounterNotifications& GetCardCounterNotifications();
CardCounterNotifications* SetCardCounterNotifications(CardCounterNotifications* counter);
