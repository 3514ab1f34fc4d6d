/*
 * Checks win and loss counts that are kept for each player and game in Stat_uni.dat as scrambled
 * digits with a checksum. The tests count results through CountSingleGameResult, read them back
 * through ReadSingleGameValues, and damage the file's bytes in between. A read is not passive:
 * when it meets a damaged value it resets that value, keeps a copy of the file and posts a
 * message, so the order of reads and message checks matters. The last tests turn the counts into
 * publishing codes and rows.
 */
#include "records/single_game_values.h"

#include <gtest/gtest.h>

#include "foundation/scramble.h"
#include "foundation/shared_random.h"
#include "foundation/text_utils.h"
#include "tests/records/records_fixture.h"

namespace {

using recordstest::RecordsTest;

// The repair says what it did: only the damaged value reset, the file as it
// was kept (where follows).
bool SaysSingleGameValuesRepaired(const std::string& text) { return text.rfind(kSingleGameValuesRepaired, 0) == 0; }

class SingleGameValuesTest : public RecordsTest {
 protected:
  std::string Counts(int game, const std::string& player) const {
    const SingleGameValues v = ReadSingleGameValues(game, player);
    return IntToStr(v.won) + "/" + IntToStr(v.lost);
  }
  // Returns void because ASSERT_TRUE needs it. A failure in here ends only this helper, not the
  // test that called it.
  void Play(int game, const std::string& player, int won, int lost) const {
    for (int i = 0; i < won; ++i) ASSERT_TRUE(CountSingleGameResult(game, player, true, true));
    for (int i = 0; i < lost; ++i) ASSERT_TRUE(CountSingleGameResult(game, player, false, true));
  }
  // Changes one byte of the value stored under the key in the player's section.
  void Flip(const std::string& player, const std::string& key, int offset) const {
    // Play must have run for this game and player before, because the results of find are used
    // unchecked. Offset 0 is the first character after the equals sign, 15 the last of the value.
    std::string bytes = Read("Stat_uni.dat");
    const size_t section = bytes.find("[" + player + "]");
    const size_t at = bytes.find(key + "=", section) + key.size() + 1 + static_cast<size_t>(offset);
    bytes[at] = static_cast<char>(bytes[at] + 1);
    Put("Stat_uni.dat", bytes);
  }
};

}  // namespace

TEST_F(SingleGameValuesTest, OnlyFreshStandardDealsCount) {
  Play(12, "Player 1", 2, 1);
  // True means that nothing failed, not that something was counted: both results are passed over
  // and the count stays at 2/1.
  EXPECT_TRUE(CountSingleGameResult(12, "Player 1", true, false));  // a restart, a chosen number
  EXPECT_TRUE(CountSingleGameResult(8001, "Player 1", true, true));  // customised
  EXPECT_EQ(Counts(12, "Player 1"), "2/1");
  EXPECT_EQ(Counts(12, " Player 1 "), "2/1");
  EXPECT_EQ(Counts(12, "Player 2"), "0/0");
  EXPECT_EQ(Counts(8001, "Player 1"), "0/0");
  EXPECT_EQ(Read("Stat_uni.dat").find("8001"), std::string::npos);
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(SingleGameValuesTest, ValuesAreSpreadAmongFillersAndCarryAChecksumOverTheirKey) {
  // The replaced source holds until the end of the test. With random fillers neither the literal
  // digits nor the stored bytes compared further down could be predicted.
  const ScopedRandomSource fillers([](int range) { return range - 2; });  // filler digit 7
  const std::string won = PlainSingleGameWon(12, 1234);
  const std::string lost = PlainSingleGameLost(12, 56);
  // The count is padded to six digits. The won value holds them at places 2, 3, 5, 6, 8 and 9, the
  // lost value at 3, 4, 6, 7, 9 and 10, with fillers elsewhere.
  EXPECT_EQ(won.substr(0, 10), "7007127347");
  EXPECT_EQ(lost.substr(0, 10), "7700700756");
  // The checksum covers the key and the spread digits. Worked out apart from
  // the program: the sum over the bytes c at 1-based places i of
  // c*i/2 + c + (i+c)%3 + i, of "GW-00127007127347" and "GL-00127700700756".
  EXPECT_EQ(won.substr(10), "005053");
  // The first byte, G = 71 at place 1, adds 35 + 71 + 0 + 1 = 107, the half being cut to a whole
  // number. All 17 bytes give 5053 for the won value and 5034 for the lost one.
  EXPECT_EQ(lost.substr(10), "005034");
  EXPECT_EQ(PickChars(won, 1), "001234");
  EXPECT_EQ(PickChars(lost, 2), "000056");

  Play(12, "Player 1", 1, 0);
  const std::string stored = Read("Stat_uni.dat");
  EXPECT_NE(stored.find("[Player 1]\r\nGW-0012=" + AddKey(PlainSingleGameWon(12, 1), kScrambleKey) +
                        "\r\nGL-0012=" + AddKey(PlainSingleGameLost(12, 0), kScrambleKey) + "\r\n"),
            std::string::npos)
      << stored;
}

TEST_F(SingleGameValuesTest, AValueMovedToAnotherGameIsDamage) {
  Play(12, "Player 1", 5, 0);
  std::string bytes = Read("Stat_uni.dat");
  // The won value of game 12 copied under game 40's key.
  const size_t at = bytes.find("GW-0012=");
  // Dropping 8 characters, the key and its equals sign, leaves the bare value. Appended to the
  // file it falls into Player 1's section, the only one there.
  const std::string line = bytes.substr(at, bytes.find("\r\n", at) - at);
  bytes += "GW-0040=" + line.substr(8) + "\r\n";
  Put("Stat_uni.dat", bytes);
  // The value itself is intact, but its checksum was made over GW-0012, so under GW-0040 it does
  // not fit and reads as 0 instead of 5.
  EXPECT_EQ(Counts(40, "Player 1"), "0/0");
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_TRUE(SaysSingleGameValuesRepaired(MessageTexts()[0]));
}

TEST_F(SingleGameValuesTest, AFlippedByteResetsOnlyTheDamagedCountAndKeepsTheFileAside) {
  Play(12, "Player 1", 3, 2);
  Play(40, "Player 1", 1, 1);
  Play(12, "Player 2", 4, 0);
  // Every byte of a stored value is guarded: the spread digits, the fillers and the checksum.
  for (int offset : {0, 1, 9, 10, 15}) {
    SCOPED_TRACE(offset);
    Flip("Player 1", "GL-0012", offset);
    const std::string damaged = Read("Stat_uni.dat");
    const size_t told = MessageTexts().size();
    // This read makes the repair: the lost count of game 12 falls to 0 while the 3 wins beside it
    // stay.
    EXPECT_EQ(Counts(12, "Player 1"), "3/0");
    ASSERT_EQ(MessageTexts().size(), told + 1);
    EXPECT_TRUE(SaysSingleGameValuesRepaired(MessageTexts().back())) << MessageTexts().back();
    // Each repair keeps its own copy: the earlier ones stay as they were.
    EXPECT_EQ(LastKeptCopy(), damaged);
    // The copies are named .bad, .bad2 and so on up to .bad5: the first has no number, the later
    // ones that of their message.
    EXPECT_EQ(KeptAs(MessageTexts().back()),
              (data_.Path() + "/Stat_uni.dat.bad" + (told == 0 ? QString() : QString::number(told + 1))).toStdString());
    EXPECT_EQ(Counts(40, "Player 1"), "1/1");
    EXPECT_EQ(Counts(12, "Player 2"), "4/0");
    Play(12, "Player 1", 0, 2);  // back to 3/2 for the next round
    EXPECT_EQ(Counts(12, "Player 1"), "3/2");
  }
}

TEST_F(SingleGameValuesTest, AnUpdateOfADamagedValueCountsFromZero) {
  Play(12, "Player 1", 3, 0);
  Flip("Player 1", "GW-0012", 2);
  // The damaged 3 is reset to 0 before the win is added, hence 1 and not 4.
  ASSERT_TRUE(CountSingleGameResult(12, "Player 1", true, true));
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_TRUE(SaysSingleGameValuesRepaired(MessageTexts()[0]));
  EXPECT_EQ(Counts(12, "Player 1"), "1/0");
}

TEST_F(SingleGameValuesTest, ACountStopsAtItsSixDigits) {
  const std::string key = AddKey(PlainSingleGameWon(12, kSingleGameCountLimit), kScrambleKey);
  // There is no GL line here: a lost count that is missing reads as 0 and is not reported as
  // damage.
  Put("Stat_uni.dat", "[Player 1]\r\nGW-0012=" + key + "\r\n");
  ASSERT_TRUE(CountSingleGameResult(12, "Player 1", true, true));
  EXPECT_EQ(Counts(12, "Player 1"), "999999/0");
  EXPECT_EQ(Read("Stat_uni.dat").find('*'), std::string::npos);
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(SingleGameValuesTest, ResettingZeroesTheChosenGamesOfThePlayersOnly) {
  Play(12, "Player 1", 3, 2);
  Play(40, "Player 1", 1, 1);
  Play(12, "Player 2", 4, 0);
  // A customised game or an empty player in the list does not fail the call, and the empty name
  // must not create a section of its own.
  ASSERT_TRUE(ResetSingleGameValues({{12, "Player 1"}, {8001, "Player 1"}, {12, ""}}));
  EXPECT_EQ(Counts(12, "Player 1"), "0/0");
  EXPECT_EQ(Counts(40, "Player 1"), "1/1");
  EXPECT_EQ(Counts(12, "Player 2"), "4/0");
  EXPECT_EQ(Read("Stat_uni.dat").find("[]"), std::string::npos);
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(SingleGameValuesTest, ThirtyPlaysWithAWinArePublishable) {
  struct Case {
    long long won, lost;
    bool publishable;
  };
  // Both conditions must hold, at least 30 plays and at least one win: 5/24 is one play short, and
  // 0/30 has no win.
  for (const Case& c : {Case{5, 24, false}, Case{5, 25, true}, Case{0, 30, false}, Case{1, 29, true}, Case{30, 0, true}}) {
    SCOPED_TRACE(IntToStr(c.won) + "/" + IntToStr(c.lost));
    EXPECT_EQ(IsPublishable(SingleGameValues{c.won, c.lost, "", ""}), c.publishable);
  }
  Play(12, "Player 1", 1, 28);
  EXPECT_FALSE(IsPublishable(ReadSingleGameValues(12, "Player 1")));
  Play(12, "Player 1", 0, 1);
  EXPECT_TRUE(IsPublishable(ReadSingleGameValues(12, "Player 1")));
  EXPECT_EQ(ReadPlayerSingleGameValues("Player 1").at(12).lost, 29);
}

TEST_F(SingleGameValuesTest, CodesDifferEachTimeAndReVerify) {
  Play(1234, "Player 1", 7, 25);
  const SingleGameValues values = ReadSingleGameValues(1234, "Player 1");
  int seed = 0;
  // One seed runs on through both codes, so the second draws other numbers than the first. Setting
  // it back in between would make the codes equal.
  const ScopedRandomSource draws([&seed](int range) { return seed++ % range; });
  const std::string first = SingleGameCode(1234, values);
  const std::string second = SingleGameCode(1234, values);
  EXPECT_NE(first, second);
  for (const std::string& code : {first, second}) {
    const std::string plain = SubKey(code, kScrambleKey);
    // 18 characters of head, ten each for the won and lost digits, then 8 for a checksum over the
    // 38 before it.
    ASSERT_EQ(plain.size(), 46u);
    EXPECT_EQ(plain.substr(0, 1) + plain.substr(2, 1) + plain.substr(4, 2) + plain.substr(7, 1) + plain.substr(9, 1),
              "00" "61" "0" "3");
    // Game number 1234: its first digit at 12, the second and third at 14-15, the fourth at 2 and 17.
    EXPECT_EQ(std::string() + plain[11] + plain.substr(13, 2) + plain[1] + plain[16], "12344");
    EXPECT_EQ(PickChars(plain.substr(18, 10), 1), "000007");
    EXPECT_EQ(PickChars(plain.substr(28, 10), 2), "000025");
    EXPECT_EQ(plain.substr(38), IntToStrZero(StringChecksum(plain.substr(0, 38)), 8));
    // The won digits are taken over with the fillers they already have in the stored value, not
    // spread anew.
    EXPECT_EQ(plain.substr(18, 10), values.plainWon.substr(0, 10));
  }
}

TEST_F(SingleGameValuesTest, PublishingRowsListEveryGameOrThePublishableOnes) {
  Play(12, "Player 1", 1, 28);  // 29 plays
  Play(40, "Player 1", 0, 30);  // publishable in the list, though never won
  Play(5, "Player 1", 2, 1);
  Play(5, "Player 2", 30, 0);
  const std::vector<std::pair<std::string, int>> games = {{"Freecell", 12}, {"Klondike", 40}, {"Mine", 8001}, {"Yukon", 5}};
  std::string all;
  for (const SingleGameRow& row : BuildSingleGameRows("Player 1", games, false))
    all += row.name + " " + IntToStr(row.values.won) + "/" + IntToStr(row.Total()) + " " + WonPercentText(row.values) + "; ";
  const std::string sep(1, LocaleDecimalSeparator());
  // 1 of 29 is 3.448, shown as 3.45. A game never played has an empty percentage, one played but
  // never won has 0.00.
  EXPECT_EQ(all, "Freecell 1/29 3" + sep + "45; Klondike 0/30 0" + sep + "00; Mine 0/0 ; Yukon 2/3 66" + sep + "67; ");
  std::string publishable;
  // The list asks for 30 plays but not for a win, unlike IsPublishable. Freecell has 29, and
  // Player 2's 30 games of Yukon do not count for Player 1.
  for (const SingleGameRow& row : BuildSingleGameRows("Player 1", games, true)) publishable += row.name + "; ";
  EXPECT_EQ(publishable, "Klondike; ");
  EXPECT_EQ(WonPercentText(SingleGameValues{4, 0, "", ""}), "100" + sep + "00");
}
