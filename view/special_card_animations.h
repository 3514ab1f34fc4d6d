#pragma once
// Card animations of the memory and row games: cards turned face down one
// after another, the twins laid out by the timed step, the matches revealed,
// a whole pile moved onto another and the foundation cards flipped. Each
// changes the piles through the engine and draws on the window and the back
// buffer alike.
#include <functional>
#include <utility>
#include <vector>

#include "engine/pile_ref.h"

// Every face-up tableau card turned face down, 200 ms apart; one more miss.
void TurnTableauCardsFaceDown();
// A face-down card of a tableau pile, just turned face up, drawn where it
// lies on the window and the back buffer; with a card shadow it shows
// lifted by the shadow less 2 pixels and settles in place. False, drawing
// nothing, for a card that is not on that tableau pile.
bool ShowTableauCardTurnedUp(int card, const PileRef& pile);
// Cards already turned face down ((tableau pile, place) in table order)
// drawn as backs one after another, each 200 ms after the one before and the
// first 200 ms after the call, so that the cards that missed are seen.
void ShowTableauCardsTurnedBack(const std::vector<std::pair<int, int>>& turned);
// The memory game's timed step: an undo step, then the twins of the
// foundation cards laid face up on empty tableau piles, shown 200 ms apart.
void AnimateDeal();
// Twins already laid ((tableau pile, code) in order) shown 200 ms apart.
void ShowLaidTwins(const std::vector<std::pair<int, int>>& laid);
// The twin matches (see engine/memory_matches.h), each highlighted when asked.
int CountTwinMatches(bool highlight);
// Once tableau piles 1-10 are filled: the foundation cards turned up, the
// matches highlighted and counted, the game's state checked and the game
// ended through `finishGame`; a game it does not end leaves the bare table.
void RevealTwinMatches(const std::function<bool()>& finishGame);
// Every card of tableau pile `from` (index), bottom first, flies onto pile
// `to`; the emptied pile shows its marker.
void MovePileOntoPile(int from, int to);
// Every foundation card face down (backs drawn 200 ms apart) or face up.
void FlipFoundationCards(bool faceDown);
