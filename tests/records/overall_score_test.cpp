/*
 * Checks the overall score, which sums each player's best result per game and guards the stored
 * values with checksums. UpdateOverallScore changes one game's value and the totals; the readers
 * give back ranked rows or the values per game. A read can also write: when it meets damage, it
 * keeps a copy of the file, resets or sums again what is damaged, and shows one message. For this
 * reason the tests compare file contents, copies and message counts around each read, and read
 * twice to show that a repair lasts.
 */
#include "records/overall_score.h"

#include <gtest/gtest.h>

#include "foundation/scramble.h"
#include "foundation/shared_random.h"
#include "foundation/text_utils.h"
#include "records/hi_scores.h"
#include "tests/records/records_fixture.h"

namespace {

using recordstest::RecordsTest;

// The repair says what it did: only the damaged values reset, the file as it
// was kept (where follows).
bool SaysOverallScoreRepaired(const std::string& text) { return text.rfind(kOverallScoreRepaired, 0) == 0; }

class OverallScoreTest : public RecordsTest {
 protected:
  // Each row appears as score/seconds, the reverse of the argument order of UpdateOverallScore.
  // Calling this may repair the file and show a message, so the damaged bytes must be read before
  // it.
  std::string Summary() const {
    std::vector<OverallScoreRow> rows;
    ReadOverallScores(rows);
    std::string text;
    for (const OverallScoreRow& row : rows) text += row.player + " " + IntToStr(row.score) + "/" + IntToStr(row.seconds) + "; ";
    return text;
  }
  // Lists the values behind the totals in the same score/seconds form. A game that was reset or
  // removed still appears, as 0/0.
  std::string Games(const std::string& player) const {
    std::string text;
    for (const OverallGameValue& v : ReadOverallGameValues(player)) {
      text += IntToStr(v.game) + ":" + IntToStr(v.score) + "/" + IntToStr(v.seconds) + " ";
    }
    return text;
  }
  // Changes one byte of the value stored under the key in the player's section.
  void Flip(const std::string& player, const std::string& key, int offset) const {
    std::string bytes = Read("STAT_GLO.DAT");
    // The search for the key starts at the player's header, because every player has the same key
    // names. Player and key must both be present.
    const size_t section = bytes.find("[" + player + "]");
    // The added 3 skips the line break of two characters and the equals sign, so offset 0 is the
    // first byte of the value.
    const size_t at = bytes.find("\r\n" + key + "=", section) + key.size() + 3 + static_cast<size_t>(offset);
    bytes[at] = static_cast<char>(bytes[at] + 1);
    Put("STAT_GLO.DAT", bytes);
  }
};

}  // namespace

// The arguments are seconds, then score. At 120 points a time of 250 replaces 300, but 100 points
// in 100 seconds do not count, because a shorter time helps only when the score is no lower.
TEST_F(OverallScoreTest, ABetterScoreOrTimeCountsAndAWorseOneDoesNot) {
  ASSERT_TRUE(UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 300, 120));
  EXPECT_EQ(Summary(), "Player 1 120/300; ");
  ASSERT_TRUE(UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 250, 120));
  EXPECT_EQ(Summary(), "Player 1 120/250; ");
  const std::string stored = Read("STAT_GLO.DAT");
  ASSERT_TRUE(UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 100, 100));
  ASSERT_TRUE(UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 10, 0));
  EXPECT_EQ(Read("STAT_GLO.DAT"), stored);  // nothing written
  EXPECT_EQ(Summary(), "Player 1 120/250; ");

  // The spaces around the name are trimmed, so this adds to the same player: 120 + 300 = 420
  // points and 250 + 100 = 350 seconds.
  ASSERT_TRUE(UpdateOverallScore(40, " Player 1 ", OverallUpdate::kAdd, 100, 300));
  EXPECT_EQ(Summary(), "Player 1 420/350; ");
  EXPECT_EQ(Games("Player 1"), "12:120/250 40:300/100 ");
  // Removing takes the game out of the totals but leaves its entry behind with zeros.
  ASSERT_TRUE(UpdateOverallScore(12, "Player 1", OverallUpdate::kRemove, 0, 0));
  EXPECT_EQ(Summary(), "Player 1 300/100; ");
  EXPECT_EQ(Games("Player 1"), "12:0/0 40:300/100 ");
  EXPECT_TRUE(MessageTexts().empty());
}

// RecordHiScore passes its result on to the overall score. The 500 points of game 8001 would show
// in the total if customised games counted.
TEST_F(OverallScoreTest, EveryHiScoreResultOfAGameFeedsIt) {
  qbtest::WriteAll(InData("Stat_scr.dat"), "[Version]\r\nVersion=0300\r\n\r\n[Clear scores]\r\nCleared=Y\r\n");
  RecordHiScore(true, 12, "Player 1", "0000000012345", false, time_, date_, 300, 120, "01");
  RecordHiScore(true, 8001, "Player 1", "0000000012345", false, time_, date_, 30, 500,
                "01");  // customised: not counted
  EXPECT_EQ(Summary(), "Player 1 120/300; ");
}

TEST_F(OverallScoreTest, ValuesAreStoredScrambledWithTheirChecksums) {
  // The fillers must stay fixed for the whole test: UpdateOverallScore draws them again when it
  // writes, and the file is compared byte by byte with texts built earlier.
  const ScopedRandomSource fillers([](int range) { return range - 2; });  // filler digit 7
  const std::string t01 = PlainOverallTotalScore(120);
  const std::string t02 = PlainOverallTotalTime(300);
  // With 7 as filler the digits can be seen. The twelve digits of 120 stand at the odd places 3 to
  // 25, and those of 300 in the next text at the even places 2 to 24, so score and time use
  // different patterns.
  EXPECT_EQ(t01, "7707070707070707070717270777");
  EXPECT_EQ(t02, "7070707070707070707370707777");
  EXPECT_EQ(PickChars(t01, 3), "000000000120");
  EXPECT_EQ(PickChars(t02, 4), "000000000300");
  const std::string t03 = PlainOverallCheck(t01, t02);
  // The checksums are worked out apart from the program: the sum over the
  // bytes c at 1-based places i of c*i/2 + c + (i+c)%3 + i (a short script).
  EXPECT_EQ(t03, "0610" "00052770");
  // A game's value has six digits among four fillers, followed by a six-digit checksum of its own.
  // In the first text the digits 000120 stand at places 2, 3, 5, 6, 8 and 9.
  const std::string gs = PlainOverallGameScore(120);
  const std::string gt = PlainOverallGameTime(300);
  EXPECT_EQ(gs, "7007017207" "001987");
  EXPECT_EQ(gt, "7700703700" "001956");

  ASSERT_TRUE(UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 300, 120));
  EXPECT_EQ(Read("STAT_GLO.DAT"), "\r\n[Player 1]\r\nT01=" + AddKey(t01, kScrambleKey) + "\r\nT02=" +
                                      AddKey(t02, kScrambleKey) + "\r\nT03=" + AddKey(t03, kScrambleKey) +
                                      "\r\nGS-0012=" + AddKey(gs, kScrambleKey) + "\r\nGT-0012=" +
                                      AddKey(gt, kScrambleKey) + "\r\n");
  StringList players, scores, times, codes;
  EXPECT_TRUE(ReadOverallScores(players, scores, times, codes));
  EXPECT_EQ(players, StringList{"Player 1"});
  EXPECT_EQ(scores, StringList{"120"});
  EXPECT_EQ(times, StringList{"300"});
  // The code of a row is the three stored total values joined in order, still scrambled.
  EXPECT_EQ(codes, StringList{AddKey(t01, kScrambleKey) + AddKey(t02, kScrambleKey) + AddKey(t03, kScrambleKey)});
}

// Ann and Bob have equal scores, so Bob's shorter time puts him first. Dan equals Bob in both and
// stays behind him, as in the file.
TEST_F(OverallScoreTest, PlayersRankByScoreThenTimeThenFileOrder) {
  UpdateOverallScore(12, "Ann", OverallUpdate::kAdd, 500, 300);
  UpdateOverallScore(12, "Bob", OverallUpdate::kAdd, 400, 300);
  UpdateOverallScore(12, "Cid", OverallUpdate::kAdd, 10, 100);
  UpdateOverallScore(12, "Dan", OverallUpdate::kAdd, 400, 300);
  EXPECT_EQ(Summary(), "Bob 300/400; Dan 300/400; Ann 300/500; Cid 100/10; ");
}

TEST_F(OverallScoreTest, AFlippedByteCostsOnlyTheDamagedValue) {
  UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 250, 120);
  UpdateOverallScore(40, "Player 1", OverallUpdate::kAdd, 100, 300);
  UpdateOverallScore(12, "Anna", OverallUpdate::kAdd, 90, 80);
  const std::string intact = Read("STAT_GLO.DAT");
  // Anna was added last, so the text from her header to the end of the file is her section alone.
  const std::string annaSection = intact.substr(intact.find("[Anna]"));

  // Damage to the score of game 40 costs its time as well: the game becomes 0/0, and the totals
  // fall back to the 120/250 of game 12.
  Flip("Player 1", "GS-0040", 4);
  // Taken before Summary, which repairs the file, so that the kept copy can be compared with the
  // damaged bytes.
  const std::string damaged = Read("STAT_GLO.DAT");
  EXPECT_EQ(Summary(), "Player 1 120/250; Anna 80/90; ");
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_TRUE(SaysOverallScoreRepaired(MessageTexts()[0])) << MessageTexts()[0];
  EXPECT_EQ(KeptAs(MessageTexts()[0]), (data_.Path() + "/STAT_GLO.DAT.bad").toStdString());
  EXPECT_EQ(Read("STAT_GLO.DAT.bad"), damaged);
  EXPECT_EQ(Games("Player 1"), "12:120/250 40:0/0 ");
  std::string repaired = Read("STAT_GLO.DAT");
  EXPECT_EQ(repaired.substr(repaired.find("[Anna]")), annaSection);

  // Damaged totals are summed again from the games; the first damaged copy
  // stays, the second has its own number.
  Flip("Anna", "T01", 10);
  const std::string damagedAgain = Read("STAT_GLO.DAT");
  EXPECT_EQ(Summary(), "Player 1 120/250; Anna 80/90; ");
  EXPECT_EQ(MessageTexts().size(), 2u);
  EXPECT_EQ(Read("STAT_GLO.DAT.bad"), damaged);
  EXPECT_EQ(Read("STAT_GLO.DAT.bad2"), damagedAgain);
  EXPECT_EQ(Summary(), "Player 1 120/250; Anna 80/90; ");
  EXPECT_EQ(MessageTexts().size(), 2u);  // repaired once, then intact
}

// Only the check of the totals is destroyed, and the games are intact. The totals are summed again
// and the new result is added: 120 + 300 + 40 = 460 points in 250 + 100 + 60 = 410 seconds.
TEST_F(OverallScoreTest, AnUpdateRepairsADamagedPlayerAndStillCountsTheResult) {
  UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 250, 120);
  UpdateOverallScore(40, "Player 1", OverallUpdate::kAdd, 100, 300);
  std::string bytes = Read("STAT_GLO.DAT");
  const size_t at = bytes.find("T03=") + 4;
  // Twelve characters give way to two, so the value has the wrong length too, unlike after Flip.
  bytes.replace(at, 12, "zz");  // no number at all
  Put("STAT_GLO.DAT", bytes);

  ASSERT_TRUE(UpdateOverallScore(50, "Player 1", OverallUpdate::kAdd, 60, 40));
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_TRUE(SaysOverallScoreRepaired(MessageTexts()[0]));
  EXPECT_EQ(Read("STAT_GLO.DAT.bad"), bytes);
  EXPECT_EQ(Summary(), "Player 1 460/410; ");
}

// Game 8000, a negative score, disabled statistics and a state without a game are all passed over.
// The call still returns true, since ignoring such a result is no failure, and no file is created.
TEST_F(OverallScoreTest, OnlyStandardGamesWithRecordsEnabledCount) {
  EXPECT_TRUE(UpdateOverallScore(8000, "Player 1", OverallUpdate::kAdd, 10, 100));
  EXPECT_TRUE(UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 10, -1));
  state_.statisticsDisabled = true;
  EXPECT_TRUE(UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 10, 100));
  state_ = RecordGameState{};
  EXPECT_TRUE(UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 10, 100));
  EXPECT_FALSE(Exists("STAT_GLO.DAT"));

  // The row put in beforehand shows that a read without a file empties the list instead of leaving
  // old rows in it.
  std::vector<OverallScoreRow> rows{{"x", 1, 1, ""}};
  EXPECT_FALSE(ReadOverallScores(rows));
  EXPECT_TRUE(rows.empty());
}

TEST_F(OverallScoreTest, ADamagedPlayerWhoseNameCannotBeStoredIsRepairedOnce) {
  UpdateOverallScore(12, "Player 1", OverallUpdate::kAdd, 250, 120);
  UpdateOverallScore(12, "Anna", OverallUpdate::kAdd, 90, 80);
  // The damage is needed to start a repair. The odd header is put in afterwards, because Flip
  // finds the section by the plain name.
  Flip("Anna", "T01", 10);
  std::string bytes = Read("STAT_GLO.DAT");
  bytes.replace(bytes.find("[Anna]"), 6, "[An]na]");  // a header no rewrite can give back
  Put("STAT_GLO.DAT", bytes);

  // The player whose name cannot be written back is dropped from the rows as well as from the
  // file, so the rows match what the next read will find.
  EXPECT_EQ(Summary(), "Player 1 120/250; ");
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_TRUE(SaysOverallScoreRepaired(MessageTexts()[0])) << MessageTexts()[0];
  EXPECT_EQ(Read("STAT_GLO.DAT.bad"), bytes);
  const std::string repaired = Read("STAT_GLO.DAT");
  EXPECT_EQ(repaired.find("An]na"), std::string::npos);

  // The stored repair is not found again: no word, no new copy.
  EXPECT_EQ(Summary(), "Player 1 120/250; ");
  EXPECT_EQ(Games("Player 1"), "12:120/250 ");
  EXPECT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(Read("STAT_GLO.DAT"), repaired);
  EXPECT_FALSE(Exists("STAT_GLO.DAT.bad2"));
}

// Readers see only the first section of a name. A second one is no second
// player, and when the repair takes out a damaged first one whose name it
// cannot store, the next one comes to light: the rows must be those of the
// file as repaired, the same at the next read, with nothing more to repair.
TEST_F(OverallScoreTest, ANameHeadingTwoSectionsIsOnePlayerBeforeAndAfterItsRepair) {
  UpdateOverallScore(12, "Anna", OverallUpdate::kAdd, 90, 80);
  const std::string stored = Read("STAT_GLO.DAT");
  const std::string sound = stored.substr(stored.find("[Anna]"));
  // A damaged time alone resets the whole game, which is why the second case below expects 0/0 and
  // not 80/0.
  Flip("Anna", "GT-0012", 3);
  std::string damaged = Read("STAT_GLO.DAT");
  damaged = damaged.substr(damaged.find("[Anna]"));
  // Replaces the six characters of "[Anna]" with an empty header and leaves the values below it
  // alone.
  auto unnamed = [](std::string section) { return section.replace(0, 6, "[]"); };

  struct Case {
    const char* what;
    std::string bytes;
    std::string rows;
    std::string player, games;
    size_t messages;
  };
  // In the second case the reset first section stays and goes on hiding the sound one. In the
  // third the damaged section is removed, so the sound one behind it becomes the first and its
  // 80/90 must appear in the very same read.
  const Case cases[] = {
      {"twice, both sound", sound + sound, "Anna 80/90; ", "Anna", "12:80/90 ", 0},
      {"twice, the first damaged", damaged + sound, "Anna 0/0; ", "Anna", "12:0/0 ", 1},
      {"no storable name, the first damaged", unnamed(damaged) + unnamed(sound), " 80/90; ", "", "12:80/90 ", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Messages pile up over the cases, so each case counts from the number already shown.
    const size_t told = MessageTexts().size();
    Put("STAT_GLO.DAT", c.bytes);
    EXPECT_EQ(Summary(), c.rows);
    EXPECT_EQ(MessageTexts().size(), told + c.messages);
    const std::string afterFirstRead = Read("STAT_GLO.DAT");
    EXPECT_EQ(Summary(), c.rows);
    EXPECT_EQ(Games(c.player), c.games);
    EXPECT_EQ(MessageTexts().size(), told + c.messages);
    EXPECT_EQ(Read("STAT_GLO.DAT"), afterFirstRead);
  }
}
