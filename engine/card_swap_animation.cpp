#include "engine/card_swap_animation.h"

#include "engine/table_drawing.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/messages_delays.h"

void SwapCardsAnimated(int card, int pile, int x, int y) {
  (void)pile;  // the view draws the card where it lands, whatever its pile
  if (!CfgFlag(cfg_field::kCardsAnimate)) return;
  GetTableDrawing().AnimateCardMove(card, x, y, x - 30, y - 30, true);
  DelayTicks(10);
  GetTableDrawing().AnimateCardMove(card, x - 30, y - 30, x, y, true);
  GetTableDrawing().TableChanged();
  DelayTicks(50);
}
