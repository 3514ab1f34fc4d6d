#pragma once
// The score of the game in progress (settings field 122/6, decimal text)
// under the scoring mode of field 120/2; "01" is the one mode the program
// plays, any other scores nothing.

// The table's score by the rules: a start value by the deck variant, then
// five points a card on the foundations and on the discard pile.
int ComputeCardScore();
// Five points a card added to the running score (nothing for the game kinds
// of special code 9 and 59), stored and shown.
void AddScore(int cards);
// Stores and shows a score.
void SetScore(int score);
int CurrentScore();
