#include "catalogue/custom_games_file_edits.h"

#include "catalogue/custom_games_file.h"

bool RemoveCustomGameRecord(int game, std::string* error) {
  CustomGamesFile file;
  if (!file.Load(error)) return false;
  // An unknown number leaves the file untouched, damaged or not.
  if (!file.Remove(game)) return true;
  return file.Save(error);
}

std::optional<int> NextFreeCustomGameNumber() {
  CustomGamesFile file;
  // A file that cannot be read might use any number.
  std::string unread;
  if (!file.Load(&unread)) return std::nullopt;
  const int next = file.NextFreeNumber();
  return next < 0 ? std::nullopt : std::optional<int>(next);
}
