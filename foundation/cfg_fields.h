#pragma once
// The fields of the settings store, each named once with its 1-based position
// and its length. Everything outside the store reads and writes through these
// names; the numbers below are the only place the layout of the store shows.
// Where a field mirrors a key of section "Preference" of the configuration
// file, the key is given. Flags are "Y" or "N".

struct CfgField {
  int pos;
  int len;
};

namespace cfg_field {

// Files and folders.
inline constexpr CfgField kConfigFileName{1, 20};    // "DATA\Cfg.dat", relative to the program folder
inline constexpr CfgField kProgramFolder{501, 200};  // with its trailing separator
inline constexpr CfgField kBookmarkFile{701, 200};   // of the current game; empty when none

// Cards and table appearance.
inline constexpr CfgField kCardBack{21, 3};               // "Back_Card", 3 digits
inline constexpr CfgField kCardSet{24, 3};                // "Card", "001" to "005" built in
inline constexpr CfgField kDefaultBackground{27, 1};      // "Background_def"
inline constexpr CfgField kBackgroundColour{28, 15};      // "Background_Col", decimal colour value
inline constexpr CfgField kBackgroundPicture{43, 4};      // "Background_bmp", "0" for none
inline constexpr CfgField kFixedBackgroundColour{47, 15}; // "Background_Fixed_Col"
inline constexpr CfgField kCardSize{128, 1};              // "Card_Size": "S", "B", "M" or "L"
// The card set and size letter kept aside while a small screen forces smaller
// cards; emptied when they are restored.
inline constexpr CfgField kCardSetAside{129, 3};
inline constexpr CfgField kCardSizeAside{240, 1};
inline constexpr CfgField kFadeBackground{135, 1};        // "Fade_Background"
inline constexpr CfgField kRandomBackground{152, 1};      // "Random_Background", at each deal
inline constexpr CfgField kCardsShadowed{178, 1};         // "Cards_Shadowed"
inline constexpr CfgField kRandomCardSet{187, 1};         // "Random_Card", at each deal
inline constexpr CfgField kRandomCardBack{188, 1};        // "Random_Deck", at each deal
inline constexpr CfgField kVertScrollBar{243, 1};         // "VertScrollBar" of the table
inline constexpr CfgField kCustomizedBackground{246, 1};  // "Customized_Background": a user file is chosen
inline constexpr CfgField kCustomizedCardBack{256, 1};    // "Customized_Deck"
inline constexpr CfgField kCustomizedCardSet{257, 1};     // "Customized_Cards_Set"

// The current game and player.
inline constexpr CfgField kGameNumber{62, 4};    // "Game", zero-padded; "-1" for none
inline constexpr CfgField kGameName{189, 50};    // "Game_name"
inline constexpr CfgField kDealNumber{153, 15};  // of the current deal, 13 digits
inline constexpr CfgField kPlayer{77, 30};       // "UserDefault"; empty before the first run
inline constexpr CfgField kScoringMode{120, 2};  // "01" is the only mode the program sets
inline constexpr CfgField kGameScore{122, 6};    // of the game in progress, as the score display shows it
// Games won and lost since start-up, 4 digits.
inline constexpr CfgField kGamesWonThisRun{112, 4};
inline constexpr CfgField kGamesLostThisRun{116, 4};

// Animations.
inline constexpr CfgField kCardsAnimate{67, 1};     // "Cards_Animate"
inline constexpr CfgField kCardMoveSpeed{74, 2};    // "Speed_Move_Card", 2 digits, 0 fastest
inline constexpr CfgField kDealAnimation{241, 1};   // "Deal_Animation": the deal drawn card by card
inline constexpr CfgField kRedealAnimation{242, 1}; // "Redeal_Animation"

// Play.
inline constexpr CfgField kUndoEnabled{137, 1};  // "Undo_Enabled": "0" free, "1" never twice in a row, "2" none
// Set by an undo or a redo step, cleared by a new move and at a new game; while
// undo is limited they refuse a second undo or redo in a row.
inline constexpr CfgField kUndoUsed{138, 1};
inline constexpr CfgField kRedoUsed{139, 1};
inline constexpr CfgField kAutomaticFaceUp{239, 1};           // "Automatic_FaceUp": exposed cards turn up
inline constexpr CfgField kIrregularPiles{179, 1};            // "Piles_TT": tableau cards laid slightly out of line
inline constexpr CfgField kRightClickToFoundations{247, 1};   // "RightClick_To_Foundations"
inline constexpr CfgField kRightClickToTableaus{248, 1};      // "RightClick_To_Tableaus"
inline constexpr CfgField kDoubleClickToFoundations{249, 1};  // "DoubleClick_To_Foundations"
inline constexpr CfgField kDoubleClickToTableaus{251, 1};     // "DoubleClick_To_Tableaus"
inline constexpr CfgField kShowPartialHiddenCard{255, 1};     // "Show_Partial_Hidden_Card": when pressed

// The main window.
inline constexpr CfgField kShowTime{66, 1};            // "Show_Time": the time panel
inline constexpr CfgField kShowScore{136, 1};          // "Show_Score": the score panel
inline constexpr CfgField kStatusBar{76, 1};           // "StatusBar"
inline constexpr CfgField kLanguage{68, 6};            // "Language": base number of the text resources
inline constexpr CfgField kMousePointer{172, 2};       // "Cursor", 2 digits
inline constexpr CfgField kShowToolTips{244, 1};       // "Show_ToolTips" of the toolbar
inline constexpr CfgField kShowPilesSize{245, 1};      // "ShowPilesSize": tip once the pointer rests
inline constexpr CfgField kShowMainPopupMenu{253, 1};  // "Show_Main_Popup_Menu" off the cards
inline constexpr CfgField kConfirmQuitGame{185, 1};    // "ConfirmQuitGame" in progress
inline constexpr CfgField kConfirmHiScoreEntry{186, 1};  // "ConfirmEnterHiScores"

// Sounds: all of them, then one switch per event.
inline constexpr CfgField kSoundsEnabled{141, 1};                 // "Sounds_Enabled"
inline constexpr CfgField kSoundsAbout{142, 1};                   // "Sounds_About"
inline constexpr CfgField kSoundsAutoplay{143, 1};                // "Sounds_Autoplay"
inline constexpr CfgField kSoundsGameWon{144, 1};                 // "Sounds_GameWon"
inline constexpr CfgField kSoundsNewGame{145, 1};                 // "Sounds_NewGame"
inline constexpr CfgField kSoundsRedo{146, 1};                    // "Sounds_Redo"
inline constexpr CfgField kSoundsRestart{147, 1};                 // "Sounds_Restart"
inline constexpr CfgField kSoundsSplash{148, 1};                  // "Sounds_Splash"
inline constexpr CfgField kSoundsShuffle{149, 1};                 // "Sounds_Shuffle"
inline constexpr CfgField kSoundsUndo{151, 1};                    // "Sounds_Undo"
inline constexpr CfgField kSoundsHiScores{171, 1};                // "Sounds_HiScores": the list shown
inline constexpr CfgField kSoundsNewHiScores{174, 1};             // "Sounds_NewHiScores"
inline constexpr CfgField kSoundsPairing{175, 1};                 // "Sounds_Pairing"
inline constexpr CfgField kSoundsStock{176, 1};                   // "Sounds_Stock"
inline constexpr CfgField kSoundsTableau{177, 1};                 // "Sounds_Tableau"
inline constexpr CfgField kSoundsFaceUp{180, 1};                  // "Sounds_FaceUp"
inline constexpr CfgField kSoundsCardDown{181, 1};                // "Sounds_CardDown"
inline constexpr CfgField kSoundsCardUp{182, 1};                  // "Sounds_CardUp"
inline constexpr CfgField kSoundsRedeal{183, 1};                  // "Sounds_Redeal"
inline constexpr CfgField kSoundsFoundation{184, 1};              // "Sounds_Foundation"
inline constexpr CfgField kSoundsRedealWithoutAnimation{252, 1};  // "Sounds_Redeal_Without_Animation"

}  // namespace cfg_field
