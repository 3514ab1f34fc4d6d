#include "catalogue/custom_games_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <random>

#include "catalogue/custom_game_names.h"
#include "engine/main_game.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/kill_points.h"
#include "tests/support/test_support.h"

namespace {

using qbtest::CustomGamesFile;
using qbtest::EngineTable;

std::string FixtureBytes(const char* name) {
  std::string bytes;
  EXPECT_TRUE(platform::ReadFileBytes(QStringLiteral(QB_FIXTURES_DIR "/custom_games/") + name, bytes));
  return bytes;
}

std::string DataFile(const EngineTable& table, const char* name) {
  std::string bytes;
  platform::ReadFileBytes(table.data.Path() + "/" + name, bytes);
  return bytes;
}

std::vector<int> Numbers(const ::CustomGamesFile& file) {
  std::vector<int> numbers;
  for (const CustomGameRecord& record : file.Records()) numbers.push_back(record.number);
  return numbers;
}

std::vector<qbtest::CustomGameEntry> Games(std::initializer_list<int> numbers) {
  std::vector<qbtest::CustomGameEntry> games;
  for (int number : numbers) games.push_back({number, "Game " + IntToStr(number), 0, "001001"});
  return games;
}

TEST(CustomGamesFile, DamagedFileLoadsWhatItCanAndIsWrittenBackSound) {
  EngineTable table;
  const std::string damaged = FixtureBytes("damaged_gam_cust.dat");
  table.data.Write("GAM_CUST.DAT", damaged);
  ::CustomGamesFile file;
  ASSERT_TRUE(file.Load());
  EXPECT_TRUE(file.NeedsRepair());
  // Found by their first lines wherever they stand: the record that lost
  // lines, the LF-ended one, the one without a rule line and the cut-off last
  // one; not the broken line, the second 8002, the number below 8000 nor the
  // record based on a customised game.
  ASSERT_EQ(Numbers(file), (std::vector<int>{8000, 8002, 8004, 8003}));
  EXPECT_EQ(file.Records()[0].name, "Short Record");
  EXPECT_EQ(file.Records()[0].ruleLine, "003003201004" "00003");
  EXPECT_EQ(file.Records()[1].name, "Whole Record");
  EXPECT_EQ(file.Records()[1].base, 5);
  EXPECT_EQ(file.Records()[1].ruleLine, "001-010-1-01-1-01");
  EXPECT_EQ(file.Records()[2].ruleLine, "");
  EXPECT_EQ(file.Records()[3].ruleLine, "003-01");
  // The engine reads the same records.
  int base = -1;
  std::string rules;
  GetCustomGameBase(8003, base, rules);
  EXPECT_EQ(base, 5);
  EXPECT_EQ(rules, "003-01");
  EXPECT_EQ(MainGame().GetGameNameByNumber(8002), "Whole Record");

  ASSERT_TRUE(file.Save());
  // The damaged file is kept beside the mended one, byte for byte.
  EXPECT_EQ(DataFile(table, "GAM_CUST.DAT.bad"), damaged);
  const std::string written = DataFile(table, "GAM_CUST.DAT");
  const StringList lines = platform::SplitLines(written);
  ASSERT_EQ(lines.size(), 1u + 4 * 30);
  EXPECT_EQ(lines[0], "[R-0301]");
  EXPECT_EQ(lines[1], "8000" + FixWidth("Short Record", 50) + "0000");
  EXPECT_EQ(lines[2], "003003201004" "00003");
  EXPECT_EQ(lines[31], "8002" + FixWidth("Whole Record", 50) + "0005");
  EXPECT_EQ(lines[91], "8003" + FixWidth("Last Record", 50) + "0005");
  for (size_t i = 3; i < 31; ++i) EXPECT_EQ(lines[i], "") << i;
  EXPECT_EQ(written, platform::JoinLinesCrLf(lines));  // every line ends in CR LF
  // Read again, the sound file needs nothing and holds the same records.
  ::CustomGamesFile again;
  ASSERT_TRUE(again.Load());
  EXPECT_FALSE(again.NeedsRepair());
  EXPECT_EQ(Numbers(again), Numbers(file));
  ASSERT_TRUE(again.Save());
  EXPECT_EQ(DataFile(table, "GAM_CUST.DAT"), written);
}

// Lines lost, added, doubled or cut anywhere, and LF endings: whatever was
// read is written back as a sound file that reads the same and needs nothing.
TEST(CustomGamesFile, AnyDamageIsWrittenBackAsASoundFileThatReadsTheSame) {
  EngineTable table;
  const StringList sound = platform::SplitLines(CustomGamesFile(
      {{8000, "One", 0, "003003201004" "00003"}, {8001, "Two", 5, "001-01"}, {8003, "Three", 0, "0010002"},
       {8002, "Four", 5, ""}, {8007, "Five", 0, "104000302002" "02000"}}));
  std::mt19937 random(30);
  auto pick = [&random](size_t n) { return static_cast<size_t>(random() % std::max<size_t>(n, 1)); };
  for (int round = 0; round < 150; ++round) {
    StringList lines = sound;
    for (int edit = 1 + static_cast<int>(pick(6)); edit > 0 && !lines.empty(); --edit) {
      const size_t at = pick(lines.size());
      switch (pick(4)) {
        case 0: lines.erase(lines.begin() + static_cast<long>(at)); break;
        case 1: lines.insert(lines.begin() + static_cast<long>(at), "stray " + IntToStr(round)); break;
        case 2: lines.insert(lines.begin() + static_cast<long>(at), lines[at]); break;
        default: lines[at] = Copy(lines[at], 1, static_cast<int>(pick(lines[at].size() + 1))); break;
      }
    }
    std::string bytes;
    for (const std::string& line : lines) bytes += line + (round % 2 ? "\n" : "\r\n");
    table.data.Write("GAM_CUST.DAT", bytes);
    ::CustomGamesFile damaged;
    ASSERT_TRUE(damaged.Load());
    ASSERT_TRUE(damaged.Save()) << round;
    ::CustomGamesFile mended;
    ASSERT_TRUE(mended.Load());
    EXPECT_FALSE(mended.NeedsRepair()) << round;
    EXPECT_EQ(mended.Records(), damaged.Records()) << round;
    for (const CustomGameRecord& record : mended.Records()) {
      EXPECT_GE(record.number, 8000) << round;
      EXPECT_EQ(mended.Find(record.number), &record) << round;  // one record a number
    }
  }
}

TEST(CustomGamesFile, NewNumberIsTheLowestFreeOne) {
  EngineTable table;
  ::CustomGamesFile file;
  ASSERT_TRUE(file.Load());
  EXPECT_FALSE(file.Exists());
  EXPECT_EQ(file.NextFreeNumber(), 8000);
  struct Case {
    std::initializer_list<int> taken;
    int next;
  };
  const Case cases[] = {
      {{8000, 8001, 8002, 8003, 8004}, 8005},
      {{8000, 8001, 8003, 8004}, 8002},  // a gap left by a deleted game is used again
      {{8004, 8001}, 8000},
      {{8000, 9999}, 8001},
  };
  for (const Case& c : cases) {
    table.data.Write("GAM_CUST.DAT", CustomGamesFile(Games(c.taken)));
    ASSERT_TRUE(file.Load());
    EXPECT_EQ(file.NextFreeNumber(), c.next) << c.next;
  }
  // Every number taken: none is offered.
  std::vector<qbtest::CustomGameEntry> all;
  for (int n = 8000; n <= 9999; ++n) all.push_back({n, "G" + IntToStr(n), 0, "001001"});
  table.data.Write("GAM_CUST.DAT", CustomGamesFile(all));
  ASSERT_TRUE(file.Load());
  EXPECT_EQ(file.NextFreeNumber(), -1);
}

TEST(CustomGamesFile, FirstSaveCreatesHeaderAndOneRecordOfThirtyLines) {
  EngineTable table;
  ::CustomGamesFile file;
  ASSERT_TRUE(file.Load());
  file.Add({8000, "My Klondike", 0, "003003201004" "00003"});
  ASSERT_TRUE(file.Save());
  EXPECT_FALSE(QFile::exists(table.data.Path() + "/GAM_CUST.DAT.bad"));  // nothing was mended
  EXPECT_EQ(DataFile(table, "GAM_CUST.DAT"), CustomGamesFile({{8000, "My Klondike", 0, "003003201004" "00003"}}));
}

// Adding or removing a game changes a sound file, but damages nothing: no
// damaged copy is kept, not even after several edits of one loaded file.
TEST(CustomGamesFile, EditsOfASoundFileKeepNoDamagedCopy) {
  EngineTable table;
  const std::vector<qbtest::CustomGameEntry> two = {{8000, "One", 0, "001-01"}, {8001, "Two", 5, "003-01"}};
  struct Case {
    const char* what;
    std::function<void(::CustomGamesFile&)> edit;
    std::vector<int> after;
  };
  const Case cases[] = {
      {"a game removed", [](::CustomGamesFile& f) { f.Remove(8000); }, {8001}},
      {"a second game added", [](::CustomGamesFile& f) { f.Add({8002, "Three", 0, "001-01"}); }, {8000, 8001, 8002}},
      {"added, saved, removed",
       [](::CustomGamesFile& f) {
         f.Add({8002, "Three", 0, "001-01"});
         ASSERT_TRUE(f.Save());
         f.Remove(8001);
       },
       {8000, 8002}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    table.data.Write("GAM_CUST.DAT", CustomGamesFile(two));
    ::CustomGamesFile file;
    ASSERT_TRUE(file.Load());
    EXPECT_FALSE(file.NeedsRepair());
    c.edit(file);
    EXPECT_FALSE(file.NeedsRepair());
    ASSERT_TRUE(file.Save());
    EXPECT_FALSE(QFile::exists(table.data.Path() + "/GAM_CUST.DAT.bad"));
    ::CustomGamesFile again;
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(Numbers(again), c.after);
  }
}

TEST(CustomGamesFile, AFileThatCannotBeWrittenIsNamedByItsRealPath) {
  EngineTable table;
  ::CustomGamesFile file;
  ASSERT_TRUE(file.Load());
  file.Add({8000, "My Klondike", 0, "003003201004" "00003"});
  std::string error;
  {
    qbtest::ScopedFileSizeLimit fullDisk(0);
    EXPECT_FALSE(file.Save(&error));
  }
  const std::string path = (table.data.Path() + "/GAM_CUST.DAT").toStdString();
  EXPECT_EQ(error.rfind("Cannot write file " + path + ": ", 0), 0u) << error;
  EXPECT_FALSE(QFileInfo::exists(table.data.Path() + "/GAM_CUST.DAT"));
}

TEST(CustomGamesFile, UnreadableFileIsReportedAndLeftAsItWas) {
  EngineTable table;
  // A folder where the file should be: it can be neither read nor replaced.
  ASSERT_TRUE(QDir(table.data.Path()).mkpath("GAM_CUST.DAT"));
  ::CustomGamesFile file;
  EXPECT_FALSE(file.Load());
  ASSERT_FALSE(table.messages.Requests().empty());
  // The real file, not the program's own spelling of it.
  const std::string told = "Cannot open file " + (table.data.Path() + "/GAM_CUST.DAT").toStdString();
  EXPECT_EQ(table.messages.Requests().back().text, told);
  std::string error;
  EXPECT_FALSE(file.Load(&error));  // told to the caller, not shown
  EXPECT_EQ(error, told);
  EXPECT_EQ(table.messages.Requests().size(), 1u);
  EXPECT_TRUE(QFileInfo(table.data.Path() + "/GAM_CUST.DAT").isDir());
}

TEST(CustomGameNames, NewNameIsTrimmedLongEnoughUniqueAndSafe) {
  EngineTable table;
  table.data.Write("GAM_CUST.DAT", CustomGamesFile({{8000, "Mine", 0, "001001"}}));
  const StringList taken = ExistingGameNames();
  EXPECT_EQ(taken, (StringList{"Alpha", "Beta Game", "Mine"}));
  const std::string tooShort = "Please enter at least 3 characters.";
  const std::string exists = "This game name already exists.";
  const std::string forbidden = "A game name cannot contain any of the characters \\/:*?\"<>|[]=.";
  // Each name with its problem (empty: accepted).
  const std::pair<std::string, std::string> cases[] = {
      {"New Game", ""},
      {"  Spaced Out  ", ""},
      {"abc", ""},
      {std::string(50, 'x'), ""},
      {"ab", tooShort},
      {"  ab   ", tooShort},  // blanks do not count
      {"     ", tooShort},
      {std::string(51, 'x'), "Please enter at most 50 characters."},
      {"alpha", exists},
      {" BETA GAME ", exists},
      {"mINE", exists},  // a customised game's name
      {"Half/Half", forbidden},
      {"C:ards", forbidden},
      {"Tab\there", forbidden},
      {"[Section]", forbidden},
      {"key=value", forbidden},
      {"Quote\"d", forbidden},
  };
  for (const auto& [name, problem] : cases) EXPECT_EQ(NewGameNameProblem(name, taken), problem) << name;
  // Letters beyond ASCII match without regard to case too.
  EXPECT_EQ(NewGameNameProblem("\xC9lan", {"\xE9lan"}), exists);
}

}  // namespace

// A customised game saved by the rule customiser's OK, killed at each
// rewrite: the file holds the games before it or exactly what an
// uninterrupted save leaves.
TEST(CustomGamesFile, ANewGameKilledAtAnyRewriteLeavesTheFileBeforeOrAfterIt) {
  EngineTable table;
  table.data.Write("GAM_CUST.DAT", qbtest::CustomGamesFile(Games({8000, 8002})));
  const std::string before = DataFile(table, "GAM_CUST.DAT");
  auto addGame = [] {
    ::CustomGamesFile file;
    if (!file.Load()) return;
    file.Add({file.NextFreeNumber(), "Saved Now", 0, "001001"});
    file.Save();
  };
  addGame();
  const std::string after = DataFile(table, "GAM_CUST.DAT");
  ASSERT_NE(before, after);
  const int kills = qbtest::KillAtEachRewrite(
      [&] { qbtest::WriteAll(table.data.Path() + "/GAM_CUST.DAT", before); }, addGame, [&](int at) {
        const std::string now = DataFile(table, "GAM_CUST.DAT");
        EXPECT_TRUE(now == before || now == after) << "killed at rewrite " << at;
      });
  EXPECT_GE(kills, 1);
}
