/*
 * Checks that at most one bookmark file exists and that reading follows the latest successful
 * write. The write, read and delete functions share the current file's name, which is empty when
 * there is no bookmark. A failed write must leave that name and its file alone.
 */
#include "shell/bookmark_file.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include "foundation/cfg_record.h"
#include "tests/shell/saved_game_test_support.h"

namespace {

using qbtest::SavedGameFixture;

class BookmarkFileTest : public ::testing::Test {
 protected:
  // The current name outlives a test, so it is cleared here for the next one.
  void TearDown() override { DeleteBookmarkFile(); }
  static bool Exists(const std::string& name) { return QFileInfo::exists(QString::fromStdString(name)); }
  qbtest::SavedGameTable table_;
};

TEST_F(BookmarkFileTest, OnlyTheNewestBookmarkStaysOnDisk) {
  EXPECT_EQ(ReadBookmark().error, "File not found: ");
  ASSERT_TRUE(WriteBookmark(qbtest::FixtureGame()));
  const std::string first = BookmarkFileName();
  EXPECT_NE(QFileInfo(QString::fromStdString(first)).fileName().indexOf("~so"), -1);
  EXPECT_TRUE(Exists(first));

  SavedGame later = qbtest::FixtureGame();
  // A changed score tells the second bookmark's contents from the first's.
  later.score = 40;
  ASSERT_TRUE(WriteBookmark(later));
  const std::string second = BookmarkFileName();
  EXPECT_NE(second, first);
  EXPECT_FALSE(Exists(first));
  const SavedGameDecodeResult read = ReadBookmark();
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.game->score, 40);

  DeleteBookmarkFile();
  EXPECT_FALSE(Exists(second));
  EXPECT_EQ(BookmarkFileName(), "");
}

TEST_F(BookmarkFileTest, FailedBookmarkKeepsTheOneBefore) {
  ASSERT_TRUE(WriteBookmark(qbtest::FixtureGame()));
  const std::string first = BookmarkFileName();
  std::string error;
  {
    // The limit of 100 bytes makes the write fail partway; the braces lift it before the old
    // bookmark is read.
    qbtest::ScopedFileSizeLimit limit(100);
    EXPECT_FALSE(WriteBookmark(qbtest::FixtureGame(), &error));
  }
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(BookmarkFileName(), first);
  EXPECT_TRUE(ReadBookmark().ok());
}

TEST_F(BookmarkFileTest, VanishedBookmarkFileIsNotFound) {
  ASSERT_TRUE(WriteBookmark(qbtest::FixtureGame()));
  const std::string name = BookmarkFileName();
  QFile::remove(QString::fromStdString(name));
  EXPECT_EQ(ReadBookmark().error, "File not found: " + name);
}

}  // namespace
