#pragma once
// Hi-score lists: "Data\Stat_scr.dat" for games, "Data\Series_scr.dat" for
// series. One section per game or series (4 digits); per scoring mode twenty
// keys "01-<mode>" to "20-<mode>", entry 01 the best. An entry is 85
// characters: score (6), time in seconds (6), date "yyyymmdd", time of day,
// player (30), deal number or series flag (15), "Won "/"Lost", "x", joined by
// blanks; the empty entry is 84 blanks and "x".
#include <QDate>
#include <QTime>
#include <string>
#include <vector>

#include "foundation/text_utils.h"

class RecordFile;

inline constexpr const char* kGameHiScoreFile = "Data\\Stat_scr.dat";
inline constexpr const char* kSeriesHiScoreFile = "Data\\Series_scr.dat";
inline constexpr int kHiScoreEntries = 20;
inline constexpr int kHiScoreEntryLength = 85;

std::string EmptyHiScoreEntry();
bool IsEmptyHiScoreEntry(std::string_view entry);
// Cut or blank-filled to 83 characters, then " x".
std::string FullWidthHiScoreEntry(std::string_view entry);
// The twenty keys of a scoring mode: "01-01" ... "20-01".
StringList HiScoreKeys(const std::string& scoringMode);
// A list damaged outside the program: an entry whose score or time is not a
// number is dropped, the entries below move up and an empty entry fills the
// end. True when the content changed.
bool DropGarbledHiScoreEntries(RecordFile& file);
// `field` is the deal number for a game, "Y"/"N" for a series.
std::string BuildHiScoreEntry(long long score, long long seconds, const QDate& date, const QTime& time,
                              const std::string& player, const std::string& field, bool won);
// Puts the entry before the first one it beats (higher score, or the same
// score in a shorter time); ties go after. The 0-based position, or -1 when
// it has no place among the first twenty (the list is left as it was).
int InsertHiScoreEntry(StringList& list, const std::string& entry);

// The twenty entries of a list, full width, the default list when it is empty
// (see MakeDefaultHiScores). A game's list is stored back when that changed
// it and the statistics are enabled.
void LoadHiScoreList(bool isGame, int number, const std::string& scoringMode, StringList& list);

// Offers a finished game (or series) to its list. The entry's field is the
// deal number for a game, "Y" or "N" for a series; `won` its result. Feeds
// the overall score for a game, and announces an entry through the hooks
// unless "ConfirmEnterHiScores" is "N". Returns the 0-based position, or -1
// (no place, records disabled, or the list could not be written, which is
// reported). `written`, when given, is false when the list or the overall
// score could not be written.
int RecordHiScore(bool isGame, int number, const std::string& player, const std::string& field, bool won,
                  const QTime& timeOfDay, const QDate& date, long long seconds, long long score,
                  const std::string& scoringMode, bool* written = nullptr);

// Empties the twenty entries of the game's list; false when the file could
// not be written.
bool ClearGameHiScores(int game, const std::string& scoringMode);

// Replace an empty list by the twenty default entries, unless records may not
// be written, the first entry is not empty, or the file's "[Clear scores]"
// "Cleared" is "Y". True when they replaced the list.
bool MakeDefaultHiScores(const std::string& firstEntry, StringList& list, int game);
bool MakeDefaultSeriesHiScores(const std::string& firstEntry, StringList& list, int series);
// The twenty default scores of a game with these rules, and of a series of
// that many games.
std::vector<long long> DefaultGameHiScores(int deckSize, int row49);
std::vector<long long> DefaultSeriesHiScores(int games);
// The default players, in the order of the game lists and of the series lists.
const StringList& DefaultHiScorePlayers(bool isGame);

// Asks whether the announcement should be switched off; on OK stores
// "ConfirmEnterHiScores" = "N" in the configuration and the settings store.
bool SetConfirmEnterHiScoresOff();
