#pragma once
// The main window behind the interfaces through which the engine and the view
// reach it: the view's host (form sizes, commands, drawing), the engine's
// roles (table geometry and drawing, the main window, sounds, the tutor and
// the card counter), the pause screen, the pile-count tip and the animated
// drawing of the table. The form installs them while it lives and puts the
// stand-ins back after.
#include <QObject>
#include <memory>

class TfrmMain;
class CardCounterNotifications;
class GameSounds;
class MainWindowUi;
class TableDrawing;
class TableGeometry;
class TutorNotifications;
class TableViewHost;
class PauseScreenHost;
class PileCountHost;
class ScopedAnimatedTableDrawing;

class ShellHosts : public QObject {
 public:
  explicit ShellHosts(TfrmMain* form);
  ~ShellHosts();
  ShellHosts(const ShellHosts&) = delete;
  ShellHosts& operator=(const ShellHosts&) = delete;

 private:
  std::unique_ptr<TableViewHost> host_;
  std::unique_ptr<TableGeometry> geometry_;
  std::unique_ptr<TableDrawing> drawing_;
  std::unique_ptr<MainWindowUi> window_;
  std::unique_ptr<GameSounds> sounds_;
  std::unique_ptr<TutorNotifications> tutor_;
  std::unique_ptr<CardCounterNotifications> cardCounter_;
  std::unique_ptr<PauseScreenHost> pauseHost_;
  std::unique_ptr<PileCountHost> pileCountHost_;
  std::unique_ptr<ScopedAnimatedTableDrawing> animatedDrawing_;
  TableViewHost* previousHost_ = nullptr;
  // The engine's roles as they were before the form installed its own.
  struct EngineRoles {
    TableGeometry* geometry = nullptr;
    TableDrawing* drawing = nullptr;
    MainWindowUi* window = nullptr;
    GameSounds* sounds = nullptr;
    TutorNotifications* tutor = nullptr;
    CardCounterNotifications* cardCounter = nullptr;
  } previous_;
  PauseScreenHost* previousPauseHost_ = nullptr;
  PileCountHost* previousPileCountHost_ = nullptr;
};
