#include "records/damaged_records.h"

#include <map>
#include <set>

#include "platform/file_io.h"
#include "platform/message_box.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/record_context.h"
#include "records/record_file.h"

namespace {

constexpr int kSectionDigits = 4;
constexpr int kScoreColumn = 1;
constexpr int kTimeColumn = 8;
constexpr int kNumberWidth = 6;

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool IsNumberSection(std::string_view name) { return name.size() == kSectionDigits && AllDigits(name); }

// Judged as it will be stored, blank-filled to full width: an entry cut
// short inside its time is damaged too.
bool IsGarbledEntry(std::string_view entry) {
  if (IsEmptyHiScoreEntry(entry)) return false;
  const std::string stored = FullWidthHiScoreEntry(entry);
  long long value = 0;
  return !ParseRecordNumber(Copy(stored, kScoreColumn, kNumberWidth), value) ||
         !ParseRecordNumber(Copy(stored, kTimeColumn, kNumberWidth), value);
}

// The scoring modes a list section holds: keys "NN-mode", NN from 01 to 20.
std::set<std::string> ScoringModes(const RecordFile& file, const std::string& section) {
  std::set<std::string> modes;
  for (const std::string& line : file.SectionLines(section)) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos || eq < 4 || line[2] != '-') continue;
    long long entry = 0;
    if (ParseRecordNumber(line.substr(0, 2), entry) && entry >= 1 && entry <= kHiScoreEntries) {
      modes.insert(line.substr(3, eq - 3));
    }
  }
  return modes;
}

std::string KeyOf(const std::string& line) { return line.substr(0, line.find('=')); }

// A header line's section name when it is sound, else nothing.
bool SoundHeader(std::string_view line, std::string& name) {
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return false;
  name = std::string(line.substr(1, line.size() - 2));
  return IsNumberSection(name) || LowerCase(name) == "version";
}

struct Section {
  std::string name;  // empty: lines before the first header
  StringList lines;
  bool dropped = false;  // a damaged header that names no game
};

void TellRepaired(const RecordFile& file) {
  platform::MessageRequest request;
  request.text = "The records file " + file.FileName() +
                 " was damaged. What could be read is kept and the damaged part was removed; the file as it "
                 "was is kept as " + DamagedCopyName(file.FileName()) + ".";
  request.icon = platform::MsgIcon::Warning;
  platform::ShowMessageBox(request);
}

}  // namespace

bool DropGarbledHiScoreEntries(RecordFile& file) {
  bool changed = false;
  for (const std::string& section : file.SectionNames()) {
    if (!IsNumberSection(section)) continue;
    for (const std::string& mode : ScoringModes(file, section)) {
      const StringList keys = HiScoreKeys(mode);
      StringList kept;
      bool dropped = false;
      for (const std::string& key : keys) {
        std::string entry;
        if (!file.Value(section, key, entry)) continue;
        if (IsGarbledEntry(entry)) dropped = true;
        else if (!IsEmptyHiScoreEntry(entry)) kept.push_back(FullWidthHiScoreEntry(entry));
      }
      if (!dropped) continue;
      kept.resize(kHiScoreEntries, EmptyHiScoreEntry());
      changed = file.SetValues(section, keys, kept) || changed;
    }
  }
  return changed;
}

bool MendStatisticsSectionHeaders(RecordFile& file) {
  std::vector<Section> sections(1);
  bool damaged = false;
  for (const std::string& line : platform::SplitLines(file.Bytes())) {
    if (line.empty() || line.front() != '[') {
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
      if (digits.size() != kSectionDigits) {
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

bool RepairLoadedRecordFile(RecordFile& file, bool (*repair)(RecordFile&)) {
  if (!file.Exists() || !repair(file)) return true;
  file.KeepDamagedCopy();
  const bool saved = file.Save();
  TellRepaired(file);
  return saved;
}

void RepairDamagedRecordFiles() {
  const struct {
    const char* name;
    bool (*repair)(RecordFile&);
  } files[] = {{kStatisticsFile, MendStatisticsSectionHeaders},
               {kGameHiScoreFile, DropGarbledHiScoreEntries},
               {kSeriesHiScoreFile, DropGarbledHiScoreEntries}};
  for (const auto& f : files) {
    RecordFile file(RecordFileName(f.name));
    if (file.Load()) RepairLoadedRecordFile(file, f.repair);
  }
}
