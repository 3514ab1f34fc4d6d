#pragma once
// The running score of the game in play: kept in the settings store (so the
// series display and the records read it), shown on the main window.
// Points count only in the scoring mode "01"; the other modes keep it at 0.

// The running total as stored (0 when unreadable).
int GetRunningScore();
// Stores the total and shows it (score label, series display).
void StoreRunningScore(int total);

// The general card score of the table: a start value by the deck in use,
// 5 per card on the second waste and on the foundations, 5 per card start
// count (rule::kScoreBase), less 5 per joker in play.
int ComputeCardScore();

// Cards played: points x 5 added to the total (recompute: the table scored
// afresh instead); the poker-square games keep their own total.
void AddScore(int points, bool recompute);
