// "qbtool resources": the names in the resource library, and a contact sheet
// of its pictures for a person to look at.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/games_dat.h"
#include "foundation/resource_module.h"
#include "platform/ansi_text.h"
#include "platform/paths.h"
#include "tools/qbtool/command_registry.h"

namespace {

// Pictures in rows, each with its name below, on a mid-grey ground that shows
// both light and dark pictures; of the hundreds of game pictures the sheet
// shows the first few.
QImage ContactSheet(const std::vector<std::string>& names, const std::vector<std::string>& cursors, int zoom) {
  constexpr int kWidth = 1800, kGap = 8, kLabel = 12;
  struct Item {
    std::string name;
    QImage image;
  };
  std::vector<Item> items;
  int games = 0;
  for (const std::string& name : names) {
    if (name.rfind("GAME", 0) == 0 && ++games > 3) continue;
    QImage image;
    if (LoadResourceBitmap(image, name)) items.push_back({name, image});
  }
  for (const std::string& name : cursors) {
    QImage image;
    QPoint hot;
    if (LoadResourceCursorImage(image, hot, name)) {
      QPainter p(&image);
      p.setPen(Qt::red);
      p.drawPoint(hot);
      items.push_back({name, image});
    }
  }
  // Enlarged pixels stay sharp: the sheet is for judging small sizes.
  if (zoom > 1) {
    for (Item& item : items) item.image = item.image.scaled(item.image.size() * zoom);
  }
  // Lay out row by row to find the height.
  std::vector<QPoint> at(items.size());
  int x = kGap, y = kGap, rowHeight = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const int w = std::max(items[i].image.width(), 60);
    if (x + w > kWidth - kGap && x > kGap) {
      x = kGap;
      y += rowHeight + kLabel + kGap;
      rowHeight = 0;
    }
    at[i] = QPoint(x, y);
    x += w + kGap;
    rowHeight = std::max(rowHeight, items[i].image.height());
  }
  int used = 0;
  for (size_t i = 0; i < items.size(); ++i) used = std::max(used, at[i].x() + std::max(items[i].image.width(), 60));
  QImage sheet(used + kGap, y + rowHeight + kLabel + kGap, QImage::Format_RGB32);
  sheet.fill(QColor(150, 150, 150));
  QPainter p(&sheet);
  QFont font("DejaVu Sans");
  font.setPixelSize(9);
  p.setFont(font);
  p.setPen(Qt::black);
  for (size_t i = 0; i < items.size(); ++i) {
    p.drawImage(at[i], items[i].image);
    p.drawText(QPoint(at[i].x(), at[i].y() + items[i].image.height() + 10), QString::fromStdString(items[i].name));
  }
  return sheet;
}

int RunResources(const std::vector<std::string>& args) {
  QString library = platform::ResolvePath("QBY.RGF");
  QString sheet;
  QRegularExpression only;
  int zoom = 1;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--sheet" && i + 1 < args.size()) {
      sheet = platform::FromAnsi(args[++i]);
    } else if (args[i] == "--zoom" && i + 1 < args.size()) {
      if (!gamesdat::ParseDecimal(args[++i], zoom) || zoom < 1 || zoom > 8) {
        std::fprintf(stderr, "qbtool resources: --zoom \"%s\" is not a number from 1 to 8\n", args[i].c_str());
        return 2;
      }
    } else if (args[i] == "--only" && i + 1 < args.size()) {
      only = QRegularExpression(platform::FromAnsi(args[++i]), QRegularExpression::CaseInsensitiveOption);
      if (!only.isValid()) {
        std::fprintf(stderr, "qbtool resources: --only \"%s\" is not a pattern: %s\n", args[i].c_str(),
                     qPrintable(only.errorString()));
        return 2;
      }
    } else if (args[i] == "--library" && i + 1 < args.size()) {
      library = platform::FromAnsi(args[++i]);
    } else {
      std::fprintf(stderr, "qbtool resources: unknown argument %s\n", args[i].c_str());
      return 2;
    }
  }
  ResourceModuleHandle module = LoadResourceLibrary(library);
  if (!module) {
    std::fprintf(stderr, "Can't find/load %s\n", qPrintable(library.toLower()));
    return 1;
  }
  SetResourceModule(module);
  std::vector<std::string> bitmaps = ResourceNames(ResourceType::Bitmap);
  std::vector<std::string> cursors = ResourceNames(ResourceType::Cursor);
  std::vector<std::string> waves = ResourceNames(ResourceType::Wave);
  for (auto* list : {&bitmaps, &cursors, &waves}) {
    if (!only.pattern().isEmpty()) {
      std::erase_if(*list, [&](const std::string& name) { return !only.match(platform::FromAnsi(name)).hasMatch(); });
    }
    std::sort(list->begin(), list->end());
  }
  if (!sheet.isEmpty()) {
    if (!ContactSheet(bitmaps, cursors, zoom).save(sheet)) {
      std::fprintf(stderr, "qbtool resources: cannot write %s\n", qPrintable(sheet));
      return 1;
    }
    std::printf("%s\n", qPrintable(sheet));
    return 0;
  }
  for (const std::string& name : bitmaps) std::printf("BITMAP %s\n", name.c_str());
  for (const std::string& name : cursors) std::printf("CURSOR %s\n", name.c_str());
  for (const std::string& name : waves) std::printf("WAVE %s\n", name.c_str());
  return 0;
}

const QbtoolCommand kResources({"resources", "list the resource library's names, or draw a contact sheet",
                                "qbtool resources [--library FILE] [--only REGEX] [--sheet FILE.png [--zoom N]]\n"
                                "  lists every bitmap, cursor and WAVE name of QBY.RGF; with --sheet writes\n"
                                "  a picture of every bitmap and cursor with its name; --only keeps the\n"
                                "  names that match (without regard to case); --zoom enlarges the sheet",
                                RunResources});

}  // namespace
