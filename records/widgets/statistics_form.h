#pragma once
// TfrmStatistics, "Statistics": one player's record in one game in three
// groups (the whole record, this session, the streaks), with the player and
// the game chosen in two boxes, and the ways to the all-games table, the
// players' chart, the log viewer, the hi-scores and the clearing dialogs.
// What belongs to the main window comes in as StatisticsFormActions.
#include <functional>
#include <string>
#include <vector>

#include "foundation/text_utils.h"
#include "foundation/widgets/advanced_form.h"
#include "records/statistics_values.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class TBarChart;
class TfrmStatistics;

inline constexpr int kStatisticsHelpContext = 4008;
// Lines the game list shows dropped down.
inline constexpr int kStatisticsGameLines = 18;

struct StatisticsFormActions {
  // Every game name with its number, sorted by name.
  std::function<std::vector<NamedGame>()> gameNames;
  std::function<void(int context)> showHelp;
  // After the dialog closed.
  std::function<void()> repaintMainWindows;
  // Opens the clearing dialogs; the default is ShowClearValuesDialog.
  std::function<void(QWidget* owner)> clearValues;
  // The hi-score dialog on a game.
  std::function<void(int game, QWidget* owner)> showHiScores;
  // The log viewer for the dialog's player and game lists; true when it
  // started a game, which closes the statistics too. Empty: no log viewer.
  std::function<bool(TfrmStatistics& dialog)> showLog;
};

class TfrmStatistics : public C_TAdvancedForm {
  Q_OBJECT

 public:
  // Lists the games and the players, selecting the current ones.
  explicit TfrmStatistics(StatisticsFormActions actions, QWidget* owner = nullptr);

  QComboBox *cboPlayers, *cboGames;
  QGroupBox *GroupBox1, *GroupBox2, *GroupBox3;
  QLabel *imgGraphTot, *lblTotVin, *lblTotPer, *lblTotNumPar, *lblTotPerc;
  QLabel *lblGraphTotWon, *lblGraphTotLost, *lblGraphTotTotal, *lblGraphTotPercWon, *lblGraphTotPercLost;
  QLabel *imgGraphSes, *lblSesVin, *lblSesPer, *lblSesNumPar, *lblSesPerc;
  QLabel *lblGraphSesWon, *lblGraphSesLost, *lblGraphSesTotal, *lblGraphSesPercWon, *lblGraphSesPercLost;
  QLabel *lblSerVin, *lblSerPer, *lblSerCur, *lblGraphSerWon, *lblGraphSerLost, *lblGraphSerPercWon,
      *lblGraphSerPercLost;
  TBarChart* GraphSer;
  QPushButton *btnOK, *btnLog, *btnPlayers, *btnAllGames, *btnHiScore, *btnAiuto;
  QMenu* PopupMenu1;
  QAction* mnuClearstatistics;

  // Selects the game (kNoGame: none) and the player (case-sensitive, whole
  // text; none when absent) in the boxes.
  void SelectGame(int game);
  void SelectPlayer(const std::string& player);
  // The game shown and its place in the list (kNoGame, -1 with none).
  int SelectedGame() const;
  const std::vector<NamedGame>& Games() const { return games_; }
  const StringList& Players() const { return players_; }

  void FillStatistics();
  void SetStatisticsCaption();
  // The all-games table and the players' chart, modally; they work from
  // the boxes even while this dialog is not shown (the main menu's way).
  void btnAllGamesClick();
  void btnPlayersClick();
  void btnLogClick();
  void btnHiScoreClick();
  void mnuClearstatisticsClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void FillSessionGroup(const GameStatistics& stats);
  void FillSequencesGroup(const GameStatistics& stats);

  StatisticsFormActions actions_;
  std::vector<NamedGame> games_;
  StringList players_;
  int gameShown_ = kNoGame;
};

// Opens the dialog modally on a game and a player, then repaints the main
// windows.
void ShowStatisticsDialog(StatisticsFormActions actions, int game, const std::string& player,
                          QWidget* owner = nullptr);
