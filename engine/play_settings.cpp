#include "engine/play_settings.h"

#include "foundation/cfg_record.h"

bool play_setting::IsOn(CfgField flag) { return GetCfgField(flag) == "Y"; }
bool play_setting::IsNotOff(CfgField flag) { return GetCfgField(flag) != "N"; }
