#pragma once
// The published facts of the catalogue's games, one row a game, read from
// the tables of tests/fixtures/game_facts/*.txt (the notation is told in the
// README of that folder). Only the reading lives here; what each fact asks
// of the engine is the test's.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace qbtest {

// One pile of a deal: face-down cards under face-up ones; -1 where the
// count is left open (a deal that moves cards after dealing them).
struct DealtPile {
  int down = 0;
  int up = 0;
};

// A rank named in a row: 1-13, or one of the marks below.
inline constexpr int kAnyRank = -1;        // any card
inline constexpr int kFirstDealtRank = -2;  // the rank of the card dealt to the first foundation
inline constexpr int kNoRank = 0;          // nothing
inline constexpr int kBelowFirstRank = -3;  // the rank below the first foundation's base, King below Ace
inline constexpr int kFromWaste = -4;       // any card from the waste, none from the tableau
inline constexpr int kWasteFill = -5;       // filled at once from the waste, from the stock when the waste is empty

// How cards go on a pile: direction and suit, and whether King and Ace
// follow each other.
struct Building {
  enum class Direction { kNone, kDown, kUp, kUpOrDown } direction = Direction::kNone;
  enum class Suit { kAny, kSuit, kAlternate, kColour, kNotSuit } suit = Suit::kAny;
  bool wrap = false;
  bool fromWaste = false;  // any card from the waste, none from the tableau (no rank order)
};

// A range of piles (0-based, inclusive) that a value holds for.
struct PileRange {
  int first = 0;
  int last = 1 << 20;
  bool Holds(int pile) const { return pile >= first && pile <= last; }
};

struct FoundationGroup {
  int count = 0;
  int base = kNoRank;  // 1-13 or kFirstDealtRank
  Building building;
  int dealt = 0;  // how many of the group hold their base card after the deal; kAll: every one
  static constexpr int kAll = -1;
};

struct GameFacts {
  std::string file;  // where the row was read, for messages
  int line = 0;
  int game = -1;
  std::string name;
  std::string className;  // "-" when no class is named
  std::optional<std::vector<DealtPile>> tableau, reserves;  // nothing: not checked
  bool distinctRanks = false;      // no tableau pile is dealt two cards of one rank
  bool reservesAreCells = false;  // each empty reserve takes one card
  std::optional<std::vector<FoundationGroup>> foundations;
  // Whether a foundation's top card may be taken back to the tableau.
  enum class TakeBack { kUnchecked, kNever, kAlways, kOnceStockEmpty } takeBack = TakeBack::kUnchecked;
  std::vector<std::pair<PileRange, Building>> building;  // empty: not checked
  // A pairing game's build column: which cards leave the table together.
  struct Pairing {
    int sum = 0;               // two cards whose ranks add up to this (0: none)
    bool ofARank = false;      // two cards of one rank
    bool kingAlone = false;    // a King leaves by itself
    bool courtAlone = false;   // a Jack, Queen or King leaves the table by itself (onto a reserve)
  };
  std::optional<Pairing> pairing;
  enum class Move { kUnchecked, kOne, kRuns, kSuitRuns, kRunsByCells, kAnyGroup, kTopOrWholePile } move = Move::kUnchecked;
  std::vector<std::pair<PileRange, int>> space;  // rank a space takes (kAnyRank, 13...); empty: not checked
  enum class Stock { kUnchecked, kNone, kToWaste, kToEveryPile, kToEveryReserve, kRedeal } stock = Stock::kUnchecked;
  int stockCards = 0;  // cards a click turns (kToWaste)
  // kToEveryPile: the piles a last deal too short for every pile goes to,
  // from the first; nothing: the first piles in order.
  std::optional<PileRange> shortDealPiles;
  int passes = 0;      // -1 unlimited, 0 not checked, kNoPass: nothing to pass through
  static constexpr int kNoPass = -2;
  enum class Won { kUnchecked, kFoundations, kTableauEmpty, kCleared, kRowsFromTwo } won = Won::kUnchecked;
  std::set<std::string> variant;  // the columns the game plays differently on purpose
};

// The column names, in the order of a row.
inline const std::vector<std::string>& FactColumns() {
  static const std::vector<std::string> columns = {"game",  "name", "class",  "tableau", "reserves",
                                                   "foundations", "build", "move", "space",  "stock",
                                                   "passes", "won", "variant"};
  return columns;
}

// Shown for a test case: where the row lies.
inline void PrintTo(const GameFacts& facts, std::ostream* os) { *os << facts.file << ":" << facts.line; }

inline std::string GameFactsFolder() { return QB_FIXTURES_DIR "/game_facts"; }

// One row; false with the reason.
bool ParseGameFactsRow(const std::string& row, GameFacts& facts, std::string& error);

// The table files of the folder, sorted by name.
inline std::vector<std::string> GameFactsFiles(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().extension() == ".txt") files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

// Every row of every table in the folder, in file and line order; a row that
// cannot be read is reported in `errors` ("file:line: why") and left out.
// A "covers:" line adds the games it names to `covered`.
inline std::vector<GameFacts> ReadGameFactsFolder(const std::string& folder, std::vector<std::string>& errors,
                                                 std::set<int>* covered = nullptr);


// --- Reading -------------------------------------------------------------------

namespace facts_detail {

inline std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

inline std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(separator, from);
    parts.push_back(Trim(text.substr(from, at == std::string::npos ? std::string::npos : at - from)));
    if (at == std::string::npos) return parts;
    from = at + 1;
  }
}

inline std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text + " ") {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return words;
}

// A whole decimal number, or -1.
inline int Number(const std::string& text) {
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoi(text);
}

inline int RankOfWord(const std::string& word) {
  static const char* const kNames[] = {"ace",   "two",  "three", "four",  "five", "six", "seven",
                                       "eight", "nine", "ten",   "jack", "queen", "king"};
  for (int r = 1; r <= 13; ++r)
    if (word == kNames[r - 1]) return r;
  if (word == "any") return kAnyRank;
  if (word == "first") return kFirstDealtRank;
  if (word == "below") return kBelowFirstRank;
  if (word == "waste") return kFromWaste;
  if (word == "waste-fill") return kWasteFill;
  if (word == "none") return kNoRank;
  return -99;
}

// "down alt", "up suit wrap", "updown any", "none".
inline bool ParseBuilding(const std::vector<std::string>& words, size_t from, Building& b, std::string& error) {
  if (from < words.size() && (words[from] == "none" || words[from] == "waste") && from + 1 == words.size()) {
    b.direction = Building::Direction::kNone;
    b.fromWaste = words[from] == "waste";
    return true;
  }
  if (from + 2 > words.size()) return (error = "a direction and a suit are wanted"), false;
  const std::string& d = words[from];
  if (d == "down") b.direction = Building::Direction::kDown;
  else if (d == "up") b.direction = Building::Direction::kUp;
  else if (d == "updown") b.direction = Building::Direction::kUpOrDown;
  else return (error = "unknown direction " + d), false;
  const std::string& s = words[from + 1];
  if (s == "any") b.suit = Building::Suit::kAny;
  else if (s == "suit") b.suit = Building::Suit::kSuit;
  else if (s == "alt") b.suit = Building::Suit::kAlternate;
  else if (s == "colour") b.suit = Building::Suit::kColour;
  else if (s == "notsuit") b.suit = Building::Suit::kNotSuit;
  else return (error = "unknown suit rule " + s), false;
  for (size_t k = from + 2; k < words.size(); ++k) {
    if (words[k] == "wrap") b.wrap = true;
    else return (error = "unknown word " + words[k]), false;
  }
  return true;
}

// "4*0+7 2+1 ?+1": piles of face-down and face-up cards, "k*" repeating one.
inline bool ParsePiles(const std::vector<std::string>& words, std::vector<DealtPile>& piles, std::string& error) {
  for (const std::string& word : words) {
    int times = 1;
    std::string pile = word;
    if (const size_t star = word.find('*'); star != std::string::npos) {
      times = Number(word.substr(0, star));
      pile = word.substr(star + 1);
      if (times < 1) return (error = "bad repeat in " + word), false;
    }
    auto count = [](const std::string& text) { return text == "?" ? -1 : Number(text); };
    DealtPile dealt;
    if (const size_t plus = pile.find('+'); plus != std::string::npos) {
      dealt.down = count(pile.substr(0, plus));
      dealt.up = count(pile.substr(plus + 1));
      if ((dealt.down < 0 && pile.substr(0, plus) != "?") || dealt.up < 0) return (error = "bad pile " + word), false;
    } else {
      dealt.up = count(pile);
      if (dealt.up < 0 && pile != "?") return (error = "bad pile " + word), false;
    }
    piles.insert(piles.end(), static_cast<size_t>(times), dealt);
  }
  return true;
}

// "3-5: ..." before a value: piles 3 to 5 (1-based), 0-based in the range.
inline bool ParseRange(std::string& part, PileRange& range, std::string& error) {
  const size_t colon = part.find(':');
  if (colon == std::string::npos) return true;
  const std::vector<std::string> ends = Split(part.substr(0, colon), '-');
  range.first = Number(ends[0]) - 1;
  range.last = ends.size() > 1 ? Number(ends[1]) - 1 : range.first;
  if (ends.size() > 2 || range.first < 0 || range.last < range.first) return (error = "bad pile range " + part), false;
  part = Trim(part.substr(colon + 1));
  return true;
}

}  // namespace facts_detail

inline bool ParseGameFactsRow(const std::string& row, GameFacts& facts, std::string& error) {
  using namespace facts_detail;
  const std::vector<std::string> cells = Split(row, '|');
  if (cells.size() != FactColumns().size())
    return (error = std::to_string(cells.size()) + " columns, " + std::to_string(FactColumns().size()) + " wanted"),
           false;
  auto fail = [&](const std::string& column, const std::string& why) {
    error = column + ": " + why;
    return false;
  };
  facts.game = Number(cells[0]);
  if (facts.game < 0 || cells[0].size() != 3) return fail("game", "three digits wanted");
  facts.name = cells[1];
  facts.className = cells[2];
  if (facts.name.empty() || facts.className.empty()) return fail("name", "empty");

  for (int column : {3, 4}) {
    const std::string& cell = cells[static_cast<size_t>(column)];
    if (cell == "-") continue;
    std::vector<std::string> words = Words(cell);
    std::vector<DealtPile> piles;
    if (column == 4 && !words.empty() && words.back() == "cells") {
      facts.reservesAreCells = true;
      words.pop_back();
    }
    if (column == 3 && !words.empty() && words.back() == "distinct") {
      facts.distinctRanks = true;
      words.pop_back();
    }
    if (!(words.size() == 1 && words[0] == "none") && !ParsePiles(words, piles, error))
      return fail(FactColumns()[static_cast<size_t>(column)], error);
    (column == 3 ? facts.tableau : facts.reserves) = piles;
  }

  if (cells[5] != "-") {
    std::vector<FoundationGroup> groups;
    if (cells[5] != "none") {
      for (const std::string& part : Split(cells[5], ';')) {
        const std::vector<std::string> words = Words(part);
        FoundationGroup group;
        if (words.size() < 4) return fail("foundations", "count, base, direction and suit wanted: " + part);
        group.count = Number(words[0]);
        group.base = RankOfWord(words[1]);
        if (group.count < 1 || (group.base < 1 && group.base != kFirstDealtRank))
          return fail("foundations", "bad count or base: " + part);
        std::vector<std::string> rest(words.begin() + 2, words.end());
        for (const auto& [word, takeBack] : {std::pair{"keep", GameFacts::TakeBack::kNever},
                                             std::pair{"back", GameFacts::TakeBack::kAlways},
                                             std::pair{"back-late", GameFacts::TakeBack::kOnceStockEmpty}}) {
          if (rest.back() != word) continue;
          facts.takeBack = takeBack;
          rest.pop_back();
          break;
        }
        if (rest.back().rfind("dealt", 0) == 0) {
          group.dealt = rest.back() == "dealt" ? FoundationGroup::kAll : Number(rest.back().substr(5));
          if (group.dealt == 0 || group.dealt < FoundationGroup::kAll || group.dealt > group.count)
            return fail("foundations", "bad " + rest.back());
          rest.pop_back();
        }
        if (!ParseBuilding(rest, 0, group.building, error)) return fail("foundations", error);
        groups.push_back(group);
      }
    }
    facts.foundations = groups;
  }

  if (const std::vector<std::string> words = Words(cells[6]); !words.empty() && words[0] == "pairs") {
    // "pairs sum13 king": two cards making 13 leave together, a King alone.
    GameFacts::Pairing pairing;
    for (size_t k = 1; k < words.size(); ++k) {
      if (words[k].rfind("sum", 0) == 0 && Number(words[k].substr(3)) > 1) pairing.sum = Number(words[k].substr(3));
      else if (words[k] == "rank") pairing.ofARank = true;
      else if (words[k] == "king") pairing.kingAlone = true;
      else if (words[k] == "court") pairing.courtAlone = true;
      else return fail("build", "unknown pairing " + words[k]);
    }
    if (pairing.sum == 0 && !pairing.ofARank) return fail("build", "a pairing needs sumN or rank");
    facts.pairing = pairing;
  } else if (cells[6] != "-") {
    for (std::string part : Split(cells[6], ';')) {
      PileRange range;
      Building building;
      if (!ParseRange(part, range, error) || !ParseBuilding(Words(part), 0, building, error))
        return fail("build", error);
      facts.building.emplace_back(range, building);
    }
  }

  const std::string& move = cells[7];
  if (move == "one") facts.move = GameFacts::Move::kOne;
  else if (move == "runs") facts.move = GameFacts::Move::kRuns;
  else if (move == "suit-runs") facts.move = GameFacts::Move::kSuitRuns;
  else if (move == "cells") facts.move = GameFacts::Move::kRunsByCells;
  else if (move == "group") facts.move = GameFacts::Move::kAnyGroup;
  else if (move == "top-or-pile") facts.move = GameFacts::Move::kTopOrWholePile;
  else if (move != "-") return fail("move", "unknown " + move);

  if (cells[8] != "-") {
    for (std::string part : Split(cells[8], ';')) {
      PileRange range;
      if (!ParseRange(part, range, error)) return fail("space", error);
      const int rank = RankOfWord(part);
      if (rank < kWasteFill || rank == kFirstDealtRank) return fail("space", "unknown " + part);
      facts.space.emplace_back(range, rank);
    }
  }

  const std::vector<std::string> stock = Words(cells[9]);
  if (stock.size() == 1 && stock[0] == "none") facts.stock = GameFacts::Stock::kNone;
  else if (stock.size() == 1 && stock[0] == "rows") facts.stock = GameFacts::Stock::kToEveryPile;
  else if (stock.size() == 2 && stock[0] == "rows") {
    // "rows last:2-8": the short last deal goes to piles 2 to 8.
    std::string part = stock[1].substr(stock[1].find(':') + 1) + ":";
    PileRange range;
    if (stock[1].rfind("last:", 0) != 0 || !ParseRange(part, range, error) || !part.empty())
      return fail("stock", "unknown " + cells[9]);
    facts.stock = GameFacts::Stock::kToEveryPile;
    facts.shortDealPiles = range;
  }
  else if (stock.size() == 1 && stock[0] == "reserves") facts.stock = GameFacts::Stock::kToEveryReserve;
  else if (stock.size() == 1 && stock[0] == "redeal") facts.stock = GameFacts::Stock::kRedeal;
  else if (stock.size() == 2 && stock[1] == "waste" && Number(stock[0]) > 0) {
    facts.stock = GameFacts::Stock::kToWaste;
    facts.stockCards = Number(stock[0]);
  } else if (cells[9] != "-") {
    return fail("stock", "unknown " + cells[9]);
  }

  if (cells[10] == "inf") facts.passes = -1;
  else if (cells[10] == "none") facts.passes = GameFacts::kNoPass;
  else if (cells[10] != "-" && (facts.passes = Number(cells[10])) < 1) return fail("passes", "unknown " + cells[10]);

  const std::string& won = cells[11];
  if (won == "foundations") facts.won = GameFacts::Won::kFoundations;
  else if (won == "tableau-empty") facts.won = GameFacts::Won::kTableauEmpty;
  else if (won == "cleared") facts.won = GameFacts::Won::kCleared;
  else if (won == "rows") facts.won = GameFacts::Won::kRowsFromTwo;
  else if (won != "-") return fail("won", "unknown " + won);

  if (cells[12] != "-") {
    for (const std::string& column : Split(cells[12], ',')) {
      const auto& names = FactColumns();
      if (std::find(names.begin() + 3, names.end() - 1, column) == names.end() - 1)
        return fail("variant", "no fact column " + column);
      facts.variant.insert(column);
    }
  }
  return true;
}

inline std::vector<GameFacts> ReadGameFactsFolder(const std::string& folder, std::vector<std::string>& errors,
                                                 std::set<int>* covered) {
  std::vector<GameFacts> rows;
  for (const std::string& file : GameFactsFiles(folder)) {
    std::ifstream in(file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      const std::string where = std::filesystem::path(file).filename().string() + ":" + std::to_string(number) + ": ";
      line = facts_detail::Trim(line);
      if (line.empty() || line[0] == '#') continue;
      if (line.rfind("covers:", 0) == 0) {
        for (const std::string& part : facts_detail::Split(line.substr(7), ',')) {
          const std::vector<std::string> ends = facts_detail::Split(part, '-');
          const int first = facts_detail::Number(ends[0]), last = facts_detail::Number(ends.back());
          if (ends.size() > 2 || first < 0 || last < first) {
            errors.push_back(where + "bad range " + part);
            continue;
          }
          for (int game = first; covered != nullptr && game <= last; ++game) covered->insert(game);
        }
        continue;
      }
      GameFacts facts;
      facts.file = std::filesystem::path(file).filename().string();
      facts.line = number;
      std::string error;
      if (ParseGameFactsRow(line, facts, error)) rows.push_back(facts);
      else errors.push_back(where + error);
    }
  }
  return rows;
}

}  // namespace qbtest
