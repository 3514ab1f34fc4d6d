// The card-back editor's rules: zoom, tile, the card drawn from the framed
// part of the picture, the deck name and saving.
#include "customisation/card_back_design.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "foundation/cfg_record.h"
#include "platform/paths.h"
#include "tests/support/test_support.h"
#include "view/card_images.h"

namespace {

using namespace customize;

// Every pixel a colour of its own, so a copy shows where it came from.
QImage Numbered(int width, int height) {
  // Red and green hold the low parts of x and y, blue the rest: pixel (300, 10) becomes (44, 10,
  // 16). Without the blue part, columns 44 and 300 would look alike and a wrongly shifted copy
  // could pass.
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
  return picture;
}

TEST(CardBackDesign, ZoomTexts) {
  struct Case {
    const char* text;
    std::optional<int> percent;
    const char* shown;
  };
  // The number before the percent sign is held between 1 and 400, so 1000% becomes 400% and -5
  // becomes 1%. Blanks around it and text after the sign are ignored. Zero is refused rather than
  // raised to 1, and so is text that is not a number.
  const Case cases[] = {
      {"1000%", 400, "400%"}, {"400%", 400, "400%"}, {"50%", 50, "50%"},  {" 75 %", 75, "75%"},
      {"200%x", 200, "200%"}, {"-5", 1, "1%"},        {"0", {}, ""},       {"0%", {}, ""},
      {"abc", {}, ""},        {"", {}, ""},           {"%", {}, ""},       {"12abc%", {}, ""},
  };
  for (const Case& c : cases) {
    const std::optional<ZoomRequest> zoom = ParseZoom(c.text);
    ASSERT_EQ(zoom.has_value(), c.percent.has_value()) << c.text;
    // A refused text has no percent or shown text to compare, and reading the empty optional would
    // be undefined.
    if (!zoom) continue;
    EXPECT_EQ(zoom->percent, *c.percent) << c.text;
    EXPECT_EQ(zoom->text, c.shown) << c.text;
  }
}

TEST(CardBackDesign, ZoomScalesTheKeptPicture) {
  EXPECT_EQ(ZoomPicture(Numbered(10, 20), 50).size(), QSize(5, 10));
  EXPECT_EQ(ZoomPicture(Numbered(10, 20), 400).size(), QSize(40, 80));
  EXPECT_EQ(ZoomPicture(Numbered(3, 3), 25).size(), QSize(1, 1));  // 0.75 rounds up, never to nothing
  // 3 by 5 at 1% comes to 0.03 by 0.05, which rounds to nothing, so each side is held at 1 pixel
  // at least.
  EXPECT_EQ(ZoomPicture(Numbered(3, 5), 1).size(), QSize(1, 1));
}

TEST(CardBackDesign, TileOnlyWhereTheFrameIsNotCovered) {
  const QSize frame(71, 96);
  struct Case {
    QSize picture;
    bool canTile;
  };
  // Tiling is refused only when the picture is larger than the frame in both directions. An exact
  // fit of 71 by 96 may still be tiled, and 100 by 50 may because it is too low.
  const Case cases[] = {{{100, 120}, false}, {{72, 97}, false}, {{71, 96}, true},
                        {{100, 50}, true},   {{30, 200}, true}, {{10, 10}, true}};
  for (const Case& c : cases) EXPECT_EQ(CanTile(c.picture, frame), c.canTile) << c.picture.width() << "x" << c.picture.height();

  const QImage picture = Numbered(30, 40);
  const QImage tiled = TilePicture(picture, frame);
  // The tiled picture is twice the frame each way, whatever the size of the source. Point (61, 43)
  // lies in the third copy across and the second down, and must match source pixel (1, 3).
  EXPECT_EQ(tiled.size(), QSize(142, 192));
  for (const QPoint at : {QPoint(0, 0), QPoint(30, 0), QPoint(61, 43), QPoint(141, 191)})
    EXPECT_EQ(tiled.pixel(at), picture.pixel(at.x() % 30, at.y() % 40)) << at.x() << "," << at.y();
}

TEST(CardBackDesign, NoBorderFillsTheCardBarThreePixelsACorner) {
  const QImage work = Numbered(300, 300);
  const QColor corner(10, 20, 30);
  for (const QSize card : {QSize(71, 96), QSize(59, 80), QSize(85, 115)}) {
    const QImage back = ComposeCardBack(work, QPoint(7, 9), card, true, corner);
    ASSERT_EQ(back.size(), card);
    // Last column and last row. Each corner loses its own pixel and the two next to it along the
    // edges, twelve in all.
    const int r = card.width() - 1, b = card.height() - 1;
    const std::vector<QPoint> rounded = {{0, 0}, {1, 0}, {0, 1}, {r, 0}, {r - 1, 0}, {r, 1},
                                         {0, b}, {1, b}, {0, b - 1}, {r, b}, {r - 1, b}, {r, b - 1}};
    for (int y = 0; y < card.height(); ++y)
      for (int x = 0; x < card.width(); ++x) {
        const bool isCorner = std::find(rounded.begin(), rounded.end(), QPoint(x, y)) != rounded.end();
        // The frame's position is added to the card's coordinates, so card pixel (2, 2) comes from
        // (9, 11) in the work picture.
        const QRgb expected = isCorner ? corner.rgb() : work.pixel(x + 7, y + 9);
        ASSERT_EQ(back.pixel(x, y), expected) << card.width() << ": " << x << "," << y;
      }
  }
}

TEST(CardBackDesign, BorderBandFramesThePicture) {
  const QImage work = Numbered(200, 200);
  const QImage back = ComposeCardBack(work, QPoint(20, 30), QSize(71, 96), false, Qt::magenta);
  EXPECT_EQ(back.pixel(0, 0), QColor(Qt::magenta).rgb());
  // The band keeps the border, the picture starts 4 pixels in, at its own
  // place 4 pixels into the frame.
  EXPECT_EQ(back.pixel(35, 0), DeckBorder(QSize(71, 96)).pixel(35, 0));
  EXPECT_EQ(back.pixel(2, 50), qRgb(255, 255, 255));
  EXPECT_EQ(back.pixel(4, 4), work.pixel(24, 34));
  // The band is 4 pixels wide on each side, so on a 71 by 96 card column 66 and row 91 are the
  // last that show the picture. With the frame at (20, 30) this pixel comes from (86, 121); column
  // 67 is band again.
  EXPECT_EQ(back.pixel(66, 91), work.pixel(86, 121));
  EXPECT_EQ(back.pixel(67, 91), qRgb(255, 255, 255));
  // A picture smaller than the card leaves white where it does not reach.
  const QImage small = ComposeCardBack(Numbered(20, 20), QPoint(0, 0), QSize(71, 96), false, Qt::magenta);
  // The 20 by 20 picture ends well before this point; composing neither stretches nor repeats it.
  EXPECT_EQ(small.pixel(40, 60), qRgb(255, 255, 255));
}

TEST(CardBackDesign, DeckNamesThatCannotBeFileNames) {
  for (const char* good : {"My Deck 1", "Sea (blue)", "a.b", "x"}) EXPECT_EQ(DeckNameProblem(good), "") << good;
  EXPECT_EQ(DeckNameProblem(""), "Please fill in the field \"Deck name\"");
  // Separators, parent folders, blanks alone, control characters and dots at the end are refused,
  // while a dot inside a name, as in a.b, is fine. Only the empty name has its wording checked.
  for (const char* bad : {"../up", "..", "a/b", "a\\b", "   ", "tab\there", "back.."})
    EXPECT_NE(DeckNameProblem(bad), "") << bad;
}

class CardBackSaveTest : public ::testing::Test {
 protected:
  // The scoped folders are members, so they are in place before the configuration record is set up
  // here.
  void SetUp() override {
    InitCfgRecord(true);
    SetCfgField(cfg_field::kProgramFolder, CfgProgramFolderPrefix());
  }
  QString File(const std::string& name) const { return platform::ResolvePath(CustomCardBackPath(name)); }
  qbtest::ScopedProgramFolder program_;
  qbtest::ScopedDataFolder data_;
};

TEST_F(CardBackSaveTest, SavingAgainOverwritesOnlyTheEditorsOwnFile) {
  QImage red(71, 96, QImage::Format_RGB32), blue(71, 96, QImage::Format_RGB32);
  red.fill(Qt::red);
  blue.fill(Qt::blue);
  // lastSaved is read as well as written: it carries the name this editor saved last, and only
  // that name may be overwritten.
  std::string lastSaved, path;
  ASSERT_EQ(SaveCustomDeck("My Deck 1", red, lastSaved, path), DeckSaveResult::Saved);
  EXPECT_EQ(QString::fromStdString(path), File("My Deck 1"));
  EXPECT_EQ(SaveCustomDeck("My Deck 1", blue, lastSaved, path), DeckSaveResult::Saved);
  // Read back from disk, so the check covers the stored file and not the image in memory.
  const QImage stored(File("My Deck 1"));
  EXPECT_EQ(stored.size(), QSize(71, 96));
  EXPECT_EQ(stored.pixel(10, 10), QColor(Qt::blue).rgb());

  // Another editor (nothing saved yet) may not take the name.
  std::string otherLast;
  EXPECT_EQ(SaveCustomDeck("My Deck 1", red, otherLast, path), DeckSaveResult::NameInUse);
  EXPECT_EQ(otherLast, "");
  // The refused save must leave the file alone: it is still blue, not red.
  EXPECT_EQ(QImage(File("My Deck 1")).pixel(10, 10), QColor(Qt::blue).rgb());

  EXPECT_EQ(SaveCustomDeck("", red, lastSaved, path), DeckSaveResult::NameMissing);
  EXPECT_EQ(SaveCustomDeck("../escaped", red, lastSaved, path), DeckSaveResult::NameInvalid);
  // File("x") serves only to find the deck folder; no such deck is saved. The path checked is
  // where "../escaped" would have landed, one level up.
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(File("x")).dir().filePath("../escaped.bmp")));
  // Failed saves must not change the remembered name, or the editor would lose its right to
  // overwrite its own deck.
  EXPECT_EQ(lastSaved, "My Deck 1");
}

}  // namespace
