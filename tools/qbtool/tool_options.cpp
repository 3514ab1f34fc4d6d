#include "tools/qbtool/tool_options.h"

#include <cstdio>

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
  return text.size() == 1 && CardSizeOfLetter(text[0]) != CardSize::kUnknown;
}

bool CheckDealDigits(const std::string& text) {
  if (!text.empty() && IsDigitsOnly(text)) return true;
  std::fprintf(stderr, "qbtool: \"%s\" is not a deal number (digits only)\n", text.c_str());
  return false;
}

TableOptionRead ReadTableOption(const std::vector<std::string>& args, std::size_t& k, TableOptions& options) {
  const std::string& arg = args[k];
  if (k + 1 >= args.size() || (arg != "--size" && arg != "--window")) return TableOptionRead::kNotATableOption;
  const std::string& value = args[++k];
  if (arg == "--size") {
    options.size = value;
    if (IsCardSizeLetter(options.size)) return TableOptionRead::kTaken;
    std::fprintf(stderr, "qbtool: card size \"%s\" is not one of S, B, M, L\n", options.size.c_str());
    return TableOptionRead::kRefused;
  }
  if (ParseWindow(value, options.width, options.height)) return TableOptionRead::kTaken;
  std::fprintf(stderr, "qbtool: window \"%s\" is not WIDTHxHEIGHT (200-8000 each)\n", value.c_str());
  return TableOptionRead::kRefused;
}

bool ParseDealNumber(const std::string& text, long long& deal) {
  constexpr size_t kDealDigits = 13;
  if (text.empty() || text.size() > kDealDigits || !IsDigitsOnly(text)) return false;
  deal = std::stoll(text);
  return true;
}
