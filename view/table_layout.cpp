#include "view/table_layout.h"

#include <algorithm>
#include <iterator>

#include "engine/deal_new_game.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/main_window_ui.h"
#include "engine/rule_values.h"
#include "engine/rule_words.h"
#include "foundation/cfg_keys.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/text_utils.h"
#include "view/card_size.h"
#include "view/pile_layout.h"
#include "view/table_view_host.h"

namespace {

// The screen widths, in pixels, under which a game's table is tested against
// the card size: a 640-pixel screen is under the first, an 800-pixel one under
// the second, a 1024-pixel one under the third.
constexpr int kUnder800Screen = 650;
constexpr int kUnder1024Screen = 810;
constexpr int kUnderWideScreen = 1100;

enum class CardAdvice { None, Medium640, Medium800, Large };

struct AdviceText {
  const CfgKey* key;  // of section "Show_Messages"
  const char* first;
  const char* last;
  int shownFlagWord;  // state word: shown once per run
};

AdviceText TextOf(CardAdvice advice) {
  switch (advice) {
    case CardAdvice::Medium640:
      return {&cfg_key::kAdviceSmallScreen,
              "Your video card's display is 640x480 pixels. For the best graphics display the screen resolution "
              "should be set to 800x600 pixels or higher. However, it's possible to play ",
              "using a predefined cards set.", state::kSmallScreenAdviceShown};
    case CardAdvice::Medium800:
      return {&cfg_key::kAdviceMediumScreen,
              "Your video card's display is 800x600 pixels. For the best graphics display of this game the screen "
              "resolution should be set to 1024x768 pixels or higher. However, it's possible to play ",
              "using a predefined cards set.", state::kCardSetAdviceShown};
    default:
      return {&cfg_key::kAdviceLargeCards, "You have selected the Large size Card Set. It's possible to play ",
              "using the Normal size Card Set.", state::kCardSetAdviceShown};
  }
}

void ShowCardAdvice(CardAdvice advice) {
  if (advice == CardAdvice::None) return;
  TableViewHost& host = GetTableViewHost();
  const AdviceText text = TextOf(advice);
  TMainGame& game = MainGame();
  if (game.Word(text.shownFlagWord) == 0) {
    const std::string gameName = TrimRightBlanks(GetCfgField(cfg_field::kGameName));
    host.ShowAdvice(std::string(text.first) + gameName + " " + text.last, *text.key, 0);
    game.SetWord(text.shownFlagWord, 1);
  }
  host.RepaintMainWindows();
}

struct FanSteps {
  int vUp, vDown, hUp, hDown, mode6, mode8x, mode8y;
};

bool FanStepsOf(CardSize size, FanSteps& steps) {
  if (size == CardSize::kLarge || size == CardSize::kStandard) {
    steps = {18, 4, 12, 4, 7, 12, 8};
  } else if (size == CardSize::kMedium) {
    steps = {14, 4, 10, 4, 5, 8, 6};
  } else if (size == CardSize::kSmall) {
    // Face-up cards step 10 pixels, not 3: the small faces carry their rank
    // and suit in the top and left 10 pixels, and a thinner strip left every
    // covered card of a fanned column blank.
    steps = {10, 3, 10, 3, 3, 4, 3};
  } else {
    return false;
  }
  return true;
}

// Whether the current game fans cards rightward anywhere (the horizontal
// steps are set for it).
bool FansRightward() {
  const GameRulesRecord& rules = GameRules();
  return rules[rule::kTableauFanMode] == fan_mode::kRight || rules[rule::kColumnFanModes] != 0 ||
         rules[rule::kReserveFanMode] == fan_mode::kRight;
}

// The five pile layout codes with their pile counts, then the play area, of
// the current game and window, handed to `take` in the layout engine's order.
template <typename Take>
auto WithCurrentLayoutArguments(Take take) {
  const GameRulesRecord& r = GameRules();
  const PlayArea area = CurrentPlayArea();
  return take(
      MakePileLayoutCode(r[rule::kStockPlacement], r[rule::kStockPlacementRow]), r[rule::kStockPileCount],
      MakePileLayoutCode(r[rule::kFoundationPlacement], r[rule::kFoundationPlacementRow]), r[rule::kFoundationCount],
      MakePileLayoutCode(r[rule::kTableauPlacement], r[rule::kTableauPlacementRow]), r[rule::kTableauCount],
      MakePileLayoutCode(r[rule::kReservePlacement], r[rule::kReservePlacementRow]), r[rule::kReserveCount],
      MakePileLayoutCode(r[rule::kWastePlacement], r[rule::kWastePlacementRow]), r[rule::kWastePileCount], area.width,
      area.height, area.bottom, area.left, area.top);
}

// The input of the current table's layout, as ComputeTableLayout hands it on.
PileLayoutInput CurrentLayoutInput() { return WithCurrentLayoutArguments(CurrentPileLayoutInput); }

// Whether the current game's table, laid out with cards of this size, stays
// left of the area's right edge. Rows of thirteen cards side by side do not
// with medium cards on an 800-pixel screen.
bool TableFitsWidthWith(CardSize cardSize) {
  PileLayoutInput in = CurrentLayoutInput();
  CardDimensions size;
  if (!CardDimensionsOf(cardSize, size)) return true;
  in.cardWidth = size.width;
  in.cardHeight = size.height;
  // The steps a few whole-table styles read, as that size would set them.
  FanSteps steps{};
  FanStepsOf(cardSize, steps);
  in.faceUpHorizontalStep = FansRightward() ? steps.hUp : 0;
  in.fanMode6Step = Rule(rule::kTableauFanMode) == fan_mode::kRightByOwnStep ? steps.mode6 : 0;
  in.fanMode8StepX = steps.mode8x;
  in.fanMode8StepY = steps.mode8y;
  return TableRightEdge(LayoutPiles(in), in) <= UsableWidth(in);
}

void SetCommandIfChanged(MainCommand command, bool enabled) {
  TableViewHost& host = GetTableViewHost();
  if (host.CommandEnabled(command) != enabled) host.SetCommandEnabled(command, enabled);
}

// A card size too large for the screen is replaced by a smaller
// one while games that need it are played; the user's own comes back after.
void FitCardSizeToScreen() {
  // A window narrower than its screen limits the table as a screen of its
  // width would; the advice about the display is then not given.
  const int screenWidth = GetMainWindowUi().ScreenWidth();
  const int windowWidth = GetTableViewHost().FormMetrics().width;
  const int W = windowWidth > 0 ? std::min(screenWidth, windowWidth) : screenWidth;
  const bool windowLimited = W < screenWidth;
  const int needs = Rule(rule::kScreenNeeded);
  const bool needs800 = needs == screen_needed::kWidth800;
  const bool needs1024 = needs == screen_needed::kWidth1024;
  TMainGame& game = MainGame();
  const CardSize size = CfgCardSize(cfg_field::kCardSize);
  const std::string saved = GetCfgField(cfg_field::kCardSizeAside);
  const bool largeCards = size == CardSize::kLarge || CfgCardSize(cfg_field::kCardSizeAside) == CardSize::kLarge;
  const bool check = (W < kUnder800Screen && needs800) || (W < kUnder1024Screen && needs1024) ||
                     (W < kUnderWideScreen && needs1024) || (W < kUnder800Screen && largeCards) ||
                     (W < kUnder1024Screen && needs800 && largeCards);
  // A 1024-pixel game is played with medium cards on smaller screens; one
  // whose table is wider than the window even then gets the small cards.
  const CardSize smaller = needs1024 && W < kUnder1024Screen && !TableFitsWidthWith(CardSize::kMedium)
                               ? CardSize::kSmall
                               : CardSize::kMedium;
  if (!check) {
    if (!TrimRightBlanks(GetCfgField(cfg_field::kCardSetAside)).empty()) {
      SetCfgField(cfg_field::kCardSize, GetCfgField(cfg_field::kCardSizeAside));
      SetCfgField(cfg_field::kCardSet, GetCfgField(cfg_field::kCardSetAside));
      SetCfgField(cfg_field::kCardSizeAside, "");
      SetCfgField(cfg_field::kCardSetAside, "");
    }
    SetCommandIfChanged(MainCommand::Customize, true);
    return;
  }
  if ((size == CardSize::kStandard || size == CardSize::kLarge ||
       (size == CardSize::kMedium && smaller == CardSize::kSmall)) &&
      saved.empty()) {
    SetCfgCardSize(cfg_field::kCardSizeAside, size);
    SetCfgField(cfg_field::kCardSetAside, GetCfgField(cfg_field::kCardSet));
  } else {
    game.SetWord(state::kCardSizeTested, 1);
  }
  const bool savedLarge = size == CardSize::kLarge || CfgCardSize(cfg_field::kCardSizeAside) == CardSize::kLarge;
  CardSize forced = CardSize::kUnknown;
  CardAdvice advice = CardAdvice::None;
  if (needs800 && W < kUnder800Screen) {
    if (size != CardSize::kMedium) forced = CardSize::kMedium, advice = CardAdvice::Medium640;
  } else if (needs1024 && W < kUnder1024Screen) {
    if (size != smaller) forced = smaller, advice = CardAdvice::Medium800;
  } else if (needs1024 && W < kUnderWideScreen) {
    if (size == CardSize::kLarge) forced = CardSize::kStandard, advice = CardAdvice::Large;
  } else if (W < kUnder800Screen || (W < kUnder1024Screen && needs800)) {
    if (savedLarge) forced = CardSize::kStandard, advice = CardAdvice::Large;
  }
  if (forced == CardSize::kUnknown) return;
  ForceCardSize(forced);
  if (windowLimited || game.Word(state::kCardSizeTested) != 0) return;
  game.SetWord(state::kCardSizeTested, 1);
  ShowCardAdvice(advice);
}

// Built-in card sizes from the largest to the smallest.
constexpr CardSize kSizesLargestFirst[] = {CardSize::kLarge, CardSize::kStandard, CardSize::kMedium, CardSize::kSmall};

// A window narrower than its screen (800 pixels wide on a wide screen) gets
// the largest card size whose table fits it, as a small screen does: the
// player's own size is kept aside and comes back once it fits again. A
// player's card set keeps its own size.
void FitCardSizeToWindow() {
  if (CfgFlag(cfg_field::kCustomizedCardSet)) return;
  const CardSize current = CfgCardSize(cfg_field::kCardSize);
  if (current == CardSize::kUnknown || TableFitsWidthWith(current)) return;
  const CardSize* const end = std::end(kSizesLargestFirst);
  const CardSize* size = std::find(std::begin(kSizesLargestFirst), end, current);
  if (size == end) return;
  CardSize chosen = kSizesLargestFirst[std::size(kSizesLargestFirst) - 1];
  for (++size; size != end; ++size) {
    if (TableFitsWidthWith(*size)) {
      chosen = *size;
      break;
    }
  }
  if (TrimRightBlanks(GetCfgField(cfg_field::kCardSizeAside)).empty()) {
    SetCfgCardSize(cfg_field::kCardSizeAside, current);
    SetCfgField(cfg_field::kCardSetAside, GetCfgField(cfg_field::kCardSet));
  }
  ForceCardSize(chosen);
}

// The commands that depend on the rules.
void SetRuleCommands() {
  const GameRulesRecord& rules = GameRules();
  SetCommandIfChanged(MainCommand::Autoplay, rules[rule::kAutoplayAllowed] != 0);
  const bool tutor = rules[rule::kTutorAvailable] == 1;
  SetCommandIfChanged(MainCommand::TutorSuggestMove, tutor);
  SetCommandIfChanged(MainCommand::TutorDemo, tutor);
  const bool saving = rules[rule::kNoBookmarks] != 1;
  for (MainCommand command : {MainCommand::Save, MainCommand::SaveSmallToolbar, MainCommand::SnapshotPosition,
                              MainCommand::HoldAndExit, MainCommand::UndoRedo}) {
    SetCommandIfChanged(command, saving);
  }
}

}  // namespace

bool FitCardSize() {
  const CardSize remembered = CfgCardSize(cfg_field::kCardSize);
  FitCardSizeToScreen();
  FitCardSizeToWindow();
  return CfgCardSize(cfg_field::kCardSize) != remembered;
}

bool RefitCardSize() {
  if (!FitCardSize()) return false;
  GetTableViewHost().ApplyCardSize();
  SetPileOffsetsForCardSize();
  ComputeTableLayout();
  return true;
}

bool PrepareTable() {
  GameRules().Clear();
  const bool rulesLoaded = LoadCurrentGameRules();
  const bool sizeChanged = FitCardSize();
  TMainGame& game = MainGame();
  if (sizeChanged || Rule(rule::kSpadePictures) != game.Word(state::kAppliedSpadePictures)) {
    GetTableViewHost().ApplyCardSize();
    game.SetWord(state::kAppliedSpadePictures, Rule(rule::kSpadePictures));
  }
  WriteAbsentPileSentinels();
  SetRuleCommands();
  SetPileOffsetsForCardSize();
  ComputeTableLayout();
  return rulesLoaded;
}

bool PrepareTableAndDeal(int game, std::string_view dealNumber) {
  SetCfgField(cfg_field::kGameNumber, IntToStrZero(game, 4));
  // Rules that cannot be loaded have been reported once: no second try.
  return PrepareTable() && LoadRulesAndDeal(game, dealNumber);
}

void ForceCardSize(CardSize size) {
  SetCfgCardSize(cfg_field::kCardSize, size);
  const bool fewColours = GetTableViewHost().DisplayColorCount() <= 256;
  SetCfgField(cfg_field::kCardSet, size == CardSize::kMedium || fewColours ? "003" : "001");
}

void SetPileOffsetsForCardSize() {
  TMainGame& game = MainGame();
  const GameRulesRecord& rules = GameRules();
  const int tableauMode = rules[rule::kTableauFanMode];
  const int reserveMode = rules[rule::kReserveFanMode];
  // The mode 6 step is cleared with the others: a game of another fan mode
  // must not inherit the step of the game played before it (a whole-table
  // style reads it).
  for (int word : {state::kFaceUpStepY, state::kFaceUpStepX, state::kFaceDownStepY, state::kFaceDownStepX,
                   state::kFanMode6StepX, state::kFanMode6StepY})
    game.SetWord(word, 0);
  game.SetWord(state::kFanMode5Step, 3);
  game.SetWord(state::kFanMode4Gap, 6);
  FanSteps steps{};
  if (FanStepsOf(CfgCardSize(cfg_field::kCardSize), steps)) {
    if (tableauMode == 1 || tableauMode == 7 || tableauMode == 12 || reserveMode == 1) {
      game.SetWord(state::kFaceUpStepY, steps.vUp);
      game.SetWord(state::kFaceDownStepY, steps.vDown);
    }
    if (FansRightward()) {
      game.SetWord(state::kFaceUpStepX, steps.hUp);
      game.SetWord(state::kFaceDownStepX, steps.hDown);
    }
    if (tableauMode == 6) {
      game.SetWord(state::kFanMode6StepX, steps.mode6);
      game.SetWord(state::kFanMode6StepY, steps.mode6);
    }
    game.SetWord(state::kFanMode8StepX, steps.mode8x);
    game.SetWord(state::kFanMode8StepY, steps.mode8y);
  }
  if (tableauMode == 12) {
    game.SetWord(state::kFaceUpStepY, static_cast<int>(game.Word(state::kFaceUpStepY) * 2.5));
    game.SetWord(state::kFaceDownStepY, static_cast<int>(game.Word(state::kFaceDownStepY) * 2.5));
  }
}

std::string MakePileLayoutCode(int style, int row) {
  const std::string rowText = IntToStr(row);
  return rowText.substr(0, 1) + IntToStrZero(style, 3);
}

PlayArea CurrentPlayArea() {
  TableViewHost& host = GetTableViewHost();
  if (MainGame().Word(state::kGamePreview) == 1) {
    const PictureSize picture = host.PreviewPicture();
    return {picture.width, picture.height, picture.height, 0, 3};
  }
  const MainFormMetrics form = host.FormMetrics();
  PlayArea area{form.width - host.ScrollBar().Width(), form.height, form.clientHeight - 1, 0, 5};
  if (form.largeToolbar.visible) {
    area.top = form.largeToolbar.top + form.largeToolbar.height;
  } else if (form.smallToolbar.visible) {
    area.top = form.smallToolbar.top + form.smallToolbar.height;
  }
  return area;
}

void ComputeTableLayout() { WithCurrentLayoutArguments(ComputePileLayout); }

void WriteAbsentPileSentinels() {
  TMainGame& game = MainGame();
  for (int i = 0; i < 3; ++i) {
    game.SetStockPileLeft(i, kAbsentStock);
    game.SetStockPileTop(i, kAbsentStock);
  }
  for (int i = 0; i < 16; ++i) {
    game.SetFoundationLeft(i, kAbsentFoundation);
    game.SetFoundationTop(i, kAbsentFoundation);
  }
  for (int i = 0; i < 40; ++i) {
    SetTableauLeft(i, kAbsentTableau);
    SetTableauTop(i, kAbsentTableau);
  }
  for (int i = 0; i < 10; ++i) {
    game.SetReserveLeft(i, kAbsentReserve);
    game.SetReserveTop(i, kAbsentReserve);
  }
}
