// What the advanced options and pointer dialogs hand back.
#include "customisation/advanced_options.h"

#include <gtest/gtest.h>

#include "customisation/card_set_sample.h"

namespace {

using namespace customize;

TEST(AdvancedOptions, AutoplayTextsFromTheList) {
  struct Case {
    std::vector<AutoplayChoice> list;
    size_t gamesLength;
    std::vector<size_t> offAt;  // characters that hold "N"
    std::string customGames;
  };
  // The games text holds one character per game number and is at least 262 long, filled with Y.
  // From number 261 on it is number + 10 long, so 261 gives 271. Custom games such as 8001 leave
  // it alone and are written as number and letter in list order; a number of -1 leaves no trace in
  // either text.
  const Case cases[] = {
      {{{"A", 300, false}}, 310, {300}, ""},  // past the end: grown to number + 10
      {{{"A", 5, false}, {"B", 6, true}}, 262, {5}, ""},
      {{{"A", 260, false}}, 262, {260}, ""},  // the last character that needs no growth
      {{{"A", 261, false}}, 271, {261}, ""},
      {{{"Mine", 8001, false}, {"Other", 8012, true}}, 262, {}, "8001N8012Y"},
      {{{"Gone", -1, false}}, 262, {}, ""},  // a name the game list no longer has
  };
  for (const Case& c : cases) {
    const AutoplayTexts texts = BuildAutoplayTexts(c.list);
    // A wrong length ends the test before the characters are compared. The message reads list[0],
    // so each case needs at least one entry.
    ASSERT_EQ(texts.games.size(), c.gamesLength) << c.list[0].number;
    for (size_t i = 0; i < texts.games.size(); ++i) {
      const bool off = std::find(c.offAt.begin(), c.offAt.end(), i) != c.offAt.end();
      EXPECT_EQ(texts.games[i], off ? 'N' : 'Y') << c.list[0].number << " at " << i;
    }
    EXPECT_EQ(texts.customGames, c.customGames);
  }
}

TEST(AdvancedOptions, PointerCodesAndListItems) {
  // Codes 10 to 15 stand for items 0 to 5, and code 0 shares item 1 with code 11. Codes outside
  // these give -1, no item.
  const std::pair<int, int> itemOfCode[] = {{10, 0}, {11, 1}, {0, 1}, {12, 2}, {15, 5},
                                            {9, -1}, {16, -1}, {20, -1}, {-3, -1}};
  for (const auto& [code, item] : itemOfCode) EXPECT_EQ(PointerItemOfCode(code), item) << code;
  // The second argument is the current code, returned unchanged when the item is outside 0 to 5.
  EXPECT_EQ(PointerCodeOfItem(3, 10), 13);
  EXPECT_EQ(PointerCodeOfItem(0, 15), 10);
  // Nothing selected: the pointer stays as it was.
  EXPECT_EQ(PointerCodeOfItem(-1, 14), 14);
  EXPECT_EQ(PointerCodeOfItem(6, 12), 12);
}

TEST(CardSetSample, RectanglesAndPlacesByTreeCode) {
  struct Case {
    int code;
    char letter;
    QSize card;
    QPoint first;
    bool random;
  };
  // The letter decides only for kCustomItemCode; the large set keeps 85 by 115 even with S.
  const Case cases[] = {
      {kSmallCardSetCode, 'M', {59, 80}, {4, 25}, false},  {kLargeCardSetCode, 'S', {85, 115}, {4, 5}, false},
      {1, 'B', {71, 96}, {4, 10}, true},                   {3, 'B', {71, 96}, {4, 10}, true},
      {kCustomItemCode, 'M', {59, 80}, {4, 25}, false},    {kCustomItemCode, 'S', {71, 96}, {4, 10}, true},
      {kCustomItemCode, 'B', {71, 96}, {4, 10}, true},
  };
  for (const Case& c : cases) {
    const CardSetSampleLayout layout = CardSetSampleLayoutOf(c.code, c.letter);
    EXPECT_EQ(layout.card, c.card) << c.code << c.letter;
    EXPECT_EQ(layout.first, c.first) << c.code << c.letter;
    EXPECT_EQ(layout.randomAllowed, c.random) << c.code << c.letter;
  }
  // Two rows of three, 2 pixels apart.
  const CardSetSampleLayout normal = CardSetSampleLayoutOf(1, 'B');
  // Places count along the rows. A step is the card plus 2 pixels, 73 across and 98 down, so place
  // 4 is the second card of the second row, at (77, 108).
  EXPECT_EQ(SampleCardPlace(normal, 0), QPoint(4, 10));
  EXPECT_EQ(SampleCardPlace(normal, 2), QPoint(4 + 2 * 73, 10));
  EXPECT_EQ(SampleCardPlace(normal, 4), QPoint(4 + 73, 10 + 98));
}

}  // namespace
