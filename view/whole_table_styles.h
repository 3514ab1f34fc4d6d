#pragma once
// Whole-table styles: tableau styles under which one fixed arrangement places
// every pile kind (stock group, foundations, tableau and reserves), instead
// of the generic per-kind styles. The layout engine asks here first.
//
// The arrangements themselves are still to come with the work on the
// whole-table styles; until then this answers false for every style, and
// the generic styles lay out the table (a tableau style they do not know is
// laid out as one evenly spaced line).
#include <string_view>

#include "view/pile_layout.h"

// Places the piles for a whole-table tableau style into `layout` (which holds
// the sentinels on entry) from the shared metrics; false when the style is
// not one of them, or not one that is handled yet.
bool LayoutWholeTableStyle(std::string_view tableauStyle, const LayoutMetrics& metrics, TableLayout& layout);
