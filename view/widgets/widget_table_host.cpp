#include "view/widgets/widget_table_host.h"

#include <QWidget>

#include "foundation/widgets/main_windows.h"
#include "foundation/widgets/msg_advice.h"

WidgetTableViewHost::WidgetTableViewHost(QScrollBar* scrBarMain) : scrollBar_(scrBarMain) {}

void WidgetTableViewHost::ShowAdvice(const std::string& text, const std::string& key, int page) {
  ShowAdviceMessage(text, key, page);
}

void WidgetTableViewHost::RepaintMainWindows() { ::RepaintMainWindows(); }

void WidgetTableViewHost::InvalidateTable() {
  // The whole form, without erasing, painted at once.
  if (QWidget* form = ::MainForm()) form->repaint();
}
