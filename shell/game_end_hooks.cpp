/*
 * Keeps one program-wide set of end-of-game callbacks, created empty on first use and replaced
 * whole.
 */
#include "shell/game_end_hooks.h"

namespace {

GameEndHooks& Hooks() {
  static GameEndHooks hooks;
  return hooks;
}

}  // namespace

void SetGameEndHooks(GameEndHooks hooks) { Hooks() = std::move(hooks); }
const GameEndHooks& GetGameEndHooks() { return Hooks(); }
void ResetGameEndHooks() { Hooks() = GameEndHooks{}; }
