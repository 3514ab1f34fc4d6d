// The overall score "STAT_GLO.DAT": reading the table of players, each
// player's games, the repair of damaged values, and entering a new best.
//
// Properties: a repair is told once and not found again on the next read;
// a new best of one player changes nothing of the other players.
#include <map>

#include "fuzz/fuzz_support.h"
#include "records/overall_score.h"
#include "records/record_context.h"

namespace {

struct PlayerSeen {
  long long score = 0, seconds = 0;
  std::vector<std::pair<int, std::pair<long long, long long>>> games;
  bool operator==(const PlayerSeen&) const = default;
};

std::map<std::string, PlayerSeen> Everyone() {
  std::map<std::string, PlayerSeen> all;
  std::vector<OverallScoreRow> rows;
  ReadOverallScores(rows);
  for (const OverallScoreRow& row : rows) {
    PlayerSeen& seen = all[row.player];
    seen.score = row.score;
    seen.seconds = row.seconds;
    for (const OverallGameValue& value : ReadOverallGameValues(row.player))
      seen.games.push_back({value.game, {value.score, value.seconds}});
  }
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::PrepareWorkspace(false);
  fuzzing::ClearDataFolder();
  fuzzing::PutInput("STAT_GLO.DAT", data, size);
  static const bool hooked = [] {
    RecordHooks hooks;
    hooks.gameState = [] { return RecordGameState{false, 1}; };
    SetRecordHooks(hooks);
    return true;
  }();
  (void)hooked;

  const std::map<std::string, PlayerSeen> first = Everyone();
  const int told = fuzzing::MessagesShown();
  const std::string repaired = fuzzing::ReadOutput("STAT_GLO.DAT");
  if (Everyone() != first || fuzzing::MessagesShown() != told) FUZZ_PROPERTY_BROKEN();
  if (fuzzing::ReadOutput("STAT_GLO.DAT") != repaired) FUZZ_PROPERTY_BROKEN();

  const std::string player = first.empty() ? "Player 1" : first.begin()->first;
  if (!UpdateOverallScore(12, player, OverallUpdate::kAdd, 60, 999999)) return 0;  // not written: reported
  std::map<std::string, PlayerSeen> after = Everyone();
  std::map<std::string, PlayerSeen> others = first;
  // The result goes to the section of the name without blanks at its ends.
  for (const std::string& name : {player, TrimLeftBlanks(TrimRightBlanks(player))}) {
    others.erase(name);
    after.erase(name);
  }
  if (after != others) FUZZ_PROPERTY_BROKEN();
  return 0;
}
