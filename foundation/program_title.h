#pragma once
// The program's title, as the main window's caption, the about box, the
// messages and the splash picture show it.

inline constexpr const char* kProgramTitle = "Quillbay 2001";
