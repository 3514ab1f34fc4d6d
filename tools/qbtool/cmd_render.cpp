// "qbtool render": a game dealt and drawn as the main window shows it, with
// the chosen card size, card set, card back and window, written to a PNG.
#include <QImage>
#include <cstdio>

#include "engine/card_model.h"
#include "engine/deal_new_game.h"
#include "engine/drag_drop.h"
#include "engine/poker_squares.h"
#include "engine/table_script.h"
#include "engine/engine_ui.h"
#include "engine/games_dat.h"
#include "engine/main_game.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "foundation/resource_module.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "tools/qbtool/command_registry.h"
#include "tools/qbtool/tool_hosts.h"
#include "tools/qbtool/tool_options.h"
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
#include "view/table_window.h"

namespace {

constexpr const char* kUsage =
    "usage: qbtool render GAME DEAL [--size S|B|M|L] [--window WxH] [--set NNN] [--back NNN] [--background NNN] "
    "[--play SCRIPT] -o FILE.png\n";

// The table's overlays (labels, panels, texts) drawn as the program draws
// them, but no card flies and the deal does not pause: a still picture.
class StillTableDrawing : public AnimatedTableDrawing {
 public:
  void AnimateCardMove(int, int, int, int, int, bool, bool, bool, bool) override {}
  void DealPause(int) override {}
};

// The poker hands shown on the panel at once, without the pauses.
class StillScreen : public ScreenOfSize {
 public:
  using ScreenOfSize::ScreenOfSize;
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

struct RenderOptions {
  std::string game, deal, size = "B", set = "001", back = "011", background, output, script;
  int width = 1024, height = 768;
};

bool ThreeDigits(const std::string& text) { return text.size() == 3 && IsDigitsOnly(text); }

// 0 when the arguments are good, else the exit code after a message.
int ParseOptions(const std::vector<std::string>& args, RenderOptions& options) {
  std::vector<std::string> positional;
  for (size_t k = 0; k < args.size(); ++k) {
    const std::string& arg = args[k];
    const bool hasValue = k + 1 < args.size();
    if (arg == "--size" && hasValue) {
      options.size = args[++k];
      if (!IsCardSizeLetter(options.size)) {
        std::fprintf(stderr, "qbtool: card size \"%s\" is not one of S, B, M, L\n", options.size.c_str());
        return 2;
      }
    } else if (arg == "--window" && hasValue) {
      if (!ParseWindow(args[++k], options.width, options.height)) {
        std::fprintf(stderr, "qbtool: window \"%s\" is not WIDTHxHEIGHT (200-8000 each)\n", args[k].c_str());
        return 2;
      }
    } else if ((arg == "--set" || arg == "--back" || arg == "--background") && hasValue) {
      std::string& value = arg == "--set" ? options.set : arg == "--back" ? options.back : options.background;
      value = args[++k];
      if (!ThreeDigits(value)) {
        std::fprintf(stderr, "qbtool: %s needs three digits, as 004\n", arg.c_str());
        return 2;
      }
    } else if (arg == "--play" && hasValue) {
      options.script = args[++k];
    } else if (arg == "-o" && hasValue) {
      options.output = args[++k];
    } else if (arg.rfind("-", 0) != 0) {
      positional.push_back(arg);
    } else {
      std::fprintf(stderr, "%s", kUsage);
      return 2;
    }
  }
  if (positional.size() != 2 || options.output.empty()) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  options.game = positional[0];
  options.deal = positional[1];
  if (!IsDigitsOnly(options.deal) || options.deal.empty()) {
    std::fprintf(stderr, "qbtool: \"%s\" is not a deal number (digits only)\n", options.deal.c_str());
    return 2;
  }
  return 0;
}

int RunRender(const std::vector<std::string>& args) {
  RenderOptions options;
  if (const int bad = ParseOptions(args, options)) return bad;
  InitEngineGlobals();
  BuildCardList(Engine().cardList);
  PreparePileLists();
  InitialiseGameState();
  if (!LoadGameList()) {
    std::fprintf(stderr, "qbtool: cannot read %s\n", gamesdat::ProgramPath().c_str());
    return 1;
  }
  ResourceModuleHandle library = LoadResourceLibrary(platform::ResolvePath("QBY.RGF"));
  if (!library) {
    std::fprintf(stderr, "qbtool: cannot load %s\n", platform::ResolvePath("QBY.RGF").toLocal8Bit().constData());
    return 1;
  }
  SetResourceModule(library);
  int game = -1;
  if (!gamesdat::ParseDecimal(options.game, game)) game = MainGame().GetGameNumberByName(options.game);
  if (game < 0 || MainGame().GetGameNameByNumber(game).empty()) {
    std::fprintf(stderr, "qbtool: no game \"%s\"\n", options.game.c_str());
    return 1;
  }
  SetCfgField(189, 50, MainGame().GetGameNameByNumber(game));
  SetCfgField(128, 1, options.size);
  SetCfgField(24, 3, options.set);
  SetCfgField(21, 3, options.back);
  SetCfgField(27, 1, options.background.empty() ? "Y" : "N");
  SetCfgField(246, 1, "N");
  SetCfgField(43, 4, "0" + options.background);
  SetCfgField(179, 1, "N");
  SetCfgField(243, 1, "Y");
  MainGame().SetWord(state::kCardSizeTested, 2);
  MainGame().SetWord(state::kAppliedSpadePictures, 4);

  if (!options.script.empty()) {
    SetNewPlayerSwitches();
    SetCfgField(128, 1, options.size);
    SetCfgField(24, 3, options.set);
  }
  StillScreen screen(options.width, options.height);
  StillTableDrawing drawing;
  TableDrawingHooks* previousDrawing = SetTableDrawingHooks(&drawing);
  ViewPlayUi play;
  PlayUi* previousPlay = SetPlayUi(&play);
  DrawnWindowOfSize window(options.width, options.height);
  EngineUi* previousUi = SetEngineUi(&screen);
  TableViewHost* previousHost = SetTableViewHost(&window);
  const MainFormMetrics form = window.FormMetrics();
  ResizeWindowCanvas(form.clientWidth, form.clientHeight);
  ResizeTableBitmaps(options.width + 30, options.height + 30);

  int status = 0;
  if (!PrepareTableAndDeal(game, options.deal)) {
    std::fprintf(stderr, "qbtool: game %d cannot be dealt with deal number %s\n", game, options.deal.c_str());
    status = 1;
  } else {
    SetGameFlag(game_flag::kGameInProgress, 1);
    if (!options.script.empty()) {
      ResetMouseDrag();
      if (!PlayScript(options.script)) status = 2;
    }
    DrawTableBackground(Engine().backBuffer);
    HideBoardScrollBar();
    DrawTable(Engine().backBuffer, false);
    ShowBackBuffer();
    if (status != 0) {
    } else if (!WindowCanvas().save(QString::fromLocal8Bit(options.output.c_str()), "PNG")) {
      std::fprintf(stderr, "qbtool: cannot write %s\n", options.output.c_str());
      status = 1;
    } else {
      std::printf("%s: game %03d %s, deal %s, cards %s %dx%d, window %dx%d\n", options.output.c_str(), game,
                  MainGame().GetGameNameByNumber(game).c_str(), options.deal.c_str(), GetCfgField(128, 1).c_str(),
                  CardWidth(), CardHeight(), WindowCanvas().width(), WindowCanvas().height());
    }
  }
  SetPlayUi(previousPlay);
  SetTableDrawingHooks(previousDrawing);
  SetTableViewHost(previousHost);
  SetEngineUi(previousUi);
  SetResourceModule(nullptr);
  FreeResourceLibrary(library);
  return status;
}

const QbtoolCommand kRender(
    {"render", "deal a game and draw its table as the main window shows it, to a PNG",
     "qbtool render GAME DEAL [--size S|B|M|L] [--window WxH] [--set NNN] [--back NNN] [--background NNN]\n"
     "       [--play SCRIPT] -o FILE.png\n"
     "  GAME is a number or a name, DEAL a deal number; size B, card set 001, back 011, the default\n"
     "  green (or a built-in background picture) and a maximised window on a 1024x768 screen\n"
     "  unless given. The picture is the window's table area: the back buffer at the scroll\n"
     "  position, as the window paints it. With --play the script's actions (see qbtool help\n"
     "  play) are played on the dealt table first, as a new player would play them.",
     RunRender});

}  // namespace
