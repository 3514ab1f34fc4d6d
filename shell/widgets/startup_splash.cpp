#include "shell/widgets/startup_splash.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "foundation/resource_module.h"
#include "shell/widgets/splash_form.h"

namespace {

constexpr int kLetGoOfClosedSplashMs = 1000;

// The splash shows the resource library's pictures: the library is loaded
// first (the main window's set-up finds it loaded).
std::unique_ptr<TfrmSplashForm> MakeSplashForm() {
  LoadProgramResourceModule();
  return std::make_unique<TfrmSplashForm>();
}

}  // namespace

StartupSplash::StartupSplash() : form_(MakeSplashForm()) {
  form_->show();
  QCoreApplication::processEvents();
  qApp->installEventFilter(this);
}

StartupSplash::~StartupSplash() { Close(); }

void StartupSplash::CloseOncePainted(QWidget& window) { mainWindow_ = &window; }

void StartupSplash::Close() {
  if (!form_) return;
  qApp->removeEventFilter(this);
  form_->hide();
  // Letting the window go waits for the display server to finish all that
  // was asked of it so far (it must give back the window's picture memory
  // first), which would hold up the first paint of the table: it is let go a
  // moment later, the window long hidden by then.
  closedForm_ = std::move(form_);
  QTimer::singleShot(kLetGoOfClosedSplashMs, this, [this] { closedForm_.reset(); });
  dialogs_.clear();
}

namespace {

// A window that asks or tells the user something during the start.
bool IsDialogWindow(const QWidget* widget) {
  return widget->isWindow() && (widget->windowType() == Qt::Dialog || widget->windowType() == Qt::Sheet);
}

}  // namespace

bool StartupSplash::eventFilter(QObject* watched, QEvent* event) {
  if (!form_ || !watched->isWidgetType()) return QObject::eventFilter(watched, event);
  auto* widget = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::Paint:
      // Closed once the whole paint pass of the main window is done, so the
      // window is on the screen before the splash leaves it.
      if (mainWindow_ && widget->window() == mainWindow_ && !closeQueued_) {
        closeQueued_ = true;
        QTimer::singleShot(0, this, [this] { Close(); });
      }
      break;
    case QEvent::Show:
      if (widget != form_.get() && IsDialogWindow(widget)) StepAsideFor(widget);
      break;
    case QEvent::Hide:
      ComeBackAfter(widget);
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

void StartupSplash::StepAsideFor(QWidget* window) {
  if (std::find(dialogs_.begin(), dialogs_.end(), window) == dialogs_.end()) dialogs_.emplace_back(window);
  form_->hide();
}

void StartupSplash::ComeBackAfter(QWidget* window) {
  const auto before = dialogs_.size();
  std::erase_if(dialogs_, [window](const QPointer<QWidget>& d) { return !d || d == window; });
  if (dialogs_.size() == before || !dialogs_.empty()) return;
  // The start goes on: the splash shows again until the main window is there.
  form_->show();
}
