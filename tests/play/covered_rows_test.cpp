// The five covered rows of eight (Parallels): a card of the rows leaves only
// when a place beside it in its column is empty, whichever road takes it (a
// drag, a double click, autoplay), and a space takes a card of the top row
// only once its row has been dealt.
#include "engine/auto_fill.h"
#include "engine/autoplay.h"
#include "engine/game_rules.h"
#include "engine/rule_words.h"
#include "foundation/game_state.h"
#include "tests/play/mouse_test_support.h"

namespace qbtest {
namespace {

constexpr int kParallels = 694;

// The real autoplay and fills in place of the mouse tests' counting doubles.
class RealAutomaticMovesUi : public RecordingPlayUi {
 public:
  bool AutoPlayToFoundations() override { return ::AutoPlayToFoundations(false); }
  bool AutoFillTableaus() override { return ::AutoFillTableaus(); }
};

// A table of the rows only: the ace of hearts on the first foundation, the
// two of hearts on `pile`, every other place a card no foundation takes (the
// second deck's threes to queens), nothing in the stock or the top row.
void LayRows(int pile) {
  EngineGlobals& e = Engine();
  for (StringList* list : {&e.stockGroup, &e.foundations, &e.tableau, &e.reserves}) {
    for (std::string& p : *list) p.clear();
  }
  constexpr int kSecondDeck = 52;
  int p = 0;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 3; rank <= 12; ++rank) SetPile(e.tableau, p++, {kSecondDeck + Code(rank, suit)});
  }
  SetPile(e.tableau, pile, {Code(2, kHearts)});
  SetPile(e.foundations, 0, {Code(1, kHearts)});
}

// The roads that take a tableau card to its foundation.
struct Road {
  const char* name;
  void (*take)(MouseTable& table, int pile);
};

const Road kRoads[] = {
    {"drag", [](MouseTable& t, int pile) { t.Play("drag Fila" + std::to_string(pile + 1) + " -> Dest1"); }},
    {"double click", [](MouseTable& t, int pile) { t.Play("double Fila" + std::to_string(pile + 1)); }},
    {"autoplay", [](MouseTable&, int) { ::AutoPlayToFoundations(false); }},
};

TEST(CoveredRows, ACardOfTheRowsLeavesOnlyByAnEmptyPlaceBesideIt) {
  struct Case {
    int pile;       // where the two lies
    int neighbour;  // the place that frees it when empty, -1 none
    bool freeWhenFull;
  };
  const Case cases[] = {
      {0, 8, false},    // first row: only the place below counts
      {9, 1, false},    // second row: the place above ...
      {9, 17, false},   // ... or the one below
      {33, -1, true},   // fifth row: always free
  };
  for (const Road& road : kRoads) {
    for (const Case& c : cases) {
      for (const bool neighbourEmpty : {false, true}) {
        if (c.neighbour < 0 && neighbourEmpty) continue;
        MouseTable table;
        RealAutomaticMovesUi ui;
        ui.autoplayOn = true;
        ASSERT_TRUE(table.Deal(kParallels, 1));
        LayRows(c.pile);
        if (neighbourEmpty) Engine().tableau[static_cast<size_t>(c.neighbour)].clear();
        road.take(table, c.pile);
        const bool moved = TableauPile(c.pile).empty();
        EXPECT_EQ(moved, neighbourEmpty || c.freeWhenFull)
            << road.name << ": pile " << c.pile + 1 << ", neighbour " << c.neighbour + 1
            << (neighbourEmpty ? " empty" : " full");
      }
    }
  }
}

TEST(CoveredRows, ASpaceTakesATopRowCardOnlyOnceItsRowIsDealt) {
  MouseTable table;
  RealAutomaticMovesUi ui;
  ASSERT_TRUE(table.Deal(kParallels, 1));
  table.Play("click Mazzo");  // the first row
  ASSERT_EQ(GetSessionInt(session_int::kStockDeals), 1);
  const int topRowCard = PileTop(ReservePile(0));
  table.Play("drag Appogg1 -> Fila9");  // the second row is not dealt yet
  EXPECT_TRUE(TableauPile(8).empty());
  EXPECT_EQ(PileTop(ReservePile(0)), topRowCard);

  Engine().tableau[2].clear();  // a space in the first row
  table.Play("drag Fila1 -> Fila3");
  EXPECT_TRUE(TableauPile(2).empty()) << "a card of the rows never fills a space";
  table.Play("drag Appogg1 -> Fila3");
  EXPECT_EQ(PileTop(TableauPile(2)), topRowCard);
  EXPECT_GE(PileTop(ReservePile(0)), 1) << "the top row's place is filled from the stock";
}

}  // namespace
}  // namespace qbtest
