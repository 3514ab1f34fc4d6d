#pragma once
// The "Hi-Scores..." command: the hi-score dialog on the current game.
class TfrmMain;

void WireHiScoreCommands(TfrmMain& form);
