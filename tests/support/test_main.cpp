// The main of every test executable: an offscreen Qt application (a core one
// for the headless suites), and a data folder of the process's own so that no
// test touches a real player's records.
#include <gtest/gtest.h>

#include <QTemporaryDir>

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

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir dataFolder;
  qputenv("QUILLBAY_DATA", dataFolder.path().toLocal8Bit());
  TestApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
