/*
 * Reads picture files into 32-bit images and words the messages about those that fail.
 * ReadUserPicture resolves a program path and hands over to ReadPictureFile, which sorts failures
 * into missing, too large and unreadable. The size it reports from the header is what the
 * too-large texts need, since no image exists then.
 */
#include "view/picture_files.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "foundation/text_utils.h"
#include "platform/ansi_text.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace {

constexpr qint64 kBytesPerPixel = 4;  // the 32-bit picture the reader builds
constexpr qint64 kBytesPerMegabyte = 1024 * 1024;

// Widening to 64 bits before multiplying avoids int overflow. With a limit of 256, 10000 x 8000
// pixels need 320,000,000 bytes, more than 268,435,456, so the answer is true; an unreadable
// header gives false.
bool OverAllocationLimit(const QSize& size) {
  const int limit = QImageReader::allocationLimit();  // megabytes; 0 means none
  return limit > 0 && size.isValid() &&
         static_cast<qint64>(size.width()) * size.height() * kBytesPerPixel > limit * kBytesPerMegabyte;
}

}  // namespace

PictureRead ReadUserPicture(const std::string& programPath, QImage& image, QSize* size) {
  return ReadPictureFile(platform::ResolvePath(programPath), image, size);
}

PictureRead ReadPictureFile(const QString& path, QImage& image, QSize* size) {
  // Both results are cleared first, so an early return cannot leave a previous picture or size
  // behind.
  image = QImage();
  if (size) *size = QSize();
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile()) return PictureRead::Missing;
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(false);
  const QSize header = reader.size();
  if (size) *size = header;
  QImage read = reader.read();
  // The limit is consulted only after reading has failed, so it explains a failure and never
  // rejects a picture that was read.
  if (read.isNull() || read.width() < 1 || read.height() < 1)
    return OverAllocationLimit(header) ? PictureRead::TooLarge : PictureRead::Unreadable;
  image = read.convertToFormat(QImage::Format_RGB32);
  return PictureRead::Ok;
}

std::string ShownPicturePath(const std::string& programPath) {
  return platform::ToAnsi(QDir::toNativeSeparators(platform::ResolvePath(programPath)));
}

std::string PictureTooLargeText(const std::string& what, const QSize& size) {
  return "The " + what + " is too large to be read: " + IntToStr(size.width()) + " x " + IntToStr(size.height()) +
         " pixels, more than the " + IntToStr(QImageReader::allocationLimit()) +
         " MB a picture may take. Use a smaller copy of the picture.";
}

std::string PictureTooLargeMessage(const std::string& what, const QSize& size, const std::string& programPath) {
  return PictureTooLargeText(what, size) + "\n" + ShownPicturePath(programPath);
}

void ShowPictureMessage(const std::string& text) {
  platform::MessageRequest request;
  request.text = text;
  request.icon = platform::MsgIcon::Information;
  platform::ShowMessageBox(request);
}
