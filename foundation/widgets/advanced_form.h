#pragma once
// The base of the program's forms. The forms are designed in "Tahoma"; where
// that face is missing, the form and its labels, group boxes, buttons, panels,
// tabbed notebooks, combo boxes and sortable grids switch to "MS Sans Serif"
// (which the platform maps onto an installed face) before the form is first
// shown. Controls in any other face keep it.
#include <QDialog>
#include <QEvent>
#include <QMainWindow>

class QWidget;

namespace advanced_form_detail {
// 10 when "Tahoma" is installed, 11 when not; tested once per run.
int FontCache();
void ResetFontCacheForTesting();
void ApplyFontFallback(QWidget* form);
}  // namespace advanced_form_detail

template <typename FormBase>
class C_TAdvancedFormOf : public FormBase {
 public:
  explicit C_TAdvancedFormOf(QWidget* owner = nullptr) : FormBase(owner) {
    FormBase::setFont(QFont(QStringLiteral("Tahoma"), 8));
  }

 protected:
  // A form builds its controls in its own constructor, after this base; the
  // fallback runs once they all exist, when the form is polished.
  bool event(QEvent* e) override {
    if (e->type() == QEvent::Polish && !fontFallbackApplied_) {
      fontFallbackApplied_ = true;
      advanced_form_detail::ApplyFontFallback(this);
    }
    return FormBase::event(e);
  }

 private:
  bool fontFallbackApplied_ = false;
};

using C_TAdvancedForm = C_TAdvancedFormOf<QDialog>;
using C_TAdvancedMainForm = C_TAdvancedFormOf<QMainWindow>;
