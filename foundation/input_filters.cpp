#include "foundation/input_filters.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>

#include "foundation/game_state.h"

namespace {

InputFilter g_filter = InputFilter::None;

std::function<void()>& ResumeHandler() {
  static std::function<void()> handler;
  return handler;
}

bool IsKeyDown(const QEvent* e) { return e->type() == QEvent::KeyPress; }

// A press of a mouse button in the client area; a double click is a press too.
bool IsButtonDown(const QEvent* e, Qt::MouseButtons buttons) {
  if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick) return false;
  return (static_cast<const QMouseEvent*>(e)->button() & buttons) != 0;
}

bool IsCaptionLeftDown(const QEvent* e) {
  return e->type() == QEvent::NonClientAreaMouseButtonPress &&
         static_cast<const QMouseEvent*>(e)->button() == Qt::LeftButton;
}

class FilterObject : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (g_filter != InputFilter::None && e->type() == QEvent::ShortcutOverride) {
      // Claim the key so that no menu shortcut fires; its press is then dropped.
      e->accept();
      return true;
    }
    switch (g_filter) {
      case InputFilter::None:
        return false;
      case InputFilter::SwallowInputAndStopAnimation:
        if (IsCaptionLeftDown(e) || IsKeyDown(e) ||
            IsButtonDown(e, Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) {
          ClearAnimationFlag();
          return true;
        }
        return false;
      case InputFilter::SwallowInput:
        return IsKeyDown(e) || IsButtonDown(e, Qt::LeftButton | Qt::RightButton);
      case InputFilter::ResumeFromPauseOnInput:
        if (IsCaptionLeftDown(e) || IsKeyDown(e) ||
            IsButtonDown(e, Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) {
          if (ResumeHandler()) ResumeHandler()();
          return true;
        }
        return false;
    }
    return false;
  }
};

void EnsureHooked() {
  static QObject* hookedInto = nullptr;
  static FilterObject* filter = nullptr;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || hookedInto == app) return;
  filter = new FilterObject;
  filter->setParent(app);
  app->installEventFilter(filter);
  hookedInto = app;
}

}  // namespace

void InstallInputFilter(InputFilter filter) {
  EnsureHooked();
  g_filter = filter;
}

void RestoreSavedInputHandler() { g_filter = InputFilter::None; }

InputFilter CurrentInputFilter() { return g_filter; }

void SetPauseResumeHandler(std::function<void()> handler) { ResumeHandler() = std::move(handler); }

bool ClearAnimationFlag() {
  const bool wasSet = GetGameFlag(game_flag::kWinningAnimationOn);
  if (wasSet) SetGameFlag(game_flag::kWinningAnimationOn, false);
  return wasSet;
}
