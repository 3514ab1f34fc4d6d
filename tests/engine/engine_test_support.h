#pragma once
// A clean engine for a test: its own program folder (with a GAMES.DAT built
// from a definitions folder), its own data folder, answered message boxes,
// the engine's messages to the player kept,
// fresh engine globals and the pile lists' fixed lines.
#include <map>
#include <string>
#include <vector>

#include "engine/card_model.h"
#include "engine/main_game.h"
#include "platform/file_io.h"
#include "tests/engine/recorded_player_messages.h"
#include "tests/support/test_support.h"
#include "tools/gamesdat/game_definitions.h"

namespace qbtest {

inline std::string FixtureDefinitions() { return QB_FIXTURES_DIR "/gamesdat"; }
inline std::string ProjectDefinitions() { return QB_FIXTURES_DIR "/../../data"; }

class EngineTable {
 public:
  // Builds GAMES.DAT from the folder (empty: no GAMES.DAT at all).
  explicit EngineTable(const std::string& definitions = FixtureDefinitions()) {
    if (!definitions.empty()) {
      lines = BuiltLines(definitions);
      WriteGamesDat(lines);
    }
    Restart();
  }
  // Fresh globals over whatever GAMES.DAT now holds.
  void Restart() {
    InitEngineGlobals();
    BuildCardList(Engine().cardList);
    PreparePileLists();
    LoadGameList();
  }
  // The definitions folders of the tests do not change while they run: each
  // is built once a process (the catalogue's hundreds of games take a while).
  static const std::vector<std::string>& BuiltLines(const std::string& definitions) {
    static std::map<std::string, std::vector<std::string>> built;
    auto at = built.find(definitions);
    if (at == built.end()) at = built.emplace(definitions, gamesdat::BuildGamesDatFromFolder(definitions).lines).first;
    return at->second;
  }
  void WriteGamesDat(const std::vector<std::string>& fileLines) const {
    program.Write("GAMES.DAT", platform::JoinLinesCrLf(fileLines));
  }

  ScopedProgramFolder program;
  ScopedDataFolder data;
  MessageRecorder messages;
  RecordedPlayerMessages player;  // what the engine tells the player
  std::vector<std::string> lines;  // the GAMES.DAT written
};

struct CustomGameEntry {
  int number;
  std::string name;
  int base;
  std::string overrideText;
};

// The text of a "GAM_CUST.DAT" holding these records, as the rule customiser writes it.
inline std::string CustomGamesFile(const std::vector<CustomGameEntry>& games) {
  std::vector<std::string> lines = {"[R-0301]"};
  for (const CustomGameEntry& g : games) {
    lines.push_back(IntToStrZero(g.number, 4) + FixWidth(g.name, 50) + IntToStrZero(g.base, 4));
    lines.push_back(g.overrideText);
    lines.resize(lines.size() + 28);
  }
  return platform::JoinLinesCrLf(lines);
}

}  // namespace qbtest
