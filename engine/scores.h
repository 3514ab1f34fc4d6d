#pragma once
// What the cards played score. Points count only in the scoring mode "01";
// the other modes keep the running score at 0.
#include "engine/running_score.h"

// The general card score of the table: a start value by the deck in use,
// 5 per card on the second waste and on the foundations, 5 per card start
// count (rule::kScoreBase), less 5 per joker in play.
int ComputeCardScore();

// Cards played: points x 5 added to the total (recompute: the table scored
// afresh instead); the poker-square games keep their own total.
void AddScore(int points, bool recompute);
