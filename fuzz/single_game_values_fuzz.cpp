// The single-game values "Stat_uni.dat": reading every player's counts, the
// repair of damaged values, and counting one finished game.
//
// Properties: a repair is told once and not found again on the next read;
// counting a game for one player changes that one count and nothing of the
// other players or games.
#include <map>

#include "fuzz/fuzz_support.h"
#include "records/record_context.h"
#include "records/record_file.h"
#include "records/record_names.h"
#include "records/single_game_values.h"

namespace {

using PlayerCounts = std::map<int, std::pair<long long, long long>>;

PlayerCounts Counts(const std::string& player) {
  PlayerCounts counts;
  for (const auto& [game, values] : ReadPlayerSingleGameValues(player)) counts[game] = {values.won, values.lost};
  return counts;
}

std::map<std::string, PlayerCounts> Everyone() {
  RecordFile file(RecordFileName(kSingleGameValuesFile));
  std::map<std::string, PlayerCounts> all;
  if (!file.Load()) return all;
  // The program reads the sections of its players only: names without
  // blanks at their ends or characters a player name may not hold.
  for (const std::string& section : file.SectionNames()) {
    if (!section.empty() && section == TrimLeftBlanks(TrimRightBlanks(section)) &&
        !HasForbiddenRecordNameCharacter(section))
      all[section] = Counts(section);
  }
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::PrepareWorkspace(false);
  fuzzing::ClearDataFolder();
  fuzzing::PutInput("Stat_uni.dat", data, size);

  const std::map<std::string, PlayerCounts> first = Everyone();
  const int told = fuzzing::MessagesShown();
  const std::string repaired = fuzzing::ReadOutput("Stat_uni.dat");
  if (Everyone() != first || fuzzing::MessagesShown() != told) FUZZ_PROPERTY_BROKEN();
  if (fuzzing::ReadOutput("Stat_uni.dat") != repaired) FUZZ_PROPERTY_BROKEN();

  const std::string player = first.empty() ? "Player 1" : first.begin()->first;
  const int game = 12;
  if (!CountSingleGameResult(game, player, true, true)) return 0;  // not written: reported
  // The count goes to the section of the name without blanks at its ends;
  // every other player and game stays as it was.
  const std::string section = TrimLeftBlanks(TrimRightBlanks(player));
  std::map<std::string, PlayerCounts> expected = first;
  std::map<std::string, PlayerCounts> after = Everyone();
  PlayerCounts counted = after[section];
  PlayerCounts before = expected[section];
  auto& [won, lost] = before[game];
  if (won < kSingleGameCountLimit) ++won;
  (void)lost;
  if (counted != before) FUZZ_PROPERTY_BROKEN();
  for (const std::string& name : {player, section}) {
    expected.erase(name);
    after.erase(name);
  }
  if (after != expected) FUZZ_PROPERTY_BROKEN();
  return 0;
}
