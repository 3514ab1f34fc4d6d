// Every whole-table style with the piles it is made for, on the screens and
// card sizes its games are played with: the same table every time, each pile
// the style places on the table and inside the play area, and no two piles
// on top of each other but for the arrangements that mean it.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/view/whole_table_styles_support.h"
#include "view/pile_layout.h"
#include "view/whole_table_styles.h"
#include "view/whole_table_styles_piles.h"

namespace {

using qbtest::StyleInput;
using qbtest::StyleScreen;

struct Pile {
  std::string name;
  TPoint corner;
};

std::string Numbered(const char* kind, size_t i) {
  std::string name(kind);
  name += std::to_string(i + 1);
  return name;
}

// Every pile on the table, by name.
std::vector<Pile> PresentPiles(const TableLayout& t) {
  std::vector<Pile> piles;
  const char* const stockNames[] = {"S", "V", "W"};
  for (size_t i = 0; i < t.stock.size(); ++i) {
    if (IsPresent(t.stock[i])) piles.push_back({stockNames[i], t.stock[i]});
  }
  for (size_t i = 0; i < t.tableau.size(); ++i) {
    if (IsPresent(t.tableau[i])) piles.push_back({Numbered("T", i), t.tableau[i]});
  }
  for (size_t i = 0; i < t.foundations.size(); ++i) {
    if (IsPresent(t.foundations[i])) piles.push_back({Numbered("F", i), t.foundations[i]});
  }
  for (size_t i = 0; i < t.reserves.size(); ++i) {
    if (IsPresent(t.reserves[i])) piles.push_back({Numbered("R", i), t.reserves[i]});
  }
  return piles;
}

// The names of the piles a style is meant to place.
std::vector<std::string> ExpectedPiles(const WholeTableStylePiles& p) {
  std::vector<std::string> names;
  for (char c : std::string("SVW")) {
    if (p.stock.find(c) != std::string_view::npos) names.push_back(std::string(1, c));
  }
  for (int k = 0; k < p.tableau; ++k) names.push_back(Numbered("T", static_cast<size_t>(k)));
  // "133" leaves F1 off the table.
  for (int k = p.style == "133" ? 1 : 0; k < p.foundations; ++k) names.push_back(Numbered("F", static_cast<size_t>(k)));
  for (int k = 0; k < p.reserves; ++k) names.push_back(Numbered("R", static_cast<size_t>(k)));
  return names;
}

TEST(WholeTableStyleSweep, TheTableOfPileCountsCoversEveryStyle) {
  int count = 0;
  for (const WholeTableStylePiles& p : WholeTableStylePileCounts()) {
    EXPECT_TRUE(IsWholeTableStyle(p.style)) << p.style;
    EXPECT_EQ(FindWholeTableStylePiles(p.style), &p);
    ++count;
  }
  EXPECT_EQ(count, 122);
  EXPECT_EQ(FindWholeTableStylePiles("102"), nullptr);
}

TEST(WholeTableStyleSweep, EveryStylePlacesExactlyItsPilesTheSameEveryTime) {
  for (const WholeTableStylePiles& p : WholeTableStylePileCounts()) {
    for (StyleScreen screen : {StyleScreen{1024, 768}, StyleScreen{800, 600}}) {
      for (char size : {'B', 'M'}) {
        SCOPED_TRACE(std::string(p.style) + " " + std::to_string(screen.width) + " " + size);
        const PileLayoutInput in = StyleInput(p, screen, size);
        const TableLayout layout = LayoutPiles(in);
        EXPECT_TRUE(layout.wholeTableStyle);
        EXPECT_EQ(LayoutPiles(in), layout);
        std::vector<std::string> present;
        for (const Pile& pile : PresentPiles(layout)) present.push_back(pile.name);
        EXPECT_EQ(present, ExpectedPiles(p));
      }
    }
  }
}

// Piles that lie on top of each other by design, as "A/B" pairs.
struct AllowedOverlaps {
  std::string_view style, pairs, why;
};
const AllowedOverlaps kStyleOverlaps[] = {
    {"054", " T1/T2 T2/T3 T3/T4 T4/T5 T5/T6 T6/T7 ", "the tableau is spread half a card apart"},
    {"062", " F9/F10 F9/F12 F10/F11 F11/F12 ", "the four foundations in the middle of the clock touch"},
    {"116", " F1/F5 F2/F6 F3/F7 F4/F8 F9/F13 F10/F14 F11/F15 F12/F16 ",
     "the foundations lie in pairs, the second 18 pixels below the first"},
};

bool OverlapAllowed(std::string_view style, const std::string& a, const std::string& b) {
  for (const AllowedOverlaps& allowed : kStyleOverlaps) {
    if (allowed.style == style && allowed.pairs.find(" " + a + "/" + b + " ") != std::string_view::npos) return true;
  }
  return false;
}

// Styles of games that need a screen 1024 pixels wide (the driver forces
// size "M" on narrower screens): with size "B" on 800 x 600 they run past the
// area, and two of them do so by a few pixels even with "M".
struct WideStyle {
  std::string_view style, sizes;
};
const WideStyle kWideStyles[] = {
    {"072", "B"}, {"082", "B"}, {"141", "BM"}, {"144", "B"}, {"148", "B"}, {"151", "B"},
    {"155", "B"}, {"157", "B"}, {"159", "B"}, {"162", "B"}, {"171", "BM"},
};

bool MayRunPastTheArea(std::string_view style, StyleScreen screen, char size) {
  if (screen.width >= 1024) return false;
  for (const WideStyle& wide : kWideStyles) {
    if (wide.style == style && wide.sizes.find(size) != std::string_view::npos) return true;
  }
  return false;
}

struct Rect {
  int left, top, right, bottom;
};

bool Intersect(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(WholeTableStyleSweep, EveryStyleKeepsItsPilesInsideTheAreaAndApart) {
  std::vector<std::string> problems;
  for (const WholeTableStylePiles& p : WholeTableStylePileCounts()) {
    for (StyleScreen screen : {StyleScreen{1024, 768}, StyleScreen{800, 600}}) {
      for (char size : {'B', 'M'}) {
        const PileLayoutInput in = StyleInput(p, screen, size);
        std::string where(p.style);
        where += " on " + std::to_string(screen.width) + " with ";
        where += size;
        where += ": ";
        const std::vector<Pile> piles = PresentPiles(LayoutPiles(in));
        std::vector<Rect> rects;
        for (const Pile& pile : piles) {
          const Rect r{pile.corner.X, pile.corner.Y, pile.corner.X + in.cardWidth, pile.corner.Y + in.cardHeight};
          rects.push_back(r);
          const bool outside =
              r.left < 0 || r.right > in.areaWidth || r.top < in.areaTop || r.bottom > in.areaBottom + 1;
          if (outside && !MayRunPastTheArea(p.style, screen, size)) {
            problems.push_back(where + pile.name + " outside at " + std::to_string(r.left) + "," +
                               std::to_string(r.top));
          }
        }
        for (size_t a = 0; a < piles.size(); ++a) {
          for (size_t b = a + 1; b < piles.size(); ++b) {
            if (Intersect(rects[a], rects[b]) && !OverlapAllowed(p.style, piles[a].name, piles[b].name)) {
              problems.push_back(where + piles[a].name + " overlaps " + piles[b].name);
            }
          }
        }
      }
    }
  }
  std::string all;
  for (const std::string& problem : problems) all += problem + "\n";
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems\n" << all;
}

// The lists above are reviewed exceptions: each one is still needed.
TEST(WholeTableStyleSweep, EveryReviewedExceptionIsStillNeeded) {
  for (const AllowedOverlaps& allowed : kStyleOverlaps) {
    const TableLayout t = LayoutPiles(StyleInput(*FindWholeTableStylePiles(allowed.style)));
    const std::vector<Pile> piles = PresentPiles(t);
    bool used = false;
    for (size_t a = 0; a < piles.size(); ++a) {
      for (size_t b = a + 1; b < piles.size(); ++b) {
        const Rect ra{piles[a].corner.X, piles[a].corner.Y, piles[a].corner.X + 71, piles[a].corner.Y + 96};
        const Rect rb{piles[b].corner.X, piles[b].corner.Y, piles[b].corner.X + 71, piles[b].corner.Y + 96};
        used = used || (Intersect(ra, rb) && OverlapAllowed(allowed.style, piles[a].name, piles[b].name));
      }
    }
    EXPECT_TRUE(used) << allowed.style << ": " << allowed.why;
  }
  for (const WideStyle& wide : kWideStyles) {
    for (char size : wide.sizes) {
      const PileLayoutInput in = StyleInput(*FindWholeTableStylePiles(wide.style), {800, 600}, size);
      bool outside = false;
      for (const Pile& pile : PresentPiles(LayoutPiles(in))) {
        outside = outside || pile.corner.X + in.cardWidth > in.areaWidth ||
                  pile.corner.Y + in.cardHeight > in.areaBottom + 1;
      }
      EXPECT_TRUE(outside) << wide.style << " " << size;
    }
  }
}

}  // namespace
