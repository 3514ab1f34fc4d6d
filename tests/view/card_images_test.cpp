// Card faces, backs and table pictures for every card size and choice: the
// built-in sets cut by their cell size ("L" included), backs stretched to the
// real card size, and the player's own card sets and backs told by their
// content, with clear messages and the built-in pictures when they fail.
#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <gtest/gtest.h>

#include "engine/game_rules.h"
#include "platform/ansi_text.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "tests/view/drawing_test_support.h"
#include "view/table_pictures.h"

namespace {

using qbtest::DrawnTable;

platform::IniFile Config() { return platform::IniFile(CfgFilePath()); }

QImage Library(const std::string& name) {
  QImage image;
  LoadResourceBitmap(image, name);
  return image.convertToFormat(QImage::Format_RGB32);
}

// A custom card set of 5 x 12 cells: cell (column, row) coloured so that its
// place can be read back from any of its pixels.
QImage SignatureSet(int width, int height) {
  QImage set(width * 5, height * 12, QImage::Format_RGB32);
  QPainter painter(&set);
  for (int row = 0; row < 12; ++row)
    for (int column = 0; column < 5; ++column)
      painter.fillRect(column * width, row * height, width, height, QColor(10 * row + 5, 40 * column + 5, 99));
  return set;
}

QColor CellColour(int row, int column) { return QColor(10 * row + 5, 40 * column + 5, 99); }

// Writes a picture under the data folder's "custom card sets" (or other)
// folder, in the format given, whatever the file's name says.
void WritePicture(const QString& folder, const QString& file, const QImage& image, const char* format) {
  const QString dir = platform::DataFolder() + "/" + folder;
  QDir().mkpath(dir);
  ASSERT_TRUE(image.save(dir + "/" + file, format));
}

// A sound 8192 x 8192 RGB picture: more than the image readers allocate.
QByteArray HugePicture() { return QByteArray::fromStdString(qbtest::ReadAll(QStringLiteral(QB_FIXTURES_DIR "/view/huge_8192.png"))); }

void WriteBytes(const QString& folder, const QString& file, const QByteArray& bytes) {
  const QString dir = platform::DataFolder() + "/" + folder;
  QDir().mkpath(dir);
  QFile out(dir + "/" + file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(bytes);
}

TEST(CardImages, CellSizesOfEveryLetter) {
  const struct {
    char letter;
    int width, height;
  } cases[] = {{'S', 85, 115}, {'B', 71, 96}, {'M', 59, 80}, {'L', 25, 32}, {'X', 71, 96}};
  for (const auto& c : cases) {
    int w = 0, h = 0;
    CardSetSize(c.letter, w, h);
    EXPECT_EQ(w, c.width) << c.letter;
    EXPECT_EQ(h, c.height) << c.letter;
  }
}

TEST(CardImages, EverySizeCutsWholeFacesAndAFittingBack) {
  DrawnTable table;
  for (const char* size : {"S", "B", "M", "L"}) {
    SetCfgField(cfg_field::kCardSize, size);
    SetCfgField(cfg_field::kCardBack, "007");
    ApplyCardSize();
    const QSize card(CardWidth(), CardHeight());
    int w = 0, h = 0;
    CardSetSize(size[0], w, h);
    EXPECT_EQ(card, QSize(w, h)) << size;
    // The king of spades is the third cell of the picture's last row.
    const QImage spades = Library(std::string("C") + size + "001S");
    EXPECT_EQ(Pictures().cardFaces[51], spades.copy(2 * w, 2 * h, w, h)) << size;
    EXPECT_EQ(Pictures().cardFaces[52].size(), card) << size << " joker";
    // Back 007 is the "B" picture stretched to this size, "L" included.
    EXPECT_EQ(Pictures().tableBitmaps[table_bitmap::kCardBack].size(), card) << size;
    EXPECT_EQ(TablePicture("_TABLEAU").size(), card) << size;
    EXPECT_EQ(Pictures().tableBitmaps[table_bitmap::kWork], Pictures().cardFaces[0]) << size;
  }
}

// The faces read their cells in the card set's picture: drawing on one face
// changes that face alone, not the picture (nor the faces cut from it later),
// and a face kept from before a size change still shows its card.
TEST(CardImages, AFaceDrawnOnLeavesItsCardSetAlone) {
  DrawnTable table;
  SetCfgField(cfg_field::kCardSize, "B");
  ApplyCardSize();
  int w = 0, h = 0;
  CardSetSize('B', w, h);
  const QImage heartsBefore = Library("CB001H").copy();
  {
    QPainter painter(&Pictures().cardFaces[1]);
    painter.fillRect(0, 0, w, h, Qt::magenta);
  }
  EXPECT_EQ(Pictures().cardFaces[1].pixelColor(w / 2, h / 2), QColor(Qt::magenta));
  EXPECT_EQ(Library("CB001H"), heartsBefore);
  EXPECT_EQ(Pictures().cardFaces[0], heartsBefore.copy(0, 0, w, h));
  EXPECT_EQ(Pictures().cardFaces[2], heartsBefore.copy(2 * w, 0, w, h));
  const QImage kept = Pictures().cardFaces[2];
  SetCfgField(cfg_field::kCardSize, "M");
  ApplyCardSize();
  EXPECT_EQ(Pictures().cardFaces[1].size(), QSize(CardWidth(), CardHeight()));
  EXPECT_EQ(kept, heartsBefore.copy(2 * w, 0, w, h));
}

TEST(CardImages, BackElevenUsesThePictureOfItsOwnSize) {
  DrawnTable table;
  SetCfgField(cfg_field::kCardSize, "S");
  SetCfgField(cfg_field::kCardBack, "011");
  ApplyCardSize();
  EXPECT_EQ(Pictures().tableBitmaps[table_bitmap::kCardBack], Library("DS011"));
  // Another back at size "B" is that picture itself.
  SetCfgField(cfg_field::kCardSize, "B");
  SetCfgField(cfg_field::kCardBack, "004");
  ApplyCardSize();
  EXPECT_EQ(Pictures().tableBitmaps[table_bitmap::kCardBack], Library("DB004"));
  // A back the library lacks gives the default back, not an invisible one.
  SetCfgField(cfg_field::kCardBack, "999");
  ApplyCardBackChoice();
  EXPECT_EQ(Pictures().tableBitmaps[table_bitmap::kCardBack], Library("DB011"));
}

TEST(CardImages, OneSuitGamesShowSpadesInEverySuit) {
  DrawnTable table;
  SetCfgField(cfg_field::kCardSize, "B");
  GameRules().Set(rule::kSpadePictures, 1);
  ApplyCardSize();
  for (int rank = 0; rank < 13; ++rank) {
    EXPECT_EQ(Pictures().cardFaces[static_cast<size_t>(rank)], Pictures().cardFaces[static_cast<size_t>(39 + rank)]);
    EXPECT_EQ(Pictures().cardFaces[static_cast<size_t>(13 + rank)],
              Pictures().cardFaces[static_cast<size_t>(39 + rank)]);
  }
  GameRules().Set(rule::kSpadePictures, 0);
  ApplyCardSize();
  EXPECT_NE(Pictures().cardFaces[0], Pictures().cardFaces[39]);
}

TEST(CardImages, NothingIsLoadedBeforeTheCardListExists) {
  DrawnTable table;
  Engine().cardList.clear();
  Pictures().cardFaces.assign(53, QImage());
  LoadTableBitmaps(false);
  EXPECT_TRUE(Pictures().cardFaces[0].isNull());
}

TEST(CustomCardSets, ASetIsKnownByItsContentAndSetsTheCardSize) {
  DrawnTable table;
  // A bitmap named ".crs", and a PNG under the same kind of name.
  for (const char* format : {"BMP", "PNG"}) {
    WritePicture("custom card sets", "Mine.crs", SignatureSet(85, 115), format);
    Config().WriteString("Preference", "Customized_Cards_Set", "Mine");
    SetCfgField(cfg_field::kCustomizedCardSet, "Y");
    SetCfgField(cfg_field::kCardSize, "M");
    std::string letter;
    EXPECT_TRUE(ApplyCustomCardSet("", letter)) << format;
    EXPECT_EQ(letter, "S");
    ApplyCardSize();
    EXPECT_EQ(GetCfgField(cfg_field::kCardSize), "S") << format;
    EXPECT_EQ(CardWidth(), 85);
    // Diamonds are the second block of three rows; its jack is cell (0, 2).
    EXPECT_EQ(Pictures().cardFaces[13 + 10].pixelColor(40, 50), CellColour(3 + 2, 0)) << format;
    EXPECT_EQ(Pictures().cardFaces[39].pixelColor(40, 50), CellColour(9, 0)) << format;
    EXPECT_TRUE(table.engine.messages.Requests().empty());
  }
  // One-suit games take every suit from the fourth block.
  GameRules().Set(rule::kSpadePictures, 1);
  LoadCustomCardSet("", true);
  EXPECT_EQ(Pictures().cardFaces[0].pixelColor(40, 50), CellColour(9, 0));
}

TEST(CustomCardSets, UnusableSetsAreReportedAndTheBuiltInSetComesBack) {
  struct Case {
    const char* name;
    std::function<void()> write;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"Missing", [] {}, "Customized cards set image not found: "},
      {"WrongSize", [] { WritePicture("custom card sets", "WrongSize.crs", SignatureSet(80, 100), "BMP"); },
       "The format of the Customized card set image is not valid.\n"},
      {"Damaged", [] { WriteBytes("custom card sets", "Damaged.crs", QByteArray("BM\x10\x00garbage", 11)); },
       "The format of the Customized card set image is not valid.\n"},
      // A sound picture over the size the image readers take is no format fault.
      {"Huge", [] { WriteBytes("custom card sets", "Huge.crs", HugePicture()); },
       "The Customized card set image is too large to be read: 8192 x 8192 pixels, more than the " +
           std::to_string(QImageReader::allocationLimit()) + " MB a picture may take. Use a smaller copy of the "
           "picture.\n"},
  };
  for (const Case& c : cases) {
    DrawnTable table;
    c.write();
    Config().WriteString("Preference", "Customized_Cards_Set", c.name);
    SetCfgField(cfg_field::kCustomizedCardSet, "Y");
    SetCfgField(cfg_field::kCardSet, "004");
    table.host.colours = 1 << 24;
    LoadTableBitmaps(true);
    const auto& requests = table.engine.messages.Requests();
    ASSERT_EQ(requests.size(), 1u) << c.name;
    // The file as it is on this machine, not "<program folder>/data\custom card sets\...".
    EXPECT_EQ(requests[0].text, c.message + (platform::DataFolder() + "/custom card sets/" + c.name + ".crs").toStdString())
        << c.name;
    EXPECT_EQ(GetCfgField(cfg_field::kCustomizedCardSet), "N");
    EXPECT_EQ(GetCfgField(cfg_field::kCardSet), "001");
    // Cleared, never "N": start-up would then look for "N.crs".
    EXPECT_TRUE(Config().ValueExists("Preference", "Customized_Cards_Set"));
    EXPECT_EQ(Config().ReadString("Preference", "Customized_Cards_Set", "?"), "");
    EXPECT_EQ(Config().ReadString("Preference", "Card", ""), "001");
    EXPECT_FALSE(Pictures().cardFaces[0].isNull()) << c.name << ": the built-in faces are loaded";
  }
  // On 256 colours the fallback is set "003", and the size letter stays.
  DrawnTable table;
  SetCfgField(cfg_field::kCustomizedCardSet, "Y");
  SetCfgField(cfg_field::kCardSize, "B");
  table.host.colours = 256;
  ApplyCardSize();
  EXPECT_EQ(GetCfgField(cfg_field::kCardSet), "003");
  EXPECT_EQ(GetCfgField(cfg_field::kCardSize), "B");
}

// A set deleted or lost while the program was closed: the start falls back
// to a built-in set, says so once naming the file, and writes the fallback,
// so that the next start says nothing.
TEST(CustomCardSets, AMissingSetAtTheStartIsReportedOnceAndReplacedInTheFile) {
  DrawnTable table;
  table.host.colours = 1 << 24;
  Config().WriteString("Preference", "Customized_Cards_Set", "Test Set");
  Config().WriteString("Preference", "Card", "2");
  for (int start = 0; start < 2; ++start) {
    // What a start reads from the file.
    const std::string named = Config().ReadString("Preference", "Customized_Cards_Set", "");
    SetCfgField(cfg_field::kCustomizedCardSet, named.empty() ? "N" : "Y");
    ApplyCardSize();
  }
  const auto& requests = table.engine.messages.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests[0].text.find(platform::ToAnsi(platform::DataFolder()) + "/custom card sets/Test Set.crs"),
            std::string::npos)
      << requests[0].text;
  EXPECT_EQ(Config().ReadString("Preference", "Customized_Cards_Set", "?"), "");
  EXPECT_EQ(Config().ReadString("Preference", "Card", ""), "001");
  EXPECT_EQ(GetCfgField(cfg_field::kCustomizedCardSet), "N");
}

TEST(CustomCardBacks, StretchedToTheCardSizeOrReplacedByTheDefault) {
  DrawnTable table;
  QImage back(100, 140, QImage::Format_RGB32);
  back.fill(QColor(12, 200, 34));
  // A JPEG under a ".bmp" name is still read.
  WritePicture("custom decks", "Photo.bmp", back, "JPEG");
  Config().WriteString("Preference", "Customized_Deck", "Photo");
  SetCfgField(cfg_field::kCustomizedCardBack, "Y");
  for (const char* size : {"S", "L"}) {
    SetCfgField(cfg_field::kCardSize, size);
    ApplyCardSize();
    const QImage& drawn = Pictures().tableBitmaps[table_bitmap::kCardBack];
    EXPECT_EQ(drawn.size(), QSize(CardWidth(), CardHeight())) << size;
    EXPECT_NEAR(drawn.pixelColor(CardWidth() / 2, CardHeight() / 2).green(), 200, 8) << size;
  }
  EXPECT_TRUE(table.engine.messages.Requests().empty());

  Config().WriteString("Preference", "Customized_Deck", "Gone");
  ApplyCardBackChoice();
  ASSERT_EQ(table.engine.messages.Requests().size(), 1u);
  EXPECT_EQ(table.engine.messages.Requests()[0].text,
            "Customized deck image not found: " + (platform::DataFolder() + "/custom decks/Gone.bmp").toStdString());
  EXPECT_EQ(GetCfgField(cfg_field::kCustomizedCardBack), "N");
  EXPECT_EQ(GetCfgField(cfg_field::kCardBack), "011");
  EXPECT_EQ(Config().ReadString("Preference", "Customized_Deck", "x"), "");
  EXPECT_EQ(Pictures().tableBitmaps[table_bitmap::kCardBack], Library("DL011"));
}

TEST(CardImages, DefaultSetFallsBackWhenTheLibraryLacksSetFour) {
  DrawnTable table;
  SetCfgField(cfg_field::kCardSet, "004");
  EnsureDefaultCardSet();
  EXPECT_EQ(GetCfgField(cfg_field::kCardSet), "004");
  SetResourceModule(nullptr);
  EnsureDefaultCardSet();
  EXPECT_EQ(GetCfgField(cfg_field::kCardSet), "001");
  qbtest::UseBuiltResourceLibrary();
}

}  // namespace

// What a fanned column leaves of a covered card, its top strip (and the left
// strip of a sideways fan), shows the rank and the suit on every built-in
// face: the strips are as deep as the face-up fan steps of each size.
TEST(CardImages, FannedStripsShowRankAndSuitOnEveryBuiltInFace) {
  DrawnTable table;
  const struct {
    char size;
    int width, height, topStrip, leftStrip;
  } sizes[] = {{'S', 85, 115, 18, 12}, {'B', 71, 96, 18, 12}, {'M', 59, 80, 14, 10}, {'L', 25, 32, 10, 10}};
  // Pixels of a region that are not the face's paper (its commonest colour).
  auto ink = [](const QImage& face, const QRect& region) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < face.height(); ++y)
      for (int x = 0; x < face.width(); ++x) ++counts[face.pixel(x, y)];
    const QRgb paper = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                         return a.second < b.second;
                       })->first;
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
      for (int x = region.left(); x <= region.right(); ++x) {
        const QColor c(face.pixel(x, y)), p(paper);
        n += std::abs(c.red() - p.red()) + std::abs(c.green() - p.green()) + std::abs(c.blue() - p.blue()) > 150;
      }
    return n;
  };
  for (const auto& s : sizes) {
    for (const char* set : {"001", "002", "003", "004", "005"}) {
      for (const char suit : std::string("HDCS")) {
        const QImage sheet = Library(std::string("C") + s.size + set + suit);
        ASSERT_FALSE(sheet.isNull()) << s.size << set << suit;
        for (int rank = 1; rank <= 13; ++rank) {
          SCOPED_TRACE(testing::Message() << s.size << " set " << set << " " << suit << rank);
          const QImage face = sheet.copy((rank - 1) % 5 * s.width, (rank - 1) / 5 * s.height, s.width, s.height);
          const int half = s.width / 2;
          EXPECT_GE(ink(face, QRect(1, 1, half - 1, s.topStrip - 2)), 6) << "no rank in the top strip";
          EXPECT_GE(ink(face, QRect(half, 1, s.width - half - 1, s.topStrip - 2)), 6) << "no suit in the top strip";
          EXPECT_GE(ink(face, QRect(1, 1, s.leftStrip - 2, s.height / 2)), 6) << "nothing in the left strip";
        }
      }
    }
  }
}
