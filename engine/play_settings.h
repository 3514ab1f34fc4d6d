#pragma once
// "Y"/"N" switches of the settings store read on the mouse road.
#include "foundation/cfg_fields.h"

namespace play_setting {
// The one-character setting is "Y".
bool IsOn(CfgField flag);
// ... is anything but "N".
bool IsNotOff(CfgField flag);
}  // namespace play_setting
