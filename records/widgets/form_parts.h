#pragma once
// Small pieces the records' forms share: named controls and the hourglass
// shown while records are rewritten.
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>
#include <initializer_list>

#include "foundation/widgets/shown_place.h"
#include "platform/hourglass_pointer.h"
#include "platform/shell_open.h"

namespace records_forms {

inline QPushButton* NamedButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

inline QLabel* NamedLabel(QWidget* parent, const char* name, const char* text) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

// A read-only field holding a web page's address that opens the page when
// clicked.
class WebField : public QLineEdit {
 public:
  WebField(const char* address, QWidget* parent) : QLineEdit(QString::fromLatin1(address), parent) {
    setObjectName(QStringLiteral("edtWeb"));
    setReadOnly(true);
    setCursorPosition(0);
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    QLineEdit::mousePressEvent(e);
    platform::OpenLinkOrTell(QUrl(text()));
  }
};

// A radio group: a titled box of choices numbered from 0, the first checked.
inline QGroupBox* RadioGroup(QWidget* parent, const char* name, const char* title,
                             std::initializer_list<const char*> items, QButtonGroup*& buttons) {
  auto* box = new QGroupBox(QString::fromLatin1(title), parent);
  box->setObjectName(QString::fromLatin1(name));
  buttons = new QButtonGroup(box);
  auto* layout = new QVBoxLayout(box);
  int id = 0;
  for (const char* item : items) {
    auto* radio = new QRadioButton(QString::fromLatin1(item), box);
    buttons->addButton(radio, id++);
    layout->addWidget(radio);
  }
  buttons->button(0)->setChecked(true);
  return box;
}

// The hourglass for the object's life; nothing without a window system.
class HourglassCursor {
 public:
  HourglassCursor() : shown_(qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
    if (shown_) QApplication::setOverrideCursor(platform::HourglassPointer());
  }
  ~HourglassCursor() {
    if (shown_) QApplication::restoreOverrideCursor();
  }
  HourglassCursor(const HourglassCursor&) = delete;
  HourglassCursor& operator=(const HourglassCursor&) = delete;

 private:
  bool shown_;
};

// Hides or shows a window put out of sight for a moment without ending the
// modal run it may be in, as a dialog's own hide would. Show it again before
// closing it: a dialog hidden this way does not end its run when closed.
inline void SetShownKeepingModalRun(QWidget* window, bool shown) {
  // Where it stood, as a form hidden and shown the usual way.
  if (shown) PutBackShownPlace(*window);
  else KeepShownPlace(*window);
  window->QWidget::setVisible(shown);  // NOLINT(bugprone-parent-virtual-call)
}

}  // namespace records_forms
