#include "engine/games_dat.h"

#include <climits>

#include "engine/rule_words.h"
#include "foundation/cfg_record.h"
#include "foundation/scramble.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace gamesdat {

std::string MakeGameListLine(int family, int number, bool needsLargeScreen, bool isNew, std::string_view name) {
  return FixWidth(IntToStr(family), 3) + " " + IntToStrZero(number, 3) + "0" + (needsLargeScreen ? "1" : "0") +
         (isNew ? "1" : "0") + FixWidth(name, kNameWidth);
}

std::string EncodeGameListLine(std::string_view decodedLine) { return ShiftChars(decodedLine); }

std::string EncodeRuleLine(int rule, const std::vector<int>& values, std::string_view label) {
  std::string rest = FixWidth(label, kFirstCellPos - kPlainPrefix - 1);
  for (int value : values) rest += FixWidth(IntToStr(value), kCellWidth) + " ";
  return IntToStrZero(rule, 4) + " " + ShiftChars(rest);
}

std::string EncodeNumberLine(int number) { return ShiftChars(IntToStrZero(number, 3)); }

std::string EncodeVariantNoteLine(int number, std::string_view note) {
  return ShiftChars(IntToStrZero(number, 3) + " " + std::string(note));
}

std::string FindVariantNote(const StringList& lines, int number) {
  const std::string prefix = IntToStrZero(number, 3) + " ";
  for (const std::string& stored : Section(lines, kVariantNotesSection)) {
    const std::string line = ShiftChars(stored);
    if (line.compare(0, prefix.size(), prefix) == 0) return line.substr(prefix.size());
  }
  return {};
}

bool ParseDecimal(std::string_view text, int& value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  if (i >= text.size()) return false;
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    if (v > INT_MAX) return false;
  }
  value = static_cast<int>(negative ? -v : v);
  return true;
}

bool ReadRuleCell(std::string_view storedLine, int g, int& value) {
  if (g < 0) return false;
  const int pos = CellPos(g);
  if (static_cast<int>(storedLine.size()) < pos) return false;
  const std::string cell = TrimRightBlanks(ShiftChars(Copy(storedLine, pos, kCellWidth)));
  return ParseDecimal(TrimLeftBlanks(cell), value);
}

bool ReadRuleNumber(std::string_view storedLine, int& rule) {
  return ParseDecimal(TrimLeftBlanks(TrimRightBlanks(Copy(storedLine, 1, 4))), rule);
}

std::string ProgramPath() { return GetCfgField(cfg_field::kProgramFolder) + std::string(kFileName); }

namespace {

// The last text read and its lines: a start reads the game list, then the
// rules of the game dealt, and the chooser reads the file again. Reading the
// bytes is cheap; cutting 1.4 MB into lines each time was not. The bytes are
// compared whole, so a file rewritten in place is never mistaken for the old,
// unless the file's stamp shows it untouched since long before it was read
// (the installed file): then asking the system is enough.
struct LastRead {
  std::string bytes;
  std::shared_ptr<const StringList> lines;
  // Taken before the bytes were read.
  std::optional<platform::FileStamp> stamp;
  // The whole-file check of these lines, once made.
  bool checked = false;
  bool sound = false;
  std::string problem;
};

LastRead& Last() {
  static LastRead last;
  return last;
}

}  // namespace

std::shared_ptr<const StringList> ReadSharedLines() {
  const QString path = platform::ResolvePath(ProgramPath());
  LastRead& last = Last();
  if (last.lines && last.stamp && platform::StampShowsUnchanged(path, *last.stamp)) return last.lines;
  const std::optional<platform::FileStamp> stamp = platform::StampFile(path);
  // Compared as it is read: no copy of the 1.4 MB is made to find it unchanged.
  if (last.lines && platform::FileHoldsBytes(path, last.bytes)) {
    last.stamp = stamp;
    return last.lines;
  }
  std::string bytes;
  if (!platform::ReadFileBytes(path, bytes)) return nullptr;
  if (!last.lines || bytes != last.bytes) {
    auto lines = std::make_shared<const StringList>(platform::SplitLines(bytes));
    // A new text starts with its whole-file check not yet made.
    last = LastRead{};
    last.bytes = std::move(bytes);
    last.lines = std::move(lines);
  }
  last.stamp = stamp;
  return last.lines;
}

bool ReadLines(StringList& lines) {
  lines.clear();
  const std::shared_ptr<const StringList> shared = ReadSharedLines();
  if (!shared) return false;
  lines = *shared;
  return true;
}

bool CheckSharedGameData(const std::shared_ptr<const StringList>& lines, std::string& problem) {
  LastRead& last = Last();
  if (!lines || lines != last.lines) return lines && CheckGameData(*lines, problem);
  if (!last.checked) {
    last.sound = CheckGameData(*lines, last.problem);
    last.checked = true;
  }
  problem = last.problem;
  return last.sound;
}

namespace {

constexpr int kMaxFoundations = 16;
constexpr int kMaxTableau = 40;
constexpr int kMaxReserves = 10;
constexpr int kMaxJokers = 4;

bool HasSection(const StringList& lines, std::string_view header) {
  for (const std::string& line : lines) {
    if (TrimRightBlanks(line) == header) return true;
  }
  return false;
}

}  // namespace

bool CheckGameData(const StringList& lines, std::string& problem) {
  // Read where the lines lie: the rules alone are over a megabyte.
  const std::vector<const std::string*> games = ListSectionLines(lines, kGameListSection);
  if (!HasSection(lines, kGameListSection) || games.empty()) {
    problem = "its game list (section " + std::string(kGameListSection) + ") is missing or empty";
    return false;
  }
  for (size_t k = 0; k < games.size(); ++k) {
    const std::string line = ShiftChars(*games[k]);
    int number = 0;
    if (!ParseDecimal(Copy(line, 5, 3), number) || TrimRightBlanks(Copy(line, 11, kNameWidth)).empty()) {
      problem = "line " + IntToStr(static_cast<long long>(k) + 1) + " of its game list is not a game";
      return false;
    }
  }
  const std::vector<const std::string*> matrix = ListSectionLines(lines, kRulesSection);
  std::vector<bool> seen(kRuleCount + 1, false);
  for (const std::string* line : matrix) {
    int rule = 0;
    if (!ReadRuleNumber(*line, rule) || rule < 1 || rule > kRuleCount || seen[static_cast<size_t>(rule)]) {
      problem = "its rules (section " + std::string(kRulesSection) + ") hold a line that is no rule of its own";
      return false;
    }
    seen[static_cast<size_t>(rule)] = true;
  }
  for (int rule = 1; rule <= kRuleCount; ++rule) {
    if (!seen[static_cast<size_t>(rule)]) {
      problem = matrix.empty() ? "its rules (section " + std::string(kRulesSection) + ") are missing"
                               : "its rules (section " + std::string(kRulesSection) + ") end before rule " +
                                     IntToStr(rule);
      return false;
    }
  }
  return true;
}

bool CheckGameRules(const std::vector<int>& rules, std::string& problem) {
  auto value = [&](int n) { return n >= 0 && n < static_cast<int>(rules.size()) ? rules[static_cast<size_t>(n)] : 0; };
  auto refuse = [&](int n, const std::string& what) {
    problem = "rule " + IntToStr(n) + " = " + IntToStr(value(n)) + ": " + what;
    return false;
  };
  if (value(rule::kDeckSize) != 52 && value(rule::kDeckSize) != 104) {
    return refuse(rule::kDeckSize, "a deck holds 52 or 104 cards");
  }
  const struct {
    int word, limit;
    const char* what;
  } limits[] = {{rule::kFoundationCount, kMaxFoundations, "foundations run from 0 to 16"},
                {rule::kTableauCount, kMaxTableau, "tableau piles run from 0 to 40"},
                {rule::kReserveCount, kMaxReserves, "reserves run from 0 to 10"},
                {rule::kJokerCount, kMaxJokers, "a deck has 0 to 4 jokers"}};
  for (const auto& l : limits) {
    if (value(l.word) < 0 || value(l.word) > l.limit) return refuse(l.word, l.what);
  }
  std::vector<int> counts = {rule::kStockDealt, rule::kVisibleStockDealt, rule::kWasteDealt};
  for (int k = 0; k < kMaxTableau; ++k) counts.push_back(rule::kTableauDealt + k);
  for (int r = 0; r < kMaxReserves; ++r) counts.push_back(rule::kReserveDealt + r);
  for (int n : counts) {
    if (value(n) < 0) return refuse(n, "a card count is not negative");
  }
  return true;
}

StringList Section(const StringList& lines, std::string_view header) {
  StringList section;
  ReadListSection(section, lines, header);
  return section;
}

}  // namespace gamesdat
