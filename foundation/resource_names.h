#pragma once
// Names of the resource library's pictures that are built from parts. The
// library draws each table picture for the role named here, and the view
// loads them by the same names.
#include <string>

namespace resource_names {

// Suffixes of the table pictures "W" + card size letter + suffix.
inline constexpr const char* kRedealMarker = "004";       // stock: click to redeal
inline constexpr const char* kNoRedealMarker = "022";     // stock: no redeal left
inline constexpr const char* kSecondWasteMarker = "_WASTE";
inline constexpr const char* kFoundationMarker = "005";   // foundation with no base rank
inline constexpr const char* kAnyCardMarker = "_TABLEAU"; // tableau: any card may go here
inline constexpr const char* kEmptyMarker = "001";        // nothing may go here
inline constexpr const char* kReserveMarker = "003";
inline constexpr const char* kReserveKingMarker = "006";
inline constexpr const char* kSpecialStockMarker = "021"; // stock of special games 8 and 45

// Base markers of ranks 1 (ace) to 13 (king): "008" for the ace, "009" for
// the two, then "010" to "020" for three to king.
inline std::string BaseRankMarker(int rank) {
  const int n = rank + 7;
  return std::string(n < 10 ? "00" : "0") + std::to_string(n);
}

// "C" + size letter + 3-digit set + suit letter ("H", "D", "C", "S").
inline std::string SuitPictureName(char sizeLetter, const std::string& set, char suitLetter) {
  return std::string("C") + sizeLetter + set + suitLetter;
}

}  // namespace resource_names
