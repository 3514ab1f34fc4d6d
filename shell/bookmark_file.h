#pragma once
// The bookmark: the game in progress written to a temporary saved-game file
// ("~so" in the system's temporary folder), whose name the settings store
// keeps in cfg_field::kBookmarkFile. Only the newest bookmark is kept on disk: a new one
// deletes the file of the one before, and the end of the game (or a hold)
// deletes the last.
#include <string>

#include "shell/saved_game_file.h"

// Writes the bookmark, then forgets and deletes the previous one. False, with
// the previous bookmark kept and `error` set, when the file cannot be written.
bool WriteBookmark(const SavedGame& game, std::string* error = nullptr);
// The bookmark's file name; empty when there is none.
std::string BookmarkFileName();
// Reads the bookmark back; "File not found: " and the name when it is gone.
SavedGameDecodeResult ReadBookmark();
// Deletes the bookmark's file and forgets it.
void DeleteBookmarkFile();
