#pragma once
// The favourites of section "Favorite Games" of "DATA\Cfg.dat": keys "Game"
// + 4 digits from "Game0000" without gaps, each value a level ("01" top,
// "02" inside the folder before it), a 4-character code (a game number, or a
// negative folder code) and a name of 50 characters.
#include <string>
#include <vector>

struct FavoriteEntry {
  int level = 1;
  int code = 0;
  std::string name;  // trailing blanks removed
  bool operator==(const FavoriteEntry&) const = default;
};

// The entries up to the first empty or missing key, in file order.
std::vector<FavoriteEntry> ReadFavoriteEntries();
