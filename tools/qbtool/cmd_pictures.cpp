// "qbtool pictures": the picture of every game of the game list, as the game
// chooser shows it: the game's table dealt at one fixed deal, cut to the
// cards and scaled to fit the chooser's frame, with the table colour in the
// top-left pixel (the chooser's transparent colour). The build draws them
// into the resource library with a .qrc naming each "GAME" + 4 digits.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>
#include <cstdio>
#include <string_view>

#include "engine/games_dat.h"
#include "engine/main_game.h"
#include "foundation/resource_module.h"
#include "foundation/text_utils.h"
#include "tools/qbtool/command_registry.h"
#include "tools/qbtool/table_render.h"

namespace {

constexpr int kFrameWidth = 300, kFrameHeight = 185;  // the chooser's picture
constexpr int kMargin = 6;                            // table colour kept round the cards, in the drawn table's pixels
constexpr std::string_view kPictureDeal = "0000000000001";
// Mid-sized cards on a window that gives the wide games room: scaled into the
// frame they stay readable as cards, not specks.
constexpr std::string_view kPictureCardSize = "M";
constexpr int kWindowWidth = 1024, kWindowHeight = 768;

constexpr const char* kPicturesUsage = "usage: qbtool pictures --library QBY.RGF --out DIR --qrc FILE.qrc [--only GAME]\n";

// The part of the table that differs from its top-left colour, with a margin.
QRect DrawnArea(const QImage& table) {
  const QRgb ground = table.pixel(0, 0);
  int left = table.width(), top = table.height(), right = -1, bottom = -1;
  for (int y = 0; y < table.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(table.constScanLine(y));
    for (int x = 0; x < table.width(); ++x) {
      if ((line[x] & 0xffffff) == (ground & 0xffffff)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return table.rect();
  return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-kMargin, -kMargin, kMargin, kMargin) & table.rect();
}

// The picture of one game; null when the game cannot be dealt.
QImage GamePicture(int game, std::string& error) {
  TableRenderRequest request;
  request.game = game;
  request.deal = kPictureDeal;
  request.size = kPictureCardSize;
  request.width = kWindowWidth;
  request.height = kWindowHeight;
  QImage table;
  int status = 0;
  if (!RenderTable(request, table, error, status)) return {};
  table = table.convertToFormat(QImage::Format_RGB32);
  const QRgb ground = table.pixel(0, 0);
  const QImage drawn = table.copy(DrawnArea(table));
  QImage picture = drawn.scaled(kFrameWidth, kFrameHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // The scaled corner may have caught a blend of the edge: the key colour is
  // the table's own.
  picture.setPixel(0, 0, ground);
  return picture;
}

bool WriteIfChanged(const QString& path, const QImage& image) {
  QImage old(path);
  if (!old.isNull() && old.convertToFormat(QImage::Format_RGB32) == image) return true;
  const QString partial = path + ".part";
  if (!image.save(partial, "PNG")) return false;
  QFile::remove(path);
  return QFile::rename(partial, path);
}

int RunPictures(const std::vector<std::string>& args) {
  QString library, out, qrcPath;
  int only = -1;
  for (size_t k = 0; k + 1 < args.size(); k += 2) {
    if (args[k] == "--library") library = QString::fromStdString(args[k + 1]);
    else if (args[k] == "--out") out = QString::fromStdString(args[k + 1]);
    else if (args[k] == "--qrc") qrcPath = QString::fromStdString(args[k + 1]);
    else if (args[k] == "--only") only = StrToIntDef(args[k + 1], -2);
    else {
      std::fprintf(stderr, "%s", kPicturesUsage);
      return 2;
    }
  }
  if (library.isEmpty() || out.isEmpty() || qrcPath.isEmpty() || args.size() % 2 != 0 || only == -2) {
    std::fprintf(stderr, "%s", kPicturesUsage);
    return 2;
  }
  if (!LoadEngineForRendering()) return 1;
  ResourceModuleHandle handle = LoadResourceLibrary(library);
  if (!handle) {
    std::fprintf(stderr, "qbtool: cannot load %s\n", qPrintable(library));
    return 1;
  }
  SetResourceModule(handle);
  QDir().mkpath(out);
  QFile qrc(qrcPath);
  if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "qbtool: cannot write %s\n", qPrintable(qrcPath));
    return 1;
  }
  QTextStream list(&qrc);
  list << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
  const QString relative = QFileInfo(qrcPath).absoluteDir().relativeFilePath(QDir(out).absolutePath());
  int status = 0, drawn = 0;
  for (const int game : MainGame().ListedGameNumbers()) {
    if (only >= 0 && game != only) continue;
    std::string error;
    const QImage picture = GamePicture(game, error);
    const QString name = QString("GAME%1").arg(game, 4, 10, QChar('0'));
    if (picture.isNull()) {
      std::fprintf(stderr, "qbtool: no picture of game %d: %s\n", game, error.c_str());
      status = 1;
      continue;
    }
    if (!WriteIfChanged(QDir(out).filePath(name + ".png"), picture)) {
      std::fprintf(stderr, "qbtool: cannot write the picture of game %d in %s\n", game, qPrintable(out));
      status = 1;
      continue;
    }
    list << "  <file alias=\"BITMAP/" << name << "\" threshold=\"100\">" << relative << '/' << name << ".png</file>\n";
    ++drawn;
  }
  list << "</qresource>\n</RCC>\n";
  SetResourceModule(nullptr);
  FreeResourceLibrary(handle);
  std::printf("qbtool: %d game pictures in %s\n", drawn, qPrintable(out));
  return status;
}

const QbtoolCommand kPictures(
    {"pictures", "draw the game chooser's picture of every game, with a .qrc for the resource library",
     "qbtool pictures --library QBY.RGF --out DIR --qrc FILE.qrc [--only GAME]\n"
     "  Deals every game of GAMES.DAT at one fixed deal with the cards and backs of the given\n"
     "  library, cuts the table to its cards and scales it into the chooser's 300 x 185 frame.\n"
     "  Each picture is DIR/GAMEnnnn.png; FILE.qrc names them \"GAME\" + 4 digits for rcc.",
     RunPictures});

}  // namespace
