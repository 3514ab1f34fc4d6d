#pragma once
// TBarChart: the records' bar chart, one series of bars each with its own
// value, label and colour, drawn as three-dimensional blocks standing on a
// value axis, with an optional value mark above each bar. Painted here
// because the chart library draws neither one colour per bar of a series
// nor the depth of the blocks.
#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

class TBarChart : public QWidget {
  Q_OBJECT

 public:
  struct Bar {
    long long value = 0;
    QString label;
    QColor colour;
  };

  explicit TBarChart(QWidget* parent = nullptr);

  void Clear();
  void AddBar(long long value, const QString& label, const QColor& colour);
  const std::vector<Bar>& Bars() const { return bars_; }

  // The block's depth in percent of its width, its width in percent of its
  // slot, and whether each bar carries its value.
  int depthPercent = 75;
  int barWidthPercent = 100;
  bool marksVisible = false;

  QSize sizeHint() const override { return {260, 180}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<Bar> bars_;
};
