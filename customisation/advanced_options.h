#pragma once
// What the advanced options dialog offers and hands back: the foundation
// marks and their colours, the mouse pointers, and the two autoplay texts
// built from the per-game list.
#include <array>
#include <string>
#include <vector>

#include "customisation/autoplay_choices.h"
#include "engine/state_words.h"

namespace customize {

// Mark styles of a completed foundation, by stored index.
inline constexpr int kNoFoundationMark = 0;
inline constexpr std::array<const char*, 6> kFoundationMarkNames = {"None",     "Dots",  "Solid",
                                                                    "Diagonal", "Cross", "Diagonal Cross"};

struct MarkColour {
  const char* name;
  int red, green, blue;
};
// Colours of the mark, by stored index.
inline constexpr std::array<MarkColour, 15> kFoundationMarkColours = {{
    {"Black", 0, 0, 0},           {"Blue", 20, 140, 240},     {"Turquoise", 0, 255, 255},
    {"Bright Green", 0, 255, 0},  {"Pink", 255, 185, 220},    {"Red", 255, 70, 70},
    {"Yellow", 255, 255, 128},    {"Dark Blue", 0, 0, 160},   {"Teal", 0, 128, 128},
    {"Green", 0, 128, 64},        {"Violet", 255, 128, 255},  {"Dark Red", 128, 0, 64},
    {"Dark Yellow", 128, 128, 0}, {"Maroon", 128, 0, 0},      {"Silver", 192, 192, 192},
}};

// Autoplay modes ("AutoPlay_All_Games").
inline constexpr int kAutoplayAllGames = autoplay_scope::kAllGames;
inline constexpr int kAutoplayEachGame = autoplay_scope::kEachGame;

// The "Games" text starts with one "Y" for every game number the list had
// when the file was designed (foundation/autoplay_settings.h grows it).
inline constexpr size_t kAutoplayGamesTextLength = 262;

struct AutoplayTexts {
  std::string games;        // character number + 1 holds "Y"/"N" for game number
  std::string customGames;  // 4-digit number and "Y"/"N" per customised game
  bool operator==(const AutoplayTexts&) const = default;
};
// The texts the dialog's OK builds from its list, in list order.
AutoplayTexts BuildAutoplayTexts(const std::vector<AutoplayChoice>& choices);

// Mouse pointers: codes 10 to 15 are the list items 0 to 5; 0 is a pointer
// never chosen, shown as the large arrow.
inline constexpr int kFirstPointerCode = 10;
inline constexpr int kUnsetPointerCode = 0;
inline constexpr std::array<const char*, 6> kPointerCaptions = {"Arrow small",  "Arrow large",  "Right-hand 1",
                                                                "Right-hand 2", "Left-hand 1",  "Left-hand 2"};
// The list item a code selects; -1 for none.
int PointerItemOfCode(int code);
// The code OK takes: the selected item's, or the current code when no item
// is selected.
int PointerCodeOfItem(int item, int currentCode);

}  // namespace customize
