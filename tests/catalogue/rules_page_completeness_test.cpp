// Every rules page tells every rule of its game that changes play: each
// word that differs from the base rules, and the game's special kind, is
// told by some sentence of the page, and no page stands in for a rule with
// a placeholder.
#include <algorithm>
#include <optional>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/rules_page.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/rules_record.h"
#include "foundation/text_utils.h"
#include "tests/engine/engine_test_support.h"
#include "tools/gamesdat/game_definitions.h"

namespace {

// The words that change how a game plays, each with the word counting the
// piles it speaks of: a word of every pile is read for the piles in use, and
// a word of piles a game does not have changes nothing.
struct PlayWord {
  int word;
  int countWord;  // the rule word counting its piles, or 0 for a word of the whole game
  bool perPile;
};
constexpr PlayWord kPlayWords[] = {
    {rule::kSelectAndRemove, 0, false},
    {rule::kAutoFillRule, 0, false},
    {rule::kPickUpRule, rule::kTableauCount, false},
    {rule::kTableauMethod, rule::kTableauCount, true},
    {rule::kTableauEmptyFiller, rule::kTableauCount, true},
    {rule::kFoundationMethod, rule::kFoundationCount, true},
    {rule::kReserveRule, rule::kReserveCount, true},
};

// The words of base.rules, as a game based on nothing else has them.
std::vector<int> BaseRuleWords() {
  std::ifstream in(qbtest::ProjectDefinitions() + "/base.rules");
  std::stringstream text;
  text << in.rdbuf();
  const gamesdat::BuildResult built = gamesdat::BuildGamesDat(
      {"base.rules", text.str()}, {{"999_base.game", "# The base rules alone.\nnumber: 999\nfamily: 5\nname: Base\n"
                                                     "based-on: base\nsource: none\n"}});
  EXPECT_TRUE(built.ok()) << (built.errors.empty() ? "" : built.errors[0]);
  return built.ok() ? built.games[0].rules : std::vector<int>();
}

// The words of a game that change play against the base rules.
std::vector<int> ChangedPlayWords(const RuleWords& game, const std::vector<int>& base) {
  std::vector<int> changed;
  for (const PlayWord& play : kPlayWords) {
    const int piles = play.countWord == 0 ? 1 : game[static_cast<size_t>(play.countWord)];
    for (int k = 0; k < (play.perPile ? piles : std::min(piles, 1)); ++k) {
      const size_t at = static_cast<size_t>(play.word + k);
      if (game[at] != base[at]) {
        changed.push_back(play.word);
        break;
      }
    }
  }
  return changed;
}

// Games whose pages do not yet tell every rule, each with what is missing.
// Each must still be found incomplete: once its page is mended the entry goes.
struct KnownIncomplete {
  int game;
  const char* missing;
};
const std::vector<KnownIncomplete> kKnownIncomplete = {
#include "tests/catalogue/rules_page_known_incomplete.inc"
};

// What the page of a game leaves untold; empty for a whole page.
std::vector<std::string> UntoldRules(int game, const std::vector<int>& base) {
  std::vector<std::string> untold;
  const std::optional<RulesPage> page = BuildRulesPage(game);
  if (!page) return {"no page"};
  const RuleWords words = ReadAllRuleWords(game);
  for (const int word : ChangedPlayWords(words, base))
    if (std::find(page->explainedWords.begin(), page->explainedWords.end(), word) == page->explainedWords.end())
      untold.push_back("rule word " + IntToStr(word) + " = " + IntToStr(words[static_cast<size_t>(word)]));
  if (words[rule::kSpecialGameCode] > 0 && !page->explainsSpecialCode)
    untold.push_back("what its special code " + IntToStr(words[rule::kSpecialGameCode]) + " does");
  for (const char* placeholder : {"rules of its own", "rules of this game's own", "rule of this game's own"})
    if (page->html.find(placeholder) != std::string::npos) untold.push_back(std::string("a placeholder: ") + placeholder);
  return untold;
}

TEST(RulesPageCompleteness, EveryPageTellsEachRuleThatChangesPlayAndItsSpecialKind) {
  qbtest::EngineTable table(qbtest::ProjectDefinitions());
  const std::vector<int> base = BaseRuleWords();
  ASSERT_EQ(base.size(), static_cast<size_t>(GameRulesRecord::kWordCount));
  const StringList games = MainGame().gameList;
  ASSERT_GT(games.size(), 200u);
  for (const std::string& line : games) {
    const int game = StrToIntDef(Copy(line, 5, 3), -1);
    const std::vector<std::string> untold = UntoldRules(game, base);
    const auto known = std::find_if(kKnownIncomplete.begin(), kKnownIncomplete.end(),
                                    [&](const KnownIncomplete& k) { return k.game == game; });
    if (known != kKnownIncomplete.end()) {
      EXPECT_FALSE(untold.empty()) << "game " << game << " tells every rule now: take it off the known incomplete "
                                   << "pages (" << known->missing << ")";
      continue;
    }
    for (const std::string& rule : untold) ADD_FAILURE() << "game " << game << ": the page does not tell " << rule;
  }
}

// A page that leaves out its game's kind, or a changed word, is found: the
// test's own reading of the words, on a game laid by hand.
TEST(RulesPageCompleteness, ChangedWordsAreTheOnesThatDifferFromTheBaseRules) {
  const std::vector<int> base = BaseRuleWords();
  ASSERT_FALSE(base.empty());
  RuleWords game(base.begin(), base.end());
  EXPECT_TRUE(ChangedPlayWords(game, base).empty());
  game[rule::kTableauCount] = 2;
  game[rule::kTableauMethod + 5] = build_rule::kAnySuit;  // a pile not in use
  EXPECT_TRUE(ChangedPlayWords(game, base).empty());
  game[rule::kTableauMethod + 1] = build_rule::kAnySuit;
  game[rule::kAutoFillRule] = fill_rule::kFromFirstReserve;
  EXPECT_EQ(ChangedPlayWords(game, base), (std::vector<int>{rule::kAutoFillRule, rule::kTableauMethod}));
}

}  // namespace
