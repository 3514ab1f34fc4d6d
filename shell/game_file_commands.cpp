#include "shell/game_file_commands.h"

// Stand-ins until the saved-game, bookmark and held-game flows are built:
// every command reports itself unavailable and the close holds nothing.
bool GameFileCommandAvailable(GameFileCommand) { return false; }
void RunGameFileCommand(GameFileCommand) {}
bool ResumeHeldGameAtStart() { return false; }
void OfferNewsletterAtStart() {}
bool HoldGameOnClose() { return true; }
