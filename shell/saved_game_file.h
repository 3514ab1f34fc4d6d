#pragma once
// The saved-game file: one text format behind File > Save, bookmarks and held
// games. A file is decoded and checked whole before anything of the running
// game changes; applying it to the table is a separate step
// (saved_game_state.h).
//
// Layout (lines with CR LF, 1-based columns):
//   line 0   "[S-0530]", game (4), appearance (63, written only), elapsed
//            seconds (6), scoring mode (2), score (6), stock passes (6)
//   line 1   player (50), deal number (15), " ", 16 foundation base values (2 each)
//   2-11     empty
//   12-80    the 69 lines of a table snapshot
//   then the sections "[UNDO - Stock]", "[UNDO - Foundations]",
//   "[UNDO - Piles]", "[UNDO - Reserves]" (whole snapshots of the undo side)
//   and "[UNDO - Log]" (one line: the undo history).
// Files of the versions "0301", "0303" and "0520" had fewer tableau piles and
// reserves; they are upgraded on reading.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/undo_step.h"
#include "foundation/text_utils.h"

inline constexpr const char* kSavedGameVersion = "0530";
inline constexpr std::array<const char*, 5> kSavedGameSections = {
    "[UNDO - Stock]", "[UNDO - Foundations]", "[UNDO - Piles]", "[UNDO - Reserves]", "[UNDO - Log]"};

struct SavedGame {
  int game = 0;
  // Header columns 13-75: background picture, colour and flag, card size, card
  // set and card back, as the player had them. Kept, never restored.
  std::string appearance;
  long long elapsedSeconds = 0;
  int scoringMode = 1;
  long long score = 0;
  int stockPasses = 1;
  std::string player;      // at most 30 characters, no trailing blanks
  std::string dealNumber;  // 1 to 13 digits
  // Line 1 columns 67-98: the 16 foundation base values, two characters each.
  // A value that is not a number is skipped when applied.
  std::string foundationBases;
  StringList position;              // 69 snapshot lines
  std::array<StringList, 4> undo;   // whole snapshots, kSnapshotLinesPerKind lines each
  // The history line as the file holds it; the game's history lives in its
  // undo steps, and this text is made from them and given back to them.
  std::string undoHistory;
};

struct SavedGameDecodeResult {
  std::optional<SavedGame> game;
  std::string error;  // a sentence for the user when game is empty
  bool ok() const { return game.has_value(); }
};

// Checks the whole text and upgrades older versions to the current layout.
// Refused, with a message: a text that is not a saved game (no "[S-" header),
// a version this program does not read, a truncated file or one with lines
// missing or added, numbers that are not numbers, a card code out of range, a
// damaged undo history, a player name that the record files cannot hold, and
// a game this program does not know (neither in the game list nor a
// customised game whose base game is known).
SavedGameDecodeResult DecodeSavedGame(std::string_view bytes);

// The file's text in the current version. Numbers that would not fit their
// columns are held at the largest value that does.
std::string EncodeSavedGame(const SavedGame& game);

// The foundation base value i (0..15), empty when its two characters are not a number.
std::optional<int> SavedFoundationBase(const SavedGame& game, int i);

// Why a player name cannot go into the record files, or empty when it can:
// the statistics file keys its lines "name=", so "=", a leading "[", control
// characters, an empty name and one longer than 30 characters are refused.
std::string PlayerNameProblem(std::string_view name);

// Reads and decodes a file (a path of the program or a full path). A missing
// file gives "File not found: " and the name; other errors end with the name.
SavedGameDecodeResult ReadSavedGameFile(const std::string& name);
// Writes the file whole through a temporary file and a rename; false, with
// the old file untouched and `error` set, when that fails.
bool WriteSavedGameFile(const std::string& name, const SavedGame& game, std::string* error = nullptr);
