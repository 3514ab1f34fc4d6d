/*
 * Byte-wise text transforms built on one shared key loop, together with a checksum and a picker of
 * fixed positions. AddKey and SubKey differ only in the operation they hand to ApplyKey, so one
 * undoes the other under the same key.
 */
#include "foundation/scramble.h"

std::string ShiftChars(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto b = static_cast<unsigned char>(c);
    // 'A' (65) becomes 113 and 113 becomes 65 again, but byte 200 becomes 152 and then 104.
    c = static_cast<char>(static_cast<unsigned char>(b < 80 ? b + 48 : b - 48));
  }
  return out;
}

namespace {

template <typename Op>
std::string ApplyKey(std::string_view text, std::string_view key, Op op) {
  std::string out(text);
  // Returning here also keeps the modulo below from dividing by zero.
  if (key.empty()) return out;
  for (size_t i = 0; i < out.size(); ++i) {
    const auto t = static_cast<unsigned char>(out[i]);
    const auto k = static_cast<unsigned char>(key[i % key.size()]);
    out[i] = static_cast<char>(static_cast<unsigned char>(op(t, k)));
  }
  return out;
}

}  // namespace

std::string AddKey(std::string_view text, std::string_view key) {
  return ApplyKey(text, key, [](unsigned t, unsigned k) { return t + k; });
}

std::string SubKey(std::string_view text, std::string_view key) {
  return ApplyKey(text, key, [](unsigned t, unsigned k) { return t - k; });
}

int32_t StringChecksum(std::string_view text) {
  // Unsigned sum: wraps where the original's signed 32-bit sum overflowed,
  // with the same bits and no undefined behaviour.
  uint32_t sum = 0;
  for (size_t n = 0; n < text.size(); ++n) {
    const uint32_t i = static_cast<uint32_t>(n + 1);
    const uint32_t c = static_cast<unsigned char>(text[n]);
    // For "A" (c = 65, i = 1) this adds 32 + 65 + 0 + 1 = 98.
    sum += (c * i) / 2 + c + ((i + c) % 3) + i;
  }
  return static_cast<int32_t>(sum);
}

std::string PickChars(std::string_view text, int mode) {
  auto at = [&](size_t pos, size_t count) -> std::string_view {
    // Positions are 1-based; a text too short for one contributes nothing, where substr could
    // throw.
    if (pos > text.size()) return {};
    return text.substr(pos - 1, count);
  };
  std::string out;
  switch (mode) {
    case 1:
      for (size_t p : {2, 5, 8}) out += at(p, 2);
      break;
    case 2:
      for (size_t p : {3, 6, 9}) out += at(p, 2);
      break;
    case 3:
      for (size_t p = 3; p <= 25; p += 2) out += at(p, 1);
      break;
    case 4:
      for (size_t p = 2; p <= 24; p += 2) out += at(p, 1);
      break;
    default:
      break;
  }
  return out;
}
