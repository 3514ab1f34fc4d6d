#pragma once
// A table to lay out: the project's own GAMES.DAT, a screen and a main window
// of chosen sizes, and a host that records the advice and command states the
// layout driver sets.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "foundation/cfg_keys.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "tests/engine/engine_test_support.h"
#include "view/card_size.h"
#include "view/table_layout.h"
#include "view/table_view_host.h"

namespace qbtest {

class ScreenUi : public NoMainWindow {
 public:
  int ScreenWidth() const override { return width; }
  int ScreenHeight() const override { return height; }
  int width = 1024, height = 768;
};

class RecordingHost : public TableViewHost {
 public:
  MainFormMetrics FormMetrics() const override { return form; }
  PictureSize PreviewPicture() const override { return preview; }
  long long DisplayColorCount() const override { return colours; }
  void ShowAdvice(const std::string& text, const CfgKey& key, int page) override {
    adviceKeys.push_back(std::string(key.name));
    adviceTexts.push_back(text);
    advicePages.push_back(page);
  }
  void RepaintMainWindows() override { ++repaints; }
  void ApplyCardSize() override {
    ++cardSizeApplied;
    TableViewHost::ApplyCardSize();
  }
  void SetCommandEnabled(MainCommand command, bool enabled) override {
    ++commandChanges;
    TableViewHost::SetCommandEnabled(command, enabled);
  }
  void ShowBackBuffer(bool scrollTwin) override { ++backBufferShown; }
  void RedrawTable() override { ++tableRedrawn; }
  void ArrangeMainWindow() override { ++windowArranged; }

  MainFormMetrics form;
  PictureSize preview{400, 300};
  long long colours = 1LL << 24;
  std::vector<std::string> adviceKeys, adviceTexts;
  std::vector<int> advicePages;
  int repaints = 0, cardSizeApplied = 0, commandChanges = 0;
  int backBufferShown = 0, tableRedrawn = 0, windowArranged = 0;
};

// The engine as the main initialisation leaves it, over the project's games.
class LayoutTable {
 public:
  explicit LayoutTable(int width = 1024, int height = 768) : engine(ProjectDefinitions()) {
    previousUi_ = SetMainWindowUi(&screen);
    previousHost_ = SetTableViewHost(&host);
    ResetGameState();
    ResetCardSize();
    SetWindow(width, height);
    MainGame().SetWord(state::kCardSizeTested, 2);
    MainGame().SetWord(state::kAppliedSpadePictures, 4);
    SetCfgField(cfg_field::kCardSize, "B");
    SetCfgField(cfg_field::kCardSet, "001");
    SetCfgField(cfg_field::kIrregularPiles, "N");
  }
  ~LayoutTable() {
    SetTableViewHost(previousHost_);
    SetMainWindowUi(previousUi_);
    ResetCardSize();
  }
  // A maximised main window on a screen of this size, or a window of this
  // size on a larger screen.
  void SetWindow(int width, int height, int screenWidth = 0, int screenHeight = 0) {
    screen.width = std::max(width, screenWidth);
    screen.height = std::max(height, screenHeight);
    host.form = MainFormOfSize(width, height);
  }
  // Selects the game (as the game switch does) and prepares its table with
  // the card size asked for.
  void Prepare(int game, const std::string& size) {
    SetCfgField(cfg_field::kGameNumber, IntToStrZero(game, 4));
    SetCfgField(cfg_field::kGameName, MainGame().GetGameNameByNumber(game));
    if (GetCfgField(cfg_field::kCardSize) != size) {
      // As the appearance dialog does when the user picks another size.
      SetCfgField(cfg_field::kCardSize, size);
      host.ApplyCardSize();
    }
    MainGame().SetWord(state::kCardSizeTested, 0);
    PrepareTable();
  }
  // Numbers of every game in GAMES.DAT.
  std::vector<int> Games() const {
    std::vector<int> numbers;
    for (const std::string& line : MainGame().gameList) numbers.push_back(StrToIntDef(Copy(line, 5, 3), -1));
    return numbers;
  }
  bool NeedsScreenOf1024(int game) const {
    const std::vector<int> words = ReadGameRuleValues(game, {rule::kScreenNeeded});
    return words.size() == 1 && words[0] == 2;
  }
  bool NeedsLargeScreen(int game) const {
    const int index = MainGame().GetGameIndexByNumber(game);
    return index >= 0 && Copy(MainGame().gameList[static_cast<size_t>(index)], 9, 1) == "1";
  }

  EngineTable engine;
  ScreenUi screen;
  RecordingHost host;

 private:
  MainWindowUi* previousUi_ = nullptr;
  TableViewHost* previousHost_ = nullptr;
};

}  // namespace qbtest
