#include "records/finished_game_records.h"

#include "foundation/cfg_record.h"
#include "foundation/text_utils.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/stat_log.h"

FinishedGameRecords RecordFinishedGame(const FinishedGame& game, const std::function<void()>& singleGameValues) {
  FinishedGameRecords records;
  records.logWritten = AppendStatLog(game.won, game.seconds, game.date, game.time);
  records.statisticsWritten = UpdateGameStatistics(game.won);
  if (singleGameValues) singleGameValues();
  records.hiScorePosition =
      RecordHiScore(true, StrToIntDef(GetCfgField(62, 4), -1), TrimLeftBlanks(GetCfgField(77, 30)), false, false,
                    game.time, game.date, game.seconds, StrToIntDef(GetCfgField(122, 6), 0), GetCfgField(120, 2));
  return records;
}
