#include <QProcess>
#include <gtest/gtest.h>
#include <set>

#include "engine/deal_new_game.h"
#include "engine/game_rules.h"
#include "engine/table_snapshots.h"
#include "foundation/cfg_record.h"
#include "tests/play/catalogue_test_support.h"
#include "tests/play/mouse_test_support.h"
#include "tools/gamesdat/definition_checks.h"
#include "view/pile_footprints.h"
#include "view/whole_table_styles_piles.h"

namespace {

// What "qbtool deal GAME DEAL" prints, made in this process: the rules are
// loaded once per game and its deal-written words restored before each deal.
StringList DealSnapshot(int deal) {
  BackupRuleArrays(true);
  SetCfgField(cfg_field::kDealNumber, IntToStr(deal));
  ClearTable(false, true);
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

// The cards a fresh table holds: what the deal places of the deck (with its
// jokers when they play; a stripped deck is the part of it that is dealt),
// less what the deal style leaves out; -1 where that depends on the deal.
int CardsOnTheTable() {
  const GameRulesRecord& r = GameRules();
  std::vector<int> words(GameRulesRecord::kWordCount);
  for (int n = 0; n < GameRulesRecord::kWordCount; ++n) words[static_cast<size_t>(n)] = r[n];
  const gamesdat::DealBalance balance = gamesdat::ComputeDealBalance(words);
  const bool wholeDeck = balance.dealsTheRest || balance.dealt >= balance.deck;
  const int placed = wholeDeck ? balance.deck : balance.dealt;
  const int perRank = r[rule::kDeckSize] / 13;
  switch (r[rule::kDealStyle]) {
    case deal_style::kAcesBlanked:
    case deal_style::kKingsBlankedNineSlots: return wholeDeck ? placed - perRank : -1;  // the Aces (Kings) leave gaps
    case deal_style::kSumGrid: return 16;
    case deal_style::kSumDigits: return 10;
    case deal_style::kOneSuitHighestRemoved:
    case deal_style::kOnePileEmptied:
    case deal_style::kFixedSetOfCards: return -1;
    default:
      return placed;
  }
}

class DealEachGame : public ::testing::TestWithParam<std::vector<int>> {};

void CheckDealsEveryCardExactlyOnce(int game) {
  qbtest::EngineTable table(qbtest::ProjectDefinitions());
  ASSERT_FALSE(MainGame().GetGameNameByNumber(game).empty()) << game << " is not in GAMES.DAT";
  SetCfgField(cfg_field::kGameNumber, IntToStrZero(game, 4));
  ASSERT_TRUE(LoadCurrentGameRules()) << game;
  const int cards = CardsOnTheTable();
  for (int deal = 1; deal <= 1000; ++deal) {
    const StringList snapshot = DealSnapshot(deal);
    ASSERT_EQ(snapshot.size(), 69u);
    std::set<int> seen;
    for (const std::string& pileLine : snapshot) {
      ASSERT_EQ(pileLine.size() % 4, 0u) << game << " deal " << deal;
      for (size_t pos = 0; pos < pileLine.size(); pos += 4) {
        const int code = StrToIntDef(pileLine.substr(pos, 3), 0);
        if (code == 0) continue;  // an empty slot of a grid or a row
        ASSERT_TRUE(code >= 1 && code <= 108) << game << " deal " << deal << ": " << pileLine;
        ASSERT_TRUE(pileLine[pos + 3] == '0' || pileLine[pos + 3] == '1');
        ASSERT_TRUE(seen.insert(code).second) << game << " deal " << deal << ": twice " << code;
      }
    }
    if (cards >= 0) { ASSERT_EQ(static_cast<int>(seen.size()), cards) << game << " deal " << deal; }
  }
  EXPECT_TRUE(table.messages.Requests().empty());
  EXPECT_TRUE(table.player.Shown().empty());
}

// A pile that only keeps cards out of play may lie off the table where the
// game's whole-table style has no place for it: its cards fly off the table
// and nothing is ever played from it. Such piles are the selection of the
// select-and-remove games (the first foundation; the selected cards show
// highlighted where they lie) and the second waste that takes their
// thrown-out cards or the found pairs of a memory game.
bool KeptOffTheTable(const PileFootprint& pile) {
  const GameRulesRecord& r = GameRules();
  const WholeTableStylePiles* style = FindWholeTableStylePiles(IntToStrZero(r[rule::kTableauPlacement], 3));
  if (style == nullptr) return false;
  const bool removal = r[rule::kSelectAndRemove] != 0,
             memory = r[rule::kSpecialGameCode] >= special_code::kAceToKingTurns &&
                      r[rule::kSpecialGameCode] <= special_code::kMemoryOfRanks;
  if (pile.pile.kind == kKindFoundation) return removal && pile.pile.index == 0 && style->foundations == 0;
  if (pile.pile.kind == kKindSecondWaste) return (removal || memory) && style->stock.find('W') == std::string_view::npos;
  return false;
}

// Dealt on a 1024 x 768 window, the game keeps cards of size B and its
// cards lie inside the play area.
void CheckTableFitsA1024By768Window(int game) {
  qbtest::MouseTable table;
  for (int deal = 1; deal <= 5; ++deal) {
    ASSERT_TRUE(table.Deal(game, deal * 4243)) << game;
    EXPECT_EQ(GetCfgField(cfg_field::kCardSize), "B") << "game " << game << " needs smaller cards";
    const PlayArea area = CurrentPlayArea();
    for (const PileFootprint& pile : PilesInUse()) {
      if (!pile.present && KeptOffTheTable(pile)) continue;
      ASSERT_TRUE(pile.present) << "game " << game << ": " << pile.name << " is not on the table";
      const TRect& r = pile.cards;
      EXPECT_GE(r.Left, area.left) << "game " << game << " deal " << deal * 4243 << ": " << pile.name;
      EXPECT_LE(r.Right, area.width) << "game " << game << " deal " << deal * 4243 << ": " << pile.name;
      EXPECT_GE(r.Top, area.top) << "game " << game << " deal " << deal * 4243 << ": " << pile.name;
      EXPECT_LE(r.Bottom, area.bottom + 1) << "game " << game << " deal " << deal * 4243 << ": " << pile.name;
    }
  }
}

TEST_P(DealEachGame, DealsEveryCardExactlyOnce) { qbtest::ForEachGame(GetParam(), CheckDealsEveryCardExactlyOnce); }

TEST_P(DealEachGame, TableFitsA1024By768WindowWithCardsOfSizeB) {
  qbtest::ForEachGame(GetParam(), CheckTableFitsA1024By768Window);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, DealEachGame, ::testing::ValuesIn(qbtest::CatalogueGameGroups()),
                         qbtest::GameGroupName);

TEST(DealEveryGame, ADealIsTheSameTableEveryTime) {
  qbtest::EngineTable table(qbtest::ProjectDefinitions());
  SetCfgField(cfg_field::kGameNumber, "0007");  // Baker's Dozen: kings moved to the bottom after the deal
  ASSERT_TRUE(LoadCurrentGameRules());
  const StringList first = DealSnapshot(4242);
  DealSnapshot(17);
  EXPECT_EQ(DealSnapshot(4242), first);
}

TEST(DealEveryGame, QbtoolPrintsTheDeckAndTheTable) {
  EXPECT_EQ(
      RunQbtool({"deck", "1"}),
      "040 004 043 039 015 006 016 045 018 035 034 007 049 011 025 024 026 027 046 030 048 010 012 032 021 002 "
      "041 003 042 005 014 044 017 013 033 009 019 023 052 022 037 038 051 028 008 029 047 031 020 050 036 001\n");
  const std::string variant =
      RunQbtool({"deck", "91234567890123", "--cards", "104", "--jokers", "2", "--variant", "2"});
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
  EXPECT_EQ(snapshot[19], "0211");
  EXPECT_EQ(snapshot[20], "00200411");
}

TEST(DealEveryGame, QbtoolRefusesBadArguments) {
  for (const QStringList& args : {QStringList{"deck", "12x"}, QStringList{"deck", "1", "--cards", "78"},
                                  QStringList{"deck", "1", "--jokers", "5"}, QStringList{"deal", "0"},
                                  QStringList{"deal", "no such game", "1"}}) {
    QProcess process;
    process.start(QStringLiteral(QB_BIN_DIR "/qbtool"), args);
    process.waitForFinished(30000);
    EXPECT_NE(process.exitCode(), 0) << args.join(' ').toStdString();
  }
}

}  // namespace
