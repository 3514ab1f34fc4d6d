#pragma once
// TfrmAboutGame, "Game information": one game's results at a glance, the
// current player's and everyone's, with the best hi-scores and the chance of
// winning. Filled once, when it is made.
#include "foundation/widgets/advanced_form.h"

class QGroupBox;
class QLabel;
class QPushButton;
struct GameInformation;

class TfrmAboutGame : public C_TAdvancedForm {
  Q_OBJECT

 public:
  // `gameName` becomes the caption; empty keeps "Game information".
  TfrmAboutGame(const std::string& gameName, const std::string& currentPlayer, const GameInformation& info,
                QWidget* owner = nullptr);

  QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
  QLabel* lblCurrentPlayer = nullptr;
  QLabel *lblCUGamesWon = nullptr, *lblCUGamesLosses = nullptr, *lblCUTotalPlayed = nullptr;
  QLabel *lblCUGamesWonPercWon = nullptr, *lblCUGamesLossesPercLost = nullptr;
  QLabel *lblCUPoints = nullptr, *lblCUTime = nullptr, *lblCUDate = nullptr;
  QLabel *lblPoints = nullptr, *lblTime = nullptr, *lblDate = nullptr, *lblPlayerHiScores = nullptr;
  QLabel *lblGloGamesWon = nullptr, *lblGloGamesLosses = nullptr, *lblGloTotalPlayed = nullptr;
  QLabel *lblGloGamesWonPercWon = nullptr, *lclGloGamesLossesPercLost = nullptr;
  QLabel* lblChanceWin = nullptr;
  QPushButton* btnCancel = nullptr;
};
