/*
 * Checks the text format of a saved game from both ends: decoding file text into a SavedGame and
 * encoding one back to bytes. Hand-written fixtures of four versions are the input, and the 0530
 * file is the byte-exact standard that upgraded games must match. The damage tests cut or
 * overwrite lines and columns of a fixture and demand a refusal with one exact message. Decoding
 * must leave the engine's table as it was. Reading and writing real files is tested in the table's
 * data folder.
 */
#include "shell/saved_game_file.h"

#include <functional>
#include <gtest/gtest.h>

#include "engine/deal_new_game.h"
#include "engine/state_words.h"
#include "engine/table_snapshots.h"
#include "engine/undo_history.h"
#include "foundation/cfg_record.h"
#include "platform/file_io.h"
#include "shell/saved_game_state.h"
#include "tests/shell/saved_game_test_support.h"

namespace {

using qbtest::SavedGameFixture;

// GoogleTest builds a new fixture object for each test, so engine state left behind by one test is
// reset before the next begins.
class SavedGameFileTest : public ::testing::Test {
 protected:
  // Supplies the games that the decoder must recognise (0 and 5) for as long as the test runs. Its
  // data folder stands behind the paths that begin with DATA.
  qbtest::SavedGameTable table_;
};

// Line indexes of the current-version fixture.
constexpr size_t kHeader = 0;
constexpr size_t kPlayer = 1;
// The position starts at index 12 and its first 19 lines are stock group and foundations, so
// tableau pile 1 is at 12 + 19 = 31.
constexpr size_t kTableau1 = 31;
// The 69 position lines fill indexes 12 to 80, which puts the title of the first undo section at
// 81.
constexpr size_t kUndoStock = 81;
// Between the two titles lie two snapshots of 3 stock lines, then the foundations title and two
// snapshots of 16 lines: 81 + 1 + 6 + 1 + 32 = 121.
constexpr size_t kUndoPiles = 121;
// Two snapshots of 40 piles, the reserves title and two snapshots of 10 reserves come first: 121 +
// 1 + 80 + 1 + 20 = 223. One history line follows, so the whole fixture has 225 lines.
constexpr size_t kUndoLog = 223;

StringList FixtureLines() { return platform::SplitLines(SavedGameFixture("0530")); }

TEST_F(SavedGameFileTest, CurrentFixtureDecodesToItsFields) {
  const SavedGameDecodeResult result = DecodeSavedGame(SavedGameFixture("0530"));
  // Stops the test on a refusal, since the next line dereferences the game.
  ASSERT_TRUE(result.ok()) << result.error;
  const SavedGame& game = *result.game;
  EXPECT_EQ(game.game, 0);
  EXPECT_EQ(game.elapsedSeconds, 125);
  EXPECT_EQ(game.scoringMode, 1);
  EXPECT_EQ(game.score, 15);
  EXPECT_EQ(game.stockPasses, 2);
  EXPECT_EQ(game.player, "Player 1");
  EXPECT_EQ(game.dealNumber, "0000000012345");
  // A stored 00 is a value in its own right: foundation 15 gives 0, whereas a field that is not a
  // number gives no value at all.
  EXPECT_EQ(SavedFoundationBase(game, 0), 1);
  EXPECT_EQ(SavedFoundationBase(game, 15), 0);
  // A position is one flat list: 3 lines for the stock group, 16 foundations, 40 tableau piles and
  // 10 reserves. Tableau pile n is therefore at 19 + n - 1, and reserve n at 59 + n - 1.
  ASSERT_EQ(game.position.size(), 69u);
  // Each card takes four characters, a three-digit code and a face flag, 0 for down and 1 for up.
  // This line holds cards 040, 041 and 042, all face down.
  EXPECT_EQ(game.position[0], "040004100420");
  // Code 000 is an empty slot in front of a card: 000 with flag 0, then card 002 face up.
  EXPECT_EQ(game.position[19 + 3], "00000021");
  EXPECT_EQ(game.position[59 + 2], "0451");
  // Each undo list holds one kind of pile for all steps, oldest step first. Two steps give 2 x 3
  // stock lines, 2 x 16 foundations, 2 x 40 piles and 2 x 10 reserves.
  EXPECT_EQ(game.undo[0].size(), 6u);
  EXPECT_EQ(game.undo[1].size(), 32u);
  EXPECT_EQ(game.undo[2].size(), 80u);
  EXPECT_EQ(game.undo[3].size(), 20u);
  // A comma ends each entry, so these are two entries: 002 for the older step and an empty one for
  // the newer.
  EXPECT_EQ(game.undoHistory, "002,,");
}

// Comparing bytes instead of fields also covers padding, section titles and line ends. The current
// version is in the list too, which shows that decoding and encoding it loses nothing.
TEST_F(SavedGameFileTest, EveryVersionUpgradesToTheCurrentFileByteForByte) {
  const std::string current = SavedGameFixture("0530");
  for (const char* version : {"0301", "0303", "0520", "0530"}) {
    const SavedGameDecodeResult result = DecodeSavedGame(SavedGameFixture(version));
    ASSERT_TRUE(result.ok()) << version << ": " << result.error;
    EXPECT_EQ(EncodeSavedGame(*result.game), current) << version;
  }
}

TEST_F(SavedGameFileTest, LineFeedOnlyFilesReadLikeCrLfFiles) {
  std::string text = SavedGameFixture("0303");
  std::string lf;
  for (const char c : text) {
    if (c != '\r') lf += c;
  }
  const SavedGameDecodeResult result = DecodeSavedGame(lf);
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(EncodeSavedGame(*result.game), SavedGameFixture("0530"));
}

// In "0301" the tableau had 26 piles; the upgrade inserts two empty piles
// after pile 21, in the position and in every undo snapshot alike, so an undo
// puts the cards of the later piles back where the position has them.
TEST_F(SavedGameFileTest, OldTableauPilesMoveTheSameWayInPositionAndUndo) {
  // Three piles get a card of their own so that each can be followed through the upgrade: pile 22
  // must come out as pile 24, and pile 26 as pile 28.
  StringList lines = platform::SplitLines(SavedGameFixture("0301"));
  const size_t pile22 = kTableau1 + 21;
  lines[pile22] = "0061";
  const size_t undoPiles = 105;  // the title line in "0301": 65 position lines, then 1 + 6 and 1 + 32
  ASSERT_EQ(lines[undoPiles], "[UNDO - Piles]");
  lines[undoPiles + 1 + 21] = "0060";       // first snapshot, pile 22
  // A snapshot has 26 piles in this version, so the second one begins 26 lines on. After the
  // upgrade it has 40, and the same card is looked up at 40 + 27.
  lines[undoPiles + 1 + 26 + 25] = "0071";  // second snapshot, pile 26
  const SavedGameDecodeResult result = DecodeSavedGame(platform::JoinLinesCrLf(lines));
  ASSERT_TRUE(result.ok()) << result.error;
  const SavedGame& game = *result.game;
  // Index 21 is the first inserted pile and must be empty; what was pile 22 now stands two places
  // later, at index 23.
  EXPECT_EQ(game.position[19 + 21], "");
  EXPECT_EQ(game.position[19 + 23], "0061");
  EXPECT_EQ(game.undo[2][21], "");
  EXPECT_EQ(game.undo[2][23], "0060");
  EXPECT_EQ(game.undo[2][40 + 27], "0071");
  EXPECT_EQ(game.undo[2].size(), 80u);
}

TEST_F(SavedGameFileTest, CapturedTableRoundTripsThroughTheFile) {
  ASSERT_TRUE(LoadRulesAndDeal(5, "0000000004711"));
  SetCfgField(cfg_field::kPlayer, "Ann O'Neil");
  SetCfgField(cfg_field::kScoringMode, "01");
  SetCfgField(cfg_field::kGameScore, "-35");
  MainGame().SetWord(state::kStockPassCount, 3);
  // Two undo steps give the file 2 x 40 pile lines, the 80 expected below.
  PushSnapshot(true, false);
  PushSnapshot(true, false);
  // An entry of two numbers, as a file may hold.
  SetHistory(HistorySide::kUndo, ",002003,");
  // The caller passes the elapsed time, so the bytes do not depend on how long the test takes.
  const SavedGame captured = CaptureSavedGame(3600);
  const std::string bytes = EncodeSavedGame(captured);
  const SavedGameDecodeResult decoded = DecodeSavedGame(bytes);
  ASSERT_TRUE(decoded.ok()) << decoded.error;
  EXPECT_EQ(EncodeSavedGame(*decoded.game), bytes);
  EXPECT_EQ(decoded.game->score, -35);
  EXPECT_EQ(decoded.game->stockPasses, 3);
  EXPECT_EQ(decoded.game->player, "Ann O'Neil");
  EXPECT_EQ(decoded.game->elapsedSeconds, 3600);
  EXPECT_EQ(decoded.game->undo[2].size(), 80u);
  EXPECT_EQ(decoded.game->undoHistory, GetHistory(HistorySide::kUndo));
  StringList table;
  // A decoded position has the same line layout as a table snapshot, so the two lists can be
  // compared directly.
  SaveTableSnapshot(table);
  EXPECT_EQ(decoded.game->position, table);
}

// Both fields are six columns wide. 5000000 is held at 999999, and as the minus sign takes up a
// column, -1234567 is held at -99999. Without the limit a longer number would push the later
// header columns out of place.
TEST_F(SavedGameFileTest, NumbersTooWideForTheirColumnsAreHeldAtTheLargest) {
  SavedGame game = qbtest::FixtureGame();
  game.elapsedSeconds = 5000000;
  game.score = -1234567;
  const SavedGameDecodeResult again = DecodeSavedGame(EncodeSavedGame(game));
  ASSERT_TRUE(again.ok()) << again.error;
  EXPECT_EQ(again.game->elapsedSeconds, 999999);
  EXPECT_EQ(again.game->score, -99999);
}

struct DamagedCase {
  const char* what;
  // Edits the lines of a valid file in place, so a case states only what is wrong with it.
  std::function<void(StringList&)> damage;
  // Compared as a whole, so the line number or section name in the text is part of the check.
  const char* message;
};

const char* const kNotASavedGame = "The file is not a saved game.";
const char* const kWrongLines = "The saved game is damaged: it has the wrong number of lines.";

// Columns count from 1, hence the - 1. The text overwrites as many characters as it has, so later
// columns keep their places while it fits inside the line. A position beyond the end of the line
// throws.
void SetColumns(std::string& line, int pos, const std::string& text) { line.replace(pos - 1, text.size(), text); }

// The cases also pin the order of the checks. A file cut among the undo piles is reported for the
// missing reserves title, not for the incomplete pile list, so titles are looked for before the
// lists are counted.
TEST_F(SavedGameFileTest, DamagedFilesAreRefusedWithTheirMessage) {
  // Header columns are version 4-7, game 9-12, time 76-81, scoring mode 82-83, score 84-89 and
  // pass counter 90-95, so a header cut to 90 characters keeps one column of the counter. In the
  // second line the deal number starts at 51 and the foundation values at 67. Erasing three undo
  // stock lines removes one whole snapshot: that list still divides by 3, and the refusal names
  // the foundations, which hold two snapshots against one.
  const std::vector<DamagedCase> cases = {
      {"empty file", [](StringList& l) { l.clear(); }, kNotASavedGame},
      {"foreign text", [](StringList& l) { l = {"Hello", "world"}; }, kNotASavedGame},
      {"other header", [](StringList& l) { SetColumns(l[kHeader], 1, "[R-0301]"); }, kNotASavedGame},
      {"letters in version", [](StringList& l) { SetColumns(l[kHeader], 4, "05a0"); }, kNotASavedGame},
      {"older version", [](StringList& l) { SetColumns(l[kHeader], 4, "0300"); },
       "The saved game was written by an older version of the program and cannot be read."},
      {"newer version", [](StringList& l) { SetColumns(l[kHeader], 4, "0610"); },
       "The saved game was written by a newer version of the program and cannot be read."},
      {"short header", [](StringList& l) { l[kHeader].resize(90); },
       "The saved game is damaged: its first line is not complete."},
      {"game number", [](StringList& l) { SetColumns(l[kHeader], 9, "00x0"); },
       "The saved game is damaged: the game number is not a number."},
      {"negative game", [](StringList& l) { SetColumns(l[kHeader], 9, "-001"); },
       "The saved game is damaged: the game number is not a number."},
      {"game time", [](StringList& l) { SetColumns(l[kHeader], 76, "00 125"); },
       "The saved game is damaged: the game time is not a number."},
      {"scoring mode", [](StringList& l) { SetColumns(l[kHeader], 82, "0A"); },
       "The saved game is damaged: the scoring mode is not a number."},
      {"score", [](StringList& l) { SetColumns(l[kHeader], 84, "0-0015"); },
       "The saved game is damaged: the score is not a number."},
      {"pass counter", [](StringList& l) { SetColumns(l[kHeader], 90, "******"); },
       "The saved game is damaged: the stock pass counter is not a number."},
      {"short second line", [](StringList& l) { l[kPlayer].resize(70); },
       "The saved game is damaged: its second line is not complete."},
      {"empty player", [](StringList& l) { SetColumns(l[kPlayer], 1, "        "); },
       "The player name of the saved game cannot be used: the name is empty."},
      {"player with =", [](StringList& l) { SetColumns(l[kPlayer], 1, "Pl=yer 1"); },
       "The player name of the saved game cannot be used: the name holds \"=\"."},
      {"player as section", [](StringList& l) { SetColumns(l[kPlayer], 1, "[layer 1"); },
       "The player name of the saved game cannot be used: the name begins with \"[\"."},
      {"player with tab", [](StringList& l) { SetColumns(l[kPlayer], 1, "Player\t1"); },
       "The player name of the saved game cannot be used: the name holds a control character."},
      {"player of 31", [](StringList& l) { SetColumns(l[kPlayer], 1, std::string(31, 'x')); },
       "The player name of the saved game cannot be used: the name is longer than 30 characters."},
      {"deal number", [](StringList& l) { SetColumns(l[kPlayer], 51, "00000000123x5"); },
       "The saved game is damaged: the deal number is not a number of up to 13 digits."},
      {"no deal number", [](StringList& l) { SetColumns(l[kPlayer], 51, std::string(15, ' ')); },
       "The saved game is damaged: the deal number is not a number of up to 13 digits."},
      {"unknown game", [](StringList& l) { SetColumns(l[kHeader], 9, "0777"); },
       "The saved game is for a game that this program does not know (game number 0777)."},
      {"unknown customised game", [](StringList& l) { SetColumns(l[kHeader], 9, "8001"); },
       "The saved game is for a game that this program does not know (game number 8001)."},
      {"position line missing", [](StringList& l) { l.erase(l.begin() + 40); }, kWrongLines},
      {"position line added", [](StringList& l) { l.insert(l.begin() + 40, ""); }, kWrongLines},
      {"card code 109", [](StringList& l) { l[kTableau1 + 1] = "1091"; },
       "The saved game is damaged: line 33 does not hold valid cards."},
      {"face flag 2", [](StringList& l) { l[kTableau1] = "02700282"; },
       "The saved game is damaged: line 32 does not hold valid cards."},
      {"broken group", [](StringList& l) { l[kTableau1] = "0270028"; },
       "The saved game is damaged: line 32 does not hold valid cards."},
      {"face-up empty slot", [](StringList& l) { l[kTableau1] = "0001"; },
       "The saved game is damaged: line 32 does not hold valid cards."},
      {"card in undo", [](StringList& l) { l[kUndoPiles + 1] = "0x01"; },
       "The saved game is damaged: line 123 does not hold valid cards."},
      {"undo snapshot cut", [](StringList& l) { l.erase(l.begin() + kUndoPiles + 1); },
       "The saved game is damaged: the section [UNDO - Piles] is not complete."},
      {"one undo list short of a snapshot",
       [](StringList& l) { l.erase(l.begin() + kUndoStock + 1, l.begin() + kUndoStock + 4); },
       "The saved game is damaged: the section [UNDO - Foundations] is not complete."},
      {"truncated in the undo", [](StringList& l) { l.resize(kUndoPiles + 10); },
       "The saved game is damaged: it is not complete (the section [UNDO - Reserves] is missing)."},
      {"no undo log", [](StringList& l) { l.resize(kUndoLog); },
       "The saved game is damaged: it is not complete (the section [UNDO - Log] is missing)."},
      {"no history line", [](StringList& l) { l.resize(kUndoLog + 1); },
       "The saved game is damaged: it is not complete (its last line is cut short)."},
      {"sections swapped", [](StringList& l) { std::swap(l[kUndoStock], l[kUndoPiles]); },
       "The saved game is damaged: unexpected line 82."},
      {"history letters", [](StringList& l) { l[kUndoLog + 1] = "00a,"; },
       "The saved game is damaged: the undo history is not readable."},
      {"history groups", [](StringList& l) { l[kUndoLog + 1] = "0002,"; },
       "The saved game is damaged: the undo history is not readable."},
      {"history unended", [](StringList& l) { l[kUndoLog + 1] = "002,003"; },
       "The saved game is damaged: the undo history is not readable."},
      {"text after the log", [](StringList& l) { l.push_back("garbage"); },
       "The saved game is damaged: unexpected line 226."},
  };
  // The table is recorded once before all cases and compared after them: a refused file must not
  // touch the running game.
  StringList before;
  SaveTableSnapshot(before);
  for (const DamagedCase& c : cases) {
    // Each case needs its own copy, because the damage is done in place and would otherwise add
    // up.
    StringList lines = FixtureLines();
    c.damage(lines);
    const SavedGameDecodeResult result = DecodeSavedGame(platform::JoinLinesCrLf(lines));
    EXPECT_FALSE(result.ok()) << c.what;
    EXPECT_EQ(result.error, c.message) << c.what;
  }
  StringList after;
  SaveTableSnapshot(after);
  EXPECT_EQ(after, before);
}

TEST_F(SavedGameFileTest, TruncatedBytesAnywhereAreRefusedNeverLoaded) {
  // A cut can fall exactly at the end of a line, where every line left is complete. The refusal
  // then has to come from the lines and sections that are missing.
  const std::string bytes = SavedGameFixture("0530");
  // Only the final line feed may go: the file still ends with a line break.
  for (size_t cut = 0; cut + 1 < bytes.size(); ++cut) {
    EXPECT_FALSE(DecodeSavedGame(bytes.substr(0, cut)).ok()) << "cut at " << cut;
  }
}

// Any byte changed anywhere gives a refusal or a game that writes and reads
// back unchanged: never a crash, never a half-read game.
TEST_F(SavedGameFileTest, ChangedBytesNeverLoadGarbage) {
  // The oldest fixture sends accepted changes through the upgrade as well as through the decoder.
  const std::string bytes = SavedGameFixture("0301");
  for (size_t at = 0; at < bytes.size(); ++at) {
    // The bracket and the line feed disturb titles and line counts, x is no digit, 9 keeps a
    // number valid but changes it, and the minus sign and the space try the number columns.
    for (const char c : {'[', '9', 'x', '\n', '-', ' '}) {
      std::string changed = bytes;
      changed[at] = c;
      const SavedGameDecodeResult result = DecodeSavedGame(changed);
      if (!result.ok()) {
        EXPECT_FALSE(result.error.empty());
        continue;
      }
      ASSERT_EQ(result.game->position.size(), 69u);
      // The changed text cannot serve as the yardstick, because an old file is written back in the
      // current layout. The first encoding does: decoding it and encoding it again must give the
      // same bytes.
      const std::string written = EncodeSavedGame(*result.game);
      const SavedGameDecodeResult again = DecodeSavedGame(written);
      ASSERT_TRUE(again.ok()) << "byte " << at << ": " << again.error;
      EXPECT_EQ(EncodeSavedGame(*again.game), written) << "byte " << at;
    }
  }
}

TEST_F(SavedGameFileTest, CustomisedGameIsKnownThroughItsBaseGame) {
  // The third value is the base game. 8001 rests on game 0, which the table has; 8002 rests on
  // 700, which it lacks. The damage test writes no such file, and there 8001 is refused.
  table_.data.Write("GAM_CUST.DAT", qbtest::CustomGamesFile({{8001, "Alpha Plus", 0, ""}, {8002, "Lost", 700, ""}}));
  StringList lines = FixtureLines();
  SetColumns(lines[kHeader], 9, "8001");
  EXPECT_TRUE(DecodeSavedGame(platform::JoinLinesCrLf(lines)).ok());
  SetColumns(lines[kHeader], 9, "8002");
  EXPECT_EQ(DecodeSavedGame(platform::JoinLinesCrLf(lines)).error,
            "The saved game is for a game that this program does not know (game number 8002).");
}

TEST_F(SavedGameFileTest, NonNumericFoundationValueIsSkippedNotRefused) {
  StringList lines = FixtureLines();
  // Each foundation value takes two characters from column 67 on, so + 2 reaches the second one,
  // index 1.
  SetColumns(lines[kPlayer], 67 + 2, "x ");
  const SavedGameDecodeResult result = DecodeSavedGame(platform::JoinLinesCrLf(lines));
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(SavedFoundationBase(*result.game, 0), 1);
  // An unreadable field and an index past the 16 foundations both give no value, so a caller has
  // to test the result before using it.
  EXPECT_FALSE(SavedFoundationBase(*result.game, 1).has_value());
  EXPECT_FALSE(SavedFoundationBase(*result.game, 16).has_value());
}

TEST_F(SavedGameFileTest, ReadingAndWritingFiles) {
  SavedGameDecodeResult missing = ReadSavedGameFile("DATA\\nothing.gam");
  EXPECT_EQ(missing.error, "File not found: DATA\\nothing.gam");

  table_.data.Write("foreign.gam", "MZ\x90\x00binary");
  EXPECT_EQ(ReadSavedGameFile("DATA\\foreign.gam").error, "The file is not a saved game.\rDATA\\foreign.gam");

  const SavedGame game = qbtest::FixtureGame();
  std::string error;
  // Nothing in the test creates the saves folder, so the write has to make it.
  ASSERT_TRUE(WriteSavedGameFile("DATA\\saves\\mine.gam", game, &error)) << error;
  EXPECT_EQ(qbtest::ReadAll(table_.data.Path() + "/saves/mine.gam"), SavedGameFixture("0530"));
  EXPECT_TRUE(ReadSavedGameFile("DATA\\saves\\mine.gam").ok());
}

TEST_F(SavedGameFileTest, FailedWriteKeepsTheOldFile) {
  const SavedGame game = qbtest::FixtureGame();
  const QString path = table_.data.Write("mine.gam", "old contents");
  std::string error;
  {
    // A saved game is longer than 100 bytes, so the write breaks off partway. The block ends
    // before the checks, so the limit no longer holds when they run.
    qbtest::ScopedFileSizeLimit limit(100);
    EXPECT_FALSE(WriteSavedGameFile("DATA\\mine.gam", game, &error));
  }
  EXPECT_NE(error.find("The game could not be saved: DATA\\mine.gam"), std::string::npos) << error;
  EXPECT_EQ(qbtest::ReadAll(path), "old contents");
  // A count of one shows that the failed write left no partial file beside the old one.
  EXPECT_EQ(qbtest::FilesIn(table_.data.Path()).size(), 1u);
}

// An empty result means that the name can be used. Exactly 30 characters pass, a [ is accepted
// after the first character and so is the byte 0xeb, while 0x7f is refused as a control character.
// Spaces alone count as an empty name.
TEST(PlayerNameProblemTest, NamesTheRecordFilesCanHold) {
  EXPECT_EQ(PlayerNameProblem("Player 1"), "");
  EXPECT_EQ(PlayerNameProblem(std::string(30, 'a')), "");
  EXPECT_EQ(PlayerNameProblem("Zo\xeb [2]"), "");
  EXPECT_NE(PlayerNameProblem("a=b"), "");
  EXPECT_NE(PlayerNameProblem("   "), "");
  EXPECT_NE(PlayerNameProblem("x\x7f"), "");
}

}  // namespace
