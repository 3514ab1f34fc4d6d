// Record files damaged outside the program: the sound part is kept, the
// damaged part goes, a copy of the file as it was is set aside and the user
// is told once.
#include "records/damaged_records.h"

#include <gtest/gtest.h>
#include <random>

#include "foundation/text_utils.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/record_file.h"
#include "tests/records/records_fixture.h"

namespace {

using recordstest::Fixture;
using recordstest::RecordsTest;
using recordstest::kVersion;
using recordstest::Occurrences;

// Each test writes a damaged file with Put, lets a reader or RepairDamagedRecordFiles mend it,
// then checks three things: the bytes left in the file, the copy set aside and the messages shown.
class DamagedRecordsTest : public RecordsTest {
 protected:
  // The score and time take 13 characters and the fixed date and time with their blanks 19, so the
  // name starts at column 33, where the tests read it with Copy(entry, 33, 30). A garbled score
  // must keep the 13 characters, or the name moves.
  static std::string Entry(const std::string& scoreAndTime, const std::string& player) {
    return FullWidthHiScoreEntry(scoreAndTime + " 20250101 10:00:00 " + FixWidth(player, 30));
  }
  StringList StoredList() const {
    RecordFile file(RecordFileName(kGameHiScoreFile));
    file.Load();
    StringList list;
    for (const std::string& key : HiScoreKeys("01")) list.push_back(file.ValueOr("0012", key, "<none>"));
    return list;
  }
};

}  // namespace

TEST_F(DamagedRecordsTest, AGarbledHiScoreEntryGoesAndTheSoundOnesKeepTheirOrder) {
  // Positions 1 and 3 are sound, position 2 has stray characters in its score and time but keeps
  // its width, and position 4 ends inside its time. This covers both damage within an entry and an
  // entry that is too short.
  const std::string damaged = kVersion + "\r\n[Clear scores]\r\nCleared=Y\r\n\r\n[0012]\r\n01-01=" +
                              Entry("000300 000100", "Anna") + "\r\n02-01=" + Entry("0#9@x1 0!0100", "Garbled") +
                              "\r\n03-01=" + Entry("000100 000100", "Carl") +
                              "\r\n04-01=000150 0\r\n";  // cut short inside its time
  Put("Stat_scr.dat", damaged);
  // The 200 points rank between Anna's 300 and Carl's 100, so the zero-based position is 1. The
  // two damaged entries must be gone before the ranking for this to hold.
  EXPECT_EQ(RecordHiScore(true, 12, "Player 1", "0000000012345", false, time_, date_, 50, 200, "01"), 1);

  const StringList list = StoredList();
  EXPECT_EQ(TrimRightBlanks(Copy(list[0], 33, 30)), "Anna");
  EXPECT_EQ(TrimRightBlanks(Copy(list[1], 33, 30)), "Player 1");
  EXPECT_EQ(TrimRightBlanks(Copy(list[2], 33, 30)), "Carl");
  // Carl moved up into the third place, so a dropped entry leaves no gap; the rest of the list is
  // filled with empty entries, not left without keys.
  for (size_t k = 3; k < list.size(); ++k) EXPECT_EQ(list[k], EmptyHiScoreEntry()) << k;
  // The copy equals the file before the new score went in, so it has to be taken before the mended
  // list is written.
  EXPECT_EQ(Read("Stat_scr.dat.bad"), damaged);
  ASSERT_EQ(MessageTexts().size(), 1u);
  // The message names the real files, in the platform's form.
  const std::string told = MessageTexts()[0];
  EXPECT_NE(told.find((data_.Path() + "/Stat_scr.dat was damaged").toStdString()), std::string::npos) << told;
  EXPECT_EQ(KeptAs(told), (data_.Path() + "/Stat_scr.dat.bad").toStdString()) << told;
  EXPECT_EQ(told.find('\\'), std::string::npos) << told;

  // Once mended, the list reads without another word.
  StringList shown;
  // This goes through the usual reader, which would report damage again if any were left on disk.
  LoadHiScoreList(true, 12, "01", shown);
  EXPECT_EQ(shown, list);
  EXPECT_EQ(MessageTexts().size(), 1u);
}

TEST_F(DamagedRecordsTest, AStatisticsHeaderWithItsDigitsLeftKeepsItsPlayersRecords) {
  struct Case {
    const char* what;
    std::string header;
    std::string after;  // lines after the damaged section (a section of the same game added later)
  };
  // In the third case both sections belong to game 12 and both hold Player 1. The repair has to
  // join them and keep the first record, with 1 win and 30 points, over the later one with no win
  // and no points.
  const Case cases[] = {
      {"closing bracket lost", "[0012", ""},
      {"a stray character", "[0012]~", ""},
      {"and a later section of the game", "[00 12]",
       "\r\n[0012]\r\nPlayer 1=000000 000001 000000 000001 000000 000001 000000000000 000000000000\r\n"},
  };
  for (const Case& c : cases) {
    const std::string damaged = kVersion + "\r\n" + c.header +
                                "\r\nAnna=000007 000001 000004 000001 000000 000001 000000000900 000000000000"
                                "\r\nPlayer 1=000001 000000 000001 000000 000001 000000 000000000030 000000000000"
                                "\r\n" + c.after;
    // The folder is not emptied between the cases, so the copies pile up as Stat.dat.bad,
    // Stat.dat.bad2 and Stat.dat.bad3.
    Put("Stat.dat", damaged);
    ASSERT_TRUE(UpdateGameStatistics(Finished(true))) << c.what;
    const GameStatistics player = ReadGameStatistics(kOpenByName, 12, "Player 1");
    const GameStatistics anna = ReadGameStatistics(kOpenByName, 12, "Anna");
    // Won once before (the first record of the player stands), and once now.
    EXPECT_EQ(player.won, 2) << c.what;
    // Had the later section's record been used in the third case, the total would be 0 + 120 and
    // the wins 1, so these two values tell which record was kept.
    EXPECT_EQ(player.totalScore, 30 + 120) << c.what;
    EXPECT_EQ(anna.won, 7) << c.what;
    // A repair that mended the first header but left the later section in place would give 2 here.
    EXPECT_EQ(Occurrences(Read("Stat.dat"), "[0012]"), 1) << c.what << "\n" << Read("Stat.dat");
    EXPECT_EQ(LastKeptCopy(), damaged) << c.what;
  }
  EXPECT_EQ(MessageTexts().size(), std::size(cases));
  // Each repair kept its own copy; the first is still the first case's file.
  EXPECT_TRUE(Exists("Stat.dat.bad3"));
  // The mended header is "[0012]", so finding "[0012" followed directly by a line end shows that
  // the first copy was not overwritten by a later repair.
  EXPECT_NE(Read("Stat.dat.bad").find(cases[0].header + "\r\n"), std::string::npos);
}

TEST_F(DamagedRecordsTest, AStatisticsHeaderThatNamesNoGameLosesOnlyItsOwnSection) {
  const std::string sound = "[0040]\r\nAnna=000002 000000 000002 000000 000002 000000 000000000100 000000000000\r\n";
  // Player 1's nine wins cannot be assigned to a game, so they go with the header, while the
  // section after them must come through byte for byte.
  Put("Stat.dat", kVersion + "\r\n[0x#]\r\nPlayer 1=000009 000000 000000 000000 000000 000000 000000000000 "
                             "000000000000\r\n\r\n" + sound);
  RepairDamagedRecordFiles();
  EXPECT_EQ(Read("Stat.dat"), kVersion + "\r\n" + sound);
  EXPECT_EQ(ReadGameStatistics(kOpenByName, 40, "Anna").won, 2);
  EXPECT_EQ(MessageTexts().size(), 1u);
}

// Comparing whole files also catches a repair that would only rewrite a sound file in another
// layout, which the player would never be told of.
TEST_F(DamagedRecordsTest, SoundFilesAreLeftAsTheyAreAtStart) {
  const std::string stats = Fixture("stat_two_games.dat");
  const std::string scores = Fixture("stat_scr_mixed.dat");
  Put("Stat.dat", stats);
  Put("Stat_scr.dat", scores);
  RepairDamagedRecordFiles();
  EXPECT_EQ(Read("Stat.dat"), stats);
  EXPECT_EQ(Read("Stat_scr.dat"), scores);
  EXPECT_FALSE(Exists("Stat.dat.bad"));
  EXPECT_FALSE(Exists("Stat_scr.dat.bad"));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(DamagedRecordsTest, ARepairWhoseCopyFailsSaysSoAndStillMendsTheFile) {
  const std::string sound = "[0040]\r\nAnna=000002 000000 000002 000000 000002 000000 000000000100 000000000000\r\n";
  const std::string damaged = kVersion + "\r\n[0x#]\r\nPlayer 1=000009 000000 000000 000000 000000 000000 "
                                         "000000000000 000000000000\r\n\r\n" + sound;
  Put("Stat.dat", damaged);
  {
    // Room for the mended file, not for the larger damaged one.
    qbtest::ScopedFileSizeLimit fullDisk((kVersion + "\r\n" + sound).size());
    RepairDamagedRecordFiles();
  }
  EXPECT_EQ(Read("Stat.dat"), kVersion + "\r\n" + sound);
  EXPECT_FALSE(Exists("Stat.dat.bad"));
  // The failed copy may bring a message of its own, so the test asks for at least one and reads
  // the last.
  ASSERT_FALSE(MessageTexts().empty());
  const std::string told = MessageTexts().back();
  EXPECT_EQ(told.find("kept as"), std::string::npos) << told;
  EXPECT_NE(told.find("could not be kept"), std::string::npos) << told;
}

TEST_F(DamagedRecordsTest, DamagedStatisticsRecordsAreMendedAtStartWithOneMessageForTheFile) {
  // Two sections are damaged: the first has lost its bracket and a digit of Player 1's losses, the
  // second holds control characters in Anna's longest losing streak. The blank after \x02 is
  // needed, since a hex escape takes in every hex digit that follows it.
  const std::string damaged =
      kVersion + "\r\n[0012\r\nPlayer 1=000004 0000X3 000002 000003 000000 000001 000000000500 000000000000"
                 "\r\nAnna=000007 000001 000004 000001 000000 000001 000000000900 000000000000\r\n"
                 "\r\n[0040]\r\nAnna=000002 000000 000002 0000\x01\x02 000002 000000 000000000100 000000000000\r\n";
  Put("Stat.dat", damaged);
  RepairDamagedRecordFiles();
  // Each unreadable field becomes 000000 while its neighbours keep their values and places, and
  // the header gets its bracket back.
  EXPECT_EQ(Read("Stat.dat"),
            kVersion + "\r\n[0012]\r\nPlayer 1=000004 000000 000002 000003 000000 000001 000000000500 000000000000"
                       "\r\nAnna=000007 000001 000004 000001 000000 000001 000000000900 000000000000\r\n"
                       "\r\n[0040]\r\nAnna=000002 000000 000002 000000 000002 000000 000000000100 000000000000\r\n");
  EXPECT_EQ(Read("Stat.dat.bad"), damaged);
  ASSERT_EQ(MessageTexts().size(), 1u);
  const std::string told = MessageTexts()[0];
  // Both records are named in one message, in the order they stand in the file.
  EXPECT_NE(told.find("The statistics of game 12 for Player 1, game 40 for Anna in "), std::string::npos) << told;
  EXPECT_NE(told.find((data_.Path() + "/Stat.dat was damaged").toStdString()), std::string::npos) << told;

  // Mended, the file starts the next time without a word.
  RepairDamagedRecordFiles();
  EXPECT_EQ(ReadGameStatistics(kOpenByName, 12, "Player 1").lost, 0);
  EXPECT_EQ(MessageTexts().size(), 1u);
  EXPECT_FALSE(Exists("Stat.dat.bad2"));
}

// Junk in place of the statistics (random bytes), or above their first
// section: told once, the file as it was kept, and what is left is a sound
// file that the next game's record goes into.
TEST_F(DamagedRecordsTest, StatisticsJunkIsToldOnceKeptAsACopyAndASoundFileGoesOn) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(6101);
  std::string junk(64 * 1024, '\0');
  // The cast keeps the low eight bits of each number, so the junk may hold zero bytes and line
  // ends as well as text.
  for (char& c : junk) c = static_cast<char>(random());
  const std::string sound = "[0040]\r\nAnna=000002 000000 000002 000000 000002 000000 000000000100 000000000000\r\n";
  const struct {
    const char* what;
    std::string bytes;
    std::string mended;
    const char* told;
  } cases[] = {
      {"random bytes", junk, kVersion, "nothing in it could be read as statistics"},
      {"a stray line above the sections", "stray text\r\n" + kVersion + sound, kVersion + sound,
       "What could be read is kept"},
  };
  for (const auto& c : cases) {
    // With the folder emptied, the copy of each case is again named Stat.dat.bad. The messages are
    // not cleared, which is why they are counted from toldBefore.
    QDir(data_.Path()).removeRecursively();
    QDir().mkpath(data_.Path());
    Put("Stat.dat", c.bytes);
    const size_t toldBefore = MessageTexts().size();
    RepairDamagedRecordFiles();
    EXPECT_EQ(Read("Stat.dat"), c.mended) << c.what;
    EXPECT_EQ(Read("Stat.dat.bad"), c.bytes) << c.what;
    // This must stop the test when no message came, because back() on an empty list is undefined.
    ASSERT_EQ(MessageTexts().size(), toldBefore + 1) << c.what;
    EXPECT_NE(MessageTexts().back().find(c.told), std::string::npos) << MessageTexts().back();
    EXPECT_NE(MessageTexts().back().find((data_.Path() + "/Stat.dat was damaged").toStdString()), std::string::npos)
        << MessageTexts().back();
    RepairDamagedRecordFiles();
    EXPECT_EQ(MessageTexts().size(), toldBefore + 1) << c.what << ": " << MessageTexts().back();
    EXPECT_TRUE(UpdateGameStatistics(Finished(true)));
    // rfind with position 0 tests for a prefix: the new game's record goes after the mended text
    // and leaves all of it unchanged.
    EXPECT_EQ(Read("Stat.dat").rfind(c.mended, 0), 0u) << c.what;
    EXPECT_EQ(ReadGameStatistics(kOpenByName, 12, "Player 1").won, 1) << c.what;
    EXPECT_EQ(MessageTexts().size(), toldBefore + 1) << c.what << ": " << MessageTexts().back();
  }
}
