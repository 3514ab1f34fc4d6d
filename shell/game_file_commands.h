#pragma once
// The commands of saved games, bookmarks and held games that the main
// window's menus, toolbars, chooser and close sequence call. Their flows live
// in their own files; until a flow is built, GameFileCommandAvailable answers
// false for it and the main window disables its menu item with the reason.
enum class GameFileCommand {
  Save,            // File > Save..., the small toolbar's Save
  OpenSavedGame,   // the chooser's "Open a saved game..."
  InsertBookmark,  // Game > Insert bookmark
  GoToBookmark,    // Game > Go to bookmark
  HoldAndExit,     // File > Hold and exit...
  Newsletter,      // Help > Free Newsletter...
};

// Whether the command's flow is built in this program.
bool GameFileCommandAvailable(GameFileCommand command);
// Runs the command (its menu item was clicked). Not called for HoldAndExit:
// its item sets the hold flag and closes the window, whose close sequence
// calls HoldGameOnClose.
void RunGameFileCommand(GameFileCommand command);

// First activation: resumes a held game of the current player; true when
// one was resumed (the chooser then stays closed).
bool ResumeHeldGameAtStart();
// First activation: the newsletter question at the fifth start and later.
void OfferNewsletterAtStart();
// Close sequence, when the close is allowed, a game is in progress and Hold
// and exit is enabled: holds the game (flag 0, or the settings say so) or
// asks; false when the user cancelled the close.
bool HoldGameOnClose();
