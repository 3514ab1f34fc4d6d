#pragma once
// TfrmSeriesManager, "Series manager": the built-in and the user's series in a
// tree, the games of the selected one, and the commands to play a series (in
// its order or shuffled, for a chosen player), open its hi-scores, and create,
// edit or delete user series. What belongs to the main window (the game list,
// starting a series, the hi-score window, help) comes in as
// SeriesManagerActions.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/text_utils.h"
#include "foundation/widgets/advanced_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TfrmSeriesAdd;

inline constexpr int kSeriesManagerHelpContext = 5980;

// What a tree node stands for, beside the series numbers themselves.
namespace series_node {
inline constexpr int kAllSeriesFolder = -10;
inline constexpr int kCustomizedFolder = -20;
inline constexpr int kAddNewSeries = -21;
}  // namespace series_node

// How an attempt to play a series ended.
enum class SeriesPlayOutcome {
  kDeclined,  // the player kept the game in progress: the manager shows again
  kStopped,   // the game in progress ended as won and took over
  kStarted,   // the series' first game is dealt
};

struct SeriesManagerActions {
  // Every game name with its number, sorted by name.
  std::function<std::vector<std::pair<std::string, int>>()> gameNames;
  std::function<std::string(int game)> gameName;
  // Leaves the game in progress and starts the series for the player.
  std::function<SeriesPlayOutcome(int series, bool random, const std::string& player)> playSeries;
  std::function<void(int series)> showHiScores;
  // TMainGame word 117: no record and no hi-score window.
  std::function<bool()> statisticsDisabled;
  // The number of the series being played, -1 for none.
  std::function<int()> runningSeries;
  std::function<void(int context)> showHelp;
  // The editor is run through this (tests answer it); the default shows it.
  std::function<void(TfrmSeriesAdd& editor)> runEditor;
};

class TfrmSeriesManager : public C_TAdvancedForm {
  Q_OBJECT

 public:
  explicit TfrmSeriesManager(SeriesManagerActions actions, QWidget* owner = nullptr);

  QTreeWidget* trvSeries;
  QLabel *lblGames, *lblPlayers;
  QPlainTextEdit* memGames;
  QComboBox* cboPlayers;
  QCheckBox* chkRandom;
  QPushButton *btnPlay, *btnStatistics, *btnNew, *btnEdit, *btnDelete, *btnCancel, *btnAiuto;

  // The state of a node: a series number, or one of series_node's codes.
  static int NodeState(const QTreeWidgetItem* node);
  QTreeWidgetItem* SelectedNode() const;
  QTreeWidgetItem* NodeWithState(int state) const;

  void FillUserSeriesNodes();
  void SelectSeriesNode(int series);
  void trvSeriesChange();
  void PlaySelectedSeries();
  void EditSeries(bool isNew);
  void btnDeleteClick();
  void btnStatisticsClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int result) override;

 private:
  void SelectLastPlayedSeries();

  SeriesManagerActions actions_;
};

// Opens the manager modally.
void ShowSeriesManagerDialog(SeriesManagerActions actions, QWidget* owner = nullptr);
