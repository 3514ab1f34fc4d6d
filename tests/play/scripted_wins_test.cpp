// Whole games won through the mouse's road: a search finds a winning script
// for a deal, and "qbtool play" replays the script to a won table.
#include <QDir>
#include <QFile>

#include "engine/table_search.h"
#include "foundation/game_state.h"
#include "tests/play/mouse_test_support.h"
#include "tests/support/qbtool_run.h"

namespace qbtest {
namespace {

struct WinCase {
  int game;
  const char* name;
  int nodeLimit;
  int firstDeal;  // the search starts here (deals before it were searched once, without a win)
};

// The first deal from 1 whose game the search wins; the script in `script`.
int FindWinningDeal(MouseTable& table, const WinCase& c, std::vector<std::string>& script) {
  for (int deal = c.firstDeal; deal < c.firstDeal + 10; ++deal) {
    if (!table.Deal(c.game, deal)) return -1;
    TableSearch search(c.nodeLimit);
    if (search.Run()) {
      script = search.Path();
      return deal;
    }
  }
  return -1;
}

class ScriptedWins : public ::testing::TestWithParam<WinCase> {};

TEST_P(ScriptedWins, AScriptFoundThroughTheMouseWinsInQbtoolPlay) {
  const WinCase c = GetParam();
  std::vector<std::string> script;
  int deal = -1;
  {
    MouseTable table;
    deal = FindWinningDeal(table, c, script);
    ASSERT_GT(deal, 0) << "no deal of " << c.name << " won by the search";
    EXPECT_TRUE(GetGameFlag(game_flag::kWonByLastMove));
    EXPECT_EQ(table.play.finished, 1) << "the winning move ends the game once";
  }
  QTemporaryDir dir;
  const QString path = dir.filePath("win.txt");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  for (const std::string& line : script) file.write((line + "\n").c_str());
  file.close();
  const ToolRun run = RunQbtool({"play", QString::number(c.game), QString::number(deal), path});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  QStringList lines = run.out.split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  ASSERT_GE(lines.size(), 71) << run.out.toStdString();
  EXPECT_EQ(lines.last(), "won yes") << c.name << " deal " << deal;
  // Every card ends on the foundations.
  int onFoundations = 0;
  for (int line = 3; line < 19; ++line) onFoundations += lines[line].size() / 4;
  EXPECT_EQ(onFoundations, c.game == kSpiderOneSuit ? 104 : 52);
}

INSTANTIATE_TEST_SUITE_P(Games, ScriptedWins,
                         ::testing::Values(WinCase{kKlondike, "Klondike", 4000, 1},
                                           WinCase{kFreecell, "Freecell", 4000, 3},
                                           WinCase{kSpiderOneSuit, "Spider", 6000, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qbtest
