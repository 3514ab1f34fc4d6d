// The notes' files: one per game name, inside the data folder whatever the
// name, gone when the notes are emptied.
#include "shell/comment_files.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <set>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "tests/support/test_support.h"

namespace {

// One paragraph holding a single run. Equal text gives an equal document, so a reloaded file can
// be compared with a freshly built one.
RtfDocument Notes(const char16_t* text) { return {{{RtfRun{QString::fromUtf16(text), true}}}}; }

// A lone dot is kept, as in "Mrs. Mop", but every dot in a run of two or more is encoded: "a...b"
// gives three %2E, while the dot of "Cfg.dat" stays. The percent sign is encoded too, since it
// introduces the codes.
TEST(CommentFiles, SafeNamesAreKeptAndUnsafeCharactersEncoded) {
  const std::pair<const char*, const char*> cases[] = {
      {"Klondike (draw one)", "Klondike (draw one)"},
      {"Mrs. Mop", "Mrs. Mop"},
      {"Caf\xe9", "Caf\xe9"},
      {"../../etc/passwd", "%2E%2E%2F%2E%2E%2Fetc%2Fpasswd"},
      {"..\\..\\Cfg.dat", "%2E%2E%5C%2E%2E%5CCfg.dat"},
      {"a...b", "a%2E%2E%2Eb"},
      {"50% off: <x>|*?\"", "50%25 off%3A %3Cx%3E%7C%2A%3F%22"},
      {"tab\there", "tab%09here"},
  };
  for (const auto& [name, encoded] : cases) EXPECT_EQ(EncodeCommentFileName(name), encoded) << name;
  EXPECT_EQ(CommentFileName("Klondike"), "DATA\\Comments_Klondike.rtf");
  // Encoding keeps names apart: a name that looks encoded is encoded again.
  EXPECT_NE(EncodeCommentFileName("a/b"), EncodeCommentFileName("a%2Fb"));
}

TEST(CommentFiles, HostileGameNamesStayInsideTheDataFolder) {
  qbtest::ScopedDataFolder data;
  // The canonical path resolves symbolic links, so a temporary folder reached through a link still
  // compares equal to the file's own folder.
  const QString folder = QDir(data.Path()).canonicalPath();
  for (const char* name : {"../../escape", "..\\..\\escape", "/tmp/escape", "sub/dir/name", "..", "a:b"}) {
    ASSERT_TRUE(SaveComments(name, Notes(u"note"))) << name;
    const QFileInfo file(CommentFilePath(name));
    EXPECT_TRUE(file.isFile()) << name;
    EXPECT_EQ(file.dir().canonicalPath(), folder) << name << " went to " << file.absoluteFilePath().toStdString();
    RtfDocument read;
    ASSERT_TRUE(LoadComments(name, read));
    EXPECT_EQ(read, Notes(u"note")) << name;
  }
  // Every file written lies directly in the data folder.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 6);
  // A separator left in "sub/dir/name" would need a subfolder; as %2F it is just part of the file
  // name.
  EXPECT_EQ(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 0);
}

TEST(CommentFiles, EmptyNotesDeleteTheFileAndMissingNotesReadEmpty) {
  qbtest::ScopedDataFolder data;
  // Starts non-empty, so a load that succeeds without clearing its output would be caught below.
  RtfDocument read = Notes(u"left over");
  ASSERT_TRUE(LoadComments("Freecell", read));
  EXPECT_TRUE(read.IsEmpty());
  ASSERT_TRUE(SaveComments("Freecell", Notes(u"Caf\u00e9 \u20ac")));
  EXPECT_TRUE(CommentsExist("Freecell"));
  std::string bytes;
  ASSERT_TRUE(platform::ReadFileBytes(data.Path() + QStringLiteral("/Comments_Freecell.rtf"), bytes));
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(bytes.rfind("{\\rtf1", 0), 0u);
  // Blank lines alone are no notes.
  ASSERT_TRUE(SaveComments("Freecell", {{{RtfRun{QStringLiteral("  \t ")}}, {}}}));
  EXPECT_FALSE(CommentsExist("Freecell"));
  EXPECT_TRUE(SaveComments("Freecell", {})) << "deleting notes that are already gone";
}

}  // namespace
