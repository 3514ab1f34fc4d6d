#include "view/card_images.h"

#include <QPainter>

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "engine/state_words.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "foundation/cfg_values.h"
#include "foundation/resource_module.h"
#include "platform/ansi_text.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "view/card_size.h"
#include "view/picture_files.h"
#include "view/table_pictures.h"
#include "view/table_view_host.h"

namespace {

constexpr const char* kTablePictureSuffixes[table_bitmap::kTablePictureCount] = {
    "004", "_WASTE", "022", "005", "008", "004", "010", "012", "013", "014", "015",
    "016", "017", "018", "019", "020", "006", "003", "011", "_TABLEAU", "001", "009"};
constexpr int kPressedStockSlot = 5;  // the second "004"

platform::IniFile ConfigFile() { return platform::IniFile(CfgFilePath()); }

// The size letter as the pictures' resource names spell it; a blank for an unknown size.
char SizeLetter() { return CardSizeLetter(CfgCardSize(cfg_field::kCardSize)); }

bool ImagesInFewColours() { return GetTableViewHost().DisplayColorCount() <= 256; }

// Makes sure the picture lists have their places, also when a tool or test
// loads pictures before the engine's globals exist.
void EnsureBitmapSlots() {
  TablePictures& pictures = Pictures();
  if (pictures.tableBitmaps.size() < table_bitmap::kCount) pictures.tableBitmaps.resize(table_bitmap::kCount);
  if (pictures.cardFaces.size() < 53) pictures.cardFaces.resize(53);
}

QImage& TableBitmap(int index) { return Pictures().tableBitmaps[static_cast<size_t>(index)]; }

// A picture of the library as 32-bit RGB; null when the name is missing.
QImage LoadPicture(const std::string& name) {
  QImage image;
  if (!LoadResourceBitmap(image, name)) return QImage();
  return image.convertToFormat(QImage::Format_RGB32);
}

// The picture with every pixel of the key colour made transparent.
QImage KeyedPicture(const std::string& name, QRgb key) {
  QImage image = LoadPicture(name);
  if (image.isNull()) return image;
  image = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF)) line[x] = 0;
  }
  return image;
}

// The picture stretched to exactly width x height.
QImage Stretched(const QImage& picture, int width, int height) {
  if (picture.isNull() || width < 1 || height < 1) return QImage();
  if (picture.size() == QSize(width, height)) return picture;
  return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void ReleaseLentPicture(void* picture) { delete static_cast<QImage*>(picture); }

// Cuts the 13 cells of a suit block (rows of 5, 5 and 3 cells, ace first)
// whose first row lies at `top` into faces first..first+12.
void CutSuitBlock(const QImage& picture, int top, int width, int height, int first) {
  for (int i = 0; i < 13; ++i) {
    const int column = i % 5;
    const int row = i / 5;
    const QRect source(column * width, top + row * height, width, height);
    // An opaque picture holding the whole cell lends its pixels: each face
    // reads its cell in the card set's picture, which it keeps alive, and no
    // copy of the 52 faces is made at every change of card size. The faces
    // are read-only there: a face drawn on gets pixels of its own.
    if (picture.format() == QImage::Format_RGB32 && picture.rect().contains(source)) {
      const uchar* cellPixels = picture.constScanLine(source.y()) + qsizetype{source.x()} * picture.depth() / 8;
      Pictures().cardFaces[static_cast<size_t>(first + i)] =
          QImage(cellPixels, width, height, picture.bytesPerLine(), QImage::Format_RGB32, ReleaseLentPicture,
                 new QImage(picture));
      continue;
    }
    QImage cell(width, height, QImage::Format_RGB32);
    cell.fill(Qt::white);
    if (!picture.isNull()) {
      QPainter painter(&cell);
      painter.drawImage(0, 0, picture, column * width, top + row * height, width, height);
    }
    Pictures().cardFaces[static_cast<size_t>(first + i)] = std::move(cell);
  }
}

int FirstFaceOfSuit(char suit) {
  switch (suit) {
    case 'H': return 0;
    case 'D': return 13;
    case 'C': return 26;
    default: return 39;
  }
}

// The usable size letter of a custom card set picture, blank when none.
std::string CustomSetLetter(const QImage& picture) {
  const QSize size = picture.size();
  if (size == QSize(425, 1380)) return "S";
  if (size == QSize(355, 1152)) return "B";
  if (size == QSize(295, 960)) return "M";
  return "";
}

std::string ConfiguredCustomSetPath() {
  const std::string name = ReadSetting(ConfigFile(), cfg_key::kCustomizedCardSet);
  return name.empty() ? std::string() : CustomCardSetPath(name);
}

// Reads a custom card set; reports a missing or unusable file when asked.
bool ReadCustomSet(const std::string& path, QImage& picture, bool report) {
  QSize size;
  const PictureRead read = path.empty() ? PictureRead::Missing : ReadUserPicture(path, picture, &size);
  if (read == PictureRead::Ok && !CustomSetLetter(picture).empty()) return true;
  if (report) {
    if (read == PictureRead::Missing)
      ShowPictureMessage("Customized cards set image not found: " + ShownPicturePath(path));
    else if (read == PictureRead::TooLarge)
      ShowPictureMessage(PictureTooLargeMessage("Customized card set image", size, path));
    else
      ShowPictureMessage("The format of the Customized card set image is not valid.\n" + ShownPicturePath(path));
  }
  return false;
}

// The card back of the library at the current card size.
QImage BuiltInCardBack(const std::string& number) {
  const CardSize size = CfgCardSize(cfg_field::kCardSize);
  if (size != CardSize::kStandard && number != "011")
    return Stretched(LoadPicture("DB" + number), CardWidth(), CardHeight());
  return Stretched(LoadPicture(std::string("D") + CardSizeLetter(size) + number), CardWidth(), CardHeight());
}

// The mark of a pressed empty stock: the redeal mark sunk into the table.
QImage PressedMarkOf(const QImage& mark) {
  if (mark.isNull()) return mark;
  QImage pressed = mark;
  QPainter painter(&pressed);
  painter.fillRect(pressed.rect(), QColor(0, 0, 0, 70));
  return pressed;
}

}  // namespace

const QImage& TablePicture(std::string_view suffix) {
  static const QImage none;
  EnsureBitmapSlots();
  for (int i = 0; i < table_bitmap::kTablePictureCount; ++i)
    if (suffix == kTablePictureSuffixes[i]) return TableBitmap(table_bitmap::kFirstTablePicture + i);
  return none;
}

const QImage& PressedStockMark() {
  EnsureBitmapSlots();
  return TableBitmap(table_bitmap::kFirstTablePicture + kPressedStockSlot);
}

void CardSetSize(char letter, int& width, int& height) {
  // Each size has cells of its own (cutting the small one in standard cells
  // showed a corner of four cards in every face); another letter is cut as
  // the standard size.
  CardDimensions cell;
  if (!CardDimensionsOf(CardSizeOfLetter(letter), cell)) CardDimensionsOf(CardSize::kStandard, cell);
  width = cell.width;
  height = cell.height;
}

bool CardsShadowed() { return CfgFlag(cfg_field::kCardsShadowed); }

std::string CustomCardSetPath(const std::string& name) {
  return GetCfgField(cfg_field::kProgramFolder) + "data\\custom card sets\\" + name + ".crs";
}

std::string CustomCardBackPath(const std::string& name) {
  return GetCfgField(cfg_field::kProgramFolder) + "data\\custom decks\\" + name + ".bmp";
}

void ApplyCardSize() {
  if (CfgFlag(cfg_field::kCustomizedCardSet)) {
    std::string letter;
    QImage picture;
    if (ReadCustomSet(ConfiguredCustomSetPath(), picture, true)) {
      SetCfgField(cfg_field::kCardSize, CustomSetLetter(picture));
    } else {
      SetCfgFlag(cfg_field::kCustomizedCardSet, false);
      if (GetMainWindowUi().ScreenWidth() < 650) {
        SetCfgField(cfg_field::kCardSet, "003");
        SetCfgCardSize(cfg_field::kCardSize, CardSize::kMedium);
      } else {
        SetCfgField(cfg_field::kCardSet, ImagesInFewColours() ? "003" : "001");
      }
      // The file names the built-in set too: the missing set is reported once,
      // not at every start.
      platform::IniFile config = ConfigFile();
      WriteSettingFileOnly(config, cfg_key::kCustomizedCardSet, "");
      WriteSettingFileOnly(config, cfg_key::kCardSet, GetCfgField(cfg_field::kCardSet));
    }
  }
  CardDimensions size;
  if (CardDimensionsOf(CfgCardSize(cfg_field::kCardSize), size)) SetCardDimensions(size.width, size.height);
  LoadTableBitmaps(false);
  TableBitmap(table_bitmap::kWork) = Pictures().cardFaces[0].copy();
}

void LoadTableBitmaps(bool cardsOnly) {
  if (Engine().cardList.size() < 108) return;
  EnsureBitmapSlots();
  if (!CfgFlag(cfg_field::kCustomizedCardSet)) {
    for (char suit : {'H', 'D', 'C', 'S'}) LoadSuitImages(suit);
  } else {
    LoadCustomCardSet("", true);
  }
  // The faces are cut for the spade-pictures rule of this moment: preparing
  // the table cuts them again only for another one.
  MainGame().SetWord(state::kAppliedSpadePictures, Rule(rule::kSpadePictures));
  const std::string size(1, SizeLetter());
  if (!cardsOnly) {
    for (int i = 0; i < table_bitmap::kTablePictureCount; ++i)
      TableBitmap(table_bitmap::kFirstTablePicture + i) = LoadPicture("W" + size + kTablePictureSuffixes[i]);
    QImage& pressed = TableBitmap(table_bitmap::kFirstTablePicture + kPressedStockSlot);
    pressed = PressedMarkOf(pressed);
    ApplyCardBackChoice();
    TableBitmap(table_bitmap::kShadowRight) = KeyedPicture("SHADOW_" + size + "1", qRgb(255, 255, 255));
    TableBitmap(table_bitmap::kShadowBottom) = KeyedPicture("SHADOW_" + size + "2", qRgb(255, 255, 255));
    TableBitmap(table_bitmap::kEdgeSide) = KeyedPicture("3D_BORDER_" + size + "1", qRgb(0, 0, 255));
    TableBitmap(table_bitmap::kEdgeBottom) = KeyedPicture("3D_BORDER_" + size + "2", qRgb(0, 0, 255));
  }
  Pictures().cardFaces[52] = Stretched(LoadPicture("JOKER_" + size), CardWidth(), CardHeight());
}

void LoadSuitImages(char suitLetter) {
  EnsureBitmapSlots();
  const int first = FirstFaceOfSuit(suitLetter);
  const char pictureSuit = Rule(rule::kSpadePictures) == 1 ? 'S' : suitLetter;
  int width = 0, height = 0;
  CardSetSize(SizeLetter(), width, height);
  const QImage picture =
      LoadPicture(std::string("C") + SizeLetter() + GetCfgField(cfg_field::kCardSet) + std::string(1, pictureSuit));
  CutSuitBlock(picture, 0, width, height, first);
}

bool ApplyCustomCardSet(const std::string& path, std::string& letter) {
  const std::string file = path.empty() ? ConfiguredCustomSetPath() : path;
  QImage picture;
  const bool usable = !file.empty() && ReadCustomSet(file, picture, false);
  letter = usable ? CustomSetLetter(picture) : " ";
  return usable;
}

QImage ReadCustomCardSetPicture(const std::string& path, std::string& letter) {
  QImage picture;
  if (path.empty() || !ReadCustomSet(path, picture, false)) picture = QImage();
  letter = picture.isNull() ? " " : CustomSetLetter(picture);
  return picture;
}

void LoadCustomCardSet(const std::string& path, bool resetOnError) {
  EnsureBitmapSlots();
  const std::string file = path.empty() ? ConfiguredCustomSetPath() : path;
  QImage picture;
  if (!ReadCustomSet(file, picture, true)) {
    if (resetOnError) ResetToBuiltInCardSet();
    return;
  }
  int width = 0, height = 0;
  CardSetSize(CustomSetLetter(picture)[0], width, height);
  const bool spadesOnly = Rule(rule::kSpadePictures) == 1;
  for (int block = 0; block < 4; ++block) {
    const int source = spadesOnly ? 3 : block;
    CutSuitBlock(picture, source * 3 * height, width, height, block * 13);
  }
}

void ResetToBuiltInCardSet() {
  platform::IniFile config = ConfigFile();
  // Empty, not "N": start-up would look for a set file named "N.crs".
  WriteSetting(config, cfg_key::kCustomizedCardSet, "");
  WriteSetting(config, cfg_key::kCardSet, ImagesInFewColours() ? "003" : "001");
  for (char suit : {'H', 'D', 'C', 'S'}) LoadSuitImages(suit);
}

void ApplyCardBackChoice() {
  EnsureBitmapSlots();
  QImage& back = TableBitmap(table_bitmap::kCardBack);
  if (CfgFlag(cfg_field::kCustomizedCardBack)) {
    LoadCustomCardBack(back);
    return;
  }
  back = BuiltInCardBack(GetCfgField(cfg_field::kCardBack));
  // A back number the library does not hold would leave face-down cards
  // invisible: the default back stands in.
  if (back.isNull()) back = BuiltInCardBack("011");
}

void LoadCustomCardBack(QImage& bitmap) {
  platform::IniFile config = ConfigFile();
  const std::string name = ReadSetting(config, cfg_key::kCustomizedCardBack);
  if (name.empty()) return;
  const std::string path = CustomCardBackPath(name);
  QImage picture;
  QSize size;
  const PictureRead read = ReadUserPicture(path, picture, &size);
  if (read == PictureRead::Ok) {
    // Every size, "L" included, gets the picture at its own card size.
    bitmap = Stretched(picture, CardWidth(), CardHeight());
    return;
  }
  if (read == PictureRead::Missing)
    ShowPictureMessage("Customized deck image not found: " + ShownPicturePath(path));
  else if (read == PictureRead::TooLarge)
    ShowPictureMessage(PictureTooLargeMessage("Customized deck image", size, path));
  else
    ShowPictureMessage("The format of the Customized deck image is not valid.\n" + ShownPicturePath(path));
  SetCfgField(cfg_field::kCardBack, "011");
  WriteSetting(config, cfg_key::kCustomizedCardBack, "");
  bitmap = Stretched(LoadPicture(std::string("D") + SizeLetter() + "011"), CardWidth(), CardHeight());
}

void EnsureDefaultCardSet() {
  QImage probe;
  if (!LoadResourceBitmap(probe, "CB004H")) SetCfgField(cfg_field::kCardSet, "001");
}
