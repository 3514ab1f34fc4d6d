/*
 * Checks the list of players in the configuration file and what happens to the records when a
 * player is renamed or a name cannot be stored. LoadPlayers and SavePlayersList work on twenty
 * numbered slots, and CheckPlayerName decides what may enter them. A rename has to reach the
 * statistics, log, hi-score, overall score and single-game records together and must not touch
 * similar names. Counts and Overall read the results back through the records' own functions,
 * while the other files are compared as whole texts.
 */
#include "records/players.h"

#include <gtest/gtest.h>

#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/text_utils.h"
#include "platform/ini_file.h"
#include "records/clear_records.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/overall_score.h"
#include "records/single_game_values.h"
#include "tests/records/records_fixture.h"

namespace {

using recordstest::Fixture;
using recordstest::RecordsTest;

class PlayersTest : public RecordsTest {
 protected:
  // Gives won/lost. A player without a record reads as 0/0, so this cannot tell a missing entry
  // from one with zeros.
  std::string Counts(int game, const std::string& player) const {
    const SingleGameValues v = ReadSingleGameValues(game, player);
    return IntToStr(v.won) + "/" + IntToStr(v.lost);
  }
  std::string Overall() const {
    std::vector<OverallScoreRow> rows;
    ReadOverallScores(rows);
    std::string text;
    for (const OverallScoreRow& row : rows) text += row.player + " " + IntToStr(row.score) + "; ";
    return text;
  }
};

}  // namespace

// Reading skips the empty slot, ignores slot 21 and sorts. Saving sorts too and writes all twenty
// slots, so "Al" must disappear from slot 5; otherwise old names would come back at the next load.
TEST_F(PlayersTest, ThePlayersListIsReadSortedAndWrittenWhole) {
  platform::IniFile cfg("DATA\\Cfg.dat");
  cfg.WriteString("Users", "User001", "Zoe");
  cfg.WriteString("Users", "User002", "");
  cfg.WriteString("Users", "User005", "Al");
  cfg.WriteString("Users", "User021", "Beyond");
  EXPECT_EQ(LoadPlayers(), (StringList{"Al", "Zoe"}));
  ASSERT_TRUE(SavePlayersList({"Mo", "Al"}));
  EXPECT_EQ(cfg.ReadString("Users", "User001", "?"), "Al");
  EXPECT_EQ(cfg.ReadString("Users", "User002", "?"), "Mo");
  // The default "?" would appear if the key were missing, so an empty answer proves that the slot
  // was written empty.
  EXPECT_EQ(cfg.ReadString("Users", "User005", "?"), "");
  EXPECT_EQ(cfg.ReadString("Users", "User020", "?"), "");
  EXPECT_EQ(LoadPlayers(), (StringList{"Al", "Mo"}));
  ASSERT_TRUE(StoreCurrentPlayer("Mo"));
  EXPECT_EQ(GetCfgField(cfg_field::kPlayer), "Mo");
  EXPECT_EQ(cfg.ReadString("Preference", "UserDefault", ""), "Mo");
}

// The checks apply to the trimmed name: "Ann " is refused as a duplicate and three spaces as
// empty. The old name matters only in a rename, where it may be kept but another player's name may
// not be taken.
TEST_F(PlayersTest, NamesAreTrimmedAndCheckedBeforeTheyAreStored) {
  const StringList players = {"Ann", "Player 1"};
  struct Case {
    std::string typed;
    std::string oldName;
    std::string refusal;  // empty: accepted
  };
  const std::string exists = "This player name already exists.";
  const std::string characters = "A player name cannot hold the characters [ ] =, control characters or characters outside the Western "
      "European alphabet.";
  const Case cases[] = {
      {"  Bob  ", "", ""},
      {std::string(30, 'x'), "", ""},
      {std::string(31, 'x'), "", "A player name has at most 30 characters."},
      {"   ", "", "Please enter at least 1 character."},
      {"Ann ", "", exists},
      {"ann", "", ""},  // names are case-sensitive
      {"Ann", "Ann", ""},  // a rename may keep the old name
      {"Ann", "Player 1", exists},
      {"A[b", "", characters},
      {"A]b", "", characters},
      {"A=b", "", characters},
      {"A\tb", "", characters},
      {"A\x81", "", characters},
      {"Ren\xe9", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(CheckPlayerName(c.typed, players, c.oldName), c.refusal);
  }
  EXPECT_EQ(CleanPlayerName("  Bob  "), "Bob");

  // With all twenty places taken a new name is refused. The same name passes when an old one is
  // given, because the number of players stays the same.
  StringList full;
  for (int i = 1; i <= kMaxPlayers; ++i) full.push_back("P" + IntToStrZero(i, 2));
  EXPECT_EQ(CheckPlayerName("P21", full), "There can be at most 20 players. Delete a player before adding a new one.");
  EXPECT_EQ(CheckPlayerName("P21", full, "P05"), "");  // a rename adds no one
}

TEST_F(PlayersTest, RenamingMovesEveryRecordOfThePlayerAndNoOtherOne) {
  for (const char* file : {"Stat.dat", "Stat_log.dat", "Stat_scr.dat"}) Put(file, Fixture((std::string("clearing/input/") + file).c_str()));
  ASSERT_TRUE(UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 300, 500));
  // "Player 10" starts with the whole of "Player 1", so a rename that compares only the beginning
  // of a name would change this player too.
  ASSERT_TRUE(UpdateOverallScore(12, "Player 10", OverallUpdate::kAdd, 300, 400));
  ASSERT_TRUE(CountSingleGameResult(12, "Player 1", true, true));
  ASSERT_TRUE(CountSingleGameResult(12, "Player 10", false, true));
  // A deleted player "Zed" left records behind that the renamed player must not inherit.
  ASSERT_TRUE(UpdateOverallScore(40, "Zed", OverallUpdate::kAdd, 300, 900));
  ASSERT_TRUE(CountSingleGameResult(40, "Zed", true, true));
  std::string stat = Read("Stat.dat");
  // Plants a line for the new name beside the old player's records. The expected text further down
  // is built from the untouched input, so this line must be gone after the rename.
  stat.insert(stat.find("Player 10="), "Zed=000000 000000 000000 000000 000000 000000 000000000000 000000000000\r\n");
  Put("Stat.dat", stat);

  const std::string statBefore = Read("Stat.dat");
  ASSERT_TRUE(RenamePlayerInStatFiles("Player 1", "Zed"));

  std::string expectedStat = Fixture("clearing/input/Stat.dat");
  // The equals sign in the search text keeps "Player 10=" from matching. Searching again from the
  // same place ends, because the replacement does not contain the search text.
  for (size_t at = expectedStat.find("Player 1="); at != std::string::npos; at = expectedStat.find("Player 1=", at))
    expectedStat.replace(at, 9, "Zed=");
  EXPECT_EQ(Read("Stat.dat"), expectedStat);
  EXPECT_NE(statBefore, expectedStat);

  // In these files the name fills a column of 30. Searching for the padded name passes over
  // "Player 10", and replacing it with one of equal width keeps all later columns in place.
  auto renamedColumn = [](std::string text) {
    const std::string from = FixWidth("Player 1", 30);
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
      text.replace(at, 30, FixWidth("Zed", 30));
    return text;
  };
  EXPECT_EQ(Read("Stat_log.dat"), renamedColumn(Fixture("clearing/input/Stat_log.dat")));
  EXPECT_EQ(Read("Stat_scr.dat"), renamedColumn(Fixture("clearing/input/Stat_scr.dat")));
  EXPECT_NE(Read("Stat_scr.dat").find("Player 10"), std::string::npos);

  // Zed has the 500 points of the renamed player. The 900 left behind by the deleted one are
  // neither kept nor added, and game 40 below is back to 0/0.
  EXPECT_EQ(Overall(), "Zed 500; Player 10 400; ");
  EXPECT_EQ(Counts(12, "Zed"), "1/0");
  EXPECT_EQ(Counts(40, "Zed"), "0/0");
  EXPECT_EQ(Counts(12, "Player 10"), "0/1");
  // A new player of the old name starts from nothing.
  EXPECT_EQ(Counts(12, "Player 1"), "0/0");
  EXPECT_TRUE(ReadOverallGameValues("Player 1").empty());
  EXPECT_TRUE(MessageTexts().empty());
}

// Missing files are no failure. The second call names the same player once trimmed, which must
// succeed and not delete his records as if they belonged to the new name.
TEST_F(PlayersTest, ARenameReachesFilesThatExistAndSkipsTheOthers) {
  EXPECT_TRUE(RenamePlayerInStatFiles("Player 1", "Zed"));
  EXPECT_TRUE(RenamePlayerInStatFiles("Player 1", " Player 1 "));
  EXPECT_TRUE(MessageTexts().empty());
}

// A name in the configuration file that no record could be written under is
// refused where it is read, with a message that says what to do; the other
// players and what the message names stay as they were.
TEST_F(PlayersTest, NamesOfTheSettingsFileTheRecordsCannotHoldAreRefusedWhereTheyAreRead) {
  const std::string tooLong(31, 'x');
  const struct {
    const char* what;
    std::string bad;
    bool current;
    StringList players;
    std::string newCurrent;
  } cases[] = {
      {"a control character, current", "Bad\x01Name", true, {"Player 2"}, "Player 2"},
      {"brackets, not current", "[Bad]", false, {"Player 1", "Player 2"}, "Player 1"},
      {"31 characters, current", tooLong, true, {"Player 2"}, "Player 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string current = c.current ? c.bad : "Player 1";
    // A refused name that is not current needs the real current player in the list as well, hence
    // the third slot in that case alone.
    Put("Cfg.dat", "[Preference]\r\nUserDefault=" + current + "\r\n[Users]\r\nUser001=" + c.bad +
                       "\r\nUser002=Player 2\r\n" + (c.current ? "" : "User003=Player 1\r\n"));
    // The field gets at most 30 characters, so for the name of 31 it differs from the text in the
    // file. The refusal must still see that this is the current player.
    SetCfgField(cfg_field::kPlayer, current.substr(0, 30));
    const size_t before = MessageTexts().size();
    RefuseUnstorablePlayerNames();
    ASSERT_EQ(MessageTexts().size(), before + 1);
    const std::string told = MessageTexts().back();
    EXPECT_NE(told.find("cannot be used"), std::string::npos) << told;
    EXPECT_NE(told.find("add the player again with the Players command"), std::string::npos) << told;
    EXPECT_EQ(told.find('\x01'), std::string::npos) << "a control character is shown as it is";
    // The message speaks of a new current player exactly when the refused name was the current
    // one, so the two sides are compared as truth values.
    EXPECT_EQ(c.current, told.find("is now the current player") != std::string::npos) << told;
    EXPECT_EQ(LoadPlayers(), c.players);
    EXPECT_EQ(GetCfgField(cfg_field::kPlayer), c.newCurrent);
    // The change must also reach the file, or the refused name would be current again at the next
    // start.
    EXPECT_EQ(platform::IniFile("DATA\\Cfg.dat").ReadString("Preference", "UserDefault", "?"), c.newCurrent);
    // Refused once: the next start finds nothing to tell.
    RefuseUnstorablePlayerNames();
    EXPECT_EQ(MessageTexts().size(), before + 1);
    // The current player's records can be written again.
    SetCfgField(cfg_field::kGameScore, "10");
    // This write goes under the name now in the player field, so it shows that the replacement can
    // head a record.
    EXPECT_TRUE(UpdateGameStatistics(Finished(true)));
  }
}
