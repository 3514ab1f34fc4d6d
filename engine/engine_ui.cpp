#include "engine/engine_ui.h"

#include "engine/scores.h"
#include "engine/special_game_states.h"

namespace {

EngineUi& QuietUi() {
  static EngineUi ui;
  return ui;
}

EngineUi*& CurrentUi() {
  static EngineUi* ui = nullptr;
  return ui;
}

}  // namespace

EngineUi& GetEngineUi() {
  EngineUi* ui = CurrentUi();
  return ui ? *ui : QuietUi();
}

EngineUi* SetEngineUi(EngineUi* ui) {
  EngineUi* previous = CurrentUi();
  CurrentUi() = ui;
  return previous;
}

void EngineUi::AddScore(int points, bool recompute) { ::AddScore(points, recompute); }
void EngineUi::CheckSpecialGameState() { ::CheckSpecialGameState(); }
