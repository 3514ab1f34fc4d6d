// The list of games whose autoplay can be switched one by one.
#include "customisation/autoplay_choices.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "foundation/cfg_record.h"
#include "tests/engine/engine_test_support.h"

namespace {

using customize::AutoplayChoice;
using customize::BuildAutoplayChoices;

// Three games: "alpha" and "Charlie" allow autoplay, "Beta" does not.
class AutoplayChoicesTest : public ::testing::Test {
 protected:
  // The folder and the flag are static, so the files are written once and shared by the tests
  // until the program ends. The three games differ in the value of entry 19: the ones with 1 and 2
  // are offered, the one with 0 is not.
  static std::string Definitions() {
    static QTemporaryDir dir;
    static bool written = false;
    if (!written) {
      QFile::copy(QString::fromStdString(qbtest::FixtureDefinitions()) + "/base.rules", dir.path() + "/base.rules");
      const char* games[][2] = {
          {"000_alpha.game", "number: 000\nfamily: 5\nname: alpha\nbased-on: base\n\n19 = 1\n"},
          {"005_beta.game", "number: 005\nfamily: 5\nname: Beta\nbased-on: base\n\n19 = 0\n"},
          {"007_charlie.game", "number: 007\nfamily: 5\nname: Charlie\nbased-on: base\n\n19 = 2\n"},
      };
      for (const auto& [file, text] : games) {
        QFile out(dir.path() + "/" + file);
        out.open(QIODevice::WriteOnly);
        out.write(text);
      }
      written = true;
    }
    return dir.path().toStdString();
  }
  // The table comes first because its data folder receives both files. Custom game 8002 is built
  // on game 5, Beta, so it must drop out along with it.
  void SetUp() override {
    table_ = std::make_unique<qbtest::EngineTable>(Definitions());
    InitCfgRecord(true);
    table_->data.Write("GAM_CUST.DAT", qbtest::CustomGamesFile({
                                           {8001, "Zed on Alpha", 0, ""},
                                           {8002, "On Beta", 5, ""},
                                           {8003, "also alpha", 0, ""},
                                       }));
    table_->data.Write("Cfg.dat", "[Autoplay]\r\nCust_8001=N\r\nCust_8003=Y\r\n");
  }
  std::unique_ptr<qbtest::EngineTable> table_;
};

TEST_F(AutoplayChoicesTest, OffersOnlyGamesWhoseRulesAllowAutoplay) {
  // Built-in and custom games are sorted together without regard to case; otherwise Charlie would
  // come before alpha. Zed on Alpha is off through the stored Cust_8001=N.
  const std::vector<AutoplayChoice> expected = {
      {"alpha", 0, true}, {"also alpha", 8003, true}, {"Charlie", 7, true}, {"Zed on Alpha", 8001, false}};
  EXPECT_EQ(BuildAutoplayChoices("", ""), expected);
}

TEST_F(AutoplayChoicesTest, HeldTextsDecideOverTheStoredChoices) {
  struct Case {
    const char* games;
    const char* custom;
    std::vector<bool> on;  // alpha, also alpha, Charlie, Zed on Alpha
  };
  // The games text is read by game number: the N at position 0 switches off alpha, the one at
  // position 7 Charlie. It does not reach custom games built on them, so "also alpha" stays on in
  // the first case. Zed on Alpha keeps its stored N until the custom text says 8001Y.
  const Case cases[] = {
      {"N", "", {false, true, true, false}},
      {"YYYYYYYN", "", {true, true, false, false}},
      {"YYYYY", "", {true, true, true, false}},        // beyond the text: on
      {"", "8001Y", {true, true, true, true}},          // held over stored
      {"", "8003N8001Y", {true, false, true, true}},
  };
  for (const Case& c : cases) {
    const std::vector<AutoplayChoice> choices = BuildAutoplayChoices(c.games, c.custom);
    ASSERT_EQ(choices.size(), c.on.size());
    for (size_t i = 0; i < choices.size(); ++i)
      EXPECT_EQ(choices[i].on, c.on[i]) << choices[i].name << " with \"" << c.games << "\" \"" << c.custom << "\"";
  }
}

}  // namespace
