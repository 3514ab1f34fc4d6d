/*
 * Checks the "resources" command of qbtool through its text listing, its name filter, the picture
 * sheet it writes and its exit code for an absent library.
 */
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/qbtool_run.h"

using qbtest::RunQbtool;
using qbtest::ToolRun;

TEST(QbtoolResources, ListsEveryKindOfName) {
  const ToolRun run = RunQbtool({"resources"});
  ASSERT_EQ(run.exitCode, 0);
  // The newline in each expected string pins the end of the name, so a longer name with the same
  // start does not pass.
  for (const char* line : {"BITMAP CB004H\n", "BITMAP card_hearts\n", "CURSOR CUR_LEFT_HAND2B\n", "WAVE Hi-Scor\n"})
    EXPECT_TRUE(run.out.contains(line)) << line;
  EXPECT_FALSE(run.out.contains("_tmp_stop_"));
}

TEST(QbtoolResources, OnlyKeepsMatchingNames) {
  const ToolRun run = RunQbtool({"resources", "--only", "^db0[01]"});
  ASSERT_EQ(run.exitCode, 0);
  // One line per name: 9 from DB001 to DB009 and 10 from DB010 to DB019. The lower-case pattern
  // has to match these upper-case names.
  EXPECT_EQ(run.out.count('\n'), 19) << run.out.toStdString();  // DB001-DB019
}

TEST(QbtoolResources, SheetShowsThePictures) {
  QTemporaryDir dir;
  const QString sheet = dir.filePath("sheet.png");
  const ToolRun run = RunQbtool({"resources", "--only", "^CB001H$", "--sheet", sheet});
  ASSERT_EQ(run.exitCode, 0);
  const QImage image(sheet);
  ASSERT_FALSE(image.isNull());
  // The one suit picture (355 x 288) and its name fit, with a margin.
  EXPECT_GE(image.width(), 355);
  EXPECT_GE(image.height(), 288);
  // Leaves at most 44 pixels beside the 355 of the picture.
  EXPECT_LT(image.width(), 400);
}

TEST(QbtoolResources, MissingLibraryIsReported) {
  QTemporaryDir dir;
  const ToolRun run = RunQbtool({"resources", "--library", dir.filePath("NONE.RGF")});
  EXPECT_EQ(run.exitCode, 1);
}
