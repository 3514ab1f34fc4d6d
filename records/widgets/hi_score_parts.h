#pragma once
// What the hi-score dialog of the games and that of the series share: the
// twenty-row grid, the two pictures (viewing, a new entry) and the pop-up menu
// with "Clear values..." and, while announcing, "Don't show...".
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QWidget;
class TSortGrid;

namespace hi_score_parts {

// A read-only grid of the header and twenty rows, wide enough for its columns.
TSortGrid* NewHiScoreGrid(QWidget* parent, int columns, const std::vector<int>& widths, const char* alignment);

struct Pictures {
  QLabel* score;     // imgScore
  QLabel* newScore;  // imgNewScore, hidden until an entry is announced
};
Pictures NewHiScorePictures(QWidget* parent);

struct Popup {
  QMenu* menu;
  QAction* clearScores;  // mnuClearScores
  QAction* sepDontShow;  // mnuSepDontShow
  QAction* dontShow;     // mnuDontShow, with its separator hidden while viewing
};
// The menu pops up over the form and over the grid; "Don't show..." asks to
// switch the announcements off.
Popup NewHiScorePopup(QWidget* form, TSortGrid* grid);

// Announcing shows the new-entry picture and the "Don't show" items.
void ShowAnnouncing(bool newEntry, const Pictures& pictures, const Popup& popup);
// The sound a hi-score dialog opens with: "Scores" announcing a new entry,
// "Hi-Scor" viewing, each when its sound setting is on.
void PlayOpeningSound(bool newEntry);

}  // namespace hi_score_parts
