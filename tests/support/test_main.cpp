// The main of every test executable: an offscreen Qt application (a core one
// for the headless suites), and a data folder of the process's own so that no
// test touches a real player's records.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/test_scope.h"

#if defined(QB_TEST_WITH_WIDGETS)
#include <QApplication>
using TestApplication = QApplication;
#elif defined(QB_TEST_HEADLESS)
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

namespace {

// A call a test queued and did not see run is dropped with the test.
class EndTestScopes : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { qbtest::EndTestScope(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new EndTestScopes);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir dataFolder;
  qputenv("QUILLBAY_DATA", dataFolder.path().toLocal8Bit());
  TestApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
