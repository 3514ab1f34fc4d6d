// The sectioned record files: the statistics, hi-score and overall-score
// readers, the repairs of damaged files, and the section reader of the
// foundation, each on the same damaged bytes.
#include "foundation/sectioned_data_file.h"
#include "fuzz/fuzz_support.h"
#include "records/damaged_records.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/overall_score.h"
#include "records/record_context.h"
#include "records/record_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::PrepareWorkspace(false);
  for (const char* name : {"Stat.dat", "Stat_scr.dat", "STAT_GLO.DAT"}) fuzzing::PutInput(name, data, size);

  RecordFile stats(RecordFileName(kStatisticsFile));
  if (stats.Load()) {
    for (const std::string& section : stats.SectionNames()) stats.SectionLines(section);
  }
  RepairDamagedRecordFiles();
  // Once repaired, a second look finds nothing more to mend.
  RecordFile again(RecordFileName(kStatisticsFile));
  if (again.Load() && (MendStatisticsSectionHeaders(again) || !ResetDamagedStatisticsFields(again).empty()))
    __builtin_trap();
  RecordFile scores(RecordFileName(kGameHiScoreFile));
  if (scores.Load() && DropGarbledHiScoreEntries(scores)) __builtin_trap();

  ReadGameStatistics(kOpenByName, 12, "Player 1");
  StringList list;
  LoadHiScoreList(true, 12, "01", list);
  std::vector<OverallScoreRow> rows;
  ReadOverallScores(rows);
  StringList names;
  ListSectionNames(RecordFileName(kStatisticsFile), names);
  return 0;
}
