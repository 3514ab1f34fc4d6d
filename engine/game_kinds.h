#pragma once
// The special game kinds: each fills its entries of the hook table
// (game_kind_hooks.h) for the special codes it serves.
#include <vector>

struct GameKindHooks;

struct GameKindEntry {
  const char* name;
  std::vector<int> specialCodes;
  void (*fill)(GameKindHooks& hooks);
};

// Every kind, in no particular order; a code belongs to one kind at most.
const std::vector<GameKindEntry>& GameKinds();
