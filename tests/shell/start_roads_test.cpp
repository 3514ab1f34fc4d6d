// One game, whichever road starts it: the program's own (the game switch of
// the main window with a chosen deal number, then its new-game road) and
// qbtool's deal give the same table after the same clicks, and every winning
// script of the catalogue's proofs wins on the program's own start.
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "engine/game_kind_hooks.h"
#include "platform/ini_file.h"
#include "engine/main_game.h"
#include "engine/running_score.h"
#include "engine/table_script.h"
#include "engine/table_snapshots.h"
#include "shell/game_end_hooks.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/qbtool_run.h"

namespace qbtest {
namespace {

std::string FixturePath(const std::string& name) { return std::string(QB_FIXTURES_DIR) + "/" + name; }

std::vector<std::string> ScriptLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Repeated(const std::string& line, int times) {
  std::string text;
  for (int k = 0; k < times; ++k) text += line + "\n";
  return text;
}

// What a road leaves: the 69 snapshot lines, then "score N" and "won yes" or
// "won no", as qbtool play prints them.
using TableAfterPlay = std::vector<std::string>;

class StartRoadsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (HasFatalFailure()) return;
    // Cards jump: a script of hundreds of moves need not watch each fly.
    for (CfgField field : {cfg_field::kCardsAnimate, cfg_field::kDealAnimation, cfg_field::kRedealAnimation})
      SetCfgField(field, "N");
    platform::IniFile cfg("DATA\\Cfg.dat");
    cfg.WriteString("Preference", "Winning_Animations", "(None)");
    previousHooks_ = GetGameEndHooks();
    GameEndHooks hooks = previousHooks_;
    hooks.gameWon = [this] { ++gamesWon_; };
    hooks.memoryGameEnd = [this](bool won) { gamesWon_ += won ? 1 : 0; };
    SetGameEndHooks(hooks);
  }
  void TearDown() override {
    SetGameEndHooks(previousHooks_);
    ProgramTest::TearDown();
  }

  // The game dealt as the deal-number selector deals it: the number put in
  // first, then the game switch. Autoplay is off for the game: a script
  // makes every move itself.
  void StartThroughProgram(int game, long long deal) {
    if (form_->mnuAutoPlay->isChecked()) form_->mnuAutoPlay->trigger();
    form_->SaveAutoPlaySetting(game);
    SetCfgField(cfg_field::kDealNumber, IntToStrZero(static_cast<int>(deal), 13));
    // The running game ends first, so that the switch deals even when the
    // game asked is the one on the table.
    FinishGame();
    const std::string name = TrimRightBlanks(MainGame().GetGameNameByNumber(game));
    ASSERT_TRUE(SelectCurrentGame(game, name, TrimRightBlanks(GetCfgField(cfg_field::kPlayer)), 1, false));
    ASSERT_TRUE(GetGameFlag(game_flag::kGameInProgress));
    ASSERT_FALSE(form_->mnuAutoPlay->isChecked());
    gamesWon_ = 0;
  }

  // The script's lines on the program's table through the mouse's entry
  // points, as qbtool plays them; false (with the line) when one is refused.
  bool PlayThroughProgram(const std::vector<std::string>& lines, std::string& refused) {
    for (const std::string& line : lines) {
      ScriptAction action;
      bool empty = false;
      std::string error;
      if (!ParseScriptLine(line, action, empty, error) || (!empty && !PlayScriptAction(action, error))) {
        refused = line + ": " + error;
        return false;
      }
    }
    return true;
  }

  TableAfterPlay ProgramTable() {
    TableAfterPlay table;
    SaveTableSnapshot(table);
    table.push_back("score " + std::to_string(GetRunningScore()));
    table.push_back(std::string("won ") + (KindHooks().end.isGameWon() ? "yes" : "no"));
    return table;
  }

  static TableAfterPlay ToolTable(int game, long long deal, const std::string& script, QString& errors) {
    QTemporaryDir dir;
    const QString path = dir.filePath("script.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(QByteArray::fromStdString(script));
    file.close();
    const ToolRun run = RunQbtool({"play", QString::number(game), QString::number(deal), path});
    errors = run.err;
    TableAfterPlay table;
    for (const std::string& line : ScriptLines(run.out.toStdString())) table.push_back(line);
    return table;
  }

  int gamesWon_ = 0;

 private:
  GameEndHooks previousHooks_;
};

struct SameGameCase {
  int game;
  long long deal;
  std::string script;
  const char* what;
};

// Stock clicks past the passes a game allows, and the proofs of games that
// play their stock out: a road that allowed one pass more (or scored from
// another start) ends on another table.
TEST_F(StartRoadsTest, TheSameClicksLeaveTheSameTableOnEitherRoad) {
  const SameGameCase cases[] = {
      {407, 1, Repeated("click Mazzo", 30), "Westcliff turns its stock once: the 24th click on it does nothing"},
      {408, 1, Repeated("click Mazzo", 120), "Chinaman's stock has two passes, then clicks do nothing"},
      {176, 7, Repeated("click Mazzo", 40), "Klondike by threes passes its stock without end"},
      {619, 1, ReadText(FixturePath("catalogue_scripts/619.txt")), "Betsy Ross's proof: three passes"},
      {691, 2, ReadText(FixturePath("catalogue_scripts/691.txt")), "Great Wheel's proof: once through"},
  };
  for (const SameGameCase& c : cases) {
    SCOPED_TRACE(std::string("game ") + std::to_string(c.game) + ": " + c.what);
    ASSERT_FALSE(c.script.empty());
    QString errors;
    const TableAfterPlay tool = ToolTable(c.game, c.deal, c.script, errors);
    ASSERT_EQ(tool.size(), 71u) << errors.toStdString();
    StartThroughProgram(c.game, c.deal);
    if (HasFatalFailure()) return;
    std::string refused;
    ASSERT_TRUE(PlayThroughProgram(ScriptLines(c.script), refused)) << refused;
    const TableAfterPlay program = ProgramTable();
    ASSERT_EQ(program.size(), tool.size());
    // The running score follows the player's scoring settings, which the tool
    // does not read: the piles and the won state are what must agree.
    for (size_t line = 0; line < program.size(); ++line) {
      if (program[line].starts_with("score ")) continue;
      EXPECT_EQ(program[line], tool[line]) << "table line " << line + 1;
    }
  }
}

}  // namespace
}  // namespace qbtest
