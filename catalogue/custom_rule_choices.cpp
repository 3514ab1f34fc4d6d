/*
 * Converts a game's rules between the engine's rule words, the choices shown to the player and the
 * fixed-width rule line. ChoicesShownFor turns words into choices, ChoicesToSave reduces the
 * player's selection to what differs from the base game, and FormatRuleLine writes choices as
 * text. RuleFeatures tells the first two which rules the game lets the player change.
 */
#include "catalogue/custom_rule_choices.h"

#include <algorithm>

#include "engine/games_dat.h"
#include "foundation/text_utils.h"

namespace {

using namespace custom_rule;

// Rule values of the engine's words.
constexpr int kRuleDown = 0;
constexpr int kRuleUp = 1;
constexpr int kRuleUpOrDown = 2;
constexpr int kRuleInSuit = 0;
constexpr int kRuleInColour = 1;
constexpr int kRuleRegardlessOfSuit = 2;
constexpr int kRuleAlternatingColours = 3;
constexpr int kRuleAnySuitButOwn = 21;
constexpr int kRuleKing = 13;
constexpr int kRuleBelowBase = 91;
constexpr int kRuleAnyCard = -1;
constexpr int kRuleNoCard = 0;
constexpr int kRuleUnlimited = -1;

// The widest values three columns hold.
constexpr int kColumnMax = 999;

struct Field {
  int width;
  int CustomRuleChoices::*value;
  int minimum;
  int maximum;
};

// The rule line's fields after the empty-pile character, in column order.
constexpr Field kNumberFields[] = {
    {2, &CustomRuleChoices::tableauDirection, kUnchanged, kUpOrDown},
    {3, &CustomRuleChoices::tableauMethod, kUnchanged, kAnySuitButOwn},
    {2, &CustomRuleChoices::foundationDirection, kUnchanged, kUpOrDown},
    {3, &CustomRuleChoices::foundationMethod, kUnchanged, kAnySuitButOwn},
};

// Falls back instead of clamping, because the nearest code in range would stand for a different
// rule.
int InRangeOr(int value, int minimum, int maximum, int otherwise) {
  return value >= minimum && value <= maximum ? value : otherwise;
}

int DirectionShown(int rule) {
  if (rule == kRuleUp) return kUp;
  if (rule == kRuleUpOrDown) return kUpOrDown;
  return kDown;  // the group's first selection stays for other values
}

int MethodShown(int rule) {
  switch (rule) {
    case kRuleInSuit: return kInSuit;
    case kRuleInColour: return kInColour;
    case kRuleRegardlessOfSuit: return kRegardlessOfSuit;
    case kRuleAlternatingColours: return kAlternatingColours;
    case kRuleAnySuitButOwn: return kAnySuitButOwn;
    default: return kUnchanged;
  }
}

// The base game's rule is tested before the other words, so a base of 91 shows kKingOnly even when
// the game's own word is -1, any card.
int EmptyPilesShown(int rule, int baseRule) {
  if (rule == kRuleKing || baseRule == kRuleBelowBase) return kKingOnly;
  if (rule == kRuleAnyCard) return kAnyCard;
  if (rule == kRuleNoCard) return kNoCard;
  return kAnyCard;
}

// A choice the base game itself shows changes nothing.
int UnlessBase(bool offered, int chosen, int base, int unchanged) {
  return offered && chosen != base ? chosen : unchanged;
}

}  // namespace

std::string FormatRuleLine(const CustomRuleChoices& c) {
  // Clamping keeps a number from spilling into the next column: 1200 cards become 999. The columns
  // are 3, 3 and 1 wide, then 2, 3, 2 and 3 from kNumberFields, and their order is part of the
  // format.
  std::string line = IntToStrZero(std::clamp(c.cardsDealt, 0, kColumnMax), 3) +
                     IntToStrZero(std::clamp(c.redealCode, kRedealsUnlimited, kColumnMax), 3) +
                     IntToStr(InRangeOr(c.emptyPiles, kEmptyPilesUnchanged, kNoCard, kEmptyPilesUnchanged));
  for (const Field& f : kNumberFields)
    line += IntToStrZero(InRangeOr(c.*f.value, f.minimum, f.maximum, kUnchanged), f.width);
  return line;
}

CustomRuleChoices ChoicesShownFor(const CustomRuleWords& w, int baseEmptyFiller, const RuleFeatures& f) {
  CustomRuleChoices c;
  c.cardsDealt = std::clamp(w.cardsDealt, 0, kMaxCardsDealt);
  c.redealCode = w.redealLimit < kRedealsUnlimited ? kRedealsUnlimited : w.redealLimit;
  c.emptyPiles = f.tableauFirstCard ? EmptyPilesShown(w.emptyFiller, baseEmptyFiller) : kEmptyPilesUnchanged;
  // A method that cannot change leaves its direction unchangeable too.
  c.tableauMethod = f.tableauMethod ? MethodShown(w.tableauMethod) : kUnchanged;
  c.tableauDirection = f.tableauMethod && f.tableauDirection ? DirectionShown(w.tableauDirection) : kUnchanged;
  c.foundationMethod = f.foundationMethod ? MethodShown(w.foundationMethod) : kUnchanged;
  c.foundationDirection =
      f.foundationMethod && f.foundationDirection ? DirectionShown(w.foundationDirection) : kUnchanged;
  return c;
}

CustomRuleChoices ChoicesToSave(const CustomRuleChoices& chosen, const CustomRuleWords& baseWords,
                                const RuleFeatures& f) {
  // The base words go through the same mapping as the shown choices, so both sides of each
  // comparison below use the same codes.
  const CustomRuleChoices base = ChoicesShownFor(baseWords, baseWords.emptyFiller, f);
  CustomRuleChoices saved;
  // Cards and redeals are stored as plain values even when they equal the base game's; where the
  // game does not offer the choice, the base word replaces whatever was chosen.
  saved.cardsDealt = f.cardsDealt ? chosen.cardsDealt : baseWords.cardsDealt;
  saved.redealCode = f.redeals ? chosen.redealCode : baseWords.redealLimit;
  saved.emptyPiles = UnlessBase(f.tableauFirstCard, chosen.emptyPiles, base.emptyPiles, kEmptyPilesUnchanged);
  saved.tableauDirection = UnlessBase(f.tableauDirection, chosen.tableauDirection, base.tableauDirection, kUnchanged);
  // With a base word of 3, choosing kAlternatingColours saves kUnchanged, while choosing kInSuit
  // saves kInSuit.
  saved.tableauMethod = UnlessBase(f.tableauMethod, chosen.tableauMethod, base.tableauMethod, kUnchanged);
  saved.foundationDirection =
      UnlessBase(f.foundationDirection, chosen.foundationDirection, base.foundationDirection, kUnchanged);
  saved.foundationMethod = UnlessBase(f.foundationMethod, chosen.foundationMethod, base.foundationMethod, kUnchanged);
  return saved;
}

bool ReadCountBox(std::string_view text, int minimum, int maximum, int& value) {
  // On false the caller's value keeps what it held; a sign or a blank is refused as well.
  if (text.empty() || !IsDigitsOnly(text)) return false;
  // Leading zeros and long runs of digits alike: only the value matters.
  const std::string_view digits = text.substr(std::min(text.find_first_not_of('0'), text.size()));
  // "0012" gives 12, and "000" leaves no digits and counts as 0 before clamping. Five or more
  // digits go straight to the maximum, so std::stoi never meets a number too large for an int;
  // this holds for maximums up to 10000.
  value = digits.size() > 4 ? maximum : std::clamp(digits.empty() ? 0 : std::stoi(std::string(digits)), minimum, maximum);
  return true;
}
