#pragma once
// The overall score "DATA\STAT_GLO.DAT": one section per player holding the
// sum of the player's best scores over the standard games and the sum of
// their playing times ("T01", "T02", guarded by "T03"), and per game the best
// score and its time ("GS-nnnn", "GT-nnnn", each with its own checksum). Every
// value is stored scrambled with the program's key; filler digits are drawn
// afresh at each write.
//
// A damaged value (checksum mismatch or no number) costs only itself: the
// file as it was is kept as a numbered damaged copy ("STAT_GLO.DAT.bad"), a
// damaged game is reset to 0, the player's totals are summed again from the
// games that are intact, and the user is told.
#include <string>
#include <vector>

#include "foundation/text_utils.h"

inline constexpr const char* kOverallScoreFile = "DATA\\STAT_GLO.DAT";
// What UpdateOverallScore does with a game's result.
enum class OverallUpdate { kAdd, kRemove };

// The plain values (before scrambling) with fresh filler digits.
std::string PlainOverallTotalScore(long long score);            // "T01", 28 characters
std::string PlainOverallTotalTime(long long seconds);           // "T02", 28 characters
std::string PlainOverallCheck(std::string_view t01, std::string_view t02);  // "T03", 12 characters
std::string PlainOverallGameScore(long long score);             // "GS-", 16 characters
std::string PlainOverallGameTime(long long seconds);            // "GT-", 16 characters

// Adds a result of a standard game (0-7999) when it beats the player's best
// in that game, or (OverallUpdate::kRemove) takes the game out. A result is skipped
// while records may not be written and for a negative score. The player's values are
// written in one rewrite of the file. False when the file could not be
// written (reported).
bool UpdateOverallScore(int game, const std::string& player, OverallUpdate mode, long long seconds, long long score);

struct OverallScoreRow {
  std::string player;
  long long score = 0;
  long long seconds = 0;
  // The stored "T01" (28), "T02" (28) and "T03" (12) as they stand in the file.
  std::string publishingCode;
};

// Every player of the file, best first (higher score, then shorter time; ties
// in file order). False when the file does not exist.
bool ReadOverallScores(std::vector<OverallScoreRow>& rows);
// The same as four lists (scores and times as decimal text).
bool ReadOverallScores(StringList& players, StringList& scores, StringList& times, StringList& codes);

struct OverallGameValue {
  int game = 0;
  long long score = 0;
  long long seconds = 0;
};
// The player's best score and time of every game the section holds, in file
// order.
std::vector<OverallGameValue> ReadOverallGameValues(const std::string& player);

// What the user is told when damaged overall-score values were repaired
// (where the damaged copy is follows).
inline constexpr const char* kOverallScoreRepaired =
    "It appears as if some Overall Score Values were incorrect or corrupted.\nOnly the damaged values were reset "
    "to zero; all other values are kept.";
