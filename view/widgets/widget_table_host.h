#pragma once
// The widget half of the table view's host: advice boxes, repaints of the main
// windows and the real board scroll bar. The shell derives from it and adds
// what only it knows (the main form's sizes, its toolbars and commands).
#include <memory>

#include "view/table_view_host.h"
#include "view/widgets/board_scroll_bar_widget.h"

class QWidget;
struct TRect;

// One rectangle of a window repainted at once without erasing, then the main
// form brought up to date.
void InvalidateTableRect(QWidget* window, const TRect& rect);

class WidgetTableViewHost : public TableViewHost {
 public:
  explicit WidgetTableViewHost(QScrollBar* scrBarMain);

  BoardScrollBar& ScrollBar() override { return scrollBar_; }
  void ShowAdvice(const std::string& text, const CfgKey& key, int page) override;
  void RepaintMainWindows() override;
  void InvalidateTable() override;

 private:
  QtBoardScrollBar scrollBar_;
};
