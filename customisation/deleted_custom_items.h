#pragma once
// A player's card set, card back or background deleted while it is in force:
// the built-in item that takes its place. Whatever names the deleted item
// (the settings store after "Apply", the configuration file since an earlier
// "OK") names the replacement from then on, so that no start and no redraw
// looks for the file that is gone.
#include <string>
#include <utility>
#include <vector>

#include "customisation/customize_values.h"
#include "foundation/cfg_fields.h"
#include "platform/ini_file.h"

namespace customize {

struct DeletedItemReplacement {
  // The store's fields of the replacement, whether or not the store named
  // the deleted item.
  std::vector<std::pair<CfgField, std::string>> fields;
  bool inStore = false;  // the store named the item: its fields now name the replacement
  bool onDisk = false;   // the file named the item: its keys now name the replacement
};

// `applied` is what "Apply" last put on the table (the name of a player's
// item is only there); `cfg` the configuration file, rewritten where it
// names the item.
DeletedItemReplacement ReplaceDeletedCustomItem(CustomItemKind kind, const std::string& name,
                                                const CustomizeValues& applied, platform::IniFile& cfg);

}  // namespace customize
