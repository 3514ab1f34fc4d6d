// The view's pictures start afresh with the engine's globals and go with them.
#include "view/table_pictures.h"

#include <gtest/gtest.h>

#include "engine/main_game.h"
#include "tests/engine/engine_test_support.h"
#include "view/card_images.h"

namespace {

using qbtest::EngineTable;

// Dirties the picture store, then runs the engine's init and free to check that init leaves blank
// slots of the right number and size, and that free empties both lists.
TEST(TablePictures, FollowTheEngineGlobalsLifetime) {
  EngineTable table;
  Pictures().cardFaces[7] = QImage(5, 5, QImage::Format_RGB32);
  Pictures().backBuffer = QImage(30, 30, QImage::Format_RGB32);
  InitEngineGlobals();
  EXPECT_EQ(Pictures().tableBitmaps.size(), size_t{table_bitmap::kCount});
  EXPECT_EQ(Pictures().tableBitmaps[table_bitmap::kDragImage].size(), QSize(100, 200));
  // Stops the test on a wrong size, because the next line indexes slot 7.
  ASSERT_EQ(Pictures().cardFaces.size(), 53u);
  EXPECT_TRUE(Pictures().cardFaces[7].isNull());
  EXPECT_TRUE(Pictures().backBuffer.isNull());
  FreeEngineGlobals();
  EXPECT_TRUE(Pictures().cardFaces.empty());
  EXPECT_TRUE(Pictures().tableBitmaps.empty());
  // Sets the globals up again while table is still in scope.
  InitEngineGlobals();
}

}  // namespace
