#pragma once
// The main window's caption, the clock text and the title macros of the
// forms' texts.
#include <string>
#include <string_view>

// "Quillbay 2001 [game]  [player]" and, when a deal number is set, "  [deal]",
// from the settings store.
std::string MainCaptionText();

// The first "[Program]", then the first "[Program_sw]", become the title.
std::string ExpandTextMacros(std::string_view text);

// "h:nn:ss" with the locale's time separator, for the clock label.
std::string ClockText(long long elapsedSeconds);
