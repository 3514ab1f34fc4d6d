#include "view/whole_table_styles.h"

#include "view/whole_table_styles_helpers.h"

namespace {

whole_table::StyleFunction FindStyle(std::string_view style) {
  if (const auto function = whole_table::FindFirstSetStyle(style)) return function;
  return whole_table::FindSecondSetStyle(style);
}

}  // namespace

bool LayoutWholeTableStyle(std::string_view tableauStyle, const LayoutMetrics& metrics, TableLayout& layout) {
  const whole_table::StyleFunction arrange = FindStyle(tableauStyle);
  if (arrange == nullptr || metrics.input == nullptr) return false;
  arrange(metrics, layout);
  return true;
}

bool IsWholeTableStyle(std::string_view tableauStyle) { return FindStyle(tableauStyle) != nullptr; }
