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
  CfgField field;
};

// The toolbar keys take effect at once and have no place in the store.
constexpr CfgField kNotStored{};

// In the order start-up reads them.
constexpr std::array kPreferenceKeys = {
    PreferenceKey{"Show_ToolTips", Kind::Text, "Y", cfg_field::kShowToolTips},
    PreferenceKey{"ToolBar_Large", Kind::Toolbar, "N", kNotStored},
    PreferenceKey{"ToolBar_Flat", Kind::Toolbar, "Y", kNotStored},
    PreferenceKey{"Back_Card", Kind::ZeroPadded, "11", cfg_field::kCardBack},
    PreferenceKey{"Card", Kind::ZeroPadded, nullptr, cfg_field::kCardSet},
    PreferenceKey{"Card_Size", Kind::Text, "B", cfg_field::kCardSize},
    PreferenceKey{"Background_bmp", Kind::Text, "", cfg_field::kBackgroundPicture},
    PreferenceKey{"Background_Fixed_Col", Kind::Number, "32768", cfg_field::kFixedBackgroundColour},
    PreferenceKey{"Background_Col", Kind::Number, "-2147483633", cfg_field::kBackgroundColour},
    PreferenceKey{"Background_def", Kind::Text, "N", cfg_field::kDefaultBackground},
    PreferenceKey{"Fade_Background", Kind::Text, "Y", cfg_field::kFadeBackground},
    PreferenceKey{"Customized_Background", Kind::NotEmptyFlag, "", cfg_field::kCustomizedBackground},
    PreferenceKey{"Customized_Deck", Kind::NotEmptyFlag, "", cfg_field::kCustomizedCardBack},
    PreferenceKey{"Customized_Cards_Set", Kind::NotEmptyFlag, "", cfg_field::kCustomizedCardSet},
    PreferenceKey{"Game", Kind::ZeroPadded, "1", cfg_field::kGameNumber},
    PreferenceKey{"Game_name", Kind::Text, "Freecell", cfg_field::kGameName},
    PreferenceKey{"Show_Time", Kind::Text, "Y", cfg_field::kShowTime},
    PreferenceKey{"Show_Score", Kind::Text, "Y", cfg_field::kShowScore},
    PreferenceKey{"Cards_Animate", Kind::Text, "Y", cfg_field::kCardsAnimate},
    PreferenceKey{"Cards_Shadowed", Kind::Text, nullptr, cfg_field::kCardsShadowed},
    PreferenceKey{"Piles_TT", Kind::Text, "N", cfg_field::kIrregularPiles},
    PreferenceKey{"Automatic_FaceUp", Kind::Text, "Y", cfg_field::kAutomaticFaceUp},
    PreferenceKey{"Deal_Animation", Kind::Text, "Y", cfg_field::kDealAnimation},
    PreferenceKey{"Redeal_Animation", Kind::Text, "Y", cfg_field::kRedealAnimation},
    PreferenceKey{"Language", Kind::Number, "20000", cfg_field::kLanguage},
    PreferenceKey{"Speed_Move_Card", Kind::ZeroPadded, "10", cfg_field::kCardMoveSpeed},
    PreferenceKey{"StatusBar", Kind::Text, "N", cfg_field::kStatusBar},
    PreferenceKey{"UserDefault", Kind::Text, "", cfg_field::kPlayer},
    PreferenceKey{"Undo_Enabled", Kind::Text, "0", cfg_field::kUndoEnabled},
    PreferenceKey{"ConfirmQuitGame", Kind::Text, "N", cfg_field::kConfirmQuitGame},
    PreferenceKey{"ConfirmEnterHiScores", Kind::Text, "Y", cfg_field::kConfirmHiScoreEntry},
    PreferenceKey{"Sounds_Enabled", Kind::Text, "Y", cfg_field::kSoundsEnabled},
    PreferenceKey{"Sounds_About", Kind::Text, "Y", cfg_field::kSoundsAbout},
    PreferenceKey{"Sounds_Autoplay", Kind::Text, "Y", cfg_field::kSoundsAutoplay},
    PreferenceKey{"Sounds_CardDown", Kind::Text, "Y", cfg_field::kSoundsCardDown},
    PreferenceKey{"Sounds_CardUp", Kind::Text, "Y", cfg_field::kSoundsCardUp},
    PreferenceKey{"Sounds_NewHiScores", Kind::Text, "Y", cfg_field::kSoundsNewHiScores},
    PreferenceKey{"Sounds_FaceUp", Kind::Text, "Y", cfg_field::kSoundsFaceUp},
    PreferenceKey{"Sounds_GameWon", Kind::Text, "Y", cfg_field::kSoundsGameWon},
    PreferenceKey{"Sounds_HiScores", Kind::Text, "Y", cfg_field::kSoundsHiScores},
    PreferenceKey{"Sounds_NewGame", Kind::Text, "Y", cfg_field::kSoundsNewGame},
    PreferenceKey{"Sounds_Pairing", Kind::Text, "Y", cfg_field::kSoundsPairing},
    PreferenceKey{"Sounds_Redeal", Kind::Text, "Y", cfg_field::kSoundsRedeal},
    PreferenceKey{"Sounds_Redeal_Without_Animation", Kind::Text, "Y", cfg_field::kSoundsRedealWithoutAnimation},
    PreferenceKey{"Sounds_Redo", Kind::Text, "Y", cfg_field::kSoundsRedo},
    PreferenceKey{"Sounds_Restart", Kind::Text, "Y", cfg_field::kSoundsRestart},
    PreferenceKey{"Sounds_Shuffle", Kind::Text, "Y", cfg_field::kSoundsShuffle},
    PreferenceKey{"Sounds_Splash", Kind::Text, "Y", cfg_field::kSoundsSplash},
    PreferenceKey{"Sounds_Stock", Kind::Text, "Y", cfg_field::kSoundsStock},
    PreferenceKey{"Sounds_Foundation", Kind::Text, "Y", cfg_field::kSoundsFoundation},
    PreferenceKey{"Sounds_Tableau", Kind::Text, "Y", cfg_field::kSoundsTableau},
    PreferenceKey{"Sounds_Undo", Kind::Text, "Y", cfg_field::kSoundsUndo},
    PreferenceKey{"Random_Background", Kind::Text, "N", cfg_field::kRandomBackground},
    PreferenceKey{"Random_Card", Kind::Text, "N", cfg_field::kRandomCardSet},
    PreferenceKey{"Random_Deck", Kind::Text, "N", cfg_field::kRandomCardBack},
    PreferenceKey{"VertScrollBar", Kind::Text, "Y", cfg_field::kVertScrollBar},
    PreferenceKey{"ShowPilesSize", Kind::Text, "N", cfg_field::kShowPilesSize},
    PreferenceKey{"Show_Main_Popup_Menu", Kind::Text, "Y", cfg_field::kShowMainPopupMenu},
    PreferenceKey{"Show_Partial_Hidden_Card", Kind::Text, "Y", cfg_field::kShowPartialHiddenCard},
    PreferenceKey{"RightClick_To_Foundations", Kind::Text, "Y", cfg_field::kRightClickToFoundations},
    PreferenceKey{"RightClick_To_Tableaus", Kind::Text, "Y", cfg_field::kRightClickToTableaus},
    PreferenceKey{"DoubleClick_To_Foundations", Kind::Text, "Y", cfg_field::kDoubleClickToFoundations},
    PreferenceKey{"DoubleClick_To_Tableaus", Kind::Text, "N", cfg_field::kDoubleClickToTableaus},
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
        SetCfgField(k.field, value);
        if (key == "Cards_Animate") animateValue = value;
        if (key == "Card_Size" && hooks.afterCardSize) hooks.afterCardSize();
        break;
      }
      case Kind::Number:
        SetCfgField(k.field, IntToStr(cfg.ReadInteger(kSection, key, StrToIntDef(fallback, 0))));
        break;
      case Kind::ZeroPadded:
        SetCfgField(k.field, IntToStrZero(cfg.ReadInteger(kSection, key, StrToIntDef(fallback, 0)), k.field.len));
        break;
      case Kind::NotEmptyFlag:
        SetCfgField(k.field, cfg.ReadString(kSection, key, "").empty() ? "N" : "Y");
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
  if (StrToIntDef(GetCfgField(cfg_field::kCardBack), -1) == 0) SetCfgField(cfg_field::kCardBack, "001");
  if (StrToIntDef(GetCfgField(cfg_field::kBackgroundColour), -1) == 0)
    SetCfgField(cfg_field::kBackgroundColour, IntToStr(kButtonFaceColor));
  if (GetCfgField(cfg_field::kBackgroundPicture).empty()) SetCfgField(cfg_field::kBackgroundPicture, "0");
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
