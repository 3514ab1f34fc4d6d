#pragma once
// TfrmStatInternetSingleGame: a player's single-game values of every game,
// and for a game played at least 30 times and won at least once the code to
// publish on the maker's "Single Game" champions page.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/widgets/advanced_form.h"
#include "records/single_game_values.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;

struct SingleGamePublishActions {
  // Every game name (customised games too) with its number, alphabetical.
  std::function<std::vector<std::pair<std::string, int>>()> gameNames;
  // Makes the game current for the current player; false when it did not
  // (the player kept the running game). The caller hides and shows the
  // companion windows.
  std::function<bool(int game, const std::string& name)> playGame;
  std::function<void(int context)> showHelp;
};

class TfrmStatInternetSingleGame : public C_TAdvancedForm {
  Q_OBJECT

 public:
  explicit TfrmStatInternetSingleGame(SingleGamePublishActions actions, QWidget* owner = nullptr);

  QComboBox* cboPlayers;
  QGroupBox* rgbShow;
  QRadioButton *rbAllGames, *rbPublishable;
  QTableWidget* stgGames;
  QStackedWidget* Notebook1;
  QLineEdit *edtWeb, *edtScore;
  QLabel *lblGameName, *lblGame, *lblGame3, *Label11;
  QPushButton *btnPlay, *btnCancel, *btnMoreInfo;

  // Refills the grid for the chosen player and choice, keeping the game
  // selected when it is still listed.
  void FillGrid();
  // Shows the page of the selected row.
  void SelectRow(int row);
  const std::vector<SingleGameRow>& Rows() const { return rows_; }
  void btnPlayClick();

 private:
  SingleGamePublishActions actions_;
  std::vector<std::pair<std::string, int>> games_;
  std::vector<SingleGameRow> rows_;
};

void ShowSingleGamePublishingDialog(SingleGamePublishActions actions, QWidget* owner = nullptr);
