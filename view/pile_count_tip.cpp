#include "view/pile_count_tip.h"

#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "engine/pile_text.h"
#include "foundation/text_utils.h"
#include "view/back_buffer.h"
#include "view/hit_testing.h"
#include "view/table_background.h"
#include "view/table_pictures.h"
#include "view/table_piles.h"
#include "view/table_window.h"

namespace {

PileCountHost*& CurrentCountHost() {
  static PileCountHost* host = nullptr;
  return host;
}

}  // namespace

PileRef PileCountHost::PileAtPoint(int x, int y) { return ::CardAtPoint(x, y).pile; }

bool PileCountHost::IsCursorOverTable() { return GetMainWindowUi().IsCursorOverTable(); }

PileCountHost& GetPileCountHost() {
  static PileCountHost standIn;
  return CurrentCountHost() ? *CurrentCountHost() : standIn;
}

PileCountHost* SetPileCountHost(PileCountHost* host) {
  PileCountHost* old = CurrentCountHost();
  CurrentCountHost() = host;
  return old;
}

int PileCardCount(const PileRef& pile) {
  // A pile without a string is answered here too, before PileCards is asked for its cards.
  if (!pile || !MutablePileStringOf(pile)) return -1;
  return PileCardCount(PileCards(pile));
}

std::string PileCountText(int count) { return IntToStr(count) + (count == 1 ? " card" : " cards"); }

QPoint PileCountPanelPlace(QPoint at, QSize panel, QSize window) {
  // In a 1024 x 768 window a 60 x 20 panel for (500, 400) lands at (500, 437). For x 950 the right
  // edge 1010 passes 967, so x becomes 888; for y 700 the bottom 757 passes 711, so y becomes 678.
  QPoint place(at.x(), at.y() - panel.height() + 57);
  if (place.x() + panel.width() > window.width() - 57) place.setX(at.x() - panel.width() - 2);
  if (place.y() + panel.height() > window.height() - 57) place.setY(at.y() - panel.height() - 2);
  return place;
}

void ShowPileCountLabel() {
  PileCountHost& host = GetPileCountHost();
  const QPoint at(MainGame().Word(state::kPointerX), MainGame().Word(state::kPointerY));
  const int count = PileCardCount(host.PileAtPoint(at.x(), at.y()));
  // Zero or less covers both an empty pile and the -1 for no pile.
  if (count <= 0 || !host.IsCursorOverTable()) return;
  host.HidePanel();
  host.ShowPanel(PileCountText(count), PileCountPanelPlace(at, host.PanelSize(), host.WindowSize()));
}

void QuitGame(const std::function<bool()>& finishGame, const std::function<void()>& openChooser) {
  // An empty finishGame counts as a game not won, so the table is still cleared.
  if (finishGame && finishGame()) return;
  PaintBackground(WindowCanvas());
  PaintBackground(Pictures().backBuffer);
  WindowCanvasChanged(WindowCanvas().rect());
  if (openChooser) openChooser();
}
