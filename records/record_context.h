#pragma once
// What the record keepers need from the rest of the program. The engine's
// state words and rules, the series and the hi-score dialogs live elsewhere;
// the program wires them in at start-up through RecordHooks, and tests wire
// their own. Everything the settings store holds (current game, player, score,
// deal number, scoring mode) is read from the store directly.
#include <QDate>
#include <QTime>
#include <functional>
#include <string>
#include <string_view>

// The engine's words that decide whether anything is recorded.
struct RecordGameState {
  bool statisticsDisabled = false;  // TMainGame word 117 is 1
  int gameStarted = 0;              // word 118: 0 until the first deal of the run
};

// The two rules rows the default hi-score list is built from.
struct HiScoreRules {
  int deckSize = 52;  // rules row 371 (of the base game for a customised game)
  int row49 = -1;     // rules row 49, -1 when not set
};

struct RecordHooks {
  std::function<RecordGameState()> gameState;
  std::function<HiScoreRules(int game)> hiScoreRules;
  std::function<int(int series)> seriesGameCount;          // games of a series
  std::function<std::string(int series)> seriesName;       // name of a series
  std::function<std::string(int game)> gameName;           // name of a game (customised ones too)
  // A result entered a list at the 0-based position: the hi-score dialog (or
  // the series hi-score dialog) announces it with the message.
  std::function<void(int game, int position, const std::string& message)> announceHiScore;
  std::function<void(int series, int position, const std::string& message)> announceSeriesHiScore;
  std::function<void()> repaintMainWindows;
};

// Installs the hooks; an empty function keeps its default (statistics enabled
// and no game dealt, 52-card rules, no series, no announcement).
void SetRecordHooks(RecordHooks hooks);
const RecordHooks& GetRecordHooks();
void ResetRecordHooks();

RecordGameState CurrentRecordGameState();
// False while the statistics are disabled or before the first deal of the run:
// then no record keeper writes anything.
bool RecordsMayBeWritten();

// The game's name as messages give it: the hook's, else "game" and its number.
std::string RecordGameName(int game);

// A path of the program's records under the program folder (cfg_field::kProgramFolder).
std::string RecordFileName(const std::string& name);

// "yyyymmdd" and the time of day as hours, minutes and seconds of two digits
// joined by the locale's time separator.
std::string RecordDate(const QDate& date);
std::string RecordTimeOfDay(const QTime& time);

// Reads a whole decimal number (leading blanks, an optional sign, digits and
// nothing else); false for anything else.
bool ParseRecordNumber(std::string_view text, long long& value);
