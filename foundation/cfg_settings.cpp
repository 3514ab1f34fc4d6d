#include "foundation/cfg_settings.h"

#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/text_utils.h"

std::string CfgNumberedKey::At(int number) const { return std::string(prefix) + IntToStrZero(number, digits); }

std::string ReadSetting(const platform::IniFile& cfg, const CfgKey& key) {
  return cfg.ReadString(key.section, key.name, key.defaultValue);
}

std::string ReadSetting(const platform::IniFile& cfg, const CfgKey& key, std::string_view fallback) {
  return cfg.ReadString(key.section, key.name, fallback);
}

std::string ReadSetting(const platform::IniFile& cfg, const CfgNumberedKey& key, int number) {
  return cfg.ReadString(key.section, key.At(number), key.defaultValue);
}

int DefaultSettingInteger(const CfgKey& key) { return StrToIntDef(key.defaultValue, 0); }

int ReadSettingInteger(const platform::IniFile& cfg, const CfgKey& key) {
  return cfg.ReadInteger(key.section, key.name, DefaultSettingInteger(key));
}

int ReadSettingInteger(const platform::IniFile& cfg, const CfgKey& key, int fallback) {
  return cfg.ReadInteger(key.section, key.name, fallback);
}

namespace {

bool FlagOf(std::string_view value, CfgFlagReading reading) {
  return reading == CfgFlagReading::kUnlessN ? value != "N" : value == "Y";
}

std::string_view FlagText(bool on) { return on ? "Y" : "N"; }

}  // namespace

bool ReadSettingFlag(const platform::IniFile& cfg, const CfgKey& key) {
  return FlagOf(ReadSetting(cfg, key), key.flag);
}

bool ReadSettingFlag(const platform::IniFile& cfg, const CfgNumberedKey& key, int number) {
  return FlagOf(ReadSetting(cfg, key, number), key.flag);
}

bool SettingExists(const platform::IniFile& cfg, const CfgKey& key) { return cfg.ValueExists(key.section, key.name); }

bool SettingExists(const platform::IniFile& cfg, const CfgNumberedKey& key, int number) {
  return cfg.ValueExists(key.section, key.At(number));
}

void StoreSetting(const CfgKey& key, std::string_view fileValue) {
  switch (key.form) {
    case CfgStoreForm::kNone:
      return;
    case CfgStoreForm::kText:
      SetCfgField(key.field, fileValue);
      return;
    case CfgStoreForm::kNumber:
      SetCfgField(key.field, IntToStr(StrToIntDef(fileValue, 0)));
      return;
    case CfgStoreForm::kZeroPadded:
      SetCfgField(key.field, IntToStrZero(StrToIntDef(fileValue, 0), key.field.len));
      return;
    case CfgStoreForm::kNotEmptyFlag:
      SetCfgFlag(key.field, !fileValue.empty());
      return;
  }
}

bool WriteSetting(platform::IniFile& cfg, const CfgKey& key, std::string_view value) {
  StoreSetting(key, value);
  return WriteSettingFileOnly(cfg, key, value);
}

bool WriteSettingInteger(platform::IniFile& cfg, const CfgKey& key, int value) {
  return WriteSetting(cfg, key, IntToStr(value));
}

bool WriteSettingFlag(platform::IniFile& cfg, const CfgKey& key, bool on) {
  return WriteSetting(cfg, key, FlagText(on));
}

bool WriteSettingFileOnly(platform::IniFile& cfg, const CfgKey& key, std::string_view value) {
  return cfg.WriteString(key.section, key.name, value);
}

bool WriteSetting(platform::IniFile& cfg, const CfgNumberedKey& key, int number, std::string_view value) {
  return cfg.WriteString(key.section, key.At(number), value);
}

bool WriteSettingFlag(platform::IniFile& cfg, const CfgNumberedKey& key, int number, bool on) {
  return WriteSetting(cfg, key, number, FlagText(on));
}

bool DeleteSetting(platform::IniFile& cfg, const CfgNumberedKey& key, int number) {
  return cfg.DeleteKey(key.section, key.At(number));
}
