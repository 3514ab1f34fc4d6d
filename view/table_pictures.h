#pragma once
// The pictures the table is drawn with: the card faces, the card back and the
// other table bitmaps, the table's background and the back buffer the table
// is composed in. The view owns them; the engine holds only the cards and
// piles. They start afresh whenever the engine's globals do (a new table in
// a test or a tool starts without the pictures of the last one).
#include <QImage>
#include <vector>

struct TablePictures {
  std::vector<QImage> tableBitmaps;  // 29, the card back first (card_images.h)
  std::vector<QImage> cardFaces;     // 53
  QImage background, backBuffer;
};

// The pictures in force; empty until the engine's globals are first created.
TablePictures& Pictures();
