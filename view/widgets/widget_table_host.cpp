#include "view/widgets/widget_table_host.h"

#include <QCoreApplication>
#include <QWidget>

#include "foundation/widgets/main_windows.h"
#include "foundation/widgets/msg_advice.h"
#include "foundation/win_types.h"

WidgetTableViewHost::WidgetTableViewHost(QScrollBar* scrBarMain) : scrollBar_(scrBarMain) {}

void WidgetTableViewHost::ShowAdvice(const std::string& text, const CfgKey& key, int page) {
  ShowAdviceMessage(text, key, page);
}

void WidgetTableViewHost::RepaintMainWindows() { ::RepaintMainWindows(); }

void WidgetTableViewHost::InvalidateTable() {
  // The whole form, without erasing, painted at once.
  if (QWidget* form = MainForm()) form->repaint();
}

void InvalidateTableRect(QWidget* window, const TRect& rect) {
  if (window) window->repaint(rect.ToQRect());
  // What is still waiting to be painted on the main form is painted now.
  if (QWidget* form = MainForm()) QCoreApplication::sendPostedEvents(form->window(), QEvent::UpdateRequest);
}
