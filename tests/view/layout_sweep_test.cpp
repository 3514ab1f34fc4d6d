// Every game of GAMES.DAT in every card size on three screens: the layout is
// the same each time it is asked, every pile the game uses is on the table,
// every pile's own place (its first card, or its empty place) lies inside
// the play area and the cards fanned from it too (or, below the area, within
// reach of the board scroll bar), no two piles' cards overlap (but for the
// overlaps reviewed below), and no other pile lies where a downward fan may
// grow.
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <vector>

#include "engine/card_model.h"
#include "engine/rule_words.h"
#include "engine/state_words.h"
#include "tests/view/layout_test_support.h"
#include "view/board_scroll_bar.h"
#include "view/pile_footprints.h"
#include "view/pile_layout.h"

namespace {

using qbtest::LayoutTable;

// A maximised window on a screen of its size, or (screenWidth set) a
// window of that size on a wide screen, where no screen rule makes the
// cards smaller.
struct Screen {
  int width, height;
  int screenWidth = 0, screenHeight = 0;
};
const Screen kScreens[] = {{640, 480}, {800, 600}, {1024, 768}, {800, 600, 1920, 1080}};
const char* const kSizes[] = {"S", "B", "M", "L"};

// Overlaps between two piles that the layout means: (game, pile, pile).
// Each entry says why. None so far.
struct AllowedOverlap {
  int game;
  const char* pileA;
  const char* pileB;
  const char* why;
};
const std::vector<AllowedOverlap> kAllowedOverlaps = {
    {5, "Fila03", "Mazzo", "Thirteens' places hold one card each: nothing ever fans"},
    {5, "Fila08", "Mazzo", "Thirteens' places hold one card each: nothing ever fans"},
    {215, "Fila02", "Dest03", "the cross puts its corners beside the arms, as the table is known"},
    {215, "Fila04", "Dest04", "the cross puts its corners beside the arms, as the table is known"},
    {572, "Fila02", "Dest03", "Czarina plays on Four Seasons' cross"},
    {572, "Fila04", "Dest04", "Czarina plays on Four Seasons' cross"},
    {692, "Fila02", "Dest03", "Vanishing Cross is Four Seasons' cross"},
    {692, "Fila04", "Dest04", "Vanishing Cross is Four Seasons' cross"},
    {620, "Fila04", "Dest10", "with the smallest cards the ring comes within the fourth pile's reach"},
};

// Tables whose piles may start below the play area with a card size, each
// reviewed: the board scroll bar then brings them up. (game, size, why.)
struct ScrollingTable {
  int game;
  const char* size;
  const char* why;
};
const ScrollingTable kScrollingTables[] = {
    {694, "S", "Parallels' six rows of eight need more than a 768-pixel window with the largest cards: it scrolls"},
};

bool MayStartBelowArea(int game) {
  for (const ScrollingTable& t : kScrollingTables) {
    if (t.game == game && GetCfgField(cfg_field::kCardSize) == t.size) return true;
  }
  return false;
}

bool Allowed(int game, const std::string& a, const std::string& b) {
  for (const AllowedOverlap& o : kAllowedOverlaps) {
    if (o.game == game && ((a == o.pileA && b == o.pileB) || (a == o.pileB && b == o.pileA))) return true;
  }
  return false;
}

// Piles a whole-table arrangement (rules word 359) keeps off the table on
// purpose, with the reason; any other pile a game counts must be placed.
struct HiddenPile {
  int tableauStyle;
  const char* pile;
  const char* why;
};
const HiddenPile kHiddenPiles[] = {
    {96, "Dest01", "the row games' first foundation only holds the selection"},
    {144, "Mazzo_Waste", "the memory games' found pairs leave the table"},
};

bool KeptOffTable(const std::string& pile) {
  for (const HiddenPile& h : kHiddenPiles) {
    if (h.tableauStyle == Rule(rule::kTableauPlacement) && pile == h.pile) return true;
  }
  return false;
}

bool Intersect(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

TRect CardRect(const TPoint& corner) {
  return MakeRect(corner.X, corner.Y, corner.X + CardWidth(), corner.Y + CardHeight());
}

// Every position the layout writes, as one comparable text.
std::string LayoutSnapshot() {
  std::ostringstream out;
  const TMainGame& game = MainGame();
  std::vector<int> words;
  // Positions, fan steps, room and pitch; the other layout words; the backups.
  for (int word = state::kFoundationLeft; word <= state::kFanColumnPitch; ++word) words.push_back(word);
  for (int word : {state::kFanMode4Gap, state::kFanMode5Step, state::kFanMode6StepX, state::kFanMode6StepY,
                   state::kScrollOffset, state::kFanMode8StepX, state::kFanMode8StepY}) {
    words.push_back(word);
  }
  for (int word = state::kStockGroupSavedLeft; word < TMainGame::kWordCount; ++word) words.push_back(word);
  for (int word : words) out << game.Word(word) << ' ';
  for (int i = 0; i < 40; ++i) out << GetTableauLeft(i) << ',' << GetTableauTop(i) << ' ';
  return out.str();
}

struct Combination {
  int game;
  Screen screen;
  std::string size;
  std::string Label() const {
    std::ostringstream out;
    out << "game " << game << " on " << screen.width << "x" << screen.height;
    if (screen.screenWidth) out << " (screen " << screen.screenWidth << "x" << screen.screenHeight << ")";
    out << " asking " << size;
    return out.str();
  }
};

std::vector<Combination> AllCombinations(const LayoutTable& table) {
  std::vector<Combination> all;
  for (int game : table.Games()) {
    for (const Screen& screen : kScreens) {
      // The program does not start these games on screens under 650 pixels.
      if (screen.width < 650 && table.NeedsLargeScreen(game)) continue;
      // A game marked for 1024 pixels is played on smaller screens with the
      // cards the program forces there, whatever size is asked: it must fit.
      for (const char* size : kSizes) all.push_back({game, screen, size});
    }
  }
  return all;
}

void Prepare(LayoutTable& table, const Combination& c) {
  table.SetWindow(c.screen.width, c.screen.height, c.screen.screenWidth, c.screen.screenHeight);
  // No size kept from an earlier forcing: each combination starts alike.
  SetCfgField(cfg_field::kCardSizeAside, "");
  SetCfgField(cfg_field::kCardSetAside, "");
  table.Prepare(c.game, c.size);
}

// A table that reaches below the window is played through the board scroll
// bar: the game must be one that may scroll, and the bar, once the drawing has
// reached `lowest`, must scroll far enough to show it.
void CheckScrollReaches(LayoutTable& table, int lowest) {
  ASSERT_TRUE(GameMayScroll()) << "the table runs " << lowest - table.host.form.clientHeight
                               << " pixels below the window and may not scroll";
  BoardScrollBar& bar = table.host.ScrollBar();
  HideBoardScrollBar();
  bar.SetMaximum(100);
  SetCfgField(cfg_field::kVertScrollBar, "Y");
  MainGame().SetWord(state::kTableExtent, lowest);
  UpdateBoardScrollBar();
  EXPECT_TRUE(bar.Visible());
  EXPECT_GE(bar.Maximum() + table.host.form.clientHeight, lowest);
  HideBoardScrollBar();
  bar.SetMaximum(100);
}

void CheckTable(LayoutTable& table, int game, const PlayArea& area) {
  std::vector<PileFootprint> piles = PilesInUse();
  std::erase_if(piles, [](const PileFootprint& p) { return !p.present && KeptOffTable(p.name); });
  ASSERT_FALSE(piles.empty());
  int lowest = 0;
  for (const PileFootprint& pile : piles) {
    ASSERT_TRUE(pile.present) << pile.name << " is not on the table";
    const TRect& r = pile.cards;
    EXPECT_GE(r.Left, area.left) << pile.name;
    EXPECT_LE(r.Right, area.width) << pile.name;
    EXPECT_GE(r.Top, area.top) << pile.name;
    // The pile's own place (its first card, or where it shows empty) lies
    // whole on the play area: only the cards fanned from it may run below,
    // where the board scroll bar reaches them.
    const TRect own = pile.places.empty() ? r : CardRect(pile.places.front().corner);
    if (!MayStartBelowArea(game)) { EXPECT_LE(own.Bottom, area.bottom + 1) << pile.name << " starts below the play area"; }
    lowest = std::max(lowest, r.Bottom);
  }
  if (lowest > area.bottom + 1) CheckScrollReaches(table, lowest);
  // A column fanned downward may grow over its whole room: no other kind of
  // pile may lie there.
  if (Rule(rule::kTableauFanMode) == 1) {
    const int room = MainGame().Word(state::kTableauRoom);
    for (const PileFootprint& column : piles) {
      if (column.pile.kind != kKindTableau) continue;
      const TRect reach = MakeRect(column.origin.X, column.origin.Y, column.origin.X + CardWidth(),
                                   column.origin.Y + std::max(room, CardHeight()));
      for (const PileFootprint& other : piles) {
        if (other.pile.kind == kKindTableau || Allowed(game, column.name, other.name)) continue;
        EXPECT_FALSE(Intersect(reach, other.cards)) << other.name << " lies in the room of " << column.name;
      }
    }
  }
  for (size_t a = 0; a < piles.size(); ++a) {
    for (size_t b = a + 1; b < piles.size(); ++b) {
      const PileFootprint& p = piles[a];
      const PileFootprint& q = piles[b];
      if (!Intersect(p.cards, q.cards) || Allowed(game, p.name, q.name)) continue;
      // The footprints meet: do two cards (or empty places) really overlap?
      std::vector<TRect> ours, theirs;
      for (const CardPlace& c : p.places) ours.push_back(CardRect(c.corner));
      for (const CardPlace& c : q.places) theirs.push_back(CardRect(c.corner));
      if (ours.empty()) ours.push_back(p.cards);
      if (theirs.empty()) theirs.push_back(q.cards);
      for (const TRect& x : ours) {
        for (const TRect& y : theirs) {
          EXPECT_FALSE(Intersect(x, y)) << p.name << " at " << x.Left << "," << x.Top << " overlaps " << q.name
                                        << " at " << y.Left << "," << y.Top;
        }
      }
    }
  }
}

TEST(LayoutSweep, EveryGameFitsEveryScreenInEveryCardSize) {
  LayoutTable table;
  const std::vector<Combination> all = AllCombinations(table);
  ASSERT_GE(all.size(), table.Games().size() * 8);
  std::map<std::string, std::string> first;
  for (const Combination& c : all) {
    SCOPED_TRACE(c.Label());
    Prepare(table, c);
    first[c.Label()] = LayoutSnapshot();
    // Small cards are the last resort of a table too wide for medium ones;
    // on 800 pixels every game's layout must fit with medium cards.
    if (c.screen.width == 800 && table.NeedsScreenOf1024(c.game)) {
      EXPECT_EQ(GetCfgField(cfg_field::kCardSize), "M") << "the layout needs smaller cards than medium";
    }
    DealSampleCards();
    CheckTable(table, c.game, CurrentPlayArea());
  }
  // The same again in the opposite order: nothing of one layout leaks into
  // the next, and a second layout of the same table changes nothing.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    SCOPED_TRACE(it->Label());
    Prepare(table, *it);
    EXPECT_EQ(LayoutSnapshot(), first[it->Label()]);
    ComputeTableLayout();
    EXPECT_EQ(LayoutSnapshot(), first[it->Label()]);
  }
}

}  // namespace
