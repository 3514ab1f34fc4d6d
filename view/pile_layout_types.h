#pragma once
// The values the pile layout works with: what goes in (the codes, counts,
// area and card size), what comes out (every pile's corner) and the shared
// metrics of one pass. Kept apart from the layout engine so that the
// whole-table styles and the card geometry can read them without reaching
// back into the engine that calls them.
#include <array>
#include <string>
#include <string_view>

#include "foundation/win_types.h"

// Pixels between two slots of a column laid out side by side (fan mode 9),
// unless the layout closed them up so that a long row fits.
inline constexpr int kCardSlotGap = 2;

// Absent-pile sentinels, one per pile kind.
inline constexpr int kAbsentStock = -10000;
inline constexpr int kAbsentFoundation = -10001;
inline constexpr int kAbsentTableau = -10002;
inline constexpr int kAbsentReserve = -10003;
inline bool IsPresent(int coordinate) { return coordinate > -10000; }
inline bool IsPresent(const TPoint& p) { return IsPresent(p.X) && IsPresent(p.Y); }

struct PileLayoutInput {
  std::string stockCode = "1004", foundationCode = "1007", tableauCode = "2001", reserveCode = "1004",
              wasteCode = "0000";
  int stockCount = 0, foundationCount = 0, tableauCount = 0, reserveCount = 0, wasteCount = 0;
  // The play area (the left value is handed on but not used).
  int areaWidth = 0, areaHeight = 0, areaBottom = 0, areaLeft = 0, areaTop = 0;
  int cardWidth = 71, cardHeight = 96;
  int stockAllowance = 0;
  int screenWidth = 1024, screenHeight = 768;
  int tableauFanMode = 1;     // rule::kTableauFanMode
  int stockShown = 0;         // rule::kStockShown: "Mazzo" on the table
  int visibleStockShown = 0;  // rule::kVisibleStockShown: "Mazzo_Vis" on the table
  int tableauLines = 1;       // rule::kTableauLines
  bool untidyPiles = false;   // cfg_field::kIrregularPiles ("Piles_TT")
  // Read by a few whole-table styles only: rule::kDeckSize and the fan steps
  // of the game object as the card size set them.
  int deckSize = 0;
  int faceUpHorizontalStep = 0;  // state::kFaceUpStepX
  int sideBySideSpacing = 6;     // state::kFanMode4Gap
  int fanMode6Step = 0;          // state::kFanMode6StepX
  int fanMode8StepX = 12, fanMode8StepY = 8;  // state::kFanMode8StepX and state::kFanMode8StepY
  // Cards each tableau column lays side by side in slots (fan mode 9), as
  // its deal gives them; 0 for a column that lays none.
  std::array<int, 40> slotRowLengths{};
};

// Every pile's top-left corner (table coordinates).
struct TableLayout {
  std::array<TPoint, 3> stock;  // "Mazzo", "Mazzo_Vis", "Mazzo_Waste"
  std::array<TPoint, 16> foundations;
  std::array<TPoint, 40> tableau;
  std::array<TPoint, 10> reserves;
  int tableauRoom = 0;     // state::kTableauRoom: the height one column may fill
  int fanColumnPitch = 0;  // state::kFanColumnPitch
  int slotGap = 0;         // between the slots of a fan mode 9 row: kCardSlotGap unless closed up to fit
  bool wholeTableStyle = false;
  // Every pile at its kind's sentinel.
  TableLayout();
  bool operator==(const TableLayout&) const = default;
};

// The shared metrics of one layout pass, as the generic styles and the
// whole-table styles read them. "/" in the formulas is a division in
// floating point truncated toward zero (Div).
struct LayoutMetrics {
  const PileLayoutInput* input = nullptr;
  int W = 0, H = 0, B = 0, T = 0;  // W narrowed as the area requires
  int CW = 0, CH = 0;
  int A = 15;  // allowance beside the stock
  int S = 0;   // stock allowance of the card size
  int G = 10;  // gap between rows
  int L = 5;   // left margin
  int row1 = 0, row2 = 0, row3 = 0, row4 = 0, bottomRow = 0, halfRow = 0;
  std::array<int, 3> c3{};  // centred three-row set
  std::array<int, 4> c4{};  // centred four-row set
  bool smallScreen = false;  // screen under 500 pixels high
  bool smallArea = false;    // area under 500 pixels high
  // Row 1-4 by its digit ('0' and any other counts as row 1).
  int Row(char digit) const;
};

// a / b in floating point, truncated toward zero; 0 when b is 0.
int Div(double a, double b);

// The style of a code: its 3 characters after the row digit.
inline std::string_view StyleOf(std::string_view code) { return code.size() > 1 ? code.substr(1, 3) : std::string_view(); }
inline char RowDigitOf(std::string_view code) { return code.empty() ? '0' : code[0]; }
