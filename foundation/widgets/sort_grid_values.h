#pragma once
// How the sortable grid reads and orders cell texts: numbers, dates and
// times in the user's locale, the style detection of a column and a stable
// multi-key ordering of rows. Kept apart from the widget so that the rules
// can be checked and measured without a window.
#include <QLocale>
#include <string>
#include <string_view>
#include <vector>

enum TSortStyle { ssAutomatic, ssNormal, ssNumeric, ssExtended, ssDateTime, ssTime };
enum TSortDirection { sdAscending, sdDescending };

// A number in the locale's notation (or with a '.'), blanks around allowed.
bool ReadGridNumber(std::string_view text, double& value);

// Reads dates and times the way the locale writes them: the order of day,
// month and year and the month names come from its short date format, a
// two-digit year falls between 1950 and 2049, and an optional time follows
// (hours, minutes, optional seconds, optional AM/PM). Values are days since
// 30 Dec 1899 with the time as fraction, so dates and times compare as numbers.
class GridDateReader {
 public:
  explicit GridDateReader(const QLocale& locale = QLocale());
  bool ReadDateTime(std::string_view text, double& value) const;
  bool ReadTime(std::string_view text, double& value) const;

 private:
  struct Token {
    std::string text;  // digits, or letters in upper case
    bool digits = false;
    char separatorBefore = 0;
  };
  static std::vector<Token> Tokenize(std::string_view text);
  bool ReadDate(const std::vector<Token>& tokens, double& days) const;
  bool ReadTimeTokens(const std::vector<Token>& tokens, size_t first, double& fraction) const;
  int MonthFromName(const std::string& upperName) const;

  char fieldOrder_[3] = {'d', 'M', 'y'};
  std::vector<std::string> monthNames_[12];  // upper-case long and short names
  std::string amText_, pmText_;
};

// The style a column is sorted with under ssAutomatic: numbers when every
// non-blank cell reads as a number, else dates when every one reads as a
// date-time, else text.
TSortStyle DetectSortStyleOfTexts(const std::vector<std::string>& cells, const GridDateReader& reader);

// One sort key: the texts of a column (one per row, in the rows' current
// order) and how to compare them.
struct GridSortKey {
  const std::vector<std::string>* cells = nullptr;
  TSortStyle style = ssNormal;  // ssAutomatic is detected for this key alone
};

// The new order of the rows (indexes into the cells): by the first key, then
// the next, each equal group keeping its previous order. Descending inverts
// the comparison but never the order of equal rows.
std::vector<int> OrderGridRows(const std::vector<GridSortKey>& keys, bool caseSensitive,
                               TSortDirection direction, const GridDateReader& reader);
