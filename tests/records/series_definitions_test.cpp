/*
 * Exercises how series are numbered, stored, read, listed, checked and deleted, against a real
 * Series.dat in a fresh data folder. Record and File build the expected bytes, while
 * SeriesDefinitionsTest wraps saving, listing and fetching games. A test typically stores a file,
 * reads it through the series functions, then compares the results, the bytes on disk and the
 * messages shown. The order of saves matters, because a new series takes the lowest free number
 * from 5000 up: the first three saved in an empty folder become 5000, 5001 and 5002.
 */
#include "records/series_definitions.h"

#include <QDir>
#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "records/hi_scores.h"
#include "tests/records/records_fixture.h"

namespace {

using recordstest::RecordsTest;

constexpr const char* kSeriesFile = "Series.dat";

// One record as the editor writes it.
std::string Record(int number, const std::string& name, const std::string& games) {
  // The title line is 4 digits plus a name of 50 characters, 54 in all. With the empty line, the
  // games line and the seven spare lines a record fills ten lines.
  std::string bytes = IntToStrZero(number, 4) + FixWidth(name, 50) + "\r\n\r\n" + games + "\r\n";
  for (int spare = 0; spare < 7; ++spare) bytes += "\r\n";
  return bytes;
}

std::string File(const std::vector<std::string>& records) {
  std::string bytes = "[R-0530]\r\n";
  for (const std::string& record : records) bytes += record;
  return bytes;
}

class SeriesDefinitionsTest : public RecordsTest {
 protected:
  // Passing -1 asks for a new series. SaveUserSeries puts the number it used into its first
  // argument, which is why the local copy is returned and can differ from the number passed in.
  int Save(const std::string& name, const std::vector<int>& games, int series = -1) {
    EXPECT_EQ(SaveUserSeries(series, name, games), SeriesSaveResult::kSaved) << name;
    return series;
  }
  std::vector<std::pair<std::string, std::string>> Listed() const {
    StringList numbers;
    StringList names;
    ListUserSeries(numbers, names);
    EXPECT_EQ(numbers.size(), names.size());
    std::vector<std::pair<std::string, std::string>> listed;
    // Bounded by both sizes, so lists of unequal length fail the check above without an index past
    // the shorter one.
    for (size_t i = 0; i < numbers.size() && i < names.size(); ++i) listed.emplace_back(numbers[i], names[i]);
    return listed;
  }
  static StringList Games(int series) {
    // Starts with an entry in it, so GetSeriesGames must empty the list even for a number that
    // names no series.
    StringList games{"left over"};
    GetSeriesGames(series, games);
    return games;
  }
};

}  // namespace

TEST_F(SeriesDefinitionsTest, BuiltInSeriesNameTheirGamesInOrder) {
  struct Case {
    int series;
    std::string name;
    StringList games;
  };
  const Case cases[] = {
      {1, "Adding games", {"159", "008", "005", "127"}},
      {2, "Memory games", {"201", "204", "202", "195", "205"}},
      {3, "World Tour", {"148", "105", "210", "059", "113", "237"}},
      {4, "Napoleon's games", {"240", "014", "103", "065"}},
      {5, "Klondike variations", {"000", "176", "206", "094"}},
      {6, "Freecell variations", {"001", "028", "030"}},
      {7, "Canfield variations", {"011", "114", "032", "143"}},
      {8, "Ancient games", {"177", "074", "062", "215", "239", "050"}},
      {9, "For Children", {"165", "207", "209", "085", "171"}},
      // Numbers that name no series, with and without a user file.
      {0, "", {}},
      {10, "", {}},
      {4999, "", {}},
      {10000, "", {}},
      {-1, "", {}},
  };
  // The second pass adds a user series, which must change neither the built-in answers nor the
  // empty ones, such as 4999 just below the user numbers and 10000 just above them.
  for (const bool withUserFile : {false, true}) {
    if (withUserFile) Put(kSeriesFile, File({Record(5000, "Mine", "0001")}));
    for (const Case& c : cases) {
      EXPECT_EQ(GetSeriesName(c.series), c.name) << c.series;
      EXPECT_EQ(Games(c.series), c.games) << c.series;
    }
  }
  // The same games as numbers: the texts 001, 028 and 030 lose their leading zeros.
  EXPECT_EQ(SeriesGameNumbers(6), (std::vector<int>{1, 28, 30}));
}

TEST_F(SeriesDefinitionsTest, AMissingFileHoldsNoUserSeriesAndDeletingCreatesNothing) {
  EXPECT_EQ(GetSeriesName(5000), "");
  EXPECT_TRUE(Games(5000).empty());
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(NextFreeSeriesNumber(), 5000);
  // Deleting what is not there counts as success, and it must not write an empty file on the way.
  EXPECT_TRUE(DeleteUserSeries(5000));
  EXPECT_FALSE(Exists(kSeriesFile));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(SeriesDefinitionsTest, ANewSeriesIsWrittenAsTenLinesAfterTheHeader) {
  // Each game takes four digits with no separator, so 1, 28, 30, 8001, 1 is stored as 0001 0028
  // 0030 8001 0001 run together. Order and repeats are kept.
  EXPECT_EQ(Save("My games", {1, 28, 30, 8001, 1}), 5000);
  EXPECT_EQ(Read(kSeriesFile), File({Record(5000, "My games", "00010028003080010001")}));
  EXPECT_EQ(GetSeriesName(5000), "My games");
  EXPECT_EQ(Games(5000), (StringList{"0001", "0028", "0030", "8001", "0001"}));

  // A name past 50 characters is cut; games that do not fit 4 digits are left out.
  const std::string longName(60, 'x');
  EXPECT_EQ(Save(longName, {-1, 12, 10000}), 5001);
  EXPECT_EQ(GetSeriesName(5001), std::string(50, 'x'));
  EXPECT_EQ(Games(5001), StringList{"0012"});
  EXPECT_EQ(Read(kSeriesFile), File({Record(5000, "My games", "00010028003080010001"), Record(5001, longName, "0012")}));
}

TEST_F(SeriesDefinitionsTest, DeletedNumbersAreGivenAgainAndNewRecordsGoLast) {
  Save("A", {1});
  Save("B", {2});
  Save("C", {3});
  struct Step {
    int deleted;
    int expectedNext;
  };
  // The lowest gap is given first. Once 5001 and 5000 are gone, deleting 5002 still leaves 5000 as
  // the next number, since no record is left at all.
  const Step steps[] = {{5001, 5001}, {5000, 5000}, {5002, 5000}};
  for (const Step& step : steps) {
    ASSERT_TRUE(DeleteUserSeries(step.deleted));
    EXPECT_EQ(GetSeriesName(step.deleted), "") << step.deleted;
    EXPECT_EQ(NextFreeSeriesNumber(), step.expectedNext) << step.deleted;
  }
  // A number given again belongs to a record appended at the end.
  Put(kSeriesFile, File({Record(5000, "A", "0001"), Record(5002, "C", "0003")}));
  // 5001 fills the gap between 5000 and 5002, yet its record is written after 5002: the file keeps
  // the order of saving, not of numbers.
  EXPECT_EQ(Save("D", {4}), 5001);
  EXPECT_EQ(Read(kSeriesFile), File({Record(5000, "A", "0001"), Record(5002, "C", "0003"), Record(5001, "D", "0004")}));
}

TEST_F(SeriesDefinitionsTest, EditingKeepsTheNumberThePlaceAndTheLinesPastTheGames) {
  std::string kept = Record(5001, "Second", "0002");
  kept.replace(kept.size() - 2, 0, "note");  // the last of the seven spare lines
  Put(kSeriesFile, File({Record(5000, "First", "0001"), kept, Record(5002, "Third", "0003")}));
  // Only the title and games lines may change. The note on the record's tenth line has to survive,
  // and the record must stay between its neighbours.
  EXPECT_EQ(Save("Renamed", {7, 8}, 5001), 5001);
  std::string edited = Record(5001, "Renamed", "00070008");
  edited.replace(edited.size() - 2, 0, "note");
  EXPECT_EQ(Read(kSeriesFile), File({Record(5000, "First", "0001"), edited, Record(5002, "Third", "0003")}));

  // An edited series whose record went meanwhile is stored as a new one.
  EXPECT_EQ(Save("Back", {9}, 5007), 5003);
}

TEST_F(SeriesDefinitionsTest, WhenEveryNumberIsTakenNothingIsStored) {
  std::vector<std::string> records;
  // Fills the whole user range, 5000 to 9999, which makes 5000 records.
  for (int number = 5000; number <= 9999; ++number) records.push_back(Record(number, "S" + IntToStr(number), "0001"));
  const std::string full = File(records);
  Put(kSeriesFile, full);
  // 10000, one past the last user number, is the answer when none is free.
  EXPECT_EQ(NextFreeSeriesNumber(), 10000);
  int series = -1;
  EXPECT_EQ(SaveUserSeries(series, "One more", {1}), SeriesSaveResult::kNoFreeNumber);
  EXPECT_EQ(series, -1);
  EXPECT_EQ(Read(kSeriesFile), full);
  // Editing an existing series still works.
  series = 9999;
  // An edit reuses the record's own number, so a full file does not stand in its way.
  EXPECT_EQ(SaveUserSeries(series, "Last", {2}), SeriesSaveResult::kSaved);
  EXPECT_EQ(GetSeriesName(9999), "Last");
  ASSERT_TRUE(DeleteUserSeries(7500));
  EXPECT_EQ(NextFreeSeriesNumber(), 7500);
}

TEST_F(SeriesDefinitionsTest, UserSeriesAreListedByNameIgnoringCase) {
  Save("delta", {1});
  Save("Alpha", {1});
  Save("charlie  ", {1});
  Save("Bravo", {1});
  Save("alpha two", {1});
  // The numbers show the order of saving, the places the order by name. A plain byte comparison
  // would put alpha two after Bravo, and the blanks after charlie are gone when it is listed.
  const std::vector<std::pair<std::string, std::string>> expected{
      {"5001", "Alpha"}, {"5004", "alpha two"}, {"5003", "Bravo"}, {"5002", "charlie"}, {"5000", "delta"}};
  EXPECT_EQ(Listed(), expected);
}

TEST_F(SeriesDefinitionsTest, ADamagedFileGivesWhatItStillHoldsAndTellsWhatItPassedOver) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::pair<std::string, std::string>> listed;
    StringList gamesOf5001;
    int nextFree;
    bool passedOver;  // lines or games were lost: told once, the file kept aside
  };
  const std::string a = Record(5000, "A", "0001");
  const std::string b = Record(5001, "B", "00020003");
  // Games are read in groups of four characters. 0002x0030004001 splits into 0002, x003, 0004 and
  // 001, so 0002 and 0004 stay while the bad group and the short rest are lost. Where a number
  // stands twice the first record wins, and that alone is not reported. The next free number is
  // 5000 whenever only 5001 could be read.
  const Case cases[] = {
      {"short record", File({"5000A\r\n\r\n0001\r\n", b}), {{"5000", "A"}, {"5001", "B"}}, {"0002", "0003"}, 5002,
       false},
      {"record cut before its games", File({"5000A\r\n", b}), {{"5000", "A"}, {"5001", "B"}}, {"0002", "0003"}, 5002,
       false},
      {"record cut after its empty line", File({"5000A\r\n\r\n", b}), {{"5000", "A"}, {"5001", "B"}},
       {"0002", "0003"}, 5002, false},
      {"garbage lines between", File({a, "garbage\r\n\r\n###\r\n", b}), {{"5000", "A"}, {"5001", "B"}},
       {"0002", "0003"}, 5002, true},
      {"no header", a + b, {{"5000", "A"}, {"5001", "B"}}, {"0002", "0003"}, 5002, false},
      {"bare line feeds", "[R-0530]\n5001B\n\n00020003\n", {{"5001", "B"}}, {"0002", "0003"}, 5000, false},
      {"damaged games", File({Record(5001, "B", "0002x0030004001")}), {{"5001", "B"}}, {"0002", "0004"}, 5000, true},
      {"one game number damaged", File({Record(5001, "B", "0660066X0665")}), {{"5001", "B"}}, {"0660", "0665"}, 5000,
       true},
      {"last line without break", "[R-0530]\r\n5001B\r\n\r\n0002", {{"5001", "B"}}, {"0002"}, 5000, false},
      {"cut inside a game number", "[R-0530]\r\n5001B\r\n\r\n000200", {{"5001", "B"}}, {"0002"}, 5000, true},
      {"number twice", File({b, Record(5001, "Other", "0009")}), {{"5001", "B"}}, {"0002", "0003"}, 5000, false},
      {"number out of range", File({Record(4000, "Low", "0001"), b}), {{"5001", "B"}}, {"0002", "0003"}, 5000, true},
      {"only garbage", "\x01\x02zz\r\n12\r\n", {}, {}, 5000, true},
  };
  for (const Case& c : cases) {
    Put(kSeriesFile, c.bytes);
    // Messages pile up over the cases, so each case counts from here. The three reads that follow
    // may add one message between them, not one each.
    const size_t toldBefore = MessageTexts().size();
    EXPECT_EQ(Listed(), c.listed) << c.what;
    EXPECT_EQ(Games(5001), c.gamesOf5001) << c.what;
    EXPECT_EQ(NextFreeSeriesNumber(), c.nextFree) << c.what;
    // Must stop the test on a mismatch, because the code below takes the last message as the one
    // this case caused.
    ASSERT_EQ(MessageTexts().size(), toldBefore + (c.passedOver ? 1 : 0)) << c.what;
    if (!c.passedOver) {
      // Reading alone does not rewrite a file from which nothing was lost, even if its records are
      // short or its header is absent.
      EXPECT_EQ(Read(kSeriesFile), c.bytes) << c.what;
      continue;
    }
    const std::string told = MessageTexts().back();
    EXPECT_NE(told.find((data_.Path() + "/Series.dat was damaged").toStdString()), std::string::npos) << told;
    EXPECT_EQ(LastKeptCopy(), c.bytes) << c.what;
    // What the readers gave is what the file now holds.
    EXPECT_EQ(Games(5001), c.gamesOf5001) << c.what;
    EXPECT_EQ(MessageTexts().size(), toldBefore + 1) << c.what;
  }
  // Saving writes the records it found back in their ten lines each, without
  // the stray lines between them, which are kept aside first.
  const std::string strayLines = File({"5000A\r\n\r\n0001\r\n", b, "junk 1\r\njunk 2\r\n"}) + "junk 3\r\n";
  Put(kSeriesFile, strayLines);
  const size_t toldBefore = MessageTexts().size();
  Save("C", {4});
  const std::vector<std::string> lines = platform::SplitLines(Read(kSeriesFile));
  ASSERT_EQ(lines.size(), 31u);
  EXPECT_EQ(lines[1], "5000A");
  EXPECT_EQ(lines[3], "0001");
  EXPECT_EQ(lines[11], Copy(b, 1, 54));
  EXPECT_EQ(lines[13], "00020003");
  EXPECT_EQ(lines[21], Copy(Record(5002, "C", ""), 1, 54));
  EXPECT_EQ(lines[23], "0004");
  EXPECT_EQ(Read(kSeriesFile).find("junk"), std::string::npos);
  ASSERT_EQ(MessageTexts().size(), toldBefore + 1);
  EXPECT_EQ(LastKeptCopy(), strayLines);
}

TEST_F(SeriesDefinitionsTest, DeletingASeriesEmptiesItsHiScoresOnly) {
  Save("A", {1});
  Save("B", {2});
  const std::string scores = "[Version]\r\nVersion=0300\r\n\r\n[0004]\r\n01-01=keep 4\r\n\r\n[5001]\r\n01-01=old\r\n"
                             "\r\n[5000]\r\n01-01=gone\r\n";
  Put("Series_scr.dat", scores);
  ASSERT_TRUE(DeleteUserSeries(5000));
  // Only the [5000] section goes. The built-in series 4 and the other user series keep their
  // scores, and the empty line before the removed section stays.
  EXPECT_EQ(Read("Series_scr.dat"), "[Version]\r\nVersion=0300\r\n\r\n[0004]\r\n01-01=keep 4\r\n\r\n[5001]\r\n01-01=old\r\n\r\n");
  EXPECT_EQ(Read(kSeriesFile), File({Record(5001, "B", "0002")}));
  // The list of a number with no record left is cleared too.
  ASSERT_TRUE(DeleteUserSeries(5001));
  // The record is already gone by this second call, which must still return true.
  ASSERT_TRUE(DeleteUserSeries(5001));
  EXPECT_EQ(Read("Series_scr.dat"), "[Version]\r\nVersion=0300\r\n\r\n[0004]\r\n01-01=keep 4\r\n\r\n");
  // Deleting the last series leaves the header line, not an empty or missing file.
  EXPECT_EQ(Read(kSeriesFile), "[R-0530]\r\n");

  // A damaged file holding a number twice: deleting the series takes both
  // records, so the second does not come back under the deleted number.
  Put(kSeriesFile, File({Record(5001, "B", "0002"), Record(5000, "A", "0001"), Record(5001, "Ghost", "0009")}));
  ASSERT_TRUE(DeleteUserSeries(5001));
  EXPECT_EQ(Read(kSeriesFile), File({Record(5000, "A", "0001")}));
  EXPECT_EQ(GetSeriesName(5001), "");
}

TEST_F(SeriesDefinitionsTest, AFailedWriteIsReportedAndStoresNothing) {
  // A folder where the file should be can be neither read nor replaced.
  ASSERT_TRUE(QDir(data_.Path()).mkdir(kSeriesFile));
  int series = -1;
  EXPECT_EQ(SaveUserSeries(series, "A", {1}), SeriesSaveResult::kNotWritten);
  // The caller's number stays -1 after a failed save, so it never points to a series that was not
  // stored.
  EXPECT_EQ(series, -1);
  EXPECT_FALSE(MessageTexts().empty());
}

TEST_F(SeriesDefinitionsTest, TheEditorsChecksNameTheProblem) {
  Save("Alpha", {1});
  Save("Bravo", {1});
  struct Case {
    std::string name;
    std::vector<int> games;
    int edited;
    SeriesEditProblem problem;
  };
  // Alpha is 5000 and Bravo 5001; edited is the number of the series being changed, or -1 for a
  // new one. An empty name is reported before missing games, as the case with neither shows. A
  // name clashes regardless of case and trailing blanks, but not with the edited series itself,
  // and the same game may be listed twice.
  const Case cases[] = {
      {"", {1}, -1, SeriesEditProblem::kEmptyName},
      {"   ", {1}, -1, SeriesEditProblem::kEmptyName},
      {"", {}, -1, SeriesEditProblem::kEmptyName},
      {"Charlie", {}, -1, SeriesEditProblem::kNoGames},
      {"alpha", {1}, -1, SeriesEditProblem::kNameTaken},
      {"ALPHA  ", {1}, -1, SeriesEditProblem::kNameTaken},
      {"Alpha", {1}, 5001, SeriesEditProblem::kNameTaken},  // Bravo may not take Alpha's name
      {"Alpha", {1}, 5000, SeriesEditProblem::kNone},       // Alpha keeps its own
      {"alpha", {1}, 5000, SeriesEditProblem::kNone},
      {"Charlie", {1, 1}, -1, SeriesEditProblem::kNone},
      // Built-in names belong to no user series.
      {"World Tour", {1}, -1, SeriesEditProblem::kNone},
      {"cr\rlf\nx", {1}, -1, SeriesEditProblem::kForbiddenCharacter},
      {"tab\there", {1}, 5000, SeriesEditProblem::kForbiddenCharacter},
      {"[Series]", {1}, -1, SeriesEditProblem::kForbiddenCharacter},
      {"x\x81", {1}, -1, SeriesEditProblem::kForbiddenCharacter},  // undefined in the code page
      {"Caf\xE9 games", {1}, -1, SeriesEditProblem::kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckSeriesEdit(c.name, c.games, c.edited), c.problem) << c.name << "/" << c.edited;

  // Names are compared as stored: cut to 50 characters.
  Save(std::string(50, 'z') + "tail", {1});
  // The two names differ only in case within the first 50 characters; tail and other lie beyond
  // the cut and cannot tell them apart.
  EXPECT_EQ(CheckSeriesEdit(std::string(50, 'Z') + "other", {1}, -1), SeriesEditProblem::kNameTaken);
}
