#pragma once
// The lines of tests/fixtures/catalogue_wins.txt, the proof that every game
// of the catalogue can be won: read by the play tests (the mouse's road) and
// by the shell's (the program's own start).
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/text_utils.h"

namespace qbtest {

struct WinLine {
  enum class Kind { Search, Script, None } kind = Kind::None;
  int game = -1;
  int deal = 0;
  int nodes = 0;
  std::string reason;
  int lineNo = 0;
};

inline std::string CatalogueFixturePath(const std::string& name) { return std::string(QB_FIXTURES_DIR) + "/" + name; }

inline bool ParseWinLineNumber(const std::string& word, int& value) {
  if (word.empty() || word.size() > 9 || !IsDigitsOnly(word)) return false;
  value = std::stoi(word);
  return true;
}

// The fixture's lines; a line that is none of the three forms goes to `errors`.
inline std::vector<WinLine> ReadWinLines(std::vector<std::string>& errors) {
  std::vector<WinLine> lines;
  std::ifstream in(CatalogueFixturePath("catalogue_wins.txt"));
  if (!in) errors.push_back("cannot read catalogue_wins.txt");
  int lineNo = 0;
  for (std::string text; std::getline(in, text);) {
    ++lineNo;
    std::istringstream words(text);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty() || w[0][0] == '#') continue;
    WinLine line;
    line.lineNo = lineNo;
    const std::string where = "line " + std::to_string(lineNo) + ": ";
    if (w[0].size() != 3 || !ParseWinLineNumber(w[0], line.game)) {
      errors.push_back(where + "\"" + w[0] + "\" is not a three-digit game number");
      continue;
    }
    if (w.size() >= 2 && w[1] == "none") {
      line.kind = WinLine::Kind::None;
      for (size_t k = 2; k < w.size(); ++k) line.reason += (k > 2 ? " " : "") + w[k];
    } else if (w.size() == 3 && w[1] == "script" && ParseWinLineNumber(w[2], line.deal)) {
      line.kind = WinLine::Kind::Script;
    } else if (w.size() == 3 && ParseWinLineNumber(w[1], line.deal) && ParseWinLineNumber(w[2], line.nodes)) {
      line.kind = WinLine::Kind::Search;
      if (line.deal < 1 || line.deal > 200) errors.push_back(where + "the deal of a search line is 1-200");
      if (line.nodes < 1) errors.push_back(where + "a search needs at least one node");
    } else {
      errors.push_back(where + "expected \"NNN DEAL NODES\", \"NNN script DEAL\" or \"NNN none REASON\"");
      continue;
    }
    lines.push_back(line);
  }
  return lines;
}

// The game's line, or nullptr (with a failure) when the fixture has none.
inline const WinLine* FindWinLine(const std::vector<WinLine>& lines, int game) {
  for (const WinLine& line : lines) {
    if (line.game == game) return &line;
  }
  ADD_FAILURE() << "catalogue_wins.txt has no line for game " << game;
  return nullptr;
}

// The script file of a script line, one action a line.
inline bool ReadWinScript(int game, std::vector<std::string>& script) {
  std::ifstream in(CatalogueFixturePath("catalogue_scripts/" + IntToStrZero(game, 3) + ".txt"));
  if (!in) return false;
  for (std::string text; std::getline(in, text);) script.push_back(text);
  return true;
}

}  // namespace qbtest
