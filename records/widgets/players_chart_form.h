#pragma once
// TfrmStatisOperat, "Players' statistics": for one game, a bar chart of the
// five best players by percentage of games won or by average score.
#include <functional>
#include <string>
#include <vector>

#include "foundation/widgets/advanced_form.h"
#include "records/statistics_values.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class TBarChart;

inline constexpr int kPlayersChartHelpContext = 1007;

class TfrmStatisOperat : public C_TAdvancedForm {
  Q_OBJECT

 public:
  explicit TfrmStatisOperat(std::function<void(int context)> showHelp, QWidget* owner = nullptr);

  QLabel* lblGames;
  QListWidget* lsbGames;
  QGroupBox* rgbTypeVal;
  QButtonGroup* rgbTypeValButtons;  // "% Games &won", "&Average score"
  TBarChart* grafPlayer;
  QPushButton *btnOK, *btnAiuto;

  // Every game with its number, sorted by name, and the game to select
  // (kNoGame: none).
  void FillGameListBox(std::vector<NamedGame> games, int selectedGame);
  // The players charted, in the players list's order.
  std::vector<std::string> players;
  PlayersChartValue Choice() const;
  int SelectedGame() const;

  void FillPlayersChart();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  std::function<void(int)> showHelp_;
  std::vector<NamedGame> games_;
};
