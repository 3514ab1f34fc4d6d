/*
 * Vets the name proposed for a new customised game and gathers the names already in use.
 * NewGameNameProblem trims the entry first, so blanks around it count neither towards the length
 * nor as a difference, and returns the message of the first test that fails.
 */
#include "catalogue/custom_game_names.h"

#include <algorithm>

#include "engine/custom_games.h"
#include "engine/main_game.h"
#include "platform/ansi_text.h"

namespace {

std::string Trimmed(std::string_view text) { return TrimLeftBlanks(TrimRightBlanks(text)); }

bool IsForbidden(char c) {
  // Where char is signed, bytes from 0x80 up are negative and would pass the test below 0x20, so
  // accented letters would be refused without this cast.
  const auto code = static_cast<unsigned char>(c);
  return code < 0x20 || code == 0x7f || kForbiddenNameCharacters.find(c) != std::string_view::npos;
}

}  // namespace

std::string NewGameNameProblem(std::string_view entered, const StringList& takenNames) {
  const std::string name = Trimmed(entered);
  if (static_cast<int>(name.size()) < kMinGameNameLength) return "Please enter at least 3 characters.";
  if (static_cast<int>(name.size()) > kMaxGameNameLength) return "Please enter at most 50 characters.";
  if (std::any_of(name.begin(), name.end(), IsForbidden))
    return "A game name cannot contain any of the characters " + std::string(kForbiddenNameCharacters) + ".";
  for (const std::string& taken : takenNames)
    if (platform::EqualsIgnoreCase(Trimmed(taken), name)) return "This game name already exists.";
  return {};
}

StringList ExistingGameNames() {
  StringList names;
  for (int number : MainGame().ListedGameNumbers()) names.push_back(MainGame().GetGameNameByNumber(number));
  std::vector<CustomGameRecord> records;
  ReadCustomGameRecords(records);
  for (const CustomGameRecord& record : records) names.push_back(record.name);
  return names;
}
