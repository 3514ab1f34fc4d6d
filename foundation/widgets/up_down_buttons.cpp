#include "foundation/widgets/up_down_buttons.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

UpDownButtons::UpDownButtons(int minimum, int maximum, int step, QWidget* parent)
    : QWidget(parent), minimum_(minimum), maximum_(maximum), step_(step), value_(minimum) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (int direction : {1, -1}) {
    auto* arrow = new QToolButton(this);
    arrow->setArrowType(direction > 0 ? Qt::UpArrow : Qt::DownArrow);
    arrow->setFixedSize(16, 11);
    arrow->setAutoRepeat(true);
    connect(arrow, &QToolButton::clicked, this, [this, direction] { StepBy(direction); });
    layout->addWidget(arrow);
  }
}

void UpDownButtons::SetValue(int value) { value_ = std::clamp(value, minimum_, maximum_); }

void UpDownButtons::StepBy(int steps) {
  const int next = std::clamp(value_ + steps * step_, minimum_, maximum_);
  if (next == value_) return;
  value_ = next;
  emit Changed(value_);
}
