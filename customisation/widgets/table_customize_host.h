#pragma once
// The table side of the customise dialog's host: the table is rebuilt and
// redrawn from the settings store on the back buffer and shown. The main
// window's side is the program's (its toolbars, panels, cursor and Autoplay
// menu), given as functions.
#include <functional>

#include "customisation/customize_values.h"

class TableCustomizeHost : public customize::CustomizeHost {
 public:
  void RebuildTable() override;
  void RedrawFoundationOneCards() override;
  void ApplyMainWindowOptions(bool toolbarLarge, bool toolbarFlat, bool showTime, bool showScore) override;
  void SetMainCursor(int cursorCode) override;
  void SyncAutoPlayMenu(int game) override;

  std::function<void(bool toolbarLarge, bool toolbarFlat, bool showTime, bool showScore)> applyMainWindowOptions;
  std::function<void(int cursorCode)> setMainCursor;
  std::function<void(int game)> syncAutoPlayMenu;
};
