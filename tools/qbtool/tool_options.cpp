#include "tools/qbtool/tool_options.h"

#include "engine/games_dat.h"
#include "foundation/text_utils.h"
#include "view/card_size.h"

bool ParseWindow(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return gamesdat::ParseDecimal(text.substr(0, x), width) && gamesdat::ParseDecimal(text.substr(x + 1), height) &&
         width >= 200 && height >= 200 && width <= 8000 && height <= 8000;
}

bool IsCardSizeLetter(const std::string& text) {
  CardDimensions unused;
  return text.size() == 1 && CardDimensionsOf(text[0], unused);
}

bool ParseDealNumber(const std::string& text, long long& deal) {
  constexpr size_t kDealDigits = 13;
  if (text.empty() || text.size() > kDealDigits || !IsDigitsOnly(text)) return false;
  deal = std::stoll(text);
  return true;
}
