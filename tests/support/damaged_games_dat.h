#pragma once
// GAMES.DAT damaged in the ways a disk or an editor damages it, made from the
// build's good file: for the tests of the readers that must refuse it.
#include <functional>
#include <string>
#include <vector>

#include "engine/games_dat.h"
#include "platform/file_io.h"

namespace qbtest {

using Lines = std::vector<std::string>;

// Index of the header line, or the line count.
inline size_t HeaderAt(const Lines& lines, std::string_view header) {
  for (size_t k = 0; k < lines.size(); ++k) {
    if (lines[k] == header) return k;
  }
  return lines.size();
}

// One past the last line of the section that starts at `header`.
inline size_t SectionEnd(const Lines& lines, size_t header) {
  size_t k = header + 1;
  while (k < lines.size() && (lines[k].empty() || lines[k][0] != '[')) ++k;
  return k;
}

inline void SetRuleForEveryGame(Lines& lines, int rule, int value) {
  const size_t header = HeaderAt(lines, gamesdat::kRulesSection);
  for (size_t k = header + 1; k < SectionEnd(lines, header); ++k) {
    int number = 0;
    if (gamesdat::ReadRuleNumber(lines[k], number) && number == rule) {
      lines[k] = gamesdat::EncodeRuleLine(rule, std::vector<int>(600, value));
    }
  }
}

struct Damage {
  const char* what;
  const char* game;  // the game the commands are asked for
  bool wholeFile;    // the file as a whole is unusable, not only the game
  std::function<std::string(const std::string& bytes)> apply;
};

inline std::string Joined(const Lines& lines) { return platform::JoinLinesCrLf(lines); }

inline const std::vector<Damage>& GameDataDamages() {
  static const std::vector<Damage> damages = {
      {"truncated", "1", true, [](const std::string& bytes) { return bytes.substr(0, bytes.size() * 2 / 5); }},
      {"without its rules section", "1", true,
       [](const std::string& bytes) {
         Lines lines = platform::SplitLines(bytes);
         const size_t header = HeaderAt(lines, gamesdat::kRulesSection);
         lines.erase(lines.begin() + static_cast<long>(header), lines.begin() + static_cast<long>(SectionEnd(lines, header)));
         return Joined(lines);
       }},
      {"a deck of 0 cards", "1", false,
       [](const std::string& bytes) {
         Lines lines = platform::SplitLines(bytes);
         SetRuleForEveryGame(lines, 371, 0);
         return Joined(lines);
       }},
      {"a deck of 9999 cards", "1", false,
       [](const std::string& bytes) {
         Lines lines = platform::SplitLines(bytes);
         SetRuleForEveryGame(lines, 371, 9999);
         return Joined(lines);
       }},
      {"a game without its rules column", "998", false,
       [](const std::string& bytes) {
         Lines lines = platform::SplitLines(bytes);
         const size_t end = SectionEnd(lines, HeaderAt(lines, gamesdat::kGameListSection));
         lines.insert(lines.begin() + static_cast<long>(end),
                      gamesdat::EncodeGameListLine(gamesdat::MakeGameListLine(5, 998, false, false, "Orphan")));
         return Joined(lines);
       }},
  };
  return damages;
}


}  // namespace qbtest
