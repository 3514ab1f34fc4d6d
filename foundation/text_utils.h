#pragma once
// Fixed-width texts and numbers, trimming and list helpers. Texts are byte
// strings of the ANSI code page; positions are 1-based, as everywhere in the
// program's data.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using StringList = std::vector<std::string>;

// Pascal-style basics -------------------------------------------------------

// `count` characters from the 1-based position; clipped to the text.
std::string Copy(std::string_view text, int pos, int count);
std::string IntToStr(long long value);
// Leading blanks, an optional sign and decimal digits (or "$" and hex digits);
// anything else gives the default.
int StrToIntDef(std::string_view text, int defaultValue);
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

// Texts and numbers -----------------------------------------------------------

std::string ReplaceAt(std::string_view text, int pos, int count, std::string_view newText);
std::string RightStr(std::string_view text, int n);
std::string StringOfChar(char c, int n);
std::string Spaces(int n);
std::string FixWidth(std::string_view text, int width);
std::string ReplaceCharText(char oldChar, std::string_view newText, std::string_view text);
std::string FloatToStrZero(int width, int decimals, double value);
std::string IntToStrZero(long long value, int width);
std::string TrimRightBlanks(std::string_view text);
std::string TrimLeftBlanks(std::string_view text);
bool IsDigitsOnly(std::string_view text);
bool IsAllZeros(std::string_view text);
int IndexOfTrimmed(const StringList& list, std::string_view text);
// The lines of every section under `header` (those after a line that starts
// with it, up to the next line that starts with "["), where they lie in
// `source`: a large list read without a copy of it.
std::vector<const std::string*> ListSectionLines(const StringList& source, std::string_view header);
void ReadListSection(StringList& target, const StringList& source, std::string_view header);
std::string SecondsToHMS(long long seconds, int hourWidth);
long long IntPower(long long base, int exponent);
inline int IntMax(int a, int b) { return a > b ? a : b; }
inline int IntMin(int a, int b) { return a < b ? a : b; }
long long DisplayColorCount(int bitsPerPixel, int planes);

// The locale's separators, as single ANSI characters.
char LocaleDecimalSeparator();
char LocaleTimeSeparator();
