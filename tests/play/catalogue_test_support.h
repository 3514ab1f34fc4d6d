#pragma once
// The games of the project's data/ as test parameters: each game its own
// test case, so that ctest runs the catalogue's games side by side. The
// numbers are read from the definitions' "number:" lines when the tests are
// listed, before any engine exists; a test that finds the number missing
// from the built GAMES.DAT fails there.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/game_kind_registry.h"
#include "engine/main_window_ui.h"
#include "engine/scoped_roles.h"
#include "engine/table_script.h"
#include "foundation/game_state.h"
#include "tests/engine/engine_test_support.h"
#include "tests/engine/kind_hooks_test_support.h"
#include "view/hit_testing.h"

namespace qbtest {

inline std::vector<int> ReadCatalogueGameNumbers() {
  std::vector<int> numbers;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(ProjectDefinitions(), error)) {
    if (entry.path().extension() != ".game") continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("number:", 0) != 0) continue;
      numbers.push_back(std::atoi(line.c_str() + 7));
      break;
    }
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// The play of "qbtool play" and "qbtool solve", installed for its life: the
// view's geometry, the engine's own automatic moves, and the end of a game as
// the program ends it (no more moves on that table).
class ProgramPlayUi : public ViewTableGeometry, public NoMainWindow {
 public:
  ProgramPlayUi()
      : geometry_(static_cast<TableGeometry&>(*this)),
        window_(static_cast<MainWindowUi&>(*this)),
        hooks_([](GameKindHooks& h) {
          const GameKindHooks common = CommonKindHooks();
          h.moves.autoPlayToFoundations = common.moves.autoPlayToFoundations;
          h.moves.autoFillTableaus = common.moves.autoFillTableaus;
        }) {}
  bool FinishGame() override {
    // As the program's end of game: a game no longer in progress ends nothing.
    if (!GetGameFlag(game_flag::kGameInProgress)) return false;
    ++finished;
    recordedWon = GetGameFlag(game_flag::kWonByLastMove);
    SetGameFlag(game_flag::kGameInProgress, 0);
    return recordedWon;
  }
  int finished = 0;
  bool recordedWon = false;  // the result the last end of game recorded

 private:
  ScopedRole<TableGeometry> geometry_;
  ScopedRole<MainWindowUi> window_;
  ChangedKindHooks hooks_;
};

inline const std::vector<int>& CatalogueGameNumbers() {
  static const std::vector<int> numbers = ReadCatalogueGameNumbers();
  return numbers;
}

// The catalogue in groups of games, each group one test case: ctest runs the
// groups side by side, and a group's games share one start of the test
// program (which costs more than most games' checks).
inline constexpr size_t kGamesPerCase = 20;
inline std::vector<std::vector<int>> CatalogueGameGroups() {
  std::vector<std::vector<int>> groups;
  const std::vector<int>& numbers = CatalogueGameNumbers();
  for (size_t k = 0; k < numbers.size(); k += kGamesPerCase) {
    groups.emplace_back(numbers.begin() + static_cast<std::ptrdiff_t>(k),
                        numbers.begin() + static_cast<std::ptrdiff_t>(std::min(numbers.size(), k + kGamesPerCase)));
  }
  return groups;
}

inline std::string GameGroupName(const ::testing::TestParamInfo<std::vector<int>>& info) {
  return "Games" + IntToStrZero(info.param.front(), 3) + "to" + IntToStrZero(info.param.back(), 3);
}

// Plays one script line through the mouse's road; false (and a failure) on a
// line that is not an action or names a pile that is not on the table.
inline bool PlayLine(const std::string& line) {
  ScriptAction action;
  bool empty = false;
  std::string error;
  if (!ParseScriptLine(line, action, empty, error) || (!empty && !PlayScriptAction(action, error))) {
    ADD_FAILURE() << line << ": " << error;
    return false;
  }
  return true;
}

// Runs the check for every game of the group; a failed assertion ends that
// game's check only.
template <typename Check>
void ForEachGame(const std::vector<int>& games, Check check) {
  for (int game : games) {
    SCOPED_TRACE("game " + IntToStrZero(game, 3));
    check(game);
  }
}

}  // namespace qbtest
