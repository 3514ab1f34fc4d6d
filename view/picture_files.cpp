#include "view/picture_files.h"

#include <QFileInfo>
#include <QImageReader>

#include "platform/message_box.h"
#include "platform/paths.h"

PictureRead ReadUserPicture(const std::string& programPath, QImage& image) {
  image = QImage();
  const QString path = platform::ResolvePath(programPath);
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile()) return PictureRead::Missing;
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(false);
  QImage read = reader.read();
  if (read.isNull() || read.width() < 1 || read.height() < 1) return PictureRead::Unreadable;
  image = read.convertToFormat(QImage::Format_RGB32);
  return PictureRead::Ok;
}

void ShowPictureMessage(const std::string& text) {
  platform::MessageRequest request;
  request.text = text;
  request.icon = platform::MsgIcon::Information;
  platform::ShowMessageBox(request);
}
