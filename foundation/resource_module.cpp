#include "foundation/resource_module.h"

#include <QCache>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QResource>
#include <algorithm>
#include <map>

#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "foundation/cfg_values.h"
#include "foundation/pixel_picture.h"
#include "foundation/sound_effect_player.h"
#include "platform/ansi_text.h"
#include "platform/halt.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/paths.h"

// Decoded pictures kept per library, in kilobytes: the table's pictures are
// asked for again at every deal and resize, and decoding them is the dearest
// step of a start. The library's pictures never change while it is loaded.
constexpr qsizetype kDecodedBitmapBudgetKb = 48 * 1024;

class ResourceLibrary {
 public:
  mutable QCache<QString, QImage> decoded{kDecodedBitmapBudgetKb};
  QString file;
  QString root;                        // where Qt's resource system shows it, e.g. ":/qbyrgf1"
  std::map<QString, QString> entries;  // "TYPE/UPPER NAME" -> resource path
  std::map<ResourceType, std::vector<std::string>> names;
};

namespace {

const char* TypeFolder(ResourceType type) {
  switch (type) {
    case ResourceType::Bitmap: return "BITMAP";
    case ResourceType::Cursor: return "CURSOR";
    case ResourceType::Wave: return "WAVE";
  }
  return "";
}

// The names in one folder of a registered library, read from the library's
// own tree: listing them through the file-system layer cost a start several
// milliseconds for some 800 entries.
class ResourceFolder : private QResource {
 public:
  explicit ResourceFolder(const QString& path) : QResource(path) {}
  // In the library's own order, which a directory listing of it also gives.
  QStringList Names() const { return children(); }
};

std::vector<std::unique_ptr<ResourceLibrary>>& Loaded() {
  static std::vector<std::unique_ptr<ResourceLibrary>> libraries;
  return libraries;
}

ResourceModuleHandle& Module() {
  static ResourceModuleHandle module = nullptr;
  return module;
}

// The library's resource path of a name; empty when it has none.
QString PathOf(ResourceType type, std::string_view name) {
  const ResourceLibrary* library = Module();
  if (!library || name.empty()) return {};
  const auto it = library->entries.find(QString::fromLatin1(TypeFolder(type)) + '/' + platform::FromAnsi(name).toUpper());
  return it == library->entries.end() ? QString() : it->second;
}

std::unique_ptr<SoundPlayer>& Player() {
  static std::unique_ptr<SoundPlayer> player;
  return player;
}

SoundPlayer& CurrentPlayer() {
  if (!Player()) Player() = MakeSoundEffectPlayer();
  return *Player();
}

bool SoundsOn() { return CfgFlag(cfg_field::kSoundsEnabled); }

}  // namespace

ResourceModuleHandle LoadResourceLibrary(const QString& realPath) {
  static int serial = 0;
  if (!QFileInfo(realPath).isFile()) return nullptr;
  auto library = std::make_unique<ResourceLibrary>();
  library->file = QFileInfo(realPath).absoluteFilePath();
  const QString mapRoot = QStringLiteral("/qbyrgf%1").arg(++serial);
  if (!QResource::registerResource(library->file, mapRoot)) return nullptr;
  library->root = ':' + mapRoot;
  for (ResourceType type : {ResourceType::Bitmap, ResourceType::Cursor, ResourceType::Wave}) {
    const QString folder = library->root + '/' + TypeFolder(type);
    const QString key = QString::fromLatin1(TypeFolder(type)) + '/';
    for (const QString& name : ResourceFolder(folder).Names()) {
      library->entries[key + name.toUpper()] = folder + '/' + name;
      library->names[type].push_back(platform::ToAnsi(name));
    }
  }
  Loaded().push_back(std::move(library));
  return Loaded().back().get();
}

void FreeResourceLibrary(ResourceModuleHandle library) {
  auto& loaded = Loaded();
  for (auto it = loaded.begin(); it != loaded.end(); ++it) {
    if (it->get() != library) continue;
    if (Module() == library) Module() = nullptr;
    QResource::unregisterResource((*it)->file, (*it)->root.mid(1));
    loaded.erase(it);
    return;
  }
}

void LoadProgramResourceModule() {
  const QString path = platform::ResolvePath("QBY.RGF");
  // The start loads it before the splash; the main window's set-up asks again.
  if (Module() && Module()->file == QFileInfo(path).absoluteFilePath()) return;
  ResourceModuleHandle library = LoadResourceLibrary(path);
  if (!library) {
    platform::MessageRequest request;
    request.text = "Can't find/load " + platform::ToAnsi(path.toLower());
    request.icon = platform::MsgIcon::None;
    platform::ShowMessageBox(request);
    platform::HaltProgram(0);
  }
  SetResourceModule(library);
}

void SetResourceModule(ResourceModuleHandle library) { Module() = library; }

ResourceModuleHandle GetResourceModule() { return Module(); }

bool FindResource(ResourceType type, std::string_view name) { return !PathOf(type, name).isEmpty(); }

std::vector<std::string> ResourceNames(ResourceType type) {
  const ResourceLibrary* library = Module();
  if (!library) return {};
  const auto it = library->names.find(type);
  return it == library->names.end() ? std::vector<std::string>() : it->second;
}

bool LoadResourceBitmap(QImage& bitmap, std::string_view name) {
  const QString path = PathOf(ResourceType::Bitmap, name);
  if (path.isEmpty()) {
    bitmap = QImage();
    return false;
  }
  if (const QImage* known = Module()->decoded.object(path)) {
    bitmap = *known;  // shared until the caller changes its copy
    return true;
  }
  // Qt's resource system hands out the bytes uncompressed, whether or not the
  // library packed them.
  const QByteArray bytes = QResource(path).uncompressedData();
  bitmap = IsPixelPicture(bytes) ? DecodePixelPicture(bytes) : QImage::fromData(bytes);
  if (bitmap.isNull()) return false;
  // One pixel format for every caller: opaque pictures as RGB32, the others
  // premultiplied for fast drawing.
  bitmap = bitmap.convertToFormat(bitmap.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                           : QImage::Format_RGB32);
  Module()->decoded.insert(path, new QImage(bitmap), std::max<qsizetype>(1, bitmap.sizeInBytes() / 1024));
  return true;
}

bool LoadResourceCursorImage(QImage& image, QPoint& hotSpot, std::string_view name) {
  const QString path = PathOf(ResourceType::Cursor, name);
  image = path.isEmpty() ? QImage() : QImage(path);
  if (image.isNull()) return false;
  hotSpot = QPoint(image.text(QStringLiteral("HotSpotX")).toInt(), image.text(QStringLiteral("HotSpotY")).toInt());
  return true;
}

QCursor LoadResourceCursor(std::string_view name) {
  QImage image;
  QPoint hotSpot;
  if (!LoadResourceCursorImage(image, hotSpot, name)) return QCursor(Qt::ArrowCursor);
  return QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
}

QByteArray LoadResourceWave(std::string_view name) {
  const QString path = PathOf(ResourceType::Wave, name);
  if (path.isEmpty()) return {};
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::unique_ptr<SoundPlayer> SetSoundPlayer(std::unique_ptr<SoundPlayer> player) {
  std::unique_ptr<SoundPlayer> previous = std::move(Player());
  Player() = std::move(player);
  return previous;
}

void PlayResourceSound(std::string_view name, int flags) {
  const QByteArray wave = LoadResourceWave(name);
  if (wave.isEmpty()) {
    // Nothing can be playing before the first sound: the player (and the sound
    // module under it) is not made just to stop.
    if (Player()) Player()->Stop();
    return;
  }
  CurrentPlayer().Play(std::string(name), wave, flags | kSoundFromMemory);
}

void PlaySoundByName(std::string_view name, bool enabled) {
  if (enabled && SoundsOn()) PlayResourceSound(name, kSoundAsync | kSoundNoDefault);
}

void PlaySoundAndWait(std::string_view name, bool enabled) {
  if (enabled && SoundsOn()) PlayResourceSound(name, kSoundNoDefault);
}

void PlaySoundLooped(std::string_view name, bool enabled) {
  if (enabled && SoundsOn()) PlayResourceSound(name, kSoundAsync | kSoundNoDefault | kSoundLoop);
}

void StopSounds() {
  if (SoundsOn()) PlayResourceSound("_tmp_stop_", kSoundAsync | kSoundNoDefault);
}

void PlaySplashSound() {
  const platform::IniFile config(CfgFilePath());
  StoreSetting(cfg_key::kSoundsEnabled, ReadSetting(config, cfg_key::kSoundsEnabled));
  PlaySoundByName("Splash", ReadSettingFlag(config, cfg_key::kSoundsSplash));
}
