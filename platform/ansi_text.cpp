/*
 * Converts between Windows-1252 bytes and QString one unit at a time, and compares byte strings
 * with case folded. Both directions share one table, indexed by byte minus 0x80; outside its range
 * a byte and its code point are equal.
 */
#include "platform/ansi_text.h"

#include <array>

namespace platform {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

}  // namespace

QString FromAnsi(std::string_view bytes) {
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  for (char ch : bytes) {
    // Where char is signed, bytes from 0x80 up are negative and would miss the range check.
    const auto b = static_cast<unsigned char>(ch);
    if (b >= 0x80 && b <= 0x9F) {
      out.append(QChar(kHighControlRange[b - 0x80]));
    } else {
      out.append(QChar(static_cast<char16_t>(b)));
    }
  }
  return out;
}

std::string ToAnsi(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (QChar qc : text) {
    const char16_t u = qc.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      out.push_back(static_cast<char>(u));
      continue;
    }
    // Stays '?' when the table has no match; a character beyond U+FFFF is two UTF-16 units and
    // gives two.
    char mapped = '?';
    for (size_t i = 0; i < kHighControlRange.size(); ++i) {
      // U+FFFD marks bytes without a character, so it must not match one. U+2122 sits at index 25
      // and gives 0x99.
      if (kHighControlRange[i] == u && u != 0xFFFD) {
        mapped = static_cast<char>(0x80 + i);
        break;
      }
    }
    out.push_back(mapped);
  }
  return out;
}

char FoldAnsiCase(char c) {
  const auto b = static_cast<unsigned char>(c);
  // Lower case lies 32 higher: 0xC4 becomes 0xE4.
  if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
  // Latin-1 capitals (but not the multiplication sign).
  if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
  return c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldAnsiCase(a[i]) != FoldAnsiCase(b[i])) return false;
  }
  return true;
}

}  // namespace platform
