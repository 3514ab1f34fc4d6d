/*
 * Applies changed settings to the table in a fixed order: card choices, size, layout, then drawing
 * off screen and showing the result. Requests for the main window are passed to functions supplied
 * by the program.
 */
#include "customisation/widgets/table_customize_host.h"

#include "engine/main_game.h"
#include "foundation/widgets/main_windows.h"
#include "view/back_buffer.h"
#include "view/card_drawing.h"
#include "view/card_images.h"
#include "view/drag_image.h"
#include "view/pile_markers.h"
#include "view/table_background.h"
#include "view/table_layout.h"
#include "view/table_pictures.h"
#include "view/table_window.h"

void TableCustomizeHost::RebuildTable() {
  // "OK" may have changed "Cards_Shadowed"; a preview or "Cancel" leaves it.
  ApplyCardShadowSetting();
  ApplyCardBackChoice();
  // A size chosen here must fit the screen as a size chosen with the game.
  FitCardSize();
  SetPileOffsetsForCardSize();
  ApplyCardSize();
  ComputeTableLayout();
  // A reference, so both drawing calls work on the shared back buffer that is shown afterwards.
  QImage& buffer = Pictures().backBuffer;
  DrawTableBackground(buffer);
  DrawTable(buffer, false);
  ShowBackBuffer();
  RepaintMainWindows();
}

void TableCustomizeHost::RedrawFoundationOneCards() {
  ::RedrawFoundationOneCards(Pictures().backBuffer, false);
  ::RedrawFoundationOneCards(WindowCanvas(), true);
}

void TableCustomizeHost::ApplyMainWindowOptions(bool toolbarLarge, bool toolbarFlat, bool showTime, bool showScore) {
  // Calling an empty std::function throws, so each forwarder tests its own first and does nothing
  // when none was given.
  if (applyMainWindowOptions) applyMainWindowOptions(toolbarLarge, toolbarFlat, showTime, showScore);
}

void TableCustomizeHost::SetMainCursor(int cursorCode) {
  if (setMainCursor) setMainCursor(cursorCode);
}

void TableCustomizeHost::SyncAutoPlayMenu(int game) {
  if (syncAutoPlayMenu) syncAutoPlayMenu(game);
}
