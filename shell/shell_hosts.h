#pragma once
// The main window behind the interfaces through which the engine and the view
// reach it: the view's host (form sizes, commands, drawing), the engine's
// window and screen, and the play road's drawing, sounds and game flow. The
// form installs them while it lives and puts the quiet stand-ins back after.
#include <memory>

class TfrmMain;
class EngineUi;
class PlayUi;
class TableViewHost;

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
  TableViewHost* previousHost_ = nullptr;
  EngineUi* previousEngineUi_ = nullptr;
  PlayUi* previousPlayUi_ = nullptr;
};
