#pragma once
// Option values that several qbtool commands share.
#include <string>

// "WIDTHxHEIGHT", each 200-8000 pixels.
bool ParseWindow(const std::string& text, int& width, int& height);
// One of the card size letters S, B, M, L.
bool IsCardSizeLetter(const std::string& text);
// A deal number as the program writes it: 1 to 13 decimal digits (leading
// zeros allowed), so every deal the program deals can be named.
bool ParseDealNumber(const std::string& text, long long& deal);
