#pragma once
// The commands that keep and bring back a game: File > Save and the opening
// of a saved game, File > Restart game, the bookmark of the Game menu, and
// the held game of "Hold and exit" resumed at the next start. Every load
// reads and checks its whole file before the running game is touched, so a
// damaged file never costs the game on the table.
#include <string>

// What the main window's menus, toolbars, chooser and close sequence call.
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
// Runs the command (its menu item was clicked). HoldAndExit sets the hold
// flag and closes the window, whose close sequence calls HoldGameOnClose.
void RunGameFileCommand(GameFileCommand command);
// First activation: the newsletter question at the fifth start and later.
void OfferNewsletterAtStart();

// File > Save: the Save dialog in the saved-games folder ("Dir_Save", by
// default the user's documents), with the question before replacing a file.
// True when the game was written.
bool SaveGameCommand();
// Opening a saved game: the Open dialog, then the file read and checked, then
// the running game left (asked and finished), then the saved game put on the
// table. True when it was loaded.
bool OpenSavedGameCommand();
// The same from a given file (no dialog); a missing file is told.
bool OpenSavedGameFile(const std::string& name);
// File > Restart game: the position right after the deal comes back with the
// clock at zero. True when restarted.
bool RestartGameCommand();

// Game > Insert bookmark and Game > Go to bookmark.
bool SetBookmarkCommand();
bool GoToBookmarkCommand();

// The running game written to the next free held-game file and left without
// counting as lost. False, after telling the user, when it could not be held
// (all names taken, the disk refused): the caller then keeps the window open.
bool HoldAndExitSave();
// The first activation: the lowest held game is loaded and its file deleted;
// files that cannot be loaded are set aside with a message. True only when a
// game was loaded.
bool ResumeHeldGameAtStart();

// The default folder of saved games and the one the dialogs open in.
std::string SavedGamesFolder();
