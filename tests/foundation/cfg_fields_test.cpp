/*
 * Guards the layout of the configuration fields, each a position and a length in the store. The
 * definitions are parsed out of the header's source text, because the compiler offers no way to
 * loop over the constants; the first test compares three parsed fields with the compiled ones, and
 * the layout test then checks each field against the others. The remaining tests write through the
 * store itself and build the configuration file's path from two of its fields.
 */
#include "foundation/cfg_fields.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>

#include "foundation/cfg_record.h"
#include "tests/support/std_regex.h"
#include "tests/support/test_support.h"

namespace {

// Every field named in the definitions, as written there.
std::map<std::string, CfgField> DefinedFields() {
  std::ifstream file(QB_FIXTURES_DIR "/../../foundation/cfg_fields.h");
  std::stringstream text;
  text << file.rdbuf();
  const std::string source = text.str();
  // A definition is picked up only in this exact spacing, with plain decimal numbers for position
  // and length.
  static const std::regex definition(R"(inline constexpr CfgField (k\w+)\{(\d+), (\d+)\};)");
  std::map<std::string, CfgField> fields;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), definition); it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1];
    EXPECT_EQ(fields.count(name), 0u) << name << " is defined twice";
    fields[name] = CfgField{std::stoi((*it)[2]), std::stoi((*it)[3])};
  }
  return fields;
}

// The 1-based store segment of a position: 1-249, 251-499, 501-999.
int SegmentOf(int pos) { return pos < 250 ? 1 : pos < 500 ? 2 : 3; }

}  // namespace

TEST(CfgFields, TheDefinitionsAreReadAsCompiled) {
  const auto fields = DefinedFields();
  for (const auto& [name, field] : {std::pair{"kGameNumber", cfg_field::kGameNumber},
                                    {"kProgramFolder", cfg_field::kProgramFolder},
                                    {"kSoundsRedealWithoutAnimation", cfg_field::kSoundsRedealWithoutAnimation}}) {
    // Also catches a header that could not be opened: the map would be empty and the layout test
    // would pass without checking a field.
    ASSERT_EQ(fields.count(name), 1u) << name;
    EXPECT_EQ(fields.at(name).pos, field.pos) << name;
    EXPECT_EQ(fields.at(name).len, field.len) << name;
  }
}

// A field that overlapped another, or ran into the gap between two store
// texts, would corrupt its neighbour on every write.
TEST(CfgFields, EachFieldLiesInOneStoreTextAndOverlapsNoOther) {
  const auto fields = DefinedFields();
  for (const auto& [name, f] : fields) {
    EXPECT_GE(f.len, 1) << name;
    // Positions 250 and 500 lie between the store texts. SegmentOf counts them to the following
    // text, so they have to be ruled out here.
    EXPECT_TRUE(f.pos >= 1 && f.pos < 1000 && f.pos != 250 && f.pos != 500) << name << " at " << f.pos;
    EXPECT_EQ(SegmentOf(f.pos), SegmentOf(f.pos + f.len - 1)) << name << " crosses into the next store text";
    for (const auto& [other, g] : fields) {
      // Takes each pair once, in name order, and skips the field itself.
      if (other <= name) continue;
      // Touching is allowed: a field at 189 with length 50 ends at 238, so another may start at
      // 239.
      const bool apart = f.pos + f.len <= g.pos || g.pos + g.len <= f.pos;
      EXPECT_TRUE(apart) << name << " " << f.pos << "/" << f.len << " overlaps " << other << " " << g.pos << "/"
                         << g.len;
    }
  }
}

TEST(CfgFields, NeighbouringFieldsKeepTheirValues) {
  CreateCfgRecord();
  // The player sits between the speed and the run counters; the game name
  // right before the automatic face-up flag.
  SetCfgField(cfg_field::kCardMoveSpeed, "10");
  SetCfgField(cfg_field::kStatusBar, "N");
  SetCfgField(cfg_field::kPlayer, std::string(40, 'p'));
  SetCfgField(cfg_field::kGamesWonThisRun, "0003");
  SetCfgField(cfg_field::kAutomaticFaceUp, "Y");
  // Written after the flag that follows it, so a name not cut to 50 characters would show up as a
  // changed flag.
  SetCfgField(cfg_field::kGameName, std::string(60, 'g'));
  EXPECT_EQ(GetCfgField(cfg_field::kCardMoveSpeed), "10");
  EXPECT_EQ(GetCfgField(cfg_field::kStatusBar), "N");
  EXPECT_EQ(GetCfgField(cfg_field::kPlayer), std::string(30, 'p'));
  EXPECT_EQ(GetCfgField(cfg_field::kGamesWonThisRun), "0003");
  EXPECT_EQ(GetCfgField(cfg_field::kAutomaticFaceUp), "Y");
  EXPECT_EQ(GetCfgField(cfg_field::kGameName), std::string(50, 'g'));
}

TEST(CfgFields, TheConfigurationFileIsTheProgramFolderAndItsName) {
  CreateCfgRecord();
  EXPECT_EQ(CfgFilePath(), GetCfgField(cfg_field::kProgramFolder) + "DATA\\Cfg.dat");
  SetCfgField(cfg_field::kConfigFileName, "DATA\\Other.dat");
  EXPECT_EQ(CfgFilePath(), GetCfgField(cfg_field::kProgramFolder) + "DATA\\Other.dat");
}
