// A rewrite is durable once reported done: the new content reaches the disk
// before it takes the old file's name, and the folder's new entry after.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "tests/support/test_support.h"

namespace {

std::string StepName(platform::ReplaceStep step) {
  switch (step) {
    case platform::ReplaceStep::kContentSynced: return "content synced";
    case platform::ReplaceStep::kRenamed: return "renamed";
    case platform::ReplaceStep::kFolderSynced: return "folder synced";
  }
  return "?";
}

}  // namespace

TEST(FileIoTest, ARewriteSyncsItsContentBeforeTheRenameAndItsFolderAfter) {
  QTemporaryDir folder;
  const QString path = folder.path() + "/Stat.dat";
  qbtest::WriteAll(path, "old");
  std::vector<std::string> steps;
  platform::SetReplaceStepObserver([&](platform::ReplaceStep step, const QString& at) {
    // The old file stands until the rename; the new one from then on.
    steps.push_back(StepName(step) + " " + (at == path ? qbtest::ReadAll(path) : "<elsewhere>"));
  });
  const bool written = platform::WriteFileAtomically(path, "new");
  platform::SetReplaceStepObserver(nullptr);
  ASSERT_TRUE(written);
  EXPECT_EQ(steps, (std::vector<std::string>{"content synced old", "renamed new", "folder synced new"}));
}
