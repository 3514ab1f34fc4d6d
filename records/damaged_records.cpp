#include "records/damaged_records.h"

#include "records/finished_game_records.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/players.h"
#include "records/record_context.h"
#include "records/record_file.h"
#include "records/record_repair.h"
#include "records/series_definitions.h"
#include "records/series_progress.h"

void RepairDamagedRecordFiles() {
  // First, while each file still stands as the interrupted game left it: a
  // repair's rewrite would read as the file having taken the game.
  CompleteInterruptedFinishedGame();
  CompleteInterruptedPlayerChange();
  RecordFile statistics(RecordFileName(kStatisticsFile));
  if (statistics.Load()) RepairLoadedStatisticsFile(statistics);
  const struct {
    const char* name;
    bool (*repair)(RecordFile&);
  } files[] = {{kGameHiScoreFile, DropGarbledHiScoreEntries},
               {kSeriesHiScoreFile, DropGarbledHiScoreEntries},
               {kSeriesDefinitionFile, RepairSeriesDefinitions}};
  for (const auto& f : files) {
    RecordFile file(RecordFileName(f.name));
    if (file.Load()) RepairLoadedRecordFile(file, f.repair);
  }
  // The running series is checked as it is read; read at start, its damage is
  // told with the others and not in the middle of a game.
  StringList series;
  LoadSeriesProgress(series);
}
