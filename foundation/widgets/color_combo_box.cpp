#include "foundation/widgets/color_combo_box.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <vector>

#include "foundation/text_utils.h"
#include "platform/ansi_text.h"

namespace {

constexpr int kColorRole = Qt::UserRole;

// The drop-down list draws its items through the combo box's DrawItem.
class ColorItemDelegate : public QStyledItemDelegate {
 public:
  explicit ColorItemDelegate(C_TColorComboBox* box) : QStyledItemDelegate(box), box_(box) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    box_->DrawItem(*painter, index.row(), option.rect, option.state & QStyle::State_Selected);
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width() + box_->ColorWidth() + 3,
                 box_->fontMetrics().height() + 2);
  }

 private:
  C_TColorComboBox* box_;
};

}  // namespace

C_TColorComboBox::C_TColorComboBox(QWidget* parent) : QComboBox(parent) {
  setItemDelegate(new ColorItemDelegate(this));
}

TColor C_TColorComboBox::ItemColor(int index) const {
  return index >= 0 && index < count() ? static_cast<TColor>(itemData(index, kColorRole).toInt()) : -1;
}

bool C_TColorComboBox::Precedes(int index, std::string_view name, TColor color) const {
  // True when the new item belongs before the item at the index.
  if (sortBy_ == 1) return ItemColor(index) > color;
  return UpperCase(platform::ToAnsi(itemText(index))) > UpperCase(name);
}

void C_TColorComboBox::AddColor(std::string_view name, TColor color) {
  int at = count();
  if (sortBy_ == 1 || sortBy_ == 2) {
    for (int i = 0; i < count(); ++i) {
      if (Precedes(i, name, color)) {
        at = i;
        break;
      }
    }
  }
  insertItem(at, platform::FromAnsi(name), QVariant(static_cast<int>(color)));
}

TColor C_TColorComboBox::SelectedColor() const { return ItemColor(currentIndex()); }

void C_TColorComboBox::SelectColor(TColor color) {
  for (int i = 0; i < count(); ++i) {
    if (ItemColor(i) == color) {
      setCurrentIndex(i);
      return;
    }
  }
}

void C_TColorComboBox::SetColorWidth(int width) {
  if (width <= 4 || width == colorWidth_) return;
  colorWidth_ = width;
  update();
}

void C_TColorComboBox::SetSortBy(int sortBy) {
  sortBy_ = sortBy;
  if (sortBy != 1 && sortBy != 2) return;
  const TColor selected = SelectedColor();
  struct Entry {
    QString name;
    TColor color;
    std::string upperName;
  };
  std::vector<Entry> entries;
  for (int i = 0; i < count(); ++i) {
    entries.push_back({itemText(i), ItemColor(i), UpperCase(platform::ToAnsi(itemText(i)))});
  }
  // Stable, as an exchange of neighbours only when the later one is smaller.
  std::stable_sort(entries.begin(), entries.end(), [sortBy](const Entry& a, const Entry& b) {
    return sortBy == 1 ? a.color < b.color : a.upperName < b.upperName;
  });
  {
    const QSignalBlocker quiet(this);
    clear();
    for (const Entry& entry : entries) addItem(entry.name, QVariant(static_cast<int>(entry.color)));
    setCurrentIndex(-1);
  }
  SelectColor(selected);
}

void C_TColorComboBox::DrawItem(QPainter& painter, int index, const QRect& rect, bool selected) const {
  const QPalette& colours = palette();
  painter.fillRect(rect, colours.color(selected ? QPalette::Highlight : QPalette::Base));
  if (index < 0 || index >= count()) return;
  // Swatch from (L + 2, T + 2) to (L + ColorWidth - 1, T + height - 1), edges exclusive.
  const QRect swatch(rect.left() + 2, rect.top() + 2, colorWidth_ - 3, rect.height() - 3);
  painter.fillRect(swatch, ToQColor(ItemColor(index)));
  painter.setPen(colours.color(QPalette::WindowText));
  painter.drawRect(swatch.adjusted(0, 0, -1, -1));
  const QRect textRect(QPoint(rect.left() + colorWidth_ + 3, rect.top() + 1), QPoint(rect.right(), rect.bottom() - 1));
  painter.setPen(colours.color(selected ? QPalette::HighlightedText : QPalette::Text));
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, itemText(index));
}

void C_TColorComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText.clear();
  option.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  DrawItem(painter, currentIndex(), field, false);
}
