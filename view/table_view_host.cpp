#include "view/table_view_host.h"

#include "foundation/pictures.h"
#include "view/card_size.h"

namespace {

TableViewHost& StandIn() {
  static TableViewHost host;
  return host;
}

TableViewHost*& Current() {
  static TableViewHost* host = nullptr;
  return host;
}

}  // namespace

MainFormMetrics MainFormOfSize(int width, int height) {
  MainFormMetrics form;
  form.width = width;
  form.height = height;
  form.clientWidth = width - 8;
  form.clientHeight = height - 46;
  return form;
}

long long TableViewHost::DisplayColorCount() const { return ScreenColorCount(); }

void TableViewHost::ApplyCardSize() { ApplyCardSizeLetter(); }

TableViewHost& GetTableViewHost() {
  TableViewHost* host = Current();
  return host ? *host : StandIn();
}

TableViewHost* SetTableViewHost(TableViewHost* host) {
  TableViewHost* previous = Current();
  Current() = host;
  return previous;
}
