#include "engine/running_score.h"

#include "engine/main_window_ui.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/text_utils.h"

int GetRunningScore() { return CfgNumber(cfg_field::kGameScore, 0); }

void StoreRunningScore(int total) {
  SetCfgField(cfg_field::kGameScore, IntToStr(total));
  GetMainWindowUi().ShowRunningScore(total);
}
