#include "view/back_buffer.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_text.h"
#include "foundation/cfg_record.h"
#include "foundation/text_utils.h"
#include "platform/large_image.h"
#include "platform/tick_count.h"
#include "view/canvas_ops.h"
#include "view/card_drawing.h"
#include "view/card_images.h"
#include "view/card_size.h"
#include "view/pile_markers.h"
#include "view/table_background.h"
#include "view/table_layout.h"
#include "view/table_pictures.h"
#include "view/table_view_host.h"
#include "view/table_window.h"

namespace {

// The union of the table rectangles of the pile's cards from `fromPlace` on,
// with the pile as it is in the lists now.
QRect CardsArea(const PileRef& pile, int fromPlace) {
  const int toTable = MainGame().Word(state::kScrollOffset);
  QRect area = QRect(PileOrigin(pile), QSize(CardWidth(), CardHeight()));
  if (IsStockGroup(pile)) return area.translated(0, toTable);
  const int count = CardCountOf(pile);
  if (count == 0) return area.translated(0, toTable);  // the empty pile's marker
  // Cards put on the pile change it from its old top card on.
  area = QRect();
  for (int place = std::clamp(fromPlace, 0, count - 1); place < count; ++place) area |= CardPlaceRect(pile, place);
  return area.translated(0, toTable);
}

// The place of a stock-group pile or a foundation with the deepest edge it
// can have, from the layout's own position.
QRect EdgedPlace(const PileRef& pile) {
  const TMainGame& game = MainGame();
  const bool stockGroup = IsStockGroup(pile);
  const int x = game.Word((stockGroup ? state::kStockGroupSavedLeft : state::kFoundationSavedLeft) + pile.index);
  const int y = game.Word((stockGroup ? state::kStockGroupSavedTop : state::kFoundationSavedTop) + pile.index);
  const int deepest = stockGroup ? 15 : 2;
  return QRect(x - deepest, y - deepest, CardWidth() + deepest, CardHeight() + deepest);
}

void RedrawPileChange(const PileRef& pile, const std::string& oldPile, const std::string& newPile, bool toWindow) {
  if (!PilePresent(pile)) return;
  if (oldPile == newPile) return;
  int fromPlace = 0;
  while (fromPlace < std::min(PileCardCount(oldPile), PileCardCount(newPile)) &&
         PileCardAt(oldPile, fromPlace) == PileCardAt(newPile, fromPlace))
    ++fromPlace;
  const QRect area = PileArea(pile, oldPile, fromPlace) | PileArea(pile, newPile, fromPlace);
  RedrawTableArea(area.adjusted(-2, -2, 2, 2), toWindow);
}

}  // namespace

void ResizeTableBitmaps(int width, int height) {
  TablePictures& pictures = Pictures();
  for (QImage* image : {&pictures.backBuffer, &pictures.background}) {
    if (width < 1 || height < 1) {
      *image = QImage();
      continue;
    }
    if (image->size() == QSize(width, height)) continue;
    *image = platform::NewLargeImage(width, height, QImage::Format_RGB32);
    image->fill(QColor(0, 0x60, 0));
  }
}

void ShowBackBuffer() { ShowOnWindow(Pictures().backBuffer, ScrollPosition()); }

void RedrawTable() {
  // The window shows the new table in one paint, and only where it changed.
  const WindowChangeBatch shownOnce;
  ComputeTableLayout();
  QImage& buffer = Pictures().backBuffer;
  DrawTableBackground(buffer);
  DrawTable(buffer, false);
  ShowBackBuffer();
  bool tableauInUse = false;
  for (const std::string& pile : Engine().tableau) tableauInUse = tableauInUse || !pile.empty();
  if (tableauInUse) {
    RedrawFoundationOneCards(buffer, false);
    RedrawFoundationOneCards(WindowCanvas(), true);
  }
}

void RedrawTableArea(const QRect& tableRect, bool toWindow) {
  QImage& buffer = Pictures().backBuffer;
  const QRect area = tableRect.intersected(buffer.rect());
  if (area.isEmpty()) return;
  {
    ScopedBackBufferClip clip(area);
    BlitImage(buffer, area.x(), area.y(), Pictures().background, area);
    for (const PileRef& pile : PilesInDrawingOrder())
      if (pile.kind != kKindTableau) DrawWholePile(pile, buffer);
    ForEachTableauCardInDrawingOrder([&](const PileRef& pile, int place) { DrawTableauPlace(pile, place, buffer); });
    if (MainGame().Word(state::kHighlightFoundations) != 0) HighlightFoundations(-1);
  }
  if (!toWindow) return;
  QImage& window = WindowCanvas();
  const QRect shown = area.translated(0, -ScrollPosition());
  BlitImage(window, shown.x(), shown.y(), buffer, area);
  WindowCanvasChanged(shown);
}

QRect PileArea(const PileRef& pile, const std::string& pileString, int fromPlace) {
  std::string* line = MutablePileStringOf(pile);
  if (!line) return QRect();
  const std::string kept = *line;
  *line = pileString;
  QRect area = CardsArea(pile, fromPlace);
  if (IsStockGroup(pile) || pile.kind == kKindFoundation) area |= EdgedPlace(pile);
  *line = kept;
  return area;
}

void BackupPiles() {
  EngineGlobals& engine = Engine();
  engine.backupLists = {engine.stockGroup, engine.foundations, engine.tableau, engine.reserves};
}

void RestorePiles() {
  EngineGlobals& engine = Engine();
  engine.stockGroup = engine.backupLists[0];
  engine.foundations = engine.backupLists[1];
  engine.tableau = engine.backupLists[2];
  engine.reserves = engine.backupLists[3];
}

void RedrawPileWithoutCard(int cardCode, bool single) {
  BackupPiles();
  RemoveCardAndRedrawPile(cardCode, single);
  RestorePiles();
}

void RemoveCardAndRedrawPile(int cardCode, bool single) {
  const PileRef pile = PileOfCard(cardCode);
  if (pile.kind == 0) return;
  const std::string oldPile = PileCards(pile);
  const int fanMode = Rule(rule::kTableauFanMode);
  const bool run = pile.kind == kKindTableau || pile.kind == kKindReserve;
  if (!single && run) {
    RemoveRunFromCard(cardCode);
  } else if (fanMode == fan_mode::kDownWithGaps && pile.kind == kKindTableau) {
    BlankCardOnTable(cardCode);
  } else if (fanMode == fan_mode::kSideBySide && !IsStockGroup(pile)) {
    BlankCardOnTable(cardCode);
  } else {
    RemoveCardFromTable(cardCode);
  }
  RedrawPileChange(pile, oldPile, PileCards(pile), false);
}

void RedrawPileAfterMove(const std::string& newPile, const std::string& oldPile, int /*x*/, QImage& canvas,
                         const PileRef& pile) {
  RedrawPileChange(pile, oldPile, newPile, IsWindowCanvas(canvas));
}

void RestoreCardCornersOnBoth(int left, int top, int right, int bottom) {
  RoundCardFromBackground(WindowCanvas(), MakeRect(left, top, right, bottom));
  RoundCardFromBackground(Pictures().backBuffer, MakeRect(left, top, right, bottom));
}

void RestoreColumnTopCorners(int tableauIndex) {
  const PileRef pile{kKindTableau, tableauIndex};
  if (!PilePresent(pile) || CardCountOf(pile) == 0) return;
  const QRect r = CardPlaceRect(pile, 0);
  const TRect rect = MakeRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
  const int mode = PileFanMode(pile);
  for (QImage* target : {&WindowCanvas(), &Pictures().backBuffer}) {
    const TRect onTarget = MakeRect(rect.Left, rect.Top + CanvasShift(*target), rect.Right,
                                    rect.Bottom + CanvasShift(*target));
    const TRect inTable = MakeRect(rect.Left, rect.Top + ScrollPosition(), rect.Right, rect.Bottom + ScrollPosition());
    if (CardCountOf(pile) == 1)
      RestoreCardCorners(Pictures().background, inTable, *target, 25, onTarget);
    else if (mode != fan_mode::kRight && mode != fan_mode::kLeft)
      RestoreTopCardCorners(Pictures().background, inTable, *target, 25, onTarget);
    CanvasChanged(*target, onTarget.ToQRect());
  }
}

namespace {

void DrawEmptyStockMark(bool pressed) {
  const GameRulesRecord& rules = GameRules();
  for (int i = 0; i < 2; ++i) {
    const PileRef pile = StockGroupPile(i);
    if (rules[rule::kStockShown + i] != 1 || !PilePresent(pile) || CardCountOf(pile) != 0) continue;
    const QPoint at = PileOrigin(pile);
    if (pressed) {
      DrawCardBitmap(PressedStockMark(), at.x(), at.y(), WindowCanvas());
      RoundCardFromBackground(WindowCanvas(), MakeRect(at.x(), at.y(), at.x() + CardWidth(), at.y() + CardHeight()));
      MainGame().SetWord(state::kStockClickPending, 1);
    } else {
      DrawEmptyPileMarker(1, at.x(), at.y(), WindowCanvas(), 0);
      ShowGatheredWindowChanges();
      platform::SleepMilliseconds(50);
    }
  }
}

}  // namespace

void DrawEmptyStockPressedMark() { DrawEmptyStockMark(true); }

void DrawEmptyStockMarks() { DrawEmptyStockMark(false); }

int GetDpiFontSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int dpi = screen ? qRound(screen->logicalDotsPerInch()) : 96;
  return dpi == 96 ? 16 : 17;
}
