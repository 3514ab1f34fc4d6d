/*
 * Loads a bitmap by name from a resource library into a label and compares its size with a direct
 * load.
 */
#include "foundation/widgets/resource_image.h"

#include <QLabel>
#include <gtest/gtest.h>

#include "foundation/resource_module.h"

TEST(ResourceImage, ShowsTheNamedBitmapOrNothing) {
  ResourceModuleHandle library = LoadResourceLibrary(QStringLiteral(QB_BIN_DIR "/QBY.RGF"));
  ASSERT_NE(library, nullptr);
  SetResourceModule(library);
  QLabel image;
  LoadResourceBitmapIntoImage(&image, "card_with_shadow");
  QImage expected;
  ASSERT_TRUE(LoadResourceBitmap(expected, "CARD_WITH_SHADOW"));
  EXPECT_EQ(image.pixmap().size(), expected.size());
  // An unknown name must clear the picture left by the earlier load, not keep it.
  LoadResourceBitmapIntoImage(&image, "NO_SUCH_PICTURE");
  EXPECT_TRUE(image.pixmap().isNull());
  FreeResourceLibrary(library);
}
