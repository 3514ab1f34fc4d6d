#include "platform/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>

#include "tests/support/test_support.h"

using platform::IniFile;

TEST(IniFile, MissingFileGivesDefaults) {
  qbtest::ScopedDataFolder data;
  const IniFile ini("DATA\\Cfg.dat");
  EXPECT_EQ(ini.ReadString("Preference", "Card", "001"), "001");
  EXPECT_EQ(ini.ReadInteger("Parameters", "Run_Exe", 7), 7);
  EXPECT_TRUE(ini.ReadBool("Settings", "X", true));
  EXPECT_FALSE(ini.SectionExists("Preference"));
  EXPECT_TRUE(ini.ReadSections().empty());
  EXPECT_FALSE(QFileInfo::exists(ini.FileName()));
}

TEST(IniFile, NamesMatchWithoutRegardToCaseAndAKeyInTwoCasesIsOneKey) {
  qbtest::ScopedDataFolder data;
  IniFile ini("DATA\\Cfg.dat");
  ASSERT_TRUE(ini.WriteString("Preference", "Card_Size", "B"));
  ASSERT_TRUE(ini.WriteString("PREFERENCE", "card_size", "M"));
  EXPECT_EQ(ini.ReadString("preference", "CARD_SIZE", ""), "M");
  EXPECT_EQ(ini.ReadSection("Preference"), (std::vector<std::string>{"Card_Size"}));
  EXPECT_EQ(qbtest::ReadAll(ini.FileName()), "[Preference]\r\nCard_Size=M\r\n");
}

TEST(IniFile, ValuesAreTakenAsWritten) {
  qbtest::ScopedDataFolder data;
  data.Write("Cfg.dat", "[Users]\nName= Player 1 \nQuoted=\"x\"\nEq=a=b\n");
  const IniFile ini("DATA\\Cfg.dat");
  EXPECT_EQ(ini.ReadString("Users", "Name", ""), " Player 1 ");
  EXPECT_EQ(ini.ReadString("Users", "Quoted", ""), "\"x\"");
  EXPECT_EQ(ini.ReadString("Users", "Eq", ""), "a=b");
}

TEST(IniFile, RoundTripIsByteStableAndOrderIsKept) {
  qbtest::ScopedDataFolder data;
  const std::string original =
      "; comment\r\n[Preference]\r\nCard=001\r\nBack_Card=003\r\n\r\n[Favorite Games]\r\n1=045\r\n"
      "[Show_Messages]\r\nAdvice1=N\r\n";
  data.Write("Cfg.dat", original);
  IniFile ini("DATA\\Cfg.dat");
  ASSERT_TRUE(ini.WriteString("Preference", "Card", "001"));
  EXPECT_EQ(qbtest::ReadAll(ini.FileName()), original);
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Preference", "Favorite Games", "Show_Messages"}));

  // A new key goes after the section's last key, before the blank separator.
  ASSERT_TRUE(ini.WriteString("Preference", "Game", "012"));
  EXPECT_EQ(qbtest::ReadAll(ini.FileName()),
            "; comment\r\n[Preference]\r\nCard=001\r\nBack_Card=003\r\nGame=012\r\n\r\n[Favorite Games]\r\n1=045\r\n"
            "[Show_Messages]\r\nAdvice1=N\r\n");
  // A new section goes at the end.
  ASSERT_TRUE(ini.WriteString("Autoplay", "045", "Y"));
  EXPECT_EQ(ini.ReadSections().back(), "Autoplay");
}

TEST(IniFile, ReadsLfAndWritesCrLf) {
  qbtest::ScopedDataFolder data;
  data.Write("Cfg.dat", "[A]\nx=1\n[B]\ny=2");
  IniFile ini("DATA\\Cfg.dat");
  EXPECT_EQ(ini.ReadInteger("B", "y", 0), 2);
  ASSERT_TRUE(ini.WriteString("A", "x", "3"));
  EXPECT_EQ(qbtest::ReadAll(ini.FileName()), "[A]\r\nx=3\r\n[B]\r\ny=2\r\n");
}

TEST(IniFile, SeesChangesMadeByAnotherObject) {
  qbtest::ScopedDataFolder data;
  IniFile first("DATA\\Cfg.dat");
  IniFile second("Data\\cfg.dat");
  ASSERT_TRUE(first.WriteString("Parameters", "Run_Exe", "1"));
  EXPECT_EQ(second.ReadInteger("Parameters", "Run_Exe", 0), 1);
  ASSERT_TRUE(second.WriteString("Parameters", "Run_Exe", "2"));
  EXPECT_EQ(first.ReadInteger("Parameters", "Run_Exe", 0), 2);
}

namespace {

long long StatusChangeNs(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
  return static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
}

long long FileClockNs() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Waits until the file's last change lies in an earlier tick of the clock
// that stamps files, as it does for a settings file read at a start.
bool WaitUntilSettled(const QString& path) {
  for (int waited = 0; waited < 5000; ++waited) {
    if (platform::FileStampSettled(StatusChangeNs(path), FileClockNs())) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

}  // namespace

// A stamp tells a later change apart only once the clock that stamps files
// has moved past the file's last change; a file system that keeps whole
// seconds may put writes two seconds apart under one time.
TEST(FileStampSettled, OnlyAChangeInAnEarlierTickIsToldApartFromALaterOne) {
  constexpr long long kSecond = 1000000000LL;
  constexpr long long kTick = 4000000LL;
  const long long now = 1797267048LL * kSecond + 372000000LL;
  const struct {
    const char* what;
    long long changed;
    bool settled;
  } cases[] = {
      {"changed a tick before", now - kTick, true},
      {"changed in this tick", now, false},
      {"stamped finer than the tick, after its start", now + 1000, false},
      {"whole seconds, one second before", (now / kSecond - 1) * kSecond, false},
      {"whole seconds, three seconds before", (now / kSecond - 3) * kSecond, true},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::FileStampSettled(c.changed, now), c.settled) << c.what;
}

// Another program may change the file so that its inode number, size and
// modification time stay as they were: a write in place in the same tick of
// the file clock, a tool that keeps a file's times, a file replaced by a
// rename or written anew after a delete that gets the freed inode number
// back. Here each keeps the size and sets the old modification time back.
// Every reader, old objects and new, reads the new value.
TEST(IniFile, AFileChangedWithItsSizeAndTimeKeptIsReadAgain) {
  const struct {
    const char* how;
    std::function<void(const QString& path, const QByteArray& bytes)> change;
  } ways[] = {
      {"in place",
       [](const QString& path, const QByteArray& bytes) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         ASSERT_EQ(file.write(bytes), bytes.size());
       }},
      // Twice, so that the file system may give the first inode number back.
      {"replaced by a rename",
       [](const QString& path, const QByteArray& bytes) {
         for (int i = 0; i < 2; ++i) {
           QFile file(path + QStringLiteral(".new"));
           ASSERT_TRUE(file.open(QIODevice::WriteOnly));
           ASSERT_EQ(file.write(bytes), bytes.size());
           file.close();
           ASSERT_EQ(::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()), 0);
         }
       }},
      {"deleted and written anew",
       [](const QString& path, const QByteArray& bytes) {
         ASSERT_TRUE(QFile::remove(path));
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         ASSERT_EQ(file.write(bytes), bytes.size());
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    qbtest::ScopedDataFolder data;
    ASSERT_TRUE(IniFile("DATA\\Cfg.dat").WriteString("Parameters", "Run_Exe", "1"));
    IniFile reader("DATA\\Cfg.dat");
    const QString path = reader.FileName();
    ASSERT_TRUE(WaitUntilSettled(path));
    ASSERT_EQ(reader.ReadInteger("Parameters", "Run_Exe", 0), 1);
    ASSERT_EQ(IniFile("DATA\\Cfg.dat").ReadInteger("Parameters", "Run_Exe", 0), 1);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    QByteArray bytes = QByteArray::fromStdString(qbtest::ReadAll(path));
    bytes.replace("Run_Exe=1", "Run_Exe=7");
    way.change(path, bytes);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    EXPECT_EQ(IniFile("DATA\\Cfg.dat").ReadInteger("Parameters", "Run_Exe", 0), 7);
    EXPECT_EQ(reader.ReadInteger("Parameters", "Run_Exe", 0), 7);
  }
}

// A file already read is not read again, by the same object or the next,
// while it stands unchanged on the disk; what this program wrote is read
// back once, and the reads in the tick of a rewrite go to the disk.
TEST(IniFile, AFileAlreadyReadIsReadOnceWhileItIsUnchanged) {
  qbtest::ScopedDataFolder data;
  ASSERT_TRUE(IniFile("DATA\\Cfg.dat").WriteString("Parameters", "Run_Exe", "1"));
  const QString path = IniFile("DATA\\Cfg.dat").FileName();
  ASSERT_TRUE(WaitUntilSettled(path));
  const long long before = IniFile::DiskReads();
  IniFile reader("DATA\\Cfg.dat");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(reader.ReadInteger("Parameters", "Run_Exe", 0), 1);
    EXPECT_EQ(IniFile("DATA\\Cfg.dat").ReadInteger("Parameters", "Run_Exe", 0), 1);
  }
  EXPECT_EQ(IniFile::DiskReads(), before + 1);

  ASSERT_TRUE(IniFile("DATA\\Cfg.dat").WriteString("Parameters", "Run_Exe", "3"));
  const long long afterWrite = IniFile::DiskReads();
  EXPECT_EQ(reader.ReadInteger("Parameters", "Run_Exe", 0), 3);
  if (!platform::FileStampSettled(StatusChangeNs(path), FileClockNs())) {
    EXPECT_EQ(IniFile("DATA\\Cfg.dat").ReadInteger("Parameters", "Run_Exe", 0), 3);
    EXPECT_GE(IniFile::DiskReads(), afterWrite + 2);
  }
  ASSERT_TRUE(WaitUntilSettled(path));
  const long long settled = IniFile::DiskReads();
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(reader.ReadInteger("Parameters", "Run_Exe", 0), 3);
    EXPECT_EQ(IniFile("DATA\\Cfg.dat").ReadInteger("Parameters", "Run_Exe", 0), 3);
  }
  EXPECT_LE(IniFile::DiskReads(), settled + 1);
}

// The file is looked for under any case of its name, also when it comes,
// goes and comes back while one object reads it.
TEST(IniFile, AFileThatComesLaterUnderAnotherCaseIsFound) {
  qbtest::ScopedDataFolder data;
  const IniFile ini("DATA\\Cfg.dat");
  EXPECT_EQ(ini.ReadString("Preference", "Card", "none"), "none");
  data.Write(QStringLiteral("CFG.DAT"), "[Preference]\r\nCard=002\r\n");
  EXPECT_EQ(ini.ReadString("Preference", "Card", "none"), "002");
  ASSERT_TRUE(QFile::remove(data.Path() + QStringLiteral("/CFG.DAT")));
  data.Write(QStringLiteral("cfg.DAT"), "[Preference]\r\nCard=003\r\n");
  EXPECT_EQ(ini.ReadString("Preference", "Card", "none"), "003");
  EXPECT_EQ(QFileInfo(ini.FileName()).fileName(), QStringLiteral("cfg.DAT"));
}

TEST(IniFile, NumbersAndFlags) {
  qbtest::ScopedDataFolder data;
  data.Write("Cfg.dat", "[N]\na=42\nb=-7\nc=0x1F\nd=abc\ne=0\nf=\n");
  const IniFile ini("DATA\\Cfg.dat");
  EXPECT_EQ(ini.ReadInteger("N", "a", 0), 42);
  EXPECT_EQ(ini.ReadInteger("N", "b", 0), -7);
  EXPECT_EQ(ini.ReadInteger("N", "c", 0), 31);
  EXPECT_EQ(ini.ReadInteger("N", "d", 5), 5);
  EXPECT_FALSE(ini.ReadBool("N", "e", true));
  EXPECT_TRUE(ini.ReadBool("N", "a", false));
  EXPECT_TRUE(ini.ReadBool("N", "f", true));
}

TEST(IniFile, RefusesKeysAndValuesThatWouldBreakTheFile) {
  qbtest::ScopedDataFolder data;
  IniFile ini("DATA\\Cfg.dat");
  ASSERT_TRUE(ini.WriteString("S", "k", "v"));
  const std::string before = qbtest::ReadAll(ini.FileName());
  EXPECT_FALSE(ini.WriteString("S", "k", "two\r\nlines"));
  EXPECT_FALSE(ini.WriteString("S", "a=b", "v"));
  EXPECT_FALSE(ini.WriteString("S", "", "v"));
  EXPECT_FALSE(ini.WriteString("", "k", "v"));
  EXPECT_EQ(qbtest::ReadAll(ini.FileName()), before);
}

TEST(IniFile, EraseSectionAndDeleteKey) {
  qbtest::ScopedDataFolder data;
  data.Write("Cfg.dat", "[Favorite Games]\r\n1=001\r\n2=002\r\n[Other]\r\nx=1\r\n");
  IniFile ini("DATA\\Cfg.dat");
  ASSERT_TRUE(ini.DeleteKey("favorite games", "1"));
  EXPECT_EQ(ini.ReadSectionValues("Favorite Games"), (std::vector<std::string>{"2=002"}));
  ASSERT_TRUE(ini.EraseSection("Favorite Games"));
  EXPECT_EQ(qbtest::ReadAll(ini.FileName()), "[Other]\r\nx=1\r\n");
  EXPECT_TRUE(ini.ValueExists("Other", "X"));
  EXPECT_FALSE(ini.ValueExists("Other", "y"));
}

// Readers see only the first copy of a section or of a key in a section: a
// removal that left a second copy would bring it to light in its place.
TEST(IniFile, EraseSectionAndDeleteKeyRemoveEveryCopy) {
  qbtest::ScopedDataFolder data;
  data.Write("Cfg.dat", "[A]\r\nk=1\r\nx=1\r\nK=2\r\n[B]\r\nk=3\r\n[a]\r\nk=4\r\n");
  IniFile ini("DATA\\Cfg.dat");
  ASSERT_TRUE(ini.DeleteKey("A", "k"));
  EXPECT_FALSE(ini.ValueExists("A", "k"));
  EXPECT_EQ(qbtest::ReadAll(ini.FileName()), "[A]\r\nx=1\r\n[B]\r\nk=3\r\n[a]\r\nk=4\r\n");
  ASSERT_TRUE(ini.EraseSection("A"));
  EXPECT_FALSE(ini.SectionExists("a"));
  EXPECT_EQ(qbtest::ReadAll(ini.FileName()), "[B]\r\nk=3\r\n");
}

TEST(IniFile, FailedWriteLeavesTheFileAsItWas) {
  qbtest::ScopedDataFolder data;
  const std::string original = "[A]\r\nx=1\r\n";
  const QString path = data.Write("Cfg.dat", original);
  IniFile ini("DATA\\Cfg.dat");
  {
    qbtest::ScopedFileSizeLimit fullDisk(8);
    EXPECT_FALSE(ini.WriteString("A", "x", "a much longer value than fits"));
  }
  EXPECT_EQ(qbtest::ReadAll(path), original);
  EXPECT_EQ(ini.ReadString("A", "x", ""), "1");
  EXPECT_EQ(qbtest::FilesIn(data.Path()), std::vector<QString>{"Cfg.dat"});
}

// Values the file already holds are not written again: a rewrite would cost
// a flush to the disk for nothing, and fail for nothing on a full disk.
TEST(IniFile, WritingWhatTheFileHoldsLeavesTheFileAlone) {
  qbtest::ScopedDataFolder data;
  const std::string original = "[A]\nx=1\ny=\n";
  const QString path = data.Write("Cfg.dat", original);
  const auto fileIdentity = [&path] {
    struct stat st{};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t{0};
  };
  const ino_t before = fileIdentity();
  IniFile ini("DATA\\Cfg.dat");
  {
    qbtest::ScopedFileSizeLimit fullDisk(8);
    EXPECT_TRUE(ini.WriteString("A", "x", "1"));
    EXPECT_TRUE(ini.WriteStrings("a", {{"X", "1"}, {"y", ""}}));
  }
  EXPECT_EQ(qbtest::ReadAll(path), original);
  EXPECT_EQ(fileIdentity(), before);
  // A value that differs, a missing key, a missing section: written.
  for (const auto& [section, key, value] : {std::tuple{"A", "x", "2"}, {"A", "z", ""}, {"B", "x", "1"}}) {
    SCOPED_TRACE(std::string(section) + "." + key);
    const std::string was = qbtest::ReadAll(path);
    ASSERT_TRUE(ini.WriteString(section, key, value));
    EXPECT_NE(qbtest::ReadAll(path), was);
    EXPECT_EQ(IniFile("DATA\\Cfg.dat").ReadString(section, key, "?"), value);
  }
}

TEST(IniFile, SeveralKeysGoInOneWriteOrNotAtAll) {
  qbtest::ScopedDataFolder data;
  data.Write("Cfg.dat", "[List]\r\nGame002=old\r\n\r\n[Other]\r\nX=1\r\n");
  IniFile ini("DATA\\Cfg.dat");
  ASSERT_TRUE(ini.WriteStrings("list", {{"Game001", "a"}, {"game002", "b"}, {"Game003", ""}}));
  // Existing keys keep their place and spelling, new ones follow the section's last line.
  EXPECT_EQ(qbtest::ReadAll(ini.FileName()),
            "[List]\r\nGame002=b\r\nGame001=a\r\nGame003=\r\n\r\n[Other]\r\nX=1\r\n");
  // One key that cannot be stored: nothing of the batch is written.
  const std::string before = qbtest::ReadAll(ini.FileName());
  EXPECT_FALSE(ini.WriteStrings("List", {{"Game001", "c"}, {"Bad=Key", "d"}}));
  EXPECT_FALSE(ini.WriteStrings("List", {{"Game001", "c"}, {"Game002", "two\r\nlines"}}));
  EXPECT_EQ(qbtest::ReadAll(ini.FileName()), before);
  // A new section gets every key.
  ASSERT_TRUE(ini.WriteStrings("New", {{"A", "1"}, {"B", "2"}}));
  EXPECT_EQ(ini.ReadSection("New"), (std::vector<std::string>{"A", "B"}));
}

// A settings file that exists but will not read must never be replaced by a
// rewrite of the nothing that was read: that would lose every player and
// setting it holds.
TEST(IniFile, AnExistingFileThatCannotBeReadIsNeverWrittenOver) {
  struct Case {
    const char* what;
    std::function<void(const QString& path)> make;
    std::function<bool(const QString& path)> unchanged;
  };
  const std::string kept = "[Users]\r\nUser001=Ann\r\n";
  std::vector<Case> cases = {
      {"a folder", [](const QString& path) { QDir().mkpath(path + "/inside"); },
       [](const QString& path) { return QFileInfo(path + "/inside").isDir(); }},
      {"a link that leads to itself", [](const QString& path) { QFile::link(path, path); },
       [](const QString& path) { return QFileInfo(path).symLinkTarget() == QFileInfo(path).absoluteFilePath(); }},
  };
  // Permissions do not hold back the superuser.
  if (::geteuid() != 0) {
    cases.push_back({"a file without read permission",
                     [&](const QString& path) {
                       qbtest::WriteAll(path, kept);
                       QFile::setPermissions(path, QFile::WriteOwner);
                     },
                     [&](const QString& path) {
                       QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
                       return qbtest::ReadAll(path) == kept;
                     }});
  }
  for (const Case& c : cases) {
    qbtest::ScopedDataFolder data;
    const QString path = data.Path() + "/Cfg.dat";
    c.make(path);
    IniFile ini("DATA\\Cfg.dat");
    EXPECT_FALSE(ini.ReadProblem().isEmpty()) << c.what;
    EXPECT_EQ(ini.ReadString("Users", "User001", "none"), "none") << c.what;
    EXPECT_FALSE(ini.WriteString("Users", "User001", "Player 1")) << c.what;
    EXPECT_FALSE(ini.EraseSection("Users")) << c.what;
    EXPECT_TRUE(c.unchanged(path)) << c.what;
  }
}

TEST(IniFile, AReadableOrMissingFileHasNoReadProblem) {
  qbtest::ScopedDataFolder data;
  IniFile ini("DATA\\Cfg.dat");
  EXPECT_TRUE(ini.ReadProblem().isEmpty());
  ASSERT_TRUE(ini.WriteString("Users", "User001", "Ann"));
  EXPECT_TRUE(ini.ReadProblem().isEmpty());
}

TEST(IniFile, ASoundSettingsFileIsJudgedSoundAndADamagedOneKeepsWhatReads) {
  static constexpr char kJunkBytes[] = "[Users]\r\nUser001=A\r\n\0\0\x89PNG\x1a\r\n";
  const std::string kBinaryJunk(kJunkBytes, sizeof(kJunkBytes) - 1);
  const std::string sound =
      "[Preference]\r\nGame=12\r\nGame_name=Freecell\r\n; a note of the person who edited it\r\n\r\n"
      "  [Users]  \r\nUser001=Player 1\r\nUser002=\r\n\tUser003 = Tab\r\n[Empty section]\r\n";
  const struct {
    const char* what;
    std::string bytes;
    std::string kept;  // empty: the file is sound
    platform::IniDamage damage;
  } cases[] = {
      {"sound, CR LF", sound, "", {}},
      {"sound, bare line feeds and accented names", "[Users]\nUser001=J\xe9r\xf4me\n", "", {}},
      {"sound, with a byte-order mark", "\xEF\xBB\xBF[Preference]\r\nGame=12\r\n", "", {}},
      {"empty", "", "", {.empty = true}},
      {"cut inside a line", "[Preference]\r\nGame=12\r\nGame_name=Free", "[Preference]\r\nGame=12\r\n",
       {.cut = true}},
      {"cut inside a header", "[Preference]\r\nGame=12\r\n[Us", "[Preference]\r\nGame=12\r\n", {.cut = true}},
      {"a control character", "[Preference]\r\nGame=1\x02\r\nCard=3\r\n", "[Preference]\r\nCard=3\r\n",
       {.strayLines = true}},
      // Its keys then stand above every section, where nothing reads them.
      {"a header's bracket flipped", "{Preference]\r\nGame=12\r\n", "", {.strayLines = true}},
      {"junk keys above the sections", "\xa3\xb2=\xfe\r\n; a note\r\n[Preference]\r\nGame=12\r\n",
       "; a note\r\n[Preference]\r\nGame=12\r\n", {.strayLines = true}},
      {"an equals sign flipped", "[Preference]\r\nGame>12\r\nCard=3\r\n", "[Preference]\r\nCard=3\r\n",
       {.strayLines = true}},
      {"binary junk", kBinaryJunk, "[Users]\r\nUser001=A\r\n", {.strayLines = true}},
  };
  for (const auto& c : cases) {
    platform::IniDamage damage;
    const std::string text = platform::SoundIniText(c.bytes, damage);
    EXPECT_EQ(damage.empty, c.damage.empty) << c.what;
    EXPECT_EQ(damage.oversized, c.damage.oversized) << c.what;
    EXPECT_EQ(damage.cut, c.damage.cut) << c.what;
    EXPECT_EQ(damage.strayLines, c.damage.strayLines) << c.what;
    if (damage.Any()) { EXPECT_EQ(text, c.kept) << c.what; }
  }
}

TEST(IniFile, AFileFarLargerThanSettingsKeepsOnlyTheSoundLinesOfItsStart) {
  const std::string start = "[Preference]\r\nGame=12\r\n";
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"junk after the settings", start + std::string(platform::kMostIniBytes, 'x') + "\r\nCard=3\r\n"},
      {"lines of settings to the end", start + [] {
         std::string lines;
         while (lines.size() <= platform::kMostIniBytes) lines += "Key" + std::to_string(lines.size()) + "=1\r\n";
         return lines;
       }()},
  };
  for (const auto& c : cases) {
    platform::IniDamage damage;
    const std::string text = platform::SoundIniText(c.bytes, damage);
    EXPECT_TRUE(damage.oversized) << c.what;
    EXPECT_FALSE(damage.cut) << c.what;
    EXPECT_LE(text.size(), platform::kMostIniBytes + 1) << c.what;
    EXPECT_EQ(text.substr(0, start.size()), start) << c.what;
  }
  platform::IniDamage damage;
  EXPECT_EQ(platform::SoundIniText(std::string(platform::kMostIniBytes + 1, '\0'), damage), "");
  EXPECT_TRUE(damage.oversized);
}
