#pragma once
// A clean engine with the fixture games (Alpha 000, Beta 005) for the
// saved-game tests, and the hand-written saved-game files of each version.
#include <gtest/gtest.h>
#include <string>

#include "foundation/game_state.h"
#include "shell/saved_game_file.h"
#include "tests/engine/engine_test_support.h"

namespace qbtest {

inline std::string SavedGameFixture(const std::string& version) {
  return ReadAll(QStringLiteral(QB_FIXTURES_DIR "/savedgames/game_%1.gam").arg(QString::fromStdString(version)));
}

// The current-version fixture decoded; a test that gets an empty game fails.
inline SavedGame FixtureGame() {
  SavedGameDecodeResult result = DecodeSavedGame(SavedGameFixture("0530"));
  EXPECT_TRUE(result.ok()) << result.error;
  return result.ok() ? *result.game : SavedGame{};
}

class SavedGameTable : public EngineTable {
 public:
  SavedGameTable() { ResetGameState(); }
};

}  // namespace qbtest
