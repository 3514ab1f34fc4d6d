/*
 * Turns a saved game into text lines and back, and checks every part it reads before handing out a
 * game. Decoding runs from the version in the first line, which fixes the expected layout, through
 * the section titles, the player line, the position and the four undo lists to the history text.
 * The first failed check ends it with a message in the result's error. A game from an older
 * version keeps its own line counts until all checks are passed and is widened to the current
 * layout last. Encoding writes the current version only, so both directions must agree on the
 * field widths and line counts.
 */
#include "shell/saved_game_file.h"

#include <algorithm>

#include "engine/custom_games.h"
#include "engine/games_dat.h"
#include "engine/main_game.h"
#include "engine/table_snapshots.h"
#include "foundation/card_codes.h"
#include "foundation/history_strings.h"
#include "platform/ansi_text.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace {

// Sum of the field widths EncodeSavedGame writes: 8 for "[S-nnnn]", then 4 + 63 + 6 + 2 + 6 + 6 =
// 95.
constexpr int kHeaderLength = 95;
// Player 50, deal number 15, one blank and foundation bases 32, together 98.
constexpr int kPlayerLineLength = 98;
// Zero-based index: the header, the player line and the ten empty lines come first, so this must
// stay 2 + kEmptyLinesAfterPlayer.
constexpr int kPositionFirstLine = 12;
constexpr int kEmptyLinesAfterPlayer = 10;
constexpr int kPlayerWidth = 30;

// The layout of a format version: how many lines the position part takes
// and how many lines one snapshot takes in each undo list.
struct VersionLayout {
  int positionLines;  // lines before "[UNDO - Stock]"
  std::array<int, 4> undoLines;
};

// Starts from the current layout and takes away what each later version added, so the tests
// accumulate: "0301" passes all three and loses 12 + 2 + 2 = 16 position lines, 14 lines per
// snapshot of undo list 2 and 2 of list 3. UpgradeToCurrentLayout adds the same amounts back; a
// new version needs a matching step in both.
VersionLayout LayoutOf(const std::string& version) {
  VersionLayout layout{kPositionFirstLine + kSnapshotLineCount, kSnapshotLinesPerKind};
  // Older versions had fewer tableau piles and reserves; versions compare as text.
  if (version < "0530") {
    layout.positionLines -= 12;
    layout.undoLines[2] -= 12;
  }
  if (version < "0520") {
    layout.positionLines -= 2;
    layout.undoLines[3] -= 2;
  }
  if (version < "0303") {
    layout.positionLines -= 2;
    layout.undoLines[2] -= 2;
  }
  return layout;
}

// Adds the final period itself, so `detail` comes without one.
std::string Damaged(const std::string& detail) { return "The saved game is damaged: " + detail + "."; }

// Takes a zero-based index and names the line counted from 1, as a text editor shows it.
std::string AtLine(size_t index) { return "line " + IntToStr(static_cast<long long>(index) + 1); }

// A field of digits only (at least one).
bool ReadUnsigned(std::string_view text, long long& value) {
  // The limit of 15 digits keeps std::stoll within the range of long long, so it cannot throw; on
  // failure `value` stays as it was.
  if (text.empty() || !IsDigitsOnly(text) || text.size() > 15) return false;
  value = std::stoll(std::string(text));
  return true;
}

// Digits with an optional leading minus, as IntToStrZero writes negative numbers.
bool ReadSigned(std::string_view text, long long& value) {
  // A lone "-" is refused, because the rest is empty; "-00012" gives -12.
  const bool negative = !text.empty() && text[0] == '-';
  if (!ReadUnsigned(negative ? text.substr(1) : text, value)) return false;
  if (negative) value = -value;
  return true;
}

// A customised game needs both a name of its own and a base game found in the game table; any
// other number only has to be in that table.
bool GameIsKnown(int game) {
  if (game >= gamesdat::kLowestCustomGame) {
    int base = -1;
    std::string overrideText;
    GetCustomGameBase(game, base, overrideText);
    return !GetCustomGameName(game).empty() && MainGame().GetGameIndexByNumber(base) >= 0;
  }
  return MainGame().GetGameIndexByNumber(game) >= 0;
}

// Inserts `count` empty lines at offset `at` of every snapshot of `block` lines.
StringList WidenSnapshots(const StringList& list, int block, int at, int count) {
  StringList out;
  out.reserve(list.size() / static_cast<size_t>(block) * static_cast<size_t>(block + count));
  for (size_t start = 0; start < list.size(); start += static_cast<size_t>(block)) {
    const auto first = list.begin() + static_cast<std::ptrdiff_t>(start);
    out.insert(out.end(), first, first + at);
    out.insert(out.end(), static_cast<size_t>(count), std::string());
    out.insert(out.end(), first + at, first + block);
  }
  return out;
}

// The position and the undo lists of an older version brought to the current
// layout. The tableau of "0301" grew by two piles inserted after pile 21; its
// undo snapshots grow the same way, so undoing never moves cards between
// piles. Later versions added piles at the end of a kind.
void UpgradeToCurrentLayout(const std::string& version, StringList& position, std::array<StringList, 4>& undo) {
  // `fileIndex` is the line's index in the whole file, while `position` begins at
  // kPositionFirstLine: 52 becomes offset 40.
  auto insertEmpty = [&position](int fileIndex, int count) {
    position.insert(position.begin() + (fileIndex - kPositionFirstLine), static_cast<size_t>(count), std::string());
  };
  if (version < "0303") {
    insertEmpty(52, 2);
    undo[2] = WidenSnapshots(undo[2], 26, 21, 2);
  }
  if (version < "0520") {
    insertEmpty(67, 2);
    undo[3] = WidenSnapshots(undo[3], 8, 8, 2);
  }
  if (version < "0530") {
    insertEmpty(59, 12);
    undo[2] = WidenSnapshots(undo[2], 28, 28, 12);
  }
}

// Fills `game` and `version` from the first line and returns an empty string on success, otherwise
// the message for the player. Copy counts columns from 1, so the game number is at 9 to 12 and the
// stock passes at 90 to 95.
std::string ReadHeader(const std::string& header, SavedGame& game, std::string& version) {
  if (header.size() < 8 || header.compare(0, 3, "[S-") != 0 || header[7] != ']') {
    return "The file is not a saved game.";
  }
  version = header.substr(3, 4);
  // Four digits exactly are what make comparing versions as text give the same order as comparing
  // numbers.
  if (!IsDigitsOnly(version)) return "The file is not a saved game.";
  if (version < "0301") return "The saved game was written by an older version of the program and cannot be read.";
  if (version > kSavedGameVersion) {
    return "The saved game was written by a newer version of the program and cannot be read.";
  }
  // Tested after the version, so that a file of a newer version with another header length is
  // reported as newer and not as damaged.
  if (static_cast<int>(header.size()) != kHeaderLength) return Damaged("its first line is not complete");
  long long value = 0;
  if (!ReadUnsigned(Copy(header, 9, 4), value)) return Damaged("the game number is not a number");
  game.game = static_cast<int>(value);
  game.appearance = Copy(header, 13, 63);
  if (!ReadUnsigned(Copy(header, 76, 6), game.elapsedSeconds)) return Damaged("the game time is not a number");
  if (!ReadUnsigned(Copy(header, 82, 2), value)) return Damaged("the scoring mode is not a number");
  game.scoringMode = static_cast<int>(value);
  if (!ReadSigned(Copy(header, 84, 6), game.score)) return Damaged("the score is not a number");
  if (!ReadUnsigned(Copy(header, 90, 6), value)) return Damaged("the stock pass counter is not a number");
  game.stockPasses = static_cast<int>(value);
  return {};
}

// Same contract as ReadHeader: empty means success. The field has 50 columns, but
// PlayerNameProblem accepts a name of 30 at most. The foundation bases stay raw text here;
// SavedFoundationBase reads them one at a time.
std::string ReadPlayerLine(const std::string& line, SavedGame& game) {
  if (static_cast<int>(line.size()) != kPlayerLineLength) return Damaged("its second line is not complete");
  const std::string player = TrimRightBlanks(Copy(line, 1, 50));
  const std::string problem = PlayerNameProblem(player);
  if (!problem.empty()) return "The player name of the saved game cannot be used: " + problem;
  game.player = player;
  game.dealNumber = TrimRightBlanks(Copy(line, 51, 15));
  if (game.dealNumber.empty() || game.dealNumber.size() > 13 || !IsDigitsOnly(game.dealNumber)) {
    return Damaged("the deal number is not a number of up to 13 digits");
  }
  game.foundationBases = Copy(line, 67, 32);
  return {};
}

}  // namespace

// Returns an empty string for a usable name, otherwise a clause with its own period that
// ReadPlayerLine puts after its introduction. The blank test comes first, so name.front() has a
// character to look at.
std::string PlayerNameProblem(std::string_view name) {
  if (TrimLeftBlanks(TrimRightBlanks(name)).empty()) return "the name is empty.";
  if (static_cast<int>(name.size()) > kPlayerWidth) return "the name is longer than 30 characters.";
  if (name.front() == '[') return "the name begins with \"[\".";
  for (const char c : name) {
    // Where char is signed, letters above 0x7F are negative and would count as control characters
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return "the name holds a control character.";
    if (c == '=') return "the name holds \"=\".";
  }
  return {};
}

SavedGameDecodeResult DecodeSavedGame(std::string_view bytes) {
  SavedGameDecodeResult result;
  const StringList lines = platform::SplitLines(bytes);
  SavedGame game;
  std::string version;
  if (lines.empty()) {
    result.error = "The file is not a saved game.";
    return result;
  }
  result.error = ReadHeader(lines[0], game, version);
  if (!result.error.empty()) return result;

  // Locate the sections first: their positions tell whether lines are missing.
  std::array<size_t, kSavedGameSections.size()> titles{};
  // Both the number of titles met and the index of the next one expected. A title out of order, a
  // repeated one or any other line beginning with "[" therefore ends as unexpected, and after the
  // loop `found` names the first missing section.
  size_t found = 0;
  for (size_t i = 2; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty() || line[0] != '[') continue;
    if (found < titles.size() && line.compare(0, std::string_view(kSavedGameSections[found]).size(),
                                              kSavedGameSections[found]) == 0) {
      titles[found++] = i;
    } else {
      result.error = Damaged("unexpected " + AtLine(i));
      return result;
    }
  }
  if (found < titles.size()) {
    result.error = Damaged("it is not complete (the section " + std::string(kSavedGameSections[found]) + " is missing)");
    return result;
  }
  const VersionLayout layout = LayoutOf(version);
  // The first title's index equals the number of lines before it, so one comparison finds a line
  // lost or added anywhere ahead of the undo lists.
  if (static_cast<int>(titles[0]) != layout.positionLines) {
    result.error = Damaged("it has the wrong number of lines");
    return result;
  }

  // The second line exists here, because the titles were searched from index 2 on and all were
  // found.
  result.error = ReadPlayerLine(lines[1], game);
  if (!result.error.empty()) return result;
  if (!GameIsKnown(game.game)) {
    result.error = "The saved game is for a game that this program does not know (game number " +
                   IntToStrZero(game.game, 4) + ").";
    return result;
  }

  for (size_t i = kPositionFirstLine; i < titles[0]; ++i) {
    if (!IsTableSnapshotLine(lines[i])) {
      result.error = Damaged(AtLine(i) + " does not hold valid cards");
      return result;
    }
    game.position.push_back(lines[i]);
  }
  size_t snapshots = 0;
  for (size_t k = 0; k < 4; ++k) {
    const size_t first = titles[k] + 1;
    const size_t count = titles[k + 1] - first;
    const auto perSnapshot = static_cast<size_t>(layout.undoLines[k]);
    // Each list must hold whole snapshots, and all four the same number, since one undo step needs
    // its part from every kind. In a "0301" file three snapshots take 78 lines in list 2 and 24 in
    // list 3.
    if (count % perSnapshot != 0 || (k > 0 && count / perSnapshot != snapshots)) {
      result.error = Damaged("the section " + std::string(kSavedGameSections[k]) + " is not complete");
      return result;
    }
    snapshots = count / perSnapshot;
    for (size_t i = first; i < titles[k + 1]; ++i) {
      if (!IsTableSnapshotLine(lines[i])) {
        result.error = Damaged(AtLine(i) + " does not hold valid cards");
        return result;
      }
      game.undo[k].push_back(lines[i]);
    }
  }
  // Every line ends with a line break: a file cut short in its last line
  // would otherwise pass with part of its history.
  const size_t logLine = titles[4] + 1;
  if (logLine >= lines.size() || (bytes.back() != '\n' && bytes.back() != '\r')) {
    result.error = Damaged("it is not complete (its last line is cut short)");
    return result;
  }
  // Empty lines after the history are accepted, anything else is not.
  for (size_t i = logLine + 1; i < lines.size(); ++i) {
    if (!lines[i].empty()) {
      result.error = Damaged("unexpected " + AtLine(i));
      return result;
    }
  }
  game.undoHistory = lines[logLine];
  // Parsed only as a check; the game keeps the history as text.
  if (!ParseHistoryText(game.undoHistory)) {
    result.error = Damaged("the undo history is not readable");
    return result;
  }

  // Must follow the checks above, which count lines by the file's own version. The result receives
  // the game only after this, so a failed decode carries an error and no half-read game.
  UpgradeToCurrentLayout(version, game.position, game.undo);
  result.game = std::move(game);
  return result;
}

std::string EncodeSavedGame(const SavedGame& game) {
  // A number wider than its field would shift every field behind it and break the fixed header
  // length, so values are cut to what fits: 1000000 seconds are stored as 999999. The minus sign
  // takes a column, hence the lower score limit of -99999.
  auto clamp = [](long long value, long long low, long long high) { return std::clamp(value, low, high); };
  StringList lines;
  lines.push_back(std::string("[S-") + kSavedGameVersion + "]" + IntToStrZero(clamp(game.game, 0, 9999), 4) +
                  FixWidth(game.appearance, 63) + IntToStrZero(clamp(game.elapsedSeconds, 0, 999999), 6) +
                  IntToStrZero(clamp(game.scoringMode, 0, 99), 2) +
                  IntToStrZero(clamp(game.score, -99999, 999999), 6) +
                  IntToStrZero(clamp(game.stockPasses, 0, 999999), 6));
  lines.push_back(FixWidth(game.player, 50) + FixWidth(game.dealNumber, 15) + " " + FixWidth(game.foundationBases, 32));
  lines.resize(lines.size() + kEmptyLinesAfterPlayer);
  // Writes exactly kSnapshotLineCount lines, with empty ones for a shorter position, because the
  // decoder expects the first title right after them.
  for (int i = 0; i < kSnapshotLineCount; ++i) {
    lines.push_back(i < static_cast<int>(game.position.size()) ? game.position[static_cast<size_t>(i)] : std::string());
  }
  for (size_t k = 0; k < 4; ++k) {
    lines.push_back(kSavedGameSections[k]);
    lines.insert(lines.end(), game.undo[k].begin(), game.undo[k].end());
  }
  lines.push_back(kSavedGameSections[4]);
  lines.push_back(game.undoHistory);
  return platform::JoinLinesCrLf(lines);
}

// Base `i`, from 0 to 15, takes two columns: 0 is at columns 1 and 2, 15 at 31 and 32. No value
// comes back for an index outside that range, text that is too short or text that is not a number.
std::optional<int> SavedFoundationBase(const SavedGame& game, int i) {
  if (i < 0 || i >= 16) return std::nullopt;
  const std::string text = Copy(game.foundationBases, 2 * i + 1, 2);
  // Cannot be written in two characters, so it never collides with a stored base.
  constexpr int kNotANumber = -32768;
  const int value = StrToIntDef(text, kNotANumber);
  if (text.size() != 2 || value == kNotANumber) return std::nullopt;
  return value;
}

SavedGameDecodeResult ReadSavedGameFile(const std::string& name) {
  std::string bytes;
  if (!platform::ReadFileBytes(platform::ResolvePath(name), bytes)) {
    SavedGameDecodeResult missing;
    missing.error = "File not found: " + name;
    return missing;
  }
  SavedGameDecodeResult result = DecodeSavedGame(bytes);
  // The file name goes on a line of its own below the message.
  if (!result.ok()) result.error += "\r" + name;
  return result;
}

bool WriteSavedGameFile(const std::string& name, const SavedGame& game, std::string* error) {
  const QString path = platform::ResolvePath(name);
  QString why;
  // If the folder cannot be made, the write is not tried and `why` stays empty, so the message
  // then carries no reason.
  if (platform::EnsureParentFolder(path) && platform::WriteFileAtomically(path, EncodeSavedGame(game), &why)) {
    return true;
  }
  // `error` may be null when the caller needs only the result; on success it is left untouched.
  if (error) {
    *error = "The game could not be saved: " + name;
    if (!why.isEmpty()) error->append("\r").append(platform::ToAnsi(why));
  }
  return false;
}
