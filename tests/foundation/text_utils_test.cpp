/*
 * Pins down the small text and number helpers by fixed examples, most of them at the edges: values
 * too wide for their field, positions outside the text, empty input and numbers out of range. None
 * of the helpers keeps state between calls, so each line stands for itself. Positions in a text
 * count from 1, while list indexes count from 0.
 */
#include "foundation/text_utils.h"

#include <gtest/gtest.h>

// The width includes the sign, so -12 in 6 gives "-" and five digits. A value that doesn't fit
// becomes a row of asterisks of the full width, and width 0 gives nothing.
TEST(TextUtils, IntToStrZeroPadsSignsAndOverflows) {
  struct Case {
    long long value;
    int width;
    std::string expected;
  } cases[] = {
      {7, 3, "007"}, {-12, 6, "-00012"}, {1234, 3, "***"}, {-1, 2, "-1"},   {-11, 4, "-011"},
      {0, 1, "0"},   {-5, 1, "*"},       {999, 3, "999"},  {12, 0, ""},     {-2147483648LL, 11, "-2147483648"},
  };
  for (const Case& c : cases) EXPECT_EQ(IntToStrZero(c.value, c.width), c.expected) << c.value << "/" << c.width;
}

TEST(TextUtils, FloatToStrZeroUsesTheLocaleSeparatorAndRoundsHalfAway) {
  // Asked of the locale, so the test passes whichever separator the machine uses.
  const std::string sep(1, LocaleDecimalSeparator());
  EXPECT_EQ(FloatToStrZero(6, 1, 2.5), "0002" + sep + "5");
  EXPECT_EQ(FloatToStrZero(6, 2, -1.5), "-01" + sep + "50");
  // Half goes up to 3; rounding to the even neighbour would give 002.
  EXPECT_EQ(FloatToStrZero(3, 0, 2.5), "003");
  // One decimal of 123.45 needs five characters, one more than the width.
  EXPECT_EQ(FloatToStrZero(4, 1, 123.45), "****");
  // A negative value that rounds to zero loses its sign.
  EXPECT_EQ(FloatToStrZero(5, 1, -0.01), "000" + sep + "0");
}

TEST(TextUtils, SecondsToHMS) {
  const std::string sep(1, LocaleTimeSeparator());
  EXPECT_EQ(SecondsToHMS(3725, 2), "01" + sep + "02" + sep + "05");
  EXPECT_EQ(SecondsToHMS(0, 1), "0" + sep + "00" + sep + "00");
  // 360000 seconds are 100 hours: only the hours overflow, and minutes and seconds are still
  // shown.
  EXPECT_EQ(SecondsToHMS(360000, 2), "**" + sep + "00" + sep + "00");
}

TEST(TextUtils, WidthAndSliceHelpers) {
  EXPECT_EQ(FixWidth("abcde", 3), "abc");
  EXPECT_EQ(FixWidth("abcde", 7), "abcde  ");
  EXPECT_EQ(RightStr("abc", 10), "abc");
  EXPECT_EQ(RightStr("abc", 2), "bc");
  EXPECT_EQ(RightStr("abc", 0), "");
  EXPECT_EQ(StringOfChar('x', -1), "");
  EXPECT_EQ(Spaces(3), "   ");
  EXPECT_EQ(ReplaceAt("abcdef", 3, 2, "XYZ"), "abXYZef");
  // The count of 5 runs past the end and is cut to what is there.
  EXPECT_EQ(ReplaceAt("abc", 3, 5, "XY"), "abXY");
  EXPECT_EQ(ReplaceCharText('\\', "/", "DATA\\Cfg.dat"), "DATA/Cfg.dat");
  EXPECT_EQ(Copy("abcdef", 2, 3), "bcd");
  EXPECT_EQ(Copy("abc", 5, 1), "");
  // A start of 0 is treated as 1 and takes nothing off the count.
  EXPECT_EQ(Copy("abc", 0, 2), "ab");
}

TEST(TextUtils, TrimHelpersHaveNoLengthLimit) {
  const std::string longText = std::string(300, ' ') + std::string(400, 'a') + std::string(300, ' ');
  EXPECT_EQ(TrimRightBlanks(longText), std::string(300, ' ') + std::string(400, 'a'));
  EXPECT_EQ(TrimLeftBlanks(longText), std::string(400, 'a') + std::string(300, ' '));
  EXPECT_TRUE(IsAllZeros(std::string(1000, '0')));
  EXPECT_FALSE(IsAllZeros(std::string(999, '0') + "1"));
  EXPECT_EQ(TrimRightBlanks("   "), "");
  EXPECT_EQ(TrimLeftBlanks(" a b "), "a b ");
}

TEST(TextUtils, DigitTests) {
  // Empty text passes both digit tests, so a caller that needs a digit must check for it
  // separately.
  EXPECT_TRUE(IsDigitsOnly(""));
  EXPECT_TRUE(IsDigitsOnly("0123456789"));
  EXPECT_FALSE(IsDigitsOnly("12a"));
  EXPECT_FALSE(IsDigitsOnly("-1"));
  EXPECT_TRUE(IsAllZeros(""));
  EXPECT_EQ(StrToIntDef("  42", 0), 42);
  EXPECT_EQ(StrToIntDef("-7", 0), -7);
  // "$" marks hexadecimal: 1 * 16 + 15 = 31.
  EXPECT_EQ(StrToIntDef("$1f", 0), 31);
  EXPECT_EQ(StrToIntDef("4 2", -1), -1);
  EXPECT_EQ(StrToIntDef("", -1), -1);
  // All digits, but beyond the 32-bit range, so the default is returned.
  EXPECT_EQ(StrToIntDef("99999999999", -1), -1);
}

TEST(TextUtils, ListHelpers) {
  const StringList list = {"Klondike  ", "Spider", "FreeCell "};
  EXPECT_EQ(IndexOfTrimmed(list, "FreeCell"), 2);
  // Blanks at the end are ignored on both sides, in the list and in the text looked for.
  EXPECT_EQ(IndexOfTrimmed(list, "Spider   "), 1);
  EXPECT_EQ(IndexOfTrimmed(list, "Golf"), -1);

  const StringList source = {"[Sect1]", "a", "b", "[Sect2]", "c", "[Sect1]", "d"};
  StringList target = {"old"};
  // "[Sect1]" occurs twice and the lines of both parts are gathered, without the headers; what the
  // target held before is dropped.
  ReadListSection(target, source, "[Sect1]");
  EXPECT_EQ(target, (StringList{"a", "b", "d"}));
  ReadListSection(target, source, "[Sect9]");
  EXPECT_TRUE(target.empty());
}

TEST(TextUtils, Powers) {
  EXPECT_EQ(IntPower(2, 10), 1024);
  EXPECT_EQ(IntPower(5, 0), 1);
  // A negative exponent gives 1, the same as exponent 0.
  EXPECT_EQ(IntPower(5, -3), 1);
  EXPECT_EQ(IntMax(3, -4), 3);
  EXPECT_EQ(IntMin(3, -4), -4);
  // For 32 the result is a fixed number, not 2 to the power of 32. Otherwise the arguments are
  // multiplied: 4 * 2 = 8, and 2 to the 8th is 256.
  EXPECT_EQ(DisplayColorCount(32, 1), 999999999);
  EXPECT_EQ(DisplayColorCount(24, 1), 16777216);
  EXPECT_EQ(DisplayColorCount(4, 2), 256);
}
