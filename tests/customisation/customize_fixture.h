#pragma once
// What the customise dialog's tests start from: a configuration file and the
// settings store as start-up leaves them for it, and a host that records what
// the dialog asks of the table and the main window.
#include <gtest/gtest.h>

#include "customisation/customize_values.h"
#include "engine/main_game.h"
#include "engine/state_words.h"
#include "foundation/cfg_record.h"
#include "foundation/text_utils.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "tests/support/test_support.h"

namespace qbtest {

using namespace customize;

// Records what the dialog asks of the table and the main window; each
// rebuild notes the appearance fields and the file's item names it saw.
class RecordingHost : public CustomizeHost {
 public:
  void RebuildTable() override {
    platform::IniFile cfg("DATA\\Cfg.dat");
    rebuilds.push_back({TakeAppearanceSnapshot(), cfg.ReadString("Preference", "Customized_Cards_Set", ""),
                        cfg.ReadString("Preference", "Customized_Deck", ""),
                        cfg.ReadString("Preference", "Customized_Background", "")});
  }
  void RedrawFoundationOneCards() override { ++foundationRedraws; }
  void ApplyMainWindowOptions(bool large, bool flat, bool time, bool score) override {
    mainOptions = {large, flat, time, score};
    ++mainOptionCalls;
  }
  void SetMainCursor(int code) override { cursor = code; }
  void SyncAutoPlayMenu(int game) override { syncedGames.push_back(game); }

  struct Rebuild {
    AppearanceSnapshot fields;
    std::string cardsKey, deckKey, backgroundKey;
  };
  std::vector<Rebuild> rebuilds;
  int foundationRedraws = 0, mainOptionCalls = 0, cursor = -1;
  std::array<bool, 4> mainOptions{};
  std::vector<int> syncedGames;
};

// The store as start-up leaves it for the file below.
constexpr const char* kStartFile =
    "[Preference]\r\n"
    "Card=1\r\n"
    "Card_Size=B\r\n"
    "Customized_Cards_Set=\r\n"
    "Customized_Deck=My back\r\n"
    "Customized_Background=\r\n"
    "Background_Col=255\r\n";

class CustomizeFixture : public ::testing::Test {
 public:
  // The file, the store and the engine words as the fixture starts them.
  void StartAgain() {
    InitCfgRecord(true);
    InitEngineGlobals();
    data_.Write("Cfg.dat", kStartFile);
    const std::pair<int, const char*> fields[] = {
        {21, "011"}, {24, "001"}, {128, "B"}, {135, "Y"}, {43, "0"}, {28, "255"}, {47, "32768"}, {27, "N"},
        {246, "N"},  {256, "Y"},  {257, "N"}, {179, "N"}, {74, "10"}, {172, "10"}, {141, "Y"}, {62, "0001"},
        {66, "Y"},   {136, "Y"},  {244, "Y"}, {243, "Y"}, {67, "Y"}, {178, "Y"}};
    for (const auto& [pos, value] : fields) SetCfgField(pos, static_cast<int>(std::string(value).size()), value);
    for (const SoundEntry& s : SoundEntries()) SetCfgField(s.setting->field, "Y");
    MainGame().SetWord(state::kAutoplayAllGames, 1);
  }

 protected:
  void SetUp() override { StartAgain(); }
  std::string FileBytes() const {
    std::string bytes;
    platform::ReadFileBytes(data_.Path() + "/Cfg.dat", bytes);
    return bytes;
  }
  std::string Key(const char* key, const char* section = "Preference") const {
    return platform::IniFile("DATA\\Cfg.dat").ReadString(section, key, "<missing>");
  }
  // A player's card back, a picture background and a small card set: every
  // appearance field differs from the one loaded.
  static void ChooseOtherAppearance(CustomizeValues& v) {
    v.cardSet = {true, 6, ""};
    v.cardSetChoice = "003M";
    v.cardBack = {true, 18, ""};
    v.background = {true, 278, ""};
    v.fadeBackground = false;
    v.irregularPiles = true;
  }

  qbtest::ScopedDataFolder data_;
  qbtest::MessageRecorder messages_;
  RecordingHost host_;
};

}  // namespace qbtest
