#pragma once
// The main window behind the interfaces through which the engine and the view
// reach it: the view's host (form sizes, commands, drawing), the engine's
// window and screen, the play road's drawing, sounds and game flow, the
// pause screen, the pile-count tip and the animated drawing of the table. The
// form installs them while it lives and puts the quiet stand-ins back after.
#include <memory>

class TfrmMain;
class EngineUi;
class PlayUi;
class TableViewHost;
class PauseScreenHost;
class PileCountHost;
class ScopedAnimatedTableDrawing;

class ShellHosts {
 public:
  explicit ShellHosts(TfrmMain* form);
  ~ShellHosts();
  ShellHosts(const ShellHosts&) = delete;
  ShellHosts& operator=(const ShellHosts&) = delete;

 private:
  std::unique_ptr<TableViewHost> host_;
  std::unique_ptr<EngineUi> engineUi_;
  std::unique_ptr<PlayUi> playUi_;
  std::unique_ptr<PauseScreenHost> pauseHost_;
  std::unique_ptr<PileCountHost> pileCountHost_;
  std::unique_ptr<ScopedAnimatedTableDrawing> animatedDrawing_;
  TableViewHost* previousHost_ = nullptr;
  EngineUi* previousEngineUi_ = nullptr;
  PlayUi* previousPlayUi_ = nullptr;
  PauseScreenHost* previousPauseHost_ = nullptr;
  PileCountHost* previousPileCountHost_ = nullptr;
};
