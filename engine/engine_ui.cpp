#include "engine/engine_ui.h"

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
