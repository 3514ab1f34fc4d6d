/*
 * Checks what the program does with its files at start: the first players, the count of starts,
 * the version marker, the removal of old image files and the mending of a damaged settings file.
 * The tests plant files in the fixture's two folders, make the call and look at what is left
 * there. The settings are reached two ways, as DATA\Cfg.dat through IniFile and as raw bytes under
 * data_.Path(), and both are the same file. Two of the damage tests call
 * SetAsideDamagedSettingsFile twice on a file: the first call mends it and tells the player, the
 * second must add no message.
 */
#include "shell/startup_files.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <random>

#include "foundation/cfg_record.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "records/players.h"
#include "tests/support/test_support.h"

namespace {

// GoogleTest builds a new fixture for each test, and the two folder members are constructed before
// SetUp runs, so the settings record is created with both folders already in place.
class StartupFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { CreateCfgRecord(); }
  // The name is relative to the program folder; files of the data folder are checked through
  // data_.Path() instead.
  bool Exists(const QString& name) const { return QFileInfo::exists(program_.Path() + "/" + name); }
  qbtest::ScopedDataFolder data_;
  qbtest::ScopedProgramFolder program_;
};

}  // namespace

TEST_F(StartupFilesTest, FirstRunCreatesThreePlayersOnce) {
  platform::IniFile cfg("DATA\\Cfg.dat");
  EXPECT_TRUE(CreateFirstRunPlayers(cfg));
  EXPECT_EQ(GetCfgField(cfg_field::kPlayer), "Player 1");
  EXPECT_EQ(cfg.ReadString("Preference", "UserDefault", ""), "Player 1");
  EXPECT_EQ(cfg.ReadSectionValues("Users"),
            (std::vector<std::string>{"User001=Player 1", "User002=Player 2", "User003=Player 3"}));
  // The second call finds the players the first one wrote and returns false, which is how a caller
  // can tell a first run from a later one.
  EXPECT_FALSE(CreateFirstRunPlayers(cfg));
}

TEST_F(StartupFilesTest, StartCounterStopsAt51) {
  platform::IniFile cfg("DATA\\Cfg.dat");
  // A null "before" means no key at all. 50 still counts up to 51, 51 stays, and 70 is left alone
  // rather than pulled down to 51; "junk" counts as nothing, so that start is number 1.
  const struct {
    const char* before;
    int after;
  } cases[] = {{nullptr, 1}, {"50", 51}, {"51", 51}, {"70", 70}, {"junk", 1}};
  for (const auto& c : cases) {
    // Clears the count the case before left behind, so that each case starts from its own value or
    // from none.
    cfg.EraseSection("Parameters");
    if (c.before) cfg.WriteString("Parameters", "Run_Exe", c.before);
    CountProgramStart(cfg);
    // The default of -1 is no expected count, so a key that was never written fails here.
    EXPECT_EQ(cfg.ReadInteger("Parameters", "Run_Exe", -1), c.after) << (c.before ? c.before : "(none)");
  }
}

TEST_F(StartupFilesTest, VersionMarkerIsWrittenOnceAndLeftAlone) {
  WriteVersionMarker();
  const QString marker = program_.Path() + "/QBYV0610.DAT";
  EXPECT_EQ(qbtest::ReadAll(marker), "Quillbay version: 06.10\r\n");
  // Other text takes the marker's place because a second call that rewrote the same bytes could
  // not be told from one that wrote nothing.
  qbtest::WriteAll(marker, "kept");
  WriteVersionMarker();
  EXPECT_EQ(qbtest::ReadAll(marker), "kept");
}

TEST_F(StartupFilesTest, OldSeriesGoOnlyWhenTheirFirstFileExists) {
  // GAME0000 is the first file of its series, so GAME0042 goes with it. The WM, CB and CL files
  // are planted without the first files they depend on, and keep.txt belongs to no series.
  for (const char* name : {"IMAGES/GAME0000.BMP", "IMAGES/GAME0042.BMP", "IMAGES/WM007.BMP", "IMAGES/CB002C.BMP",
                           "IMAGES/CL003S.BMP", "QUILLBAY.DLL", "IMAGES/keep.txt"}) {
    program_.Write(name, "x");
  }
  DeleteOldInstallationFiles();
  EXPECT_FALSE(Exists("IMAGES/GAME0000.BMP"));
  EXPECT_FALSE(Exists("IMAGES/GAME0042.BMP"));
  EXPECT_FALSE(Exists("QUILLBAY.DLL"));
  // No "WB001" and no "CB001C": those series stay.
  EXPECT_TRUE(Exists("IMAGES/WM007.BMP"));
  EXPECT_TRUE(Exists("IMAGES/CB002C.BMP"));
  EXPECT_TRUE(Exists("IMAGES/CL003S.BMP"));
  EXPECT_TRUE(Exists("IMAGES/keep.txt"));

  // With both first files present, a second run removes the series that the first run had to
  // leave.
  program_.Write("IMAGES/WB001.BMP", "x");
  program_.Write("IMAGES/CB001C.BMP", "x");
  DeleteOldInstallationFiles();
  EXPECT_FALSE(Exists("IMAGES/WM007.BMP"));
  EXPECT_FALSE(Exists("IMAGES/WB001.BMP"));
  EXPECT_FALSE(Exists("IMAGES/CB002C.BMP"));
  EXPECT_FALSE(Exists("IMAGES/CL003S.BMP"));
  EXPECT_TRUE(Exists("IMAGES/keep.txt"));
}

TEST_F(StartupFilesTest, ADamagedSettingsFileIsSetAsideAndStartsFromWhatReads) {
  const qbtest::MessageRecorder messages;
  const std::string sound = "[Preference]\r\nUserDefault=Anna\r\nGame=12\r\n\r\n[Users]\r\nUser001=Anna\r\n";
  // "kept" is what the settings file must hold afterwards, "told" a part of the message. The cut
  // case loses only "User002=Be", which has no line end. In the flipped case the "=" after Game
  // became a control character, so that one line goes and its neighbours stay. The last case is
  // over the size limit by the length of "sound", which is still read in full.
  const struct {
    const char* what;
    std::string bytes;
    std::string kept;
    const char* told;
  } cases[] = {
      {"empty", "", "", "it was empty.\nThe settings start from their defaults."},
      {"nothing but junk", "\x7f\x45LF\x02\x01\r\n\x01", "",
       "it held lines that are no settings.\nThe settings start from their defaults."},
      {"cut inside the players", sound + "User002=Be", sound, "its last line was cut short."},
      {"a byte flipped", "[Preference]\r\nUserDefault=Anna\r\nGame\x1d""12\r\n\r\n[Users]\r\nUser001=Anna\r\n",
       "[Preference]\r\nUserDefault=Anna\r\n\r\n[Users]\r\nUser001=Anna\r\n", "it held lines that are no settings."},
      {"junk far larger than settings", sound + std::string(platform::kMostIniBytes, '\x90'), sound,
       "it was far larger than a settings file can be"},
  };
  const QString path = data_.Path() + "/Cfg.dat";
  int copies = 0;
  for (const auto& c : cases) {
    // The folder is not emptied between cases, so the copies set aside pile up beside the settings
    // file.
    data_.Write("Cfg.dat", c.bytes);
    const size_t toldBefore = messages.Requests().size();
    EXPECT_TRUE(SetAsideDamagedSettingsFile()) << c.what;
    // Nothing read leaves no file: the start knows that as no settings yet.
    EXPECT_EQ(QFileInfo::exists(path) ? qbtest::ReadAll(path) : "<none>", c.kept.empty() ? "<none>" : c.kept) << c.what;
    ++copies;
    // The first copy is Cfg.dat.bad, the second Cfg.dat.bad2, the third Cfg.dat.bad3: an earlier
    // copy is never overwritten.
    const QString copy = path + ".bad" + (copies > 1 ? QString::number(copies) : QString());
    // The copy holds the damaged bytes in full, including the lines the mended file lost.
    EXPECT_EQ(qbtest::ReadAll(copy), c.bytes) << c.what;
    ASSERT_EQ(messages.Requests().size(), toldBefore + 1) << c.what;
    const std::string told = messages.Requests().back().text;
    // rfind with position 0 matches only at the start of the text, so this asks for a prefix.
    EXPECT_EQ(told.rfind("The settings file " + path.toStdString() + " was damaged: ", 0), 0u) << told;
    EXPECT_NE(told.find(c.told), std::string::npos) << told;
    EXPECT_NE(told.find("kept as " + copy.toStdString() + "."), std::string::npos) << told;
    // Mended, it reads as it was left, and the next start says nothing.
    EXPECT_TRUE(SetAsideDamagedSettingsFile()) << c.what;
    EXPECT_EQ(messages.Requests().size(), toldBefore + 1) << c.what;
  }
  // The last case kept "sound", so Anna must be readable through IniFile too.
  const platform::IniFile cfg("DATA\\Cfg.dat");
  EXPECT_EQ(cfg.ReadString("Preference", "UserDefault", ""), "Anna");
  EXPECT_EQ(cfg.ReadString("Users", "User001", ""), "Anna");
}

// However the file was damaged, the current player stays one of the players:
// a list that lost its players takes the current one back, a current player
// the list does not hold gives way to the first listed one, and a player
// dropped for its name is named. Told once, the file as it was kept.
TEST_F(StartupFilesTest, ADamagedSettingsFileKeepsTheCurrentPlayerOneOfThePlayers) {
  const qbtest::MessageRecorder messages;
  const std::string preference = "[Preference]\r\nUserDefault=Player 1\r\nGame=12\r\n";
  // "players" and "current" are what must be read back, and "told" lists parts that must all stand
  // in one message. With the header damaged, Player 2 is lost as well: only the current player is
  // put back. A control character in a name is shown as "?" in the message.
  const struct {
    const char* what;
    std::string bytes;
    StringList players;
    const char* current;
    std::vector<std::string> told;
  } cases[] = {
      {"cut inside the players", preference + "[Users]\r\nUser0", {"Player 1"}, "Player 1",
       {"its last line was cut short", "its players list was empty: the current player \"Player 1\" was put back in it"}},
      {"a byte of the players' header flipped", preference + "[U\xf3" "ers]\r\nUser001=Player 1\r\nUser002=Player 2\r\n",
       {"Player 1"}, "Player 1", {"its players list was empty: the current player \"Player 1\" was put back in it"}},
      {"a byte of the current player changed",
       "[Preference]\r\nUserDefault=Player 0\r\n[Users]\r\nUser001=Player 1\r\nUser002=Player 2\r\n",
       {"Player 1", "Player 2"}, "Player 1",
       {"its current player \"Player 0\" was not one of the players: \"Player 1\" is the current player now"}},
      {"the current player's name holds a control character",
       "[Preference]\r\nUserDefault=Bo\x01" "b\r\n[Users]\r\nUser001=Bo\x01" "b\r\nUser002=Ann\r\n", {"Ann"}, "Ann",
       {"the player \"Bo?b\" was taken out of the players list",
        "it named no current player: \"Ann\" is the current player now"}},
      {"another player's name holds a control character",
       "[Preference]\r\nUserDefault=Ann\r\n[Users]\r\nUser001=Ann\r\nUser002=Bo\x02" "b\r\n", {"Ann"}, "Ann",
       {"the player \"Bo?b\" was taken out of the players list", "\n\"Ann\" is the current player."}},
  };
  const QString path = data_.Path() + "/Cfg.dat";
  for (const auto& c : cases) {
    // Emptying the folder makes each case's copy the first one, so its name is plain Cfg.dat.bad
    // without a number.
    QDir(data_.Path()).removeRecursively();
    QDir().mkpath(data_.Path());
    data_.Write("Cfg.dat", c.bytes);
    const size_t toldBefore = messages.Requests().size();
    EXPECT_TRUE(SetAsideDamagedSettingsFile()) << c.what;
    EXPECT_EQ(LoadPlayers(), c.players) << c.what;
    // The file is opened anew after the call, so this reads the current player from the mended
    // file.
    EXPECT_EQ(platform::IniFile("DATA\\Cfg.dat").ReadString("Preference", "UserDefault", ""), c.current) << c.what;
    EXPECT_EQ(qbtest::ReadAll(path + ".bad"), c.bytes) << c.what;
    ASSERT_EQ(messages.Requests().size(), toldBefore + 1) << c.what;
    const std::string told = messages.Requests().back().text;
    EXPECT_EQ(told.rfind("The settings file " + path.toStdString() + " was damaged: ", 0), 0u) << told;
    for (const std::string& part : c.told) EXPECT_NE(told.find(part), std::string::npos) << c.what << ": " << told;
    EXPECT_NE(told.find("kept as " + path.toStdString() + ".bad."), std::string::npos) << told;
    // Told once: the next start finds the file sound.
    EXPECT_TRUE(SetAsideDamagedSettingsFile()) << c.what;
    EXPECT_EQ(messages.Requests().size(), toldBefore + 1) << c.what << ": " << messages.Requests().back().text;
  }
}

// Random bytes in place of the settings: what happens to read as "key=value"
// stands above every section, where nothing reads it, and does not stay.
TEST_F(StartupFilesTest, JunkSetAsideLeavesNoKeyAboveTheSections) {
  const qbtest::MessageRecorder messages;
  // The seed is fixed and the standard defines the generator's output, so the junk is the same on
  // every run.
  std::mt19937 random(20261214);
  std::string junk(3 * platform::kMostIniBytes, '\0');
  for (char& c : junk) c = static_cast<char>(random());
  data_.Write("Cfg.dat", junk);
  // Lines of the junk without a control character that hold an "=".
  int keyLines = 0;
  // Only the part within the size limit is searched; a key line beyond it would not prove that the
  // call had one to drop.
  for (const std::string& line : platform::SplitLines(std::string_view(junk).substr(0, platform::kMostIniBytes))) {
    bool control = false;
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and pass
    // for control characters. A tab is allowed.
    for (const char c : line) control = control || (static_cast<unsigned char>(c) < ' ' && c != '\t') || c == '\x7f';
    keyLines += !control && line.find('=') != std::string::npos ? 1 : 0;
  }
  // Without such a line the last check would pass even if nothing were ever dropped.
  ASSERT_GT(keyLines, 0) << "the junk holds no line that reads as a key";

  EXPECT_TRUE(SetAsideDamagedSettingsFile());
  ASSERT_EQ(messages.Requests().size(), 1u);
  platform::IniFile cfg("DATA\\Cfg.dat");
  // Writing a key puts a section into the file, so the loop below has a header to stop at and any
  // stray line would stand above it.
  cfg.WriteString("Preference", "Game", "12");
  std::string above;
  for (const std::string& line : platform::SplitLines(qbtest::ReadAll(data_.Path() + "/Cfg.dat"))) {
    if (line.rfind('[', 0) == 0) break;
    above += line + "\n";
  }
  // A failure prints the size alone, since the text itself may be random bytes.
  EXPECT_EQ(above.find('='), std::string::npos) << above.size() << " bytes above the first section";
}

TEST_F(StartupFilesTest, ASoundOrMissingSettingsFileIsLeftAsItIs) {
  const qbtest::MessageRecorder messages;
  // With no settings file there is nothing to mend: the call succeeds and must not create one.
  EXPECT_TRUE(SetAsideDamagedSettingsFile());
  EXPECT_FALSE(QFileInfo::exists(data_.Path() + "/Cfg.dat"));
  // An older file without most keys, a comment, bare line feeds.
  const std::string older = "; kept by hand\n[Preference]\nGame=3\n[Users]\nUser001=Old Player\n";
  data_.Write("Cfg.dat", older);
  // The file lists a player but names no current one, and even that is not taken for damage while
  // its lines read well.
  EXPECT_TRUE(SetAsideDamagedSettingsFile());
  // Compared byte for byte, so the comment must survive and the bare line feeds must not become CR
  // LF.
  EXPECT_EQ(qbtest::ReadAll(data_.Path() + "/Cfg.dat"), older);
  EXPECT_FALSE(QFileInfo::exists(data_.Path() + "/Cfg.dat.bad"));
  EXPECT_TRUE(messages.Requests().empty());
}
