/*
 * Forwards position, range, visibility and geometry to a scroll bar owned elsewhere. The bar is
 * held through a QPointer, which becomes null when the bar is destroyed; from then on reads give 0
 * or false and writes do nothing. Value changes come back through the connection made in the
 * constructor and end in ApplyScrollOffset.
 */
#include "view/widgets/board_scroll_bar_widget.h"

#include <QStyle>

QtBoardScrollBar::QtBoardScrollBar(QScrollBar* bar) : bar_(bar) {
  bar_->setOrientation(Qt::Vertical);
  bar_->setMinimum(0);
  // The play area leaves room for the bar's width even while it is hidden:
  // the style's width, not the 100 pixels of a widget never laid out.
  bar_->resize(bar_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar_), bar_->height());
  connect(bar_, &QScrollBar::valueChanged, this, &QtBoardScrollBar::scrBarMainChange);
}

void QtBoardScrollBar::scrBarMainChange() { ApplyScrollOffset(false, true); }

int QtBoardScrollBar::Position() const { return bar_ ? bar_->value() : 0; }

void QtBoardScrollBar::SetPosition(int position) {
  if (bar_) bar_->setValue(position);
}

int QtBoardScrollBar::Maximum() const { return bar_ ? bar_->maximum() : 0; }

void QtBoardScrollBar::SetMaximum(int maximum) {
  // Lowering the maximum below the current value makes Qt clamp the value, which emits
  // valueChanged and so scrolls the table too.
  if (bar_) bar_->setMaximum(maximum);
}

int QtBoardScrollBar::Width() const { return bar_ ? bar_->width() : 0; }

// Tests the bar's own hidden state, so a bar left shown inside a window not yet on screen still
// counts as visible.
bool QtBoardScrollBar::Visible() const { return bar_ && !bar_->isHidden(); }

void QtBoardScrollBar::SetVisible(bool visible) {
  if (bar_) bar_->setVisible(visible);
}

int QtBoardScrollBar::Left() const { return bar_ ? bar_->x() : 0; }
int QtBoardScrollBar::Top() const { return bar_ ? bar_->y() : 0; }
int QtBoardScrollBar::Height() const { return bar_ ? bar_->height() : 0; }

void QtBoardScrollBar::SetBounds(int left, int top, int width, int height) {
  if (bar_) bar_->setGeometry(left, top, width, height);
}
