#pragma once
// The up-down arrows beside a number box: a value from min to max in steps,
// stepped by the arrows; the box's owner shows the value and may set it.
#include <QWidget>

class UpDownButtons : public QWidget {
  Q_OBJECT

 public:
  UpDownButtons(int minimum, int maximum, int step, QWidget* parent = nullptr);
  int Value() const { return value_; }
  void SetValue(int value);
  void StepBy(int steps);

 signals:
  void Changed(int value);

 private:
  int minimum_, maximum_, step_, value_;
};
