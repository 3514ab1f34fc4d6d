#pragma once
// The keys of the settings file, each named once: its section, its name, what
// it reads as when missing, and the settings-store field it mirrors, if any,
// with the form its value takes there. Everything that reads or writes the
// file goes through these names (foundation/cfg_settings.h); no key, section
// or the file's own name is spelled anywhere else (scripts/check-named-settings).
// Keys are matched without regard to case; each is spelled here as it is
// written, so a key added to a file reads as it always has.
#include <string>
#include <string_view>

#include "foundation/cfg_fields.h"

// How a file value becomes the text of the store field the key mirrors.
enum class CfgStoreForm {
  kNone,          // the key mirrors no field
  kText,          // the value as written
  kNumber,        // an integer, as its decimal text
  kZeroPadded,    // an integer, zero-padded to the field's width
  kNotEmptyFlag,  // "Y" when the value is not empty, else "N"
};

// When a "Y"/"N" key reads as on.
enum class CfgFlagReading {
  kWhenY,    // only "Y" is on
  kUnlessN,  // anything but "N" is on
};

struct CfgKey {
  std::string_view section;
  std::string_view name;
  // What a missing key reads as; empty where the reader works the default out
  // at the time (a screen size, a window's own place).
  std::string_view defaultValue;
  CfgField field{};
  CfgStoreForm form = CfgStoreForm::kNone;
  CfgFlagReading flag = CfgFlagReading::kWhenY;
};

// A run of keys told apart by a zero-padded number: "User001", "User002"...
struct CfgNumberedKey {
  std::string_view section;
  std::string_view prefix;
  int digits;
  std::string_view defaultValue;
  CfgFlagReading flag = CfgFlagReading::kWhenY;
  std::string At(int number) const;
};

namespace cfg_key {

// The settings file, relative to the program folder.
inline constexpr std::string_view kFile = "DATA\\Cfg.dat";

// Sections.
inline constexpr std::string_view kPreference = "Preference";
inline constexpr std::string_view kSettings = "Settings";
inline constexpr std::string_view kParameters = "Parameters";
inline constexpr std::string_view kUsers = "Users";
inline constexpr std::string_view kAutoplay = "Autoplay";
inline constexpr std::string_view kShowMessages = "Show_Messages";  // advice the player asked not to see again
inline constexpr std::string_view kFavoriteGames = "Favorite Games";
inline constexpr std::string_view kOldFavoriteGames = "Favourite Games";  // before the folders; moved at start
inline constexpr std::string_view kRecentDealNumbers = "Game_Numbers";
inline constexpr std::string_view kLastPlayedGames = "Last Played Games";
inline constexpr std::string_view kCustomBackgrounds = "Customized backgrounds";

using F = CfgStoreForm;
using On = CfgFlagReading;

// ---- Section "Preference": the values start-up reads into the store ----
// Cards and table appearance.
inline constexpr CfgKey kCardBack{kPreference, "Back_Card", "11", cfg_field::kCardBack, F::kZeroPadded};
// The default is set 3 on a screen of 256 colours or fewer, else set 1.
inline constexpr CfgKey kCardSet{kPreference, "Card", "", cfg_field::kCardSet, F::kZeroPadded};
inline constexpr CfgKey kCardSize{kPreference, "Card_Size", "B", cfg_field::kCardSize, F::kText};
inline constexpr CfgKey kBackgroundPicture{kPreference, "Background_bmp", "", cfg_field::kBackgroundPicture, F::kText};
inline constexpr CfgKey kFixedBackgroundColour{kPreference, "Background_Fixed_Col", "32768",
                                               cfg_field::kFixedBackgroundColour, F::kNumber};
// The system button-face colour.
inline constexpr CfgKey kBackgroundColour{kPreference, "Background_Col", "-2147483633", cfg_field::kBackgroundColour,
                                          F::kNumber};
inline constexpr CfgKey kDefaultBackground{kPreference, "Background_Def", "N", cfg_field::kDefaultBackground, F::kText};
inline constexpr CfgKey kFadeBackground{kPreference, "Fade_Background", "Y", cfg_field::kFadeBackground, F::kText};
// The player's own picture and card files, by path; empty for none.
inline constexpr CfgKey kCustomizedBackground{kPreference, "Customized_Background", "",
                                              cfg_field::kCustomizedBackground, F::kNotEmptyFlag};
inline constexpr CfgKey kCustomizedCardBack{kPreference, "Customized_Deck", "", cfg_field::kCustomizedCardBack,
                                            F::kNotEmptyFlag};
inline constexpr CfgKey kCustomizedCardSet{kPreference, "Customized_Cards_Set", "", cfg_field::kCustomizedCardSet,
                                           F::kNotEmptyFlag};
inline constexpr CfgKey kRandomBackground{kPreference, "Random_Background", "N", cfg_field::kRandomBackground, F::kText};
inline constexpr CfgKey kRandomCardSet{kPreference, "Random_Card", "N", cfg_field::kRandomCardSet, F::kText};
inline constexpr CfgKey kRandomCardBack{kPreference, "Random_Deck", "N", cfg_field::kRandomCardBack, F::kText};
inline constexpr CfgKey kVertScrollBar{kPreference, "VertScrollBar", "Y", cfg_field::kVertScrollBar, F::kText};
inline constexpr CfgKey kIrregularPiles{kPreference, "Piles_TT", "N", cfg_field::kIrregularPiles, F::kText};

// The current game and player.
inline constexpr CfgKey kGameNumber{kPreference, "Game", "1", cfg_field::kGameNumber, F::kZeroPadded};
inline constexpr CfgKey kGameName{kPreference, "Game_Name", "Freecell", cfg_field::kGameName, F::kText};
inline constexpr CfgKey kPlayer{kPreference, "UserDefault", "", cfg_field::kPlayer, F::kText};
// Where the game chooser's tree stood.
inline constexpr CfgKey kGameTreeFolder{kPreference, "Game_TreeNum", "-30"};
inline constexpr CfgKey kGameTreePosition{kPreference, "Game_TreePos", "-1"};
inline constexpr CfgKey kChooserPreview{kPreference, "Open_Preview_Game", "Y"};
inline constexpr CfgKey kChooserShowsWonLost{kPreference, "Open_Show_Won_Lost", "N"};

// Animations and play.
inline constexpr CfgKey kCardsAnimate{kPreference, "Cards_Animate", "Y", cfg_field::kCardsAnimate, F::kText};
// The default follows "Cards_Animate".
inline constexpr CfgKey kCardsShadowed{kPreference, "Cards_Shadowed", "", cfg_field::kCardsShadowed, F::kText};
inline constexpr CfgKey kCardMoveSpeed{kPreference, "Speed_Move_Card", "10", cfg_field::kCardMoveSpeed, F::kZeroPadded};
inline constexpr CfgKey kDealAnimation{kPreference, "Deal_Animation", "Y", cfg_field::kDealAnimation, F::kText};
inline constexpr CfgKey kRedealAnimation{kPreference, "Redeal_Animation", "Y", cfg_field::kRedealAnimation, F::kText};
inline constexpr CfgKey kAutomaticFaceUp{kPreference, "Automatic_FaceUp", "Y", cfg_field::kAutomaticFaceUp, F::kText};
inline constexpr CfgKey kUndoEnabled{kPreference, "Undo_Enabled", "0", cfg_field::kUndoEnabled, F::kText};
inline constexpr CfgKey kShowPartialHiddenCard{kPreference, "Show_Partial_Hidden_Card", "Y",
                                               cfg_field::kShowPartialHiddenCard, F::kText};
inline constexpr CfgKey kRightClickToFoundations{kPreference, "RightClick_To_Foundations", "Y",
                                                 cfg_field::kRightClickToFoundations, F::kText};
inline constexpr CfgKey kRightClickToTableaus{kPreference, "RightClick_To_Tableaus", "Y",
                                              cfg_field::kRightClickToTableaus, F::kText};
inline constexpr CfgKey kDoubleClickToFoundations{kPreference, "DoubleClick_To_Foundations", "Y",
                                                  cfg_field::kDoubleClickToFoundations, F::kText};
inline constexpr CfgKey kDoubleClickToTableaus{kPreference, "DoubleClick_To_Tableaus", "N",
                                               cfg_field::kDoubleClickToTableaus, F::kText};

// The main window.
inline constexpr CfgKey kShowToolTips{kPreference, "Show_ToolTips", "Y", cfg_field::kShowToolTips, F::kText};
inline constexpr CfgKey kToolbarLarge{kPreference, "ToolBar_Large", "N"};
inline constexpr CfgKey kToolbarFlat{kPreference, "ToolBar_Flat", "Y"};
inline constexpr CfgKey kShowTime{kPreference, "Show_Time", "Y", cfg_field::kShowTime, F::kText};
inline constexpr CfgKey kShowScore{kPreference, "Show_Score", "Y", cfg_field::kShowScore, F::kText};
inline constexpr CfgKey kStatusBar{kPreference, "StatusBar", "N", cfg_field::kStatusBar, F::kText};
inline constexpr CfgKey kLanguage{kPreference, "Language", "20000", cfg_field::kLanguage, F::kNumber};
inline constexpr CfgKey kShowPilesSize{kPreference, "ShowPilesSize", "N", cfg_field::kShowPilesSize, F::kText};
inline constexpr CfgKey kShowMainPopupMenu{kPreference, "Show_Main_PopUp_Menu", "Y", cfg_field::kShowMainPopupMenu,
                                           F::kText};
inline constexpr CfgKey kMousePointer{kPreference, "Cursor", "10", cfg_field::kMousePointer, F::kNumber};
inline constexpr CfgKey kHighlightFoundationsMark{kPreference, "HighLights_Foundations_Mark", "0"};
inline constexpr CfgKey kHighlightFoundationsColour{kPreference, "HighLights_Foundations_Color", "0"};
// Where the main window was; the size defaults to the screen less a margin.
inline constexpr CfgKey kMainWindowLeft{kPreference, "MainWindowState_Left", "50"};
inline constexpr CfgKey kMainWindowTop{kPreference, "MainWindowState_Top", "50"};
inline constexpr CfgKey kMainWindowWidth{kPreference, "MainWindowState_Width", ""};
inline constexpr CfgKey kMainWindowHeight{kPreference, "MainWindowState_Height", ""};
inline constexpr CfgKey kMainWindowMaximized{kPreference, "MainWindowState_Maximized", "Y"};

// Questions and what the player answered.
inline constexpr CfgKey kConfirmQuit{kPreference, "ConfirmQuit", "N", {}, F::kNone, On::kUnlessN};
inline constexpr CfgKey kConfirmQuitGame{kPreference, "ConfirmQuitGame", "N", cfg_field::kConfirmQuitGame, F::kText};
inline constexpr CfgKey kConfirmHiScoreEntry{kPreference, "ConfirmEnterHiScores", "Y", cfg_field::kConfirmHiScoreEntry,
                                             F::kText};
inline constexpr CfgKey kConfirmHoldAndExit{kPreference, "ConfirmSaveAndExit", "N", {}, F::kNone, On::kUnlessN};
inline constexpr CfgKey kHoldAndExitType{kPreference, "ConfirmSaveAndExitType", "0"};
inline constexpr CfgKey kTipsAtStart{kPreference, "Tips_StartUp", "N", {}, F::kNone, On::kUnlessN};
inline constexpr CfgKey kTipsPage{kPreference, "Tips_Num", "0"};  // the page shown last
inline constexpr CfgKey kNewsletterQuestion{kPreference, "News_Question", "Y", {}, F::kNone, On::kUnlessN};
inline constexpr CfgKey kNewsletterFirstShowing{kPreference, "News_First_Display", "Y"};
inline constexpr CfgKey kStatisticsDisabled{kPreference, "Disable_Statistics", "N"};
inline constexpr CfgKey kSaveFolder{kPreference, "Dir_Save", ""};  // where a game was last saved

// Autoplay: one choice for every game ("AutoPlay_All_Games" 1), or one per game.
inline constexpr CfgKey kAutoplayAllGames{kPreference, "AutoPlay_All_Games", "1"};
inline constexpr CfgKey kAutoplaySwitch{kPreference, "AutoPlay", "Y"};
// Character number + 1 per built-in game, "Y" or "N".
inline constexpr CfgKey kAutoplayGames{kAutoplay, "Games", ""};
// A customised game's choice: "N..." is off, anything else on.
inline constexpr CfgNumberedKey kCustomGameAutoplay{kAutoplay, "Cust_", 4, "Y", On::kUnlessN};

// The winning animation: a name or "(Random)", and how long it runs.
inline constexpr CfgKey kWinningAnimation{kPreference, "Winning_Animations", "(Random)"};
inline constexpr CfgKey kWinningAnimationSeconds{kPreference, "Winning_Animations_Time", "30"};

// Sounds: all of them, then one switch per event.
inline constexpr CfgKey kSoundsEnabled{kPreference, "Sounds_Enabled", "Y", cfg_field::kSoundsEnabled, F::kText};
inline constexpr CfgKey kSoundsAbout{kPreference, "Sounds_About", "Y", cfg_field::kSoundsAbout, F::kText};
inline constexpr CfgKey kSoundsAutoplay{kPreference, "Sounds_Autoplay", "Y", cfg_field::kSoundsAutoplay, F::kText};
inline constexpr CfgKey kSoundsCardDown{kPreference, "Sounds_CardDown", "Y", cfg_field::kSoundsCardDown, F::kText};
inline constexpr CfgKey kSoundsCardUp{kPreference, "Sounds_CardUp", "Y", cfg_field::kSoundsCardUp, F::kText};
inline constexpr CfgKey kSoundsNewHiScores{kPreference, "Sounds_NewHiScores", "Y", cfg_field::kSoundsNewHiScores,
                                           F::kText};
inline constexpr CfgKey kSoundsFaceUp{kPreference, "Sounds_FaceUp", "Y", cfg_field::kSoundsFaceUp, F::kText};
inline constexpr CfgKey kSoundsGameWon{kPreference, "Sounds_GameWon", "Y", cfg_field::kSoundsGameWon, F::kText};
inline constexpr CfgKey kSoundsHiScores{kPreference, "Sounds_HiScores", "Y", cfg_field::kSoundsHiScores, F::kText};
inline constexpr CfgKey kSoundsNewGame{kPreference, "Sounds_NewGame", "Y", cfg_field::kSoundsNewGame, F::kText};
inline constexpr CfgKey kSoundsPairing{kPreference, "Sounds_Pairing", "Y", cfg_field::kSoundsPairing, F::kText};
inline constexpr CfgKey kSoundsRedeal{kPreference, "Sounds_Redeal", "Y", cfg_field::kSoundsRedeal, F::kText};
inline constexpr CfgKey kSoundsRedealWithoutAnimation{kPreference, "Sounds_Redeal_Without_Animation", "Y",
                                                      cfg_field::kSoundsRedealWithoutAnimation, F::kText};
inline constexpr CfgKey kSoundsRedo{kPreference, "Sounds_Redo", "Y", cfg_field::kSoundsRedo, F::kText};
inline constexpr CfgKey kSoundsRestart{kPreference, "Sounds_Restart", "Y", cfg_field::kSoundsRestart, F::kText};
inline constexpr CfgKey kSoundsShuffle{kPreference, "Sounds_Shuffle", "Y", cfg_field::kSoundsShuffle, F::kText};
inline constexpr CfgKey kSoundsSplash{kPreference, "Sounds_Splash", "Y", cfg_field::kSoundsSplash, F::kText};
inline constexpr CfgKey kSoundsStock{kPreference, "Sounds_Stock", "Y", cfg_field::kSoundsStock, F::kText};
inline constexpr CfgKey kSoundsFoundation{kPreference, "Sounds_Foundation", "Y", cfg_field::kSoundsFoundation,
                                          F::kText};
inline constexpr CfgKey kSoundsTableau{kPreference, "Sounds_Tableau", "Y", cfg_field::kSoundsTableau, F::kText};
inline constexpr CfgKey kSoundsUndo{kPreference, "Sounds_Undo", "Y", cfg_field::kSoundsUndo, F::kText};

// The card counter window.
inline constexpr CfgKey kCardCounterStock{kPreference, "CardCounter_Stock", "N"};
inline constexpr CfgKey kCardCounterTableau{kPreference, "CardCounter_Tableau", "Y"};
inline constexpr CfgKey kCardCounterInverse{kPreference, "CardCounter_Inverse", "N"};
inline constexpr CfgKey kCardCounterVisible{kPreference, "CardCounter_Visible", "N"};
inline constexpr CfgKey kCardCounterLeft{kPreference, "CardCounter_Left", "-1"};  // -1: not placed yet
inline constexpr CfgKey kCardCounterTop{kPreference, "CardCounter_Top", "-1"};

// The series manager; the defaults are its own "none played" and "all series".
inline constexpr CfgKey kLastSeries{kPreference, "Series_Num", ""};
inline constexpr CfgKey kLastSeriesName{kPreference, "Series_Name", ""};
inline constexpr CfgKey kLastSeriesFolder{kPreference, "Series_TreeNum", ""};
inline constexpr CfgKey kSeriesRandomOrder{kPreference, "Series_Random", "N"};

// ---- Section "Settings": the companion windows ----
inline constexpr CfgKey kRandomGameType{kSettings, "Random_Game_Type", "2"};
inline constexpr CfgKey kFastSearchType{kSettings, "Games_Fast_Search_Type", "0"};
inline constexpr CfgKey kFastSearchPinned{kSettings, "Games_Fast_Search_Stay_On_Top", "0"};
// The windows' places and sizes default to where they first open.
inline constexpr CfgKey kFastSearchLeft{kSettings, "Games_Fast_Search_Left", ""};
inline constexpr CfgKey kFastSearchTop{kSettings, "Games_Fast_Search_Top", ""};
inline constexpr CfgKey kFastSearchWidth{kSettings, "Games_Fast_Search_Width", ""};
inline constexpr CfgKey kFastSearchHeight{kSettings, "Games_Fast_Search_Height", ""};
inline constexpr CfgKey kDemoWindowLeft{kSettings, "Tutor_Demo_Form_Left", ""};
inline constexpr CfgKey kDemoWindowTop{kSettings, "Tutor_Demo_Form_Top", ""};
inline constexpr CfgKey kSeriesWindowLeft{kSettings, "Series_Form_Left", ""};
inline constexpr CfgKey kSeriesWindowTop{kSettings, "Series_Form_Top", ""};

// ---- Other sections ----
// How often the program has started, counted up to a limit.
inline constexpr CfgKey kProgramStarts{kParameters, "Run_Exe", "0"};
inline constexpr CfgNumberedKey kPlayerName{kUsers, "User", 3, ""};
// One key per advice message: "N" once the player ticked "do not show again".
inline constexpr CfgKey kAdviceSmallScreen{kShowMessages, "Msg_Cards_Medium_640x480", "Y", {}, F::kNone, On::kUnlessN};
inline constexpr CfgKey kAdviceMediumScreen{kShowMessages, "Msg_Cards_Medium_800x600", "Y", {}, F::kNone, On::kUnlessN};
inline constexpr CfgKey kAdviceLargeCards{kShowMessages, "Msg_Cards_Large", "Y", {}, F::kNone, On::kUnlessN};
inline constexpr CfgKey kAdviceFewColours{kShowMessages, "Screen_Under_256_Colors", "Y", {}, F::kNone, On::kUnlessN};
inline constexpr CfgNumberedKey kFavoriteEntry{kFavoriteGames, "Game", 4, ""};
inline constexpr CfgNumberedKey kOldFavoriteEntry{kOldFavoriteGames, "Game", 3, ""};
// The recent deal numbers, and the last played games under the same keys:
// position 1 is the newest.
inline constexpr CfgNumberedKey kRecentListEntry{kRecentDealNumbers, "Game", 3, ""};
// "name (folder)" of each picture the player added, from 000 on without gaps.
inline constexpr CfgNumberedKey kCustomBackground{kCustomBackgrounds, "Background", 3, ""};

}  // namespace cfg_key
