#pragma once
// The games that remove cards in groups (rule::kSelectAndRemove not 0): a press toggles
// a card in the selection, which the first foundation holds; the game kind
// decides whether the card may join and when the group is complete, and a
// complete group leaves the table as one move.
#include <optional>
#include <vector>

#include "engine/table_geometry.h"

// The press of these games; true when cards moved or the stock acted.
bool PressSelectAndRemove(int button, const TableHit& hit);

// The kinds' own parts of the press (game_kinds.cpp gives each kind its own);
// `sel` is the selection with the new card last.

// What the selection takes.
bool TakesAnyCard(const std::vector<int>& sel, const TableHit& hit);
bool TakesTwoAtMost(const std::vector<int>& sel, const TableHit& hit);
// Two cards of a rank on neighbouring piles of a grid of five.
bool TakesNeighboursOfARank(const std::vector<int>& sel, const TableHit& hit);
// Two cards of a suit (no Ace) in one row or column of a grid of four.
bool TakesSuitPartnersInLine(const std::vector<int>& sel, const TableHit& hit);
bool TakesTwoInRow(const std::vector<int>& sel, const TableHit& hit);
// The same, but never the Queen or King of hearts.
bool TakesTwoInRowButTheRoyalCouple(const std::vector<int>& sel, const TableHit& hit);
bool TakesCardsInRow(const std::vector<int>& sel, const TableHit& hit);
// Court cards whose ranks add up to less than fourteen, with any numbers.
bool TakesCourtsUnderFourteen(const std::vector<int>& sel, const TableHit& hit);
bool TakesTableauPairOfARank(const std::vector<int>& sel, const TableHit& hit);
// Two numbers, or distinct Jack, Queen and King.
bool TakesElevensOrCourts(const std::vector<int>& sel, const TableHit& hit);
bool TakesTableauElevensOrCourts(const std::vector<int>& sel, const TableHit& hit);
// Two cards of a rank, tableau cards only from the top.
bool TakesTopPairOfARank(const std::vector<int>& sel, const TableHit& hit);
// Numbers (up to two where the sum is ten), or court cards of one rank.
bool TakesNumbersOrCourtsOfARank(const std::vector<int>& sel, const TableHit& hit);
// Up to three distinct numbers from two and one court card.
bool TakesTowardsEighteen(const std::vector<int>& sel, const TableHit& hit);
// Up to two numbers, or distinct ranks from ten to King.
bool TakesNinesOrTenToKing(const std::vector<int>& sel, const TableHit& hit);
// Two face-up cards of a rank two places apart in the rows of seven.
bool TakesRankPairTwoApartInRows(const std::vector<int>& sel, const TableHit& hit);
bool TakesRowMatchPair(const std::vector<int>& sel, const TableHit& hit);
bool TakesTableauCardsOfASuit(const std::vector<int>& sel, const TableHit& hit);
// Cards that start one of the first sixteen piles, two at most.
bool TakesPileStarters(const std::vector<int>& sel, const TableHit& hit);

// When the selection is complete.
bool IsRankSumComplete(const std::vector<int>& sel);
bool IsPairComplete(const std::vector<int>& sel);
bool IsNeverComplete(const std::vector<int>& sel);
// Cards in a row adding up to 10, 20 or 30 (court cards count ten).
bool IsDecadeInRowComplete(const std::vector<int>& sel);
bool IsRowMatchComplete(const std::vector<int>& sel);
// Cards in a row adding up to a multiple of seven.
bool IsSevensInRowComplete(const std::vector<int>& sel);
// Cards in a row whose numbers add up to their court cards' ranks.
bool IsCourtsMatchedByNumbersComplete(const std::vector<int>& sel);
// Two numbers making eleven, or Jack, Queen and King.
bool IsElevenOrCourtsComplete(const std::vector<int>& sel);
bool IsPairOfARankComplete(const std::vector<int>& sel);
// Four of a rank from ten up, or numbers making the rule's ten or fifteen.
bool IsTensOrCourtsComplete(const std::vector<int>& sel);
// An Ace alone, or three numbers making eighteen with one court card.
bool IsEighteenComplete(const std::vector<int>& sel);
// Numbers making nine, or ten, Jack, Queen and King.
bool IsNinesOrTenToKingComplete(const std::vector<int>& sel);

// How a complete group leaves the table.
void DiscardSelectionAndRefill();
void DiscardSelectionOnly();
void ApplySelectedRowMatch();

// What a selection does once it took a card.
// Two piles' starters change places (true once two are selected).
std::optional<bool> ExchangeSelectedPair(const std::vector<int>& sel);
// The tableau fills from the stock and the won test runs (false: never complete).
std::optional<bool> FillTableauAndTestWon(const std::vector<int>& sel);

// Presses on the stock (true when they acted).
bool PressStockClosesUpAndRefills(const TableHit& hit);
bool PressStockDealsToTableaus(const TableHit& hit);
bool PressStockDropsSelectionAndDeals(const TableHit& hit);
// Off the tableau and the waste with the waste empty: the stock turns a card.
bool PressBesideTableauTurnsStock(const TableHit& hit);
