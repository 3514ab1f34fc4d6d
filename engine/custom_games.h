#pragma once
// Reading the customised games of "DATA\GAM_CUST.DAT" (the rule customiser
// writes it): a header line, then records of 30 lines. The engine reads of a
// record only its first line (number 1-4, name 5-54, base game 55-58) and its
// second line (the rule override string). A missing file is no error. The
// file is read afresh by every lookup.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text_utils.h"

inline constexpr std::string_view kCustomGamesFile = "DATA\\GAM_CUST.DAT";
inline constexpr std::string_view kCustomGamesHeader = "[R-0301]";
inline constexpr int kCustomGameRecordLines = 30;
inline constexpr int kHighestCustomGame = 9999;

// One customised game as the file holds it.
struct CustomGameRecord {
  int number = -1;
  std::string name;      // right-trimmed
  int base = -1;         // the built-in game it is derived from
  std::string ruleLine;  // the rule override string, as stored
  bool operator==(const CustomGameRecord&) const = default;
};

// A record's first line: a number 8000-9999 in columns 1-4 and a built-in
// game's number in columns 55-58.
bool IsCustomGameFirstLine(std::string_view line);
// The records of the file's lines. Each record is found by its first line
// wherever that stands, its rule line being the line after it (empty when
// the next line starts another record or there is none): a record that lost
// or gained lines does not carry the records after it out of place. Of two
// records with one number the first counts, as every lookup finds it first.
std::vector<CustomGameRecord> ParseCustomGameRecords(const StringList& lines);
// The records of the file; false (and none) when it is missing or unreadable.
bool ReadCustomGameRecords(std::vector<CustomGameRecord>& records);

// Name of the first record with that number, right-trimmed; empty when absent.
std::string GetCustomGameName(int number);
// Number of the last record whose name matches (right-trimmed, any case); -1 when none.
int GetCustomGameNumberByName(std::string_view name);
// Base game and override string of a record; base stays -1 when the number is
// not in the file. True also when the file is missing.
bool GetCustomGameBase(int number, int& base, std::string& overrideText);
// Every record, sorted by name (ignoring case): names, numbers, base games and
// the first 7 characters of the override. False, with empty lists, when the
// file is missing.
bool LoadCustomGames(StringList& names, StringList& numbers, StringList& bases, StringList& extras);
