#pragma once
// The readable game definitions of data/ and the "GAMES.DAT" built from them.
//
// data/base.rules gives every rule word 1..488 a value: what a game has unless
// it says otherwise. Each data/*.game file defines one game:
//
//   # One comment line (or more) saying what the game is.
//   number: 000            game number, 0-999
//   family: 5              chooser family folder, 2-23
//   name: Klondike         at most 50 characters
//   based-on: base         "base" or the number of another game
//   large-screen: no       yes: the game needs a screen of 800 x 600 or more
//   new: no                yes: shown among the new games
//   lists: selected        any of selected, original, children
//   variant: text          which of the games known by this name it is (rules page)
//   source: text           the published rules it follows, so they can be checked again
//   cards_per_stock_click = 3      a rule word by its name (engine/rule_word_names.h)
//   tableau_dealt 1..7 = 1 2 3 4 5 6 7   a word per pile, piles counted from 1:
//                          one value per pile of the range
//   tableau_empty_filler 1..40 = 13      or one value for the whole range
//   tableau_method 1..40 = alternate_colours   a word with a value set takes its
//                          values' names (engine/rule_value_names.h)
//   11 = 0                 a word by its number: only the unused ones, which have no name
//
// The builder also takes numbers for named words and values ("22 = 3",
// "212..251 = 3"), but the files of data/ write every name there is, so that
// a rule reads as what it means.
//
// "#" starts a comment anywhere; blank lines are ignored. Text is plain ASCII.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace gamesdat {

struct SourceFile {
  std::string name;  // shown in messages
  std::string text;
};

struct GameDefinition {
  std::string file;
  int number = -1;
  int family = -1;
  std::string name;
  std::string basedOn;  // "base" or a game number
  bool largeScreen = false;
  bool isNew = false;
  bool selected = false, original = false, children = false;
  std::string variant;          // empty: the name stands for one game only
  std::string source;           // the published rules the game follows (not stored in the file)
  std::map<int, int> ownRules;  // the words this file sets
  std::map<int, int> ruleLines;  // the line of each word this file sets
  std::vector<int> rules;       // resolved words 1..488 (index 0 unused)
};

struct BuildResult {
  std::vector<std::string> errors;  // "file:line: message"
  std::vector<GameDefinition> games;  // in list order (by number)
  std::vector<std::string> lines;     // the file's lines, without line ends
  bool ok() const { return errors.empty(); }
};

// Checks the definitions and lays out the file; on any error `lines` is empty.
BuildResult BuildGamesDat(const SourceFile& base, const std::vector<SourceFile>& games);
// The same from a folder: "base.rules" and every "*.game" in it.
BuildResult BuildGamesDatFromFolder(const std::string& folder);

}  // namespace gamesdat
