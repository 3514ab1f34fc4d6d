/*
 * Runs PrepareDataFolder and RemoveStaleTemporaryFiles against real temporary folders.
 * PrepareDataFolder returns an empty text on success and otherwise one that names the cause. The
 * folder is chosen through QUILLBAY_DATA, so the object that sets it must exist before the call.
 */
#include "platform/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/file_io.h"
#include "tests/support/test_support.h"

namespace {

// Points the data folder at a path below a fresh temporary folder.
class DataFolderAt {
 public:
  // The old value is saved before the body overwrites the variable. The path itself is not
  // created, as the tests need it missing or blocked.
  explicit DataFolderAt(const QString& relative) : previous_(qgetenv("QUILLBAY_DATA")) {
    path_ = root_.path() + "/" + relative;
    qputenv("QUILLBAY_DATA", path_.toLocal8Bit());
  }
  ~DataFolderAt() { qputenv("QUILLBAY_DATA", previous_); }
  QString Root() const { return root_.path(); }
  QString Path() const { return path_; }

 private:
  QTemporaryDir root_;
  QByteArray previous_;
  QString path_;
};

}  // namespace

TEST(DataFolder, AMissingFolderIsMadeWithItsParents) {
  DataFolderAt data("a/b/DATA");
  EXPECT_EQ(platform::PrepareDataFolder(), QString());
  EXPECT_TRUE(QFileInfo(data.Path()).isDir());
}

TEST(DataFolder, EachCauseThatKeepsRecordsOutIsNamed) {
  struct Case {
    const char* relative;
    // Gets the temporary root, not the data path, so it can also put an obstacle in a parent
    // folder.
    void (*make)(const QString& root);
    const char* expected;
  };
  std::vector<Case> cases = {
      {"DATA", [](const QString& root) { qbtest::WriteAll(root + "/DATA", "x"); }, "is a file, not a folder"},
      {"plain/DATA", [](const QString& root) { qbtest::WriteAll(root + "/plain", "x"); }, "cannot be created"},
  };
  // Permission bits do not stop the superuser, so these cases would not fail as expected there.
  if (::geteuid() != 0) {
    cases.push_back({"DATA",
                     [](const QString& root) {
                       QDir().mkpath(root + "/DATA");
                       QFile::setPermissions(root + "/DATA", QFile::ReadOwner | QFile::ExeOwner);
                     },
                     "is read-only"});
    cases.push_back({"locked/DATA",
                     [](const QString& root) {
                       QDir().mkpath(root + "/locked");
                       // The folder can be entered but not written to, so making DATA inside it is
                       // refused.
                       QFile::setPermissions(root + "/locked", QFile::ReadOwner | QFile::ExeOwner);
                     },
                     "cannot be created: Permission denied"});
  }
  for (const Case& c : cases) {
    DataFolderAt data(c.relative);
    c.make(data.Root());
    const QString problem = platform::PrepareDataFolder();
    // Only the start is compared, so a message may go on with further detail.
    EXPECT_TRUE(problem.startsWith(QLatin1String(c.expected))) << c.relative << ": " << problem.toStdString();
    // Write permission is given back so that the temporary folder can be emptied and removed.
    // Where a path does not exist, the call merely returns false.
    QFile::setPermissions(data.Root() + "/DATA", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(data.Root() + "/locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
}

TEST(DataFolder, OnlyOurOwnLeftoverTemporaryFilesAreRemoved) {
  qbtest::ScopedDataFolder data;
  const QString prefix = QString::fromLatin1(platform::kTemporaryFilePrefix);
  data.Write(prefix + "a1b2c3", "half a record");
  data.Write("Saved/" + prefix + "x9y8z7", "half a game");
  data.Write("Stat.dat", "[Version]\r\n");
  // The prefix stands inside the name, not at its start, so this file must stay.
  data.Write("notes" + prefix + "1", "kept");
  // One from the data folder itself and one from Saved below it.
  EXPECT_EQ(platform::RemoveStaleTemporaryFiles(), 2);
  QStringList left = QDir(data.Path()).entryList(QDir::Files | QDir::Hidden);
  left.sort();
  // The sort goes by character code, so the capital S comes before the small n.
  EXPECT_EQ(left, QStringList({"Stat.dat", "notes" + prefix + "1"}));
  EXPECT_TRUE(QDir(data.Path() + "/Saved").isEmpty(QDir::Files | QDir::Hidden));
}
