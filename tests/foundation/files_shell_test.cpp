/*
 * Runs the file, temp-file, folder, link and font helpers against a scratch data folder, with
 * message boxes recorded and program halts turned into exceptions the tests can catch. Tests that
 * touch files first create a ScopedDataFolder, then name files in the program's own form, with
 * backslashes and free letter case. The last test needs no folder and only reads the table of
 * maker addresses.
 */
#include "foundation/files_shell.h"

#include <QFileInfo>
#include <QUrl>
#include <gtest/gtest.h>

#include "foundation/cfg_record.h"
#include "foundation/maker_addresses.h"
#include "platform/ansi_text.h"
#include "platform/halt.h"
#include "platform/ini_file.h"
#include "platform/shell_open.h"
#include "tests/support/test_support.h"

TEST(FilesShell, FileMustExistHaltsWithItsMessage) {
  qbtest::ScopedDataFolder data;
  qbtest::MessageRecorder messages;
  qbtest::HaltCatcher halt;
  EXPECT_THROW(FileMustExist("DATA\\Missing.dat"), platform::ProgramHalted);
  // The count is asserted because the next line takes element 0, which an empty list does not
  // have.
  ASSERT_EQ(messages.Requests().size(), 1u);
  const platform::MessageRequest& box = messages.Requests()[0];
  EXPECT_EQ(box.caption, "Error");
  EXPECT_EQ(box.icon, platform::MsgIcon::Error);
  // The leading DATA is replaced by the folder's real path with forward slashes, while the file
  // name keeps the spelling it was asked by.
  EXPECT_EQ(box.text, "Cannot find file:\n" + platform::ToAnsi(data.Path()) +
                          "/Missing.dat\nCopy the file into the directory that above is specified\n"
                          "or reinstall the program.");

  // Stored as Here.dat and asked for as data\here.DAT: folder and file must both be matched
  // without regard to case.
  data.Write("Here.dat", "x");
  EXPECT_NO_THROW(FileMustExist("data\\here.DAT"));
}

TEST(FilesShell, ImageFileMustExistAddsItsOwnLines) {
  qbtest::ScopedDataFolder data;
  qbtest::MessageRecorder messages;
  qbtest::HaltCatcher halt;
  EXPECT_THROW(ImageFileMustExist("DATA\\back.jpg"), platform::ProgramHalted);
  ASSERT_EQ(messages.Requests().size(), 1u);
  const std::string& text = messages.Requests()[0].text;
  // Searching backwards from position 0 can match only at 0, so this is a "starts with" test that
  // leaves the varying path out.
  EXPECT_EQ(text.rfind("Cannot find images file:\n", 0), 0u);
  EXPECT_NE(text.find("/back.jpg\nSome program components cannot be shown correctly.\nCopy the file"),
            std::string::npos);
}

TEST(FilesShell, TempFilesSizesAndFolders) {
  qbtest::ScopedDataFolder data;
  std::string name;
  ASSERT_TRUE(MakeTempFileName("DATA\\", "QBY", name));
  const QFileInfo temp(platform::FromAnsi(name));
  EXPECT_TRUE(temp.exists());
  EXPECT_EQ(temp.absolutePath(), data.Path());
  EXPECT_TRUE(temp.fileName().startsWith("QBY"));
  EXPECT_EQ(FileSizeOf(name), 0);
  EXPECT_TRUE(DeleteFileByName(name));
  // Asked through the static call, because temp may still hold the answer cached before the
  // deletion.
  EXPECT_FALSE(QFileInfo::exists(temp.filePath()));
  EXPECT_TRUE(DeleteFileByName(name));  // always true

  data.Write("Stat.dat", "12345");
  EXPECT_EQ(FileSizeOf("DATA\\STAT.DAT"), 5);
  // A missing file gives -1, which keeps it apart from an empty one, whose size is 0 as above.
  EXPECT_EQ(FileSizeOf("DATA\\nothing.dat"), -1);
  EXPECT_TRUE(DirectoryExists("DATA"));
  EXPECT_FALSE(DirectoryExists("DATA\\No such folder"));
  EXPECT_EQ(WindowsDirWithSlash(), "");
}

TEST(FilesShell, RunExeComesFromTheConfigurationFile) {
  qbtest::ScopedDataFolder data;
  CreateCfgRecord();
  EXPECT_EQ(GetRunExe(), 0);
  // Written straight to the file: the second GetRunExe must read it again and not repeat its first
  // answer.
  platform::IniFile("DATA\\Cfg.dat").WriteString("Parameters", "Run_Exe", "12");
  EXPECT_EQ(GetRunExe(), 12);
}

TEST(FilesShell, OpenLinkBuildsItsAddress) {
  qbtest::MessageRecorder messages;
  std::vector<QString> opened;
  // The opener captures the local vector by reference, so the previous one has to be put back
  // before the test ends.
  auto previous = platform::SetExternalOpener([&](const QUrl& url) {
    opened.push_back(url.toString());
    return true;
  });
  EXPECT_TRUE(OpenLink("http", "https://example.org/page"));
  EXPECT_TRUE(OpenLink("HTTP", "example.org"));
  EXPECT_TRUE(OpenLink("Email", "player@example.org"));
  // An unknown kind shows a box and never reaches the opener, so opened holds three addresses
  // after four calls.
  EXPECT_FALSE(OpenLink("ftp", "example.org"));
  platform::SetExternalOpener(previous);
  EXPECT_EQ(opened, (std::vector<QString>{"https://example.org/page", "http://example.org", "mailto:player@example.org"}));
  ASSERT_EQ(messages.Requests().size(), 1u);
  EXPECT_EQ(messages.Requests()[0].text, "Error in parameters");
}

TEST(FilesShell, InstalledFontsAreFoundIgnoringCase) {
  // Needs DejaVu Sans on the machine that runs the tests.
  EXPECT_TRUE(IsInstalledFont("DEJAVU SANS"));
  EXPECT_FALSE(IsInstalledFont("No Such Font At All"));
}

// Every maker address, the e-mail ones too, stays on the domain reserved for
// examples: a new page added with a real domain fails here.
TEST(MakerAddressesTest, AllLieOnTheReservedExampleDomain) {
  for (std::string_view address : kAllMakerAddresses) {
    const std::string text(address);
    const size_t at = text.find('@');
    const std::string host = at != std::string::npos ? text.substr(at + 1) : QUrl(QString::fromStdString(text)).host().toStdString();
    EXPECT_TRUE(host == kMakerDomain || host.ends_with(std::string(".") + kMakerDomain)) << text;
  }
}
