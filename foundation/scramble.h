#pragma once
// The program's own character substitution, additive scrambling and checksum.
// Byte arithmetic is unsigned and wraps modulo 256.
#include <cstdint>
#include <string>
#include <string_view>

// Below 80: +48; otherwise -48. Its own inverse on bytes 32..127.
std::string ShiftChars(std::string_view text);
// Byte i plus (minus) key byte j, the key repeated; the key must not be empty.
std::string AddKey(std::string_view text, std::string_view key);
std::string SubKey(std::string_view text, std::string_view key);
// Sum over 1-based i of (c*i) div 2 + c + ((i+c) mod 3) + i, wrapped to 32 bits.
int32_t StringChecksum(std::string_view text);
// Characters at fixed positions (modes 1-4); other modes give the empty text.
std::string PickChars(std::string_view text, int mode);

// The one key of every scrambled record file.
inline constexpr std::string_view kScrambleKey = "58213";
