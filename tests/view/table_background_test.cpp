// The table background in each of its modes, and the player's own picture
// that is missing or damaged: said once, and the default green for good.
#include <QDir>
#include <gtest/gtest.h>

#include "platform/ini_file.h"
#include "platform/paths.h"
#include "tests/view/drawing_test_support.h"
#include "view/table_pictures.h"

namespace {

using qbtest::DrawnTable;

// Built afresh for each use, so a check made after a drawing call does not read through an object
// opened before that call changed the settings.
platform::IniFile CfgFile() { return platform::IniFile(CfgFilePath()); }

// QColor::rgb() sets the alpha to 0xFF, as QImage::pixel does for an RGB32 image, so whole pixels
// can be compared. A TColor keeps blue in its high byte: 0xC08020 is blue 0xC0, green 0x80, red
// 0x20.
QRgb Rgb(TColor colour) { return ToQColor(colour).rgb(); }

// An index outside the palette is no error: 15 and -3 give 0, the same as index 0.
TEST(Background, HighlightPalette) {
  EXPECT_EQ(HighlightColor(0), 0);
  EXPECT_EQ(HighlightColor(15), 0);
  EXPECT_EQ(HighlightColor(-3), 0);
  EXPECT_EQ(HighlightColor(1), 0xFF0000);
  EXPECT_EQ(HighlightColor(4), 0xDCB9FF);
  EXPECT_EQ(HighlightColor(14), 0xC0C0C0);
}

TEST(Background, DefaultGreenByTheDisplaysColours) {
  DrawnTable table;
  QImage& buffer = Pictures().backBuffer;
  // After the canvas come the mode, the colour, the preview flag, a string left empty in these
  // tests, and the fixed colour that stands in when the colour cannot be used.
  BuildBackgroundBitmap(buffer, kBackgroundDefault, 0, false, "", 0);
  EXPECT_EQ(buffer.pixel(10, 10), Rgb(0x6000));
  // A call that is no preview fills the kept background as well as the canvas passed in; later
  // corner and marker repairs read from that copy.
  EXPECT_EQ(Pictures().background.pixel(500, 700), Rgb(0x6000));
  table.host.colours = 256;
  BuildBackgroundBitmap(buffer, kBackgroundDefault, 0, false, "", 0);
  EXPECT_EQ(buffer.pixel(10, 10), Rgb(0x8000));
}

TEST(Background, ColourWithAndWithoutFade) {
  DrawnTable table;
  QImage& buffer = Pictures().backBuffer;
  // The fade is switched off first, otherwise the bottom row could come out darker than the top
  // and the two equal checks would fail.
  SetCfgField(cfg_field::kFadeBackground, "N");
  BuildBackgroundBitmap(buffer, kBackgroundColour, 0x804020, false, "", 0x123456);
  EXPECT_EQ(buffer.pixel(3, 3), Rgb(0x804020));
  EXPECT_EQ(buffer.pixel(3, buffer.height() - 1), Rgb(0x804020));
  // No colour of its own: the fixed colour.
  BuildBackgroundBitmap(buffer, kBackgroundColour, 0, false, "", 0x123456);
  EXPECT_EQ(buffer.pixel(3, 3), Rgb(0x123456));
  // The system button-face colour: the fixed colour when there is one, else
  // the button face's shade, never black.
  constexpr TColor kButtonFace = static_cast<TColor>(-2147483633LL);
  // This call and the next differ in the last argument alone: 0x123456 wins over the button face,
  // while 0 counts as no fixed colour.
  BuildBackgroundBitmap(buffer, kBackgroundColour, kButtonFace, false, "", 0x123456);
  EXPECT_EQ(buffer.pixel(3, 3), Rgb(0x123456));
  BuildBackgroundBitmap(buffer, kBackgroundColour, kButtonFace, false, "", 0);
  EXPECT_EQ(buffer.pixel(3, 3), Rgb(0xF0F0F0));
  // Faded: the colour at the top, darker towards the bottom.
  SetCfgField(cfg_field::kFadeBackground, "Y");
  BuildBackgroundBitmap(buffer, kBackgroundColour, 0xC08020, false, "", 0);
  const QColor top = buffer.pixelColor(3, 0), bottom = buffer.pixelColor(3, buffer.height() - 1);
  // The small tolerance allows for a fade that has already begun in the top row.
  EXPECT_NEAR(top.blue(), 0xC0, 2);
  EXPECT_LT(bottom.blue(), top.blue() / 2);
  EXPECT_EQ(buffer, Pictures().background);
  // Never on 256 colours.
  table.host.colours = 256;
  // The fade setting is still "Y" here, so a full-strength bottom row shows that the colour count
  // overrides it.
  BuildBackgroundBitmap(buffer, kBackgroundColour, 0xC08020, false, "", 0);
  EXPECT_EQ(buffer.pixel(3, buffer.height() - 1), Rgb(0xC08020));
}

TEST(Background, BuiltInPicturesTile) {
  DrawnTable table;
  QImage tile;
  ASSERT_TRUE(LoadResourceBitmap(tile, "B257"));
  // Brought to RGB32 so that its pixels carry the same opaque alpha as the ones they are compared
  // with.
  tile = tile.convertToFormat(QImage::Format_RGB32);
  QImage& buffer = Pictures().backBuffer;
  // With both the default and the player's own picture turned off, the number in the picture
  // setting decides: "0257" selects resource B257.
  SetCfgField(cfg_field::kDefaultBackground, "N");
  SetCfgField(cfg_field::kCustomizedBackground, "N");
  SetCfgField(cfg_field::kBackgroundPicture, "0257");
  DrawTableBackground(buffer);
  // One point in the first tile, one in a column further right and one two tiles down; x = width +
  // 5 must match column 5 of the tile.
  for (const QPoint& p : {QPoint(1, 1), QPoint(tile.width() + 5, 7), QPoint(300, 2 * tile.height() + 3)})
    EXPECT_EQ(buffer.pixel(p), tile.pixel(p.x() % tile.width(), p.y() % tile.height())) << p.x() << "," << p.y();
  // A preview paints only its own canvas.
  const QImage background = Pictures().background.copy();
  QImage preview(200, 100, QImage::Format_RGB32);
  BuildBackgroundBitmap(preview, kBackgroundDefault, 0, true, "", 0);
  EXPECT_EQ(preview.pixel(10, 10), Rgb(0x6000));
  EXPECT_EQ(Pictures().background, background);
}

TEST(Background, UserPictureOfAnyFormat) {
  DrawnTable table;
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(QColor(200, 30, 30));
  // A JPEG that calls itself ".bmp", as users' files do.
  ASSERT_TRUE(picture.save(platform::ProgramFolder() + "/Beach.bmp", "JPEG"));
  CfgFile().WriteString("Preference", "Customized_Background", "Beach");
  SetCfgField(cfg_field::kDefaultBackground, "N");
  SetCfgField(cfg_field::kCustomizedBackground, "Y");
  DrawTableBackground(Pictures().backBuffer);
  EXPECT_TRUE(table.engine.messages.Requests().empty());
  // The point lies outside the 40 by 30 picture, so it is red only if the picture covers more than
  // its own size. JPEG is lossy, hence the tolerance of 6.
  EXPECT_NEAR(Pictures().backBuffer.pixelColor(45, 35).red(), 200, 6);
}

TEST(Background, MissingOrDamagedPictureIsSaidOnceAndTheGreenStays) {
  struct Case {
    const char* name;
    bool damaged;
    std::string message;
  };
  // The message names the file as it is on this machine.
  for (const Case& c : {Case{"Gone", false, "Customized background image not found: "},
                        Case{"Broken", true, "The format of the Customized background image is not valid.\n"}}) {
    // A new table for each case, so the message count starts again.
    DrawnTable table;
    const std::string path = platform::ProgramFolder().toStdString() + "/" + c.name + ".bmp";
    if (c.damaged) qbtest::WriteAll(platform::ProgramFolder() + "/Broken.bmp", "BM this is no picture");
    CfgFile().WriteString("Preference", "Customized_Background", c.name);
    SetCfgField(cfg_field::kDefaultBackground, "N");
    SetCfgField(cfg_field::kCustomizedBackground, "Y");
    DrawTableBackground(Pictures().backBuffer);
    ASSERT_EQ(table.engine.messages.Requests().size(), 1u) << c.name;
    EXPECT_EQ(table.engine.messages.Requests()[0].text, c.message + path);
    EXPECT_EQ(Pictures().backBuffer.pixel(5, 5), Rgb(0x6000));
    EXPECT_EQ(GetCfgField(cfg_field::kDefaultBackground), "Y");
    EXPECT_EQ(CfgFile().ReadString("Preference", "Background_Def", ""), "Y");
    // The fallback "x" tells a key that was written empty from one that is absent, which would
    // read as "x".
    EXPECT_EQ(CfgFile().ReadString("Preference", "Customized_Background", "x"), "");
    // The first drawing has switched the settings to the default, so this one has no picture left
    // to complain about.
    DrawTableBackground(Pictures().backBuffer);
    EXPECT_EQ(table.engine.messages.Requests().size(), 1u) << "told once only";
  }
}

}  // namespace
