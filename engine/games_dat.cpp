#include "engine/games_dat.h"

#include <climits>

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

std::string ProgramPath() { return GetCfgField(501, 200) + std::string(kFileName); }

bool ReadLines(StringList& lines) {
  lines.clear();
  std::string bytes;
  if (!platform::ReadFileBytes(platform::ResolvePath(ProgramPath()), bytes)) return false;
  lines = platform::SplitLines(bytes);
  return true;
}

StringList Section(const StringList& lines, std::string_view header) {
  StringList section;
  ReadListSection(section, lines, header);
  return section;
}

}  // namespace gamesdat
