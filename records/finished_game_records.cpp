#include "records/finished_game_records.h"

#include "foundation/cfg_record.h"
#include "foundation/stat_files.h"
#include "foundation/text_utils.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "records/finished_game_journal.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/overall_score.h"
#include "records/record_context.h"
#include "records/record_file.h"
#include "records/record_repair.h"
#include "records/series_progress.h"
#include "records/single_game_values.h"
#include "records/stat_log.h"

namespace {

std::string JournalFileName() { return RecordFileName(kFinishedGameJournalFile); }

// Every file the end of a game rewrites, in that order (and the log, which
// it appends to).
constexpr const char* kJournalledFiles[] = {kStatisticsFile, kSingleGameValuesFile, kGameHiScoreFile,
                                            kOverallScoreFile, kSeriesProgressFile};

// The game-started word as it stands once a game was dealt in the run.
constexpr int kGameDealt = 1;

long long Score(const FinishedGame& game) { return StrToIntDef(game.score, 0); }

bool CountSingleGame(const FinishedGame& game) {
  return CountSingleGameResult(game.game, game.player, game.won, game.freshDeal);
}

bool OfferHiScore(const FinishedGame& game, int& position) {
  bool written = true;
  position = RecordHiScore(true, game.game, game.player, game.dealNumber, game.won, game.time, game.date, game.seconds,
                           Score(game), game.scoringMode, &written);
  return written;
}

bool AddOverallScore(const FinishedGame& game) {
  return UpdateOverallScore(game.game, game.player, OverallUpdate::kAdd, game.seconds, Score(game));
}

// The result line in the running series, as the end of the game writes it.
bool WriteSeriesResult(const FinishedGame& game) {
  StringList lines;
  if (!LoadSeriesProgress(lines)) return true;  // the series is over
  const std::optional<int> fullScore = game.fullScore;
  RecordResultInProgress(lines, game.game, game.won, game.seconds, game.scoringMode, game.score,
                         [fullScore](int) { return fullScore; });
  return SaveSeriesProgress(lines);
}

// The repairs the files' keepers make as they load them, made before the
// files are stamped. Stored while the game is written, a repair would be a
// rewrite of its own before the one that takes the game: killed between the
// two, the file would read at the next start as having taken it.
void RepairJournalledFiles(const FinishedGame& game) {
  const struct {
    const char* name;
    bool (*repair)(RecordFile&);
  } files[] = {{kStatisticsFile, MendStatisticsSectionHeaders}, {kGameHiScoreFile, DropGarbledHiScoreEntries}};
  for (const auto& f : files) {
    RecordFile file(RecordFileName(f.name));
    if (file.Load()) RepairLoadedRecordFile(file, f.repair);
  }
  // Read to be repaired, and only when there: reading would make the file.
  RecordFile singleGameValues(RecordFileName(kSingleGameValuesFile));
  if (singleGameValues.Load() && singleGameValues.Exists()) ReadSingleGameValues(game.game, game.player);
  ReadOverallGameValues(game.player);
  if (game.inSeries) {
    StringList lines;
    LoadSeriesProgress(lines);
  }
}

// The log is appended to in place, and a failed append is cut back, which
// moves its stamp without a line: it tells by its last line whether it took
// the game.
bool LogEndsWith(const FinishedGame& game) {
  std::string bytes;
  platform::ReadFileBytes(platform::ResolvePath(RecordFileName(kStatLogFile)), bytes);
  const std::string line = BuildStatLogLine(game) + "\r\n";
  return bytes.size() >= line.size() && bytes.compare(bytes.size() - line.size(), line.size(), line) == 0;
}

// While a journal's game is completed: records are written as they were at
// the end of that game (the start has dealt nothing yet), into the run
// counters of that run, and no hi-score is announced.
//
// A game of the same run (completed at the end of the next game) counts in
// the run's counters as it is written.
class ReplayScope {
 public:
  ReplayScope(const FinishedGameJournal& journal, bool sameRun)
      : hooks_(GetRecordHooks()),
        sameRun_(sameRun),
        runWon_(GetCfgField(cfg_field::kGamesWonThisRun)),
        runLost_(GetCfgField(cfg_field::kGamesLostThisRun)) {
    RecordHooks replay = hooks_;
    replay.gameState = [] {
      RecordGameState dealt;
      dealt.gameStarted = kGameDealt;
      return dealt;
    };
    replay.announceHiScore = nullptr;
    replay.announceSeriesHiScore = nullptr;
    SetRecordHooks(std::move(replay));
    if (sameRun_) return;
    SetCfgField(cfg_field::kGamesWonThisRun, journal.runWon);
    SetCfgField(cfg_field::kGamesLostThisRun, journal.runLost);
  }
  ~ReplayScope() {
    SetRecordHooks(hooks_);
    if (sameRun_) return;
    SetCfgField(cfg_field::kGamesWonThisRun, runWon_);
    SetCfgField(cfg_field::kGamesLostThisRun, runLost_);
  }
  ReplayScope(const ReplayScope&) = delete;
  ReplayScope& operator=(const ReplayScope&) = delete;

 private:
  RecordHooks hooks_;
  bool sameRun_;
  std::string runWon_;
  std::string runLost_;
};

// Replays the journal's game into the files that did not take it; the names
// of the files that still failed go to `failed`.
void ReplayJournal(const FinishedGameJournal& journal, bool sameRun, StringList& failed) {
  // Which files took the game is read before any of them is written.
  std::map<std::string, bool> untouched;
  for (const char* file : kJournalledFiles) {
    const auto stamp = journal.stamps.find(file);
    untouched[file] = stamp != journal.stamps.end() && stamp->second == RecordFileStamp(file);
  }
  const FinishedGame& game = journal.game;
  const ReplayScope scope(journal, sameRun);
  auto write = [&failed](const char* file, bool written) {
    if (!written) failed.push_back(ShownPath(RecordFileName(file)));
  };
  if (!LogEndsWith(game)) write(kStatLogFile, AppendStatLog(game));
  if (untouched[kStatisticsFile]) write(kStatisticsFile, UpdateGameStatistics(game));
  if (untouched[kSingleGameValuesFile]) write(kSingleGameValuesFile, CountSingleGame(game));
  // The overall score takes a result once only: offered again it is no
  // better than itself.
  int position = -1;
  if (untouched[kGameHiScoreFile]) write(kGameHiScoreFile, OfferHiScore(game, position));
  else if (untouched[kOverallScoreFile]) write(kOverallScoreFile, AddOverallScore(game));
  if (game.inSeries && untouched[kSeriesProgressFile]) write(kSeriesProgressFile, WriteSeriesResult(game));
}

std::string GameDescription(const FinishedGame& game) {
  return "The " + std::string(game.won ? "won" : "lost") + " game of " + TrimRightBlanks(game.gameName) + " by " +
         game.player + " (ended " + RecordDate(game.date) + " " + RecordTimeOfDay(game.time) + ")";
}

void Tell(const std::string& text) {
  platform::MessageRequest request;
  request.text = text;
  request.icon = platform::MsgIcon::Warning;
  platform::ShowMessageBox(request);
  if (GetRecordHooks().repaintMainWindows) GetRecordHooks().repaintMainWindows();
}

std::string KeptAsText(bool kept, const std::string& keptAs) {
  return kept ? "\nThe file as it was is kept as " + keptAs + "." : "\nThe file as it was could not be kept.";
}

std::string JoinedNames(const StringList& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

// Holds back the messages shown while it lives, to be told as part of one.
class HeldBackMessages {
 public:
  HeldBackMessages()
      : previous_(platform::SetMessageHandler([this](const platform::MessageRequest& request) {
          texts_.push_back(request.text);
          return request.defaultResult;
        })) {}
  ~HeldBackMessages() { platform::SetMessageHandler(std::move(previous_)); }
  HeldBackMessages(const HeldBackMessages&) = delete;
  HeldBackMessages& operator=(const HeldBackMessages&) = delete;
  const StringList& Texts() const { return texts_; }

 private:
  platform::MessageHandler previous_;
  StringList texts_;
};

// The journal is written first; without it the game is recorded nowhere
// rather than in some files only (a file left behind would never be
// completed), and the write error says so plainly.
bool JournalWrittenOrTold(const FinishedGameJournal& journal) {
  StringList told;
  bool written = false;
  {
    const HeldBackMessages held;
    written = WriteFinishedGameJournal(journal);
    told = held.Texts();
  }
  std::string text;
  for (const std::string& line : told) text += line + "\n";
  if (!written) text += GameDescription(journal.game) + " was not recorded: it is not counted in the statistics, the "
                                                        "hi-scores or the log.";
  if (!text.empty()) Tell(text);
  return written;
}

// Completes a journal left behind, or sets it aside once it cannot be: a
// damaged one is never replayed, and one that still fails is not tried at
// every start. True when no journal is left to meet again.
bool CompleteLeftJournal(bool sameRun) {
  const LeftJournal left = ReadFinishedGameJournal();
  if (!left.present) return true;
  if (left.damaged) {
    std::string keptAs;
    const bool kept = SetFinishedGameJournalAside(&keptAs);
    Tell("The record of a finished game in " + ShownPath(JournalFileName()) +
         " was damaged and was not used: that game is not counted in the statistics, the hi-scores or the log." +
         KeptAsText(kept, keptAs));
    return kept;
  }
  StringList failed;
  ReplayJournal(left.journal, sameRun, failed);
  if (failed.empty()) {
    RemoveFinishedGameJournal();
    return true;
  }
  const std::string files = JoinedNames(failed);
  std::string keptAs;
  if (!SetFinishedGameJournalAside(&keptAs)) {
    // The journal stays, and the next start completes the game from it.
    Tell(GameDescription(left.journal.game) + " could not be recorded in " + files + " yet. Its record stays in " +
         ShownPath(JournalFileName()) + ", and the next start records it there.");
    return false;
  }
  Tell(GameDescription(left.journal.game) + " could not be recorded in " + files +
       "; it is not counted there. The other records of the game were written." + KeptAsText(true, keptAs));
  return true;
}

}  // namespace

FinishedGameRecords RecordFinishedGame(const FinishedGame& game) {
  FinishedGameRecords records;
  if (!RecordsMayBeWritten()) {
    records.logWritten = records.statisticsWritten = records.allWritten = true;
    return records;
  }
  // A game of this run whose records a failed write left incomplete is
  // completed first (or set aside and told): its journal is not written over,
  // nor are the files it judges by their stamps written before it is done.
  if (!CompleteLeftJournal(true)) {
    Tell(GameDescription(game) + " was not recorded: it is not counted. The records of an earlier game, kept in " +
         ShownPath(JournalFileName()) + ", have to be completed first.");
    return records;
  }
  // The hi-score lists are made before they are written to: made now, their
  // making does not read as the list having taken the game.
  CreateStatScoreFiles();
  RepairJournalledFiles(game);
  FinishedGameJournal journal{game, GetCfgField(cfg_field::kGamesWonThisRun),
                              GetCfgField(cfg_field::kGamesLostThisRun), {}};
  for (const char* file : kJournalledFiles) journal.stamps[file] = RecordFileStamp(file);
  if (!JournalWrittenOrTold(journal)) return records;

  records.logWritten = AppendStatLog(game);
  records.statisticsWritten = UpdateGameStatistics(game);
  const bool singleGameWritten = CountSingleGame(game);
  const bool hiScoreWritten = OfferHiScore(game, records.hiScorePosition);
  records.allWritten = records.logWritten && records.statisticsWritten && singleGameWritten && hiScoreWritten;
  if (!game.inSeries) FinishedGameSeriesResultWritten(records);
  return records;
}

void FinishedGameSeriesResultWritten(const FinishedGameRecords& records) {
  if (records.allWritten) RemoveFinishedGameJournal();
}

bool CompleteInterruptedFinishedGame() { return CompleteLeftJournal(false); }
