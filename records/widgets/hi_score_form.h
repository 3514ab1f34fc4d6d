#pragma once
// TfrmHiScore, "Hi-Scores": the twenty best results of one game in the
// current scoring mode, with every game listed beside the grid to switch
// between them. What belongs to the main window (the game list, help,
// repainting, the clearing dialog) comes in as HiScoreFormActions.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/widgets/advanced_form.h"
#include "records/widgets/hi_score_parts.h"

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class TSortGrid;

inline constexpr int kHiScoreHelpContext = 1023;

struct HiScoreFormActions {
  // Every game name with its number, sorted by name.
  std::function<std::vector<std::pair<std::string, int>>()> gameNames;
  std::function<void(int context)> showHelp;
  // After the dialog closed.
  std::function<void()> repaintMainWindows;
  // Opens the clearing dialogs; the default is ShowClearValuesDialog.
  std::function<void(QWidget* owner)> clearValues;
};

class TfrmHiScore : public C_TAdvancedForm {
  Q_OBJECT

 public:
  // Starts on the current game of the settings store.
  explicit TfrmHiScore(HiScoreFormActions actions, QWidget* owner = nullptr);

  TSortGrid* slScores;
  QLabel *lblGame, *imgScore, *imgNewScore;
  QListWidget* lsbGames;
  QPushButton *btnOK, *btnAiuto;
  QMenu* PopupMenu1;
  QAction *mnuClearScores, *mnuSepDontShow, *mnuDontShow;

  // Set before showing: the game to select (-1: none), and a caption used on
  // the first filling only.
  int gameNumber = -1;
  std::string captionText;
  // Announcing a new entry shows imgNewScore and the "Don't show" items;
  // viewing shows imgScore. `selectedRow` is the grid row to select (1..20).
  void ShowAsNewEntry(bool newEntry, int selectedRow = 1);

  void FillHiScoreGrid();
  void mnuClearScoresClick();
  void mnuDontShowClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void FillGameListBox();
  int SelectedGameNumber() const;

  HiScoreFormActions actions_;
  hi_score_parts::Pictures pictures_{};
  hi_score_parts::Popup popup_{};
  std::vector<std::pair<std::string, int>> games_;
  int selectedRow_ = 1;
};

// Opens the dialog modally on `game` (-1: the current game).
void ShowHiScoreDialog(HiScoreFormActions actions, int game, QWidget* owner = nullptr);
// The dialog announcing a result that entered the game's list: the entry at
// `position` (0-based) selected, `caption` on the first filling, the
// announcing picture and the "Don't show" items, and the new-entry sound.
void AnnounceHiScoreDialog(HiScoreFormActions actions, int game, int position, const std::string& caption,
                           QWidget* owner = nullptr);
