#include "records/finished_game_journal.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>

#include "foundation/sectioned_data_file.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "records/record_context.h"
#include "records/record_file.h"

namespace {

constexpr const char* kGameSection = "Game";
constexpr const char* kFilesSection = "Files";
constexpr const char* kMissingStamp = "none";
constexpr const char* kTimeFormat = "HHmmss";
constexpr const char* kDateFormat = "yyyyMMdd";
constexpr const char* kNoFullScore = "none";

std::string JournalName() { return RecordFileName(kFinishedGameJournalFile); }
std::string Flag(bool on) { return on ? "1" : "0"; }

}  // namespace

std::string RecordFileStamp(const std::string& fileName) {
  struct stat info {};
  const QString path = platform::ResolvePath(RecordFileName(fileName));
  // An empty file holds no record: a keeper that creates its file empty
  // before it writes the game has not taken it yet.
  if (::stat(QFile::encodeName(path).constData(), &info) != 0 || info.st_size == 0) return kMissingStamp;
  return std::to_string(info.st_ino) + "-" + std::to_string(info.st_size) + "-" + std::to_string(info.st_mtim.tv_sec) +
         "-" + std::to_string(info.st_mtim.tv_nsec);
}

bool WriteFinishedGameJournal(const FinishedGameJournal& journal) {
  const FinishedGame& game = journal.game;
  const std::string keys[][2] = {
      {"Won", Flag(game.won)},
      {"Seconds", std::to_string(game.seconds)},
      {"Date", game.date.toString(kDateFormat).toStdString()},
      {"Time", game.time.toString(kTimeFormat).toStdString()},
      {"Game", std::to_string(game.game)},
      {"GameName", game.gameName},
      {"Player", game.player},
      {"Deal", game.dealNumber},
      {"Mode", game.scoringMode},
      {"Score", game.score},
      {"FreshDeal", Flag(game.freshDeal)},
      {"Series", Flag(game.inSeries)},
      {"FullScore", game.fullScore ? std::to_string(*game.fullScore) : kNoFullScore},
      {"RunWon", journal.runWon},
      {"RunLost", journal.runLost},
  };
  RecordFile file(JournalName());
  for (const auto& [key, value] : keys)
    if (!file.SetValue(kGameSection, key, value)) return false;
  for (const auto& [name, stamp] : journal.stamps)
    if (!file.SetValue(kFilesSection, name, stamp)) return false;
  return file.Save();
}

std::optional<FinishedGameJournal> ReadFinishedGameJournal() {
  RecordFile file(JournalName());
  if (!file.Load() || !file.Exists() || !file.HasSection(kGameSection)) return std::nullopt;
  auto value = [&](const char* key) { return file.ValueOr(kGameSection, key, ""); };
  FinishedGameJournal journal;
  FinishedGame& game = journal.game;
  game.won = value("Won") == "1";
  game.seconds = StrToIntDef(value("Seconds"), 0);
  game.date = QDate::fromString(QString::fromStdString(value("Date")), kDateFormat);
  game.time = QTime::fromString(QString::fromStdString(value("Time")), kTimeFormat);
  game.game = StrToIntDef(value("Game"), -1);
  game.gameName = value("GameName");
  game.player = value("Player");
  game.dealNumber = value("Deal");
  game.scoringMode = value("Mode");
  game.score = value("Score");
  game.freshDeal = value("FreshDeal") == "1";
  game.inSeries = value("Series") == "1";
  if (const std::string full = value("FullScore"); full != kNoFullScore && !full.empty())
    game.fullScore = StrToIntDef(full, 0);
  journal.runWon = value("RunWon");
  journal.runLost = value("RunLost");
  for (const std::string& line : file.SectionLines(kFilesSection)) {
    const size_t equals = line.find('=');
    if (equals != std::string::npos) journal.stamps[line.substr(0, equals)] = TrimRightBlanks(line.substr(equals + 1));
  }
  return journal;
}

void RemoveFinishedGameJournal() {
  const QString path = platform::ResolvePath(JournalName());
  if (QFile::remove(path)) platform::SyncFolder(QFileInfo(path).absolutePath());
}
