#pragma once
// The table as the player sees it: a widget whose paint shows the window's
// image of the table (the back buffer at the scroll position, and what is
// drawn straight onto the window). A change of that image is painted at
// once, so that a card flying in a loop that pumps no events is seen moving.
// Mouse events go out as signals for the main form to hand to the engine.
// It covers the main form's whole client area, with the toolbar panels lying
// over its top, so that its coordinates are the form's client coordinates in
// which the layout places the piles.
#include <QColor>
#include <QImage>
#include <QWidget>
#include <vector>

// A line drawn over the table by the widget itself (the tutor's arrow): it
// stays through every repaint until it is taken away.
struct OverlayLine {
  QPoint from, to;
  QColor color;
  Qt::PenStyle style = Qt::SolidLine;
  int width = 1;
  bool operator==(const OverlayLine&) const = default;
};

class TableWidget : public QWidget {
  Q_OBJECT

 public:
  explicit TableWidget(QWidget* parent = nullptr);
  ~TableWidget() override;

  // The lines over the table, drawn after the window's image in every paint.
  void SetOverlayLines(std::vector<OverlayLine> lines);
  void ClearOverlay();
  const std::vector<OverlayLine>& OverlayLines() const { return overlay_; }

  // Paints the table now, for a pause the player watches. A table not yet
  // painted even once, in a window shown but not yet on the screen (the
  // first moments of a start), is painted with that window's first paint,
  // which is waited for: the events that come meanwhile run, the user's
  // input excepted.
  void PaintNow();

 signals:
  // The paint handler of the main form: what it draws on the window's image
  // (the back buffer shown) is painted by the paint that emitted it.
  void aboutToPaint();
  void tableMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void tableMouseMove(int x, int y);
  void tableMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  // The second press of a double click, which Qt delivers in place of that
  // press: the handler decides whether it also acts as a press.
  void tableDoubleClick(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  // The table lost the mouse in the middle of a press: it was hidden, its
  // window went inactive or the mouse grab was taken away.
  void tableMouseLost();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void CanvasChanged(const QRegion& region);
  QRect OverlayBounds() const;
  bool painting_ = false;
  bool paintedOnce_ = false;
  std::vector<OverlayLine> overlay_;
};
