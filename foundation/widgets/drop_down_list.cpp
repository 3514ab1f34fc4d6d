#include "foundation/widgets/drop_down_list.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QProxyStyle>

namespace {

// The application's style, but a combo box's list drops down and scrolls.
class DropDownListStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

void LimitDropDownLines(QComboBox* box, int lines) {
  box->setMaxVisibleItems(lines);
  // One style for every such box, freed with the application.
  static QPointer<QStyle> style;
  if (!style) {
    style = new DropDownListStyle;
    style->setParent(qApp);
  }
  box->setStyle(style);
}
