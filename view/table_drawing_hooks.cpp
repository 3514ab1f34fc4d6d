#include "view/table_drawing_hooks.h"

namespace {

TableDrawingHooks*& CurrentDrawingHooks() {
  static TableDrawingHooks* hooks = nullptr;
  return hooks;
}

}  // namespace

TableDrawingHooks& GetTableDrawingHooks() {
  static TableDrawingHooks standIn;
  return CurrentDrawingHooks() ? *CurrentDrawingHooks() : standIn;
}

TableDrawingHooks* SetTableDrawingHooks(TableDrawingHooks* hooks) {
  TableDrawingHooks* old = CurrentDrawingHooks();
  CurrentDrawingHooks() = hooks;
  return old;
}
