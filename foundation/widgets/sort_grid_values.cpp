/*
 * Works out the order of grid rows from their cell texts. OrderGridRows takes the sort keys, has
 * DetectSortStyleOfTexts choose a style for an automatic key, and turns the texts into numbers,
 * date values or byte-wise comparable strings. Dates and times are cut into tokens by
 * GridDateReader, which learns field order, month names and day-half markers from a locale once,
 * in its constructor. The readers return false for a text they cannot read and leave the caller's
 * value unchanged. The result is a list of row indexes; the cells themselves are not moved.
 */
#include "foundation/widgets/sort_grid_values.h"

#include <QDate>
#include <algorithm>
#include <charconv>
#include <numeric>

#include "foundation/text_utils.h"
#include "platform/ansi_text.h"

namespace {

// Empty cells sort before every real value of their kind.
constexpr double kEmptyNumber = -999999999999.0;
constexpr double kEmptyDate = -1.0;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Bytes from 0xC0 up count as letters, so that a month name with an accented letter stays one
// token.
bool IsLetter(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b >= 0xC0;
}

char UpperAnsi(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
  // Accented letters sit 32 above their capitals, as 0xE9 above 0xC9; 0xF7 lies in the range but
  // is left alone, as is 0xFF. Month names and tokens both pass through here, so they compare
  // equal.
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 32);
  return c;
}

std::string UpperAnsi(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperAnsi(c);
  return out;
}

// The result points into the caller's text and lives no longer than it.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

int DigitsValue(const std::string& digits) {
  int value = 0;
  for (char c : digits) {
    value = value * 10 + (c - '0');
    // Stops long before int could overflow: 123456 gives -1, which no caller takes for a valid
    // field.
    if (value > 100000) return -1;
  }
  return value;
}

}  // namespace

// Rewrites the text into the form std::from_chars accepts: a point as decimal sign and no leading
// plus. Where the locale's decimal sign is a comma, " +1,50 " becomes "1.50". Grouping signs are
// not understood, so "1,234,567" is no number.
bool ReadGridNumber(std::string_view text, double& value) {
  text = TrimBlanks(text);
  const char decimal = LocaleDecimalSeparator();
  std::string plain;
  plain.reserve(text.size());
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  // One digit on either side of the decimal sign is enough: "5." and ".5" pass, "." does not.
  bool digits = false;
  for (; i < text.size() && IsDigit(text[i]); ++i, digits = true) plain += text[i];
  if (i < text.size() && (text[i] == decimal || text[i] == '.')) {
    plain += '.';
    for (++i; i < text.size() && IsDigit(text[i]); ++i, digits = true) plain += text[i];
  }
  if (!digits) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    bool exponentDigits = false;
    for (; i < text.size() && IsDigit(text[i]); ++i, exponentDigits = true) plain += text[i];
    // "1e" or "1e+" is refused as text rather than read as 1.
    if (!exponentDigits) return false;
  }
  if (i != text.size()) return false;
  double parsed = 0;
  const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
  // Also refuses a number too large for a double, such as "1e999".
  if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) return false;
  value = parsed;
  return true;
}

GridDateReader::GridDateReader(const QLocale& locale) {
  const QString format = locale.dateFormat(QLocale::ShortFormat);
  std::string order;
  for (QChar c : format) {
    const char letter = c.toLatin1();
    // Only the first appearance of a letter counts, so "dd.MM.yyyy" gives "dMy".
    if ((letter == 'd' || letter == 'M' || letter == 'y') && order.find(letter) == std::string::npos) order += letter;
  }
  // A format that does not name all three fields leaves fieldOrder_ as it was.
  if (order.size() == 3) std::copy(order.begin(), order.end(), fieldOrder_);
  const QLocale english = QLocale::c();
  for (int m = 0; m < 12; ++m) {
    // English names are added to the locale's own, so either can be read, in long or short form.
    // Trailing points are dropped from the names because Tokenize treats a point as a separator.
    for (const QLocale& names : {locale, english}) {
      for (auto kind : {QLocale::LongFormat, QLocale::ShortFormat}) {
        std::string name = UpperAnsi(platform::ToAnsi(names.monthName(m + 1, kind)));
        while (!name.empty() && name.back() == '.') name.pop_back();
        if (!name.empty()) monthNames_[m].push_back(name);
      }
    }
  }
  amText_ = UpperAnsi(platform::ToAnsi(locale.amText()));
  pmText_ = UpperAnsi(platform::ToAnsi(locale.pmText()));
}

// Splits at each change between digits and letters, and notes the separator before a token:
// "10:30pm" gives "10", "30" after ':' and "PM" with separator 0.
std::vector<GridDateReader::Token> GridDateReader::Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  char separator = 0;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (IsDigit(c) || IsLetter(c)) {
      Token token;
      token.digits = IsDigit(c);
      token.separatorBefore = separator;
      while (i < text.size() && (token.digits ? IsDigit(text[i]) : IsLetter(text[i]))) token.text += UpperAnsi(text[i++]);
      tokens.push_back(std::move(token));
      separator = 0;
    } else {
      // A blank only counts when nothing more telling stands between the tokens.
      if (separator == 0 || IsBlank(separator)) separator = c;
      ++i;
    }
  }
  return tokens;
}

int GridDateReader::MonthFromName(const std::string& upperName) const {
  for (int m = 0; m < 12; ++m) {
    for (const std::string& name : monthNames_[m]) {
      if (name == upperName) return m + 1;
    }
  }
  return 0;
}

// Looks at the first three tokens only; ReadDateTime deals with what follows them.
bool GridDateReader::ReadDate(const std::vector<Token>& tokens, double& days) const {
  if (tokens.size() < 3) return false;
  char order[3] = {fieldOrder_[0], fieldOrder_[1], fieldOrder_[2]};
  // ISO dates read the same in every locale.
  if (tokens[0].digits && tokens[0].text.size() == 4 && tokens[1].separatorBefore == '-') {
    order[0] = 'y';
    order[1] = 'M';
    order[2] = 'd';
  }
  int day = 0, month = 0, year = 0;
  for (int f = 0; f < 3; ++f) {
    const Token& token = tokens[static_cast<size_t>(f)];
    // A colon between the fields means a time, so "10:30:15" is not taken for a date.
    if (f > 0 && token.separatorBefore == ':') return false;
    switch (order[f]) {
      case 'd':
        if (!token.digits || token.text.size() > 2) return false;
        day = DigitsValue(token.text);
        break;
      case 'M':
        // An unknown name or an overlong number becomes month 0, which the validity check below
        // refuses.
        month = token.digits ? (token.text.size() <= 2 ? DigitsValue(token.text) : 0) : MonthFromName(token.text);
        break;
      default:
        if (!token.digits || (token.text.size() != 2 && token.text.size() != 4)) return false;
        year = DigitsValue(token.text);
        // Two-digit years split at 50: 49 is 2049 and 50 is 1950.
        if (token.text.size() == 2) year += year < 50 ? 2000 : 1900;
        break;
    }
  }
  if (!QDate::isValid(year, month, day)) return false;
  // Days are counted from 30 December 1899, so 1 January 1900 is 2; earlier dates are negative.
  days = static_cast<double>(QDate(year, month, day).toJulianDay() - QDate(1899, 12, 30).toJulianDay());
  return true;
}

// Reads hours and minutes, optional seconds and an optional AM or PM marker, from token `first` to
// the end of the text. The separator before the first token is not checked, since it divides date
// from time.
bool GridDateReader::ReadTimeTokens(const std::vector<Token>& tokens, size_t first, double& fraction) const {
  const char timeSeparator = LocaleTimeSeparator();
  int parts[3] = {0, 0, 0};
  size_t count = 0;
  size_t i = first;
  for (; i < tokens.size() && tokens[i].digits && count < 3; ++i, ++count) {
    if (count > 0 && tokens[i].separatorBefore != ':' && tokens[i].separatorBefore != timeSeparator) return false;
    if (tokens[i].text.size() > 2) return false;
    parts[count] = DigitsValue(tokens[i].text);
  }
  if (count < 2) return false;
  int hours = parts[0];
  if (i < tokens.size()) {
    const std::string& marker = tokens[i].text;
    const bool am = marker == "AM" || (!amText_.empty() && marker == amText_);
    const bool pm = marker == "PM" || (!pmText_.empty() && marker == pmText_);
    // A marker needs an hour from 1 to 12 and must be the last token; "13:00 PM" fails.
    if ((!am && !pm) || hours < 1 || hours > 12 || i + 1 != tokens.size()) return false;
    // 12 AM becomes 0 and 12 PM stays 12, while 1 PM becomes 13.
    hours = hours % 12 + (pm ? 12 : 0);
  }
  if (hours > 23 || parts[1] > 59 || parts[2] > 59) return false;
  // The time as a part of a day: 18:00 is 0.75.
  fraction = (hours * 3600 + parts[1] * 60 + parts[2]) / 86400.0;
  return true;
}

bool GridDateReader::ReadDateTime(std::string_view text, double& value) const {
  const std::vector<Token> tokens = Tokenize(text);
  double days = 0, fraction = 0;
  if (ReadDate(tokens, days)) {
    // Tokens after a date must form a valid time, or the whole text is refused. "1900-01-01 06:00"
    // gives 2 + 0.25 = 2.25.
    if (tokens.size() > 3 && !ReadTimeTokens(tokens, 3, fraction)) return false;
    value = days + fraction;
    return true;
  }
  // A time alone is read as a fraction below 1, so it sorts with day 0.
  if (!ReadTimeTokens(tokens, 0, fraction)) return false;
  value = fraction;
  return true;
}

bool GridDateReader::ReadTime(std::string_view text, double& value) const {
  return ReadTimeTokens(Tokenize(text), 0, value);
}

TSortStyle DetectSortStyleOfTexts(const std::vector<std::string>& cells, const GridDateReader& reader) {
  bool allNumbers = true, allDates = true;
  double value = 0;
  for (const std::string& cell : cells) {
    const std::string text = TrimRightBlanks(cell);
    // Blank cells do not vote, so a few gaps leave a number column numeric.
    if (text.empty()) continue;
    if (allNumbers && !ReadGridNumber(text, value)) allNumbers = false;
    if (allDates && !reader.ReadDateTime(text, value)) allDates = false;
    if (!allNumbers && !allDates) break;
  }
  // Numbers are asked first, so a column with nothing but blank cells is numeric. Times alone are
  // reported as ssDateTime, not ssTime.
  if (allNumbers) return ssNumeric;
  return allDates ? ssDateTime : ssNormal;
}

namespace {

template <typename Value>
void StableOrderBy(std::vector<int>& order, const std::vector<Value>& values, TSortDirection direction) {
  if (direction == sdDescending) {
    // The comparison is swapped instead of reversing the result, so equal rows keep their order in
    // this direction too.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return values[b] < values[a]; });
  } else {
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return values[a] < values[b]; });
  }
}

// Numbers, dates and times as one comparable value each; a cell that cannot
// be read counts as empty rather than stopping the sort.
std::vector<double> ReadValues(const std::vector<std::string>& cells, TSortStyle style, const GridDateReader& reader) {
  std::vector<double> values(cells.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    double v = 0;
    bool read = false;
    if (style == ssNumeric) read = ReadGridNumber(cells[i], v);
    else if (style == ssDateTime) read = reader.ReadDateTime(cells[i], v);
    else read = reader.ReadTime(cells[i], v);
    values[i] = read ? v : (style == ssNumeric ? kEmptyNumber : kEmptyDate);
  }
  return values;
}

// Byte-wise order of ANSI texts (bytes above 127 after the ASCII ones).
struct ByteText {
  std::string text;
  bool operator<(const ByteText& other) const {
    return std::lexicographical_compare(text.begin(), text.end(), other.text.begin(), other.text.end(),
                                        [](char x, char y) {
                                          // Plain char may be signed, which would put 0xE9 before
                                          // 'A'.
                                          return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
                                        });
  }
};

}  // namespace

// Entry i of the result is the zero-based index of the row that belongs at place i. The cells
// "10", "9", "2" give 2, 1, 0 as ascending numbers, but 0, 2, 1 as text. The one direction applies
// to every key.
std::vector<int> OrderGridRows(const std::vector<GridSortKey>& keys, bool caseSensitive,
                               TSortDirection direction, const GridDateReader& reader) {
  const size_t rows = keys.empty() || !keys.front().cells ? 0 : keys.front().cells->size();
  std::vector<int> order(rows);
  std::iota(order.begin(), order.end(), 0);
  // The last key first, so that the first key decides last; each pass is stable.
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    // The first key sets the row count; a key of another length is skipped, as the row indexes
    // would not fit its values.
    if (!key->cells || key->cells->size() != rows) continue;
    // Detected for this key alone: a numeric key must not make a later text key numeric.
    const TSortStyle style = key->style == ssAutomatic ? DetectSortStyleOfTexts(*key->cells, reader) : key->style;
    if (style == ssNumeric || style == ssDateTime || style == ssTime) {
      StableOrderBy(order, ReadValues(*key->cells, style, reader), direction);
    } else {
      std::vector<ByteText> texts(rows);
      for (size_t i = 0; i < rows; ++i) {
        texts[i].text = (*key->cells)[i];
        // Case is folded in the copies, so "a" and "A" tie and keep the order they had.
        if (!caseSensitive) {
          for (char& c : texts[i].text) c = platform::FoldAnsiCase(c);
        }
      }
      StableOrderBy(order, texts, direction);
    }
  }
  return order;
}
