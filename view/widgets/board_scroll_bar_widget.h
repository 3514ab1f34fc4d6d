#pragma once
// The board scroll bar as a real QScrollBar (scrBarMain): what the view reads
// and sets goes straight to the widget, and every change of its position
// (by the user or by the program) applies the scroll offset and shows the
// back buffer, as the bar's change event does.
#include <QObject>
#include <QPointer>
#include <QScrollBar>

#include "view/board_scroll_bar.h"

class QtBoardScrollBar : public QObject, public BoardScrollBar {
  Q_OBJECT

 public:
  // The bar is the caller's (its parent owns it); it is made vertical.
  explicit QtBoardScrollBar(QScrollBar* bar);

  int Position() const override;
  void SetPosition(int position) override;
  int Maximum() const override;
  void SetMaximum(int maximum) override;
  int Width() const override;
  bool Visible() const override;
  void SetVisible(bool visible) override;
  int Left() const override;
  int Top() const override;
  int Height() const override;
  void SetBounds(int left, int top, int width, int height) override;

  QScrollBar* scrBarMain() const { return bar_; }

 private:
  void scrBarMainChange();
  QPointer<QScrollBar> bar_;
};
