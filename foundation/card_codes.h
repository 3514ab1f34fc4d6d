#pragma once
// Card codes: 1..52 the first deck, 53..104 the second, each in blocks of 13
// (hearts, diamonds, clubs, spades; ace to king); 105..108 are jokers. In
// text a card is three zero-padded digits ("007"), and a pile is the
// concatenation of such groups. Codes below 1 are "no card".
#include <string>
#include <string_view>

inline constexpr int kFirstJokerCode = 105;
inline constexpr int kLastCardCode = 108;
inline constexpr int kJokerRank = 100;
// An empty slot ("000"): a place holder that keeps the places of a pile's other cards.
inline constexpr int kEmptySlotCode = 0;
// The characters one card takes in a pile string.
inline constexpr int kCardTextWidth = 3;

namespace card_codes_detail {
// A code outside 0..999, as IntToStrZero writes it.
std::string OutOfRangeCodeText(int code);
}  // namespace card_codes_detail

// A card as a pile string writes it: three zero-padded digits ("007").
// Inline: a deal writes every card of its deck this way, and a call per
// card (with the string it returns moved into the deck) was a tenth of the
// deck's order.
inline std::string CardCodeText(int code) {
  static_assert(kCardTextWidth == 3);
  if (code < 0 || code > 999) return card_codes_detail::OutOfRangeCodeText(code);
  return {static_cast<char>('0' + code / 100), static_cast<char>('0' + code / 10 % 10), static_cast<char>('0' + code % 10)};
}

// 0 hearts, 1 diamonds, 2 clubs, 3 spades; -1 for jokers and codes below 1.
int CardSuit(int code);
// 1..13; 100 for a joker; -1 above 108; 0 for codes below 1 (no card).
int CardRank(int code);
// Hearts and diamonds of either deck.
bool IsRedCard(int code);
// Jacks, queens and kings of either deck.
bool IsFaceCard(int code);
bool IsJoker(int code);
// Index 0..51 of the face picture (both decks share them), 52 for a joker;
// -1 for codes below 1.
int CardImageIndex(int code);
// "A", "J", "Q", "K", "" for 0, else the number ("10").
std::string RankLetter(int rank);
// 1 wraps to 13 and 13 to 1.
int PrevRankWrap(int rank);
int NextRankWrap(int rank);
// False when two cards of the pile string share a rank 1..13; jokers and
// a trailing partial group are ignored.
bool AreRanksDistinct(std::string_view pile);
// True when a 3-digit group of the pile has the value of `card` ("007").
bool PileContainsCard(std::string_view card, std::string_view pile);
