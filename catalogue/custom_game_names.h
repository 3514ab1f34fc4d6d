#pragma once
// The name of a new customised game. It becomes the game's record key, a
// chooser node, a settings value and part of file names (comments), so it is
// taken trimmed and must be 3 to 50 characters long, free of the characters
// that would break a file name or a settings line, and unlike every other
// game's name whatever the case.
#include <string>
#include <string_view>

#include "foundation/text_utils.h"

inline constexpr int kMinGameNameLength = 3;
inline constexpr int kMaxGameNameLength = 50;
// Characters a game name may not hold (besides control characters).
inline constexpr std::string_view kForbiddenNameCharacters = "\\/:*?\"<>|[]=";

// Why the entered name cannot be taken; empty when it can. `takenNames` are
// the names of the games that exist already.
std::string NewGameNameProblem(std::string_view entered, const StringList& takenNames);
// The names of every built-in game of the game list and every customised
// game of the file.
StringList ExistingGameNames();
