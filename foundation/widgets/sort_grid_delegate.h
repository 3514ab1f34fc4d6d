#pragma once
// Draws the sortable grid: its cells from their cell format (colour scheme,
// current row, alignments, bevels), noting when an edit changes a text, and
// its header titles shortened to their columns.
#include <QHeaderView>
#include <QStyledItemDelegate>

class TSortGrid;

class SortGridDelegate : public QStyledItemDelegate {
 public:
  explicit SortGridDelegate(TSortGrid* grid);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 private:
  TSortGrid* grid_;
};

// A title wider than its room loses characters from its end, keeping at
// least 4, and ends in "..".
QString ShortenHeaderText(const QFontMetrics& metrics, const QString& text, int width);

class SortGridHeader : public QHeaderView {
 public:
  explicit SortGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

 protected:
  void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
};
