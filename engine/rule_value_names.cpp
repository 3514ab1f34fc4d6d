#include "engine/rule_value_names.h"

#include <cctype>
#include <span>

#include "engine/rule_words.h"

namespace {

struct RuleValueEntry {
  int value;
  const char* constant;  // the constant's own name, "kAlternateColours"
};

#define QB_VALUE(set, constant) \
  RuleValueEntry { set::constant, #constant }

constexpr RuleValueEntry k_run_rule[] = {
    QB_VALUE(run_rule, kAnyRun),
    QB_VALUE(run_rule, kFollowsBuilding),
    QB_VALUE(run_rule, kFollowsBuildingInSuit),
};
constexpr RuleValueEntry k_build_rule[] = {
    QB_VALUE(build_rule, kInSuit),
    QB_VALUE(build_rule, kInColour),
    QB_VALUE(build_rule, kAnySuit),
    QB_VALUE(build_rule, kAlternateColours),
    QB_VALUE(build_rule, kTakesNothing),
    QB_VALUE(build_rule, kKindsStepFoundation),
    QB_VALUE(build_rule, kSpacesOnly),
    QB_VALUE(build_rule, kSpaceWhileStockEmpty),
    QB_VALUE(build_rule, kAnySuitAlso),
    QB_VALUE(build_rule, kInSuitNoQueenOnKingOrJack),
    QB_VALUE(build_rule, kEmptyTakesQueen),
    QB_VALUE(build_rule, kTakesAnything),
    QB_VALUE(build_rule, kAnySuitToo),
    QB_VALUE(build_rule, kStepTwoAnySuit),
    QB_VALUE(build_rule, kStepThreeAnySuit),
    QB_VALUE(build_rule, kStepFourAnySuit),
    QB_VALUE(build_rule, kNotFromTableau),
    QB_VALUE(build_rule, kFromTableauOnlyToSpace),
    QB_VALUE(build_rule, kNotFromTableauOrReserve),
    QB_VALUE(build_rule, kUpAnySuitAceOnKing),
    QB_VALUE(build_rule, kNotInOwnSuit),
    QB_VALUE(build_rule, kBelowATableauTop),
    QB_VALUE(build_rule, kUpInSuitWhileWasteEmpty),
    QB_VALUE(build_rule, kInSuitNoQueenKingPair),
    QB_VALUE(build_rule, kStepTwoInSuit),
    QB_VALUE(build_rule, kNeighbourShortPile),
    QB_VALUE(build_rule, kAlternateColoursNotFromFoundationOrReserve),
    QB_VALUE(build_rule, kNeighbourAnySuitNoWrap),
    QB_VALUE(build_rule, kUpThenDownInSuit),
    QB_VALUE(build_rule, kTwoWayInSuitByTopCards),
    QB_VALUE(build_rule, kDownInSuitNotOnAce),
    QB_VALUE(build_rule, kUpInSuitNotOnKing),
    QB_VALUE(build_rule, kNotFromTableauBelowTwo),
    QB_VALUE(build_rule, kDownAnySuitSingleCards),
    QB_VALUE(build_rule, kNeighbourAnySuit),
    QB_VALUE(build_rule, kDownAnySuitFilledInOrder),
    QB_VALUE(build_rule, kDoublingRank),
    QB_VALUE(build_rule, kKingRow),
    QB_VALUE(build_rule, kUpAnySuitNoQueenOrKing),
    QB_VALUE(build_rule, kRankOfStockDeal),
    QB_VALUE(build_rule, kStepTwoInSuitDistinctStart),
    QB_VALUE(build_rule, kUpInSuitKingAfterPartner),
    QB_VALUE(build_rule, kStepTwoUpInSuit),
    QB_VALUE(build_rule, kUpAnySuitNoKing),
    QB_VALUE(build_rule, kKingRowDown),
    QB_VALUE(build_rule, kUpBesidePile),
    QB_VALUE(build_rule, kDownBesidePile),
    QB_VALUE(build_rule, kQueenRow),
    QB_VALUE(build_rule, kUpWhilePileHolds),
    QB_VALUE(build_rule, kDownWhilePileHolds),
    QB_VALUE(build_rule, kUpBySuitOfPile),
    QB_VALUE(build_rule, kDownBySuitOfPile),
    QB_VALUE(build_rule, kUpAnySuitAfterFirstComplete),
    QB_VALUE(build_rule, kDownAnySuitSpaceFromStock),
    QB_VALUE(build_rule, kUpInColourWasteFirst),
    QB_VALUE(build_rule, kSameRankFromLaterPile),
    QB_VALUE(build_rule, kNeighbourOnceStockEmpty),
    QB_VALUE(build_rule, kTwoColourFoundation),
    QB_VALUE(build_rule, kNeighbourInSuitNoWrap),
    QB_VALUE(build_rule, kStepTwoInSuitWrapping),
    QB_VALUE(build_rule, kKindsOwnFoundation),
    QB_VALUE(build_rule, kInSuitSidesFirstPass),
    QB_VALUE(build_rule, kTwoColourFoundationToo),
    QB_VALUE(build_rule, kKindsSpaceTest),
    QB_VALUE(build_rule, kNeighbourAnySuitNoSpace),
    QB_VALUE(build_rule, kSpaceTakesAny),
    QB_VALUE(build_rule, kGridNeighbourIntoGap),
    QB_VALUE(build_rule, kJumpIntoSpace),
    QB_VALUE(build_rule, kJokerFoundation),
    QB_VALUE(build_rule, kRankOfPileNumber),
    QB_VALUE(build_rule, kJokerFoundationJokerStarts),
    QB_VALUE(build_rule, kLowerRankAnySuit),
    QB_VALUE(build_rule, kFourOfEachRank),
    QB_VALUE(build_rule, kUpInSuitAceOnKing),
    QB_VALUE(build_rule, kReserveCompletesFoundation),
    QB_VALUE(build_rule, kNeighbourInSuitNotFromTableau),
    QB_VALUE(build_rule, kReserveNeighbourInSuit),
    QB_VALUE(build_rule, kInSuitOnceStockEmpty),
    QB_VALUE(build_rule, kDownClosedAtOwnNumber),
    QB_VALUE(build_rule, kUpInSuitCycle),
    QB_VALUE(build_rule, kDownInSuitCycle),
    QB_VALUE(build_rule, kCommonStepOneOrTwo),
    QB_VALUE(build_rule, kAcesOnly),
    QB_VALUE(build_rule, kStepThreeFromOwnStart),
    QB_VALUE(build_rule, kReserveFedTableau),
    QB_VALUE(build_rule, kReserveFedFoundation),
    QB_VALUE(build_rule, kInSuitDistinctStart),
    QB_VALUE(build_rule, kPartnerStep),
    QB_VALUE(build_rule, kUpInSuitSevenOnAce),
    QB_VALUE(build_rule, kFromFirstEightPiles),
    QB_VALUE(build_rule, kRowFedFromBelow),
    QB_VALUE(build_rule, kRowOfTenFromEnds),
    QB_VALUE(build_rule, kDirectionSetByPlay),
    QB_VALUE(build_rule, kUpInSuitClosedAtPileNumber),
    QB_VALUE(build_rule, kDownInSuitOnTableau),
    QB_VALUE(build_rule, kStepTwoInSuitFromStart),
    QB_VALUE(build_rule, kNeighbourInSuitOnceStockEmpty),
    QB_VALUE(build_rule, kOpenGridToFoundation),
    QB_VALUE(build_rule, kSevenAfterAce),
    QB_VALUE(build_rule, kInSuitNotFromSecondRow),
    QB_VALUE(build_rule, kNeighbourInSuitFirstRow),
    QB_VALUE(build_rule, kKindsGridPlacement),
    QB_VALUE(build_rule, kFoundationFedByTwoRows),
    QB_VALUE(build_rule, kTableauFedByTwoRows),
    QB_VALUE(build_rule, kNeighbourFromAdjacent),
    QB_VALUE(build_rule, kUpFromUncoveredPiles),
    QB_VALUE(build_rule, kUpAfterPreviousComplete),
};
constexpr RuleValueEntry k_start_code[] = {
    QB_VALUE(start_code, kOpenStartRank),
    QB_VALUE(start_code, kAnyCard),
    QB_VALUE(start_code, kNothing),
    QB_VALUE(start_code, kBalancedAces),
    QB_VALUE(start_code, kCompletedRunsFromKing),
    QB_VALUE(start_code, kCompletedRunsInSuit),
    QB_VALUE(start_code, kBalancedKingsOfDistinctSuits),
    QB_VALUE(start_code, kBalancedAcesOfDistinctSuits),
    QB_VALUE(start_code, kSingleCard),
    QB_VALUE(start_code, kFromStockOrWaste),
    QB_VALUE(start_code, kNotFromTableau),
    QB_VALUE(start_code, kBalancedTwosOfDistinctSuits),
    QB_VALUE(start_code, kBelowFirstFoundation),
    QB_VALUE(start_code, kRankOfStartedFoundations),
    QB_VALUE(start_code, kRankOfStartedOrFromReserve),
    QB_VALUE(start_code, kUnmarked),
    QB_VALUE(start_code, kCompletedRunsFromAce),
    QB_VALUE(start_code, kReserveThenWaste),
    QB_VALUE(start_code, kCompletedRunsToAce),
};
constexpr RuleValueEntry k_build_direction[] = {
    QB_VALUE(build_direction, kDown),
    QB_VALUE(build_direction, kUp),
    QB_VALUE(build_direction, kEitherWay),
};
constexpr RuleValueEntry k_tableau_wrap[] = {
    QB_VALUE(tableau_wrap, kStopsAtBase),
    QB_VALUE(tableau_wrap, kWraps),
    QB_VALUE(tableau_wrap, kTurnsAtEnds),
};
constexpr RuleValueEntry k_stock_first[] = {
    QB_VALUE(stock_first, kNone),
    QB_VALUE(stock_first, kBeforeFoundationMoves),
    QB_VALUE(stock_first, kDealsToNextPile),
    QB_VALUE(stock_first, kDealsToNextPileAnyOrder),
};
constexpr RuleValueEntry k_fan_mode[] = {
    QB_VALUE(fan_mode, kDown),         QB_VALUE(fan_mode, kRight),     QB_VALUE(fan_mode, kDownTopOnly),
    QB_VALUE(fan_mode, kSideBySide),   QB_VALUE(fan_mode, kSquared),   QB_VALUE(fan_mode, kRightByOwnStep),
    QB_VALUE(fan_mode, kBelowPileTop), QB_VALUE(fan_mode, kGrid),      QB_VALUE(fan_mode, kSlotsSideBySide),
    QB_VALUE(fan_mode, kLeft),         QB_VALUE(fan_mode, kPerColumn), QB_VALUE(fan_mode, kDownWithGaps),
};
constexpr RuleValueEntry k_deal_mode[] = {
    QB_VALUE(deal_mode, kNotDealt),          QB_VALUE(deal_mode, kFaceUp),
    QB_VALUE(deal_mode, kOnlyWithoutSpaces), QB_VALUE(deal_mode, kReserveFaceDown),
    QB_VALUE(deal_mode, kTableauFaceDown),   QB_VALUE(deal_mode, kWhileTableauPileHolds),
    QB_VALUE(deal_mode, kLeftOutOfShortDeal),
};
constexpr RuleValueEntry k_fill_rule[] = {
    QB_VALUE(fill_rule, kNone),
    QB_VALUE(fill_rule, kFromFirstReserve),
    QB_VALUE(fill_rule, kFromWasteThenStock),
    QB_VALUE(fill_rule, kFromStockThenWaste),
    QB_VALUE(fill_rule, kFromWasteBeforeFirstUndo),
    QB_VALUE(fill_rule, kThreeFromWaste),
    QB_VALUE(fill_rule, kRowEndsFromWaste),
    QB_VALUE(fill_rule, kFromStockPastTen),
    QB_VALUE(fill_rule, kWasteThenStockWithReserves),
    QB_VALUE(fill_rule, kFourFromStock),
    QB_VALUE(fill_rule, kFromWasteOnceReservesEmpty),
    QB_VALUE(fill_rule, kFourthRowOfEight),
    QB_VALUE(fill_rule, kFourFromWasteThenStock),
    QB_VALUE(fill_rule, kReservesFromStock),
    QB_VALUE(fill_rule, kFromMiddleRow),
    QB_VALUE(fill_rule, kOnFirstFoundationMatches),
    QB_VALUE(fill_rule, kGapsFromStock),
    QB_VALUE(fill_rule, kAllButOneFromStock),
};
constexpr RuleValueEntry k_redeal_method[] = {
    QB_VALUE(redeal_method, kNone),
    QB_VALUE(redeal_method, kMixAndFillToCount),
    QB_VALUE(redeal_method, kMixRoundRobin),
    QB_VALUE(redeal_method, kMixRoundRobinToo),
    QB_VALUE(redeal_method, kOntoStock),
    QB_VALUE(redeal_method, kOntoStockToo),
    QB_VALUE(redeal_method, kMixWithWasteAcesOut),
    QB_VALUE(redeal_method, kRotatePiles),
    QB_VALUE(redeal_method, kRowsWithGaps),
    QB_VALUE(redeal_method, kGridInner),
    QB_VALUE(redeal_method, kMixWithReservesOntoStock),
    QB_VALUE(redeal_method, kFromLastPileOntoStock),
    QB_VALUE(redeal_method, kFromLastPileDealtBack),
    QB_VALUE(redeal_method, kSowNextPile),
    QB_VALUE(redeal_method, kByLayersOntoStock),
    QB_VALUE(redeal_method, kClock),
    QB_VALUE(redeal_method, kGatherInOrder),
};
constexpr RuleValueEntry k_pick_up_rule[] = {
    QB_VALUE(pick_up_rule, kAnyRun),
    QB_VALUE(pick_up_rule, kByFreeCellsAndSpaces),
    QB_VALUE(pick_up_rule, kByFreeCellsOrSpaces),
    QB_VALUE(pick_up_rule, kSingleOrKingRun),
    QB_VALUE(pick_up_rule, kSingleOrWholePile),
    QB_VALUE(pick_up_rule, kFreeGridCard),
    QB_VALUE(pick_up_rule, kAtGapEdge),
};
constexpr RuleValueEntry k_reserve_pick_up[] = {
    QB_VALUE(reserve_pick_up, kAnyCard),
    QB_VALUE(reserve_pick_up, kOnceFollowingReservesEmpty),
    QB_VALUE(reserve_pick_up, kFreeGridCard),
};
constexpr RuleValueEntry k_foundation_pick_up[] = {
    QB_VALUE(foundation_pick_up, kNever),
    QB_VALUE(foundation_pick_up, kAny),
    QB_VALUE(foundation_pick_up, kFromTwoCards),
    QB_VALUE(foundation_pick_up, kJokersOnly),
};
constexpr RuleValueEntry k_visible_stock_drop[] = {
    QB_VALUE(visible_stock_drop, kNeighbourInSuit),
};
constexpr RuleValueEntry k_visible_stock_layout[] = {
    QB_VALUE(visible_stock_layout, kNoDropTarget),
};
constexpr RuleValueEntry k_select_and_remove[] = {
    QB_VALUE(select_and_remove, kNone),
    QB_VALUE(select_and_remove, kPairsMakingTen),
    QB_VALUE(select_and_remove, kMakingFifteen),
};
constexpr RuleValueEntry k_deck_variant[] = {
    QB_VALUE(deck_variant, kFull),
    QB_VALUE(deck_variant, kWithoutTwoToSix),
    QB_VALUE(deck_variant, kWithoutTwoToSixOrKings),
};
constexpr RuleValueEntry k_deck_size[] = {
    QB_VALUE(deck_size, kOneDeck),
    QB_VALUE(deck_size, kTwoDecks),
};
constexpr RuleValueEntry k_stock_piles[] = {
    QB_VALUE(stock_piles, kNone),
    QB_VALUE(stock_piles, kStockOnly),
    QB_VALUE(stock_piles, kStockAndWaste),
};
constexpr RuleValueEntry k_reserve_rule[] = {
    QB_VALUE(reserve_rule, kTakesNothing),        QB_VALUE(reserve_rule, kKingsToThree),
    QB_VALUE(reserve_rule, kPictureOnEmpty),      QB_VALUE(reserve_rule, kTakesAnything),
    QB_VALUE(reserve_rule, kSinglesToFive),       QB_VALUE(reserve_rule, kNeighbourInSuit),
    QB_VALUE(reserve_rule, kFromWaste),           QB_VALUE(reserve_rule, kJackOnEmpty),
    QB_VALUE(reserve_rule, kQueenOnEmpty),        QB_VALUE(reserve_rule, kKingOnEmpty),
    QB_VALUE(reserve_rule, kFreeGridCardOnEmpty), QB_VALUE(reserve_rule, kAcesAlternating),
};
constexpr RuleValueEntry k_foundation_start_style[] = {
    QB_VALUE(foundation_start_style, kNone),
    QB_VALUE(foundation_start_style, kRankOfFirstCard),
    QB_VALUE(foundation_start_style, kOneCardEach),
    QB_VALUE(foundation_start_style, kAboveReserveBottom),
    QB_VALUE(foundation_start_style, kFirstRankAndRankAbove),
    QB_VALUE(foundation_start_style, kPlacedByFirstRank),
    QB_VALUE(foundation_start_style, kEachBelowTheLast),
};
constexpr RuleValueEntry k_start_card[] = {
    QB_VALUE(start_card, kNone),
    QB_VALUE(start_card, kFirstCard),
    QB_VALUE(start_card, kFirstOfAnotherSuit),
    QB_VALUE(start_card, kFirstOfAnotherRank),
    QB_VALUE(start_card, kFollowingFirstCard),
    QB_VALUE(start_card, kBaseOfFirstFoundation),
    QB_VALUE(start_card, kAceOfSuit),
    QB_VALUE(start_card, kAceOfSuitByPile),
    QB_VALUE(start_card, kKingsThenAces),
    QB_VALUE(start_card, kAcesUpFromStock),
    QB_VALUE(start_card, kTwosToNines),
};
constexpr RuleValueEntry k_deal_style[] = {
    QB_VALUE(deal_style, kNone),
    QB_VALUE(deal_style, kBottomKingsReplaced),
    QB_VALUE(deal_style, kRunsFromKing),
    QB_VALUE(deal_style, kDistinctRanks),
    QB_VALUE(deal_style, kRunsFromQueen),
    QB_VALUE(deal_style, kByRankFromTwo),
    QB_VALUE(deal_style, kByRankFromAce),
    QB_VALUE(deal_style, kBottomCardsToFoundations),
    QB_VALUE(deal_style, kAcesBlanked),
    QB_VALUE(deal_style, kOneSuitHighestRemoved),
    QB_VALUE(deal_style, kOnePileEmptied),
    QB_VALUE(deal_style, kOneOfEachRank),
    QB_VALUE(deal_style, kFixedSetOfCards),
    QB_VALUE(deal_style, kFoundationsFromDeck),
    QB_VALUE(deal_style, kOneSuitAceToNine),
    QB_VALUE(deal_style, kKingsBlankedNineSlots),
    QB_VALUE(deal_style, kNoQueensOrKings),
    QB_VALUE(deal_style, kCountingOut),
    QB_VALUE(deal_style, kSumGrid),
    QB_VALUE(deal_style, kSumDigits),
};
constexpr RuleValueEntry k_tableau_placement[] = {
    QB_VALUE(tableau_placement, kEvenlySpacedColumns),
    QB_VALUE(tableau_placement, kCentredColumns),
    QB_VALUE(tableau_placement, kColumnsBesideStock),
    QB_VALUE(tableau_placement, kLinesFromLeftEdge),
    QB_VALUE(tableau_placement, kRowPastStock),
    QB_VALUE(tableau_placement, kLinesInFourRows),
    QB_VALUE(tableau_placement, kCross),
    QB_VALUE(tableau_placement, kClockRing),
    QB_VALUE(tableau_placement, kTwoRowsOfFive),
    QB_VALUE(tableau_placement, kFiveByFiveSquare),
    QB_VALUE(tableau_placement, kTwoWingsOfFourRows),
    QB_VALUE(tableau_placement, kFiveByFiveSquareRightOfDeck),
    QB_VALUE(tableau_placement, kTwoRowsOfNineFans),
    QB_VALUE(tableau_placement, kLineOfNineUnderFoundations),
    QB_VALUE(tableau_placement, kFansInRowsOfFive),
    QB_VALUE(tableau_placement, kGuidesAndFoundationsInTwoRows),
    QB_VALUE(tableau_placement, kFansInLinesOfFive),
    QB_VALUE(tableau_placement, kRowsOfFiveFiveAndThree),
    QB_VALUE(tableau_placement, kThreeByThreeBetweenStockAndWaste),
    QB_VALUE(tableau_placement, kThreeByFourBetweenStockAndWaste),
    QB_VALUE(tableau_placement, kStockOverOneColumn),
    QB_VALUE(tableau_placement, kSquareBetweenFoundationColumns),
    QB_VALUE(tableau_placement, kFourRowsWasteBelow),
    QB_VALUE(tableau_placement, kThreeByThreeSquare),
    QB_VALUE(tableau_placement, kFiveByFiveCentred),
    QB_VALUE(tableau_placement, kFourRowsOfSixWasteBeside),
    QB_VALUE(tableau_placement, kFiveRowsWasteBeside),
    QB_VALUE(tableau_placement, kThreeRowsOfFourWasteBeside),
    QB_VALUE(tableau_placement, kThreeByFourKingsBeside),
    QB_VALUE(tableau_placement, kFourByFourStockBeside),
    QB_VALUE(tableau_placement, kSixRowsInOneColumn),
    QB_VALUE(tableau_placement, kPilesUnderFoundationLine),
    QB_VALUE(tableau_placement, kTwoRowsOfTenUnderStock),
    QB_VALUE(tableau_placement, kThreeRowsOfEightReservesBelow),
    QB_VALUE(tableau_placement, kWheel),
    QB_VALUE(tableau_placement, kFiveRowsOfEightUnderTopRow),
    QB_VALUE(tableau_placement, kThreeRowsOfEightFoundationsBelow),
    QB_VALUE(tableau_placement, kRowsOfSevenFansUnderFoundations),
    QB_VALUE(tableau_placement, kFourByFourSquare),
    QB_VALUE(tableau_placement, kTwoLinesOfFiveUnderCells),
    QB_VALUE(tableau_placement, kMarkedSixthColumn),
};
constexpr RuleValueEntry k_special_code[] = {
    QB_VALUE(special_code, kNone),
    QB_VALUE(special_code, kTensOrCourts),
    QB_VALUE(special_code, kWasteFollowing),
    QB_VALUE(special_code, kPairingTableauTops),
    QB_VALUE(special_code, kPairingWithStock),
    QB_VALUE(special_code, kTwoAtMost),
    QB_VALUE(special_code, kGridPairs),
    QB_VALUE(special_code, kPokerSquares),
    QB_VALUE(special_code, kFoundationHints),
    QB_VALUE(special_code, kAcesOfReserveAndWaste),
    QB_VALUE(special_code, kWasteRankNeighbours),
    QB_VALUE(special_code, kTopPairs),
    QB_VALUE(special_code, kWasteFollowingRoundTheCorner),
    QB_VALUE(special_code, kTopPairsFromAnyPile),
    QB_VALUE(special_code, kElevens),
    QB_VALUE(special_code, kEighteens),
    QB_VALUE(special_code, kRowSlots),
    QB_VALUE(special_code, kDecade),
    QB_VALUE(special_code, kFourOnFirstPile),
    QB_VALUE(special_code, kRoyalCouple),
    QB_VALUE(special_code, kWasteGroupsOfTwenty),
    QB_VALUE(special_code, kNines),
    QB_VALUE(special_code, kTableauPairs),
    QB_VALUE(special_code, kTableauElevens),
    QB_VALUE(special_code, kOneCardPerPile),
    QB_VALUE(special_code, kCountedStock),
    QB_VALUE(special_code, kFourOfAKind),
    QB_VALUE(special_code, kCourtPartners),
    QB_VALUE(special_code, kAceAlonePerPile),
    QB_VALUE(special_code, kGapRowsOfSuitRuns),
    QB_VALUE(special_code, kPairingAnyButton),
    QB_VALUE(special_code, kBaseCardsInOrder),
    QB_VALUE(special_code, kDiscardedCards),
    QB_VALUE(special_code, kAceToKingTurns),
    QB_VALUE(special_code, kMemoryOfTwins),
    QB_VALUE(special_code, kTwinMatches),
    QB_VALUE(special_code, kMemoryOfRanks),
    QB_VALUE(special_code, kFaceDownCardsFixed),
    QB_VALUE(special_code, kEmptiedFoundations),
    QB_VALUE(special_code, kRankSteps),
    QB_VALUE(special_code, kNineDownToOne),
    QB_VALUE(special_code, kSumOfNinetyOne),
    QB_VALUE(special_code, kFourPilesLeft),
    QB_VALUE(special_code, kGapRowsInARing),
    QB_VALUE(special_code, kRowsOfSeven),
    QB_VALUE(special_code, kOneCardLeft),
    QB_VALUE(special_code, kSpacesFilledBeforeDeal),
    QB_VALUE(special_code, kDoubledFoundations),
    QB_VALUE(special_code, kNoDealOverSpaces),
    QB_VALUE(special_code, kEightInReserve),
    QB_VALUE(special_code, kCoveredRows),
    QB_VALUE(special_code, kMiddleRowFixed),
    QB_VALUE(special_code, kCoverASuit),
    QB_VALUE(special_code, kKingsFromStock),
    QB_VALUE(special_code, kGridRowSums),
    QB_VALUE(special_code, kFiveFoundationSum),
    QB_VALUE(special_code, kPokerSquaresToo),
    QB_VALUE(special_code, kSecondRowBeforeDeal),
};
constexpr RuleValueEntry k_playing_time[] = {
    QB_VALUE(playing_time, kLong),
    QB_VALUE(playing_time, kMedium),
    QB_VALUE(playing_time, kQuick),
};
constexpr RuleValueEntry k_difficulty_level[] = {
    QB_VALUE(difficulty_level, kEasy),
    QB_VALUE(difficulty_level, kMedium),
    QB_VALUE(difficulty_level, kHard),
};
constexpr RuleValueEntry k_skill_or_chance[] = {
    QB_VALUE(skill_or_chance, kDifficult),  QB_VALUE(skill_or_chance, kMostlySkill),
    QB_VALUE(skill_or_chance, kModerate),   QB_VALUE(skill_or_chance, kMostlyChance),
    QB_VALUE(skill_or_chance, kChanceOnly),
};
constexpr RuleValueEntry k_winning_chance[] = {
    QB_VALUE(winning_chance, kVeryHigh), QB_VALUE(winning_chance, kHigh),    QB_VALUE(winning_chance, kMedium),
    QB_VALUE(winning_chance, kLow),      QB_VALUE(winning_chance, kVeryLow),
};
constexpr RuleValueEntry k_screen_needed[] = {
    QB_VALUE(screen_needed, kAnyWidth),
    QB_VALUE(screen_needed, kWidth800),
    QB_VALUE(screen_needed, kWidth1024),
};

#undef QB_VALUE

// The value set of each word, by the first word of its group and the group's size.
struct WordValueSet {
  int first;
  int count;
  std::span<const RuleValueEntry> names;
};

const WordValueSet kWordValueSets[] = {
    {rule::kRunRule, 1, k_run_rule},
    {rule::kFoundationMethod, rule::kFoundationSlots, k_build_rule},
    {rule::kTableauMethod, rule::kTableauSlots, k_build_rule},
    {rule::kFoundationBase, rule::kFoundationSlots, k_start_code},
    {rule::kTableauEmptyFiller, rule::kTableauSlots, k_start_code},
    {rule::kFoundationDirection, rule::kFoundationSlots, k_build_direction},
    {rule::kTableauDirection, rule::kTableauSlots, k_build_direction},
    {rule::kTableauWrap, rule::kTableauSlots, k_tableau_wrap},
    {rule::kStockFirst, 1, k_stock_first},
    {rule::kTableauFanMode, 1, k_fan_mode},
    {rule::kFoundationFanMode, 1, k_fan_mode},
    {rule::kReserveFanMode, 1, k_fan_mode},
    {rule::kTableauDealMode, rule::kTableauSlots, k_deal_mode},
    {rule::kReserveDealMode, rule::kReserveSlots, k_deal_mode},
    {rule::kAutoFillRule, 1, k_fill_rule},
    {rule::kRedealWhenStockEmpty, 1, k_redeal_method},
    {rule::kPickUpRule, 1, k_pick_up_rule},
    {rule::kReservePickUpRule, 1, k_reserve_pick_up},
    {rule::kFoundationPickUp, 1, k_foundation_pick_up},
    {rule::kVisibleStockDrop, 1, k_visible_stock_drop},
    {rule::kVisibleStockLayout, 1, k_visible_stock_layout},
    {rule::kSelectAndRemove, 1, k_select_and_remove},
    {rule::kDeckVariant, 1, k_deck_variant},
    {rule::kDeckSize, 1, k_deck_size},
    {rule::kStockPileCount, 1, k_stock_piles},
    {rule::kReserveRule, rule::kReserveSlots, k_reserve_rule},
    {rule::kFoundationStartStyle, 1, k_foundation_start_style},
    {rule::kFoundationStartCard, rule::kFoundationSlots, k_start_card},
    {rule::kDealStyle, 1, k_deal_style},
    {rule::kTableauPlacement, 1, k_tableau_placement},
    {rule::kSpecialGameCode, 1, k_special_code},
    {rule::kGameTime, 1, k_playing_time},
    {rule::kDifficulty, 1, k_difficulty_level},
    {rule::kSkill, 1, k_skill_or_chance},
    {rule::kChanceOfWinning, 1, k_winning_chance},
    {rule::kScreenNeeded, 1, k_screen_needed},
};

std::span<const RuleValueEntry> NamesOfWord(int word) {
  for (const WordValueSet& set : kWordValueSets) {
    if (word >= set.first && word < set.first + set.count) return set.names;
  }
  return {};
}

}  // namespace

// "kAlternateColours" -> "alternate_colours".
std::string WrittenNameOfConstant(std::string_view constant) {
  std::string name;
  for (const char c : constant.substr(1)) {
    const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
    if (upper && !name.empty()) name += '_';
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return name;
}

std::string RuleValueName(int word, int value) {
  for (const RuleValueEntry& entry : NamesOfWord(word)) {
    if (entry.value == value) return WrittenNameOfConstant(entry.constant);
  }
  return "";
}

std::optional<int> RuleValueByName(int word, std::string_view name) {
  for (const RuleValueEntry& entry : NamesOfWord(word)) {
    if (WrittenNameOfConstant(entry.constant) == name) return entry.value;
  }
  return std::nullopt;
}
