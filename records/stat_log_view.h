#pragma once
// The game log as the log viewer lists it. The log is read once into one
// buffer; filtering keeps the indexes of the lines shown, newest first, and a
// cell is formatted only when it is asked for, so that a log of a hundred
// thousand games opens and filters at once.
#include <QLocale>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/large_file.h"

// The viewer's columns, in their order.
namespace stat_log_column {
inline constexpr int kDate = 0;        // the day the game ended, short date format
inline constexpr int kStart = 1;       // hours and minutes of the time of day
inline constexpr int kTime = 2;        // the playing time as h:mm:ss
inline constexpr int kGame = 3;        // the game name
inline constexpr int kResult = 4;      // "Won" or "Lost"
inline constexpr int kScore = 5;       // the score without blanks around it
inline constexpr int kPlayer = 6;      // the player
inline constexpr int kDealNumber = 7;  // the deal number
inline constexpr int kCount = 8;
}  // namespace stat_log_column

inline constexpr const char* kAllPlayersEntry = "[All players]";
inline constexpr const char* kAllGamesEntry = "[All games]";

// A key of the name a field holds: fields holding the same name have the same
// key, whatever blanks follow the name and wherever a damaged line ends. Two
// names may share a key, so an equal key only makes a line worth comparing.
using StatLogNameKey = std::uint32_t;
StatLogNameKey StatLogGameKey(std::string_view gameName);
StatLogNameKey StatLogPlayerKey(std::string_view player);

// The lines of the log, oldest first, empty lines skipped. A filter by name
// compares keys of the lines' game and player names, side by side in a small
// array, and reads only the lines whose keys match: comparing the names
// themselves read the 15 MB of a long log at every change of filter. The keys
// are made at the first filter that needs them, so that opening the log
// costs nothing more.
class StatLogLines {
 public:
  struct NameKeys {
    StatLogNameKey game = 0;
    StatLogNameKey player = 0;
  };

  explicit StatLogLines(std::string bytes = {});
  // "Data\Stat_log.dat"; a missing log has no lines. The file is read into a
  // block of its own (platform/large_file.h), not into a string.
  static StatLogLines FromFile();

  int size() const { return static_cast<int>(lines_.size()); }
  std::string_view operator[](int index) const;
  // The keys of every line, in the lines' order.
  const std::vector<NameKeys>& KeysOfLines() const;

 private:
  struct Span {
    size_t start = 0;
    size_t length = 0;
  };
  explicit StatLogLines(platform::LargeFileBytes file);
  // The bytes held, of the file or of the text given.
  std::string_view Text() const { return file_.size() > 0 ? file_.View() : std::string_view(bytes_); }
  void FindLines();

  std::string bytes_;
  platform::LargeFileBytes file_;
  std::vector<Span> lines_;
  mutable std::vector<NameKeys> keys_;
};

// Which lines are shown: none set shows every line. Names compare whole and
// case-sensitively with trailing blanks removed, so a game whose name starts
// another's is never taken for it.
struct StatLogFilter {
  std::optional<std::string> game;
  std::optional<std::string> player;
};
// The filter of the viewer's two lists: their first entries choose everything.
StatLogFilter StatLogFilterOf(const std::string& chosenPlayer, const std::string& chosenGame);

bool StatLogLineShown(std::string_view line, const StatLogFilter& filter);
// The indexes of the lines shown, the newest (last in the file) first.
std::vector<int> FilterStatLog(const StatLogLines& lines, const StatLogFilter& filter);

// The game name (columns 31-80) and the deal number (columns 128-142), both
// without the blanks around them.
std::string StatLogGameName(std::string_view line);
std::string StatLogDealNumber(std::string_view line);
// A deal the program can deal again: exactly 13 digits.
bool IsPlayableDealNumber(std::string_view deal);

// The text of a column of a log line as the viewer shows it. A date or a
// playing time that is not a number gives an empty cell. Dates repeat over
// a long log, so each is formatted once.
class StatLogCellFormatter {
 public:
  explicit StatLogCellFormatter(const QLocale& locale = QLocale::system());
  std::string Cell(std::string_view line, int column) const;

 private:
  std::string DateCell(std::string_view line) const;
  std::string PlayingTimeCell(std::string_view line) const;

  QLocale locale_;
  mutable std::unordered_map<std::string, std::string> dates_;
};

// "The Log contains" is followed by "12 record(s).".
std::string StatLogRecordCountText(long long shown);
