#include "tools/qbtool/table_render.h"

#include <cstdio>

#include "engine/card_model.h"
#include "engine/deal_new_game.h"
#include "engine/drag_drop.h"
#include "engine/games_dat.h"
#include "engine/main_game.h"
#include "engine/poker_squares.h"
#include "engine/scoped_roles.h"
#include "engine/state_words.h"
#include "engine/table_script.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"
#include "foundation/resource_module.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "tools/qbtool/tool_hosts.h"
#include "view/back_buffer.h"
#include "view/board_scroll_bar.h"
#include "view/card_animation.h"
#include "view/card_drawing.h"
#include "view/card_size.h"
#include "view/drawn_table_host.h"
#include "view/hit_testing.h"
#include "view/poker_panel.h"
#include "view/table_background.h"
#include "view/table_layout.h"
#include "view/table_pictures.h"
#include "view/table_window.h"

namespace {

// The table's overlays (labels, panels, texts) drawn as the program draws
// them, but no card flies and the deal does not pause: a still picture.
class StillTableDrawing : public AnimatedTableDrawing {
 public:
  void AnimateCardMove(int, int, int, int, int, bool, bool, bool, bool) override {}
  void DealPause(int) override {}
};

// The poker hands shown on the panel at once, without the pauses.
class StillPokerPanel : public NoTableDrawing {
 public:
  void ShowPokerHands(const PokerGridScore& score) override {
    const std::vector<PokerPanelText> steps = PokerPanelSteps(score);
    if (!steps.empty()) DrawPokerPanelText(steps.back());
  }
};

// Plays the script's lines on the dealt table; false after a message.
bool PlayScript(const std::string& file) {
  std::string script;
  if (!platform::ReadFileBytes(QString::fromStdString(file), script)) {
    std::fprintf(stderr, "qbtool: cannot read script %s\n", file.c_str());
    return false;
  }
  const StringList lines = platform::SplitLines(script);
  for (size_t k = 0; k < lines.size(); ++k) {
    ScriptAction action;
    bool empty = false;
    std::string error;
    if (!ParseScriptLine(lines[k], action, empty, error) || (!empty && !PlayScriptAction(action, error))) {
      std::fprintf(stderr, "qbtool: script line %zu: %s\n", k + 1, error.c_str());
      return false;
    }
  }
  return true;
}

class DrawnWindowOfSize : public DrawnTableHost<TableViewHost> {
 public:
  DrawnWindowOfSize(int width, int height) : form_(MainFormOfSize(width, height)) {}
  MainFormMetrics FormMetrics() const override { return form_; }

 private:
  MainFormMetrics form_;
};

}  // namespace

bool LoadEngineForRendering() {
  InitEngineGlobals();
  BuildCardList(Engine().cardList);
  PreparePileLists();
  InitialiseGameState();
  if (LoadGameList()) return true;
  std::fprintf(stderr, "qbtool: cannot read %s\n", gamesdat::ProgramPath().c_str());
  return false;
}

bool RenderTable(const TableRenderRequest& options, QImage& picture, std::string& error, int& status) {
  const int game = options.game;
  SetCfgField(cfg_field::kGameName, MainGame().GetGameNameByNumber(game));
  SetCfgField(cfg_field::kCardSize, options.size);
  SetCfgField(cfg_field::kCardSet, options.set);
  SetCfgField(cfg_field::kCardBack, options.back);
  SetCfgFlag(cfg_field::kDefaultBackground, options.background.empty());
  SetCfgFlag(cfg_field::kCustomizedBackground, false);
  SetCfgField(cfg_field::kBackgroundPicture, "0" + options.background);
  SetCfgFlag(cfg_field::kIrregularPiles, false);
  SetCfgFlag(cfg_field::kVertScrollBar, true);
  MainGame().SetWord(state::kCardSizeTested, card_size_tested::kAtStartUp);
  MainGame().SetWord(state::kAppliedSpadePictures, 4);

  if (!options.script.empty()) {
    SetNewPlayerSwitches();
    SetCfgField(cfg_field::kCardSize, options.size);
    SetCfgField(cfg_field::kCardSet, options.set);
  }
  ScreenOfSize screen(options.width, options.height);
  StillPokerPanel pokerPanel;
  ScopedRole<TableDrawing> pokerPanelRole(pokerPanel);
  StillTableDrawing drawing;
  TableDrawingHooks* previousDrawing = SetTableDrawingHooks(&drawing);
  ViewTableGeometry geometry;
  ScopedRole<TableGeometry> geometryRole(geometry);
  DrawnWindowOfSize window(options.width, options.height);
  ScopedRole<MainWindowUi> screenRole(screen);
  TableViewHost* previousHost = SetTableViewHost(&window);
  const MainFormMetrics form = window.FormMetrics();
  ResizeWindowCanvas(form.clientWidth, form.clientHeight);
  ResizeTableBitmaps(options.width + 30, options.height + 30);

  status = 0;
  if (!PrepareTableAndDeal(game, options.deal)) {
    error = "game " + std::to_string(game) + " cannot be dealt with deal number " + options.deal;
    status = 1;
  } else {
    SetGameFlag(game_flag::kGameInProgress, 1);
    if (!options.script.empty()) {
      ResetMouseDrag();
      if (!PlayScript(options.script)) status = 2;
    }
    DrawTableBackground(Pictures().backBuffer);
    HideBoardScrollBar();
    DrawTable(Pictures().backBuffer, false);
    ShowBackBuffer();
    picture = WindowCanvas().copy();
  }
  SetTableDrawingHooks(previousDrawing);
  SetTableViewHost(previousHost);
  return status == 0;
}
