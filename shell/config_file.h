#pragma once
// The "Preference" section of "DATA\Cfg.dat" read into the settings store at
// start-up: which key goes to which position, its default, and how its value
// is turned into the stored text.
#include <functional>

#include "platform/ini_file.h"

// The class library's system button-face colour, the default background colour.
inline constexpr long long kButtonFaceColor = -2147483633LL;

struct PreferenceLoadHooks {
  // Between the reads, as start-up does them: the toolbars are switched as soon
  // as their two keys are read; the low-colour advice follows; after the card
  // size, a card set whose pictures are missing falls back to the first set.
  std::function<void(bool large, bool flat)> applyToolbars;
  std::function<void()> afterToolbars;
  std::function<void()> afterCardSize;
  // Colours the screen shows: 256 or fewer make card set 3 the default.
  long long screenColors = 16777216;
};

// Reads every key of the "Preference" table, in order, into the settings store.
void LoadPreferenceSettings(const platform::IniFile& cfg, const PreferenceLoadHooks& hooks = {});

// The repairs start-up makes after the reads: card back 0 becomes "001",
// background colour 0 the button-face colour, no background picture "0".
void RepairPreferenceSettings();

// The other keys start-up reads (sections "Settings" and "Preference").
struct StartupSettings {
  int fastSearchType = 0;     // "Settings"/"Games_Fast_Search_Type": state::kFastSearchType
  bool disableStatistics = false;  // "Disable_Statistics" "Y": state::kStatisticsDisabled = 1
  int cursor = 10;            // "Cursor": pointer index 10..15
  int highlightMark = 0;      // "HighLights_Foundations_Mark": state::kHighlightFoundations
  int randomGameType = 2;     // "Settings"/"Random_Game_Type": state::kRandomGameType
  int autoplayAllGames = 1;   // "AutoPlay_All_Games": state::kAutoplayAllGames
  bool autoplay = true;       // "AutoPlay" "Y" (one choice for all games)
};
StartupSettings LoadStartupSettings(const platform::IniFile& cfg);

// Where the main window was: position, size, maximised.
struct MainWindowState {
  int left = 50, top = 50, width = 0, height = 0;
  bool maximized = true;
};
// Defaults: 50, 50 and the screen less 150 each way, maximised.
MainWindowState LoadMainWindowState(const platform::IniFile& cfg, int screenWidth, int screenHeight);
