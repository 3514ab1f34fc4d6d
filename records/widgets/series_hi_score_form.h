#pragma once
// TfrmSeriesHiScore, "Hi-Scores": the twenty best results of any series in
// the current scoring mode, every series listed beside the grid. It opens for
// viewing (from the menu or the series manager) or announcing a new entry at
// the end of a series.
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

inline constexpr int kSeriesHiScoreHelpContext = 5984;

struct SeriesHiScoreActions {
  // Every series, built-in and the user's, with its number, sorted by name.
  std::function<std::vector<std::pair<std::string, int>>()> seriesNames;
  std::function<void(int context)> showHelp;
  // Opens the clearing dialogs; the default is ShowClearValuesDialog.
  std::function<void(QWidget* owner)> clearValues;
};

class TfrmSeriesHiScore : public C_TAdvancedForm {
  Q_OBJECT

 public:
  explicit TfrmSeriesHiScore(SeriesHiScoreActions actions, QWidget* owner = nullptr);

  QListWidget* lsbSeries;
  TSortGrid* slScores;
  QLabel *imgScore, *imgNewScore;
  QPushButton *btnOK, *btnAiuto;
  QMenu* PopupMenu1;
  QAction *mnuDontShow, *mnuSepDontShow, *mnuClearScores;

  // The series to select (-1: the first of the list) and a caption for the
  // first filling only.
  int seriesToSelect = -1;
  std::string captionText;
  // Announcing shows imgNewScore and the "Don't show" items; `selectedRow`
  // is the grid row to select (1..20).
  void ShowAsNewEntry(bool newEntry, int selectedRow = 1);

  void FillSeriesHiScoreGrid();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void FillSeriesListBox();
  int SelectedSeries() const;

  SeriesHiScoreActions actions_;
  hi_score_parts::Pictures pictures_{};
  hi_score_parts::Popup popup_{};
  std::vector<std::pair<std::string, int>> series_;
  int selectedRow_ = 1;
};

// Opens the window modally: viewing or announcing, the row to select (0 for
// the first entry), a one-time caption (empty: none) and the series (-1: the
// one set at creation).
void ShowSeriesHiScoreDialog(SeriesHiScoreActions actions, bool viewing, int row, const std::string& caption,
                             int series, QWidget* owner = nullptr);
