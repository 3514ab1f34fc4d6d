#pragma once
// Collects the library's entries (bitmaps, cursors, WAVE sounds) under their
// resource names and writes them with a .qrc that rcc packs into "QBY.RGF".
#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

class RgfBuilder {
 public:
  void AddBitmap(const QString& name, const QImage& image);
  // A picture read at every start (card faces, table pieces): stored as its
  // pixels and packed with zstd (the default card set at the default size
  // unpacked), so that loading it costs a copy, not a decode.
  void AddPixelBitmap(const QString& name, const QImage& image);
  // The hot spot travels in the picture's own text fields.
  void AddCursor(const QString& name, const QImage& image, QPoint hotSpot);
  void AddWave(const QString& name, const QByteArray& wave);

  // Writes every file below `folder` and the .qrc naming them; false with a
  // message on standard error when something cannot be written.
  bool Write(const QString& folder, const QString& qrcPath) const;

  QStringList Names() const;
  const QImage* Bitmap(const QString& name) const;

 private:
  struct Entry {
    QString type;     // "BITMAP", "CURSOR" or "WAVE"
    QString file;     // path below the output folder
    QByteArray data;  // empty for an alias
    bool packed = false;  // compressed by rcc (pixel pictures); the rest is stored as it is
  };
  void Add(const QString& type, const QString& name, const QString& file, QByteArray data, bool packed = false);

  std::map<QString, Entry> entries_;  // by upper-case name: names are unique whatever their case
  std::map<QString, QString> spelling_;
  std::map<QString, QImage> bitmaps_;  // kept for the contact sheet of the generator's own checks
};

// Readable generator inputs: one record a line of "key=value" words; a line
// starting with "#" is a comment. Values hold no blanks ("_" stands for one where needed).
using AssetRecord = std::map<QString, QString>;
std::vector<AssetRecord> ReadAssetTable(const QString& path);
QString AssetValue(const AssetRecord& record, const QString& key, const QString& fallback = {});
