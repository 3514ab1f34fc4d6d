/*
 * Checks the path from written game definitions to the lines of the built games file, and on to
 * the engine and the qbtool program that use them. The builder tests put small definitions
 * together in memory over the fixture's base, then look either for a refusal with a certain
 * message or at the parsed rules and output lines. The catalogue tests build the project's real
 * definitions, hold them to conventions the builder does not enforce itself, and run qbtool as a
 * separate process to compare its printed output. Expected messages quote file names and line
 * numbers, so they depend on the exact layout of the text the two helpers produce.
 */
#include <QProcess>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

#include "engine/games_dat.h"
#include "engine/rule_features.h"
#include "engine/rule_value_names.h"
#include "engine/rule_word_names.h"
#include "engine/rule_words.h"
#include "foundation/scramble.h"
#include "tests/play/catalogue_test_support.h"
#include "tools/gamesdat/game_definitions.h"

namespace {

using gamesdat::BuildGamesDat;
using gamesdat::SourceFile;

// The fixture's base with one line added, and one game file.
gamesdat::BuildResult BuildWith(const std::string& gameText, const std::string& extraBase = {},
                                const std::string& secondGame = {}) {
  // The extra text is appended after the fixture's last line, so an error in it is reported at the
  // line that follows. The "base word twice" case expects base.rules:22, which holds only while
  // the fixture's base has 21 lines; adding or removing a line there shifts that number.
  const std::string baseText = qbtest::ReadAll(QString::fromStdString(qbtest::FixtureDefinitions() + "/base.rules"));
  // These invented file names are what the builder quotes, so the expected messages below start
  // with g.game or h.game.
  std::vector<SourceFile> games = {{"g.game", gameText}};
  if (!secondGame.empty()) games.push_back({"h.game", secondGame});
  return BuildGamesDat({"base.rules", baseText + extraBase}, games);
}

std::string Game(const std::string& number, const std::string& name, const std::string& more = {}) {
  return "# A test game.\nnumber: " + number + "\nfamily: 5\nname: " + name + "\nbased-on: base\n" + more;
}

// Each case breaks one thing. Names clash regardless of case ("One" and "ONE"), 375..381 covers
// 381 - 375 + 1 = 7 words and so takes one value or seven, and a circle needs two files, each
// based on the other. The unknown-base case searches for "base" with its line end, because
// "based-on" also begins with "base" and would be hit first.
TEST(GamesDatBuilder, RefusesBrokenDefinitionsWithClearMessages) {
  const struct {
    const char* what;
    // The builds run while the table is being initialised, before the first check, so a crash in
    // one of them shows up before the loop has named any case.
    gamesdat::BuildResult result;
    const char* message;
  } cases[] = {
      {"duplicate number", BuildWith(Game("001", "One"), "", Game("001", "Two")), "game number 001 is also used by"},
      {"duplicate name", BuildWith(Game("001", "One"), "", Game("002", "ONE")), "the name \"ONE\" is also used by"},
      {"long name", BuildWith(Game("001", std::string(51, 'x'))), "has 51 characters, more than 50"},
      {"non-ASCII", BuildWith(Game("001", "Caf\xe9")), "g.game:4: non-ASCII character (byte 0xE9)"},
      {"too big", BuildWith(Game("001", "One", "22 = 40000\n")), "value \"40000\" of rule 22 does not fit"},
      {"not a number", BuildWith(Game("001", "One", "22 = three\n")), "value \"three\" of rule 22"},
      {"family", BuildWith("number: 001\nfamily: 24\nname: One\nbased-on: base\n"), "family \"24\" has no folder"},
      {"number", BuildWith(Game("1000", "One")), "is not a number from 0 to 999"},
      {"base word twice", BuildWith(Game("001", "One"), "22 = 2\n"), "base.rules:22: rule 22 is already set on line"},
      {"range", BuildWith(Game("001", "One", "375..381 = 1 2 3\n")), "needs one value or 7 values, found 3"},
      {"word", BuildWith(Game("001", "One", "489 = 1\n")), "rule words run from 1 to 488"},
      {"key", BuildWith(Game("001", "One", "colour: red\n")), "unknown key \"colour\""},
      {"missing key", BuildWith("number: 001\nname: One\nbased-on: base\n"), "\"family:\" is missing"},
      {"unknown base", BuildWith(Game("001", "One").replace(Game("001", "One").find("base\n"), 4, "077")),
       "based-on \"077\" is neither"},
      {"circle",
       BuildWith("number: 001\nfamily: 5\nname: One\nbased-on: 002\n", "",
                 "number: 002\nfamily: 5\nname: Two\nbased-on: 001\n"),
       "based-on forms a circle"},
  };
  for (const auto& c : cases) {
    // A refused build must also leave no output lines, so that a caller cannot write out a partial
    // games file.
    EXPECT_FALSE(c.result.ok()) << c.what;
    EXPECT_TRUE(c.result.lines.empty()) << c.what;
    // The errors are joined before the search because one mistake may lead to several messages,
    // and the wanted one need not be the first. On a failure the whole list is printed.
    std::string all;
    for (const std::string& e : c.result.errors) all += e + "\n";
    EXPECT_NE(all.find(c.message), std::string::npos) << c.what << ":\n" << all;
  }
}

// A word with a value set takes the values' names beside the numbers; the
// file built is the same either way.
TEST(GamesDatBuilder, TakesValueNamesBesideNumbers) {
  // Covers the ways a name can be given: one name for a whole range (212..219), a name for a
  // single word, and one name per word in a range (292 gets 1, 293 gets 0).
  const gamesdat::BuildResult named =
      BuildWith(Game("001", "One",
                     "212..219 = alternate_colours\n23 = from_waste_then_stock\n3 = down\n"
                     "292..293 = face_up not_dealt\n"));
  const gamesdat::BuildResult numbered = BuildWith(Game("001", "One", "212..219 = 3\n23 = 2\n3 = 1\n292..293 = 1 0\n"));
  // The conditional guards the index: the message must not read errors[0] when the list is empty.
  ASSERT_TRUE(named.ok()) << (named.errors.empty() ? "" : named.errors[0]);
  ASSERT_TRUE(numbered.ok());
  EXPECT_EQ(named.lines, numbered.lines);
  // Must stop the test on failure, since the next lines index the first game.
  ASSERT_EQ(named.games.size(), 1u);
  // Offset 7 is the eighth and last word of 212..219, which shows that a single value reached the
  // end of the range and not just its first word.
  EXPECT_EQ(named.games[0].rules[rule::kTableauMethod + 7], build_rule::kAlternateColours);
  EXPECT_EQ(named.games[0].rules[rule::kAutoFillRule], fill_rule::kFromWasteThenStock);

  // A name of another word's set, or of none, is refused with the word it was given to.
  const struct {
    const char* line;
    const char* message;
  } refused[] = {
      {"3 = alternate_colours\n", "value \"alternate_colours\" of rule 3"},
      {"22 = in_suit\n", "value \"in_suit\" of rule 22"},
      {"212..213 = in_suit alternate_colour\n", "value \"alternate_colour\" of rule 213"},
  };
  for (const auto& r : refused) {
    const gamesdat::BuildResult result = BuildWith(Game("001", "One", r.line));
    // Has to be fatal: a build that passed has no errors, and the next line reads errors[0].
    // Unlike the joined search above, this expects the message to be the first one.
    ASSERT_FALSE(result.ok()) << r.line;
    EXPECT_NE(result.errors[0].find(r.message), std::string::npos) << result.errors[0];
  }
}

// A rule word is written by its name, a word of a group of piles by the
// group's name and the piles counted from 1; the file built is the same as
// from the words' numbers.
TEST(GamesDatBuilder, TakesWordNamesBesideNumbers) {
  // A pile number turns into a rule number as first word + pile - 1. Tableau_dealt starts at 375,
  // so piles 1..3 are 375..377; pile 40 of tableau_face_up is 415 + 39 = 454, and foundation_base
  // 16 is 52 + 15 = 67. Both ends of a group are tried because counting from 0 instead of 1 would
  // show there.
  const gamesdat::BuildResult named =
      BuildWith(Game("001", "One",
                     "cards_per_stock_click = 3\ntableau_method 1..8 = alternate_colours\n"
                     "tableau_dealt 1..3 = 4 5 6\ntableau_face_up 40 = 1\nfoundation_base 16 = 5\n"));
  const gamesdat::BuildResult numbered =
      BuildWith(Game("001", "One", "22 = 3\n212..219 = 3\n375..377 = 4 5 6\n454 = 1\n67 = 5\n"));
  ASSERT_TRUE(named.ok()) << (named.errors.empty() ? "" : named.errors[0]);
  ASSERT_TRUE(numbered.ok()) << (numbered.errors.empty() ? "" : numbered.errors[0]);
  EXPECT_EQ(named.lines, numbered.lines);
  EXPECT_EQ(named.games[0].rules[rule::kCardsPerStockClick], 3);
  EXPECT_EQ(named.games[0].rules[rule::kTableauDealt + 2], 6);
  // The last slot of the group: the first word plus the slot count less one, matching pile 40 in
  // the definition.
  EXPECT_EQ(named.games[0].rules[rule::kTableauFaceUp + rule::kTableauSlots - 1], 1);

  // Covers names that do not exist (the C++ constant's spelling included), a group without piles,
  // piles below 1, above the group's size or in falling order, and a pile given to a single word.
  // A word set once by name and once by number is still set twice, so the two spellings share one
  // record of what has been set.
  const struct {
    const char* line;
    const char* message;
  } refused[] = {
      {"cards_per_click = 3\n", "\"cards_per_click\" is not the name of a rule word"},
      {"kCardsPerStockClick = 3\n", "is not the name of a rule word"},
      {"tableau_dealt = 3\n", "\"tableau_dealt\" has a word per pile: name the piles from 1 to 40"},
      {"tableau_dealt 0..3 = 3\n", "name the piles from 1 to 40"},
      {"reserve_dealt 11 = 3\n", "name the piles from 1 to 10"},
      {"tableau_dealt 4..2 = 3\n", "name the piles from 1 to 40"},
      {"cards_per_stock_click 1 = 3\n", "is one word, not a group of piles"},
      {"cards_per_stock_click = 3\n22 = 2\n", "rule 22 is already set on line"},
      {"tableau_dealt 1..3 = 1 2\n", "needs one value or 3 values, found 2"},
  };
  for (const auto& r : refused) {
    const gamesdat::BuildResult result = BuildWith(Game("001", "One", r.line));
    ASSERT_FALSE(result.ok()) << r.line;
    EXPECT_NE(result.errors[0].find(r.message), std::string::npos) << r.line << ": " << result.errors[0];
  }
}

// What the engine cannot play is refused with the file and the line that
// sets the word (the fixture's base deals nothing, to 7 tableau piles).
TEST(GamesDatBuilder, RefusesDefinitionsTheEngineCannotPlay) {
  const struct {
    const char* what;
    gamesdat::BuildResult result;
    const char* message;
  } cases[] = {
      {"more cards than the deck", BuildWith(Game("001", "One", "375..381 = 1 2 3 4 5 6 7\n372 = 30\n")),
       "g.game:6: the deal asks for 58 cards, but the deck holds 52"},
      {"a stripped deck", BuildWith(Game("001", "One", "47 = 2\n372 = 29\n")),
       "g.game:6: the deal asks for 29 cards, but the deck holds 28"},
      {"foundation start cards count", BuildWith(Game("001", "One", "372 = 50\n100..103 = 1\n")),
       "the deal asks for 54 cards, but the deck holds 52"},
      {"a pile not in use", BuildWith(Game("001", "One", "382 = 2\n")),
       "g.game:6: rule 382 deals 2 cards to tableau pile 8, but the game has 7 tableau piles (rule 368)"},
      {"a reserve not in use", BuildWith(Game("001", "One", "369 = 1\n457 = 3\n")),
       "g.game:6: rule 457 deals 3 cards to reserve 2, but the game has 1 reserves (rule 369)"},
      {"too many piles", BuildWith(Game("001", "One", "368 = 41\n")),
       "g.game:6: rule 368 = 41: tableau piles run from 0 to 40"},
      {"too many foundations", BuildWith(Game("001", "One", "367 = 17\n")), "foundations run from 0 to 16"},
      {"deck size", BuildWith(Game("001", "One", "371 = 60\n")), "the deck holds 52 or 104 cards, not 60"},
      {"negative count", BuildWith(Game("001", "One", "372 = -1\n")), "rule 372: a card count is not negative"},
      {"skill", BuildWith(Game("001", "One", "485 = 5\n")), "g.game:6: rule 485 (skill) runs from 0 to 4, not 5"},
      {"game time", BuildWith(Game("001", "One", "483 = 3\n")), "rule 483 (game time) runs from 0 to 2, not 3"},
      {"about a in b", BuildWith(Game("001", "One", "487 = 3\n488 = 2\n")), "g.game:6: rules 487 and 488"},
      {"a without b", BuildWith(Game("001", "One", "487 = 1\n")), "both 0, or 1 <= a <= b; not 1 in 0"},
      {"hook 62 without its game", BuildWith(Game("001", "One", "85 = 62\n")),
       "g.game:6: rule 85 = 62 is the foundation rule of special codes 30 and 31 (rule 51) only"},
      {"hook 71 without a grid", BuildWith(Game("001", "One", "212..218 = 71\n")),
       "rule 212 = 71 captures a card jumped over in a grid row, but rule 28 (piles per row) is 0"},
      {"hook 113 without its grid", BuildWith(Game("001", "One", "213 = 113\n")),
       "rule 213 = 113 places cards on a grid of 5 x 5, but the game has 7 tableau piles"},
      {"hook 69 on too few piles", BuildWith(Game("001", "One", "212 = 69\n")),
       "rule 212 = 69 on the first tableau pile also lays out runs of ten single-card piles"},
      // A child that takes piles away from what its parent deals: the line is the child's.
      {"inherited deal",
       BuildWith(Game("001", "One", "375..381 = 1\n"), "",
                 "number: 002\nfamily: 5\nname: Two\nbased-on: 001\n368 = 5\n"),
       "h.game:5: rule 380 deals 1 cards to tableau pile 6, but the game has 5 tableau piles (rule 368)"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(c.result.ok()) << c.what;
    EXPECT_TRUE(c.result.lines.empty()) << c.what;
    std::string all;
    for (const std::string& e : c.result.errors) all += e + "\n";
    // As every case searches the joined errors, a definition may break further rules as well
    // without upsetting the check.
    EXPECT_NE(all.find(c.message), std::string::npos) << c.what << ":\n" << all;
  }
  // The limits themselves pass.
  const gamesdat::BuildResult fits = BuildWith(
      Game("001", "One", "368 = 40\n369 = 10\n367 = 16\n371 = 104\n375..414 = 2\n456..465 = 2\n487 = 1\n488 = 1\n"));
  // Forty piles and ten reserves of two cards ask for 80 + 20 = 100 cards, within the deck of 104,
  // so only the limits themselves are being tried here.
  EXPECT_TRUE(fits.ok()) << (fits.errors.empty() ? "" : fits.errors[0]);
}

TEST(GamesDatBuilder, BaseMustGiveEveryRuleWord) {
  // The base is the root of each based-on chain, so a word it leaves out could have no value in a
  // game that does not set it. Here 1..486 are given, and the message must list exactly the two
  // that remain.
  const gamesdat::BuildResult result = BuildGamesDat({"base.rules", "1..486 = 0\n"}, {{"g.game", Game("001", "One")}});
  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.errors[0].find("missing: 487, 488"), std::string::npos) << result.errors[0];
}

TEST(GamesDatBuilder, LaysOutTheSectionsInListOrder) {
  const gamesdat::BuildResult result = gamesdat::BuildGamesDatFromFolder(qbtest::FixtureDefinitions());
  ASSERT_TRUE(result.ok());
  const StringList& lines = result.lines;
  // The sum follows the sections in order: a heading with two lines, a heading with 488 rule
  // lines, a heading with two game numbers, an empty section's heading, a heading with one number,
  // and a last heading. That makes 499 lines, so the last index is 498.
  ASSERT_EQ(lines.size(), 1u + 2 + 1 + 488 + 1 + 2 + 1 + 1 + 1 + 1);
  EXPECT_EQ(lines[0], "[Sect1]");
  EXPECT_EQ(lines[3], "[Sect2]");
  EXPECT_EQ(lines[4].substr(0, 5), "0001 ");
  // A rule line has 16 characters besides its cells, and each of the two games adds a cell of 11,
  // giving 38.
  EXPECT_EQ(lines[4].size(), 16u + 2 * 11);
  int value = 0;
  // Rule n stands at index 3 + n, since the heading is at index 3 and rules count from 1: rule 15
  // is at 18 and rule 488 at 491. The second argument picks the game's column, counted from 0 in
  // list order and not by game number.
  ASSERT_TRUE(gamesdat::ReadRuleCell(lines[3 + 15], 0, value));  // rule 15, game 000
  EXPECT_EQ(value, -1);
  ASSERT_TRUE(gamesdat::ReadRuleCell(lines[3 + 15], 1, value));
  EXPECT_EQ(value, 3);
  EXPECT_EQ(lines[492], "[SectS]");
  // Game numbers are stored scrambled, so ShiftChars has to turn them back before they can be
  // compared; headings and rule lines are read as they are.
  EXPECT_EQ(ShiftChars(lines[493]), "000");
  EXPECT_EQ(ShiftChars(lines[494]), "005");
  EXPECT_EQ(lines[495], "[SectO]");
  EXPECT_EQ(lines[496], "[SectK]");
  EXPECT_EQ(ShiftChars(lines[497]), "005");
  EXPECT_EQ(lines[498], "[SectV]");
}

// A variant note goes through the file to its own game only, brackets and
// all, a tab read as a blank; an empty one is refused.
TEST(GamesDatBuilder, CarriesEachGamesVariantNote) {
  // The second game has no note, which shows that a note does not spill over to its neighbour.
  const gamesdat::BuildResult result =
      BuildWith(Game("010", "Noted", "variant: The version with\t[two] redeals & more.\n"), {}, Game("011", "Plain"));
  ASSERT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors[0]);
  EXPECT_EQ(gamesdat::FindVariantNote(result.lines, 10), "The version with [two] redeals & more.");
  EXPECT_EQ(gamesdat::FindVariantNote(result.lines, 11), "");
  // A number that is not in the file gives an empty note, just like a game without one.
  EXPECT_EQ(gamesdat::FindVariantNote(result.lines, 1), "");

  const gamesdat::BuildResult empty = BuildWith(Game("010", "Noted", "variant:\n"));
  // Exactly one error is wanted, so the empty note must not set off further complaints.
  ASSERT_EQ(empty.errors.size(), 1u);
  EXPECT_NE(empty.errors[0].find("variant note is empty"), std::string::npos) << empty.errors[0];
}

// Every game of data/ names the published rules it follows (or says that it
// is our own), so that it can be checked against them again; the builder
// refuses an empty source.
TEST(GameCatalogue, EveryGameNamesThePublishedRulesItFollows) {
  const gamesdat::BuildResult result = gamesdat::BuildGamesDatFromFolder(qbtest::ProjectDefinitions());
  ASSERT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors[0]);
  // Not fatal, so that one run names all the files without a source.
  for (const gamesdat::GameDefinition& game : result.games) EXPECT_FALSE(game.source.empty()) << game.file;
  const gamesdat::BuildResult empty = BuildWith(Game("010", "Sourced", "source:\n"));
  ASSERT_EQ(empty.errors.size(), 1u);
  EXPECT_NE(empty.errors[0].find("the source is empty"), std::string::npos) << empty.errors[0];
  const gamesdat::BuildResult named = BuildWith(Game("010", "Sourced", "source: a book, page 12\n"));
  ASSERT_TRUE(named.ok()) << (named.errors.empty() ? "" : named.errors[0]);
  EXPECT_EQ(named.games[0].source, "a book, page 12");
}

// Every rule of data/ reads as what it means: a word that has a name is set
// by its name, and a value that has a name in its word's value set is
// written by that name, so that no reader needs the table of numbers.
TEST(GameCatalogue, EveryRuleIsWrittenByItsNames) {
  // The files are read as raw text here, because the builder's result holds only numbers and no
  // longer shows whether a name or a number was written.
  std::vector<std::filesystem::path> files = {std::filesystem::path(qbtest::ProjectDefinitions()) / "base.rules"};
  for (const auto& entry : std::filesystem::directory_iterator(qbtest::ProjectDefinitions())) {
    if (entry.path().extension() == ".game") files.push_back(entry.path());
  }
  // Without this a wrong or empty folder would leave the loop nearly nothing to check, and the
  // test would pass.
  ASSERT_GT(files.size(), 1u);
  for (const std::filesystem::path& path : files) {
    std::ifstream in(path);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
      ++lineNo;
      const std::string where = path.filename().string() + ":" + std::to_string(lineNo);
      // When there is no '#', find gives npos and substr keeps the whole line.
      const std::string code = line.substr(0, line.find('#'));
      const size_t eq = code.find('=');
      // Only rule lines are wanted. A line with a colon is a key such as name or source, and is
      // skipped even if its text contains an equals sign.
      if (eq == std::string::npos || code.find(':') != std::string::npos) continue;
      std::istringstream key(code.substr(0, eq));
      std::string name, piles;
      // For a single word there is no second part, and piles stays empty.
      key >> name >> piles;
      int first = 0, last = 0;
      // The cast is needed because isdigit is undefined for negative char values.
      if (std::isdigit(static_cast<unsigned char>(name[0])) != 0) {
        first = std::atoi(name.c_str());
        const size_t dots = name.find("..");
        // In "212..219" atoi stops at the first dot and gives 212; reading again two characters
        // past the dots gives 219. Without dots the range is that one word.
        last = dots == std::string::npos ? first : std::atoi(name.c_str() + dots + 2);
        for (int word = first; word <= last; ++word) {
          EXPECT_EQ(RuleWordName(word), "") << where << ": rule " << word << " has a name";
        }
      } else {
        // This branch repeats the builder's pile arithmetic. For "tableau_dealt 2..4" the first
        // word is 375 + 2 - 1 = 376 and the last 378; with no piles given both ends fall on the
        // group's first word.
        const std::optional<NamedRuleWords> words = RuleWordsByName(name);
        ASSERT_TRUE(words.has_value()) << where;
        const int firstPile = piles.empty() ? 1 : std::atoi(piles.c_str());
        const size_t dots = piles.find("..");
        const int lastPile = dots == std::string::npos ? firstPile : std::atoi(piles.c_str() + dots + 2);
        first = words->first + firstPile - 1;
        last = words->first + lastPile - 1;
      }
      std::istringstream values(code.substr(eq + 1));
      int word = first;
      // Values and words advance together, so in a range with several values each is looked up in
      // the value set of its own word.
      for (std::string value; values >> value; ++word) {
        // Text made only of digits and minus signs counts as a number. Names are skipped, since
        // the catalogue build already refuses those that do not fit their word.
        const bool number = value.find_first_not_of("-0123456789") == std::string::npos;
        if (!number) continue;
        // One value for a whole range names the same for each word of it: the first tells.
        EXPECT_EQ(RuleValueName(std::min(word, last), std::atoi(value.c_str())), "")
            << where << ": value " << value << " has a name";
      }
    }
  }
}

// The catalogue of data/: what players expect of each game, as far as the
// rules record says it.
TEST(GameCatalogue, EveryGameDealsItsWholeDeck) {
  const gamesdat::BuildResult result = gamesdat::BuildGamesDatFromFolder(qbtest::ProjectDefinitions());
  ASSERT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors[0]);
  // Maps a game number to its family and name.
  std::map<int, std::pair<int, std::string>> expected = {
      {0, {5, "Klondike (draw one)"}}, {1, {4, "Freecell"}},
      {2, {8, "Spider (one suit)"}},   {3, {19, "Yukon"}},
      {4, {3, "Forty Thieves"}},       {6, {7, "Golf"}},
      {7, {12, "Baker's Dozen"}},      {176, {5, "Klondike (draw three)"}},
      {300, {14, "Poker Squares"}},    {301, {7, "Clock"}},
      {201, {16, "Concentration"}},    {113, {6, "Monte Carlo"}},
      {237, {14, "Montana"}},          {700, {13, "Accordion"}},
      {701, {20, "Calculation"}}};
  // The games written first, as worked examples of the definitions; the
  // catalogue's other games are proven by the builder's checks and the
  // catalogue tests.
  size_t found = 0;
  for (const gamesdat::GameDefinition& game : result.games) {
    // The check has to come before expected[...] below: operator[] inserts a missing key, which
    // would enlarge the map and spoil the final count.
    if (!expected.count(game.number)) continue;
    ++found;
    EXPECT_EQ(game.family, expected[game.number].first);
    EXPECT_EQ(game.name, expected[game.number].second);
    const std::vector<int>& r = game.rules;
    // Adds up all the places cards can start in. The total must equal the deck, which is stricter
    // than the builder: that refuses only a deal larger than the deck.
    int dealt = r[rule::kStockDealt] + r[rule::kVisibleStockDealt] + r[rule::kWasteDealt];
    // Start cards laid on the foundations before the deal.
    for (int f = 0; f < r[rule::kFoundationCount]; ++f) {
      const int start = r[rule::kFoundationStartCard + f];
      // A start value of 0, 92, 96 or 97 adds no card; any other value adds one for that
      // foundation.
      dealt += start != 0 && start != 92 && start != 96 && start != 97 ? 1 : 0;
    }
    for (int k = 0; k < r[rule::kTableauCount]; ++k) dealt += r[rule::kTableauDealt + k];
    for (int k = 0; k < r[rule::kReserveCount]; ++k) dealt += r[rule::kReserveDealt + k];
    EXPECT_EQ(dealt, r[rule::kDeckSize]) << game.name;
    // Piles beyond the game's count must have a deal of 0 too, as the sum above stops at the count
    // and would miss them.
    for (int k = r[rule::kTableauCount]; k < 40; ++k)
      EXPECT_EQ(r[rule::kTableauDealt + k], 0) << game.name << " pile " << k;
    EXPECT_TRUE(r[rule::kDeckSize] == deck_size::kOneDeck || r[rule::kDeckSize] == deck_size::kTwoDecks) << game.name;
    for (int k = 0; k < r[rule::kTableauCount]; ++k) {
      const int fill = r[rule::kTableauEmptyFiller + k];
      EXPECT_TRUE(fill == 13 || fill == 91 || fill == -1 || fill == 0) << game.name << " pile " << k;
    }
    // A foundation holds one suit (or one completed run) of 13 cards.
    if (r[rule::kFoundationCount] > 0) {
      // Games without foundations are left out, as the capacity says nothing about them.
      EXPECT_EQ(r[rule::kFoundationCapacity], 13) << game.name;
    }
    for (int word : {rule::kGameTime, rule::kDifficulty, rule::kSkill, rule::kChanceOfWinning}) {
      EXPECT_GE(r[word], 0) << game.name;
      // Game time and difficulty run from 0 to 2, skill and chance of winning from 0 to 4.
      EXPECT_LE(r[word], word == rule::kGameTime || word == rule::kDifficulty ? 2 : 4) << game.name;
    }
  }
  // The loop skips what it does not expect, so only this count notices that a listed game has gone
  // from the catalogue.
  EXPECT_EQ(found, expected.size());
}

TEST(GameCatalogue, QbtoolListsTheGamesAndTheirRules) {
  QProcess games;
  games.start(QStringLiteral(QB_BIN_DIR "/qbtool"), {"games"});
  // Fatal, because the output and exit code mean nothing if the tool did not start or has not
  // ended within 30 seconds.
  ASSERT_TRUE(games.waitForFinished(30000));
  const QString list = QString::fromLatin1(games.readAllStandardOutput());
  EXPECT_EQ(games.exitCode(), 0);
  EXPECT_TRUE(list.contains("001    4  Freecell")) << list.toStdString();
  EXPECT_TRUE(list.contains("176    5  Klondike (draw three)"));
  // One line per game and no heading, so the line breaks equal the number of games.
  EXPECT_EQ(list.count('\n'), static_cast<int>(qbtest::CatalogueGameNumbers().size()));

  QProcess rules;
  // A game can be asked for by name in any mix of upper and lower case.
  rules.start(QStringLiteral(QB_BIN_DIR "/qbtool"), {"rules", "klondike (DRAW three)", "22", "368"});
  ASSERT_TRUE(rules.waitForFinished(30000));
  EXPECT_EQ(rules.exitCode(), 0);
  EXPECT_EQ(QString::fromLatin1(rules.readAllStandardOutput()), "22=3\n368=7\n");

  // A value of a word with a value set shows its name, as a definition may write it.
  QProcess named;
  named.start(QStringLiteral(QB_BIN_DIR "/qbtool"), {"rules", "freecell", "212", "13", "132", "368"});
  ASSERT_TRUE(named.waitForFinished(30000));
  EXPECT_EQ(named.exitCode(), 0);
  // The rules come back in the order they were asked for, not by number, and 368 prints bare
  // because its value has no name.
  EXPECT_EQ(QString::fromLatin1(named.readAllStandardOutput()),
            "212=3 alternate_colours\n13=-5 by_free_cells_and_spaces\n132=-1 any_card\n368=8\n");
}

TEST(GameCatalogue, QbtoolShowsCustomisedGames) {
  qbtest::ScopedDataFolder data;  // the tool inherits it
  // The game is number 8000 and is built on game 4. The adjacent literals join into the single
  // string "001002201002".
  data.Write("GAM_CUST.DAT", qbtest::CustomGamesFile({{8000, "Easy Thieves", 4,
                                                       "001002"
                                                       "2"
                                                       "01"
                                                       "002"}}));
  QProcess games;
  games.start(QStringLiteral(QB_BIN_DIR "/qbtool"), {"games"});
  ASSERT_TRUE(games.waitForFinished(30000));
  EXPECT_TRUE(QString::fromLatin1(games.readAllStandardOutput()).contains("8000  800  Easy Thieves (from 0004)"));

  QProcess rules;
  rules.start(QStringLiteral(QB_BIN_DIR "/qbtool"), {"rules", "8000", "15", "132", "212", "368"});
  ASSERT_TRUE(rules.waitForFinished(30000));
  EXPECT_EQ(rules.exitCode(), 0);
  // Shows the rules as they stand for the customised game, with value names added just as for a
  // catalogue game.
  EXPECT_EQ(QString::fromLatin1(rules.readAllStandardOutput()), "15=2\n132=-1 any_card\n212=2 any_suit\n368=10\n");

  QProcess missing;
  missing.start(QStringLiteral(QB_BIN_DIR "/qbtool"), {"rules", "8001"});
  ASSERT_TRUE(missing.waitForFinished(30000));
  // A number that no game has must end in exit code 1, so that scripts can tell it from an empty
  // answer.
  EXPECT_EQ(missing.exitCode(), 1);
}

}  // namespace

namespace {

TEST(GameCatalogue, CustomisableFeaturesFollowTheRules) {
  // Sets the engine up with the project's definitions, which the feature lookups below depend on.
  qbtest::EngineTable table(qbtest::ProjectDefinitions());
  const struct {
    int game;
    // The rows below fill these flags by position, so a new flag or a change of order means
    // changing each row. Here `cards` is compared with cardsDealt and `spaces` with
    // tableauFirstCard.
    bool cards, redeals, spaces, tableauDir, tableauMethod, foundationDir, foundationMethod;
  } cases[] = {
      {0, true, true, true, true, true, true, true},         // Klondike: everything
      {1, false, false, true, true, true, true, true},       // Freecell: no stock
      {2, false, false, true, true, true, false, false},     // Spider: runs leave by themselves
      {6, false, false, false, false, false, false, false},  // Golf
  };
  for (const auto& c : cases) {
    // A new record for each game keeps one game's answers from being taken for the next one's.
    RuleFeatures f;
    GetRuleFeatures(c.game, f);
    EXPECT_EQ(f.cardsDealt, c.cards) << c.game;
    EXPECT_EQ(f.redeals, c.redeals) << c.game;
    EXPECT_EQ(f.tableauFirstCard, c.spaces) << c.game;
    EXPECT_EQ(f.tableauDirection, c.tableauDir) << c.game;
    EXPECT_EQ(f.tableauMethod, c.tableauMethod) << c.game;
    EXPECT_EQ(f.foundationDirection, c.foundationDir) << c.game;
    EXPECT_EQ(f.foundationMethod, c.foundationMethod) << c.game;
  }
  // Written after the table is set up, into the table's own data folder. The base is game 6, whose
  // row above has this flag false.
  table.data.Write("GAM_CUST.DAT", qbtest::CustomGamesFile({{8000, "Open Golf", 6, "001"}}));
  RuleFeatures f;
  GetRuleFeatures(8000, f);  // a customised game answers for its base game
  EXPECT_FALSE(f.tableauFirstCard);
}

}  // namespace
