// The settings file: the INI reader and the start-up reads of the
// preferences into the settings store.
#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "fuzz/fuzz_support.h"
#include "platform/ini_file.h"
#include "shell/config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::PrepareWorkspace(false);
  fuzzing::PutInput("Cfg.dat", data, size);
  const platform::IniFile cfg(cfg_key::kFile);
  for (const std::string& section : cfg.ReadSections()) {
    for (const std::string& key : cfg.ReadSection(section)) cfg.ReadInteger(section, key, 0);
  }
  LoadPreferenceSettings(cfg);
  RepairPreferenceSettings();
  LoadStartupSettings(cfg);
  LoadMainWindowState(cfg, 1024, 768);
  return 0;
}
