#include "foundation/resource_module.h"

#include <QString>

#include "platform/ansi_text.h"

bool LoadResourceBitmap(QImage& bitmap, std::string_view name) {
  bitmap = QImage(QStringLiteral(":/bitmaps/") + platform::FromAnsi(name).toUpper() + QStringLiteral(".png"));
  return !bitmap.isNull();
}
