// The player's own backgrounds in the configuration file.
#include "customisation/custom_backgrounds.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace {

using namespace customize;

class CustomBackgroundsTest : public ::testing::Test {
 protected:
  // Makes a new IniFile on each call, so a test can rewrite Cfg.dat and read the new text.
  platform::IniFile Cfg() const { return platform::IniFile("DATA\\Cfg.dat"); }
  qbtest::ScopedDataFolder data_;
};

TEST_F(CustomBackgroundsTest, ListStopsAtTheFirstGap) {
  data_.Write("Cfg.dat",
              "[Customized backgrounds]\r\nBackground000=a.jpg (/p/)  \r\nBackground001=b.jpg (/p/)\r\n"
              "Background003=lost.jpg (/p/)\r\n");
  // Index 002 is missing, so entry 003 is never reached. Blanks at the end of a value are dropped.
  EXPECT_EQ(ReadCustomBackgrounds(Cfg()), (std::vector<std::string>{"a.jpg (/p/)", "b.jpg (/p/)"}));
  data_.Write("Cfg.dat", "[Preference]\r\nCard=1\r\n");
  EXPECT_TRUE(ReadCustomBackgrounds(Cfg()).empty());
}

TEST_F(CustomBackgroundsTest, AddTakesTheLowestFreeIndex) {
  // A key with an empty value counts as free, so "new" goes to 001. After that 000 to 002 are
  // taken and "next" gets 003.
  data_.Write("Cfg.dat", "[Customized backgrounds]\r\nBackground000=a\r\nBackground001=\r\nBackground002=c\r\n");
  platform::IniFile cfg = Cfg();
  ASSERT_TRUE(AddCustomBackground(cfg, "new"));
  EXPECT_EQ(cfg.ReadString("Customized backgrounds", "Background001", ""), "new");
  ASSERT_TRUE(AddCustomBackground(cfg, "next"));
  EXPECT_EQ(cfg.ReadString("Customized backgrounds", "Background003", ""), "next");
}

TEST_F(CustomBackgroundsTest, DeleteClosesTheGap) {
  data_.Write("Cfg.dat", "[Customized backgrounds]\r\nBackground000=a\r\nBackground001=b\r\nBackground002=c\r\n");
  platform::IniFile cfg = Cfg();
  ASSERT_TRUE(DeleteCustomBackground(cfg, "b"));
  EXPECT_EQ(ReadCustomBackgrounds(cfg), (std::vector<std::string>{"a", "c"}));
  // The entry after the deleted one moves down and the last key is removed. Without the move,
  // reading would stop at the gap and c would be lost.
  EXPECT_EQ(cfg.ReadString("Customized backgrounds", "Background001", ""), "c");
  EXPECT_FALSE(cfg.ValueExists("Customized backgrounds", "Background002"));
  // Deleting a text that is not in the list also returns true and changes nothing.
  ASSERT_TRUE(DeleteCustomBackground(cfg, "zzz"));
  EXPECT_EQ(ReadCustomBackgrounds(cfg), (std::vector<std::string>{"a", "c"}));
}

}  // namespace
