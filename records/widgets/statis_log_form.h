#pragma once
// TfrmStatisLog, "Log statistics": the game log, newest game first, filtered
// by player and by game, from which the deal of a listed game can be played
// again. Leaving the running game and dealing belong to the main window:
// they come in through StatisLogActions.
#include <functional>
#include <optional>
#include <string>

#include "foundation/text_utils.h"
#include "foundation/widgets/advanced_form.h"

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class TStatLogGrid;

inline constexpr int kStatisLogHelpContext = 1009;
inline constexpr int kStatisLogGameLines = 23;

struct StatisLogActions {
  // The number of a game by its name, -1 when it is no longer in the list.
  std::function<int(const std::string& name)> gameNumberOf;
  // Asks to leave the running game and, when allowed, deals `deal` of the
  // game. The chooser and the game-won dialog are out of sight meanwhile.
  // False when the player kept the running game.
  std::function<bool(int game, const std::string& name, const std::string& deal)> playDeal;
  std::function<void(int context)> showHelp;
  std::function<void()> repaintMainWindows;
  // Opens the clearing dialogs; the default is ShowClearValuesDialog.
  std::function<void(QWidget* owner)> clearValues;
};

class TfrmStatisLog : public C_TAdvancedForm {
  Q_OBJECT

 public:
  explicit TfrmStatisLog(StatisLogActions actions, QWidget* owner = nullptr);

  QComboBox *cboPlayers, *cboGames;
  QLabel *lblPlayers, *lblGames, *lblLogContains, *lblRecCount;
  QPushButton *btnPlay, *btnOK, *btnAiuto;
  TStatLogGrid* stgLog;
  QMenu* PopupMenu1;
  QAction* mnuClearstatistics;

  // The lists' entries, "[All players]" and "[All games]" put first and chosen.
  void SetChoices(const StringList& players, const StringList& games);
  // The window hidden while a game is played from the log, shown again when
  // the player keeps the running game.
  void SetCallingForm(QWidget* form) { callingForm_ = form; }
  // True once Play started a game: the opener closes too.
  bool CloseFlag() const { return closeFlag_; }
  // The modal run. Play ends it; the deal is then played with this window
  // and the calling form out of sight, and when the player keeps the
  // running game both come back and the run goes on. Gives the close flag.
  bool Run();

  // Reads the log, then shows what the players' and games' lists choose.
  void FillLogGrid();
  // Shows what the lists choose of the log already read.
  void FilterLogGrid();
  void stgLogSelectCell();
  void btnPlayClick();
  void mnuClearstatisticsClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  struct PendingPlay {
    int game = -1;
    std::string name;
    std::string deal;
  };

  // The count, the columns and the first row of the lines just chosen.
  void ShowFilledGrid();

  StatisLogActions actions_;
  std::optional<PendingPlay> pendingPlay_;
  bool filled_ = false;
  QWidget* callingForm_ = nullptr;
  bool closeFlag_ = false;
};

// Opens the viewer modally over `owner` with the players and games listed;
// true when a game was started from it.
bool ShowLogStatistics(StatisLogActions actions, const StringList& players, const StringList& games,
                       QWidget* callingForm, QWidget* owner = nullptr);
