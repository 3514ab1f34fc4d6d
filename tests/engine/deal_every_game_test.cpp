/*
 * Deals each game of the list a thousand times and checks that every card is on the table exactly
 * once. It then checks that a deal number always gives the same table, and that the qbtool program
 * prints what the engine deals in this process. The in-process deals need the rules of the game
 * loaded first, since the snapshot helper only sets the deal number, clears the table and deals. A
 * snapshot has one line per pile, with four characters per card: the three-digit code and the
 * face.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <set>

#include "engine/deal_new_game.h"
#include "engine/game_rules.h"
#include "engine/table_snapshots.h"
#include "foundation/cfg_record.h"
#include "tests/engine/engine_test_support.h"

namespace {

// What "qbtool deal GAME DEAL" prints, made in this process: the rules are
// loaded once per game and its deal-written words restored before each deal.
StringList DealSnapshot(int deal) {
  BackupRuleArrays(true);
  // DealNewGame takes no argument, so the number has to be in the settings before the call.
  SetCfgField(153, 15, IntToStr(deal));
  ClearTable(false, true);
  // EXPECT, because ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(DealNewGame()) << deal;
  StringList snapshot;
  SaveTableSnapshot(snapshot);
  return snapshot;
}

std::string RunQbtool(const QStringList& args) {
  QProcess process;
  process.start(QStringLiteral(QB_BIN_DIR "/qbtool"), args);
  process.waitForFinished(30000);
  EXPECT_EQ(process.exitCode(), 0) << args.join(' ').toStdString();
  return process.readAllStandardOutput().toStdString();
}

TEST(DealEveryGame, EveryGameDealsEveryCardExactlyOnce) {
  qbtest::EngineTable table(qbtest::ProjectDefinitions());
  ASSERT_FALSE(MainGame().gameList.empty());
  for (const std::string& line : MainGame().gameList) {
    const int game = StrToIntDef(Copy(line, 5, 3), -1);
    SetCfgField(62, 4, IntToStrZero(game, 4));
    ASSERT_TRUE(LoadCurrentGameRules()) << game;
    // Word 374 counts only while word 44 is 1; without that the jokers are not dealt.
    int cards = GameRules()[371] + (GameRules()[44] == 1 ? GameRules()[374] : 0);
    // Deal styles 8 and 15 leave a gap slot ("000") for each Ace or King.
    const bool gaps = GameRules()[34] == 8 || GameRules()[34] == 15;
    // One rank in thirteen is missing: 52 cards leave 4 gaps, so 48 cards are expected.
    if (gaps) cards -= GameRules()[371] / 13;
    for (int deal = 1; deal <= 1000; ++deal) {
      const StringList snapshot = DealSnapshot(deal);
      ASSERT_EQ(snapshot.size(), 69u);
      std::set<int> seen;
      for (size_t line = 0; line < snapshot.size(); ++line) {
        const std::string& pileLine = snapshot[line];
        const bool tableauLine = line >= 19 && line < 59;
        ASSERT_EQ(pileLine.size() % 4, 0u) << game << " deal " << deal;
        for (size_t pos = 0; pos < pileLine.size(); pos += 4) {
          // Text that is no number becomes 0 and fails the range check below.
          const int code = StrToIntDef(pileLine.substr(pos, 3), 0);
          if (gaps && tableauLine && code == 0) continue;
          ASSERT_TRUE(code >= 1 && code <= 108) << game << " deal " << deal << ": " << pileLine;
          ASSERT_TRUE(pileLine[pos + 3] == '0' || pileLine[pos + 3] == '1');
          // insert reports false for a code already seen on any pile of this deal.
          ASSERT_TRUE(seen.insert(code).second) << game << " deal " << deal << ": twice " << code;
        }
      }
      // Doubles are ruled out above, so the right number of codes means that none is missing.
      ASSERT_EQ(static_cast<int>(seen.size()), cards) << game << " deal " << deal;
    }
  }
  EXPECT_TRUE(table.messages.Requests().empty());
}

TEST(DealEveryGame, ADealIsTheSameTableEveryTime) {
  qbtest::EngineTable table(qbtest::ProjectDefinitions());
  SetCfgField(62, 4, "0007");  // Baker's Dozen: kings moved to the bottom after the deal
  ASSERT_TRUE(LoadCurrentGameRules());
  const StringList first = DealSnapshot(4242);
  // A different deal in between shows that nothing left over from the table before reaches the
  // next one.
  DealSnapshot(17);
  EXPECT_EQ(DealSnapshot(4242), first);
}

TEST(DealEveryGame, QbtoolPrintsTheDeckAndTheTable) {
  EXPECT_EQ(RunQbtool({"deck", "1"}),
            "040 004 043 039 015 006 016 045 018 035 034 007 049 011 025 024 026 027 046 030 048 010 012 032 021 002 "
            "041 003 042 005 014 044 017 013 033 009 019 023 052 022 037 038 051 028 008 029 047 031 020 050 036 001\n");
  const std::string variant = RunQbtool({"deck", "91234567890123", "--cards", "104", "--jokers", "2", "--variant", "2"});
  // Variant 2 keeps 7 of the 13 ranks: 8 x 7 = 56 cards and 2 jokers make 58, each printed as
  // three digits and a separator.
  EXPECT_EQ(variant.size(), 58u * 4);

  qbtest::EngineTable table(qbtest::ProjectDefinitions());
  ASSERT_TRUE(LoadRulesAndDeal(0, "1"));
  StringList snapshot;
  SaveTableSnapshot(snapshot);
  std::string expected;
  for (const std::string& line : snapshot) expected += line + "\n";
  EXPECT_EQ(RunQbtool({"deal", "Klondike (draw one)", "1"}), expected);
  // Klondike: the first 24 cards to the stock, face down; then piles of 1 to 7, the top card up.
  EXPECT_EQ(snapshot[0].substr(0, 8), "04000040");
  // After the 24 stock cards the deck above goes on with 021, which is the first pile, then 002
  // face down and 041 face up as the second.
  EXPECT_EQ(snapshot[19], "0211");
  EXPECT_EQ(snapshot[20], "00200411");
}

TEST(DealEveryGame, QbtoolRefusesBadArguments) {
  for (const QStringList& args : {QStringList{"deck", "12x"}, QStringList{"deck", "1", "--cards", "78"},
                                  QStringList{"deck", "1", "--jokers", "5"}, QStringList{"deal", "0"},
                                  QStringList{"deal", "no such game", "1"}}) {
    // Started here and not through RunQbtool, which expects exit code 0.
    QProcess process;
    process.start(QStringLiteral(QB_BIN_DIR "/qbtool"), args);
    process.waitForFinished(30000);
    EXPECT_NE(process.exitCode(), 0) << args.join(' ').toStdString();
  }
}

}  // namespace
