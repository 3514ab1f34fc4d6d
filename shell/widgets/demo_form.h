#pragma once
// TfrmDemo, the demo player's small tool window: the buttons Previous 3
// moves, Pause, Stop and Play, the description of the present move and the
// move counter. Created once for the main window when first needed, shown
// and hidden, never freed in between; its place is kept in the configuration
// file.
#include <QWidget>
#include <functional>

#include "shell/demo_player.h"

class QLabel;
class QGroupBox;
class QPushButton;
class QToolButton;

class TfrmDemo : public QWidget, public DemoWindow {
  Q_OBJECT

 public:
  explicit TfrmDemo(QWidget* mainForm);
  ~TfrmDemo() override;

  QWidget* pnlDemo = nullptr;
  QToolButton* btnPrevious = nullptr;
  QToolButton* btnPause = nullptr;
  QToolButton* btnStop = nullptr;
  QToolButton* btnPlay = nullptr;
  QGroupBox* grpDescription = nullptr;
  QLabel* lblDescription = nullptr;
  QLabel* lblMoveCaption = nullptr;
  QLabel* lblMove = nullptr;
  QPushButton* btnClose = nullptr;

  // DemoWindow.
  bool IsShown() const override { return isVisible(); }
  void ShowWindow() override;
  void SetPlayDown(bool down) override;
  void ShowMoveCount(int count) override;
  bool PreviousDown() const override;
  void ReleasePrevious() override;
  void Repaint() override { repaint(); }

  void SetDescription(const QString& text);
  // Where the window goes on its first showing (from the configuration file).
  void LoadDemoFormPosition();
  // The first showing places the window before the window system maps it.
  void setVisible(bool visible) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void btnStopClick();
  void SetButtonIcons();
  bool firstShow_ = true;
  QWidget* mainForm_ = nullptr;
};

// The demo window, made for the main window when first asked for (it costs
// the start a group box and its layout); null with no main window to make it
// for, or after it is gone.
TfrmDemo* frmDemo();
// The demo window if it has been made, without making it.
TfrmDemo* ExistingDemoWindow();
// The end of a game: the window, when shown, is hidden.
void HideDemoWindowAtGameEnd();
// A new deal: the window, when made, is hidden and comes back showing
// nothing of the last deal (move 0, no move described).
void ClearDemoWindowForNewDeal();
// What makes the window for frmDemo(); an empty maker makes none.
void SetDemoWindowMaker(std::function<void()> maker);
