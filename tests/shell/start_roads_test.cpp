// One game, whichever road starts it: the program's own (the game switch of
// the main window with a chosen deal number, then its new-game road) and
// qbtool's deal give the same table after the same clicks, and every proof
// of a win in the catalogue's fixture wins on the program's own start.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <sstream>

#include "engine/game_kind_hooks.h"
#include "engine/main_game.h"
#include "engine/running_score.h"
#include "engine/table_script.h"
#include "engine/table_snapshots.h"
#include "foundation/cfg_keys.h"
#include "platform/ini_file.h"
#include "records/game_statistics.h"
#include "shell/game_end_hooks.h"
#include "tests/play/catalogue_test_support.h"
#include "tests/play/catalogue_wins_fixture.h"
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
    // The card-size advice switched off as its box lets a player switch it
    // off for good: a game whose piles want other cards than the window's
    // would otherwise open it, modal, at its first deal.
    for (const CfgKey& advice : {cfg_key::kAdviceSmallScreen, cfg_key::kAdviceMediumScreen, cfg_key::kAdviceLargeCards})
      cfg.WriteString(advice.section, advice.name, "N");
    previousHooks_ = GetGameEndHooks();
    GameEndHooks hooks = previousHooks_;
    hooks.gameWon = [this] { ++gamesWon_; };
    hooks.memoryGameEnd = [this](bool won) { memoryGameEnds_.push_back(won); };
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
    ASSERT_TRUE(SelectCurrentGame(game, name, TrimRightBlanks(GetCfgField(cfg_field::kPlayer)), DealMode::SettingsNumber, false));
    ASSERT_TRUE(GetGameFlag(game_flag::kGameInProgress));
    ASSERT_FALSE(form_->mnuAutoPlay->isChecked());
    gamesWon_ = 0;
    memoryGameEnds_.clear();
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

  // The game-won dialog's calls, and the memory games' end page's with its result.
  int gamesWon_ = 0;
  std::vector<bool> memoryGameEnds_;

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
// play their stock out: a road that allowed one pass more, or scored by
// other settings than a fresh player's, ends on another table or score.
TEST_F(StartRoadsTest, TheSameClicksLeaveTheSameTableOnEitherRoad) {
  const SameGameCase cases[] = {
      {0, 3, "click Mazzo\n", "Klondike's score starts at the deck's price, as a fresh player's settings score it"},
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
    for (size_t line = 0; line < program.size(); ++line) EXPECT_EQ(program[line], tool[line]) << "table line " << line + 1;
  }
}

// A dialog that no script answers would hold the test for ever: one still up
// after a tick of the guard's clock is noted and closed, and the game that
// opened it fails.
class ModalDialogGuard {
 public:
  ModalDialogGuard() {
    timer_.setInterval(kTickMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start();
  }
  // The dialogs closed since the last call, by class and caption.
  std::vector<std::string> TakeClosed() { return std::exchange(closed_, {}); }

 private:
  static constexpr int kTickMs = 1000;
  void Tick() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal != seen_) {
      seen_ = modal;
      return;
    }
    closed_.push_back(std::string(modal->metaObject()->className()) + " \"" + modal->windowTitle().toStdString() +
                      "\"");
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    else modal->close();
    seen_ = nullptr;
  }
  QTimer timer_;
  QPointer<QWidget> seen_;
  std::vector<std::string> closed_;
};

// The proof of each game in catalogue_wins.txt, played on the program's own
// start: a script line plays its script; a search line asks qbtool's search
// for the win again (on the tool's start) and plays what it found. The last
// move ends the game as won, once, and the player's statistics count it.
class CatalogueWinOnProgramStart : public StartRoadsTest, public ::testing::WithParamInterface<std::vector<int>> {
 protected:
  void CheckGame(int game) {
    std::vector<std::string> errors;
    const std::vector<WinLine> lines = ReadWinLines(errors);
    const WinLine* line = FindWinLine(lines, game);
    if (!line || line->kind == WinLine::Kind::None) return;
    std::vector<std::string> script;
    if (line->kind == WinLine::Kind::Script) {
      ASSERT_TRUE(ReadWinScript(game, script)) << "cannot read the script of game " << game;
    } else {
      const ToolRun run = RunQbtool({"solve", QString::number(game), QString::number(line->deal), "--nodes",
                                     QString::number(line->nodes)});
      script = ScriptLines(run.out.toStdString());
      const std::string found = "won deal " + std::to_string(line->deal) + " ";
      ASSERT_TRUE(run.exitCode == 0 && !script.empty() && script[0].starts_with(found))
          << "qbtool solve no longer wins deal " << line->deal << " within " << line->nodes << " nodes\n"
          << run.out.toStdString() << run.err.toStdString();
      script.erase(script.begin());
    }
    StartThroughProgram(game, line->deal);
    if (HasFatalFailure()) return;
    const std::string player = TrimRightBlanks(GetCfgField(cfg_field::kPlayer));
    const long long wonBefore = ReadGameStatistics(kOpenByName, game, player).won;
    std::string refused;
    for (size_t k = 0; k < script.size() && refused.empty(); ++k) {
      if (!GetGameFlag(game_flag::kGameInProgress)) refused = script[k] + ": the game ended before this line";
      else PlayThroughProgram({script[k]}, refused);
    }
    EXPECT_TRUE(refused.empty()) << refused;
    for (const std::string& dialog : guard_.TakeClosed()) ADD_FAILURE() << "a dialog stayed open: " << dialog;
    EXPECT_TRUE(KindHooks().end.isGameWon()) << "the proof does not win on the program's start";
    EXPECT_EQ(gamesWon_, 1) << "the winning move did not end the game as won";
    if (KindHooks().selection.isMemoryGame) {
      EXPECT_EQ(memoryGameEnds_, std::vector<bool>{true}) << "the memory game's end page did not follow the win once";
    }
    EXPECT_FALSE(GetGameFlag(game_flag::kGameInProgress)) << "the won game is still in progress";
    EXPECT_EQ(ReadGameStatistics(kOpenByName, game, player).won, wonBefore + 1)
        << "the player's statistics do not count the win";
  }

  ModalDialogGuard guard_;
  // The pauses that let a player watch a move (a card turned, a deal) pass at
  // once: a proof of hundreds of moves need not wait through each.
  ManualClock clock_;
};

TEST_P(CatalogueWinOnProgramStart, EveryProofWins) {
  ForEachGame(GetParam(), [this](int game) { CheckGame(game); });
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueWinOnProgramStart, ::testing::ValuesIn(CatalogueGameGroups()),
                         GameGroupName);

}  // namespace
}  // namespace qbtest
