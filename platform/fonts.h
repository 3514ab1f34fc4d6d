#pragma once
// The faces the program's forms and table labels are designed in ("Tahoma",
// "MS Sans Serif", "Arial", ...) are mapped onto faces Debian installs.
namespace platform {

void InstallFontSubstitutes();

}  // namespace platform
