#include "foundation/history_strings.h"

#include <algorithm>

#include "foundation/text_utils.h"

namespace {

constexpr size_t kGroupDigits = 3;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::vector<HistoryEntry>> ParseHistoryText(std::string_view text) {
  std::vector<HistoryEntry> entries;
  size_t start = 0;
  while (start < text.size()) {
    const size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) return std::nullopt;
    const std::string_view digits = text.substr(start, comma - start);
    if (digits.size() % kGroupDigits != 0 || !std::all_of(digits.begin(), digits.end(), IsDigit)) return std::nullopt;
    HistoryEntry& entry = entries.emplace_back();
    for (size_t at = 0; at < digits.size(); at += kGroupDigits) entry.push_back(StrToIntDef(digits.substr(at, kGroupDigits), 0));
    start = comma + 1;
  }
  return entries;
}

std::string HistoryText(const std::vector<HistoryEntry>& entries) {
  std::string text;
  for (const HistoryEntry& entry : entries) {
    for (const int number : entry) text += IntToStrZero(number, static_cast<int>(kGroupDigits));
    text += ',';
  }
  return text;
}

int CountInEntry(const HistoryEntry& entry, int number) {
  return static_cast<int>(std::count(entry.begin(), entry.end(), number));
}
