#include "catalogue/rules_page.h"

#include <gtest/gtest.h>

#include "tests/engine/engine_test_support.h"

namespace {

using qbtest::EngineTable;

bool Has(const std::string& html, const std::string& text) { return html.find(text) != std::string::npos; }

TEST(RulesPage, KlondikeSaysThePilesTheBuildingAndTheWin) {
  EngineTable table(qbtest::ProjectDefinitions());
  const std::optional<RulesPage> page = BuildRulesPage(0);
  ASSERT_TRUE(page.has_value());
  const std::string& html = page->html;
  EXPECT_EQ(page->title, "Klondike (draw one)");
  // The piles and how they are dealt.
  EXPECT_TRUE(Has(html, "<b>Stock</b>: the 24 cards left after the deal")) << html;
  EXPECT_TRUE(Has(html, "turns one card onto the waste")) << html;
  EXPECT_TRUE(Has(html, "<b>Foundations</b>: four piles. Each starts with an ace and is built up in suit")) << html;
  EXPECT_TRUE(Has(html, "<b>Tableau</b>: seven piles of 1, 2, 3, 4, 5, 6 and 7 cards, only the top card of each face up"))
      << html;
  EXPECT_TRUE(Has(html, "as often as you like")) << html;
  // Building and moving.
  EXPECT_TRUE(Has(html, "built down in alternating colours")) << html;
  EXPECT_TRUE(Has(html, "Only a king (or a run starting with one) may fill an empty pile.")) << html;
  // Winning.
  EXPECT_TRUE(Has(html, "How to win")) << html;
  EXPECT_TRUE(Has(html, "all 52 cards are on the foundations")) << html;
  EXPECT_FALSE(Has(html, "Free cells"));
}

TEST(RulesPage, OtherGamesFollowTheirOwnWords) {
  EngineTable table(qbtest::ProjectDefinitions());
  const std::string freecell = BuildRulesPage(1)->html;
  EXPECT_TRUE(Has(freecell, "<b>Free cells</b>: four cells")) << freecell;
  EXPECT_TRUE(Has(freecell, "all face up")) << freecell;
  EXPECT_TRUE(Has(freecell, "any card or run")) << freecell;
  EXPECT_TRUE(Has(freecell, "enough free cells and empty piles")) << freecell;
  EXPECT_FALSE(Has(freecell, "<b>Stock</b>"));

  const std::string spider = BuildRulesPage(2)->html;
  EXPECT_TRUE(Has(spider, "played with two decks of 104 cards")) << spider;
  EXPECT_TRUE(Has(spider, "deals one card onto every tableau pile. Every pile must hold a card")) << spider;
  EXPECT_TRUE(Has(spider, "king down to ace")) << spider;
  EXPECT_TRUE(Has(spider, "regardless of suit")) << spider;
  EXPECT_TRUE(Has(spider,
                  "ten piles: one of 6 cards, two of 5 cards, one of 6 cards, two of 5 cards, one of 6 cards, two of "
                  "5 cards and one of 6 cards, only the top card of each face up"))
      << spider;

  const std::string yukon = BuildRulesPage(3)->html;
  EXPECT_TRUE(Has(yukon, "seven piles of 1, 6, 7, 8, 9, 10 and 11 cards, the top 5 cards of each face up")) << yukon;
  EXPECT_TRUE(Has(yukon, "in order or not")) << yukon;

  const std::string bakers = BuildRulesPage(7)->html;
  EXPECT_TRUE(Has(bakers, "thirteen piles of four cards each, all face up. Kings go to the bottom")) << bakers;
  EXPECT_TRUE(Has(bakers, "An empty pile stays empty.")) << bakers;

  const std::string golf = BuildRulesPage(6)->html;
  EXPECT_TRUE(Has(golf, "one rank above or below the waste's top card")) << golf;
  EXPECT_TRUE(Has(golf, "every card of the tableau has been played away")) << golf;
  EXPECT_TRUE(Has(golf, "once only")) << golf;

  EXPECT_FALSE(BuildRulesPage(998).has_value());
}

// A game whose name stands for several published games says which it is,
// right after the opening line; a game with one meaning says nothing more.
TEST(RulesPage, VariantNoteSaysWhichGameOfTheNameThisIs) {
  EngineTable table(qbtest::ProjectDefinitions());
  struct Case {
    int game;
    const char* note;
  };
  for (const Case& c : {Case{452, "This is the traditional one, with eight free cells"},
                        Case{466, "every king goes to the bottom of its fan"},
                        Case{554, "a wing never holds more than three cards"},
                        Case{536, "the two-deck relative of Gypsy"},
                        Case{62, "eight cards in the divan"},
                        Case{519, "ten piles of one card"},
                        Case{510, "three cards at a time with four passes"},
                        Case{561, "only four tableau piles are dealt and the player picks the foundations' base"}}) {
    const std::string html = BuildRulesPage(c.game)->html;
    const size_t note = html.find(c.note);
    ASSERT_NE(note, std::string::npos) << c.game << ": " << html;
    EXPECT_LT(note, html.find("The piles")) << c.game << ": the note comes before the piles";
  }
  const std::string klondike = BuildRulesPage(0)->html;
  EXPECT_FALSE(Has(klondike, "played in more than one way")) << klondike;
}

// Pages that once told another game's rules: a dealt or placed base card
// said to be an ace, a redeal button said to hold cards, a waste for games
// that have none, face-down cards under face-up ones where all lie face down,
// a table to clear where the game has a goal of its own, the tutor's hints
// where no tutor is offered.
TEST(RulesPage, PagesTellTheRulesTheGamePlays) {
  EngineTable table(qbtest::ProjectDefinitions());
  struct Case {
    int game;
    const char* says;
    const char* never;
  };
  const Case cases[] = {
      {460, "picks the piles up in order and deals them out again as they lay", "waste"},
      {690, "sixteen cards from ace to ten", "empty at the start"},
      {690, "the cards of every row add up to the sum shown on the row's right", "score reaches"},
      {691, "Eight start with a three and are built up in suit by twos", "rules of this game's own"},
      {691, "the eight aces lie on their pile", "Free cells"},
      {691, "four cards, one by one the top card of the waste", "filled at once from the stock by rules"},
      {693, "eight of 1 card, eight of 11 cards", "of 1 cards"},
      {693, "nearest pile to its left that holds cards", "filled at once from the stock by rules"},
      {694, "deals one card onto each pile of the next row of eight", "onto every tableau pile"},
      {694, "An empty reserve is filled at once with the top card of the stock", "filled at once from the stock by rules"},
      {694, "An empty place takes a card only once its row has been dealt", "special rules of its own"},
      {460, "Each starts with an ace, placed there at the deal, and is built up in suit", "0 cards left"},
      {400, "turns three cards on the first pass, two cards on the next and one card from then on", "turns -3"},
      {407, "ten piles of three cards each, only the top card of each face up", "four cards"},
      {428, "built up or down in alternating colours", "round the corner"},
      {11, "starts with a card of the rank of the card dealt to the first foundation", "starts with an ace"},
      {519, "Each starts with a two, placed there at the deal, and is built up in suit", "starts with an ace"},
      {74, "<b>Stock</b>: no cards are dealt to it. A click on it gathers", "0 cards left"},
      {74, "twice", "the waste may be turned over"},
      {159, "The stock is never clicked: the places of the cards you remove are filled from it.", "<b>Waste</b>"},
      {201, "all face down", "some cards face down"},
      {451, "Only a card one rank below the foundations' base card", "starts with an ace"},
      // Deals that take cards off the rows, or lay them by a style of their own.
      {656, "The deal then takes one card away, leaving one pile empty.", "of which 16 are dealt"},
      {237, "The aces are then taken out, leaving gaps in the rows.", "of which 52"},
      {237, "of which 48 stay on the table after the deal", "of which 48 are dealt"},
      {686, "The kings are then taken out, leaving gaps in the rows.", "of which 52"},
      {473, "Cards that can go to the foundations go there during the deal", "0 cards left"},
      {661, "ten piles of one card each, all face up", "empty at the start"},
      {667, "one deck of 52 cards and two jokers.", "of which"},
      {50, "starts the row with the queen of hearts", "empty at the start"},
      // Games won by a goal of their own, not by clearing the table.
      {657, "the stock is out and four cards or fewer are left", "only two cards"},
      {50, "only the queen and the king of hearts are left", "played away"},
      {700, "the stock is out and only one card is left", "played away"},
      {201, "every card has been turned up; it is won with a final score of", "played away"},
      {201, "two cards of the same rank make a pair", "tutor's hints"},
      {660, "add up to 91", "played away"},
      {658, "one pile holds all nine cards", "played away"},
      {626, "only four piles still hold cards", "played away"},
      {626, "The cards you remove are replaced at once from the stock; once the stock is out", "fills the table again"},
      {113, "closes up the gaps the removed cards left and fills the table again", "replaced at once"},
      {300, "every place of the grid holds a card", "played away"},
      {661, "the five cells add up to the target sum", "played away"},
      // Select-and-remove games: the foundation holds the selection, the groups leave the table.
      {654, "every card, the stock's included, has been thrown out", "are on the foundations"},
      {654, "The first shows the cards you have selected", "starts with an ace"},
      // Rows built by threes from their own first card, misplaced cards changing places.
      {688, "built up in suit by threes from the rank that starts it", "in alternating colours"},
      {688, "the two change places", "special rules of its own"},
      {688, "every tableau pile but the last holds cards", "waste"},
      // A pile dealt one chosen card (a special count) holds one card, face up.
      {688, "25 piles: 24 of 1 card and one empty, all face up", "of 0 cards"},
      {688, "Only one card at a time may be moved", "Click a face-down card"},
      {688, "each of the first 24 tableau piles holds four cards", "played away"},
      // Courts matched by the row's last cards.
      {689, "a group of cards at the end of the row whose values add up to its own", "special rules of its own"},
      {689, "every court card has left the table", "every card, the stock's included"},
      // Four Seasons' cross with its spaces filled before the next card.
      {692, "No card is turned from the stock while a tableau pile is empty", "special rules of its own"},
      {692, "This is the version in which a space in the cross must be filled", "played in more than one way"},
      {215, "built down regardless of suit", "No card is turned from the stock while"},
      // Guides that keep their dealt card are no Spider foundations.
      {619, "One starts with an ace, placed there at the deal, and takes no other card", "complete run"},
      // The foundations below the guides count by their guide's rank, told where the guides are.
      {619, "built up regardless of suit by steps of the rank of the card starting the foundation four places "
            "before it", "told below"},
      // Building on any suit but the card's own, and a space for a card or a run.
      {210, "Cards on the tableau are built down in any suit but the card's own.", "run starting with one"},
      {210, "An empty pile may be filled with any card.", "any card or run"},
      {518, "Cards on the tableau are built down in any suit but the card's own.", "any card or run"},
      {410, "Cards on the tableau are built down in any suit but the card's own.", "Only a king"},
      {410, "An empty pile may be filled with any card or run.", "Click a face-down card"},
      {408, "Cards on the tableau are built down in any suit but the card's own.", "An empty pile may be filled with any"},
      // A stock that reaches only some piles names them.
      {528, "A click on the stock deals one card onto each of the first three tableau piles.", "onto every tableau pile"},
      {527, "A click on the stock deals one card onto each of the first three tableau piles.", "onto every tableau pile"},
      // What pairs, and with no stock no stock's cards.
      {127, "whose values add up to 14", "special rules of its own"},
      {207, "Click two cards of the same rank, each the top card of its pile", "the stock's included"},
      {207, "The game is won when every card has been thrown out.", "special rules of its own"},
      {627, "Click two tableau cards of the same rank", "the stock's included"},
      {201, "The score starts at -52; each pair found adds 7 and each miss takes away 1.", "special rules of its own"},
      // Only the top card or the whole pile moves.
      {553, "its top card alone or the whole pile at once", "Only one card at a time"},
      // Nothing is built on piles that take their cards from the stock only.
      {618, "No card may be moved onto a tableau pile", "Only one card at a time may be moved. An empty"},
      {616, "a tableau pile takes any card that does not come from the tableau", "An empty pile may be filled"},
      // Cells dealt a card are cells, and an emptied one takes a card.
      {450, "<b>Free cells</b>: four cells, dealt one card each", "<b>Reserves</b>"},
      {455, "an empty cell takes any card", "<b>Reserves</b>"},
      // No face-down card, no sentence on turning one up.
      {536, "all face up", "face-down card"},
      {401, "all face up", "face-down card"},
      // One card moves: a space takes a card, not a run.
      {693, "any card", "any card or run"},
      {692, "An empty pile may be filled with any card.", "any card or run"},
      // One text for the stock of the row.
      {689, "A click on the stock deals its next card to the end of the row.", "Click the stock to deal"},
  };
  for (const Case& c : cases) {
    const std::string html = BuildRulesPage(c.game)->html;
    EXPECT_TRUE(Has(html, c.says)) << c.game << ": " << html;
    EXPECT_FALSE(Has(html, c.never)) << c.game << ": " << html;
  }
}

TEST(RulesPage, ContentsLinksEveryGame) {
  EngineTable table(qbtest::ProjectDefinitions());
  const RulesPage contents = BuildHelpContentsPage();
  for (const std::string& line : MainGame().gameList) {
    const int number = StrToIntDef(Copy(line, 5, 3), -1);
    EXPECT_TRUE(Has(contents.html, "help:" + IntToStr(3000 + number) + "\"")) << number;
  }
}

}  // namespace
