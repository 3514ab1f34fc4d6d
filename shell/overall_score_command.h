#pragma once
// The overall-score ranking on the main window: "Statistics > "Overall Score"
// Champions" (refused while statistics are disabled) and "Publish your score
// to: "Overall Score" Champions".
#include <vector>

#include "records/overall_score_rows.h"

class QWidget;
class CommandWindow;

// The games of the game list (customised games are never among them) with
// the scores that complete them.
std::vector<OverallGame> OverallStandardGames();
// The ranking; `callingForm` (may be null) closes too when a game is played
// from the details.
void ShowOverallScore(QWidget* callingForm, QWidget* owner);
void WireOverallScoreCommands(CommandWindow& window);
