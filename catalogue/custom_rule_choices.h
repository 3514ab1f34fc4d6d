#pragma once
// The rule customiser's seven choices and the rule line of a customised game
// that stores them, both ways; and how the choices follow from a game's rule
// words when the customiser opens. The line holds the dialog's own indexes;
// the engine maps them onto rule words when it loads the game.
#include <string>
#include <string_view>

#include "engine/rule_features.h"

namespace custom_rule {
// Fields that leave the base game's rule words as they are.
inline constexpr int kUnchanged = -1;
inline constexpr int kEmptyPilesUnchanged = 0;
// What may fill an empty tableau pile.
inline constexpr int kKingOnly = 1;
inline constexpr int kAnyCard = 2;
inline constexpr int kNoCard = 3;
// Building directions: the items of the direction groups.
inline constexpr int kUp = 0;
inline constexpr int kDown = 1;
inline constexpr int kUpOrDown = 2;
// Building methods: the items of the method lists.
inline constexpr int kInSuit = 0;
inline constexpr int kAlternatingColours = 1;
inline constexpr int kRegardlessOfSuit = 2;
inline constexpr int kInColour = 3;
inline constexpr int kAnySuitButOwn = 4;
// Redeal codes: -1 unlimited, 0 one deal only, n + 1 for n redeals.
inline constexpr int kRedealsUnlimited = -1;
inline constexpr int kNoRedeals = 0;
// What the rule line's columns can hold.
inline constexpr int kMinCardsDealt = 1;
inline constexpr int kMaxCardsDealt = 104;
inline constexpr int kMaxRedeals = 998;  // a code of 999 fills its three columns
}  // namespace custom_rule

struct CustomRuleChoices {
  int cardsDealt = 1;
  int redealCode = 1;
  int emptyPiles = custom_rule::kEmptyPilesUnchanged;
  int tableauDirection = custom_rule::kUnchanged;
  int tableauMethod = custom_rule::kUnchanged;
  int foundationDirection = custom_rule::kUnchanged;
  int foundationMethod = custom_rule::kUnchanged;
  bool operator==(const CustomRuleChoices&) const = default;
};

// The 17 characters of the rule line: cards (3), redeal code (3), empty
// piles (1), tableau direction (2) and method (3), foundation direction (2)
// and method (3), each zero-padded with its sign first ("-1", "-01"). Cards
// and redeals are first kept to what their columns hold.
std::string FormatRuleLine(const CustomRuleChoices& choices);

// The seven rule words the customiser shows.
struct CustomRuleWords {
  int cardsDealt = 0;           // rule 22
  int redealLimit = 0;          // rule 15
  int emptyFiller = 0;          // rule 132 (the first tableau pile)
  int tableauDirection = 0;     // rule 172
  int tableauMethod = 0;        // rule 212
  int foundationDirection = 0;  // rule 68
  int foundationMethod = 0;     // rule 84
};

// What the dialog shows for these words: a feature the game does not offer
// shows no choice (direction and method -1, empty piles 0); `baseEmptyFiller`
// is the base game's own rule 132, whose 91 shows as "King only".
CustomRuleChoices ChoicesShownFor(const CustomRuleWords& words, int baseEmptyFiller, const RuleFeatures& features);

// What the file receives for the player's choices. Cards and redeals that
// the game does not let change take the base game's own values; the other
// fields are "unchanged" when the feature is off or the choice is what the
// base game itself shows, so that piles the dialog does not show keep their
// own rules.
CustomRuleChoices ChoicesToSave(const CustomRuleChoices& chosen, const CustomRuleWords& baseWords,
                                const RuleFeatures& features);

// A number box's text: digits only and not empty, kept within min and max.
// False for anything else.
bool ReadCountBox(std::string_view text, int minimum, int maximum, int& value);
