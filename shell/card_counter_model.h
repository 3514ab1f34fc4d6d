#pragma once
// What the card counter shows, kept apart from its painting: one cell per
// card code, each showing the card face up, face down or absent from the part
// of the table that is watched (the stock group, the rest of the table, or
// all of it). The window paints these cells; the engine's moves update them.
#include <array>
#include <cstdint>

enum class CounterGlyph : uint8_t {
  Blank,  // nothing drawn (outside the laid-out grid)
  None,   // "Card_None": not in the watched part
  Up,     // "Card_" + rank + "_Up"
  Down,   // "Card_" + rank + "_Down"
};

struct CardCounterOptions {
  // At most one of the two is set; with neither the whole table is watched.
  bool tableauOnly = true;
  bool stockOnly = false;
  bool inverted = false;
};

class CardCounterModel {
 public:
  static constexpr int kCells = 108;
  static constexpr int kCardsPerRow = 13;
  static constexpr int kRowSpacing = 18;  // pixels between rows, from y 3
  static constexpr int kFirstRowY = 3;
  static constexpr int kColumnWidth = 14;  // glyph x = rank * 14 + 2
  static constexpr int kColumnOffset = 2;

  // Rows of the grid: eight for a game of 104 cards, four for the others.
  static int RowsForDeck(int deckSize);
  // Pixel place of a card's glyph (row by its code, column by its rank).
  static int GlyphX(int card);
  static int GlyphY(int card);
  static int RowY(int row) { return kFirstRowY + row * kRowSpacing; }

  // The empty grid for the current game (rule::kDeckSize): every place of its
  // rows shows no card.
  void Layout();
  // Rebuilds every cell from the pile lists.
  void Redraw();
  // One card moved (mode 2 clears its glyph at the source, 1 draws it at the
  // target), or -1: everything. True when the picture changed.
  bool Update(int card, int pileKind, bool faceUp, int mode);
  // The visible stock's new top shows face up; true when drawn.
  bool MarkWasteTop(int pileKind);
  // Draws one glyph; codes without a place (0, jokers, beyond the grid) are
  // skipped. False when skipped.
  bool DrawGlyph(int card, bool faceUp, int mode);

  CounterGlyph Cell(int card) const;
  int Rows() const { return rows_; }

  CardCounterOptions options;

 private:
  std::array<CounterGlyph, kCells> cells_{};
  int rows_ = 4;
};
