#pragma once
// The keys of the settings file read and written by their names
// (foundation/cfg_keys.h). Writing a key that mirrors a field of the settings
// store sets that field too, in the form the store keeps: one write keeps
// the file and the store in step.
#include <string>
#include <string_view>

#include "foundation/cfg_keys.h"
#include "platform/ini_file.h"

// The value, or the key's default when the file does not hold it.
std::string ReadSetting(const platform::IniFile& cfg, const CfgKey& key);
// The same with a default worked out by the reader (a screen size, a place).
std::string ReadSetting(const platform::IniFile& cfg, const CfgKey& key, std::string_view fallback);
std::string ReadSetting(const platform::IniFile& cfg, const CfgNumberedKey& key, int number);
// Decimal, or hexadecimal after "0x" or "$"; the default when not a number.
int ReadSettingInteger(const platform::IniFile& cfg, const CfgKey& key);
int ReadSettingInteger(const platform::IniFile& cfg, const CfgKey& key, int fallback);
// On or off as the key's own reading of "Y" and "N" says.
bool ReadSettingFlag(const platform::IniFile& cfg, const CfgKey& key);
bool ReadSettingFlag(const platform::IniFile& cfg, const CfgNumberedKey& key, int number);
// What a missing key reads as, as a number.
int DefaultSettingInteger(const CfgKey& key);
bool SettingExists(const platform::IniFile& cfg, const CfgKey& key);
bool SettingExists(const platform::IniFile& cfg, const CfgNumberedKey& key, int number);

// The file's value, and the mirrored store field's (whatever the file write
// gives: the store holds what is in force now). False when the file could not
// be written.
bool WriteSetting(platform::IniFile& cfg, const CfgKey& key, std::string_view value);
bool WriteSettingInteger(platform::IniFile& cfg, const CfgKey& key, int value);
// "Y" or "N".
bool WriteSettingFlag(platform::IniFile& cfg, const CfgKey& key, bool on);
// The file alone, where the store keeps a value of its own (a choice that is
// stored only once confirmed, a colour kept for later).
bool WriteSettingFileOnly(platform::IniFile& cfg, const CfgKey& key, std::string_view value);
bool WriteSetting(platform::IniFile& cfg, const CfgNumberedKey& key, int number, std::string_view value);
bool WriteSettingFlag(platform::IniFile& cfg, const CfgNumberedKey& key, int number, bool on);
bool DeleteSetting(platform::IniFile& cfg, const CfgNumberedKey& key, int number);

// The mirrored store field set from a value as the file holds it; nothing for
// a key that mirrors none.
void StoreSetting(const CfgKey& key, std::string_view fileValue);
