#include "engine/engine_ui.h"

#include <utility>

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

HelpContextHandler& HelpHandler() {
  static HelpContextHandler handler;
  return handler;
}

}  // namespace

void EngineUi::ShowHelpContext(const std::string& helpFile, const std::string& window, int context) {
  if (HelpHandler()) HelpHandler()(helpFile, window, context);
}

HelpContextHandler SetHelpContextHandler(HelpContextHandler handler) {
  HelpContextHandler previous = std::move(HelpHandler());
  HelpHandler() = std::move(handler);
  return previous;
}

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
