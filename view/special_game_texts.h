#pragma once
// Texts that a few game kinds lay over the table (the target sum of the
// five-card sum game, the row sums of the grid sum game, what a joker on a
// foundation stands for), and the random appearance of a new deal. Texts go
// on white boxes, on the window and the back buffer alike.
#include <QRect>
#include <string>

// "Select the 5 cards whose sum is: " and the target, above foundations 0-4.
void DrawTargetSumText();
// "Sum = " and the row's sum right of each of the four rows of the grid,
// and "+" between the piles of a row.
void DrawRowSums();
// A box 14 pixels wide in the gap right of tableau pile `pile`, with `text`.
void DrawGapSign(const std::string& text, int pile);
// What the joker on the first foundation holding one stands for; nothing
// when the foundations are as the last label found them (state::kCardFaceTextKey).
void DrawCardFaceText();
// The label over foundation `foundation`: "Joker = " and the rank, with the
// suit's picture; a rank outside 1-13 clears the label.
void DrawJokerValueLabel(int foundation, int y, int suit, int key, int rank);

// The labels of the game kind over the table (engine/table_labels.h): the
// waste's group counter, next-rank hints, pile numbers, completed counters.
void DrawSpecialTableLabels();

// A text centred in a white box (window coordinates), on both targets.
void DrawTableText(const QRect& box, const std::string& text);
// The box's area painted with the background again, on both targets.
void ClearTableArea(const QRect& box);

// At a new deal: a random background, card set and card back, each when its
// "Random_" option is "Y"; then the background bitmap is drawn.
void RandomizeAppearance();
// The demo menu entry's handler: nothing to do.
void DemoMenuNoOp();
