#pragma once
// Inputs that select one whole-table style: the rules' pile counts and
// stock visibility, a maximised main window on a screen of a given size, and
// a card size.
#include <cstdio>
#include <string>
#include <string_view>

#include "view/pile_layout.h"
#include "view/whole_table_styles_piles.h"

namespace qbtest {

struct StyleScreen {
  int width = 1024, height = 768;
};

// The piles a style is given: the stock piles as letters ("S" "Mazzo",
// "V" "Mazzo_Vis", "W" "Mazzo_Waste") and the counts of the other kinds.
struct StylePiles {
  std::string_view stock;
  int tableau = 0, foundations = 0, reserves = 0;
};

inline PileLayoutInput StyleInput(std::string_view style, const StylePiles& piles, StyleScreen screen = {},
                                  char size = 'B') {
  PileLayoutInput in;
  in.tableauCode = "1";
  in.tableauCode += style;
  const bool stock = piles.stock.find('S') != std::string_view::npos;
  const bool visible = piles.stock.find('V') != std::string_view::npos;
  in.stockShown = stock ? 1 : 0;
  in.visibleStockShown = visible ? 1 : 0;
  in.stockCount = (stock ? 1 : 0) + (visible ? 1 : 0);
  in.wasteCount = piles.stock.find('W') != std::string_view::npos ? 1 : 0;
  in.tableauCount = piles.tableau;
  in.foundationCount = piles.foundations;
  in.reserveCount = piles.reserves;
  // The play area of a maximised main window beside its scroll bar.
  in.screenWidth = screen.width;
  in.screenHeight = screen.height;
  in.areaWidth = screen.width - 17;
  in.areaHeight = screen.height;
  in.areaBottom = screen.height - 47;
  in.areaTop = 5;
  if (size == 'M') {
    in.cardWidth = 59;
    in.cardHeight = 80;
    in.fanMode8StepX = 8;
    in.fanMode8StepY = 6;
  } else {
    in.cardWidth = 71;
    in.cardHeight = 96;
  }
  return in;
}

// The style with the piles it is made for.
inline PileLayoutInput StyleInput(const WholeTableStylePiles& piles, StyleScreen screen = {}, char size = 'B') {
  PileLayoutInput in = StyleInput(piles.style, {piles.stock, piles.tableau, piles.foundations, piles.reserves},
                                  screen, size);
  in.tableauLines = piles.tableauLines;
  return in;
}

}  // namespace qbtest
