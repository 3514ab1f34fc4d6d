#include "engine/custom_games.h"

#include <algorithm>
#include <QString>

#include "engine/games_dat.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace {

constexpr int kRecordLines = 30;

struct CustomRecord {
  std::string first;   // number, name, base
  std::string second;  // rule override string
};

// The records of the file in file order; false when it cannot be read.
bool ReadRecords(std::vector<CustomRecord>& records) {
  records.clear();
  std::string bytes;
  if (!platform::ReadFileBytes(platform::ResolvePath(kCustomGamesFile), bytes)) return false;
  const StringList lines = platform::SplitLines(bytes);
  for (size_t i = 1; i < lines.size(); i += kRecordLines) {
    records.push_back({lines[i], i + 1 < lines.size() ? lines[i + 1] : std::string()});
  }
  return true;
}

int RecordNumber(const CustomRecord& record) {
  int number = -1;
  return gamesdat::ParseDecimal(TrimLeftBlanks(TrimRightBlanks(Copy(record.first, 1, 4))), number) ? number : -1;
}

std::string RecordName(const CustomRecord& record) { return TrimRightBlanks(Copy(record.first, 5, 50)); }

}  // namespace

std::string GetCustomGameName(int number) {
  std::vector<CustomRecord> records;
  ReadRecords(records);
  for (const CustomRecord& record : records) {
    if (RecordNumber(record) == number) return RecordName(record);
  }
  return {};
}

int GetCustomGameNumberByName(std::string_view name) {
  std::vector<CustomRecord> records;
  ReadRecords(records);
  const std::string wanted = LowerCase(TrimRightBlanks(name));
  int found = -1;
  for (const CustomRecord& record : records) {
    if (LowerCase(RecordName(record)) == wanted) found = RecordNumber(record);
  }
  return found;
}

bool GetCustomGameBase(int number, int& base, std::string& overrideText) {
  base = -1;
  std::vector<CustomRecord> records;
  ReadRecords(records);
  for (const CustomRecord& record : records) {
    if (RecordNumber(record) != number) continue;
    int value = -1;
    if (gamesdat::ParseDecimal(TrimLeftBlanks(TrimRightBlanks(Copy(record.first, 55, 4))), value)) base = value;
    overrideText = record.second;
    break;
  }
  return true;
}

bool LoadCustomGames(StringList& names, StringList& numbers, StringList& bases, StringList& extras) {
  names.clear();
  numbers.clear();
  bases.clear();
  extras.clear();
  std::vector<CustomRecord> records;
  if (!ReadRecords(records)) return false;
  // Sorted by the joined entry text, name first, as a string list sorts.
  auto key = [](const CustomRecord& r) {
    return QString::fromLatin1(Copy(r.first, 5, 50) + Copy(r.first, 1, 4) + Copy(r.first, 55, 4) + Copy(r.second, 1, 7));
  };
  std::stable_sort(records.begin(), records.end(), [&key](const CustomRecord& a, const CustomRecord& b) {
    return key(a).compare(key(b), Qt::CaseInsensitive) < 0;
  });
  for (const CustomRecord& record : records) {
    names.push_back(Copy(record.first, 5, 50));
    numbers.push_back(Copy(record.first, 1, 4));
    bases.push_back(Copy(record.first, 55, 4));
    extras.push_back(Copy(record.second, 1, 7));
  }
  return true;
}
