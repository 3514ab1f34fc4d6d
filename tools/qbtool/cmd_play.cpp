// "qbtool play": a script of table actions played on a dealt game through
// the mouse's entry points, then the table, the score and the won state.
#include <cstdio>

#include "engine/card_model.h"
#include "engine/deal_new_game.h"
#include "engine/drag_drop.h"
#include "engine/game_kind_hooks.h"
#include "engine/games_dat.h"
#include "engine/main_game.h"
#include "engine/scoped_roles.h"
#include "engine/table_script.h"
#include "engine/table_snapshots.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "platform/file_io.h"
#include "tools/qbtool/command_registry.h"
#include "tools/qbtool/tool_games.h"
#include "tools/qbtool/tool_hosts.h"
#include "tools/qbtool/tool_options.h"
#include "view/hit_testing.h"
#include "view/table_layout.h"
#include "view/table_view_host.h"

namespace {

int RunPlay(const std::vector<std::string>& args) {
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: qbtool play GAME DEAL SCRIPT\n");
    return 2;
  }
  if (!CheckDealDigits(args[1])) return 2;
  std::string script;
  if (args[2] == "-") {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) script.append(buffer, n);
  } else if (!platform::ReadFileBytes(QString::fromStdString(args[2]), script)) {
    std::fprintf(stderr, "qbtool: cannot read script %s\n", args[2].c_str());
    return 1;
  }
  if (!StartToolEngine()) return 1;
  const int game = FindToolGame(args[0]);
  if (game < 0) return 1;
  SetNewPlayerSwitches();
  ScreenOfSize screen;
  WindowOfSize window;
  ViewTableGeometry geometry;
  ScopedRole<MainWindowUi> screenRole(screen);
  TableViewHost* previousHost = SetTableViewHost(&window);
  ScopedRole<TableGeometry> geometryRole(geometry);
  int status = 0;
  if (!PrepareTableAndDeal(game, args[1])) {
    std::fprintf(stderr, "qbtool: game %d cannot be dealt with deal number %s\n", game, args[1].c_str());
    status = 1;
  } else {
    SetGameFlag(game_flag::kGameInProgress, 1);
    ResetMouseDrag();
    const StringList lines = platform::SplitLines(script);
    for (size_t k = 0; k < lines.size() && status == 0; ++k) {
      ScriptAction action;
      bool empty = false;
      std::string error;
      if (!ParseScriptLine(lines[k], action, empty, error) || (!empty && !PlayScriptAction(action, error))) {
        std::fprintf(stderr, "qbtool: script line %zu: %s\n", k + 1, error.c_str());
        status = 2;
      }
    }
    if (status == 0) {
      StringList snapshot;
      SaveTableSnapshot(snapshot);
      for (const std::string& line : snapshot) std::printf("%s\n", line.c_str());
      std::printf("score %d\n", StrToIntDef(TrimLeftBlanks(TrimRightBlanks(GetCfgField(cfg_field::kGameScore))), 0));
      std::printf("won %s\n", KindHooks().end.isGameWon() ? "yes" : "no");
    }
  }
  SetTableViewHost(previousHost);
  return status;
}

const QbtoolCommand kPlay(
    {"play", "play a script of table actions on a dealt game",
     "qbtool play GAME DEAL SCRIPT   (SCRIPT a file, or - for standard input)\n"
     "Deals the game (a number or a name) with the deal number, lays it out on a 1024 x 768\n"
     "window with cards of size B, and plays the script through the mouse's own handlers at\n"
     "the pixel places of the cards. Then prints the 69 snapshot lines, \"score N\" and\n"
     "\"won yes\" or \"won no\". One action a line; \"#\" starts a comment:\n"
     "  click PILE              press and release the left button on the pile's top card\n"
     "                          (its empty place when it has none): turns or deals the stock,\n"
     "                          turns a face-down card up\n"
     "  drag PILE [N] -> TARGET drag from the N-th card of PILE (1 the bottom card; the top card\n"
     "                          when N is left out or \"top\") and drop it on TARGET's top card\n"
     "  double PILE [N]         double click on the card (to its destination)\n"
     "  right PILE [N]          right click on the card (to its destination)\n"
     "  undo, redo              one step back or forward\n"
     "PILE and TARGET: Mazzo (stock), Mazzo_Vis (waste), Mazzo_Waste (second waste),\n"
     "FilaN (tableau), DestN (foundation), AppoggN (reserve), N from 1 with or without a\n"
     "leading zero. Example: drag Fila03 7 -> Dest01. A move that the rules refuse leaves\n"
     "the table as it was; a pile that is not on the table stops the script (exit code 2).",
     RunPlay});

}  // namespace
