/*
 * Paints the grid's cells and header titles and reports edits back to the grid. For a cell, the
 * grid's CellFormat supplies font, colours, alignment and bevel, which the row mark and the
 * column's alignment letter may then override. Header titles go through ShortenHeaderText just
 * before the style draws them, so the stored title stays whole.
 */
#include "foundation/widgets/sort_grid_delegate.h"

#include <QPainter>

#include "foundation/widgets/sort_grid.h"

SortGridDelegate::SortGridDelegate(TSortGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

void SortGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const int col = index.column();
  // Model rows count data rows from 0, while the grid's own methods count the header as row 0.
  const int row = index.row() + 1;
  TFormatOptions format = grid_->CellFormat(col, row);
  // Applied after CellFormat, so that a mark's highlight wins over the colour scheme and
  // OnGetCellFormat.
  if (grid_->MultiSelect() && grid_->IsRowMarked(row)) {
    format.Brush = grid_->palette().color(QPalette::Highlight);
    format.TextColor = grid_->palette().color(QPalette::HighlightedText);
  }
  const QRect cell = option.rect;
  painter->save();
  painter->fillRect(cell, format.Brush);

  int horizontal = format.AlignmentHorz == taRightJustify ? Qt::AlignRight
                   : format.AlignmentHorz == taCenter     ? Qt::AlignHCenter
                                                          : Qt::AlignLeft;
  int rightMargin = 2;
  // A letter for the column overrides the format's horizontal alignment; columns past the end of
  // the string, or with another letter, keep it.
  if (col < static_cast<int>(grid_->m_CellsAlignment.size())) {
    switch (grid_->m_CellsAlignment[static_cast<size_t>(col)]) {
      case 'L': case 'l': horizontal = Qt::AlignLeft; break;
      case 'R': case 'r': horizontal = Qt::AlignRight; rightMargin = 3; break;
      case 'C': case 'c': horizontal = Qt::AlignHCenter; break;
      default: break;
    }
  }
  const int vertical = format.AlignmentVert == taTopJustify      ? Qt::AlignTop
                       : format.AlignmentVert == taBottomJustify ? Qt::AlignBottom
                                                                 : Qt::AlignVCenter;
  const QRect textRect = cell.adjusted(2, 2, -rightMargin, -3);
  painter->setFont(format.Font);
  painter->setPen(format.TextColor);
  painter->drawText(textRect, horizontal | vertical | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());

  if (format.BevelStyle != cbNone) {
    const QRect edge = cell.adjusted(0, 0, -1, -1);
    painter->setPen(format.LightColor);
    painter->drawLine(edge.topLeft(), edge.topRight());
    painter->drawLine(edge.topLeft(), edge.bottomLeft());
    painter->setPen(format.ShadowColor);
    painter->drawLine(edge.bottomLeft(), edge.bottomRight());
    painter->drawLine(edge.topRight(), edge.bottomRight());
  }
  painter->restore();
}

void SortGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  // The text is compared before and after the commit, so closing an editor without a change does
  // not mark the grid as modified.
  const QString before = index.data(Qt::EditRole).toString();
  QStyledItemDelegate::setModelData(editor, model, index);
  if (index.data(Qt::EditRole).toString() != before) grid_->MarkEdited();
}

QString ShortenHeaderText(const QFontMetrics& metrics, const QString& text, int width) {
  if (metrics.horizontalAdvance(text) <= width) return text;
  QString shortened = text;
  // The dots are measured with the text. A title of four characters or fewer skips the loop and
  // still gains the dots, so the result can be wider than the room.
  while (shortened.size() > 4 && metrics.horizontalAdvance(shortened + QStringLiteral("..")) > width) {
    shortened.chop(1);
  }
  return shortened + QStringLiteral("..");
}

void SortGridHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const {
  QHeaderView::initStyleOptionForIndex(option, logicalIndex);
  const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, option, this);
  int room = sectionSize(logicalIndex) - 2 * margin;
  // The sort arrow takes its own width and one more margin from the title's room.
  if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex) {
    room -= style()->pixelMetric(QStyle::PM_HeaderMarkSize, option, this) + margin;
  }
  option->text = ShortenHeaderText(fontMetrics(), option->text, room);
  // Qt's own eliding is switched off, or it could cut the shortened title a second time.
  if (auto* withElide = qstyleoption_cast<QStyleOptionHeaderV2*>(option)) withElide->textElideMode = Qt::ElideNone;
}
