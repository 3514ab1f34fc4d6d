#pragma once
// The board scroll bar scrBarMain: scrolls a table that has grown taller than
// the main window. Every pile top getter subtracts its position (TMainGame
// state::kScrollOffset), and the back buffer and background are made taller so the whole
// table can be drawn.
//
// BoardScrollBar is the bar as the view sees it: the headless model below,
// or the real QScrollBar behind it (view/widgets/board_scroll_bar_widget.h).

class BoardScrollBar {
 public:
  virtual ~BoardScrollBar() = default;
  virtual int Position() const { return position_; }
  virtual void SetPosition(int position) { position_ = position; }
  virtual int Maximum() const { return maximum_; }
  virtual void SetMaximum(int maximum) { maximum_ = maximum; }
  virtual int Width() const { return width_; }
  virtual bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible) { visible_ = visible; }
  virtual int Left() const { return left_; }
  virtual int Top() const { return top_; }
  virtual int Height() const { return height_; }
  virtual void SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
  }

 private:
  int position_ = 0;
  int maximum_ = 100;
  int left_ = 0, top_ = 0, width_ = 16, height_ = 0;
  bool visible_ = false;
};

// redraw: first shows the back buffer (its scroll twin when mode is true).
// Then the scroll offset (state::kScrollOffset) takes the bar's position, and the
// positions kept beside the backups follow: words 129-131 and 154-169 (pile
// y less the position) and state::kPokerPanelTop (state::kPokerPanelTableTop less the position).
void ApplyScrollOffset(bool mode, bool redraw);
// Shows, sizes and places the bar when the table reaches below the window,
// hides it when the table fits again or the bar is not allowed (settings
// position 243 "VertScrollBar", and a game that fans its columns downward).
void UpdateBoardScrollBar();
// Position 0, hidden (a new deal starts).
void HideBoardScrollBar();
// Along the right edge of the client area, from 2 pixels below the toolbar
// that shows down to the bottom.
void PlaceBoardScrollBar();
