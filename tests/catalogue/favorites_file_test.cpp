/*
 * Checks how the favourites tree is kept in the settings file: saving, reading back, taking over
 * the older section and drawing a random favourite. Tests either save a list and look at the
 * stored text, or write raw text and look at the entries read from it. An EngineTable must be
 * alive in each test, as it supplies the data folder and the games that names and numbers are
 * looked up in. The last test stops a change at its rewrites and accepts the old or the new file,
 * nothing between.
 */
#include "catalogue/favorites_file.h"

#include <functional>
#include <gtest/gtest.h>

#include "foundation/shared_random.h"
#include "platform/ini_file.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/kill_points.h"

namespace {

using qbtest::EngineTable;

// A key that is absent and a key with an empty value both come back as "", which is what the check
// for a removed entry relies on.
std::string Value(const std::string& key) {
  return platform::IniFile("DATA\\Cfg.dat").ReadString(kFavoritesSection, key, "");
}

TEST(FavoritesFile, SavedTreeWritesLevelsCodesAndPaddedNames) {
  EngineTable table;
  // Five entries go in first so that the list of four saved next has a leftover, Game0004, to
  // clear away.
  ASSERT_TRUE(WriteFavoriteEntries({{2, 3, "stale"}, {1, 0, "stale"}, {1, 0, "stale"}, {1, 0, "stale"},
                                    {1, 0, "stale"}}));
  // A new folder holding games 5 and 12, then game 7 at top level.
  const std::vector<FavoriteEntry> entries = {
      {1, kNewFavoriteFolderCode, "Evening"}, {2, 5, "Beta Game"}, {2, 12, "Twelve"}, {1, 7, "Seven"}};
  ASSERT_TRUE(WriteFavoriteEntries(entries));
  // Two characters of level, four of code, then the name filled to 50. The folder code is
  // negative, and its sign takes one of the four places: -10 becomes "-010".
  EXPECT_EQ(Value("Game0000"), "01-010" + FixWidth("Evening", 50));
  EXPECT_EQ(Value("Game0001"), "020005" + FixWidth("Beta Game", 50));
  EXPECT_EQ(Value("Game0002"), "020012" + FixWidth("Twelve", 50));
  EXPECT_EQ(Value("Game0003"), "010007" + FixWidth("Seven", 50));
  // The section is rewritten whole: no entry of the longer old list is left.
  EXPECT_EQ(Value("Game0004"), "");
  EXPECT_EQ(ReadFavoriteEntries(), entries);
  // A name longer than the field is cut at 50.
  ASSERT_TRUE(WriteFavoriteEntries({{1, 0, std::string(60, 'x')}}));
  // 2 for the level, 4 for the code and 50 for the name make 56.
  EXPECT_EQ(Value("Game0000").size(), 56u);
}

TEST(FavoritesFile, MalformedEntriesAreSkippedAndTheRestRead) {
  EngineTable table;
  table.data.Write("Cfg.dat", "[Favorite Games]\r\nGame0000=0100x5Bad code\r\nGame0001=ZZ0005Bad level\r\n"
                              "Game0002=010005" + FixWidth("Beta Game", 50) + "\r\nGame0003=0\r\n"
                              "Game0004=02-011Folder\r\n");
  // Entries 0, 1 and 3 fail on the code, the level and the length, yet reading goes on past them.
  // The padding of "Beta Game" is gone, and the unpadded "Folder" is accepted too.
  EXPECT_EQ(ReadFavoriteEntries(), (std::vector<FavoriteEntry>{{1, 5, "Beta Game"}, {2, -11, "Folder"}}));
}

TEST(FavoritesFile, OldSectionIsAppendedAfterTheCurrentEntries) {
  EngineTable table;
  table.data.Write("Cfg.dat", "[Favourite Games]\r\nGame000=Beta Game\r\nGame001=No Such Game\r\nGame002=alpha\r\n"
                              "[Favorite Games]\r\nGame0000=010000" + FixWidth("Alpha", 50) + "\r\n");
  platform::IniFile cfg("DATA\\Cfg.dat");
  MigrateFavouritesSection(cfg);
  // Old entries hold names alone, so each is looked up: "No Such Game" is dropped, "alpha" finds
  // game 0 in spite of its case and keeps its spelling. It is added although game 0 is already
  // listed.
  EXPECT_EQ(ReadFavoriteEntries(),
            (std::vector<FavoriteEntry>{{1, 0, "Alpha"}, {1, 5, "Beta Game"}, {1, 0, "alpha"}}));
  EXPECT_FALSE(cfg.SectionExists(kOldFavouritesSection));
}

TEST(FavoritesFile, RandomFavoriteSkipsFoldersAndGamesThatAreGone) {
  EngineTable table;
  table.data.Write("Cfg.dat", "[Favorite Games]\r\nGame0000=01-010Folder\r\nGame0001=020005Beta Game\r\n"
                              "Game0002=010777Deleted\r\nGame0003=018004Old custom\r\n");
  // Draws the last index. Were the folder, 777 or 8004 counted as candidates, the draw would land
  // on 8004, the last entry, instead of 5.
  ScopedRandomSource last([](int range) { return range - 1; });
  EXPECT_EQ(PickRandomFavoriteGame(), 5);
  // Folders alone count as no favourite.
  ASSERT_TRUE(WriteFavoriteEntries({{1, -10, "Empty"}, {1, 777, "Deleted"}}));
  EXPECT_EQ(PickRandomFavoriteGame(), -1);
}

}  // namespace

// A damaged file may hold a key twice; only its first line is read. Saving a
// list must leave exactly that list: a second line of a key the save takes
// out must not come to light as an entry.
TEST(FavoritesFile, ASavedListIsReadBackWhateverKeysTheFileHeldTwice) {
  const std::string beta = "020005" + FixWidth("Beta Game", 50);
  const std::string twelve = "020012" + FixWidth("Twelve", 50);
  struct Case {
    const char* what;
    std::string section;
    std::vector<FavoriteEntry> saved;
  };
  // In the first case saving fills Game0000, so a Game0001 left behind would at once be read as a
  // second entry. In the second, taking out one Game0001 line would uncover the other, and the
  // third does the same with Game0000.
  const Case cases[] = {
      {"an entry added after a list that stops before a doubled key",
       "Game0001=" + twelve + "\r\nGame0001=020012Fre=0000000000007\r\n", {{1, 12, "Freecell"}}},
      {"a shorter list over a doubled last key",
       "Game0000=" + beta + "\r\nGame0001=" + twelve + "\r\nGame0001=" + beta + "\r\n", {{2, 5, "Beta Game"}}},
      {"an empty list over a doubled first key", "Game0000=" + beta + "\r\nGame0000=" + twelve + "\r\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EngineTable table;
    table.data.Write("Cfg.dat", "[Favorite Games]\r\n" + c.section + "[Preference]\r\nx=1\r\n");
    ASSERT_TRUE(WriteFavoriteEntries(c.saved));
    EXPECT_EQ(ReadFavoriteEntries(), c.saved);
    // The section after the favourites must come through the rewrite unchanged.
    EXPECT_EQ(platform::IniFile("DATA\\Cfg.dat").ReadSectionValues("Preference"), (std::vector<std::string>{"x=1"}));
  }
}

TEST(FavoritesFile, AKillWhileTheFavoritesAreWrittenLeavesTheOldOrTheNewFile) {
  EngineTable table;
  const QString folder = table.data.Path();
  const std::string longList = "[Preference]\r\nGame=12\r\n[Favorite Games]\r\nGame0000=010005" +
                               FixWidth("Beta Game", 50) + "\r\nGame0001=010012" + FixWidth("Twelve", 50) +
                               "\r\nGame0002=010007" + FixWidth("Seven", 50) + "\r\n[Users]\r\nUser001=Anna\r\n";
  const struct {
    const char* what;
    std::string cfg;
    std::function<void()> change;
  } cases[] = {
      {"a shorter list saved", longList, [] { WriteFavoriteEntries({{1, 7, "Seven"}}); }},
      {"the old section migrated",
       "[Favourite Games]\r\nGame000=Beta Game\r\nGame001=alpha\r\n[Favorite Games]\r\nGame0000=010000" +
           FixWidth("Alpha", 50) + "\r\n",
       [] {
         // Opened inside the change, so that every run starts from the file as just restored.
         platform::IniFile cfg("DATA\\Cfg.dat");
         MigrateFavouritesSection(cfg);
       }},
  };
  for (const auto& c : cases) {
    const qbtest::FolderFiles before{{"Cfg.dat", c.cfg}};
    qbtest::RestoreFolder(folder, before);
    // One undisturbed run gives the finished state that the interrupted runs are compared with.
    c.change();
    const qbtest::FolderFiles after = qbtest::SnapshotFolder(folder);
    // If the change did nothing, both accepted states would be the same and the check below would
    // prove little.
    ASSERT_NE(after, before) << c.what;
    const int kills = qbtest::KillAtEachRewrite(folder, before, c.change, [&](int at) {
      const qbtest::FolderFiles now = qbtest::SnapshotFolder(folder);
      EXPECT_TRUE(now == before || now == after) << c.what << ", killed at rewrite " << at << ":\n" << now.at("Cfg.dat");
    });
    // Without at least one kill the check above would not have run at all.
    EXPECT_GE(kills, 1) << c.what;
  }
}
