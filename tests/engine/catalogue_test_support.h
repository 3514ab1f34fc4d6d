#pragma once
// The games of the project's data/ as test parameters: each game its own
// test case, so that ctest runs the catalogue's games side by side. The
// numbers are read from the definitions' "number:" lines when the tests are
// listed, before any engine exists; a test that finds the number missing
// from the built GAMES.DAT fails there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/game_state.h"
#include "tests/engine/engine_test_support.h"
#include "view/hit_testing.h"

namespace qbtest {

inline std::vector<int> CatalogueGameNumbers() {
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

// The play interface of "qbtool play" and "qbtool solve": the view's geometry,
// the engine's own automatic moves, and the end of a game as the program ends
// it (no more moves on that table).
class ProgramPlayUi : public ViewPlayUi {
 public:
  bool FinishGame() override {
    ++finished;
    SetGameFlag(2, 0);
    return GetGameFlag(8);
  }
  int finished = 0;
};

inline std::string GameCaseName(const ::testing::TestParamInfo<int>& info) {
  return "Game" + IntToStrZero(info.param, 3);
}

}  // namespace qbtest
