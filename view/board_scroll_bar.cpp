#include "view/board_scroll_bar.h"

#include <QPainter>

#include "engine/game_kind_hooks.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/rule_words.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "view/card_size.h"
#include "view/table_pictures.h"
#include "view/table_view_host.h"

namespace {

// Tableau fan modes whose columns may grow past the window's bottom.
constexpr int kFanDown = 1;
constexpr int kFanGrid = 8;
constexpr int kFanDownSlots = 12;

bool ScrollingAllowed() { return CfgFlag(cfg_field::kVertScrollBar) && GameMayScroll(); }

// The picture made taller by `amount` rows, its content kept at the top.
void GrowImage(QImage& image, int amount) {
  if (image.isNull() || amount <= 0) return;
  QImage taller(image.width(), image.height() + amount, image.format());
  taller.fill(Qt::black);
  QPainter painter(&taller);
  painter.drawImage(0, 0, image);
  painter.end();
  image = std::move(taller);
}

}  // namespace

bool GameMayScroll() {
  const int fanMode = Rule(rule::kTableauFanMode);
  return fanMode == kFanDown || fanMode == kFanGrid || fanMode == kFanDownSlots || KindHooks().drawing.tableScrolls;
}

void ApplyScrollOffset(bool mode, bool redraw) {
  TableViewHost& host = GetTableViewHost();
  if (redraw) host.ShowBackBuffer(mode);
  TMainGame& game = MainGame();
  const int position = host.ScrollBar().Position();
  game.SetWord(state::kScrollOffset, position);
  for (int i = 0; i < 3; ++i)
    game.SetWord(state::kStockGroupScrolledTop + i, game.Word(state::kStockGroupSavedTop + i) - position);
  for (int i = 0; i < 16; ++i)
    game.SetWord(state::kFoundationScrolledTop + i, game.Word(state::kFoundationSavedTop + i) - position);
  game.SetWord(state::kPokerPanelTop, game.Word(state::kPokerPanelTableTop) - position);
}

void UpdateBoardScrollBar() {
  TableViewHost& host = GetTableViewHost();
  BoardScrollBar& bar = host.ScrollBar();
  const bool allowed = ScrollingAllowed();
  const int extent = MainGame().Word(state::kTableExtent);
  const int clientHeight = host.FormMetrics().clientHeight;
  const int grow = 2 * CardHeight();
  TablePictures& pictures = Pictures();
  const bool moreRoomNeeded = bar.Visible() ? pictures.backBuffer.height() - grow < extent : clientHeight < extent;

  if (bar.Visible() && (!allowed || clientHeight >= extent)) {
    bar.SetPosition(0);
    bar.SetMaximum(100);
    ApplyScrollOffset(false, false);
    bar.SetVisible(false);
    host.ArrangeMainWindow();
    // The table fits (or may not scroll): whatever the buffer's height, no
    // more room is wanted now.
    return;
  }
  if (!moreRoomNeeded || !allowed) return;
  const int amount = grow + (extent - clientHeight);
  GrowImage(pictures.background, amount);
  GrowImage(pictures.backBuffer, amount);
  bar.SetMaximum(bar.Maximum() + amount - 30);
  if (!bar.Visible()) bar.SetBounds(-1000, -1000, bar.Width(), bar.Height());
  bar.SetVisible(true);
  PlaceBoardScrollBar();
  host.RedrawTable();
}

void HideBoardScrollBar() {
  BoardScrollBar& bar = GetTableViewHost().ScrollBar();
  bar.SetPosition(0);
  bar.SetVisible(false);
}

void PlaceBoardScrollBar() {
  TableViewHost& host = GetTableViewHost();
  BoardScrollBar& bar = host.ScrollBar();
  const MainFormMetrics form = host.FormMetrics();
  const ToolbarPanel& toolbar = form.largeToolbar.visible ? form.largeToolbar : form.smallToolbar;
  const int top = toolbar.top + toolbar.height + 2;
  bar.SetBounds(form.clientWidth - bar.Width(), top, bar.Width(), form.clientHeight - top);
}
