#pragma once
// The running score of the table by the game's special code (rule::kSpecialGameCode)
// and the one lost test that ends a game by itself (code 40: the four Kings
// turned up on the thirteenth pile before the count is complete).

struct SpecialScore {
  int score = 0;
  // The score is the game kind's own and is neither shown nor stored here
  // (the poker-square games keep their total themselves).
  bool keptByKind = false;
  // Face-up Kings counted on tableau pile 13 (code 40).
  int kingsOnPile13 = 0;
};

// The score of the table for a special code; reads the table only (the
// poker-square games are scored through their own hook).
SpecialScore ComputeSpecialScore(int code);

// Scores the table and stores and shows the total; under code 40 the lost
// game is announced and ended; a few kinds redraw their labels.
void CheckSpecialGameState();
