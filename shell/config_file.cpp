/*
 * Reads the saved preferences from the settings file at start-up and puts them in the shared
 * configuration store. LoadPreferenceSettings walks a table of keys in a fixed order, converts
 * each value by its store form, and calls hooks when the card size and toolbar choices are known.
 * RepairPreferenceSettings then works on the stored fields, replacing some zero or empty values.
 * The remaining two loaders leave the store alone and return plain structures for the caller to
 * apply.
 */
#include "shell/config_file.h"

#include <array>
#include <string>

#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "foundation/cfg_values.h"
#include "foundation/text_utils.h"

namespace {

// In the order start-up reads them. The toolbar keys take effect at once and
// have no place in the store.
constexpr std::array kStartupKeys = {
    &cfg_key::kShowToolTips,
    &cfg_key::kToolbarLarge,
    &cfg_key::kToolbarFlat,
    &cfg_key::kCardBack,
    &cfg_key::kCardSet,
    &cfg_key::kCardSize,
    &cfg_key::kBackgroundPicture,
    &cfg_key::kFixedBackgroundColour,
    &cfg_key::kBackgroundColour,
    &cfg_key::kDefaultBackground,
    &cfg_key::kFadeBackground,
    &cfg_key::kCustomizedBackground,
    &cfg_key::kCustomizedCardBack,
    &cfg_key::kCustomizedCardSet,
    &cfg_key::kGameNumber,
    &cfg_key::kGameName,
    &cfg_key::kShowTime,
    &cfg_key::kShowScore,
    &cfg_key::kCardsAnimate,
    &cfg_key::kCardsShadowed,
    &cfg_key::kIrregularPiles,
    &cfg_key::kAutomaticFaceUp,
    &cfg_key::kDealAnimation,
    &cfg_key::kRedealAnimation,
    &cfg_key::kLanguage,
    &cfg_key::kCardMoveSpeed,
    &cfg_key::kStatusBar,
    &cfg_key::kPlayer,
    &cfg_key::kUndoEnabled,
    &cfg_key::kConfirmQuitGame,
    &cfg_key::kConfirmHiScoreEntry,
    &cfg_key::kSoundsEnabled,
    &cfg_key::kSoundsAbout,
    &cfg_key::kSoundsAutoplay,
    &cfg_key::kSoundsCardDown,
    &cfg_key::kSoundsCardUp,
    &cfg_key::kSoundsNewHiScores,
    &cfg_key::kSoundsFaceUp,
    &cfg_key::kSoundsGameWon,
    &cfg_key::kSoundsHiScores,
    &cfg_key::kSoundsNewGame,
    &cfg_key::kSoundsPairing,
    &cfg_key::kSoundsRedeal,
    &cfg_key::kSoundsRedealWithoutAnimation,
    &cfg_key::kSoundsRedo,
    &cfg_key::kSoundsRestart,
    &cfg_key::kSoundsShuffle,
    &cfg_key::kSoundsSplash,
    &cfg_key::kSoundsStock,
    &cfg_key::kSoundsFoundation,
    &cfg_key::kSoundsTableau,
    &cfg_key::kSoundsUndo,
    &cfg_key::kRandomBackground,
    &cfg_key::kRandomCardSet,
    &cfg_key::kRandomCardBack,
    &cfg_key::kVertScrollBar,
    &cfg_key::kShowPilesSize,
    &cfg_key::kShowMainPopupMenu,
    &cfg_key::kShowPartialHiddenCard,
    &cfg_key::kRightClickToFoundations,
    &cfg_key::kRightClickToTableaus,
    &cfg_key::kDoubleClickToFoundations,
    &cfg_key::kDoubleClickToTableaus,
};

// The main window's first size: the screen less this much each way.
constexpr int kScreenMargin = 150;

}  // namespace

void LoadPreferenceSettings(const platform::IniFile& cfg, const PreferenceLoadHooks& hooks) {
  // Defaults that depend on what was read or on the screen.
  const std::string cardDefault = hooks.screenColors <= 256 ? "3" : "1";
  // Becomes the fallback for kCardsShadowed: when animation is stored as "N" and no shadow setting
  // exists, shadows fall back to "N" too.
  std::string animateValue = "Y";
  bool toolbarLarge = false;

  // The order of the table carries meaning: kCardsAnimate must come before kCardsShadowed, which
  // takes its value as a fallback, and kToolbarLarge before kToolbarFlat, which applies both.
  for (const CfgKey* key : kStartupKeys) {
    const CfgKey& k = *key;
    std::string fallback(k.defaultValue);
    // Keys are told apart by address, which works because the table holds pointers to the cfg_key
    // objects themselves; a copy of a key would not match.
    if (&k == &cfg_key::kCardSet) fallback = cardDefault;
    if (&k == &cfg_key::kCardsShadowed) fallback = animateValue;

    switch (k.form) {
      case CfgStoreForm::kText: {
        const std::string value = ReadSetting(cfg, k, fallback);
        SetCfgField(k.field, value);
        if (&k == &cfg_key::kCardsAnimate) animateValue = value;
        // Runs after the field is stored, so the hook can already read the new card size from the
        // store.
        if (&k == &cfg_key::kCardSize && hooks.afterCardSize) hooks.afterCardSize();
        break;
      }
      case CfgStoreForm::kNumber:
        // The fallback is text, and one that is not a number becomes 0.
        SetCfgField(k.field, IntToStr(ReadSettingInteger(cfg, k, StrToIntDef(fallback, 0))));
        break;
      case CfgStoreForm::kZeroPadded:
        // The field's own length sets the width, so 7 in a field of length 3 is stored as "007".
        SetCfgField(k.field, IntToStrZero(ReadSettingInteger(cfg, k, StrToIntDef(fallback, 0)), k.field.len));
        break;
      case CfgStoreForm::kNotEmptyFlag:
        // Read with an empty fallback instead of the key's default, so an absent key reaches
        // StoreSetting as empty text.
        StoreSetting(k, ReadSetting(cfg, k, ""));
        break;
      case CfgStoreForm::kNone:
        if (&k == &cfg_key::kToolbarLarge) {
          // Only remembered here; the size and the flat style are applied together once the flat
          // key is read.
          toolbarLarge = ReadSettingFlag(cfg, k);
        } else {
          // Any other key of this form lands here and is taken for the flat style, so a further
          // one added to the table needs a branch of its own.
          const bool flat = ReadSettingFlag(cfg, k);
          if (hooks.applyToolbars) hooks.applyToolbars(toolbarLarge, flat);
          if (hooks.afterToolbars) hooks.afterToolbars();
        }
        break;
    }
  }
  // "Background_Col" keeps the last custom colour whatever background was
  // chosen since; a fixed colour written after it is the choice in force, as
  // it was when chosen (the custom colour would cover it on the table).
  if (SettingExists(cfg, cfg_key::kFixedBackgroundColour) &&
      CfgNumber(cfg_field::kFixedBackgroundColour, 0) != 0)
    SetCfgField(cfg_field::kBackgroundColour, "0");
}

void RepairPreferenceSettings() {
  // The fallback of -1 keeps text that is not a number from being taken for 0; only a real zero is
  // replaced.
  if (CfgNumber(cfg_field::kCardBack, -1) == 0) SetCfgField(cfg_field::kCardBack, "001");
  // The zero may come from LoadPreferenceSettings, which writes "0" when a fixed colour is in
  // force. Called after it, this puts the button face colour in its place.
  if (CfgNumber(cfg_field::kBackgroundColour, -1) == 0)
    SetCfgField(cfg_field::kBackgroundColour, IntToStr(kButtonFaceColor));
  if (GetCfgField(cfg_field::kBackgroundPicture).empty()) SetCfgField(cfg_field::kBackgroundPicture, "0");
}

StartupSettings LoadStartupSettings(const platform::IniFile& cfg) {
  StartupSettings s;
  s.fastSearchType = ReadSettingInteger(cfg, cfg_key::kFastSearchType);
  s.disableStatistics = ReadSettingFlag(cfg, cfg_key::kStatisticsDisabled);
  s.cursor = ReadSettingInteger(cfg, cfg_key::kMousePointer);
  s.highlightMark = ReadSettingInteger(cfg, cfg_key::kHighlightFoundationsMark);
  s.randomGameType = ReadSettingInteger(cfg, cfg_key::kRandomGameType);
  s.autoplayAllGames = ReadSettingInteger(cfg, cfg_key::kAutoplayAllGames);
  s.autoplay = ReadSettingFlag(cfg, cfg_key::kAutoplaySwitch);
  return s;
}

MainWindowState LoadMainWindowState(const platform::IniFile& cfg, int screenWidth, int screenHeight) {
  MainWindowState s;
  s.left = ReadSettingInteger(cfg, cfg_key::kMainWindowLeft);
  s.top = ReadSettingInteger(cfg, cfg_key::kMainWindowTop);
  // The screen size matters only when no width is stored: a screen 1920 wide gives 1770, and one
  // 1080 high gives 930 below. A stored size is not fitted to the current screen here.
  s.width = ReadSettingInteger(cfg, cfg_key::kMainWindowWidth, screenWidth - kScreenMargin);
  s.height = ReadSettingInteger(cfg, cfg_key::kMainWindowHeight, screenHeight - kScreenMargin);
  s.maximized = ReadSettingFlag(cfg, cfg_key::kMainWindowMaximized);
  return s;
}
