#pragma once
// A dealt table for the benchmarks that play: fresh engine globals, the game
// list, a screen and main window of a given size, the card size "B", and the
// game dealt under a fixed deal number, in progress.
#include "engine/card_model.h"
#include "engine/deal_new_game.h"
#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "engine/pile_access.h"
#include "engine/table_geometry.h"
#include "engine/table_script.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "view/table_layout.h"
#include "view/table_view_host.h"

class BenchScreen : public NoMainWindow {
 public:
  BenchScreen(int width, int height) : width_(width), height_(height) {}
  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }

 private:
  int width_, height_;
};

class BenchWindow : public TableViewHost {
 public:
  BenchWindow(int width, int height) : width_(width), height_(height) {}
  MainFormMetrics FormMetrics() const override { return MainFormOfSize(width_, height_); }

 private:
  int width_, height_;
};

// The screen and window must outlive the benchmark that uses the table.
inline bool DealBenchTable(int game, BenchScreen& screen, BenchWindow& window, TableGeometry& geometry) {
  InitEngineGlobals();
  BuildCardList(Engine().cardList);
  PreparePileLists();
  if (!LoadGameList() || MainGame().GetGameNameByNumber(game).empty()) return false;
  SetMainWindowUi(&screen);
  SetTableViewHost(&window);
  SetTableGeometry(&geometry);
  SetCfgField(cfg_field::kCardSize, "B");
  SetCfgField(cfg_field::kCardSet, "001");
  SetCfgField(cfg_field::kIrregularPiles, "N");
  MainGame().SetWord(state::kAppliedSpadePictures, 4);
  if (!PrepareTableAndDeal(game, "31337")) return false;
  SetGameFlag(game_flag::kGameInProgress, 1);
  return true;
}

// The rest of the stock dealt face up onto the first `columns` tableau piles
// in turn, so that every card of the deck lies in a column.
inline void DealStockIntoColumns(int columns) {
  for (int i = 0; !StockPile().empty(); i = (i + 1) % columns) {
    const int card = PileTop(StockPile());
    Engine().stockGroup[0].resize(StockPile().size() - 3);
    AppendCardToPile(Engine().tableau, i, card, '1');
  }
}
