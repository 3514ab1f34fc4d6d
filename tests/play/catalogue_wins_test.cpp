// Proof that every game of the catalogue can be won: the lines of
// tests/fixtures/catalogue_wins.txt, one a game, replayed through the mouse's
// road. A search line is searched again within its node bound and its script
// replayed on a fresh deal; a script line plays its script; a "none" line
// must say why.
#include <map>

#include "engine/game_kind_hooks.h"
#include "engine/table_search.h"
#include "tests/play/catalogue_test_support.h"
#include "tests/play/catalogue_wins_fixture.h"
#include "tests/play/mouse_test_support.h"

namespace qbtest {
namespace {

TEST(CatalogueWins, EveryGameHasExactlyOneLineAndEveryLineAGame) {
  EngineTable table(ProjectDefinitions());
  std::vector<std::string> errors;
  const std::vector<WinLine> lines = ReadWinLines(errors);
  for (const std::string& error : errors) ADD_FAILURE() << "catalogue_wins.txt " << error;
  std::map<int, int> lineOf;
  for (const WinLine& line : lines) {
    if (MainGame().GetGameNameByNumber(line.game).empty()) {
      ADD_FAILURE() << "catalogue_wins.txt line " << line.lineNo << ": no game " << line.game;
    }
    if (!lineOf.emplace(line.game, line.lineNo).second) {
      ADD_FAILURE() << "catalogue_wins.txt line " << line.lineNo << ": game " << line.game << " already on line "
                    << lineOf[line.game];
    }
  }
  for (const std::string& entry : MainGame().gameList) {
    const int game = StrToIntDef(Copy(entry, 5, 3), -1);
    EXPECT_TRUE(lineOf.count(game)) << "catalogue_wins.txt has no line for game " << game << " "
                                    << MainGame().GetGameNameByNumber(game);
  }
}

// The script found for a deal, played again on a fresh deal of the game:
// the table is won, and the move that won it ended the game as the program
// ends any game (once, recorded as won, no longer in progress).
void ExpectReplayWins(MouseTable& table, ProgramPlayUi& play, int game, int deal,
                      const std::vector<std::string>& script) {
  ASSERT_TRUE(table.Deal(game, deal));
  play.finished = 0;
  play.recordedWon = false;
  for (const std::string& line : script) {
    if (!GetGameFlag(game_flag::kGameInProgress)) {
      ADD_FAILURE() << "game " << game << " deal " << deal << ": the game ended before \"" << line << "\"";
      return;
    }
    if (!PlayLine(line)) return;
  }
  const std::string where = "game " + std::to_string(game) + " deal " + std::to_string(deal) + ": ";
  EXPECT_TRUE(KindHooks().end.isGameWon()) << where << "the replayed script does not win";
  EXPECT_EQ(play.finished, 1) << where << "the winning move did not end the game";
  EXPECT_FALSE(GetGameFlag(game_flag::kGameInProgress)) << where << "the won game is still in progress";
  EXPECT_TRUE(play.recordedWon) << where << "the end of the game did not record a win";
}

class CatalogueWin : public ::testing::TestWithParam<std::vector<int>> {};

void CheckWinLine(int game) {
  std::vector<std::string> errors;
  const std::vector<WinLine> lines = ReadWinLines(errors);
  const WinLine* line = FindWinLine(lines, game);
  if (!line) return;
  MouseTable table;
  ProgramPlayUi play;
  ASSERT_FALSE(MainGame().GetGameNameByNumber(game).empty()) << "game " << game << " is not in GAMES.DAT";
  switch (line->kind) {
    case WinLine::Kind::None:
      EXPECT_FALSE(line->reason.empty()) << "game " << game << ": a \"none\" line must give its reason";
      break;
    case WinLine::Kind::Search: {
      ASSERT_TRUE(table.Deal(game, line->deal));
      TableSearch search(line->nodes);
      ASSERT_TRUE(search.Run()) << "game " << game << " deal " << line->deal << " not won within " << line->nodes
                                << " nodes";
      const std::vector<std::string> script = search.Path();
      ExpectReplayWins(table, play, game, line->deal, script);
      break;
    }
    case WinLine::Kind::Script: {
      std::vector<std::string> script;
      ASSERT_TRUE(ReadWinScript(game, script)) << "cannot read the script of game " << game;
      ExpectReplayWins(table, play, game, line->deal, script);
      break;
    }
  }
}

TEST_P(CatalogueWin, IsProvenByItsLine) { ForEachGame(GetParam(), CheckWinLine); }

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueWin, ::testing::ValuesIn(CatalogueGameGroups()), GameGroupName);

}  // namespace
}  // namespace qbtest
