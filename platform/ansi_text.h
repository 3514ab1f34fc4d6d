#pragma once
// The program keeps its texts as bytes of the Windows-1252 code page; these
// turn them into Qt strings at the edges (widgets, file names) and back.
#include <QString>
#include <string>
#include <string_view>

namespace platform {

QString FromAnsi(std::string_view bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string ToAnsi(const QString& text);

// ASCII-and-Latin case folding of one Windows-1252 byte, as the original
// platform compared names of sections, keys and files.
char FoldAnsiCase(char c);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace platform
