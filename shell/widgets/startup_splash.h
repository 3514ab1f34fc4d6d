#pragma once
// The splash's life while the program starts: shown before anything else is
// built, it stays on the screen until the main window has been painted, so
// there is never a moment with no window of the program to see. A message or
// question that comes up meanwhile (a damaged record, a missing card set)
// would sit behind a window kept above the others; the splash steps aside
// while such a window shows and comes back once it is answered.
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class TfrmSplashForm;
class QWidget;

class StartupSplash : public QObject {
 public:
  // Shows the splash and lets it paint before the start goes on.
  StartupSplash();
  ~StartupSplash() override;

  // Null once the splash is gone.
  TfrmSplashForm* Form() const { return form_.get(); }
  // The splash goes once `window` has been painted whole.
  void CloseOncePainted(QWidget& window);
  void Close();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StepAsideFor(QWidget* window);
  void ComeBackAfter(QWidget* window);

  std::unique_ptr<TfrmSplashForm> form_;
  // The closed splash, hidden, until its window is let go.
  std::unique_ptr<TfrmSplashForm> closedForm_;
  QPointer<QWidget> mainWindow_;
  bool closeQueued_ = false;
  // The dialogs on the screen in the splash's place.
  std::vector<QPointer<QWidget>> dialogs_;
};
