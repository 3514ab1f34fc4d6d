#pragma once
// The rules page of a built-in game, written from its rule words in
// "GAMES.DAT": what the piles are and how they are dealt, how cards are
// built and moved, and how the game is won. Every game gets its page from
// the same sentences; no game's page is written by hand.
#include <optional>
#include <string>
#include <vector>

// The help context of a built-in game's rules.
inline constexpr int kRulesContextBase = 3000;

// What a sentence of a page claims about its game. Every sentence the page
// writes carries one, so that each claim can be held against what the
// engine does with the game.
enum class RulesClaim {
  kDeck,                   // the opening line: how many cards are played
  kVariantNote,            // which of the games of that name this is
  kWasteHoldsTheRest,      // no stock: the rest of the deck face up on the waste
  kStockEmptyAtDeal,       // the stock is only a button
  kStockCards,             // the cards left after the deal, and their faces
  kStockDealsToPiles,      // a click deals one card onto each of some tableau piles
  kStockDealNeedsNoSpace,  // ... only while every pile holds a card
  kStockShortLastDeal,     // ... and where the cards of a short last click go
  kStockDealsRowOfEight,   // a click deals the next row of eight piles
  kStockDealsToReserves,   // a click deals one card onto each of some reserves
  kStockTurnsToWaste,      // a click turns so many cards onto the waste
  kStockTurnsOneToEmptyWaste,  // a click turns one card, while the waste is empty
  kStockClosesUpAndRefills,
  kStockTurnsOntoPlayedWaste,  // a click turns a card onto the waste the tableau is played onto
  kStockNeverClicked,      // removed cards' places are filled from it
  kWaste,                  // the waste and its top card
  kWasteDealt,             // the cards the deal lays on the waste
  kRedeal,                 // a click on the empty stock redeals, so many times
  kWasteTurnedOver,        // the waste turned over into a new stock, so many times
  kNoRedeal,               // the stock is gone through once
  kFoundationCount,
  kFoundationRule,         // what a foundation starts with and how it is built
  kSelectionFoundation,    // the first foundation shows the selection
  kCompletedRunsLeave,     // complete runs leave the tableau by themselves
  kFoundationRuleToldBelow,  // ... by the kind's discard or counting rule, told further on
  kFoundationTurnsCorner,  // an ace follows a king on the foundations (a king an ace, built down)
  kFoundationDealtMore,    // one more card dealt onto the first foundation
  kFoundationCapacity,
  kFoundationTakeBack,
  kTableauDeal,            // the tableau piles, their cards and faces
  kTableauEmptyAtDeal,
  kSumGridDeal,
  kKingsToBottom,
  kAcesPile,               // a reserve that takes the aces only
  kFreeCells,              // empty cells, one card each
  kDealtFreeCells,         // cells dealt a card each, one card each
  kReserves,               // reserves dealt cards, their top cards played
  kClickToPlay,            // cards are not dragged
  kTableauBuilding,        // how cards are built on the tableau
  kNothingMovedOntoTableau,
  kSpacesOnlyTakeCards,    // nothing on a card, cards into spaces
  kAnyCardOnAnyPile,
  kTakesCardsNotFromTableau,
  kTakesCardsNotFromTableauOrReserve,
  kBuildingStopsAtEnds,
  kBuildingTurnsTheCorner,
  kMovesAnyCardWithItsPile,
  kMovesRunsOfOneSuit,
  kMovesRuns,
  kMovesOneCard,
  kMovesUpTo,              // runs of at most so many cards
  kMovesByFreeCells,
  kMovesOneCardOrKingRun,
  kMovesTopCardOrWholePile,
  kStepThreeFromOwnStart,
  kAcesOnlyPile,           // a tableau pile that takes the aces only
  kTableauCapacity,
  kSpaceTakesRank,
  kSpaceStaysEmpty,
  kSpaceTakesAny,
  kSpaceTakesSingleCard,
  kSpaceTakesOneBelowBase,
  kSpaceTakesWasteTop,
  kSpaceTakesNotFromTableau,
  kNothingBuiltOnTableau,  // only spaces take cards
  kNothingBuiltWhileStock, // neighbours in suit once the stock is out
  kFillsFromReserve,
  kFillsFromWasteThenStock,
  kFillsFromStockThenWaste,
  kFillsFromMiddleRow,
  kFillsReservesFromStock,
  kFillsFourFromWasteThenStock,
  kTurnsUpByItself,
  kClickTurnsUp,
  kDiscardWhenOutranked,
  kRowSumsSwap,
  kCardCountLabels,
  kLoneCardsSwap,
  kDealsWhileAllButLastHold,
  kCourtsMatchedBySums,
  kRowMatchesLeave,        // one card of the row or two between cards that match leave
  kRoyalCoupleStays,       // the queen and king of hearts are never clicked away
  kRowCardCoversMatch,     // a row card covers a match beside it or three places left
  kGridPlacedBesideLast,   // each card of the grid beside the one placed last
  kCellsMakeTargetSum,     // five cells of one card each make the target sum
  kTwinsLaidAndMatched,    // the foundations' twins laid out and put under them from memory
  kRowDecadesLeave,
  kRowSevensLeave,         // side-by-side cards of the row making a multiple of seven leave        // side-by-side cards of the row making 10, 20 or 30 leave
  kWasteFollowing,
  kCountedStock,
  kGapRowsInARing,
  kNoDealOverSpaces,
  kCoveredRows,
  kCoverASuit,
  kPairsRemoved,           // what a select-and-remove game throws out
  kMemoryScores,           // what the memory game scores
  kMemoryRun,              // the memory game of a run from the ace
  kNothing,                // no words for the rule: never on a page (an empty sentence)
  kGroupsRemoved,
  kGridNeighboursPaired,   // two of a rank touching in the grid
  kGridSuitPartnersPaired, // two of a suit in a row or column of the grid          // the groups a select-and-remove game throws out, clause by clause
  kWasteFollowingRound,    // onto the waste one rank from its top, a king and an ace neighbours
  kGapFollowsLowerCard,    // a gap takes the card one above the card to its left
  kLowerRankOnHigher,      // any card on a card of a higher rank
  kSlideIntoGap,           // a grid's card slides into the gap beside it
  kPilesInOrderScore,      // the sliding grids scored by the piles in order
  kSameRankLeftwards,      // a card on one of its rank on a pile to its left
  kFourOfAKindLeave,
  kClockPiles,             // a card goes to the pile its rank numbers
  kClockLostByKings,
  kFoundationHintLabels,   // a label shows each foundation's next rank
  kPokerHandsScore,        // the scoring table of the poker grid
  kNoCardBackFromFoundationOrReserve,
  kKingsReserve,           // a reserve that takes up to three kings
  kGoalClearedTableau,
  kGoalAllOnFoundations,
  kGoalCompleteRuns,
  kGoalThrownOut,
  kGoalOfItsOwn,           // a goal other than clearing the table
  kAutoplay,
};

struct RulesSentence {
  RulesClaim claim;
  std::string text;  // as the page shows it, in ANSI bytes with its markup
  int firstPile = 0;  // a sentence on some of the piles of a kind: the first it speaks of
};

struct RulesPage {
  std::string title;  // the game's name
  std::string html;   // ANSI bytes
  // The page's sentences in order, each with its claim (the title, headings
  // and the chooser's attributes are not among them).
  std::vector<RulesSentence> sentences;
  // The rule words the sentences tell the player, each by its first word
  // (a word of the piles, as rule::kTableauMethod, stands for every pile),
  // and whether they tell what the game's special code does. A word that
  // changes play and is missing here is a rule the page keeps to itself.
  std::vector<int> explainedWords;
  bool explainsSpecialCode = false;
};

// The rule words 1..488 of a game (index = rule number; index 0 unused).
using RuleWords = std::vector<int>;
RuleWords ReadAllRuleWords(int game);

// The page of a game of the game list; nothing for an unknown game.
std::optional<RulesPage> BuildRulesPage(int game);
// The page from a name, a family and its words (what BuildRulesPage uses);
// a variant note, when given, says which of the games of that name this is.
RulesPage BuildRulesPageFromWords(const std::string& name, int family, const RuleWords& words,
                                  const std::string& variantNote = {});
// The contents page: every game's rules, alphabetically.
RulesPage BuildHelpContentsPage();
