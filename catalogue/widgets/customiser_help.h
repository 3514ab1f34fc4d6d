#pragma once
// F1 in the rule customiser and its name prompt: the help topic of the
// focused control (its kHelpContextProperty), or of the form when the control
// has none.
class QWidget;

inline constexpr const char* kHelpContextProperty = "qbHelpContext";
inline constexpr int kCustomizeRulesHelp = 4033;
inline constexpr int kCustomizeRulesNameHelp = 1024;
// The controls' own topics.
inline constexpr int kCancelButtonHelp = 5900;
inline constexpr int kOKButtonHelp = 5902;
inline constexpr int kFoundationMethodHelp = 5940;
inline constexpr int kTableauMethodHelp = 5941;
inline constexpr int kFoundationDirectionHelp = 5942;
inline constexpr int kTableauDirectionHelp = 5943;
inline constexpr int kCardsDealtHelp = 5944;
inline constexpr int kRedealsHelp = 5945;
void ShowCustomiserHelp(const QWidget* focus, int formContext);
