/*
 * Moves the bookmark between a saved-game file and the settings store, where the stored file name
 * is the only link to it; an empty field means there is no bookmark.
 */
#include "shell/bookmark_file.h"

#include "foundation/cfg_record.h"
#include "foundation/files_shell.h"

namespace {


}  // namespace

bool WriteBookmark(const SavedGame& game, std::string* error) {
  std::string name;
  // A name longer than the field could not be found again.
  if (!MakeTempFileName("", "~so", name) || static_cast<int>(name.size()) > cfg_field::kBookmarkFile.len) {
    if (!name.empty()) DeleteFileByName(name);
    if (error) *error = "The bookmark could not be written: no temporary file.";
    return false;
  }
  if (!WriteSavedGameFile(name, game, error)) {
    DeleteFileByName(name);
    return false;
  }
  // Only now that the new file is written may the old one go. This also empties the field, so the
  // new name has to be stored afterwards.
  DeleteBookmarkFile();
  SetCfgField(cfg_field::kBookmarkFile, name);
  return true;
}

std::string BookmarkFileName() { return GetCfgField(cfg_field::kBookmarkFile); }

SavedGameDecodeResult ReadBookmark() {
  const std::string name = BookmarkFileName();
  if (name.empty()) {
    SavedGameDecodeResult none;
    none.error = "File not found: ";
    return none;
  }
  return ReadSavedGameFile(name);
}

void DeleteBookmarkFile() {
  const std::string name = BookmarkFileName();
  if (!name.empty()) DeleteFileByName(name);
  SetCfgField(cfg_field::kBookmarkFile, "");
}
