#include "foundation/text_utils.h"

#include <QLocale>
#include <cmath>
#include <cstdio>

std::string Copy(std::string_view text, int pos, int count) {
  if (pos < 1) pos = 1;
  if (count <= 0 || static_cast<size_t>(pos) > text.size()) return {};
  return std::string(text.substr(static_cast<size_t>(pos - 1), static_cast<size_t>(count)));
}

std::string IntToStr(long long value) { return std::to_string(value); }

int StrToIntDef(std::string_view text, int defaultValue) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  if (i >= text.size()) return defaultValue;
  long long v = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return defaultValue;
    v = v * base + digit;
    if (v > 0x80000000LL) return defaultValue;
  }
  if (negative) v = -v;
  if (v > INT32_MAX || v < INT32_MIN) return defaultValue;
  return static_cast<int>(v);
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return out;
}

std::string LowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return out;
}

std::string ReplaceAt(std::string_view text, int pos, int count, std::string_view newText) {
  if (pos < 1) pos = 1;
  if (count < 0) count = 0;
  const size_t head = std::min(text.size(), static_cast<size_t>(pos - 1));
  const size_t tailFrom = static_cast<size_t>(pos - 1) + static_cast<size_t>(count);
  std::string out(text.substr(0, head));
  out += newText;
  if (tailFrom < text.size()) out += text.substr(tailFrom);
  return out;
}

std::string RightStr(std::string_view text, int n) {
  if (n <= 0) return {};
  if (static_cast<size_t>(n) >= text.size()) return std::string(text);
  return std::string(text.substr(text.size() - static_cast<size_t>(n)));
}

std::string StringOfChar(char c, int n) { return n <= 0 ? std::string() : std::string(static_cast<size_t>(n), c); }

std::string Spaces(int n) { return StringOfChar(' ', n); }

std::string FixWidth(std::string_view text, int width) {
  if (width <= 0) return {};
  const auto w = static_cast<size_t>(width);
  if (text.size() >= w) return std::string(text.substr(0, w));
  return std::string(text) + std::string(w - text.size(), ' ');
}

std::string ReplaceCharText(char oldChar, std::string_view newText, std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == oldChar) out += newText;
    else out.push_back(c);
  }
  return out;
}

std::string FloatToStrZero(int width, int decimals, double value) {
  if (decimals < 0) decimals = 0;
  // Fixed-point formatting that rounds half away from zero, padded on the left
  // with blanks to the width and never cut.
  const double scale = std::pow(10.0, decimals);
  double rounded = std::round(value * scale) / scale;
  if (rounded == 0.0) rounded = 0.0;  // no sign on a negative value that rounds to zero
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, "%*.*f", width < 0 ? 0 : (width > 100 ? 100 : width), decimals, rounded);
  std::string text(buffer);
  const size_t point = text.find('.');
  if (point != std::string::npos) text[point] = LocaleDecimalSeparator();
  for (char& c : text) {
    if (c == ' ') c = '0';
  }
  if (static_cast<int>(text.size()) > width) return StringOfChar('*', width);
  const size_t minus = text.find('-');
  if (minus != std::string::npos) text = std::string("-").append(text, 0, minus).append(text, minus + 1);
  return text;
}

std::string IntToStrZero(long long value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) > width) return StringOfChar('*', width);
  const bool negative = value < 0;
  if (negative) text.erase(0, 1);
  const int zeros = width - static_cast<int>(text.size()) - (negative ? 1 : 0);
  return std::string(negative ? "-" : "").append(StringOfChar('0', zeros)).append(text);
}

std::string TrimRightBlanks(std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string TrimLeftBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

bool IsDigitsOnly(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool IsAllZeros(std::string_view text) { return text.find_first_not_of('0') == std::string_view::npos; }

int IndexOfTrimmed(const StringList& list, std::string_view text) {
  const std::string wanted = TrimRightBlanks(text);
  for (size_t i = 0; i < list.size(); ++i) {
    if (TrimRightBlanks(list[i]) == wanted) return static_cast<int>(i);
  }
  return -1;
}

std::vector<const std::string*> ListSectionLines(const StringList& source, std::string_view header) {
  std::vector<const std::string*> lines;
  for (size_t i = 0; i < source.size(); ++i) {
    if (source[i].compare(0, header.size(), header) != 0) continue;
    size_t j = i + 1;
    for (; j < source.size() && !(source[j].size() > 0 && source[j][0] == '['); ++j) lines.push_back(&source[j]);
    i = j - 1;
  }
  return lines;
}

void ReadListSection(StringList& target, const StringList& source, std::string_view header) {
  target.clear();
  for (const std::string* line : ListSectionLines(source, header)) target.push_back(*line);
}

std::string SecondsToHMS(long long seconds, int hourWidth) {
  const char sep = LocaleTimeSeparator();
  const long long hours = seconds / 3600;
  const long long minutes = (seconds % 3600) / 60;
  const long long secs = seconds % 60;
  return IntToStrZero(hours, hourWidth) + sep + IntToStrZero(minutes, 2) + sep + IntToStrZero(secs, 2);
}

long long IntPower(long long base, int exponent) {
  long long result = 1;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

long long DisplayColorCount(int bitsPerPixel, int planes) {
  if (bitsPerPixel > 24) return 999999999;
  return IntPower(IntPower(2, bitsPerPixel), planes);
}

char LocaleDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  if (point.size() == 1 && point.at(0).unicode() < 0x80) return static_cast<char>(point.at(0).unicode());
  return '.';
}

char LocaleTimeSeparator() {
  const QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
  for (QChar c : format) {
    if (!c.isLetter() && !c.isSpace() && c.unicode() < 0x80 && c != QLatin1Char('\'')) {
      return static_cast<char>(c.unicode());
    }
  }
  return ':';
}
