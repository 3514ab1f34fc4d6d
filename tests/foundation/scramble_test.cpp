/*
 * Checks the byte-level text scrambling against fixed results and by undoing it: a shift that
 * reverses itself, a key added and subtracted byte by byte, a position-dependent checksum and a
 * picker of characters by pattern. The functions share no state, so the tests can run in any
 * order.
 */
#include "foundation/scramble.h"

#include <gtest/gtest.h>

// The shift is 48, half of the 96 values in 32..127, so two shifts come full circle: 'a' (97)
// becomes '1' (49) and then 'a' again.
TEST(Scramble, ShiftCharsIsItsOwnInverseOnPrintableBytes) {
  EXPECT_EQ(ShiftChars("abc"), "123");
  EXPECT_EQ(ShiftChars("123"), "abc");
  EXPECT_EQ(ShiftChars(""), "");
  std::string printable;
  for (int b = 32; b < 128; ++b) printable.push_back(static_cast<char>(b));
  EXPECT_EQ(ShiftChars(ShiftChars(printable)), printable);
  // Outside 32..127 the shift wraps modulo 256 and does not come back.
  EXPECT_EQ(ShiftChars(std::string(1, '\x05')), std::string(1, '\x35'));
  EXPECT_EQ(ShiftChars(std::string(1, '\xFF')), std::string(1, '\xCF'));
}

TEST(Scramble, AddKeyAndSubKeyWrapAndUndoEachOther) {
  const std::string text = "\xF0\xFF\x01 Hi-score 000123";
  const std::string scrambled = AddKey(text, kScrambleKey);
  EXPECT_NE(scrambled, text);
  EXPECT_EQ(scrambled.size(), text.size());
  EXPECT_EQ(SubKey(scrambled, kScrambleKey), text);
  // 0xFF + 2 is 0x101, of which the low byte, 1, is kept.
  EXPECT_EQ(static_cast<unsigned char>(AddKey("\xFF", "\x02")[0]), 1);
  // A key longer than the text: only its first bytes count.
  EXPECT_EQ(AddKey("AB", "\x01\x02\x03\x04"), "BD");
  EXPECT_EQ(SubKey(AddKey("AB", "\x01\x02\x03\x04"), "\x01\x02\x03\x04"), "AB");
}

TEST(Scramble, StringChecksum) {
  // By the formula in the loop below, 'a', 'b' and 'c' at positions 1 to 3 give 148 + 199 + 250 =
  // 597.
  EXPECT_EQ(StringChecksum("abc"), 597);
  EXPECT_EQ(StringChecksum(""), 0);
  // Long texts pass the 32-bit range and wrap without undefined behaviour.
  const std::string huge(20000, '\xFF');
  uint64_t wide = 0;
  for (uint64_t i = 1; i <= huge.size(); ++i) wide += (255 * i) / 2 + 255 + ((i + 255) % 3) + i;
  EXPECT_GT(wide, 0xFFFFFFFFull);
  EXPECT_EQ(StringChecksum(huge), static_cast<int32_t>(static_cast<uint32_t>(wide)));
}

TEST(Scramble, PickChars) {
  // Counting from 1, pattern 1 takes positions 2, 3, 5, 6, 8, 9 and pattern 2 takes 3, 4, 6, 7, 9,
  // 10.
  EXPECT_EQ(PickChars("0123456789", 1), "124578");
  EXPECT_EQ(PickChars("0123456789", 2), "2356" "89");
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  EXPECT_EQ(PickChars(alphabet, 3), "CEGIKMOQSUWY");
  // Even positions, but the 26th, 'Z', is left out.
  EXPECT_EQ(PickChars(alphabet, 4), "BDFHJLNPRTVX");
  EXPECT_EQ(PickChars("ABCD", 3), "C");
  EXPECT_EQ(PickChars("ABC", 1), "BC");
  EXPECT_EQ(PickChars(alphabet, 5), "");
}
