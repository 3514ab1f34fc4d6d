#include "records/finished_game_records.h"

#include "foundation/text_utils.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/stat_log.h"

FinishedGameRecords RecordFinishedGame(const FinishedGame& game, const std::function<void()>& singleGameValues) {
  FinishedGameRecords records;
  records.logWritten = AppendStatLog(game);
  records.statisticsWritten = UpdateGameStatistics(game);
  if (singleGameValues) singleGameValues();
  records.hiScorePosition = RecordHiScore(true, game.game, game.player, game.dealNumber, game.won, game.time, game.date,
                                          game.seconds, StrToIntDef(game.score, 0), game.scoringMode);
  return records;
}
