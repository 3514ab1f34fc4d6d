#include "engine/custom_games.h"

#include <QString>
#include <algorithm>
#include <set>

#include "engine/games_dat.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace {

constexpr int kNumberWidth = 4;
constexpr int kNameColumn = 5;
constexpr int kNameWidth = 50;
constexpr int kBaseColumn = 55;

// A field of exactly `width` digits as a number; false otherwise.
bool DigitsField(std::string_view line, int pos, int width, int& value) {
  const std::string field = Copy(line, pos, width);
  if (static_cast<int>(field.size()) != width || !IsDigitsOnly(field)) return false;
  return gamesdat::ParseDecimal(field, value);
}

}  // namespace

bool IsCustomGameFirstLine(std::string_view line) {
  int number = -1;
  int base = -1;
  return DigitsField(line, 1, kNumberWidth, number) && number >= gamesdat::kLowestCustomGame &&
         number <= kHighestCustomGame && DigitsField(line, kBaseColumn, kNumberWidth, base) &&
         base < gamesdat::kLowestCustomGame;
}

std::vector<CustomGameRecord> ParseCustomGameRecords(const StringList& lines) {
  std::vector<CustomGameRecord> records;
  std::set<int> numbers;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!IsCustomGameFirstLine(lines[i])) continue;
    CustomGameRecord record;
    DigitsField(lines[i], 1, kNumberWidth, record.number);
    DigitsField(lines[i], kBaseColumn, kNumberWidth, record.base);
    record.name = TrimRightBlanks(Copy(lines[i], kNameColumn, kNameWidth));
    if (i + 1 < lines.size() && !IsCustomGameFirstLine(lines[i + 1])) record.ruleLine = lines[i + 1];
    if (numbers.insert(record.number).second) records.push_back(std::move(record));
  }
  return records;
}

bool ReadCustomGameRecords(std::vector<CustomGameRecord>& records) {
  records.clear();
  std::string bytes;
  if (!platform::ReadFileBytes(platform::ResolvePath(kCustomGamesFile), bytes)) return false;
  records = ParseCustomGameRecords(platform::SplitLines(bytes));
  return true;
}

std::string GetCustomGameName(int number) {
  std::vector<CustomGameRecord> records;
  ReadCustomGameRecords(records);
  for (const CustomGameRecord& record : records) {
    if (record.number == number) return record.name;
  }
  return {};
}

int GetCustomGameNumberByName(std::string_view name) {
  std::vector<CustomGameRecord> records;
  ReadCustomGameRecords(records);
  const std::string wanted = LowerCase(TrimRightBlanks(name));
  int found = -1;
  for (const CustomGameRecord& record : records) {
    if (LowerCase(record.name) == wanted) found = record.number;
  }
  return found;
}

bool GetCustomGameBase(int number, int& base, std::string& overrideText) {
  base = -1;
  std::vector<CustomGameRecord> records;
  ReadCustomGameRecords(records);
  for (const CustomGameRecord& record : records) {
    if (record.number != number) continue;
    base = record.base;
    overrideText = record.ruleLine;
    break;
  }
  return true;
}

bool LoadCustomGames(StringList& names, StringList& numbers, StringList& bases, StringList& extras) {
  names.clear();
  numbers.clear();
  bases.clear();
  extras.clear();
  std::vector<CustomGameRecord> records;
  if (!ReadCustomGameRecords(records)) return false;
  // Sorted by the joined entry text, name first, as a string list sorts.
  auto key = [](const CustomGameRecord& r) {
    return QString::fromLatin1(FixWidth(r.name, kNameWidth) + IntToStrZero(r.number, kNumberWidth) +
                               IntToStrZero(r.base, kNumberWidth) + Copy(r.ruleLine, 1, 7));
  };
  std::stable_sort(records.begin(), records.end(), [&key](const CustomGameRecord& a, const CustomGameRecord& b) {
    return key(a).compare(key(b), Qt::CaseInsensitive) < 0;
  });
  for (const CustomGameRecord& record : records) {
    names.push_back(FixWidth(record.name, kNameWidth));
    numbers.push_back(IntToStrZero(record.number, kNumberWidth));
    bases.push_back(IntToStrZero(record.base, kNumberWidth));
    extras.push_back(Copy(record.ruleLine, 1, 7));
  }
  return true;
}
