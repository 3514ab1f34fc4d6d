/*
 * Tests the settings layer that writes a value to the settings file and, for keys that mirror a
 * field, to the configuration store as well. The fixture gives each test a fresh store and a data
 * folder of its own, and the tests compare both sides after each kind of write, including one the
 * file refuses. A last test parses the key table's source to prove that no two keys share a name
 * within a section or a mirrored field.
 */
#include "foundation/cfg_settings.h"

#include <QFile>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "foundation/cfg_record.h"
#include "tests/support/std_regex.h"
#include "tests/support/test_support.h"

namespace {

class CfgSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { InitCfgRecord(true); }
  // The file's raw text, for checks on sections and line ends; empty when the file cannot be
  // opened.
  std::string FileText() const {
    QFile file(data_.Path() + "/Cfg.dat");
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
  }
  // Declared before cfg_, so the data folder is in place when the settings file is set up and goes
  // away after it.
  qbtest::ScopedDataFolder data_;
  platform::IniFile cfg_{cfg_key::kFile};
};

// One write sets the file's value and the store's, each in its own form; a
// key that mirrors no field leaves the store alone.
TEST_F(CfgSettingsTest, AWriteKeepsTheFileAndTheStoreInStep) {
  struct Case {
    // A reference, so the case uses the very key from the table rather than a copy of it.
    const CfgKey& key;
    const char* value;
    const char* stored;
  };
  // The file keeps the value as given while the store pads it to its field: "7" becomes "007" and
  // "5" becomes "05". For the customised pictures the store only notes whether a path is set, "Y"
  // or "N".
  const Case cases[] = {
      {cfg_key::kShowTime, "N", "N"},
      {cfg_key::kCardBack, "7", "007"},
      {cfg_key::kCardMoveSpeed, "5", "05"},
      {cfg_key::kLanguage, "20001", "20001"},
      {cfg_key::kMousePointer, "12", "12"},
      {cfg_key::kCustomizedCardBack, "c:\\backs\\mine.bmp", "Y"},
      {cfg_key::kCustomizedCardSet, "", "N"},
  };
  for (const Case& c : cases) {
    // A mark none of the cases expects, so a write that skipped the store cannot pass on an older
    // value.
    SetCfgField(c.key.field, "?");
    ASSERT_TRUE(WriteSetting(cfg_, c.key, c.value)) << c.key.name;
    // The fallback tells an absent key from one written with an empty value, as the last case
    // does.
    EXPECT_EQ(cfg_.ReadString(c.key.section, c.key.name, "missing"), c.value) << c.key.name;
    EXPECT_EQ(GetCfgField(c.key.field), c.stored) << c.key.name;
  }

  SetCfgField(cfg_field::kShowTime, "Y");
  ASSERT_TRUE(WriteSettingFileOnly(cfg_, cfg_key::kShowTime, "N"));
  EXPECT_EQ(GetCfgField(cfg_field::kShowTime), "Y");
  EXPECT_EQ(ReadSetting(cfg_, cfg_key::kShowTime), "N");

  const std::string before = FileText();
  // The first two store texts as they stand, leaving out position 250 between them.
  const std::string store = GetCfgField(1, 249) + GetCfgField(251, 249);
  ASSERT_TRUE(WriteSettingFlag(cfg_, cfg_key::kToolbarLarge, true));
  EXPECT_EQ(GetCfgField(1, 249) + GetCfgField(251, 249), store);
  EXPECT_NE(FileText().find("ToolBar_Large=Y"), std::string::npos) << FileText();
  EXPECT_NE(FileText(), before);
}

// A write the file refuses still leaves the store with the value in force,
// and says so.
TEST_F(CfgSettingsTest, AFailedFileWriteIsReportedAndTheStoreStillTakesTheValue) {
  SetCfgField(cfg_field::kShowScore, "Y");
  // A line break inside the value would start a new line in the file and read back as a key of its
  // own, so the whole write is refused and neither key appears.
  EXPECT_FALSE(WriteSetting(cfg_, cfg_key::kShowScore, "N\r\nInjected=1"));
  EXPECT_EQ(GetCfgField(cfg_field::kShowScore), "N");
  EXPECT_FALSE(SettingExists(cfg_, cfg_key::kShowScore));
  EXPECT_FALSE(cfg_.ValueExists(cfg_key::kPreference, "Injected"));
}

// Each flag reads as its readers agree: "Y" alone, or anything but "N".
TEST_F(CfgSettingsTest, FlagsReadAsTheirKeySays) {
  struct Case {
    const CfgKey& key;
    const char* value;  // nullptr: the key is missing
    bool on;
  };
  const Case cases[] = {
      {cfg_key::kTipsAtStart, nullptr, false}, {cfg_key::kTipsAtStart, "Y", true},
      {cfg_key::kTipsAtStart, "N", false},     {cfg_key::kTipsAtStart, "y", true},
      {cfg_key::kTipsAtStart, "1", true},      {cfg_key::kCardCounterVisible, nullptr, false},
      {cfg_key::kCardCounterVisible, "Y", true}, {cfg_key::kCardCounterVisible, "y", false},
      {cfg_key::kAutoplaySwitch, nullptr, true}, {cfg_key::kAutoplaySwitch, "N", false},
      {cfg_key::kNewsletterQuestion, "S", true},
  };
  for (const Case& c : cases) {
    if (c.value) ASSERT_TRUE(cfg_.WriteString(c.key.section, c.key.name, c.value));
    else cfg_.DeleteKey(c.key.section, c.key.name);
    EXPECT_EQ(ReadSettingFlag(cfg_, c.key), c.on) << c.key.name << "=" << (c.value ? c.value : "(missing)");
  }
}

TEST_F(CfgSettingsTest, NumbersAndNumberedKeys) {
  // Without a fallback in the call, a missing number comes from the key's own default; the width
  // below passes 874 instead.
  EXPECT_EQ(ReadSettingInteger(cfg_, cfg_key::kGameTreeFolder), -30);
  EXPECT_EQ(DefaultSettingInteger(cfg_key::kGameTreePosition), -1);
  EXPECT_EQ(ReadSettingInteger(cfg_, cfg_key::kMainWindowWidth, 874), 874);
  ASSERT_TRUE(cfg_.WriteString(cfg_key::kSettings, "Random_Game_Type", "0x1"));
  EXPECT_EQ(ReadSettingInteger(cfg_, cfg_key::kRandomGameType), 1);

  // Each numbered key pads to its own width: 7 becomes "007" for a player, 12 becomes "0012" for a
  // favourite.
  EXPECT_EQ(cfg_key::kPlayerName.At(7), "User007");
  EXPECT_EQ(cfg_key::kCustomGameAutoplay.At(8001), "Cust_8001");
  EXPECT_EQ(cfg_key::kFavoriteEntry.At(12), "Game0012");
  EXPECT_EQ(ReadSetting(cfg_, cfg_key::kCustomGameAutoplay, 8001), "Y");
  ASSERT_TRUE(WriteSetting(cfg_, cfg_key::kCustomGameAutoplay, 8001, "N"));
  EXPECT_TRUE(SettingExists(cfg_, cfg_key::kCustomGameAutoplay, 8001));
  EXPECT_NE(FileText().find("[Autoplay]\r\nCust_8001=N"), std::string::npos) << FileText();
  ASSERT_TRUE(DeleteSetting(cfg_, cfg_key::kCustomGameAutoplay, 8001));
  EXPECT_FALSE(SettingExists(cfg_, cfg_key::kCustomGameAutoplay, 8001));
}

// The table read as written: a key named twice in one section, a field two
// keys mirror, or a mirror without the form its value takes would let the
// file and the store part.
TEST(CfgKeyTable, EachKeyAndEachMirroredFieldIsNamedOnce) {
  std::ifstream file(QB_FIXTURES_DIR "/../../foundation/cfg_keys.h");
  std::stringstream text;
  text << file.rdbuf();
  const std::string source = text.str();
  // Groups: 1 the constant, 2 its section, 3 the key's name, 4 the mirrored field, 5 the form. The
  // default text is matched but not kept, and the last two may be absent.
  const std::regex definition(R"re(CfgKey (k\w+)\{(k\w+|cfg_key::k\w+), "([^"]+)", "[^"]*"(?:,\s*([^,}]*)(?:,\s*F::(k\w+))?)?)re");
  std::set<std::string> keys;
  std::map<std::string, std::string> fields;
  int count = 0;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), definition); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    ++count;
    std::string section = m[2].str(), key = m[3].str();
    // Drops the nine characters of "cfg_key::", so both spellings of a section count as the same
    // one.
    if (section.rfind("cfg_key::", 0) == 0) section = section.substr(9);
    // Names that differ only in case count as one key. The unsigned char parameter matters because
    // std::tolower is undefined for negative values.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_TRUE(keys.insert(section + "/" + key).second) << m[1] << ": " << m[3] << " is named twice";
    const std::string field = m[4].str(), form = m[5].str();
    const bool mirrors = field.rfind("cfg_field::", 0) == 0;
    // Both sides must agree: a field needs a form other than kNone, and such a form needs a field.
    EXPECT_EQ(mirrors, !form.empty() && form != "kNone") << m[1] << ": a mirror needs its form, a form its field";
    if (mirrors) {
      // emplace keeps the first key when the field is already taken, so the message can name both.
      const auto [at, fresh] = fields.emplace(field, m[1].str());
      EXPECT_TRUE(fresh) << field << " is mirrored by " << at->second << " and " << m[1];
    }
  }
  // If the header cannot be opened or the pattern no longer fits it, the loop runs zero times and
  // the checks above pass unnoticed.
  EXPECT_GT(count, 100) << "the table was not read";
}

}  // namespace
