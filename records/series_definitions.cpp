#include "records/series_definitions.h"

#include <algorithm>
#include <array>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "records/hi_scores.h"
#include "records/record_context.h"
#include "records/record_file.h"
#include "records/record_names.h"
#include "records/record_repair.h"

namespace {

struct BuiltInSeries {
  const char* name;
  const char* games;  // 3-digit game numbers, in playing order
};

// Numbers 1 to 9, in order.
constexpr std::array<BuiltInSeries, kLastBuiltInSeries> kBuiltInSeries{{
    {"Adding games", "159008005127"},
    {"Memory games", "201204202195205"},
    {"World Tour", "148105210059113237"},
    {"Napoleon's games", "240014103065"},
    {"Klondike variations", "000176206094"},
    {"Freecell variations", "001028030"},
    {"Canfield variations", "011114032143"},
    {"Ancient games", "177074062215239050"},
    {"For Children", "165207209085171"},
}};

constexpr int kBuiltInGameDigits = 3;
constexpr int kUserGameDigits = 4;
constexpr int kNumberDigits = 4;
// Game numbers fit the 4-digit groups of a games line.
constexpr int kLargestGameNumber = 9999;
// Positions inside a record.
constexpr size_t kHeadLine = 0;
constexpr size_t kGamesLine = 2;

// One record as the file holds it; short records are filled to ten lines.
struct SeriesRecord {
  int number = 0;
  std::vector<std::string> lines;

  std::string Name() const { return TrimRightBlanks(Copy(lines[kHeadLine], kNumberDigits + 1, kSeriesNameLength)); }
};

bool IsGamesLine(std::string_view line) {
  return !line.empty() && IsDigitsOnly(line) && line.size() % kUserGameDigits == 0;
}

// The first line of a record: a user number followed by its name. A line of
// 4-digit groups only is a games line, whatever its first group reads.
bool IsRecordHead(std::string_view line, int& number) {
  const std::string digits = Copy(line, 1, kNumberDigits);
  if (digits.size() != kNumberDigits || !IsDigitsOnly(digits) || IsGamesLine(line)) return false;
  number = StrToIntDef(digits, -1);
  return IsUserSeriesNumber(number);
}

// A games line that is not whole 4-digit groups lost some of its games.
bool IsDamagedGamesLine(std::string_view line) { return !line.empty() && !IsGamesLine(line); }

// `damaged`, when given, tells whether anything of the file is passed over: a
// stray line that is no part of a record, or a games line with a damaged
// group. A short record or a missing header loses nothing and is no damage.
std::vector<SeriesRecord> ParseRecords(std::string_view bytes, bool* damaged = nullptr) {
  const std::vector<std::string> lines = platform::SplitLines(bytes);
  std::vector<SeriesRecord> records;
  bool passedOver = false;
  size_t i = !lines.empty() && lines[0] == kSeriesDefinitionHeader ? 1 : 0;
  while (i < lines.size()) {
    SeriesRecord record;
    if (!IsRecordHead(lines[i], record.number)) {
      // A stray line between records.
      if (!TrimRightBlanks(lines[i]).empty()) passedOver = true;
      ++i;
      continue;
    }
    // A record ends after ten lines, or early where the next one begins (a
    // games line, digits only, never reads as a head).
    size_t end = std::min(i + kSeriesRecordLines, lines.size());
    int ignored = 0;
    for (size_t k = i + 1; k < end; ++k) {
      if (IsRecordHead(lines[k], ignored)) {
        end = k;
        break;
      }
    }
    record.lines.assign(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.begin() + static_cast<std::ptrdiff_t>(end));
    record.lines.resize(kSeriesRecordLines);
    if (IsDamagedGamesLine(record.lines[kGamesLine])) passedOver = true;
    records.push_back(std::move(record));
    i = end;
  }
  if (damaged) *damaged = passedOver;
  return records;
}

std::string DefinitionsFileName() { return RecordFileName(kSeriesDefinitionFile); }


const SeriesRecord* FindRecord(const std::vector<SeriesRecord>& records, int series) {
  const auto found = std::find_if(records.begin(), records.end(), [series](const SeriesRecord& r) { return r.number == series; });
  return found == records.end() ? nullptr : &*found;
}

int FirstFreeNumber(const std::vector<SeriesRecord>& records) {
  for (int number = kFirstUserSeries; number <= kLastUserSeries; ++number) {
    if (FindRecord(records, number) == nullptr) return number;
  }
  return kNoFreeSeriesNumber;
}

std::string FileBytes(const std::vector<SeriesRecord>& records) {
  std::vector<std::string> lines{kSeriesDefinitionHeader};
  for (const SeriesRecord& record : records) lines.insert(lines.end(), record.lines.begin(), record.lines.end());
  return platform::JoinLinesCrLf(lines);
}

// The 4-digit groups of a games line; a damaged group is skipped, and so is a
// piece shorter than a group at the end.
StringList GamesOf(const SeriesRecord& record) {
  StringList games;
  const std::string& line = record.lines[kGamesLine];
  for (size_t at = 0; at + kUserGameDigits <= line.size(); at += kUserGameDigits) {
    std::string group = line.substr(at, kUserGameDigits);
    if (IsDigitsOnly(group)) games.push_back(std::move(group));
  }
  return games;
}

// Readers stay silent about a file that cannot be read: it holds no series
// for them. A damaged one is repaired where it is first read, and told of.
std::vector<SeriesRecord> ReadRecords() {
  std::string bytes;
  if (!platform::ReadFileBytes(platform::ResolvePath(DefinitionsFileName()), bytes)) return {};
  bool damaged = false;
  std::vector<SeriesRecord> records = ParseRecords(bytes, &damaged);
  if (!damaged) return records;
  RecordFile file(DefinitionsFileName());
  if (file.Load()) RepairLoadedRecordFile(file, RepairSeriesDefinitions);
  return ParseRecords(file.Bytes());
}

std::string StoredName(const std::string& name) { return TrimRightBlanks(FixWidth(name, kSeriesNameLength)); }

bool ClearSeriesHiScores(int series) {
  RecordFile scores(RecordFileName(kSeriesHiScoreFile));
  if (!scores.Load()) return false;
  return !scores.RemoveSection(IntToStrZero(series, kNumberDigits)) || scores.Save();
}

}  // namespace

bool IsBuiltInSeries(int series) { return series >= kFirstBuiltInSeries && series <= kLastBuiltInSeries; }

bool IsUserSeriesNumber(int series) { return series >= kFirstUserSeries && series <= kLastUserSeries; }

void GetSeriesGames(int series, StringList& games) {
  games.clear();
  if (IsBuiltInSeries(series)) {
    const std::string_view all = kBuiltInSeries[static_cast<size_t>(series - kFirstBuiltInSeries)].games;
    for (size_t at = 0; at < all.size(); at += kBuiltInGameDigits) games.emplace_back(all.substr(at, kBuiltInGameDigits));
    return;
  }
  if (!IsUserSeriesNumber(series)) return;
  const std::vector<SeriesRecord> records = ReadRecords();
  if (const SeriesRecord* record = FindRecord(records, series)) games = GamesOf(*record);
}

std::vector<int> SeriesGameNumbers(int series) {
  StringList games;
  GetSeriesGames(series, games);
  std::vector<int> numbers;
  for (const std::string& game : games) numbers.push_back(StrToIntDef(game, -1));
  return numbers;
}

std::string GetSeriesName(int series) {
  if (IsBuiltInSeries(series)) return kBuiltInSeries[static_cast<size_t>(series - kFirstBuiltInSeries)].name;
  if (!IsUserSeriesNumber(series)) return {};
  const std::vector<SeriesRecord> records = ReadRecords();
  const SeriesRecord* record = FindRecord(records, series);
  return record != nullptr ? record->Name() : std::string();
}

void ListUserSeries(StringList& numbers, StringList& names) {
  numbers.clear();
  names.clear();
  const std::vector<SeriesRecord> records = ReadRecords();
  std::vector<const SeriesRecord*> listed;
  for (const SeriesRecord& record : records) {
    // A number found twice is the first record's, as for every reader.
    if (FindRecord(records, record.number) == &record) listed.push_back(&record);
  }
  std::stable_sort(listed.begin(), listed.end(), [](const SeriesRecord* a, const SeriesRecord* b) {
    return LowerCase(a->Name()) < LowerCase(b->Name());
  });
  for (const SeriesRecord* record : listed) {
    numbers.push_back(IntToStrZero(record->number, kNumberDigits));
    names.push_back(record->Name());
  }
}

int NextFreeSeriesNumber() { return FirstFreeNumber(ReadRecords()); }

bool DeleteUserSeries(int series) {
  RecordFile file(DefinitionsFileName());
  // What a damaged file passed over is kept aside, and told, before the
  // rewrite drops it.
  if (!file.Load() || !RepairLoadedRecordFile(file, RepairSeriesDefinitions)) return false;
  if (file.Exists()) {
    std::vector<SeriesRecord> records = ParseRecords(file.Bytes());
    // A damaged file may hold the number twice: the copy behind the first
    // would come back as the deleted series.
    const auto gone =
        std::remove_if(records.begin(), records.end(), [series](const SeriesRecord& r) { return r.number == series; });
    if (gone != records.end()) {
      records.erase(gone, records.end());
      file.ReplaceBytes(FileBytes(records));
      if (!file.Save()) return false;
    }
  }
  return ClearSeriesHiScores(series);
}

SeriesEditProblem CheckSeriesEdit(const std::string& name, const std::vector<int>& games, int editedSeries) {
  const std::string stored = StoredName(name);
  if (TrimLeftBlanks(stored).empty()) return SeriesEditProblem::kEmptyName;
  // A line break would end the record's name line and lose its games.
  if (HasForbiddenRecordNameCharacter(name)) return SeriesEditProblem::kForbiddenCharacter;
  if (games.empty()) return SeriesEditProblem::kNoGames;
  StringList numbers;
  StringList names;
  ListUserSeries(numbers, names);
  for (size_t i = 0; i < names.size(); ++i) {
    if (StrToIntDef(numbers[i], -1) != editedSeries && LowerCase(names[i]) == LowerCase(stored)) {
      return SeriesEditProblem::kNameTaken;
    }
  }
  return SeriesEditProblem::kNone;
}

SeriesSaveResult SaveUserSeries(int& series, const std::string& name, const std::vector<int>& games) {
  RecordFile file(DefinitionsFileName());
  if (!file.Load() || !RepairLoadedRecordFile(file, RepairSeriesDefinitions)) return SeriesSaveResult::kNotWritten;
  std::vector<SeriesRecord> records = ParseRecords(file.Bytes());
  auto found =
      std::find_if(records.begin(), records.end(), [series](const SeriesRecord& r) { return r.number == series; });
  if (found == records.end()) {
    const int number = FirstFreeNumber(records);
    if (!IsUserSeriesNumber(number)) return SeriesSaveResult::kNoFreeNumber;
    SeriesRecord record;
    record.number = number;
    record.lines.resize(kSeriesRecordLines);
    records.push_back(std::move(record));
    found = records.end() - 1;
  }
  std::string gamesLine;
  for (const int game : games) {
    if (game >= 0 && game <= kLargestGameNumber) gamesLine += IntToStrZero(game, kUserGameDigits);
  }
  found->lines[kHeadLine] = IntToStrZero(found->number, kNumberDigits) + FixWidth(name, kSeriesNameLength);
  found->lines[kHeadLine + 1].clear();
  found->lines[kGamesLine] = gamesLine;
  const int number = found->number;
  file.ReplaceBytes(FileBytes(records));
  if (!file.Save()) return SeriesSaveResult::kNotWritten;
  series = number;
  return SeriesSaveResult::kSaved;
}

bool RepairSeriesDefinitions(RecordFile& file) {
  bool damaged = false;
  std::vector<SeriesRecord> records = ParseRecords(file.Bytes(), &damaged);
  if (!damaged) return false;
  // The games that still read stay, in their order; the damaged groups go.
  for (SeriesRecord& record : records) {
    std::string games;
    for (const std::string& game : GamesOf(record)) games += game;
    record.lines[kGamesLine] = games;
  }
  file.ReplaceBytes(FileBytes(records));
  return true;
}
