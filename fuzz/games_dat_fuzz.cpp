// The game data: the game list and its checks, and the rules and the deal of
// the first games it lists. Data the checks let through must deal without a
// fault.
#include "engine/card_model.h"
#include "engine/deal_new_game.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::PrepareWorkspace(false);
  fuzzing::PutInput("GAMES.DAT", data, size, true);
  if (!LoadGameList()) return 0;
  const StringList games = MainGame().gameList;
  for (size_t k = 0; k < games.size() && k < 3; ++k) {
    const int game = StrToIntDef(Copy(games[k], 5, 3), -1);
    if (game < 0) continue;
    BuildCardList(Engine().cardList);
    PreparePileLists();
    GameRules().Clear();
    LoadRulesAndDeal(game, "12345");
  }
  return 0;
}
