#include "foundation/win_types.h"

#include <cstdlib>

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const long long product = static_cast<long long>(a) * b;
  long long q = product / c;
  const long long r = product % c;
  if (std::llabs(r) * 2 >= std::llabs(static_cast<long long>(c))) q += ((product < 0) != (c < 0)) ? -1 : 1;
  return static_cast<int>(q);
}

uint32_t ColorToRGB(TColor color) {
  const auto value = static_cast<uint32_t>(color);
  if ((value & 0xFF000000u) != 0x80000000u) return value & 0x00FFFFFFu;
  // The few system colours the program uses, in their classic values.
  switch (value & 0xFFu) {
    case 5: return 0x00FFFFFFu;   // window
    case 8: return 0x00000000u;   // window text
    case 15: return 0x00C0C0C0u;  // button face
    case 16: return 0x00808080u;  // button shadow
    case 1: return 0x00808000u;   // desktop
    default: return 0x00C0C0C0u;
  }
}

QColor ToQColor(TColor color) {
  const uint32_t rgb = ColorToRGB(color);
  return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF));
}

TColor FromQColor(const QColor& color) {
  return static_cast<TColor>(static_cast<uint32_t>(color.red()) | (static_cast<uint32_t>(color.green()) << 8) |
                             (static_cast<uint32_t>(color.blue()) << 16));
}
