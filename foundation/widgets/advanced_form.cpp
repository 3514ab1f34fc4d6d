#include "foundation/widgets/advanced_form.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "foundation/files_shell.h"

namespace advanced_form_detail {
namespace {

int& Cache() {
  static int cache = 0;
  return cache;
}

const QString kDesignFace = QStringLiteral("Tahoma");
const QString kFallbackFace = QStringLiteral("MS Sans Serif");

bool IsFallbackClass(const QObject* child) {
  // Label, group box, button, panel, tabbed notebook, combo box and sortable
  // grid: the controls whose fonts the original designs set.
  return qobject_cast<const QLabel*>(child) || qobject_cast<const QGroupBox*>(child) ||
         qobject_cast<const QPushButton*>(child) || qobject_cast<const QTabWidget*>(child) ||
         qobject_cast<const QComboBox*>(child) || qobject_cast<const QTableWidget*>(child) ||
         (qobject_cast<const QFrame*>(child) && child->metaObject() == &QFrame::staticMetaObject);
}

void SwitchFace(QWidget* widget) {
  QFont font = widget->font();
  font.setFamily(kFallbackFace);
  widget->setFont(font);
}

}  // namespace

int FontCache() {
  if (Cache() != 10 && Cache() != 11) Cache() = IsInstalledFont("Tahoma") ? 10 : 11;
  return Cache();
}

void ResetFontCacheForTesting() { Cache() = 0; }

void ApplyFontFallback(QWidget* form) {
  if (FontCache() != 11) return;
  SwitchFace(form);
  for (QWidget* child : form->findChildren<QWidget*>()) {
    // Only controls whose own font was set to the design face: the others
    // follow the form, or keep a face of their own.
    if (!IsFallbackClass(child) || !child->testAttribute(Qt::WA_SetFont)) continue;
    if (child->font().family() == kDesignFace) SwitchFace(child);
  }
}

}  // namespace advanced_form_detail
