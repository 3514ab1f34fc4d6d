#pragma once
// The player's own backgrounds: section "Customized backgrounds" of
// "DATA\Cfg.dat", keys "Background" + a 3-digit index from 000 on without
// gaps, each value the display text of a picture file ("sea.jpg (C:\Pictures\)").
#include <string>
#include <vector>

#include "platform/ini_file.h"

namespace customize {

// The texts from index 000 up to the first missing or empty one, trailing
// blanks cut.
std::vector<std::string> ReadCustomBackgrounds(const platform::IniFile& cfg);
// Stores the text at the lowest index whose value is empty; false when the
// file could not be written.
bool AddCustomBackground(platform::IniFile& cfg, const std::string& text);
// Drops every entry equal to the text and closes the gaps; false when the
// file could not be written.
bool DeleteCustomBackground(platform::IniFile& cfg, const std::string& text);

}  // namespace customize
