#include "view/whole_table_styles.h"

bool LayoutWholeTableStyle(std::string_view tableauStyle, const LayoutMetrics& metrics, TableLayout& layout) {
  // No arrangement is handled yet: the generic layout takes over.
  return false;
}
