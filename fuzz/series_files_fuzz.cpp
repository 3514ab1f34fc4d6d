// The series files: the running series "Series_e01.dat" and the user series
// "Series.dat", each from the same damaged bytes.
//
// Properties: a running series that was read is sound (a second check finds
// nothing to mend, a second read tells nothing), its position lies within its
// games, and recording a result keeps it sound; saving or deleting one user
// series leaves every other series as it was.
#include <map>

#include "fuzz/fuzz_support.h"
#include "records/series_definitions.h"
#include "records/series_progress.h"

namespace {

void CheckRunningSeries() {
  StringList lines;
  if (!LoadSeriesProgress(lines)) return;
  StringList again = lines;
  if (CheckSeriesProgress(again) != SeriesProgressCheck::kSound) FUZZ_PROPERTY_BROKEN();
  const int told = fuzzing::MessagesShown();
  StringList reread;
  if (!LoadSeriesProgress(reread) || reread != lines || fuzzing::MessagesShown() != told) FUZZ_PROPERTY_BROKEN();

  const int count = ProgressGameCount(lines, -1);
  const int played = ProgressPlayed(lines, -1);
  if (count != static_cast<int>(ProgressGames(lines).size()) || played < 1 || played > count + 1)
    FUZZ_PROPERTY_BROKEN();
  if (ProgressSeriesNumber(lines) < 0 || ProgressGameAt(lines, 1) < 0) FUZZ_PROPERTY_BROKEN();
  ProgressResults(lines);
  SumSeriesResults(lines);

  // The end of the game being played records its result.
  if (played <= count) {
    RecordResultInProgress(lines, ProgressGameAt(lines, played), true, 75, "01", "-12",
                           [](int) { return std::optional<int>(208); });
    if (CheckSeriesProgress(lines) != SeriesProgressCheck::kSound) FUZZ_PROPERTY_BROKEN();
  }
}

struct SeriesSeen {
  std::string name;
  std::vector<int> games;
  bool operator==(const SeriesSeen&) const = default;
};

// Every user series by number; false when a number is given twice (the
// first record is then the series, and deleting it shows the second).
bool UserSeries(std::map<int, SeriesSeen>& all) {
  StringList numbers, names;
  ListUserSeries(numbers, names);
  all.clear();
  bool unique = true;
  for (size_t i = 0; i < numbers.size(); ++i) {
    const int number = StrToIntDef(numbers[i], -1);
    if (all.count(number)) unique = false;
    all[number] = {GetSeriesName(number), SeriesGameNumbers(number)};
  }
  return unique;
}

std::map<int, SeriesSeen> UserSeries() {
  std::map<int, SeriesSeen> all;
  UserSeries(all);
  return all;
}

void CheckUserSeries() {
  std::map<int, SeriesSeen> before;
  const bool unique = UserSeries(before);
  NextFreeSeriesNumber();
  if (before.empty() || !unique) return;
  const int edited = before.begin()->first;
  int series = edited;
  if (SaveUserSeries(series, "Edited", {1, 2, 8001}) != SeriesSaveResult::kSaved || series != edited)
    FUZZ_PROPERTY_BROKEN();
  std::map<int, SeriesSeen> after = UserSeries();
  if (after[edited] != SeriesSeen{"Edited", {1, 2, 8001}}) FUZZ_PROPERTY_BROKEN();
  after.erase(edited);
  std::map<int, SeriesSeen> others = before;
  others.erase(edited);
  if (after != others) FUZZ_PROPERTY_BROKEN();

  if (!DeleteUserSeries(edited)) FUZZ_PROPERTY_BROKEN();
  if (UserSeries() != others) FUZZ_PROPERTY_BROKEN();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::PrepareWorkspace(false);
  fuzzing::ClearDataFolder();
  fuzzing::PutInput("Series_e01.dat", data, size);
  fuzzing::PutInput("Series.dat", data, size);
  CheckRunningSeries();
  CheckUserSeries();
  return 0;
}
