#pragma once
// The game data file "GAMES.DAT": its sections, its line layouts and the
// character shift its lines are stored through. The program's readers and
// the build-time writer (tools/gamesdat) share these, so the two cannot drift.
//
//   [Sect1]  one game list line per game, shifted whole
//   [Sect2]  line N holds rule N: characters 1-5 plain (the rule number, a
//            blank), the rest shifted; the value of the game at list index g
//            in the 10 characters from 17 + 11*g, blank-padded decimal
//   [SectS], [SectO], [SectK]  one game number per line, shifted
//   [SectV]  which of the versions known by its name a game plays: the game
//            number (3 digits), a blank and the note, shifted whole; only
//            games with such a note have a line
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text_utils.h"

namespace gamesdat {

inline constexpr std::string_view kFileName = "GAMES.DAT";
inline constexpr std::string_view kGameListSection = "[Sect1]";
inline constexpr std::string_view kRulesSection = "[Sect2]";
inline constexpr std::string_view kSelectedSection = "[SectS]";
inline constexpr std::string_view kOriginalSection = "[SectO]";
inline constexpr std::string_view kChildrenSection = "[SectK]";
inline constexpr std::string_view kVariantNotesSection = "[SectV]";

inline constexpr int kRuleCount = 488;  // rules 1..488, one line each
inline constexpr int kCellWidth = 10;
inline constexpr int kColumnPitch = 11;
inline constexpr int kFirstCellPos = 17;
inline constexpr int kPlainPrefix = 5;  // characters of a rule line kept unshifted
inline constexpr int kNameWidth = 50;
inline constexpr int kLowestCustomGame = 8000;

// 1-based position of the value cell of the game at list index g.
inline int CellPos(int g) { return kFirstCellPos + kColumnPitch * g; }

// A game list line as the engine reads it (decoded), 60 characters:
// family (3, left-aligned), blank, number (3 digits), "0", the large-screen
// flag, the new-game flag, the name padded to 50.
std::string MakeGameListLine(int family, int number, bool needsLargeScreen, bool isNew, std::string_view name);

// Stored (shifted) forms, as the builder writes them.
std::string EncodeGameListLine(std::string_view decodedLine);
// `label` fills the 11 characters after the rule number that no reader uses.
std::string EncodeRuleLine(int rule, const std::vector<int>& values, std::string_view label = {});
std::string EncodeNumberLine(int number);
std::string EncodeVariantNoteLine(int number, std::string_view note);
// The variant note of the game among the file's lines; empty when it has none.
std::string FindVariantNote(const StringList& lines, int number);

// Reads the cell of the game at list index g from a stored rule line: shifted
// back, trailing blanks removed, a decimal integer with an optional minus.
// False for a cell that is missing, blank or not such a number.
bool ReadRuleCell(std::string_view storedLine, int g, int& value);
// The rule number in characters 1-4 of a stored rule line; false when it is not one.
bool ReadRuleNumber(std::string_view storedLine, int& rule);
// Strict decimal reading of a trimmed text: optional minus, digits, within int.
bool ParseDecimal(std::string_view text, int& value);

// Where the program finds the file: its folder (cfg_field::kProgramFolder) + "GAMES.DAT".
std::string ProgramPath();
// Reads the whole file as lines; false when it cannot be read.
bool ReadLines(StringList& lines);
// The same lines without a copy of them: a start reads the file three times.
// Null when the file cannot be read.
std::shared_ptr<const StringList> ReadSharedLines();

// The checks of the file as a whole, made when it is read: a game list with
// a game number and a name on every line, and the rules matrix holding every
// rule 1..kRuleCount on its own line. False with what is wrong, for the user.
bool CheckGameData(const StringList& lines, std::string& problem);
// CheckGameData of lines from ReadSharedLines, made once for the same bytes.
bool CheckSharedGameData(const std::shared_ptr<const StringList>& lines, std::string& problem);

// The checks of one game's rules before they are dealt: a deck of 52 or 104
// cards, pile counts within the engine's limits, no negative card count.
// Indexed by rule number (index 0 unused). False with what is wrong.
bool CheckGameRules(const std::vector<int>& rules, std::string& problem);
// The lines of one section (those after its header, up to the next "[").
StringList Section(const StringList& lines, std::string_view header);

}  // namespace gamesdat
