#include "engine/rule_value_names.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

#include "engine/game_kinds.h"
#include "engine/rule_checker.h"
#include "engine/rule_checker_special.h"
#include "engine/rule_values.h"
#include "engine/rule_word_names.h"
#include "engine/rule_words.h"

namespace {

// Every named value of every word reads back as itself: a name given twice
// in one value set, or two sets meeting on one word, would answer another value.
TEST(RuleValueNames, EveryNameReadsBackAsItsValue) {
  int named = 0;
  for (int word = 1; word <= 488; ++word) {
    for (int value = -20; value <= 1100; ++value) {
      const std::string name = RuleValueName(word, value);
      if (name.empty()) continue;
      ++named;
      EXPECT_EQ(RuleValueByName(word, name), value) << "word " << word << " name " << name;
    }
  }
  EXPECT_GT(named, 0);
}

TEST(RuleValueNames, AWordTakesTheNamesOfItsOwnValueSetOnly) {
  const struct {
    int word;
    const char* name;
    std::optional<int> value;
  } cases[] = {
      {rule::kTableauMethod, "alternate_colours", build_rule::kAlternateColours},
      {rule::kTableauMethod + rule::kTableauSlots - 1, "in_suit", build_rule::kInSuit},
      {rule::kFoundationMethod + 3, "kinds_own_foundation", build_rule::kKindsOwnFoundation},
      {rule::kTableauEmptyFiller + 7, "below_first_foundation", start_code::kBelowFirstFoundation},
      {rule::kTableauFanMode, "down_with_gaps", fan_mode::kDownWithGaps},
      {rule::kReserveDealMode + 9, "reserve_face_down", deal_mode::kReserveFaceDown},
      {rule::kRedealWhenStockEmpty, "gather_in_order", redeal_method::kGatherInOrder},
      {rule::kPickUpRule, "by_free_cells_and_spaces", pick_up_rule::kByFreeCellsAndSpaces},
      {rule::kDealStyle, "counting_out", deal_style::kCountingOut},
      {rule::kDifficulty, "hard", difficulty_level::kHard},
      {rule::kSkill, "mostly_chance", skill_or_chance::kMostlyChance},
      {rule::kChanceOfWinning, "very_low", winning_chance::kVeryLow},
      {rule::kGameTime, "quick", playing_time::kQuick},
      {rule::kScreenNeeded, "width1024", screen_needed::kWidth1024},
      {rule::kTableauPlacement, "rows_of_five_five_and_three", tableau_placement::kRowsOfFiveFiveAndThree},
      {rule::kSpecialGameCode, "court_partners", special_code::kCourtPartners},
      // The attribute words share "medium" but each has its own value set.
      {rule::kSkill, "hard", std::nullopt},
      {rule::kDifficulty, "very_low", std::nullopt},
      // Another set's name, a word without a set, and the constant's own spelling are refused.
      {rule::kTableauFanMode, "alternate_colours", std::nullopt},
      {rule::kTableauMethod + rule::kTableauSlots, "alternate_colours", std::nullopt},
      {rule::kCardsPerStockClick, "in_suit", std::nullopt},
      {rule::kTableauMethod, "kAlternateColours", std::nullopt},
      {rule::kTableauMethod, "3", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(RuleValueByName(c.word, c.name), c.value) << c.word << " " << c.name;
  // A count or a rank has no name: it stays a number.
  EXPECT_EQ(RuleValueName(rule::kTableauCount, 8), "");
  EXPECT_EQ(RuleValueName(rule::kTableauEmptyFiller, 7), "");
  EXPECT_EQ(RuleValueName(rule::kTableauMethod, 999), "");
}

// Every special code a game kind answers to has a name, so that a game
// definition can write it; a name without a kind would select no hooks.
TEST(RuleValueNames, EverySpecialCodeOfAKindHasANameAndEveryNameAKind) {
  std::set<int> kindCodes;
  for (const GameKindEntry& kind : GameKinds()) {
    for (int code : kind.specialCodes) {
      kindCodes.insert(code);
      EXPECT_NE(RuleValueName(rule::kSpecialGameCode, code), "") << kind.name << ", code " << code;
    }
  }
  for (int code = 1; code <= 1000; ++code) {
    if (RuleValueName(rule::kSpecialGameCode, code).empty()) continue;
    EXPECT_EQ(kindCodes.count(code), 1u) << RuleValueName(rule::kSpecialGameCode, code) << " has no game kind";
  }
}

// Every word of the rules record but the unused ones has one name, and the
// name (with its pile, for a group) reads back as that word: two words under
// one name, or a group with the wrong size, would set the wrong word.
TEST(RuleWordNames, EveryWordHasOneNameThatReadsBack) {
  const std::set<int> unused = {11, 20, 27, 29, 36};
  std::set<std::string> seen;
  for (int word = 1; word <= 488; ++word) {
    const std::string name = RuleWordName(word);
    if (unused.count(word) != 0) {
      EXPECT_EQ(name, "") << word;
      continue;
    }
    ASSERT_NE(name, "") << word;
    EXPECT_TRUE(seen.insert(name).second) << name << " names two words";
    const size_t space = name.find(' ');
    const std::optional<NamedRuleWords> named = RuleWordsByName(name.substr(0, space));
    ASSERT_TRUE(named.has_value()) << name;
    const int pile = space == std::string::npos ? 1 : std::stoi(name.substr(space + 1));
    EXPECT_EQ(named->group, space != std::string::npos) << name;
    EXPECT_LE(pile, named->pileCount) << name;
    EXPECT_EQ(named->first + pile - 1, word) << name;
  }
  EXPECT_EQ(RuleWordName(rule::kStockShown), "stock_shown");
  EXPECT_EQ(RuleWordName(rule::kTableauDealt), "tableau_dealt 1");
  EXPECT_EQ(RuleWordName(rule::kReserveFaceUp + rule::kReserveSlots - 1), "reserve_face_up 10");
  EXPECT_FALSE(RuleWordsByName("kStockShown").has_value());
  EXPECT_FALSE(RuleWordsByName("tableau_dealt 1").has_value());
}

// The rule checker's table: each code once, under the name a game definition
// gives it, and found by its number.
TEST(RuleCheckerTable, EachCodeOnceUnderTheNameTheDefinitionsUse) {
  std::set<int> codes;
  for (auto table : {OwnRuleCodes(), SpecialRuleCodes()}) {
    for (const RuleCode& code : table) {
      EXPECT_TRUE(codes.insert(code.code).second) << "code " << code.code << " listed twice";
      EXPECT_EQ(RuleValueName(rule::kTableauMethod, code.code), code.name) << "code " << code.code;
      EXPECT_EQ(FindRuleCode(code.code), &code) << "code " << code.code;
      EXPECT_NE(code.test, nullptr) << "code " << code.code;
    }
  }
  // Codes the common test alone decides have no entry.
  for (int code : {build_rule::kSpacesOnly, build_rule::kEmptyTakesQueen, 999}) EXPECT_EQ(FindRuleCode(code), nullptr);
}

}  // namespace
