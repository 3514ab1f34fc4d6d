#include "view/table_drawing_hooks.h"

namespace {

TableDrawingHooks*& Current() {
  static TableDrawingHooks* hooks = nullptr;
  return hooks;
}

}  // namespace

TableDrawingHooks& GetTableDrawingHooks() {
  static TableDrawingHooks standIn;
  return Current() ? *Current() : standIn;
}

TableDrawingHooks* SetTableDrawingHooks(TableDrawingHooks* hooks) {
  TableDrawingHooks* old = Current();
  Current() = hooks;
  return old;
}
