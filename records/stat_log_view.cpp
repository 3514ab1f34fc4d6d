#include "records/stat_log_view.h"

#include <QDate>
#include <cstring>

#include "foundation/text_utils.h"
#include "platform/ansi_text.h"
#include "platform/paths.h"
#include "records/record_context.h"
#include "records/stat_log.h"

namespace {

using namespace stat_log_field;
// The viewer shows the hours and minutes of the time of day.
constexpr int kStartWidth = 5;
constexpr const char* kWonText = "Won";
constexpr const char* kLostText = "Lost";
constexpr int kDealNumberDigits = 13;
constexpr int kPlayingTimeHourWidth = 1;

// The field at a 1-based column, shorter or empty where the line ends early.
std::string_view Field(std::string_view line, int column, int width) {
  const size_t at = static_cast<size_t>(column - 1);
  if (at >= line.size()) return {};
  return line.substr(at, static_cast<size_t>(width));
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string_view WithoutBlanksAround(std::string_view text) {
  text = WithoutTrailingBlanks(text);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

bool DigitsOnly(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

int DigitsNumber(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// The field without its trailing blanks is the name: the field starts with
// the name and only blanks follow. Most lines differ in the first bytes, so
// this reads far less than trimming each field first.
bool SameName(std::string_view field, const std::optional<std::string>& chosen) {
  if (!chosen) return true;
  const std::string_view name = WithoutTrailingBlanks(*chosen);
  if (field.substr(0, name.size()) != name) return false;
  return field.find_first_not_of(' ', name.size()) == std::string_view::npos;
}

// A name field's key is made of its bytes a machine word at a time, the
// bytes past the field's end taken as blanks: the name followed by its blanks,
// or by the end of a damaged line, gives the same words.
constexpr size_t kKeyWordBytes = sizeof(std::uint64_t);
constexpr std::uint64_t kBlankWord = 0x2020202020202020ULL;     // eight blanks
constexpr std::uint64_t kKeyMultiplier = 0x9E3779B97F4A7C15ULL;  // 2^64 over the golden ratio: spreads the bits
constexpr int kKeyFoldShift = 29;
constexpr int kKeyHalfBits = 32;

template <int Width>
StatLogNameKey FieldKey(std::string_view field) {
  field = field.substr(0, static_cast<size_t>(Width));
  std::uint64_t key = 0;
  for (size_t at = 0; at < static_cast<size_t>(Width); at += kKeyWordBytes) {
    std::uint64_t word = kBlankWord;
    if (at + kKeyWordBytes <= field.size()) std::memcpy(&word, field.data() + at, kKeyWordBytes);
    else if (at < field.size()) std::memcpy(&word, field.data() + at, field.size() - at);
    key = (key ^ word) * kKeyMultiplier;
    key ^= key >> kKeyFoldShift;
  }
  return static_cast<StatLogNameKey>(key ^ (key >> kKeyHalfBits));
}

}  // namespace

StatLogNameKey StatLogGameKey(std::string_view gameName) { return FieldKey<kGameNameWidth>(gameName); }

StatLogNameKey StatLogPlayerKey(std::string_view player) { return FieldKey<kPlayerWidth>(player); }

StatLogLines::StatLogLines(std::string bytes) : bytes_(std::move(bytes)) { FindLines(); }

StatLogLines::StatLogLines(platform::LargeFileBytes file) : file_(std::move(file)) { FindLines(); }

void StatLogLines::FindLines() {
  // A line ends at a line feed or at a carriage return. The line feeds are
  // found by memchr, which scans many bytes at a time; a search for either
  // of two characters would look at each byte in turn, and that took most
  // of the viewer's opening on a long log.
  const std::string_view text = Text();
  const char* const data = text.data();
  const size_t size = text.size();
  lines_.reserve(size / kStatLogLineLength + 1);
  size_t start = 0;
  while (start < size) {
    const void* feed = std::memchr(data + start, '\n', size - start);
    const size_t lineEnd = feed ? static_cast<size_t>(static_cast<const char*>(feed) - data) : size;
    for (;;) {
      const void* ret = std::memchr(data + start, '\r', lineEnd - start);
      const size_t end = ret ? static_cast<size_t>(static_cast<const char*>(ret) - data) : lineEnd;
      if (end > start) lines_.push_back({start, end - start});
      start = end + 1;
      if (!ret) break;
    }
  }
}

StatLogLines StatLogLines::FromFile() {
  platform::LargeFileBytes file;
  if (!platform::ReadLargeFile(platform::ResolvePath(RecordFileName(kStatLogFile)), file)) return StatLogLines();
  return StatLogLines(std::move(file));
}

std::string_view StatLogLines::operator[](int index) const {
  const Span& span = lines_[static_cast<size_t>(index)];
  return Text().substr(span.start, span.length);
}

const std::vector<StatLogLines::NameKeys>& StatLogLines::KeysOfLines() const {
  if (keys_.size() != lines_.size()) {
    keys_.clear();
    keys_.reserve(lines_.size());
    for (int i = 0; i < size(); ++i) {
      const std::string_view line = (*this)[i];
      keys_.push_back({StatLogGameKey(Field(line, kGameNameColumn, kGameNameWidth)),
                       StatLogPlayerKey(Field(line, kPlayerColumn, kPlayerWidth))});
    }
  }
  return keys_;
}

StatLogFilter StatLogFilterOf(const std::string& chosenPlayer, const std::string& chosenGame) {
  StatLogFilter filter;
  if (chosenPlayer != kAllPlayersEntry) filter.player = chosenPlayer;
  if (chosenGame != kAllGamesEntry) filter.game = chosenGame;
  return filter;
}

bool StatLogLineShown(std::string_view line, const StatLogFilter& filter) {
  return SameName(Field(line, kGameNameColumn, kGameNameWidth), filter.game) &&
         SameName(Field(line, kPlayerColumn, kPlayerWidth), filter.player);
}

std::vector<int> FilterStatLog(const StatLogLines& lines, const StatLogFilter& filter) {
  std::vector<int> shown;
  shown.reserve(static_cast<size_t>(lines.size()));
  if (!filter.game && !filter.player) {
    for (int i = lines.size() - 1; i >= 0; --i) shown.push_back(i);
    return shown;
  }
  const std::vector<StatLogLines::NameKeys>& keys = lines.KeysOfLines();
  const std::optional<StatLogNameKey> game =
      filter.game ? std::optional(StatLogGameKey(*filter.game)) : std::nullopt;
  const std::optional<StatLogNameKey> player =
      filter.player ? std::optional(StatLogPlayerKey(*filter.player)) : std::nullopt;
  for (int i = lines.size() - 1; i >= 0; --i) {
    // A line whose key differs cannot be shown: its bytes stay unread.
    const StatLogLines::NameKeys& key = keys[static_cast<size_t>(i)];
    if ((game && key.game != *game) || (player && key.player != *player)) continue;
    if (StatLogLineShown(lines[i], filter)) shown.push_back(i);
  }
  return shown;
}

std::string StatLogGameName(std::string_view line) {
  return std::string(WithoutBlanksAround(Field(line, kGameNameColumn, kGameNameWidth)));
}

std::string StatLogDealNumber(std::string_view line) {
  return std::string(WithoutBlanksAround(Field(line, kDealColumn, kDealWidth)));
}

bool IsPlayableDealNumber(std::string_view deal) {
  return deal.size() == static_cast<size_t>(kDealNumberDigits) && DigitsOnly(deal);
}

StatLogCellFormatter::StatLogCellFormatter(const QLocale& locale) : locale_(locale) {}

std::string StatLogCellFormatter::Cell(std::string_view line, int column) const {
  switch (column) {
    case stat_log_column::kDate:
      return DateCell(line);
    case stat_log_column::kStart:
      return std::string(Field(line, kTimeColumn, kStartWidth));
    case stat_log_column::kTime:
      return PlayingTimeCell(line);
    case stat_log_column::kGame:
      return std::string(WithoutTrailingBlanks(Field(line, kGameNameColumn, kGameNameWidth)));
    case stat_log_column::kResult:
      return Field(line, kResultColumn, kResultWidth) == kWonResult ? kWonText : kLostText;
    case stat_log_column::kScore:
      return std::string(WithoutBlanksAround(Field(line, stat_log_field::kScoreColumn, stat_log_field::kScoreWidth)));
    case stat_log_column::kPlayer:
      return std::string(WithoutTrailingBlanks(Field(line, kPlayerColumn, kPlayerWidth)));
    case stat_log_column::kDealNumber:
      return StatLogDealNumber(line);
    default:
      return {};
  }
}

std::string StatLogCellFormatter::DateCell(std::string_view line) const {
  const std::string_view digits = Field(line, kDateColumn, kDateWidth);
  const auto known = dates_.find(std::string(digits));
  if (known != dates_.end()) return known->second;
  std::string text;
  if (digits.size() == static_cast<size_t>(kDateWidth) && DigitsOnly(digits)) {
    const QDate date(DigitsNumber(digits.substr(0, 4)), DigitsNumber(digits.substr(4, 2)), DigitsNumber(digits.substr(6, 2)));
    if (date.isValid()) text = platform::ToAnsi(locale_.toString(date, QLocale::ShortFormat));
  }
  dates_.emplace(std::string(digits), text);
  return text;
}

std::string StatLogCellFormatter::PlayingTimeCell(std::string_view line) const {
  const std::string_view seconds =
      WithoutBlanksAround(Field(line, stat_log_field::kSecondsColumn, stat_log_field::kSecondsWidth));
  if (!DigitsOnly(seconds)) return {};
  return SecondsToHMS(DigitsNumber(seconds), kPlayingTimeHourWidth);
}

std::string StatLogRecordCountText(long long shown) { return std::to_string(shown) + " record(s)."; }
