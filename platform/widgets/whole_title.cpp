#include "platform/widgets/whole_title.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

namespace platform {
namespace {

// The icon on the left, the close button (and a maximise and minimise one
// on some windows) on the right, and the frame's margins: about four title
// bar heights besides the text.
constexpr int kTitleBarCells = 4;

}  // namespace

int WidthForWholeTitle(const QString& title) {
  QFont face = QApplication::font();
  face.setBold(true);
  const int bar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
  return QFontMetrics(face).horizontalAdvance(title) + kTitleBarCells * bar;
}

void KeepTitleWhole(QWidget& window) {
  const int needed = WidthForWholeTitle(window.windowTitle());
  if (window.minimumWidth() < needed) window.setMinimumWidth(needed);
  if (window.width() < needed) window.resize(needed, window.height());
}

void KeepTitleWhole(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const QMargins margins = grid->contentsMargins();
  const int inside = WidthForWholeTitle(box.windowTitle()) - margins.left() - margins.right();
  grid->addItem(new QSpacerItem(inside, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}

}  // namespace platform
