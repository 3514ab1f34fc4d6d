#pragma once
// Where the engine asks the table's geometry: what lies under a point and
// where cards lie (window coordinates). The view answers from its layout
// (view/hit_testing.h); NoTableGeometry answers "nothing there" for code that
// plays without a table on the screen.
#include "engine/pile_ref.h"

// What lies under a point of the table: the pile, the card (0 none) and the
// card's rectangle; no pile and a zero rectangle when nothing was hit.
struct TableHit {
  PileRef pile;  // no pile when the point hits none
  int card = 0;
  int left = 0, top = 0, right = 0, bottom = 0;
};

// A rectangle of the table (window coordinates): left, top, right, bottom.
struct TableRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

class TableGeometry {
 public:
  virtual ~TableGeometry() = default;
  virtual TableHit CardAtPoint(int x, int y) = 0;
  // Place of the card with `skip` cards above it; countAll: where a card put
  // on it would lie.
  virtual int CardLeft(const PileRef& pile, int skip, bool countAll) = 0;
  virtual int CardTop(const PileRef& pile, int skip, bool countAll) = 0;
  // The y just below the pile's top card.
  virtual int PileBottom(const PileRef& pile) = 0;
  virtual int CardWidth() = 0;
  virtual int CardHeight() = 0;
  // x of slot n of a tableau row laid out side by side.
  virtual int CardSlotX(int n, int column) = 0;
  // The rectangle of a card on the table; false when it is nowhere.
  virtual bool FindCardPosition(int card, int& left, int& top, int& bottom, int& right) = 0;
};

// No table on the screen: nothing lies anywhere, cards have the size of the
// middle card set and every place is the corner.
class NoTableGeometry : public TableGeometry {
 public:
  TableHit CardAtPoint(int x, int y) override { return {}; }
  int CardLeft(const PileRef& pile, int skip, bool countAll) override { return 0; }
  int CardTop(const PileRef& pile, int skip, bool countAll) override { return 0; }
  int PileBottom(const PileRef& pile) override { return CardTop(pile, 0, false) + CardHeight(); }
  int CardWidth() override { return 71; }
  int CardHeight() override { return 96; }
  int CardSlotX(int n, int column) override { return n * (CardWidth() + 2); }
  bool FindCardPosition(int card, int& left, int& top, int& bottom, int& right) override { return false; }
};

// The geometry in force; never null (NoTableGeometry until one is installed).
TableGeometry& GetTableGeometry();
// Installs a geometry (null: NoTableGeometry again); returns the old one.
TableGeometry* SetTableGeometry(TableGeometry* geometry);
