#pragma once
// TfrmGameWon, "Game won": after a won game outside a series, the player's
// totals in this game with their pie, and the ways on (new deal, restart,
// another game, a deal number, a random game, the statistics). Created once
// and kept; the window's commands are the main window's, handed in as
// GameWonActions.
#include <functional>
#include <string>

#include "foundation/widgets/advanced_form.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
struct GameWonTotals;

struct GameWonActions {
  // Each returns once its work is done; an empty one leaves its button
  // disabled.
  std::function<void()> newGame;      // asks, ends the game, deals the same game anew
  std::function<void()> restartGame;  // the same deal again
  std::function<void()> openGame;     // the chooser
  std::function<void()> selectGame;   // the deal-number selector
  std::function<void()> randomGame;
  std::function<void()> showStatistics;
  std::function<void(int context)> showHelp;
  // Is a game in progress now (game flag 2)?
  std::function<bool()> gameInProgress;
  // The dialog closed with no game in progress: the table shows the won
  // position again, where the winning animation drew over it, until the
  // next deal.
  std::function<void()> showFinalTable;
  std::function<void()> repaintMainWindows;
};

// The game just won, as the program holds it when the dialog opens.
struct GameWonSubject {
  int game = -1;  // its number; -1: none, no totals
  std::string gameName;  // as the captions show it
  std::string player;
  bool statisticsDisabled = false;  // the no-values page stands for the totals
};

class TfrmGameWon : public C_TAdvancedForm {
  Q_OBJECT

 public:
  explicit TfrmGameWon(QWidget* owner = nullptr);

  QPushButton *btnNuova, *btnRipeti, *btnApriPartita, *btnSelPartita, *btnRandom, *btnStatistiche, *btnAnnulla,
      *btnAiuto;
  QStackedWidget* Notebook1;
  QGroupBox *grbGame, *grbGame2;
  QLabel *imgGraphTot, *imgGraphTot2;
  QLabel *lblTotVin, *lblTotPer, *lblTotNumPar, *lblTotPerc;
  QLabel *lblGraphTotWon, *lblGraphTotPercWon, *lblGraphTotLost, *lblGraphTotPercLost, *lblGraphTotTotal;
  QLabel* lblTotal100;

  void SetActions(GameWonActions actions);
  void SetSubject(GameWonSubject subject);
  // The totals of the subject's player in its game.
  void RefreshGameWonTotals();
  // The pie percentage this dialog last drew (-1: no values).
  int GraphPercent() const { return graphPercent_; }

  void btnNuovaClick();
  void btnRipetiClick();
  void btnApriPartitaClick();
  void btnSelPartitaClick();
  void btnRandomClick();
  void btnStatisticheClick();
  void btnAnnullaClick();
  void btnAiutoClick();

  // Shown modally until closed: stepping aside for the chooser or the
  // selector ends the modal run, and a cancelled one brings the dialog back
  // into a new one.
  int exec() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int result) override;

 private:
  void LeaveThen(const std::function<void()>& action);
  void StepAsideThen(const std::function<void()>& action);
  bool GameInProgress() const;

  GameWonActions actions_;
  GameWonSubject subject_;
  int graphPercent_ = -1;
  bool runningModal_ = false;
  bool comeBack_ = false;
};

// Fills the labels and the pie of one player's totals in one game (shared
// with the statistics dialog); the won percentage is returned.
int ShowGameWonTotals(int game, const std::string& player, QLabel* image, QLabel* wonCaption,
                      QLabel* lostCaption, QLabel* totalCaption, QLabel* percentCaption, QLabel* wonPercent,
                      QLabel* lostPercent, QLabel* wonValue, QLabel* lostValue, QLabel* totalValue,
                      int* graphPercent = nullptr);

// Fills the labels and the pie of totals already computed (the statistics
// dialog's total and session groups).
void ShowTotals(const GameWonTotals& totals, QLabel* image, QLabel* wonCaption, QLabel* lostCaption,
                QLabel* totalCaption, QLabel* percentCaption, QLabel* wonPercent, QLabel* lostPercent,
                QLabel* wonValue, QLabel* lostValue, QLabel* totalValue);

// The one game-won dialog of the run, created on first use as a window of
// `owner`, which frees it with itself.
TfrmGameWon* GameWonDialog(QWidget* owner = nullptr);
// The dialog if it was created, else null.
TfrmGameWon* frmGameWon();
// Frees it (the end of the run, tests).
void FreeGameWonDialog();
