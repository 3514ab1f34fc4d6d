/*
 * Turns the text of the game definitions into the lines of the data file. BuildGamesDatFromFolder
 * reads the sources and passes them to BuildGamesDat, which parses the defaults and every game,
 * resolves inheritance, checks the result, sorts the games and lays them out. The stages share one
 * error list, filled through Reporter, and a stage that leaves errors in it ends the build, since
 * the next one relies on what it has checked. Within a stage the work goes on after an error, so
 * one run shows as many problems as possible.
 */
#include "tools/gamesdat/game_definitions.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <sstream>

#include "engine/games_dat.h"
#include "engine/rule_value_names.h"
#include "engine/rule_word_names.h"
#include "foundation/text_utils.h"
#include "platform/file_io.h"
#include "tools/gamesdat/definition_checks.h"

namespace gamesdat {
namespace {

// The message in ParseRuleLine spells out the same two bounds, so change them together.
constexpr int kLowestValue = -32768;
constexpr int kHighestValue = 32767;

// Writes into the caller's list, which must outlive it. In BuildGamesDat this is the list that
// ok() tests, so reporting anything is enough to stop the build.
class Reporter {
 public:
  explicit Reporter(std::vector<std::string>& errors) : errors_(errors) {}
  void At(const std::string& file, int line, const std::string& message) {
    std::string where = file;
    if (line > 0) where.append(":").append(std::to_string(line));
    errors_.push_back(where.append(": ").append(message));
  }

 private:
  std::vector<std::string>& errors_;
};

// Also removes a carriage return, so files with Windows line ends give the same values. Text with
// nothing but blanks gives an empty string.
std::string Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

// Splits at any run of white space, so values may be lined up with extra blanks; blank text gives
// an empty list.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

// Plain ASCII only: a definition must come through the character shift intact.
bool CheckAscii(const std::string& line, const std::string& file, int lineNo, Reporter& report) {
  // Read as unsigned so that a byte above 127 keeps its value and prints as two hex digits, such
  // as 0xE9. The first bad byte ends the test, which gives one message a line.
  for (unsigned char c : line) {
    if (c == '\t' || c == '\r') continue;
    if (c < 32 || c > 126) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", c);
      report.At(file, lineNo, std::string("non-ASCII character (byte ") + hex + "); use plain ASCII text");
      return false;
    }
  }
  return true;
}

// A value that a rule word holds: a signed 16-bit number, which always fits the 10-character cell.
bool ParseRuleValue(const std::string& text, int& value) {
  return ParseDecimal(text, value) && value >= kLowestValue && value <= kHighestValue &&
         static_cast<int>(text.size()) <= kCellWidth;
}

// "N" or "N..M": a number, or two numbers that bound a range.
bool ParseNumberRange(const std::string& text, int& first, int& last) {
  // Without dots the same text is parsed for both ends, so "9" gives 9 and 9, while "375..381"
  // gives 375 and 381. The order and limits of the two are left to the caller.
  const size_t dots = text.find("..");
  const bool range = dots != std::string::npos;
  return ParseDecimal(Trim(range ? text.substr(0, dots) : text), first) &&
         ParseDecimal(range ? Trim(text.substr(dots + 2)) : Trim(text), last);
}

// The words a line sets: a word's name ("stock_shown"), a group's name with
// its piles counted from 1 ("tableau_dealt 1..7"), or the words' numbers
// ("9", "375..381").
bool ParseRuleWords(const std::string& words, int& first, int& last, const std::string& file, int lineNo,
                    Reporter& report) {
  // The first character alone decides between number and name, so "-5" is looked up as a name and
  // refused there. The cast is needed because isdigit is undefined for negative values.
  const bool numbered = !words.empty() && std::isdigit(static_cast<unsigned char>(words[0])) != 0;
  if (numbered) {
    if (!ParseNumberRange(words, first, last)) {
      report.At(file, lineNo, "\"" + words + "\" is not a rule word or a range such as 375..414");
      return false;
    }
    if (first < 1 || last > kRuleCount || first > last) {
      report.At(file, lineNo, "rule words run from 1 to " + std::to_string(kRuleCount) + ", not \"" + words + "\"");
      return false;
    }
    return true;
  }
  // Splits "tableau_dealt 1..7" into the name and "1..7". Without a blank, find_first_of returns
  // npos and substr takes the whole text as the name.
  const size_t space = words.find_first_of(" \t");
  const std::string name = words.substr(0, space);
  const std::string piles = space == std::string::npos ? std::string() : Trim(words.substr(space));
  const std::optional<NamedRuleWords> named = RuleWordsByName(name);
  if (!named) {
    report.At(file, lineNo, "\"" + name + "\" is not the name of a rule word");
    return false;
  }
  if (!named->group) {
    if (!piles.empty()) {
      report.At(file, lineNo, "\"" + name + "\" is one word, not a group of piles: \"" + piles + "\" is not wanted");
      return false;
    }
    first = last = named->first;
    return true;
  }
  int firstPile = 0, lastPile = 0;
  // A group named without piles is refused and not taken as the whole group.
  if (piles.empty() || !ParseNumberRange(piles, firstPile, lastPile) || firstPile < 1 ||
      lastPile > named->pileCount || firstPile > lastPile) {
    report.At(file, lineNo,
              "\"" + name + "\" has a word per pile: name the piles from 1 to " + std::to_string(named->pileCount) +
                  ", as \"" + name + " 1..4\"");
    return false;
  }
  // Pile 1 is the group's first word, hence the - 1: in a group that starts at word 375, piles
  // 2..4 are the words 376 to 378.
  first = named->first + firstPile - 1;
  last = named->first + lastPile - 1;
  return true;
}

// Parses "WORDS = V" or "WORDS = V1 V2 ..." (one value a word) into `rules`.
void ParseRuleLine(const std::string& line, const std::string& file, int lineNo, std::map<int, int>& rules,
                   std::map<int, int>& definedAt, Reporter& report) {
  const size_t eq = line.find('=');
  if (eq == std::string::npos) {
    report.At(file, lineNo, "expected \"WORD = VALUE\" or \"KEY: VALUE\", found \"" + line + "\"");
    return;
  }
  const std::string words = Trim(line.substr(0, eq));
  const std::vector<std::string> values = Words(line.substr(eq + 1));
  int first = 0, last = 0;
  if (!ParseRuleWords(words, first, last, file, lineNo, report)) return;
  const int count = last - first + 1;
  // A range of 7 words takes 1 value, used for all, or exactly 7; with 3 values the line is
  // refused before any word is set.
  if (values.empty() || (values.size() != 1 && static_cast<int>(values.size()) != count)) {
    report.At(file, lineNo,
              "\"" + words + "\" needs one value or " + std::to_string(count) + " values, found " +
                  std::to_string(values.size()));
    return;
  }
  // Words are stored one by one, so an error in the middle of a range leaves the earlier ones set.
  // That does no harm, because the reported error ends the build before the rules are resolved.
  for (int k = 0; k < count; ++k) {
    const std::string& text = values.size() == 1 ? values[0] : values[static_cast<size_t>(k)];
    int value = 0;
    // A word with a value set also takes the value's name ("212..251 = alternate_colours").
    const std::optional<int> named = RuleValueByName(first + k, text);
    // The name is looked up for the single word, as each word may have its own set of values. Only
    // text that is no name of a value is tried as a number.
    if (named) {
      value = *named;
    } else if (!ParseRuleValue(text, value)) {
      report.At(file, lineNo,
                "value \"" + text + "\" of rule " + std::to_string(first + k) +
                    " does not fit a rule cell (a whole number from -32768 to 32767), nor is it the name of one "
                    "of its values");
      return;
    }
    const int word = first + k;
    // A word may be set once in a file, even if the second value is the same, so overlapping
    // ranges such as 1..7 and 7..10 are refused at 7.
    if (definedAt.count(word)) {
      report.At(file, lineNo,
                "rule " + std::to_string(word) + " is already set on line " + std::to_string(definedAt[word]));
      return;
    }
    definedAt[word] = lineNo;
    rules[word] = value;
  }
}

// Only the exact lower-case words count. Anything else leaves out as it was, so the flag keeps its
// default.
bool ParseYesNo(const std::string& value, bool& out) {
  if (value == "yes") out = true;
  else if (value == "no") out = false;
  else return false;
  return true;
}

// Stores one header value in the game. A bad value is reported and parsing goes on, so the other
// headers of the file are still checked.
void ParseHeader(const std::string& key, const std::string& value, GameDefinition& game, int lineNo,
                 Reporter& report) {
  const std::string& file = game.file;
  if (key == "number") {
    if (!ParseDecimal(value, game.number) || game.number < 0 || game.number > 999) {
      report.At(file, lineNo, "game number \"" + value + "\" is not a number from 0 to 999");
      // Back to -1, because the parsed number may be out of range; CheckUnique skips negative
      // numbers and so adds no second message about it.
      game.number = -1;
    }
  } else if (key == "family") {
    if (!ParseDecimal(value, game.family) || game.family < 2 || game.family > 23) {
      report.At(file, lineNo, "family \"" + value + "\" has no folder in the chooser (families are 2 to 23)");
      game.family = -1;
    }
  } else if (key == "name") {
    game.name = value;
    if (value.empty()) report.At(file, lineNo, "the name is empty");
    if (value.size() > static_cast<size_t>(kNameWidth)) {
      report.At(file, lineNo,
                "name \"" + value + "\" has " + std::to_string(value.size()) + " characters, more than " +
                    std::to_string(kNameWidth));
    }
  } else if (key == "based-on") {
    // Kept as text, since the game it names may be in a file not parsed yet; ResolveRules looks it
    // up once all games are known.
    game.basedOn = value;
  } else if (key == "large-screen" || key == "new") {
    if (!ParseYesNo(value, key == "new" ? game.isNew : game.largeScreen)) {
      report.At(file, lineNo, key + " must be yes or no, not \"" + value + "\"");
    }
  } else if (key == "lists") {
    // Commas become blanks first, so "selected, children" and "selected children" mean the same.
    // An empty value puts the game on no list.
    for (const std::string& list : Words(ReplaceCharText(',', " ", value))) {
      if (list == "selected") game.selected = true;
      else if (list == "original") game.original = true;
      else if (list == "children") game.children = true;
      else report.At(file, lineNo, "unknown list \"" + list + "\" (selected, original, children)");
    }
  } else if (key == "source") {
    game.source = value;
    if (value.empty()) report.At(file, lineNo, "the source is empty: name the published rules the game follows");
  } else if (key == "variant") {
    // A tab would not survive the file's character shift.
    game.variant = ReplaceCharText('\t', " ", value);
    if (value.empty()) report.At(file, lineNo, "the variant note is empty");
  } else {
    report.At(file, lineNo, "unknown key \"" + key + "\"");
  }
}

// Splits a source into meaningful lines (comments and blanks dropped), checking the text.
std::vector<std::pair<int, std::string>> MeaningfulLines(const SourceFile& source, Reporter& report) {
  std::vector<std::pair<int, std::string>> out;
  const std::vector<std::string> lines = platform::SplitLines(source.text);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Counted over all lines, dropped ones included, so that messages match the line numbers an
    // editor shows.
    const int lineNo = static_cast<int>(i) + 1;
    // Tested before the comment is cut off, so comments must be plain ASCII as well. A line that
    // fails is dropped and not parsed.
    if (!CheckAscii(lines[i], source.name, lineNo, report)) continue;
    // The cut applies to header text too: "name: A # B" gives the name "A".
    const std::string line = Trim(lines[i].substr(0, lines[i].find('#')));
    if (!line.empty()) out.emplace_back(lineNo, line);
  }
  return out;
}

std::vector<int> ParseBase(const SourceFile& base, Reporter& report) {
  std::map<int, int> rules, definedAt;
  for (const auto& [lineNo, line] : MeaningfulLines(base, report)) {
    ParseRuleLine(line, base.name, lineNo, rules, definedAt, report);
  }
  // One element more than there are words, so that a word's number is its index; element 0 stays
  // unused.
  std::vector<int> values(kRuleCount + 1, 0);
  std::vector<std::string> missing;
  for (int word = 1; word <= kRuleCount; ++word) {
    if (rules.count(word)) values[static_cast<size_t>(word)] = rules[word];
    else missing.push_back(std::to_string(word));
  }
  // All missing words share one message with at most 12 numbers: 14 missing words show the first
  // 12 and then "...".
  if (!missing.empty()) {
    std::string list;
    for (size_t k = 0; k < missing.size() && k < 12; ++k) list += (k ? ", " : "") + missing[k];
    if (missing.size() > 12) list += ", ...";
    report.At(base.name, 0, "every rule word needs a default value; missing: " + list);
  }
  return values;
}

GameDefinition ParseGame(const SourceFile& source, Reporter& report) {
  GameDefinition game;
  game.file = source.name;
  std::map<int, int> definedAt;
  std::set<std::string> keys;
  for (const auto& [lineNo, line] : MeaningfulLines(source, report)) {
    const size_t colon = line.find(':');
    const size_t eq = line.find('=');
    // Whichever sign comes first decides, so "name: A = B" is a header whose value holds an equals
    // sign, and a colon after the equals sign belongs to a rule value.
    if (colon != std::string::npos && (eq == std::string::npos || colon < eq)) {
      const std::string key = Trim(line.substr(0, colon));
      // The first value stands. The key is recorded before its value is checked, so a bad number
      // is not reported as missing too.
      if (!keys.insert(key).second) {
        report.At(source.name, lineNo, "\"" + key + "\" is given twice");
        continue;
      }
      ParseHeader(key, Trim(line.substr(colon + 1)), game, lineNo, report);
    } else {
      ParseRuleLine(line, source.name, lineNo, game.ownRules, definedAt, report);
    }
  }
  for (const char* key : {"number", "family", "name", "based-on"}) {
    if (!keys.count(key)) report.At(source.name, 0, std::string("\"") + key + ":\" is missing");
  }
  // Lets the later checks point to the line that set a word; inherited words have no entry.
  game.ruleLines = definedAt;
  return game;
}

// Base values, then each ancestor from the root down, then the game's own words.
void ResolveRules(std::vector<GameDefinition>& games, const std::vector<int>& base, Reporter& report) {
  std::map<int, size_t> byNumber;
  for (size_t k = 0; k < games.size(); ++k) byNumber[games[k].number] = k;
  for (GameDefinition& game : games) {
    std::vector<const GameDefinition*> chain{&game};
    std::set<int> seen{game.number};
    bool broken = false;
    while (chain.back()->basedOn != "base") {
      const GameDefinition& current = *chain.back();
      int parent = -1;
      if (!ParseDecimal(current.basedOn, parent) || !byNumber.count(parent)) {
        // Only the game with the wrong entry reports it. Games based on it also stay unresolved
        // but say nothing, as the cause is in the other file.
        if (&current == &game) {
          report.At(game.file, 0, "based-on \"" + current.basedOn + "\" is neither \"base\" nor the number of a game");
        }
        broken = true;
        break;
      }
      // The game's own number is in seen from the start, so a game based on itself is caught at
      // the first step. If 1 is based on 2 and 2 on 1, the second step from 1 meets 1 again, and
      // without this test the loop would not end.
      if (!seen.insert(parent).second) {
        report.At(game.file, 0, "based-on forms a circle through game " + IntToStrZero(parent, 3));
        broken = true;
        break;
      }
      chain.push_back(&games[byNumber[parent]]);
    }
    if (broken) continue;
    game.rules = base;
    // The chain runs from the game up to its root, so walking it backwards lets the nearer game
    // overwrite the farther one. If the base gives 3, the parent 1 and the game nothing, the
    // result is 1. It reads ownRules, so the games can be resolved in any order.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      for (const auto& [word, value] : (*it)->ownRules) game.rules[static_cast<size_t>(word)] = value;
    }
  }
}

void CheckUnique(const std::vector<GameDefinition>& games, Reporter& report) {
  std::map<int, std::string> numbers;
  std::map<std::string, std::string> names;
  for (const GameDefinition& game : games) {
    // emplace keeps the first entry, so the message goes to the later game and names the earlier
    // file.
    if (game.number >= 0 && !numbers.emplace(game.number, game.file).second) {
      report.At(game.file, 0, "game number " + IntToStrZero(game.number, 3) + " is also used by " + numbers[game.number]);
    }
    // Compared in lower case: "Golf" and "GOLF" count as the same name.
    const std::string key = LowerCase(game.name);
    if (!game.name.empty() && !names.emplace(key, game.file).second) {
      report.At(game.file, 0, "the name \"" + game.name + "\" is also used by " + names[key]);
    }
  }
}

// Expects resolved and sorted games, because it indexes rules by word for every game and writes
// them in the order given.
std::vector<std::string> LayOut(const std::vector<GameDefinition>& games) {
  std::vector<std::string> lines;
  lines.emplace_back(kGameListSection);
  for (const GameDefinition& game : games) {
    lines.push_back(
        EncodeGameListLine(MakeGameListLine(game.family, game.number, game.largeScreen, game.isNew, game.name)));
  }
  lines.emplace_back(kRulesSection);
  // The table is turned round: one line for a word, with a value from each game. The values follow
  // the order of the game list, and this position is what ties a value to its game.
  for (int word = 1; word <= kRuleCount; ++word) {
    std::vector<int> values;
    for (const GameDefinition& game : games) values.push_back(game.rules[static_cast<size_t>(word)]);
    lines.push_back(EncodeRuleLine(word, values));
  }
  const std::pair<std::string_view, bool GameDefinition::*> lists[] = {
      {kSelectedSection, &GameDefinition::selected},
      {kOriginalSection, &GameDefinition::original},
      {kChildrenSection, &GameDefinition::children}};
  for (const auto& [header, member] : lists) {
    // The section header is written even if no game is on the list.
    lines.emplace_back(header);
    for (const GameDefinition& game : games) {
      if (game.*member) lines.push_back(EncodeNumberLine(game.number));
    }
  }
  lines.emplace_back(kVariantNotesSection);
  for (const GameDefinition& game : games) {
    if (!game.variant.empty()) lines.push_back(EncodeVariantNoteLine(game.number, game.variant));
  }
  return lines;
}

}  // namespace

BuildResult BuildGamesDat(const SourceFile& base, const std::vector<SourceFile>& sources) {
  BuildResult result;
  Reporter report(result.errors);
  const std::vector<int> baseRules = ParseBase(base, report);
  for (const SourceFile& source : sources) result.games.push_back(ParseGame(source, report));
  if (result.games.empty()) report.At(base.name, 0, "no game is defined (no .game file)");
  CheckUnique(result.games, report);
  // Resolving needs a default for every word and numbers that name one game each, so it must not
  // start after an error.
  if (!result.ok()) return result;
  ResolveRules(result.games, baseRules, report);
  if (!result.ok()) return result;
  for (const GameDefinition& game : result.games) {
    for (const DefinitionProblem& problem : CheckResolvedGame(game)) report.At(game.file, problem.line, problem.message);
  }
  if (!result.ok()) return result;
  // Sorted only now, so errors so far come in the order of the sources. Numbers are unique at this
  // point, so no two games compare equal.
  std::sort(result.games.begin(), result.games.end(),
            [](const GameDefinition& a, const GameDefinition& b) { return a.number < b.number; });
  result.lines = LayOut(result.games);
  return result;
}

BuildResult BuildGamesDatFromFolder(const std::string& folder) {
  auto read = [](const QString& path, SourceFile& source) {
    QFile file(path);
    // Set before opening, so that the message about an unreadable file can name its path.
    source.name = path.toStdString();
    if (!file.open(QIODevice::ReadOnly)) return false;
    source.text = file.readAll().toStdString();
    return true;
  };
  const QDir dir(QString::fromStdString(folder));
  SourceFile base;
  BuildResult failed;
  if (!read(dir.filePath(QStringLiteral("base.rules")), base)) {
    failed.errors.push_back(base.name + ": cannot read the rule defaults");
    return failed;
  }
  std::vector<SourceFile> games;
  // Sorted by name to give the same order of messages on each run. The first file that cannot be
  // read ends the work, since a missing game would shift the table and break games based on it.
  for (const QString& entry : dir.entryList({QStringLiteral("*.game")}, QDir::Files, QDir::Name)) {
    SourceFile source;
    if (!read(dir.filePath(entry), source)) {
      failed.errors.push_back(source.name + ": cannot read");
      return failed;
    }
    games.push_back(std::move(source));
  }
  return BuildGamesDat(base, games);
}

}  // namespace gamesdat
