#include "records/game_statistics.h"

#include <array>
#include <map>
#include <set>

#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/stat_files.h"
#include "foundation/text_utils.h"
#include "platform/file_io.h"
#include "records/record_context.h"
#include "records/record_file.h"
#include "records/record_repair.h"

namespace {

constexpr const char* kVersionSection = "[Version]\r\nVersion=0300\r\n";
constexpr const char* kReservedField = "000000000000";

struct StatField {
  int column;
  int width;
  long long GameStatistics::*member;
};

constexpr std::array<StatField, 7> kFields{{
    {1, 6, &GameStatistics::won},
    {8, 6, &GameStatistics::lost},
    {15, 6, &GameStatistics::longestWinning},
    {22, 6, &GameStatistics::longestLosing},
    {29, 6, &GameStatistics::currentWinning},
    {36, 6, &GameStatistics::currentLosing},
    {43, 12, &GameStatistics::totalScore},
}};

std::string CurrentPlayer() { return TrimLeftBlanks(GetCfgField(cfg_field::kPlayer)); }
int CurrentGame() { return CfgNumber(cfg_field::kGameNumber, -1); }
long long RunCounter(CfgField counter) { return CfgNumber(counter, 0); }

std::string KeyOf(const std::string& line) { return line.substr(0, line.find('=')); }

// A header line's section name when it is sound, else nothing.
bool SoundHeader(std::string_view line, std::string& name) {
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return false;
  name = std::string(line.substr(1, line.size() - 2));
  return IsNumberSection(name) || LowerCase(name) == "version";
}

// A "key=value" line (its record may still be damaged, and mended on its own).
bool IsRecordLine(std::string_view line) {
  const size_t equals = line.find('=');
  return equals != std::string_view::npos && equals > 0;
}

struct Section {
  std::string name;  // empty: lines before the first header
  StringList lines;
  bool dropped = false;  // a damaged header that names no game
};

}  // namespace

std::string FormatGameStatisticsRecord(const GameStatistics& stats) {
  std::string record;
  for (const StatField& field : kFields) record += IntToStrZero(stats.*field.member, field.width) + " ";
  return record + kReservedField;
}

bool ParseGameStatisticsRecord(std::string_view record, GameStatistics& stats) {
  bool sound = true;
  for (const StatField& field : kFields) {
    long long value = 0;
    // One damaged field costs only itself: its neighbours are whole numbers
    // of their own columns.
    const std::string text = Copy(record, field.column, field.width);
    // A field cut short by the record's end is damaged however it reads.
    if (static_cast<int>(text.size()) != field.width || !ParseRecordNumber(text, value)) {
      value = 0;
      sound = false;
    }
    stats.*field.member = value;
  }
  return sound;
}

bool UpdateGameStatistics(const FinishedGame& game) {
  if (!RecordsMayBeWritten()) return true;
  if (game.game < 0) return true;
  const std::string section = IntToStrZero(game.game, 4);
  const std::string& player = game.player;

  RecordFile file(RecordFileName(kStatisticsFile));
  if (!file.Load()) return false;
  // A damaged header would leave the game's records out of reach, and a new
  // section of the same number after them; a damaged record is told of
  // before it counts on from the fields that read.
  if (!RepairLoadedStatisticsFile(file)) return false;

  GameStatistics stats;
  std::string record;
  if (file.Value(section, player, record)) ParseGameStatisticsRecord(TrimRightBlanks(record), stats);

  stats.runWon = RunCounter(cfg_field::kGamesWonThisRun);
  stats.runLost = RunCounter(cfg_field::kGamesLostThisRun);
  if (game.won) {
    ++stats.won;
    ++stats.currentWinning;
    stats.currentLosing = 0;
    ++stats.runWon;
  } else {
    ++stats.lost;
    ++stats.currentLosing;
    stats.currentWinning = 0;
    ++stats.runLost;
  }
  if (stats.currentWinning > stats.longestWinning) stats.longestWinning = stats.currentWinning;
  if (stats.currentLosing > stats.longestLosing) stats.longestLosing = stats.currentLosing;
  stats.totalScore += StrToIntDef(game.score, 0);

  if (!file.Exists()) file.StartNew(kVersionSection);
  if (!file.SetValue(section, player, FormatGameStatisticsRecord(stats))) return false;
  if (!file.Save()) return false;
  SetCfgField(cfg_field::kGamesWonThisRun, IntToStrZero(stats.runWon, 4));
  SetCfgField(cfg_field::kGamesLostThisRun, IntToStrZero(stats.runLost, 4));
  return true;
}

GameStatistics ReadGameStatistics(int handle, int game, const std::string& player) {
  GameStatistics stats;
  if (handle == kOpenByName) CreateStatFileWithVersion();
  const std::string name = TrimLeftBlanks(TrimRightBlanks(player));
  std::string record;
  if (ReadSectionValue(handle, RecordFileName(kStatisticsFile), IntToStrZero(game, 4), name, "", record) &&
      !ParseGameStatisticsRecord(record, stats) && handle == kOpenByName) {
    // Told here, where the damage is first met (a statistics dialog, the
    // chooser's markers): the next reader finds the mended record.
    RecordFile file(RecordFileName(kStatisticsFile));
    if (file.Load()) RepairLoadedStatisticsFile(file);
  }
  if (name == CurrentPlayer() && game == CurrentGame()) {
    stats.runWon = RunCounter(cfg_field::kGamesWonThisRun);
    stats.runLost = RunCounter(cfg_field::kGamesLostThisRun);
  }
  return stats;
}

int GetGameWonLostStatus(int game) {
  const GameStatistics s = ReadGameStatistics(kOpenByName, game, CurrentPlayer());
  const long long winning = s.won + s.longestWinning + s.currentWinning + s.runWon;
  const long long losing = s.lost + s.longestLosing + s.currentLosing + s.runLost;
  if (winning == 0 && losing == 0) return 0;
  return winning > 0 ? 1 : 2;
}

bool MendStatisticsSectionHeaders(RecordFile& file) {
  std::vector<Section> sections(1);
  bool damaged = false;
  for (const std::string& line : platform::SplitLines(file.Bytes())) {
    if (line.empty() || line.front() != '[') {
      // The file holds sections of "key=record" lines and nothing else: a
      // line above them all, or one that is no key, is junk.
      if (!TrimRightBlanks(line).empty() && (sections.size() == 1 || !IsRecordLine(line))) {
        damaged = true;
        continue;
      }
      sections.back().lines.push_back(line);
      continue;
    }
    std::string name;
    if (!SoundHeader(line, name)) {
      damaged = true;
      std::string digits;
      for (char c : line) {
        if (c >= '0' && c <= '9') digits += c;
      }
      // Four digits still tell the game; anything less names no section.
      if (digits.size() != kNumberSectionDigits) {
        sections.push_back({{}, {}, true});
        continue;
      }
      name = digits;
    }
    sections.push_back({name, {}});
  }
  if (!damaged) return false;

  std::vector<Section> mended;
  std::map<std::string, size_t> byName;
  for (Section& section : sections) {
    if (section.dropped) continue;
    const auto found = section.name.empty() ? byName.end() : byName.find(section.name);
    if (found == byName.end()) {
      if (!section.name.empty()) byName[section.name] = mended.size();
      mended.push_back(std::move(section));
      continue;
    }
    // Two sections of one game (a mended header, and the one the program
    // added while the header was damaged) become one; where both hold a
    // player, the player's first line stands.
    Section& into = mended[found->second];
    std::set<std::string> players;
    for (const std::string& line : into.lines) players.insert(KeyOf(line));
    for (const std::string& line : section.lines) {
      if (!TrimRightBlanks(line).empty() && players.insert(KeyOf(line)).second) into.lines.push_back(line);
    }
  }
  StringList lines;
  for (const Section& section : mended) {
    if (!section.name.empty()) lines.push_back("[" + section.name + "]");
    lines.insert(lines.end(), section.lines.begin(), section.lines.end());
  }
  file.ReplaceBytes(platform::JoinLinesCrLf(lines));
  return true;
}

std::vector<DamagedStatisticsRecord> ResetDamagedStatisticsFields(RecordFile& file) {
  std::vector<DamagedStatisticsRecord> damaged;
  for (const std::string& section : file.SectionNames()) {
    if (!IsNumberSection(section)) continue;
    std::set<std::string> judged;
    for (const std::string& line : file.SectionLines(section)) {
      const size_t equals = line.find('=');
      if (equals == std::string::npos || equals == 0) continue;
      const std::string player = line.substr(0, equals);
      // A key no record could be written under is no player's.
      if (!KeyCanBeStored(player) || !judged.insert(player).second) continue;
      std::string record;
      GameStatistics stats;
      if (!file.Value(section, player, record) || ParseGameStatisticsRecord(TrimRightBlanks(record), stats)) continue;
      if (file.SetValue(section, player, FormatGameStatisticsRecord(stats)))
        damaged.push_back({StrToIntDef(section, 0), player});
    }
  }
  return damaged;
}

namespace {

// Enough places for the user to find them; a file damaged all over says how
// many more there are.
constexpr size_t kMostNamedRecords = 5;

std::string DamagedRecordsText(const std::vector<DamagedStatisticsRecord>& damaged, const std::string& path) {
  std::string places;
  for (size_t i = 0; i < damaged.size() && i < kMostNamedRecords; ++i) {
    if (i > 0) places += ", ";
    places += RecordGameName(damaged[i].game) + " for " + damaged[i].player;
  }
  if (damaged.size() > kMostNamedRecords)
    places += " and " + IntToStr(static_cast<long long>(damaged.size() - kMostNamedRecords)) + " more";
  return "The statistics of " + places + " in " + path +
         " were damaged.\nThe values that could be read are kept; the damaged ones were reset to zero.";
}

}  // namespace

bool RepairLoadedStatisticsFile(RecordFile& file) {
  if (!file.Exists()) return true;
  const bool headersMended = MendStatisticsSectionHeaders(file);
  const std::string path = ShownPath(file.FileName());
  if (headersMended && file.SectionNames().empty()) {
    // Nothing in it reads as statistics (junk in its place): it is set aside
    // whole, and the statistics start again in a sound file.
    if (!SetAsideUnreadableFile(file, "The records file " + path +
                                          " was damaged: nothing in it could be read as statistics.\n"
                                          "The statistics start again from zero."))
      return false;
    file.ReplaceBytes(kVersionSection);
    return file.Save();
  }
  const std::vector<DamagedStatisticsRecord> damaged = ResetDamagedStatisticsFields(file);
  if (!headersMended && damaged.empty()) return true;
  std::string told;
  if (headersMended)
    told = "The records file " + path + " was damaged. What could be read is kept and the damaged part was removed.";
  if (!damaged.empty()) told += (told.empty() ? "" : "\n") + DamagedRecordsText(damaged, path);
  return StoreRecordRepair(file, told);
}
