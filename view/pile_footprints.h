#pragma once
// Where the cards of each pile in use lie on the table, as the developers'
// tools and the layout's checks see it: the pile's origin and the rectangle
// its cards cover. With a sample deal (the numbers of cards the rules deal to
// each pile, in plain code order) the footprints show a fresh table without
// the dealing code.
#include <string>
#include <vector>

#include "engine/pile_ref.h"
#include "foundation/win_types.h"

struct CardPlace {
  TPoint corner;  // window coordinates
  int code = 0;
  bool faceDown = false;
};

struct PileFootprint {
  PileRef pile;
  std::string name;  // as the tools print it: "Mazzo", "Mazzo_Vis", "Mazzo_Waste", "Dest01", "Fila01", "Appogg01"
  bool present = false;
  TPoint origin;     // window coordinates
  TRect cards;       // what its cards cover; where it shows empty when it has none (EmptyPilePlace)
  int cardCount = 0;
  std::vector<CardPlace> places;  // bottom card first
};

// The piles the current rules use: the stock piles shown (rule::kStockShown,
// rule::kVisibleStockShown and rule::kStockPileCount), the second waste
// (rule::kWastePileCount), the foundations, the tableau and the reserves (their
// counts), in that order.
std::vector<PileFootprint> PilesInUse();

// Empties the pile lists and deals, in code order, as many cards to each pile
// as the rules say (stock 372, waste 373, second waste 455, tableau 375 + k
// with 415 + k face up, reserves 456 + r with 466 + r face up, one on each
// foundation with a start card, word 100 + i). Needs the card list.
void DealSampleCards();
