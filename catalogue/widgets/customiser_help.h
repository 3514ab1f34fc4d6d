#pragma once
// F1 in the rule customiser and its name prompt: the help topic of the
// focused control (its kHelpContextProperty), or of the form when the control
// has none.
class QWidget;

inline constexpr const char* kHelpContextProperty = "qbHelpContext";
inline constexpr int kCustomizeRulesHelp = 4033;
inline constexpr int kCustomizeRulesNameHelp = 1024;
void ShowCustomiserHelp(const QWidget* focus, int formContext);
