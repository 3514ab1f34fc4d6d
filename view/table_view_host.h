#pragma once
// What the table view needs of the main window and the screen: the window's
// sizes and toolbar panels, the chooser's preview picture, the board scroll
// bar, the game commands that follow the rules, advice and repaints. The
// shell wires the real main window at start-up (view/widgets helps with the
// widget parts); tests and tools wire their own. Until then a quiet stand-in
// holds a window of 1024 x 768 with the large toolbar showing, so headless
// code runs as is.
#include <array>
#include <string>

#include "view/board_scroll_bar_model.h"

struct CfgKey;

struct ToolbarPanel {
  bool visible = false;
  int top = 0;
  int height = 0;
};

// The main form's sizes as the layout reads them (outer size and client size).
struct MainFormMetrics {
  int width = 1024;
  int height = 768;
  int clientWidth = 1016;
  int clientHeight = 722;
  ToolbarPanel largeToolbar{true, 0, 34};  // pnlTB
  ToolbarPanel smallToolbar{};             // pnlTB1
};

// The main form of a given outer size: a frame of 4 pixels, caption and menu
// above the client area, the large toolbar at its top (as the stand-in's).
MainFormMetrics MainFormOfSize(int width, int height);

struct PictureSize {
  int width = 0;
  int height = 0;
};

// Commands of the main window whose state follows the current game's rules.
enum class MainCommand {
  Autoplay,          // the autoplay button and menu item (SetAutoplayButton)
  UndoRedo,          // undo and redo allowed (SetUndoRedoButtons)
  TutorSuggestMove,  // mnuTutorSuggestMove
  TutorDemo,         // mnuTutorDemo
  Save,              // mnuSave
  SaveSmallToolbar,  // tbSave1
  SnapshotPosition,  // mnuSnapshotPosition
  HoldAndExit,       // mnuHoldAndExit
  Customize,         // mnuCustomize
};
inline constexpr int kMainCommandCount = 9;

class TableViewHost {
 public:
  virtual ~TableViewHost() = default;

  virtual MainFormMetrics FormMetrics() const { return {}; }
  // The game chooser's preview picture imgGame (the play area while state::kGamePreview is 1).
  virtual PictureSize PreviewPicture() const { return {200, 150}; }
  // Colours the main window's display can show.
  virtual long long DisplayColorCount() const;
  // scrBarMain; the stand-in is a plain model of one.
  virtual BoardScrollBar& ScrollBar() { return scrollBar_; }

  // The advice box (text, its key of "Show_Messages", notebook page); nothing by default.
  virtual void ShowAdvice(const std::string& text, const CfgKey& key, int page) {}
  virtual void RepaintMainWindows() {}
  // Sets the card size from cfg_field::kCardSize and reloads the card
  // pictures; the stand-in only sets the size.
  virtual void ApplyCardSize();

  // Enabled states of the rule-dependent commands; the stand-in remembers them.
  virtual bool CommandEnabled(MainCommand command) const { return commands_[Index(command)]; }
  virtual void SetCommandEnabled(MainCommand command, bool enabled) { commands_[Index(command)] = enabled; }

  // The drawing and the main window's arrangement, which other parts own.
  virtual void ShowBackBuffer(bool scrollTwin) {}
  virtual void RedrawTable() {}
  virtual void ArrangeMainWindow() {}
  virtual void InvalidateTable() {}

 protected:
  static size_t Index(MainCommand command) { return static_cast<size_t>(command); }

 private:
  BoardScrollBar scrollBar_;
  std::array<bool, kMainCommandCount> commands_{};
};

// The host in force; never null.
TableViewHost& GetTableViewHost();
// Installs a host (null restores the stand-in); returns the old one.
TableViewHost* SetTableViewHost(TableViewHost* host);
