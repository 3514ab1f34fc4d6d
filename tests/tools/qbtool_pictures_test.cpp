/*
 * Checks qbtool's game pictures from two sides: the picture names it lists against its list of
 * games, and one freshly drawn picture by its pixels. Both tests run the tool as a separate
 * process and judge its output, the second through the files written to a temporary folder.
 */
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

#include "tests/support/qbtool_run.h"

using qbtest::RunQbtool;
using qbtest::ToolRun;

namespace {

// The multiline option lets ^ and $ match at every line. The pattern needs one capture group, and
// the set makes printing order and repeats irrelevant.
std::set<QString> Matches(const QString& text, const QString& pattern) {
  std::set<QString> found;
  const QRegularExpression expression(pattern, QRegularExpression::MultilineOption);
  for (auto m = expression.globalMatch(text); m.hasNext();) found.insert(m.next().captured(1));
  return found;
}

}  // namespace

TEST(QbtoolPictures, TheLibraryHoldsAPictureOfEveryListedGameAndNoOther) {
  const ToolRun games = RunQbtool({"games"});
  ASSERT_EQ(games.exitCode, 0);
  std::set<QString> numbers;
  // Game numbers are listed with three digits but pictures carry four, so 001 becomes 0001 to
  // match GAME0001.
  for (const QString& n : Matches(games.out, QStringLiteral(R"(^(\d{3})\s)"))) numbers.insert("0" + n);
  // Without this floor, two empty sets would compare equal and the test would pass on nothing.
  ASSERT_GT(numbers.size(), 100u);
  const ToolRun resources = RunQbtool({"resources", "--only", "^GAME"});
  ASSERT_EQ(resources.exitCode, 0);
  EXPECT_EQ(Matches(resources.out, QStringLiteral(R"(^BITMAP GAME(\d{4})$)")), numbers);
}

TEST(QbtoolPictures, OneGameIsDrawnIntoTheChoosersFrame) {
  QTemporaryDir dir;
  const QString library = QStringLiteral(QB_BIN_DIR "/QBY.RGF");
  const ToolRun run = RunQbtool({"pictures", "--library", library, "--out", dir.filePath("games"), "--qrc",
                                 dir.filePath("games.qrc"), "--only", "1"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  const QImage picture(dir.filePath("games/GAME0001.png"));
  ASSERT_FALSE(picture.isNull());
  EXPECT_LE(picture.width(), 300);
  EXPECT_LE(picture.height(), 185);
  // Fitted: one side fills the frame.
  EXPECT_TRUE(picture.width() == 300 || picture.height() == 185) << picture.width() << "x" << picture.height();
  // The top-left pixel is the table's green, the chooser's transparent colour;
  // the cards make up a good part of the rest.
  const QRgb ground = picture.pixel(0, 0);
  // The margin rules out white, grey and black, whose green does not exceed their red.
  EXPECT_GT(qGreen(ground), qRed(ground) + 40);
  int other = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) other += picture.pixel(x, y) != ground;
  // A blank picture counts 0 here; one of 300x185 needs more than 11100 pixels that differ from
  // the corner.
  EXPECT_GT(other, picture.width() * picture.height() / 5);
  QFile qrc(dir.filePath("games.qrc"));
  ASSERT_TRUE(qrc.open(QIODevice::ReadOnly));
  EXPECT_TRUE(qrc.readAll().contains("<file alias=\"BITMAP/GAME0001\" threshold=\"100\">games/GAME0001.png</file>"));

  // This call leaves out --qrc and --only, and must be refused with exit code 2.
  const ToolRun bad = RunQbtool({"pictures", "--library", library, "--out", dir.filePath("x")});
  EXPECT_EQ(bad.exitCode, 2);
}
