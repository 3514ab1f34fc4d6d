#include "shell/config_file.h"

#include <array>
#include <string>

#include "foundation/cfg_record.h"
#include "foundation/text_utils.h"

namespace {

enum class Kind {
  Text,          // the value as written
  Number,        // an integer, stored as its decimal text
  ZeroPadded,    // an integer, stored zero-padded to the field's width
  NotEmptyFlag,  // "Y" when the value is not empty, else "N"
  Toolbar,       // applied at once, not stored
};

struct PreferenceKey {
  const char* key;
  Kind kind;
  const char* defaultValue;
  int pos;
  int width;
};

// In the order start-up reads them.
constexpr std::array kPreferenceKeys = {
    PreferenceKey{"Show_ToolTips", Kind::Text, "Y", 244, 1},
    PreferenceKey{"ToolBar_Large", Kind::Toolbar, "N", 0, 0},
    PreferenceKey{"ToolBar_Flat", Kind::Toolbar, "Y", 0, 0},
    PreferenceKey{"Back_Card", Kind::ZeroPadded, "11", 21, 3},
    PreferenceKey{"Card", Kind::ZeroPadded, nullptr, 24, 3},
    PreferenceKey{"Card_Size", Kind::Text, "B", 128, 1},
    PreferenceKey{"Background_bmp", Kind::Text, "", 43, 4},
    PreferenceKey{"Background_Fixed_Col", Kind::Number, "32768", 47, 15},
    PreferenceKey{"Background_Col", Kind::Number, "-2147483633", 28, 15},
    PreferenceKey{"Background_def", Kind::Text, "N", 27, 1},
    PreferenceKey{"Fade_Background", Kind::Text, "Y", 135, 1},
    PreferenceKey{"Customized_Background", Kind::NotEmptyFlag, "", 246, 1},
    PreferenceKey{"Customized_Deck", Kind::NotEmptyFlag, "", 256, 1},
    PreferenceKey{"Customized_Cards_Set", Kind::NotEmptyFlag, "", 257, 1},
    PreferenceKey{"Game", Kind::ZeroPadded, "1", 62, 4},
    PreferenceKey{"Game_name", Kind::Text, "Freecell", 189, 50},
    PreferenceKey{"Show_Time", Kind::Text, "Y", 66, 1},
    PreferenceKey{"Show_Score", Kind::Text, "Y", 136, 1},
    PreferenceKey{"Cards_Animate", Kind::Text, "Y", 67, 1},
    PreferenceKey{"Cards_Shadowed", Kind::Text, nullptr, 178, 1},
    PreferenceKey{"Piles_TT", Kind::Text, "N", 179, 1},
    PreferenceKey{"Automatic_FaceUp", Kind::Text, "Y", 239, 1},
    PreferenceKey{"Deal_Animation", Kind::Text, "Y", 241, 1},
    PreferenceKey{"Redeal_Animation", Kind::Text, "Y", 242, 1},
    PreferenceKey{"Language", Kind::Number, "20000", 68, 6},
    PreferenceKey{"Speed_Move_Card", Kind::ZeroPadded, "10", 74, 2},
    PreferenceKey{"StatusBar", Kind::Text, "N", 76, 1},
    PreferenceKey{"UserDefault", Kind::Text, "", 77, 30},
    PreferenceKey{"Undo_Enabled", Kind::Text, "0", 137, 1},
    PreferenceKey{"ConfirmQuitGame", Kind::Text, "N", 185, 1},
    PreferenceKey{"ConfirmEnterHiScores", Kind::Text, "Y", 186, 1},
    PreferenceKey{"Sounds_Enabled", Kind::Text, "Y", 141, 1},
    PreferenceKey{"Sounds_About", Kind::Text, "Y", 142, 1},
    PreferenceKey{"Sounds_Autoplay", Kind::Text, "Y", 143, 1},
    PreferenceKey{"Sounds_CardDown", Kind::Text, "Y", 181, 1},
    PreferenceKey{"Sounds_CardUp", Kind::Text, "Y", 182, 1},
    PreferenceKey{"Sounds_NewHiScores", Kind::Text, "Y", 174, 1},
    PreferenceKey{"Sounds_FaceUp", Kind::Text, "Y", 180, 1},
    PreferenceKey{"Sounds_GameWon", Kind::Text, "Y", 144, 1},
    PreferenceKey{"Sounds_HiScores", Kind::Text, "Y", 171, 1},
    PreferenceKey{"Sounds_NewGame", Kind::Text, "Y", 145, 1},
    PreferenceKey{"Sounds_Pairing", Kind::Text, "Y", 175, 1},
    PreferenceKey{"Sounds_Redeal", Kind::Text, "Y", 183, 1},
    PreferenceKey{"Sounds_Redeal_Without_Animation", Kind::Text, "Y", 252, 1},
    PreferenceKey{"Sounds_Redo", Kind::Text, "Y", 146, 1},
    PreferenceKey{"Sounds_Restart", Kind::Text, "Y", 147, 1},
    PreferenceKey{"Sounds_Shuffle", Kind::Text, "Y", 149, 1},
    PreferenceKey{"Sounds_Splash", Kind::Text, "Y", 148, 1},
    PreferenceKey{"Sounds_Stock", Kind::Text, "Y", 176, 1},
    PreferenceKey{"Sounds_Foundation", Kind::Text, "Y", 184, 1},
    PreferenceKey{"Sounds_Tableau", Kind::Text, "Y", 177, 1},
    PreferenceKey{"Sounds_Undo", Kind::Text, "Y", 151, 1},
    PreferenceKey{"Random_Background", Kind::Text, "N", 152, 1},
    PreferenceKey{"Random_Card", Kind::Text, "N", 187, 1},
    PreferenceKey{"Random_Deck", Kind::Text, "N", 188, 1},
    PreferenceKey{"VertScrollBar", Kind::Text, "Y", 243, 1},
    PreferenceKey{"ShowPilesSize", Kind::Text, "N", 245, 1},
    PreferenceKey{"Show_Main_Popup_Menu", Kind::Text, "Y", 253, 1},
    PreferenceKey{"Show_Partial_Hidden_Card", Kind::Text, "Y", 255, 1},
    PreferenceKey{"RightClick_To_Foundations", Kind::Text, "Y", 247, 1},
    PreferenceKey{"RightClick_To_Tableaus", Kind::Text, "Y", 248, 1},
    PreferenceKey{"DoubleClick_To_Foundations", Kind::Text, "Y", 249, 1},
    PreferenceKey{"DoubleClick_To_Tableaus", Kind::Text, "N", 251, 1},
};

constexpr const char* kSection = "Preference";

}  // namespace

void LoadPreferenceSettings(const platform::IniFile& cfg, const PreferenceLoadHooks& hooks) {
  // Defaults that depend on what was read or on the screen.
  const std::string cardDefault = hooks.screenColors <= 256 ? "3" : "1";
  std::string animateValue = "Y";
  bool toolbarLarge = false;

  for (const PreferenceKey& k : kPreferenceKeys) {
    const std::string key = k.key;
    std::string fallback = k.defaultValue ? k.defaultValue : "";
    if (key == "Card") fallback = cardDefault;
    if (key == "Cards_Shadowed") fallback = animateValue;

    switch (k.kind) {
      case Kind::Text: {
        const std::string value = cfg.ReadString(kSection, key, fallback);
        SetCfgField(k.pos, k.width, value);
        if (key == "Cards_Animate") animateValue = value;
        if (key == "Card_Size" && hooks.afterCardSize) hooks.afterCardSize();
        break;
      }
      case Kind::Number:
        SetCfgField(k.pos, k.width, IntToStr(cfg.ReadInteger(kSection, key, StrToIntDef(fallback, 0))));
        break;
      case Kind::ZeroPadded:
        SetCfgField(k.pos, k.width, IntToStrZero(cfg.ReadInteger(kSection, key, StrToIntDef(fallback, 0)), k.width));
        break;
      case Kind::NotEmptyFlag:
        SetCfgField(k.pos, k.width, cfg.ReadString(kSection, key, "").empty() ? "N" : "Y");
        break;
      case Kind::Toolbar:
        if (key == "ToolBar_Large") {
          toolbarLarge = cfg.ReadString(kSection, key, fallback) == "Y";
        } else {
          const bool flat = cfg.ReadString(kSection, key, fallback) == "Y";
          if (hooks.applyToolbars) hooks.applyToolbars(toolbarLarge, flat);
          if (hooks.afterToolbars) hooks.afterToolbars();
        }
        break;
    }
  }
}

void RepairPreferenceSettings() {
  if (StrToIntDef(GetCfgField(21, 3), -1) == 0) SetCfgField(21, 3, "001");
  if (StrToIntDef(GetCfgField(28, 15), -1) == 0) SetCfgField(28, 15, IntToStr(kButtonFaceColor));
  if (GetCfgField(43, 4).empty()) SetCfgField(43, 4, "0");
}

StartupSettings LoadStartupSettings(const platform::IniFile& cfg) {
  StartupSettings s;
  s.fastSearchType = cfg.ReadInteger("Settings", "Games_Fast_Search_Type", 0);
  s.disableStatistics = cfg.ReadString(kSection, "Disable_Statistics", "N") == "Y";
  s.cursor = cfg.ReadInteger(kSection, "Cursor", 10);
  s.highlightMark = cfg.ReadInteger(kSection, "HighLights_Foundations_Mark", 0);
  s.randomGameType = cfg.ReadInteger("Settings", "Random_Game_Type", 2);
  s.autoplayAllGames = cfg.ReadInteger(kSection, "AutoPlay_All_Games", 1);
  s.autoplay = cfg.ReadString(kSection, "AutoPlay", "Y") == "Y";
  return s;
}

MainWindowState LoadMainWindowState(const platform::IniFile& cfg, int screenWidth, int screenHeight) {
  MainWindowState s;
  s.left = cfg.ReadInteger(kSection, "MainWindowState_Left", 50);
  s.top = cfg.ReadInteger(kSection, "MainWindowState_Top", 50);
  s.width = cfg.ReadInteger(kSection, "MainWindowState_Width", screenWidth - 150);
  s.height = cfg.ReadInteger(kSection, "MainWindowState_Height", screenHeight - 150);
  s.maximized = cfg.ReadString(kSection, "MainWindowState_Maximized", "Y") == "Y";
  return s;
}
