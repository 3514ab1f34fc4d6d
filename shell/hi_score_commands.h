#pragma once
// The "Hi-Scores..." command: the hi-score dialog on the current game, or
// the refusal while statistics are disabled.
class QWidget;
class CommandWindow;
struct RecordHooks;

void WireHiScoreCommands(CommandWindow& window);
// The hi-score dialog on a game (-1: the current game).
void ShowHiScoresOf(int game, QWidget* owner);
// A result that entered a game's hi-score list opens the dialog announcing it.
void AddHiScoreRecordHooks(RecordHooks& hooks);
