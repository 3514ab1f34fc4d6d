// "qbtool solve": the bounded table search over a range of deals of a game;
// prints the first deal it wins and the winning script that "qbtool play"
// replays.
#include <cstdio>

#include "engine/card_model.h"
#include "engine/deal_new_game.h"
#include "engine/drag_drop.h"
#include "engine/games_dat.h"
#include "engine/main_game.h"
#include "engine/scoped_roles.h"
#include "engine/table_script.h"
#include "engine/table_search.h"
#include "foundation/game_state.h"
#include "platform/message_box.h"
#include "tools/qbtool/command_registry.h"
#include "tools/qbtool/rank_pile_play.h"
#include "tools/qbtool/tool_games.h"
#include "tools/qbtool/tool_hosts.h"
#include "tools/qbtool/tool_options.h"
#include "view/hit_testing.h"
#include "view/table_layout.h"
#include "view/table_view_host.h"

namespace {

// The end of a game as the program ends it: no more moves on that table.
class SolveWindow : public ScreenOfSize {
 public:
  bool FinishGame() override {
    SetGameFlag(game_flag::kGameInProgress, 0);
    return GetGameFlag(game_flag::kWonByLastMove);
  }
};

// What the engine tells on the way: an error (data that cannot be dealt) is
// what the user must read; a lost game's notice is one of many positions
// searched, and no one reads it.
class SolveMessages : public PlayerMessages {
 public:
  bool Show(const PlayerMessage& message) override {
    if (message.kind == PlayerMessageKind::kError) std::fprintf(stderr, "qbtool: %s\n", message.text.c_str());
    return true;
  }
};

constexpr int kWon = 0;
constexpr int kNoWin = 1;
constexpr int kCannotSolve = 2;

struct SolveOptions {
  std::string game;
  long long first = 1, last = 200;
  int nodes = kDefaultSearchNodes;
  int rankPilesWidth = 0;  // not 0: the rank-pile search, keeping this many tables a card
};

bool ParseSolveOptions(const std::vector<std::string>& args, SolveOptions& options) {
  std::vector<std::string> positional;
  for (size_t k = 0; k < args.size(); ++k) {
    if (args[k] == "--nodes") {
      if (k + 1 >= args.size() || !gamesdat::ParseDecimal(args[k + 1], options.nodes) || options.nodes < 1) return false;
      ++k;
    } else if (args[k] == "--rank-piles") {
      if (k + 1 >= args.size() || !gamesdat::ParseDecimal(args[k + 1], options.rankPilesWidth) ||
          options.rankPilesWidth < 1)
        return false;
      ++k;
    } else {
      positional.push_back(args[k]);
    }
  }
  if (positional.empty() || positional.size() > 3) return false;
  options.game = positional[0];
  if (positional.size() >= 2) {
    if (!ParseDealNumber(positional[1], options.first) || options.first < 1) return false;
    options.last = positional.size() == 3 ? 0 : options.first;
  }
  if (positional.size() == 3 && !ParseDealNumber(positional[2], options.last)) return false;
  return options.last >= options.first;
}

// The dealt table searched by the rank-pile search instead of the table search.
int SearchRankPileDeal(long long deal, int width) {
  RankPileDeal piles;
  std::string why;
  if (!ReadRankPileDeal(piles, why)) {
    std::fprintf(stderr, "qbtool: --rank-piles cannot search this game: %s\n", why.c_str());
    return kCannotSolve;
  }
  const RankPileResult result = SearchRankPiles(piles, width);
  if (!result.won) return kNoWin;
  std::printf("won deal %lld nodes %lld\n", deal, result.tables);
  for (const std::string& line : RankPileScript(result.moves)) std::printf("%s\n", line.c_str());
  return kWon;
}

int RunSolve(const std::vector<std::string>& args) {
  SolveOptions options;
  if (!ParseSolveOptions(args, options)) {
    std::fprintf(stderr, "usage: qbtool solve GAME [FIRST [LAST]] [--nodes N | --rank-piles W]\n");
    return 2;
  }
  if (!StartToolEngine()) return kCannotSolve;
  const int game = FindToolGame(options.game);
  if (game < 0) return kCannotSolve;
  SolveWindow screen;
  WindowOfSize window;
  ViewTableGeometry geometry;
  ScopedRole<MainWindowUi> screenRole(screen);
  TableViewHost* previousHost = SetTableViewHost(&window);
  ScopedRole<TableGeometry> geometryRole(geometry);
  SolveMessages messages;
  ScopedRole<PlayerMessages> messagesRole(messages);
  // The same for a message of the tool's own pictures and files.
  platform::MessageHandler previousMessages = platform::SetMessageHandler([](const platform::MessageRequest& request) {
    if (request.icon == platform::MsgIcon::Error) std::fprintf(stderr, "qbtool: %s\n", request.text.c_str());
    return request.defaultResult;
  });
  int status = kNoWin;
  for (long long deal = options.first; deal <= options.last && status == kNoWin; ++deal) {
    if (deal > options.first && !StartToolEngine()) {
      status = kCannotSolve;
      break;
    }
    ResetGameState();
    ResetMouseDrag();
    SetNewPlayerSwitches();
    if (!PrepareTableAndDeal(game, std::to_string(deal))) {
      // Never "no win" for a deal that was not dealt.
      std::fprintf(stderr, "qbtool: cannot deal game %d deal %lld\n", game, deal);
      status = kCannotSolve;
      break;
    }
    SetGameFlag(game_flag::kGameInProgress, 1);
    if (options.rankPilesWidth > 0) {
      status = SearchRankPileDeal(deal, options.rankPilesWidth);
      continue;
    }
    TableSearch search(options.nodes);
    if (search.Run()) {
      std::printf("won deal %lld nodes %d\n", deal, search.Nodes());
      for (const std::string& line : search.Path()) std::printf("%s\n", line.c_str());
      status = kWon;
    }
  }
  if (status == kNoWin) {
    if (options.first == options.last) {
      std::printf("no win in deal %lld\n", options.first);
    } else {
      std::printf("no win in deals %lld-%lld\n", options.first, options.last);
    }
  }
  platform::SetMessageHandler(previousMessages);
  SetTableViewHost(previousHost);
  return status;
}

const QbtoolCommand kSolve(
    {"solve", "search deals of a game for a win and print its script",
     "qbtool solve GAME [FIRST [LAST]] [--nodes N | --rank-piles W]\n"
     "Deals the game (a number or a name) with the deal numbers FIRST to LAST (up to 13 digits,\n"
     "as the program shows them; default 1 to 200; FIRST alone: that deal only) on a 1024 x 768 window with cards of size B, and\n"
     "searches each deal depth first through the mouse's own handlers, visiting at most N\n"
     "positions a deal (default 10000). The first win prints \"won deal D nodes N\" and the\n"
     "winning script, one action a line, as \"qbtool play GAME D SCRIPT\" reads it; no win\n"
     "prints \"no win in deals FIRST-LAST\". Exit code 0 won, 1 no win, 2 bad arguments, no such\n"
     "game, or a game whose data cannot be read or dealt.\n"
     "--rank-piles W searches instead by ranks alone, for the games of a waste turned once onto\n"
     "piles built up in any suit round the corner to at most 13 cards (German Patience): after\n"
     "each card turned it keeps the W tables with the fewest cards on the waste, and \"nodes\"\n"
     "counts the tables it looked at. Any other game is refused (exit code 2).",
     RunSolve});

}  // namespace
