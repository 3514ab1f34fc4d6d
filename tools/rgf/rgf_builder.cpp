#include "tools/rgf/rgf_builder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>

#include "foundation/pixel_picture.h"

namespace {

QByteArray EncodePng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  writer.write(image);
  return bytes;
}

}  // namespace

void RgfBuilder::Add(const QString& type, const QString& name, const QString& file, QByteArray data, bool packed) {
  const QString key = name.toUpper();
  if (entries_.count(key)) {
    std::fprintf(stderr, "rgf: resource %s is made twice\n", qPrintable(name));
    std::abort();
  }
  entries_[key] = Entry{type, file, std::move(data), packed};
  spelling_[key] = name;
}

void RgfBuilder::AddBitmap(const QString& name, const QImage& image) {
  const QImage stored = image.hasAlphaChannel() ? image : image.convertToFormat(QImage::Format_RGB32);
  Add("BITMAP", name, "BITMAP/" + name + ".png", EncodePng(stored));
  bitmaps_[name.toUpper()] = stored;
}

namespace {

// The default card set at the default card size: the first table of nearly
// every start shows it. Stored unpacked, its pixels are copied from the
// library at the start instead of unpacked (the start's largest unpacking),
// for 1.6 MB more in a library that is read only where it is used.
bool ReadAtNearlyEveryStart(const QString& name) {
  static const QRegularExpression defaultSet(QStringLiteral("^CB001[HDCS]$"));
  return defaultSet.match(name.toUpper()).hasMatch();
}

}  // namespace

void RgfBuilder::AddPixelBitmap(const QString& name, const QImage& image) {
  const QImage stored = image.hasAlphaChannel() ? image : image.convertToFormat(QImage::Format_RGB32);
  Add("BITMAP", name, "BITMAP/" + name + ".qbpx", EncodePixelPicture(stored), !ReadAtNearlyEveryStart(name));
  bitmaps_[name.toUpper()] = stored;
}

void RgfBuilder::AddCursor(const QString& name, const QImage& image, QPoint hotSpot) {
  QImage stored = image.convertToFormat(QImage::Format_ARGB32);
  stored.setText("HotSpotX", QString::number(hotSpot.x()));
  stored.setText("HotSpotY", QString::number(hotSpot.y()));
  Add("CURSOR", name, "CURSOR/" + name + ".png", EncodePng(stored));
}

void RgfBuilder::AddWave(const QString& name, const QByteArray& wave) {
  Add("WAVE", name, "WAVE/" + name + ".wav", wave);
}

QStringList RgfBuilder::Names() const {
  QStringList names;
  for (const auto& [key, name] : spelling_) names << name;
  return names;
}

const QImage* RgfBuilder::Bitmap(const QString& name) const {
  const auto it = bitmaps_.find(name.toUpper());
  return it == bitmaps_.end() ? nullptr : &it->second;
}

bool RgfBuilder::Write(const QString& folder, const QString& qrcPath) const {
  QDir root(folder);
  for (const char* sub : {"BITMAP", "CURSOR", "WAVE"}) root.mkpath(sub);
  QFile qrc(qrcPath);
  if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "rgf: cannot write %s\n", qPrintable(qrcPath));
    return false;
  }
  QTextStream out(&qrc);
  out << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
  const QString relativeRoot = QFileInfo(qrcPath).absoluteDir().relativeFilePath(root.absolutePath());
  for (const auto& [key, entry] : entries_) {
    if (!entry.data.isEmpty()) {
      QFile file(root.filePath(entry.file));
      // Unchanged files keep their time stamps, so rcc's inputs stay stable.
      if (!file.exists() || file.size() != entry.data.size() ||
          (file.open(QIODevice::ReadOnly) && file.readAll() != entry.data)) {
        file.close();
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(entry.data) != entry.data.size()) {
          std::fprintf(stderr, "rgf: cannot write %s\n", qPrintable(file.fileName()));
          return false;
        }
      }
    }
    // Pixel pictures are packed with zstd; PNGs, cursors and sounds are
    // stored as they are (a threshold of 100 per cent never compresses).
    const char* packing = entry.packed ? " compress-algo=\"zstd\" compress=\"9\" threshold=\"0\"" : " threshold=\"100\"";
    out << "  <file alias=\"" << entry.type << '/' << spelling_.at(key) << "\"" << packing << ">" << relativeRoot
        << '/' << entry.file << "</file>\n";
  }
  out << "</qresource>\n</RCC>\n";
  return true;
}

std::vector<AssetRecord> ReadAssetTable(const QString& path) {
  std::vector<AssetRecord> records;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "rgf: cannot read %s\n", qPrintable(path));
    std::exit(1);
  }
  while (!file.atEnd()) {
    QString line = QString::fromUtf8(file.readLine());
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    AssetRecord record;
    for (const QString& word : line.split(' ', Qt::SkipEmptyParts)) {
      const int eq = word.indexOf('=');
      if (eq > 0) record[word.left(eq)] = word.mid(eq + 1);
    }
    records.push_back(record);
  }
  return records;
}

QString AssetValue(const AssetRecord& record, const QString& key, const QString& fallback) {
  const auto it = record.find(key);
  return it == record.end() ? fallback : it->second;
}
