/*
 * Checks the way a customised game's rules travel: ChoicesShownFor turns a base game's rule words
 * into dialog choices, ChoicesToSave marks what the player left as it was, and FormatRuleLine
 * writes the result as 17 characters. ReadCountBox, which reads typed numbers, is checked apart.
 * The tests pass plain values in and compare plain values out, with no game table or files.
 */
#include "catalogue/custom_rule_choices.h"

#include <gtest/gtest.h>

namespace {

using namespace custom_rule;

RuleFeatures AllFeatures() { return {true, true, true, true, true, true, true}; }

TEST(CustomRuleLine, ChoicesMakeTheLine) {
  struct Case {
    const char* text;
    CustomRuleChoices choices;
    std::string line;
  };
  // The columns are 3, 3, 1, 2, 3, 2 and 3 wide, so the first line reads 003, 003, 2, 01, 004, 00,
  // 003. Redeals are held as one more than their number: two redeals give 003, unlimited gives
  // -01.
  const Case cases[] = {
      {"three cards, two redeals, any card, tableau down on any suit but its own, foundations up in colour",
       {3, 3, kAnyCard, kDown, kAnySuitButOwn, kUp, kInColour}, "003003201004" "00003"},
      {"unlimited redeals and every pile group unchanged", {1, kRedealsUnlimited, kEmptyPilesUnchanged, kUnchanged,
       kUnchanged, kUnchanged, kUnchanged}, "001-010-1-01-1-01"},
      {"a whole deck per click, one deal only, no card in a space, up or down regardless of suit",
       {104, kNoRedeals, kNoCard, kUpOrDown, kRegardlessOfSuit, kUpOrDown, kInSuit}, "104000302002" "02000"},
      {"the most redeals the columns hold, king only, alternating colours",
       {1, kMaxRedeals + 1, kKingOnly, kDown, kAlternatingColours, kUnchanged, kUnchanged}, "001999101001" "-1-01"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatRuleLine(c.choices), c.line) << c.text;
  }
}

TEST(CustomRuleLine, ValuesOutsideTheirColumnsAreKeptToWhatTheLineHolds) {
  // 5000 cards are cut to 999 and -7 redeals become -01. The other values fall outside their lists
  // and become unchanged: 0 for the empty piles, -1 for a direction, -01 for a method.
  const CustomRuleChoices wild = {5000, -7, 9, 3, 21, -4, 5};
  const std::string line = FormatRuleLine(wild);
  EXPECT_EQ(line, "999-010-1-01-1-01");
  EXPECT_EQ(line.size(), 17u);
}

TEST(CustomRuleChoices, DialogShowsTheRuleWordsAsItsIndexes) {
  struct Case {
    const char* text;
    CustomRuleWords words;
    int baseEmptyFiller;
    CustomRuleChoices shown;
  };
  // Rule words and dialog items number the same rules differently: method word 21 shows as
  // kAnySuitButOwn, which the line writes as 004.
  const Case cases[] = {
      {"rule up is item 0, in colour item 3, king 13", {3, 3, 13, 1, 1, 1, 0}, 13,
       {3, 3, kKingOnly, kUp, kInColour, kUp, kInSuit}},
      {"rule down is item 1, alternating item 1, any card", {1, -1, -1, 0, 3, 2, 2}, -1,
       {1, kRedealsUnlimited, kAnyCard, kDown, kAlternatingColours, kUpOrDown, kRegardlessOfSuit}},
      {"a base game of 91 shows king only whatever the game holds now", {1, 0, -1, 0, 21, 1, 0}, 91,
       {1, kNoRedeals, kKingOnly, kDown, kAnySuitButOwn, kUp, kInSuit}},
      {"no card; unknown direction shows the group's first choice, unknown method none", {0, 1, 0, 7, 5, 9, 44}, 0,
       {0, 1, kNoCard, kDown, kUnchanged, kDown, kUnchanged}},
      {"an unknown empty-pile value shows any card", {2, 2, 4, 0, 0, 0, 0}, 4,
       {2, 2, kAnyCard, kDown, kInSuit, kDown, kInSuit}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChoicesShownFor(c.words, c.baseEmptyFiller, AllFeatures()), c.shown) << c.text;

  // Features that are off show nothing, and a fixed method fixes its direction.
  RuleFeatures some;
  // The tableau's direction is on but its method is off, so both show as unchanged. The card and
  // redeal counts still show 3 and 3 with their features off.
  some.tableauDirection = some.foundationDirection = some.foundationMethod = true;
  EXPECT_EQ(ChoicesShownFor({3, 3, 13, 1, 1, 1, 0}, 13, some),
            (CustomRuleChoices{3, 3, kEmptyPilesUnchanged, kUnchanged, kUnchanged, kUp, kInSuit}));
}

TEST(CustomRuleChoices, WhatTheFileGetsKeepsWhatThePlayerDidNotChange) {
  // The base game: 3 cards, 2 redeals, king only, tableau down in
  // alternating colours, foundations up in suit.
  const CustomRuleWords base = {3, 3, 13, 0, 3, 1, 0};
  const CustomRuleChoices baseShown = ChoicesShownFor(base, base.emptyFiller, AllFeatures());
  struct Case {
    const char* text;
    RuleFeatures features;
    CustomRuleChoices chosen;
    std::string line;
  };
  RuleFeatures noStock = AllFeatures();
  noStock.cardsDealt = noStock.redeals = false;
  // Direction and method are compared separately: in the third case only the tableau method
  // differs from the base, so its direction stays -1 while the method is written as 000.
  const Case cases[] = {
      {"nothing changed: the base's cards and redeals, every group unchanged", AllFeatures(), baseShown,
       "003003" "0-1-01-1-01"},
      {"only the spaces changed", AllFeatures(),
       {3, 3, kAnyCard, kDown, kAlternatingColours, kUp, kInSuit}, "003003" "2-1-01-1-01"},
      {"a method changed and the stock not changeable: the base's own stock values, not 1",
       noStock, {1, 1, kKingOnly, kDown, kInSuit, kUp, kInSuit}, "003003" "0-1000-1-01"},
      {"every group changed", AllFeatures(),
       {1, kRedealsUnlimited, kNoCard, kUp, kRegardlessOfSuit, kDown, kInColour}, "001-01" "300002" "01003"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatRuleLine(ChoicesToSave(c.chosen, base, c.features)), c.line) << c.text;
}

TEST(CustomRuleChoices, NumberBoxesTakeDigitsOnlyWithinTheirRange) {
  struct Case {
    const char* text;
    bool valid;
    int value;
  };
  // Digits are checked before the range: "0" is raised to 1 and the long row of nines is held at
  // 104, but "-3" is refused, not raised.
  const Case cases[] = {
      {"12", true, 12},  {"0", true, 1},    {"105", true, 104},      {"007", true, 7},
      {"99999999999999", true, 104},        {"", false, 0},          {"1a", false, 0},
      {" 5", false, 0},  {"-3", false, 0},  {"+3", false, 0},
  };
  for (const Case& c : cases) {
    int value = 0;
    EXPECT_EQ(ReadCountBox(c.text, kMinCardsDealt, kMaxCardsDealt, value), c.valid) << c.text;
    if (c.valid) { EXPECT_EQ(value, c.value) << c.text; }
  }
}

}  // namespace
