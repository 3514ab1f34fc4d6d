#pragma once
// Reading the customised games of "DATA\GAM_CUST.DAT" (the rule customiser
// writes it): a header line, then records of 30 lines. The engine reads of a
// record only its first line (number 1-4, name 5-54, base game 55-58) and its
// second line (the rule override string). A missing file is no error. The
// file is read afresh by every lookup.
#include <string>
#include <string_view>

#include "foundation/text_utils.h"

inline constexpr std::string_view kCustomGamesFile = "DATA\\GAM_CUST.DAT";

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
