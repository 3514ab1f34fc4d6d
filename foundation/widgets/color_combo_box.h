#pragma once
// A drop-down list of named colours, each item drawn as a swatch followed by
// its name, optionally kept in order of colour value or of name.
#include <QComboBox>
#include <string>
#include <string_view>

#include "foundation/win_types.h"

class C_TColorComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit C_TColorComboBox(QWidget* parent = nullptr);

  // Appends, or with SortBy set inserts the item in its place.
  void AddColor(std::string_view name, TColor color);
  // The selected item's colour; -1 when no item is selected.
  TColor SelectedColor() const;
  // Selects the first item of that colour; nothing changes when there is none.
  void SelectColor(TColor color);
  TColor ItemColor(int index) const;

  int ColorWidth() const { return colorWidth_; }
  // Widths of 4 pixels or less leave no room for a swatch and are ignored.
  void SetColorWidth(int width);
  int SortBy() const { return sortBy_; }
  // 0 unsorted, 1 by colour value, 2 by name regardless of case.
  void SetSortBy(int sortBy);
  std::string Version() const { return "1.00.00"; }
  void SetVersion(std::string_view) {}

  // Draws one item: background, swatch, name.
  virtual void DrawItem(QPainter& painter, int index, const QRect& rect, bool selected) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool Precedes(int index, std::string_view name, TColor color) const;

  int colorWidth_ = 20;
  int sortBy_ = 0;
};
