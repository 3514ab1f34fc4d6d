// The customised-games file "GAM_CUST.DAT": the tolerant reader, the file's
// normal form, adding and removing a game, and the engine's lookups.
//
// Properties: the normal form written after a repair reads back as the same
// records and needs no repair again; adding or removing one game leaves every
// other record as it was.
#include <algorithm>

#include "catalogue/custom_games_file.h"
#include "catalogue/custom_games_file_edits.h"
#include "engine/custom_games.h"
#include "fuzz/fuzz_support.h"

namespace {

std::vector<CustomGameRecord> Without(std::vector<CustomGameRecord> records, int number) {
  records.erase(std::remove_if(records.begin(), records.end(),
                               [number](const CustomGameRecord& record) { return record.number == number; }),
                records.end());
  return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::PrepareWorkspace(false);
  fuzzing::ClearDataFolder();
  fuzzing::PutInput("GAM_CUST.DAT", data, size);

  CustomGamesFile file;
  std::string error;
  if (!file.Load(&error)) return 0;
  const std::vector<CustomGameRecord> records = file.Records();
  for (const CustomGameRecord& record : records) {
    GetCustomGameName(record.number);
    GetCustomGameNumberByName(record.name);
  }
  std::vector<CustomGameRecord> engineRecords;
  ReadCustomGameRecords(engineRecords);

  // A new game, as the rule customiser adds it.
  const int number = file.NextFreeNumber();
  if (number >= 0) {
    file.Add({number, "Fuzzed game", 12, "Fuzz"});
    if (!file.Save(&error)) return 0;
    CustomGamesFile again;
    if (!again.Load(&error) || again.NeedsRepair()) FUZZ_PROPERTY_BROKEN();
    if (Without(again.Records(), number) != records || !again.Find(number)) FUZZ_PROPERTY_BROKEN();
  }

  // Deleting a game takes its records and nothing else.
  if (!records.empty()) {
    const int gone = records.front().number;
    if (!RemoveCustomGameRecord(gone, &error)) return 0;
    CustomGamesFile after;
    if (!after.Load(&error) || after.NeedsRepair()) FUZZ_PROPERTY_BROKEN();
    if (Without(after.Records(), number) != Without(records, gone)) FUZZ_PROPERTY_BROKEN();
  }
  return 0;
}
