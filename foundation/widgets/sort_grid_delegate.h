#pragma once
// Draws the sortable grid's cells from their cell format (colour scheme,
// current row, alignments, bevels) and notes when an edit changes a text.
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
