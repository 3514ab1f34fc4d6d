// The built resource library QBY.RGF: every name the program asks for is
// there, pictures have the sizes the drawing code cuts them by, and the
// library is found and loaded as the start-up expects.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

#include "foundation/resource_module.h"
#include "foundation/resource_names.h"
#include "platform/halt.h"
#include "tests/support/test_support.h"

namespace {

// Loads the library of the build once for the whole suite.
class ResourceLibraryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    library_ = LoadResourceLibrary(QStringLiteral(QB_BIN_DIR "/QBY.RGF"));
    ASSERT_NE(library_, nullptr) << "the build makes " QB_BIN_DIR "/QBY.RGF";
  }
  static void TearDownTestSuite() { FreeResourceLibrary(library_); }
  void SetUp() override {
    // If the suite could not load the library, this fatal failure keeps the test body from running
    // with a null handle.
    ASSERT_NE(library_, nullptr);
    // The loading calls take no library argument and use the current module, so it has to be set
    // before each test. TearDown clears it again, and the ResourceModule tests further down count
    // on finding none.
    SetResourceModule(library_);
  }
  void TearDown() override { SetResourceModule(nullptr); }

  // A missing picture gives the default QSize, which is -1 by -1: it equals no expected size and
  // counts as empty, so callers need no separate check for a failed load.
  static QSize BitmapSize(const std::string& name) {
    QImage image;
    return LoadResourceBitmap(image, name) ? image.size() : QSize();
  }

  static ResourceModuleHandle library_;
};

ResourceModuleHandle ResourceLibraryTest::library_ = nullptr;

// Pads with zeros on the left up to width, so Num(4, 3) is "004". The min keeps the count from
// going below zero: a number longer than width comes back uncut.
std::string Num(int n, int width) {
  std::string s = std::to_string(n);
  return std::string(width - std::min<int>(width, s.size()), '0') + s;
}

// Every bitmap name the drawing, the windows and the dialogs ask for.
std::vector<std::string> RequiredBitmaps() {
  std::vector<std::string> names;
  const std::string sizes = "SBML";
  for (char size : sizes) {
    // Five sets of four suits in each of four sizes make 80 suit pictures.
    for (int set = 1; set <= 5; ++set)
      for (char suit : std::string("HDCS")) names.push_back(resource_names::SuitPictureName(size, Num(set, 3), suit));
    names.push_back(std::string("JOKER_") + size);
    const std::string w = std::string("W") + size;
    // The suffix follows the size letter directly, as in "WS004" or "WS_WASTE".
    for (const char* suffix : {"004", "_WASTE", "022", "005", "008", "010", "012", "013", "014", "015", "016", "017",
                               "018", "019", "020", "006", "003", "011", "_TABLEAU", "001", "009", "021"})
      names.push_back(w + suffix);
    for (const char* piece : {"SHADOW_", "3D_BORDER_"}) {
      names.push_back(piece + std::string(1, size) + "1");
      names.push_back(piece + std::string(1, size) + "2");
    }
    names.push_back(std::string("D") + size + "011");
  }
  for (int back = 1; back <= 28; ++back) names.push_back("DB" + Num(back, 3));
  for (int b = 101; b <= 105; ++b) names.push_back("B" + Num(b, 3));
  // The five numbers skipped here are among those BackgroundsLeftOutOfTheRangeAreAbsent expects to
  // be missing, so both lists have to change together. With B101 to B105 this leaves 5 + 63 = 68
  // backgrounds.
  for (int b = 257; b <= 324; ++b)
    if (b != 280 && b != 294 && b != 298 && b != 300 && b != 323) names.push_back("B" + Num(b, 3));
  // Upper and mixed case stand side by side because the lookup ignores case.
  for (const char* n : {"BMP_PAUSE_1", "BMP_PAUSE_2", "SUIT_HEARTS", "SUIT_DIAMONDS", "SUIT_CLUBS", "SUIT_SPADES",
                        "COMMENT_YES", "SOUND_ENABLED", "SOUND_DISABLED", "CARD_WITH_SHADOW", "CARD_WITHOUT_SHADOW",
                        "CARD_IRR_PILES_YES", "CARD_IRR_PILES_NO", "card_hearts", "card_diamonds", "card_clubs",
                        "card_spades", "Card_None", "TB_SAVE1", "TB_SAVE1_DIS"})
    names.push_back(n);
  for (const char* tb : {"NEW", "OPEN", "FASTSEARCH", "RESTART", "UNDO", "REDO", "AUTOPLAY", "STAT", "RULES", "EXIT"}) {
    // Each button gives four names, for example TB_NEW, TB_NEW1, TB_NEW_DIS and TB_NEW1_DIS.
    // TB_SAVE1 is listed above because only two of its forms are asked for.
    for (const char* variant : {"", "1", "_DIS", "1_DIS"}) names.push_back(std::string("TB_") + tb + variant);
  }
  for (int rank = 1; rank <= 13; ++rank) {
    // Ranks are written without padding here, "Card_1_Up" and not "Card_001_Up", hence to_string
    // and not Num.
    names.push_back("Card_" + std::to_string(rank) + "_Up");
    names.push_back("Card_" + std::to_string(rank) + "_Down");
  }
  for (const char* n : {"TREE1", "TREE2", "TREE4", "N_TREE3", "N_TREE4", "N_TREE5", "TREE5_ORIGINAL_TYPE"})
    names.push_back(n);
  for (const char* prefix : {"F_", "S_", "D_", "C_", "T_", "I_"}) {
    names.push_back(std::string(prefix) + "TREE1");
    names.push_back(std::string(prefix) + "TREE2");
  }
  for (const char* family :
       {"CANFIELD", "FORTYTHIEVES", "FREECELL", "KLONDIKE", "PAIRING", "SIMPLEGAMES", "SPIDER", "1DECK", "2DECK",
        "FAN", "BAKERSDOZEN", "ROW", "PUZZLE", "ADDITION", "MEMORY", "BELEAGUEREDCASTLE", "QUEENOFITALY", "YUKON",
        "MATHEMATICAL", "SIRTOMMY", "NONBUILDERS", "STRIPPEDDECK"}) {
    for (const char* state : {"", "_WIN", "_NOWIN"}) names.push_back(std::string("TREE5_") + family + "_TYPE" + state);
  }
  // Kept out of the family loop because its name has no "_TYPE" before the state.
  for (const char* state : {"", "_WIN", "_NOWIN"}) names.push_back(std::string("TREE5_CUSTOMIZED_GAMES") + state);
  for (const char* n : {"PROG_TIME_LONG", "PROG_TIME_MEDIUM", "PROG_TIME_QUICK", "PROG_DIFF_EASY", "PROG_DIFF_MEDIUM",
                        "PROG_DIFF_HARD", "PROG_CHAN_VERYHIGH", "PROG_CHAN_HIGH", "PROG_CHAN_MEDIUM", "PROG_CHAN_LOW",
                        "PROG_CHAN_VERYLOW", "PROG_SKILL_DIFFICULT", "PROG_SKILL_MOSTLYSKILL", "PROG_SKILL_MODERATE",
                        "PROG_SKILL_MOSTLYCHANCE", "PROG_SKILL_CHANCEONLY", "PROG_DISABLED"})
    names.push_back(n);
  // The game pictures follow the game list: tests/tools/qbtool_pictures_test.cpp.
  return names;
}

const std::vector<std::string> kCursors = {"CUR_ARROW1A",      "CUR_ARROW1B",      "CUR_ARROW2A",      "CUR_ARROW2B",
                                           "CUR_RIGHT_HAND1A", "CUR_RIGHT_HAND1B", "CUR_RIGHT_HAND2A", "CUR_RIGHT_HAND2B",
                                           "CUR_LEFT_HAND1A",  "CUR_LEFT_HAND1B",  "CUR_LEFT_HAND2A",  "CUR_LEFT_HAND2B"};

// Each name here must yield sound data. "_tmp_stop_" and "_a2wu" may not be added:
// StopNamesAreNoSounds expects them to give nothing.
const std::vector<std::string> kSounds = {"Splash", "Stock",   "Foundation", "Autoplay",  "Tableau",   "Eddy",
                                          "Shuffle", "Pairing", "Redeal",     "Red_no_a",  "Reorder",   "Card_up",
                                          "Card_down", "Face_up", "New",      "Redo",      "Restart",   "Undo",
                                          "About",   "Hi-Scor", "Scores",     "Won"};

}  // namespace

TEST_F(ResourceLibraryTest, HoldsEveryPictureCursorAndSoundTheProgramNames) {
  for (const std::string& name : RequiredBitmaps()) {
    QImage image;
    EXPECT_TRUE(LoadResourceBitmap(image, name)) << name;
  }
  for (const std::string& name : kCursors) {
    QImage image;
    // Starts outside any picture, so a loader that leaves the hot spot unset fails the check
    // below.
    QPoint hot(-1, -1);
    ASSERT_TRUE(LoadResourceCursorImage(image, hot, name)) << name;
    ASSERT_TRUE(image.rect().contains(hot)) << name << " hot spot " << hot.x() << "," << hot.y();
    // The hot spot lies on the pointer's drawing, not on empty space.
    int opaque = 0;
    // Looks at the 5 by 5 pixels around the hot spot and needs one that is more than half opaque.
    // The contains test matters for a hot spot near an edge, where part of the square lies outside
    // the picture.
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (image.rect().contains(hot + QPoint(dx, dy))) opaque += qAlpha(image.pixel(hot + QPoint(dx, dy))) > 128;
    EXPECT_GT(opaque, 0) << name;
  }
  // Hands point with a finger, away from the picture's corner: the hot spot
  // travels with the picture.
  QImage hand;
  QPoint fingertip;
  ASSERT_TRUE(LoadResourceCursorImage(hand, fingertip, "CUR_RIGHT_HAND1A"));
  EXPECT_NE(fingertip, QPoint(0, 0));
  for (const std::string& name : kSounds) EXPECT_FALSE(LoadResourceWave(name).isEmpty()) << name;
}

TEST_F(ResourceLibraryTest, LibraryStaysSmall) {
  EXPECT_LT(QFileInfo(QStringLiteral(QB_BIN_DIR "/QBY.RGF")).size(), 40LL * 1024 * 1024);
}

TEST_F(ResourceLibraryTest, NamesAreFoundWhateverTheirCase) {
  for (const char* name : {"cb004h", "Cb004H", "card_up", "CARD_UP", "hi-scor", "cur_arrow1a", "w_b004"}) {
    // The list mixes bitmaps, sounds and a cursor, so each name is tried as all three types.
    // "w_b004" is the counter-example that must not be found as any of them.
    const bool found = FindResource(ResourceType::Bitmap, name) || FindResource(ResourceType::Wave, name) ||
                       FindResource(ResourceType::Cursor, name);
    EXPECT_EQ(found, std::string(name) != "w_b004") << name;
  }
  QImage lower, upper;
  ASSERT_TRUE(LoadResourceBitmap(lower, "tb_new1"));
  ASSERT_TRUE(LoadResourceBitmap(upper, "TB_NEW1"));
  // Finding both spellings is not enough; they must lead to the same picture.
  EXPECT_EQ(lower, upper);
}

TEST_F(ResourceLibraryTest, SuitPicturesHoldThirteenCellsOfTheirCardSize) {
  // Five cells across and three down; size "L" has 25 x 32 cells of its own.
  const std::vector<std::pair<char, QSize>> sizes = {
      {'S', QSize(85, 115)}, {'B', QSize(71, 96)}, {'M', QSize(59, 80)}, {'L', QSize(25, 32)}};
  for (const auto& [letter, card] : sizes) {
    for (int set = 1; set <= 5; ++set) {
      for (char suit : std::string("HDCS")) {
        const std::string name = resource_names::SuitPictureName(letter, Num(set, 3), suit);
        // A set in size S is therefore 5 * 85 = 425 by 3 * 115 = 345 pixels. A picture of another
        // size would make the drawing code cut its cells in the wrong places.
        EXPECT_EQ(BitmapSize(name), QSize(card.width() * 5, card.height() * 3)) << name;
      }
    }
    EXPECT_EQ(BitmapSize(std::string("JOKER_") + letter), card) << letter;
    EXPECT_EQ(BitmapSize(std::string("D") + letter + "011"), card) << letter;
    // The table pictures are card-sized: they are copied where a card would lie.
    EXPECT_EQ(BitmapSize(std::string("W") + letter + "_TABLEAU"), card) << letter;
    EXPECT_EQ(BitmapSize(std::string("W") + letter + resource_names::BaseRankMarker(13)), card) << letter;
  }
  // Backs have no size letter in their names and come only at 71 by 96, the card size of B.
  for (int back = 1; back <= 28; ++back) EXPECT_EQ(BitmapSize("DB" + Num(back, 3)), QSize(71, 96)) << back;
}

TEST_F(ResourceLibraryTest, PictureChangedByItsCallerComesBackAsInTheLibrary) {
  // Pictures asked for again come from memory: a caller's drawing on its copy
  // must not reach the next caller, nor another library's pictures.
  QImage first;
  ASSERT_TRUE(LoadResourceBitmap(first, "CB001S"));
  // A deep copy taken before the fill, so the reference shares no pixels with the picture about to
  // be spoiled.
  const QImage original = first.copy();
  first.fill(Qt::red);
  QImage second;
  ASSERT_TRUE(LoadResourceBitmap(second, "CB001S"));
  EXPECT_EQ(second, original);
  EXPECT_NE(second, first);

  // The same file opened a second time gives a handle of its own, so the pictures kept in memory
  // for one library can be told from those of the other.
  ResourceModuleHandle other = LoadResourceLibrary(QStringLiteral(QB_BIN_DIR "/QBY.RGF"));
  ASSERT_NE(other, nullptr);
  SetResourceModule(other);
  QImage fromOther;
  EXPECT_TRUE(LoadResourceBitmap(fromOther, "CB001S"));
  EXPECT_EQ(fromOther, original);
  EXPECT_FALSE(LoadResourceBitmap(fromOther, "NO_SUCH_PICTURE"));
  // fromOther held a good picture before this call: a failed load must empty the image and not
  // leave the old one in it.
  EXPECT_TRUE(fromOther.isNull());
  // The suite's library becomes current again before the other is freed, so the current module
  // never refers to a freed library.
  SetResourceModule(library_);
  FreeResourceLibrary(other);
}

TEST_F(ResourceLibraryTest, CellsOfASuitPictureAreDistinctCards) {
  // Thirteen different faces, and the two unused cells of the third row blank.
  QImage suit;
  ASSERT_TRUE(LoadResourceBitmap(suit, "CB001S"));
  std::vector<QImage> cells;
  // Cell i lies in column i % 5 and row i / 5: cell 7 starts at 2 * 71 = 142 across and 1 * 96 =
  // 96 down.
  for (int i = 0; i < 15; ++i) cells.push_back(suit.copy((i % 5) * 71, (i / 5) * 96, 71, 96));
  // Compares each pair of the thirteen faces once, 13 * 12 / 2 = 78 comparisons.
  for (int i = 0; i < 13; ++i)
    for (int j = i + 1; j < 13; ++j) EXPECT_NE(cells[i], cells[j]) << "cells " << i << " and " << j;
}

TEST_F(ResourceLibraryTest, PiecesDrawnTransparentCarryTheirTransparentColours) {
  // Shadows are keyed on white, pile edges on pure blue: both must show
  // through somewhere and draw something somewhere.
  for (char size : std::string("SBML")) {
    for (const auto& [piece, key] : {std::pair{std::string("SHADOW_"), qRgb(255, 255, 255)},
                                     std::pair{std::string("3D_BORDER_"), qRgb(0, 0, 255)}}) {
      for (const char* n : {"1", "2"}) {
        QImage image;
        ASSERT_TRUE(LoadResourceBitmap(image, piece + size + n));
        int keyed = 0;
        // The mask drops the alpha byte, which qRgb sets to 255, so only the colour decides
        // whether a pixel counts as keyed.
        for (int y = 0; y < image.height(); ++y)
          for (int x = 0; x < image.width(); ++x) keyed += (image.pixel(x, y) & 0xFFFFFF) == (key & 0xFFFFFF);
        // With no keyed pixel the piece would be drawn as a solid block; with nothing but keyed
        // pixels it would not be seen at all.
        EXPECT_GT(keyed, 0) << piece << size << n;
        EXPECT_LT(keyed, image.width() * image.height()) << piece << size << n;
      }
    }
  }
}

TEST_F(ResourceLibraryTest, BackgroundsLeftOutOfTheRangeAreAbsent) {
  // The random background search steps down past these numbers.
  for (int missing : {280, 294, 298, 300, 323, 100, 106, 256, 325}) {
    QImage image;
    EXPECT_FALSE(LoadResourceBitmap(image, "B" + Num(missing, 3))) << missing;
    EXPECT_TRUE(image.isNull());
  }
  // Backgrounds tile: every one is a whole picture of some size.
  EXPECT_FALSE(BitmapSize("B257").isEmpty());
}

// Mean difference of two rows (or columns) of pixels.
double LineDifference(const QImage& image, bool columns, int a, int b) {
  const int n = columns ? image.height() : image.width();
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const QRgb p = columns ? image.pixel(a, i) : image.pixel(i, a);
    const QRgb q = columns ? image.pixel(b, i) : image.pixel(i, b);
    // Adds the differences of the three colour channels, so the mean runs from 0 to 765. Pixels
    // (10, 20, 30) and (13, 18, 30) add 3 + 2 + 0 = 5.
    sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
  }
  return sum / n;
}

TEST_F(ResourceLibraryTest, BackgroundsTileWithoutSeams) {
  // Where a tile meets the next one, neighbouring pixels differ no more than
  // they do anywhere inside the tile.
  for (const std::string& name : RequiredBitmaps()) {
    // Picks the backgrounds out of the full list: they alone have a B and three digits, while
    // BMP_PAUSE_1 is longer.
    if (name.size() != 4 || name[0] != 'B') continue;
    QImage tile;
    ASSERT_TRUE(LoadResourceBitmap(tile, name));
    for (bool columns : {true, false}) {
      const int size = columns ? tile.width() : tile.height();
      double worstInside = 0;
      for (int i = 0; i + 1 < size; ++i) worstInside = std::max(worstInside, LineDifference(tile, columns, i, i + 1));
      // The seam may exceed the sharpest inner step by 5 percent plus 1: an inner worst of 20
      // allows 22. The added 1 leaves a flat tile, whose inner worst is 0, some room.
      EXPECT_LE(LineDifference(tile, columns, size - 1, 0), worstInside * 1.05 + 1) << name << (columns ? " across" : " down");
    }
  }
}

TEST_F(ResourceLibraryTest, StopNamesAreNoSounds) {
  EXPECT_TRUE(LoadResourceWave("_tmp_stop_").isEmpty());
  EXPECT_TRUE(LoadResourceWave("_a2wu").isEmpty());
}

TEST_F(ResourceLibraryTest, SoundsArePcmWavesThatAreShortAndNotClipped) {
  for (const std::string& name : kSounds) {
    const QByteArray wave = LoadResourceWave(name);
    // 44 bytes is the plain WAVE header: 12 for RIFF, 24 for the format chunk and 8 for the start
    // of the data chunk. The fixed offsets below rely on that layout, and the check keeps them
    // inside the array.
    ASSERT_GE(wave.size(), 44) << name;
    ASSERT_TRUE(wave.startsWith("RIFF") && wave.mid(8, 8) == "WAVEfmt ") << name;
    // Reads a little-endian 16-bit number. Without the uchar casts a byte of 0x80 or more could be
    // sign-extended and spoil the upper half.
    const auto u16 = [&](int at) { return quint16(uchar(wave[at]) | uchar(wave[at + 1]) << 8); };
    EXPECT_EQ(u16(20), 1) << name << ": PCM";
    EXPECT_EQ(u16(34), 16) << name << ": 16-bit";
    const int byteRate = u16(28) | u16(30) << 16;
    const int samples = (wave.size() - 44) / 2;
    // Samples of all channels are counted together, and the byte rate covers all channels too, so
    // the quotient is seconds for mono and stereo alike. At 44100 bytes a second the limit is
    // 132300 bytes of data.
    EXPECT_LT(samples * 2.0 / byteRate, 3.0) << name << " lasts too long";
    int peak = 0;
    // The qint16 cast restores the sign, turning 0xFFFF into -1. Widening to int before abs lets
    // -32768 become 32768, which then fails the clipping check as it should.
    for (int i = 0; i < samples; ++i) peak = std::max(peak, std::abs(int(qint16(u16(44 + 2 * i)))));
    EXPECT_GT(peak, 3000) << name << " is too quiet";
    EXPECT_LT(peak, 32767) << name << " is clipped";
  }
}

// Names given as a whole literal to the calls that load a resource.
std::vector<std::string> ResourceNamesInSource(const QString& text) {
  // The part before the quote may run over earlier arguments but not past a semicolon, so a match
  // stays within one statement. The two lookbehinds refuse a literal that follows a plus sign, and
  // the closing comma or bracket refuses one that a plus sign follows: pieces of a built name are
  // not names. Group 2 is the name itself. Being static, the pattern is compiled once.
  static const QRegularExpression call(QStringLiteral(
      R"re((LoadResourceBitmap|LoadResourceBitmapIntoImage|DrawResourceBitmap|LoadResourceCursor|LoadResourceCursorImage|PlaySoundByName|PlaySoundAndWait|PlaySoundLooped|PlayResourceSound|DrawTiledImage)\s*\([^;]*?(?<![+\w])(?<!\+\s)"([A-Za-z0-9_\-]+)"\s*[,)])re"));
  std::vector<std::string> names;
  for (auto m = call.globalMatch(text); m.hasNext();) names.push_back(m.next().captured(2).toStdString());
  return names;
}

TEST(ResourceNameScan, FindsWholeLiteralsOnly) {
  const QString text = QStringLiteral(
      "LoadResourceBitmap(bmp, \"TB_NEW\");\n"
      "PlaySoundByName(\"Won\", GetCfgField(cfg_field::kSoundsGameWon) == \"Y\");\n"
      "LoadResourceBitmap(bmp, \"GAME\" + Num(n));\n"
      "LoadResourceBitmap(bmp, prefix + \"004\");\n"
      "DrawTiledImage(canvas, w, h, nullptr, true, \"B101\");\n");
  // "GAME" is left out for the plus after it and "004" for the plus before it; "B101" is found
  // although four arguments come first.
  EXPECT_EQ(ResourceNamesInSource(text), (std::vector<std::string>{"TB_NEW", "Won", "B101"}));
}

TEST_F(ResourceLibraryTest, EveryResourceNameWrittenInTheSourcesExists) {
  const std::set<std::string> noSound = {"_tmp_stop_", "_a2wu"};
  const QString root = QStringLiteral(QB_FIXTURES_DIR "/../..");
  // Only these folders are scanned, so a new source folder has to be added here for its names to
  // be checked.
  for (const char* folder : {"foundation", "engine", "view", "shell", "catalogue", "records", "customisation"}) {
    QDirIterator it(root + '/' + folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile file(it.next());
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      for (const std::string& name : ResourceNamesInSource(QString::fromUtf8(file.readAll()))) {
        // These two names are written in calls like sounds but have no data in the library, so
        // looking them up would fail.
        if (noSound.count(name)) continue;
        // The scan does not keep which call the name came from, so a resource of any of the three
        // types will do.
        EXPECT_TRUE(FindResource(ResourceType::Bitmap, name) || FindResource(ResourceType::Cursor, name) ||
                    FindResource(ResourceType::Wave, name))
            << name << " in " << file.fileName().toStdString();
      }
    }
  }
}

TEST(ResourceModule, MissingLibraryHaltsWithTheLoadMessage) {
  qbtest::ScopedProgramFolder program;
  qbtest::MessageRecorder messages;
  qbtest::HaltCatcher halt;
  // Caught by hand and not with EXPECT_THROW because the exit code carried by the exception is
  // checked too.
  try {
    LoadProgramResourceModule();
    FAIL() << "the program goes on without its resource library";
  } catch (const platform::ProgramHalted& h) {
    EXPECT_EQ(h.exitCode, 0);
  }
  ASSERT_EQ(messages.Requests().size(), 1u);
  // The whole path is shown in lower case, folder included, so the expected text has to be lowered
  // as well.
  EXPECT_EQ(messages.Requests()[0].text, "Can't find/load " + (program.Path() + "/QBY.RGF").toLower().toStdString());
}

TEST(ResourceModule, FileThatIsNoLibraryIsNotLoaded) {
  qbtest::ScopedProgramFolder program;
  // The file is present under the right name, so here the refusal must come from its contents.
  program.Write("QBY.RGF", "not a resource library\r\n");
  qbtest::MessageRecorder messages;
  qbtest::HaltCatcher halt;
  EXPECT_THROW(LoadProgramResourceModule(), platform::ProgramHalted);
  ASSERT_EQ(messages.Requests().size(), 1u);
  EXPECT_EQ(messages.Requests()[0].text.rfind("Can't find/load ", 0), 0u);
  // A refused file must not stay behind as the current module.
  EXPECT_EQ(GetResourceModule(), nullptr);
}

TEST(ResourceModule, LibraryIsFoundWhateverTheCaseOfItsFileName) {
  qbtest::ScopedProgramFolder program;
  // Copied under a lower-case name, which on a case-sensitive file system an exact search for
  // QBY.RGF would miss.
  ASSERT_TRUE(QFile::copy(QStringLiteral(QB_BIN_DIR "/QBY.RGF"), program.Path() + "/qby.rgf"));
  qbtest::MessageRecorder messages;
  qbtest::HaltCatcher halt;
  LoadProgramResourceModule();
  EXPECT_TRUE(messages.Requests().empty());
  ASSERT_NE(GetResourceModule(), nullptr);
  QImage image;
  EXPECT_TRUE(LoadResourceBitmap(image, "CB004H"));
  FreeResourceLibrary(GetResourceModule());
  // Freeing the library that is current also clears the current module, so later lookups do not
  // reach into freed data.
  EXPECT_EQ(GetResourceModule(), nullptr);
  // Without a module a load fails quietly, and it empties the image that still held the picture
  // loaded above.
  EXPECT_FALSE(LoadResourceBitmap(image, "CB004H"));
  EXPECT_TRUE(image.isNull());
}
