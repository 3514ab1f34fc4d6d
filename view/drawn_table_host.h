#pragma once
// A table view host whose card size, back buffer and full redraw are the real
// drawing's: what the layout and the scroll bar ask of the host reaches the
// card images and the back buffer. The shell wraps its own host in it
// (DrawnTableHost<WidgetTableViewHost>); tools and tests wrap the stand-in.
#include "view/back_buffer.h"
#include "view/card_images.h"
#include "view/table_view_host.h"

template <class Host>
class DrawnTableHost : public Host {
 public:
  using Host::Host;
  void ApplyCardSize() override { ::ApplyCardSize(); }
  void ShowBackBuffer(bool /*scrollTwin*/) override { ::ShowBackBuffer(); }
  void RedrawTable() override { ::RedrawTable(); }
};
