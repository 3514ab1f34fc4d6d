#include "records/finished_game_journal.h"

#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <sys/stat.h>

#include "foundation/scramble.h"
#include "foundation/sectioned_data_file.h"
#include "platform/ansi_text.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/overall_score.h"
#include "records/players.h"
#include "records/record_context.h"
#include "records/record_file.h"
#include "records/record_names.h"
#include "records/series_progress.h"
#include "records/single_game_values.h"

namespace {

constexpr const char* kGameSection = "Game";
constexpr const char* kFilesSection = "Files";
constexpr const char* kMissingStamp = "none";
constexpr const char* kTimeFormat = "HHmmss";
constexpr const char* kDateFormat = "yyyyMMdd";
constexpr const char* kNoFullScore = "none";
constexpr const char* kCheckSection = "Check";
constexpr const char* kCheckKey = "Sum";
constexpr int kCheckDigits = 10;

// The widths the records give these values: a journal holding more was not
// written by the end of a game.
constexpr size_t kDealWidth = 15;  // the log's deal column
constexpr size_t kModeDigits = 2;
constexpr size_t kRunCounterDigits = 4;
constexpr size_t kGameNumberDigits = 4;
constexpr long long kMostSeconds = 999999;  // the log's six digits
constexpr int kJournalScoreWidth = 6;              // the settings store's score field
constexpr size_t kGameNameWidth = 50;

// Every file a game end rewrites, each with its stamp in the journal (the
// series' only while the game is in a series).
constexpr const char* kStampedFiles[] = {kStatisticsFile, kSingleGameValuesFile, kGameHiScoreFile, kOverallScoreFile};

std::string JournalName() { return RecordFileName(kFinishedGameJournalFile); }
std::string Flag(bool on) { return on ? "1" : "0"; }

// The seal of a journal: a checksum of its game's and its stamps' lines as
// they stand in the file.
std::string Seal(const RecordFile& file) {
  std::string text;
  for (const char* section : {kGameSection, kFilesSection})
    for (const std::string& line : file.SectionLines(section)) text += line + "\n";
  return IntToStrZero(static_cast<long long>(static_cast<uint32_t>(StringChecksum(text))), kCheckDigits);
}

bool AllDigits(std::string_view text, size_t width) {
  if (width == 0) return false;
  if (text.size() != width) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool IsFlag(const std::string& value) { return value == "0" || value == "1"; }

bool NumberIn(const std::string& text, long long lowest, long long highest, long long& value) {
  return ParseRecordNumber(text, value) && text == TrimLeftBlanks(text) && value >= lowest && value <= highest;
}

// A stamp as RecordFileStamp makes it: "none", or four numbers joined by "-".
bool IsStamp(const std::string& stamp) {
  if (stamp == kMissingStamp) return true;
  int parts = 0;
  size_t start = 0;
  for (;;) {
    const size_t dash = stamp.find('-', start);
    const std::string part = stamp.substr(start, dash == std::string::npos ? std::string::npos : dash - start);
    if (part.empty() || !AllDigits(part, part.size())) return false;
    ++parts;
    if (dash == std::string::npos) break;
    start = dash + 1;
  }
  return parts == 4;
}

bool HasControlCharacter(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < ' ') return true;
  return false;
}

// A player's name as the records key it; a game's name as the log shows it.
bool IsSoundPlayer(const std::string& name) {
  return !name.empty() && name.size() <= static_cast<size_t>(kPlayerNameLength) &&
         !HasForbiddenRecordNameCharacter(name);
}
bool IsSoundGameName(const std::string& name) {
  return !name.empty() && name.size() <= kGameNameWidth && !HasControlCharacter(name);
}

// The journal's values are those of a game that ended: a value out of its
// record's range, a key missing (a file cut short) or a seal that does not
// hold makes it damaged.
bool ReadSoundJournal(const RecordFile& file, FinishedGameJournal& journal) {
  std::string seal;
  if (!file.Value(kCheckSection, kCheckKey, seal) || TrimRightBlanks(seal) != Seal(file)) return false;
  std::map<std::string, std::string> values;
  for (const char* key : {"Won", "Seconds", "Date", "Time", "Game", "GameName", "Player", "Deal", "Mode", "Score",
                          "FreshDeal", "Series", "FullScore", "RunWon", "RunLost"}) {
    std::string value;
    if (!file.Value(kGameSection, key, value)) return false;
    values[key] = value;
  }
  FinishedGame& game = journal.game;
  long long number = 0;
  if (!IsFlag(values["Won"]) || !IsFlag(values["FreshDeal"]) || !IsFlag(values["Series"])) return false;
  game.won = values["Won"] == "1";
  game.freshDeal = values["FreshDeal"] == "1";
  game.inSeries = values["Series"] == "1";
  if (!NumberIn(values["Seconds"], 0, kMostSeconds, number)) return false;
  game.seconds = number;
  game.date = QDate::fromString(QString::fromStdString(values["Date"]), kDateFormat);
  game.time = QTime::fromString(QString::fromStdString(values["Time"]), kTimeFormat);
  if (!game.date.isValid() || !game.time.isValid()) return false;
  if (!AllDigits(values["Game"], values["Game"].size()) || values["Game"].size() > kGameNumberDigits) return false;
  game.game = StrToIntDef(values["Game"], -1);
  if (!IsSoundGameName(values["GameName"]) || !IsSoundPlayer(values["Player"])) return false;
  game.gameName = values["GameName"];
  game.player = values["Player"];
  const std::string& deal = values["Deal"];
  if (deal.size() > kDealWidth || !(deal.empty() || AllDigits(deal, deal.size())) ||
      !AllDigits(values["Mode"], kModeDigits))
    return false;
  game.dealNumber = values["Deal"];
  game.scoringMode = values["Mode"];
  const std::string& score = values["Score"];
  // Empty before the first score of a game, as the store holds it.
  if (static_cast<int>(score.size()) > kJournalScoreWidth ||
      !(score.empty() || (ParseRecordNumber(score, number) && score == TrimLeftBlanks(score))))
    return false;
  game.score = score;
  if (values["FullScore"] != kNoFullScore) {
    if (!NumberIn(values["FullScore"], 0, kMostSeconds, number)) return false;
    game.fullScore = static_cast<int>(number);
  }
  if (!AllDigits(values["RunWon"], kRunCounterDigits) || !AllDigits(values["RunLost"], kRunCounterDigits)) return false;
  journal.runWon = values["RunWon"];
  journal.runLost = values["RunLost"];
  for (const std::string& line : file.SectionLines(kFilesSection)) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return false;
    const std::string stamp = TrimRightBlanks(line.substr(equals + 1));
    if (!IsStamp(stamp)) return false;
    journal.stamps[line.substr(0, equals)] = stamp;
  }
  for (const char* name : kStampedFiles)
    if (!journal.stamps.count(name)) return false;
  return !game.inSeries || journal.stamps.count(kSeriesProgressFile);
}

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
  return file.SetValue(kCheckSection, kCheckKey, Seal(file)) && file.Save();
}

LeftJournal ReadFinishedGameJournal() {
  LeftJournal left;
  RecordFile file(JournalName());
  // One that cannot be read (told) is left for the next start.
  if (!file.Load() || !file.Exists()) return left;
  left.present = true;
  left.damaged = !ReadSoundJournal(file, left.journal);
  return left;
}

void RemoveFinishedGameJournal() {
  const QString path = platform::ResolvePath(JournalName());
  if (QFile::remove(path)) platform::SyncFolder(QFileInfo(path).absolutePath());
}

bool SetFinishedGameJournalAside(std::string* keptAs) {
  const RecordFile file(JournalName());
  QString copy;
  if (!file.KeepDamagedCopy(&copy)) return false;
  if (keptAs) *keptAs = platform::ToAnsi(copy);
  RemoveFinishedGameJournal();
  return true;
}
