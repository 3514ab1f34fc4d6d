/*
 * Checks names byte by byte: the name test asks the byte test of each character, so the two cannot
 * disagree, and an empty name passes.
 */
#include "records/record_names.h"

#include <algorithm>

namespace {

bool IsUndefinedInCodePage(unsigned char c) { return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D; }

}  // namespace

bool IsForbiddenInRecordName(unsigned char c) {
  return c < 0x20 || c == 0x7F || c == '[' || c == ']' || c == '=' || IsUndefinedInCodePage(c);
}

bool HasForbiddenRecordNameCharacter(std::string_view name) {
  return std::any_of(name.begin(), name.end(), [](char c) { return IsForbiddenInRecordName(static_cast<unsigned char>(c)); });
}
