#pragma once
// The values of the rule words (rule_words.h) whose numbers stand for a
// choice rather than a count: one namespace per value set, named after the
// word. The numbers are the data file's, so they never change; each is
// written here once and read everywhere else by its name.

// A count word that has no limit (kTableauCapacity, kRedealLimit, kFoundationCompleteAt).
inline constexpr int kNoLimit = -1;

// The values of rule word kRunRule: which runs of cards move together.
namespace run_rule {
inline constexpr int kAnyRun = 0;                  // any card with all the cards on it
inline constexpr int kFollowsBuilding = 1;         // a run that follows the building rule
inline constexpr int kFollowsBuildingInSuit = 10;  // the same, all of one suit
}  // namespace run_rule

// The building method of a pile (kFoundationMethod + i, kTableauMethod + i):
// the rule code the rule checker tests a card by. The first few are the
// common test's suit condition; most others carry the rule of one layout.
namespace build_rule {
inline constexpr int kInSuit = 0;
inline constexpr int kInColour = 1;
inline constexpr int kAnySuit = 2;
inline constexpr int kAlternateColours = 3;
inline constexpr int kTakesNothing = 4;
inline constexpr int kKindsStepFoundation = 5;   // the game kind's step-foundation test
inline constexpr int kSpacesOnly = 6;            // a card on a card is refused; a space by its start code
inline constexpr int kSpaceWhileStockEmpty = 7;  // a drop only into a space, once the stock is empty
inline constexpr int kAnySuitAlso = 8;           // as kAnySuit (no game uses it)
inline constexpr int kInSuitNoQueenOnKingOrJack = 11;
inline constexpr int kEmptyTakesQueen = 10;  // foundations: a queen on an empty one, nothing else
inline constexpr int kTakesAnything = 12;
inline constexpr int kAnySuitToo = 13;        // as kAnySuit (no game uses it)
inline constexpr int kStepTwoAnySuit = 14;    // rank + 2, wrapping past the king
inline constexpr int kStepThreeAnySuit = 15;  // rank + 3, wrapping
inline constexpr int kStepFourAnySuit = 16;   // rank + 4, wrapping
inline constexpr int kNotFromTableau = 17;
inline constexpr int kFromTableauOnlyToSpace = 18;
inline constexpr int kNotFromTableauOrReserve = 19;
inline constexpr int kUpAnySuitAceOnKing = 20;
inline constexpr int kNotInOwnSuit = 21;
inline constexpr int kBelowATableauTop = 22;  // foundations: a card below a top of its suit (or an ace top)
inline constexpr int kUpInSuitWhileWasteEmpty = 23;
inline constexpr int kInSuitNoQueenKingPair = 24;
inline constexpr int kStepTwoInSuit = 25;       // up or down by the direction word
inline constexpr int kNeighbourShortPile = 26;  // up or down while the pile holds fewer than three
inline constexpr int kAlternateColoursNotFromFoundationOrReserve = 27;
inline constexpr int kNeighbourAnySuitNoWrap = 28;  // a two on an ace, a queen on a king
inline constexpr int kUpThenDownInSuit = 29;        // up to the king, then back down
inline constexpr int kTwoWayInSuitByTopCards = 30;  // the two top cards set the direction
inline constexpr int kDownInSuitNotOnAce = 31;
inline constexpr int kUpInSuitNotOnKing = 32;
inline constexpr int kNotFromTableauBelowTwo = 33;    // while the pile holds fewer than two cards
inline constexpr int kDownAnySuitSingleCards = 34;    // the drop test refuses runs onto a card
inline constexpr int kNeighbourAnySuit = 35;          // up or down, king and ace neighbours
inline constexpr int kDownAnySuitFilledInOrder = 36;  // spaces filled from the first pile on
inline constexpr int kDoublingRank = 37;
inline constexpr int kKingRow = 38;  // the kings' row of the row-slot games
inline constexpr int kUpAnySuitNoQueenOrKing = 39;
inline constexpr int kRankOfStockDeal = 40;  // the rank called by the count of stock deals
inline constexpr int kStepTwoInSuitDistinctStart = 41;
inline constexpr int kUpInSuitKingAfterPartner = 42;  // a king once the foundation six on shows one
inline constexpr int kStepTwoUpInSuit = 43;
inline constexpr int kUpAnySuitNoKing = 44;
inline constexpr int kKingRowDown = 45;
inline constexpr int kUpBesidePile = 46;  // foundations paired with a tableau pile
inline constexpr int kDownBesidePile = 47;
inline constexpr int kQueenRow = 48;
inline constexpr int kUpWhilePileHolds = 49;
inline constexpr int kDownWhilePileHolds = 50;
inline constexpr int kUpBySuitOfPile = 51;
inline constexpr int kDownBySuitOfPile = 52;
inline constexpr int kUpAnySuitAfterFirstComplete = 53;
inline constexpr int kDownAnySuitSpaceFromStock = 54;
inline constexpr int kUpInColourWasteFirst = 55;
inline constexpr int kSameRankFromLaterPile = 56;
inline constexpr int kNeighbourOnceStockEmpty = 57;
inline constexpr int kTwoColourFoundation = 58;
inline constexpr int kNeighbourInSuitNoWrap = 60;
inline constexpr int kStepTwoInSuitWrapping = 61;
inline constexpr int kKindsOwnFoundation = 62;    // the game kind's foundation test decides
inline constexpr int kInSuitSidesFirstPass = 63;  // on the first pass each side keeps to its half
inline constexpr int kTwoColourFoundationToo = 64;
inline constexpr int kKindsSpaceTest = 67;  // the game kind's empty-target test
inline constexpr int kNeighbourAnySuitNoSpace = 68;
inline constexpr int kSpaceTakesAny = 69;  // on pile 0 it also deals the single-card piles
inline constexpr int kGridNeighbourIntoGap = 70;
inline constexpr int kJumpIntoSpace = 71;  // the move jumps a card, which is captured
inline constexpr int kJokerFoundation = 72;
inline constexpr int kRankOfPileNumber = 73;
inline constexpr int kJokerFoundationJokerStarts = 75;
inline constexpr int kLowerRankAnySuit = 76;
inline constexpr int kFourOfEachRank = 77;
inline constexpr int kUpInSuitAceOnKing = 78;
inline constexpr int kReserveCompletesFoundation = 79;
inline constexpr int kNeighbourInSuitNotFromTableau = 80;
inline constexpr int kReserveNeighbourInSuit = 81;  // also the reserve rule of that name
inline constexpr int kInSuitOnceStockEmpty = 82;
inline constexpr int kDownClosedAtOwnNumber = 83;
inline constexpr int kUpInSuitCycle = 86;  // hearts, clubs, diamonds, spades
inline constexpr int kDownInSuitCycle = 87;
inline constexpr int kCommonStepOneOrTwo = 91;
inline constexpr int kAcesOnly = 92;
inline constexpr int kStepThreeFromOwnStart = 93;
inline constexpr int kReserveFedTableau = 94;
inline constexpr int kReserveFedFoundation = 95;
inline constexpr int kInSuitDistinctStart = 96;
inline constexpr int kPartnerStep = 97;
inline constexpr int kUpInSuitSevenOnAce = 98;
inline constexpr int kFromFirstEightPiles = 99;
inline constexpr int kRowFedFromBelow = 100;
inline constexpr int kRowOfTenFromEnds = 101;
inline constexpr int kDirectionSetByPlay = 102;
inline constexpr int kUpInSuitClosedAtPileNumber = 104;
inline constexpr int kDownInSuitOnTableau = 105;
inline constexpr int kStepTwoInSuitFromStart = 106;
inline constexpr int kNeighbourInSuitOnceStockEmpty = 108;
inline constexpr int kOpenGridToFoundation = 109;
inline constexpr int kSevenAfterAce = 110;
inline constexpr int kInSuitNotFromSecondRow = 111;
inline constexpr int kNeighbourInSuitFirstRow = 112;
inline constexpr int kKindsGridPlacement = 113;
inline constexpr int kFoundationFedByTwoRows = 114;
inline constexpr int kTableauFedByTwoRows = 115;
inline constexpr int kNeighbourFromAdjacent = 116;
inline constexpr int kUpFromUncoveredPiles = 117;
inline constexpr int kUpAfterPreviousComplete = 118;
}  // namespace build_rule

// The start code of a pile (kFoundationBase + i, kTableauEmptyFiller + i):
// what an empty pile takes. 1-13 a card of that rank; the codes above 80
// carry a test of their own.
namespace start_code {
inline constexpr int kOpenStartRank = -2;  // the first foundation built on sets the rank
inline constexpr int kAnyCard = -1;
inline constexpr int kNothing = 0;
inline constexpr int kAce = 1;
inline constexpr int kKing = 13;
inline constexpr int kBalancedAces = 81;           // aces, no more than half of one colour
inline constexpr int kCompletedRunsFromKing = 82;  // only completed king-to-ace runs
inline constexpr int kCompletedRunsInSuit = 83;
inline constexpr int kBalancedKingsOfDistinctSuits = 84;
inline constexpr int kBalancedAcesOfDistinctSuits = 85;
inline constexpr int kSingleCard = 86;
inline constexpr int kFromStockOrWaste = 87;
inline constexpr int kNotFromTableau = 88;
inline constexpr int kBalancedTwosOfDistinctSuits = 90;
inline constexpr int kBelowFirstFoundation = 91;  // one rank below the first foundation's base
inline constexpr int kRankOfStartedFoundations = 92;
inline constexpr int kRankOfStartedOrFromReserve = 93;
inline constexpr int kUnmarked = 94;  // an empty foundation shows no marker
inline constexpr int kCompletedRunsFromAce = 95;
inline constexpr int kReserveThenWaste = 96;
inline constexpr int kCompletedRunsToAce = 97;
}  // namespace start_code

// The direction words (kFoundationDirection + i, kTableauDirection + i).
namespace build_direction {
inline constexpr int kDown = 0;
inline constexpr int kUp = 1;
inline constexpr int kEitherWay = 2;
}  // namespace build_direction

// The wrap word of a tableau pile (kTableauWrap + i).
namespace tableau_wrap {
inline constexpr int kStopsAtBase = 0;  // building stops at the first foundation's base rank
inline constexpr int kWraps = 1;        // any value above 0 but kTurnsAtEnds wraps past the base
inline constexpr int kTurnsAtEnds = 2;  // an ace takes a two, a king a queen; nothing wraps
}  // namespace tableau_wrap

// How the stock must be used up first (kStockFirst).
namespace stock_first {
inline constexpr int kNone = 0;
inline constexpr int kBeforeFoundationMoves = 1;  // no tableau card to a foundation before
inline constexpr int kDealsToNextPile = 2;        // the waste card goes to the next pile of the deal
inline constexpr int kDealsToNextPileAnyOrder = 3;
}  // namespace stock_first

// How the cards of a pile are spread (kTableauFanMode, kFoundationFanMode,
// kReserveFanMode and the per-column modes).
namespace fan_mode {
inline constexpr int kDown = 1;             // downward, a vertical step per card
inline constexpr int kRight = 2;            // rightward, a horizontal step per card
inline constexpr int kDownTopOnly = 3;      // as kDown; a press anywhere on it takes the top card
inline constexpr int kSideBySide = 4;       // rightward, a whole card width apart
inline constexpr int kSquared = 5;          // reserves: downward by the squared-pile step
inline constexpr int kRightByOwnStep = 6;   // tableau: rightward by a step of its own
inline constexpr int kBelowPileTop = 7;     // every card but the bottom one a step below the top
inline constexpr int kGrid = 8;             // the whole tableau one line of slots in column 1, as a grid
inline constexpr int kSlotsSideBySide = 9;  // a column's slots side by side
inline constexpr int kLeft = 10;            // tableau: leftward
inline constexpr int kPerColumn = 11;       // each column its own mode (kColumnFanModes)
inline constexpr int kDownWithGaps = 12;    // downward, an empty slot counting as a card
}  // namespace fan_mode

// How a deal from the stock reaches a pile (kTableauDealMode + i,
// kReserveDealMode + i): modes kFirstDealing to kLastDealing deal the pile a card.
namespace deal_mode {
inline constexpr int kNotDealt = 0;
inline constexpr int kFirstDealing = 1;
inline constexpr int kFaceUp = 1;
inline constexpr int kOnlyWithoutSpaces = 2;      // every tableau pile must hold a card first
inline constexpr int kReserveFaceDown = 5;        // reserves: face down, turned up when the stock runs out
inline constexpr int kTableauFaceDown = 6;        // tableau: face down
inline constexpr int kWhileTableauPileHolds = 7;  // only while the tableau pile of the same number holds cards
inline constexpr int kNextRowOfEight = 10;        // tableau: each stock click deals the next row of eight piles
inline constexpr int kLastDealing = 12;
}  // namespace deal_mode

// How empty tableau piles (and by some rules reserves or gaps) are filled by
// themselves (kAutoFillRule).
namespace fill_rule {
inline constexpr int kNone = 0;
inline constexpr int kFromFirstReserve = 1;
inline constexpr int kFromWasteThenStock = 2;  // on a grid only the piles past it
inline constexpr int kFromStockThenWaste = 3;
inline constexpr int kFromWasteBeforeFirstUndo = 4;  // as kFromWasteThenStock until the first undo
inline constexpr int kThreeFromWaste = 5;
inline constexpr int kRowEndsFromWaste = 6;  // the first and last piles of four rows of seven
inline constexpr int kFromStockPastTen = 7;  // piles from the eleventh on
inline constexpr int kWasteThenStockWithReserves = 8;
inline constexpr int kFourFromStock = 9;
inline constexpr int kFromWasteOnceReservesEmpty = 10;
inline constexpr int kFourthRowOfEight = 11;
inline constexpr int kFourFromWasteThenStock = 12;
inline constexpr int kReservesFromStock = 13;
inline constexpr int kFromMiddleRow = 14;  // three rows of eight, the outer ones from the middle
inline constexpr int kOnFirstFoundationMatches = 15;
inline constexpr int kGapsFromStock = 16;
inline constexpr int kAllButOneFromStock = 17;
}  // namespace fill_rule

// What a redeal of the tableau does (kRedealWhenStockEmpty, above 0).
namespace redeal_method {
inline constexpr int kNone = 0;
inline constexpr int kMixAndFillToCount = 1;  // each pile filled to its first count, then round
inline constexpr int kMixRoundRobin = 2;
inline constexpr int kMixRoundRobinToo = 3;
inline constexpr int kOntoStock = 4;  // the piles gathered onto the stock, not dealt
inline constexpr int kOntoStockToo = 5;
inline constexpr int kMixWithWasteAcesOut = 6;  // also: every stock click redeals
inline constexpr int kRotatePiles = 7;          // each pile's bottom card to its top
inline constexpr int kRowsWithGaps = 8;
inline constexpr int kGridInner = 9;
inline constexpr int kMixWithReservesOntoStock = 10;
inline constexpr int kFromLastPileOntoStock = 11;
inline constexpr int kFromLastPileDealtBack = 12;
inline constexpr int kSowNextPile = 13;
inline constexpr int kByLayersOntoStock = 14;
inline constexpr int kClock = 15;
inline constexpr int kGatherInOrder = 16;  // picked up and dealt again as they lay, unmixed
}  // namespace redeal_method

// Which tableau cards may be picked up (kPickUpRule): 0 or more, a run of at
// most that many cards; the negative values are tests.
namespace pick_up_rule {
inline constexpr int kAnyRun = -1;
inline constexpr int kByFreeCellsAndSpaces = -5;  // as many as the empty reserves and piles allow
inline constexpr int kByFreeCellsOrSpaces = -6;
inline constexpr int kSingleOrKingRun = -12;
inline constexpr int kSingleOrWholePile = -13;
inline constexpr int kFreeGridCard = -15;
inline constexpr int kAtGapEdge = -16;  // only gaps below it, or only gaps above it
}  // namespace pick_up_rule

// Which reserve cards may be picked up (kReservePickUpRule); otherwise the top card.
namespace reserve_pick_up {
inline constexpr int kAnyCard = -11;
inline constexpr int kOnceFollowingReservesEmpty = -14;
inline constexpr int kFreeGridCard = -15;
}  // namespace reserve_pick_up

// Whether foundation cards may be taken back (kFoundationPickUp).
namespace foundation_pick_up {
inline constexpr int kNever = 0;
inline constexpr int kAny = 1;
inline constexpr int kFromTwoCards = 2;  // while the foundation holds two cards or more
inline constexpr int kJokersOnly = 3;
}  // namespace foundation_pick_up

// What "Mazzo_Vis" takes (kVisibleStockDrop).
namespace visible_stock_drop {
inline constexpr int kNeighbourInSuit = 2;  // a single card of its top card's suit, one rank apart
}  // namespace visible_stock_drop

// How "Mazzo_Vis" is laid (kVisibleStockLayout).
namespace visible_stock_layout {
inline constexpr int kNoDropTarget = 4;
}  // namespace visible_stock_layout

// The rank sum that removes a selection (kSelectAndRemove); 0: cards are moved.
namespace select_and_remove {
inline constexpr int kNone = 0;
inline constexpr int kPairsMakingTen = 10;  // two cards; tens and pictures go by fours
inline constexpr int kMakingFifteen = 15;
}  // namespace select_and_remove

// The cards of the deck (kDeckVariant, kDeckSize).
namespace deck_variant {
inline constexpr int kFull = 0;
inline constexpr int kWithoutTwoToSix = 1;
inline constexpr int kWithoutTwoToSixOrKings = 2;
}  // namespace deck_variant
namespace deck_size {
inline constexpr int kOneSuit = 13;
inline constexpr int kOneDeck = 52;
inline constexpr int kTwoDecks = 104;
inline constexpr int kMostJokers = 4;  // kJokerCount
}  // namespace deck_size

// The stock piles on the table (kStockPileCount).
namespace stock_piles {
inline constexpr int kNone = 0;
inline constexpr int kStockOnly = 1;
inline constexpr int kStockAndWaste = 2;
}  // namespace stock_piles

// What a reserve takes (kReserveRule + i); any other value: a single card on
// an empty reserve.
namespace reserve_rule {
inline constexpr int kTakesNothing = 4;
inline constexpr int kKingsToThree = 8;  // single kings while the first reserve holds fewer than three
inline constexpr int kPictureOnEmpty = 9;
inline constexpr int kTakesAnything = 12;
inline constexpr int kSinglesToFive = 13;    // single cards while the first reserve holds fewer than five
inline constexpr int kNeighbourInSuit = 81;  // the rule checker's build_rule::kReserveNeighbourInSuit
inline constexpr int kFromWaste = 85;
inline constexpr int kJackOnEmpty = 88;
inline constexpr int kQueenOnEmpty = 89;
inline constexpr int kKingOnEmpty = 90;
inline constexpr int kFreeGridCardOnEmpty = 103;
inline constexpr int kAcesAlternating = 107;
}  // namespace reserve_rule

// Whole-table layout styles (kTableauPlacement) that the drawing knows by name.
namespace tableau_placement {
inline constexpr int kMarkedSixthColumn = 172;  // a bar marks the sixth column
}  // namespace tableau_placement

// How the foundations start at the deal (kFoundationStartStyle).
namespace foundation_start_style {
inline constexpr int kNone = 0;
inline constexpr int kRankOfFirstCard = 1;        // one card to the first foundation sets every base
inline constexpr int kOneCardEach = 2;            // a card to each, based on the first one's rank
inline constexpr int kAboveReserveBottom = 3;     // each one rank above its reserve's bottom card
inline constexpr int kFirstRankAndRankAbove = 4;  // foundations 2-4 the first card's rank, 5-8 the rank above
inline constexpr int kPlacedByFirstRank = 5;      // cards of the first card's rank placed before the deal
inline constexpr int kEachBelowTheLast = 6;       // each one rank below the foundation before it
}  // namespace foundation_start_style

// The start card of a foundation (kFoundationStartCard + i), placed before
// the deal; 1-13 the card of that rank in the foundation's suit.
namespace start_card {
inline constexpr int kNone = 0;
inline constexpr int kFirstCard = 20;           // the deck's first card
inline constexpr int kFirstOfAnotherSuit = 21;  // the first card of a suit no earlier foundation shows
inline constexpr int kFirstOfAnotherRank = 22;  // the first card, no king, of a rank no earlier one shows
inline constexpr int kRankBase = 50;            // 51-63: the first card of rank (code - 50)
inline constexpr int kFirstRankCode = 51;
inline constexpr int kLastRankCode = 63;
inline constexpr int kFollowingFirstCard = 91;     // the deck's first card, thirteen codes on per foundation
inline constexpr int kBaseOfFirstFoundation = 92;  // no card; the first foundation's base
inline constexpr int kAceOfSuit = 93;              // the ace of the foundation's own suit
inline constexpr int kAceOfSuitByPile = 94;    // the ace of its suit; base cards go to the pile's own foundation
inline constexpr int kKingsThenAces = 95;  // kings on the first four, aces on the others
inline constexpr int kAcesUpFromStock = 96;    // no card; the aces are moved up, replaced from the stock
inline constexpr int kTwosToNines = 97;    // the twos to nines on foundations 1-8
inline constexpr int kCardCodeBase = 100;  // above it: the card of code (value - 100)
}  // namespace start_card

// The cards dealt to a tableau pile (kTableauDealt + k): above this a
// special count, dealt before the stock.
inline constexpr int kSpecialDealCountBase = 1000;

// The rearrangement of the deck before and after the deal (kDealStyle).
namespace deal_style {
inline constexpr int kNone = 0;
inline constexpr int kBottomKingsReplaced = 1;  // kings at the bottom of piles swapped from the stock
inline constexpr int kRunsFromKing = 2;
inline constexpr int kDistinctRanks = 3;
inline constexpr int kRunsFromQueen = 4;
inline constexpr int kByRankFromTwo = 5;  // twos to kings on piles 1-12
inline constexpr int kByRankFromAce = 6;  // aces to kings on piles 1-13
inline constexpr int kBottomCardsToFoundations = 7;
inline constexpr int kAcesBlanked = 8;
inline constexpr int kOneSuitHighestRemoved = 9;  // a run of hearts; the pile of the highest emptied
inline constexpr int kOnePileEmptied = 10;        // a pile chosen at random emptied
inline constexpr int kOneOfEachRank = 11;
inline constexpr int kFixedSetOfCards = 12;
inline constexpr int kFoundationsFromDeck = 13;
inline constexpr int kOneSuitAceToNine = 14;
inline constexpr int kKingsBlankedNineSlots = 15;
inline constexpr int kNoQueensOrKings = 16;
inline constexpr int kCountingOut = 17;
inline constexpr int kSumGrid = 18;
inline constexpr int kSumDigits = 19;
}  // namespace deal_style

// Special game codes (kSpecialGameCode) that code outside the game kinds'
// table (engine/game_kinds.cpp) names; the table gives every code its kind.
namespace special_code {
inline constexpr int kNone = 0;
inline constexpr int kWasteFollowing = 2;    // a tableau top one rank from the waste's, not round the corner
inline constexpr int kCountedStock = 28;     // each stock turn calls the next rank
inline constexpr int kCourtPartners = 30;    // jacks and kings open foundations with their partners
inline constexpr int kAceAlonePerPile = 31;  // a top outranked in its suit is discarded, till aces stand alone
inline constexpr int kAceToKingTurns = 36;
inline constexpr int kMemoryOfTwins = 37;
inline constexpr int kTwinMatches = 38;
inline constexpr int kMemoryOfRanks = 39;
inline constexpr int kGapRowsInARing = 46;   // gap rows scored by their sequences, the rows one ring
inline constexpr int kNoDealOverSpaces = 51;  // no stock turn while a tableau pile is empty
inline constexpr int kCoveredRows = 53;      // five rows of eight, a card free by the empty places beside it
inline constexpr int kCoverASuit = 55;       // the row's tops of one suit covered from the stock
inline constexpr int kPokerSquares = 9;
inline constexpr int kFoundationHints = 10;   // each foundation shows the rank it takes next
inline constexpr int kWasteNeighbours = 12;   // a tableau top one rank from the waste's, round the corner
inline constexpr int kWasteFollowingRound = 15;
inline constexpr int kFourOfAKind = 29;       // four of a rank together on a pile leave
inline constexpr int kGapRowsOfRuns = 32;     // gap rows of suit runs from a two
inline constexpr int kBaseCardsInOrder = 34;  // the sliding grids scored by their cards in order
inline constexpr int kClock = 40;             // cards go to the pile their rank numbers
inline constexpr int kNineDownToOne = 43;
inline constexpr int kSequenceOf91 = 44;
inline constexpr int kDoubledFoundations = 50;
inline constexpr int kMiddleRowFixed = 54;    // the middle row only fills spaces
inline constexpr int kPokerSquaresToo = 59;
}  // namespace special_code
