/*
 * Checks the conversion between Windows-1252 bytes and QString in both directions, and the
 * comparison of such bytes without regard to case.
 */
#include "platform/ansi_text.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(AnsiText, RoundTripsEveryMappedByte) {
  std::string all;
  for (int b = 1; b < 256; ++b) {
    if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;  // unmapped in Windows-1252
    all.push_back(static_cast<char>(b));
  }
  EXPECT_EQ(ToAnsi(FromAnsi(all)), all);
  EXPECT_EQ(FromAnsi("\x80"), QString(QChar(0x20AC)));
  EXPECT_EQ(ToAnsi(QString(QChar(0x4E2D))), "?");
}

TEST(AnsiText, CaseFoldingCoversLatinLetters) {
  EXPECT_TRUE(EqualsIgnoreCase("Favorite Games", "FAVORITE games"));
  EXPECT_TRUE(EqualsIgnoreCase("\xC9t\xE9", "\xE9T\xC9"));  // Été
  EXPECT_FALSE(EqualsIgnoreCase("Player 1", "Player 10"));
  // These differ by 0x20, just as É and é do, so folding by that bit alone would match them.
  EXPECT_FALSE(EqualsIgnoreCase("\xD7", "\xF7"));  // × and ÷ are no pair
}
