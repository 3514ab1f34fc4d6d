#include "foundation/widgets/resource_image.h"

#include <QLabel>
#include <QPixmap>

#include "foundation/resource_module.h"

void LoadResourceBitmapIntoImage(QLabel* image, std::string_view name) {
  if (!image) return;
  QImage bitmap;
  LoadResourceBitmap(bitmap, name);
  image->setPixmap(QPixmap::fromImage(bitmap));
  image->repaint();
}
