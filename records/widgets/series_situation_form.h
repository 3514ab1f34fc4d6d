#pragma once
// TfrmSeriesSituation, "Series situation: <name>": every game of the running
// series with its score, whether that was the game's full score, its time
// and its result, the position being played and the running total.
#include <functional>
#include <optional>
#include <string>

#include "foundation/widgets/advanced_form.h"

class QLabel;
class QPushButton;
class TSortGrid;

inline constexpr int kSeriesSituationHelpContext = 5983;

struct SeriesSituationActions {
  std::function<std::string(int series)> seriesName;
  std::function<std::string(int game)> gameName;
  // The score of the game in progress; none when no game is in progress (a
  // finished game's score is already among the results).
  std::function<std::optional<long long>()> runningScore;
  // "Statistics": the series hi-scores.
  std::function<void()> statistics;
};

class TfrmSeriesSituation : public C_TAdvancedForm {
  Q_OBJECT

 public:
  explicit TfrmSeriesSituation(SeriesSituationActions actions, QWidget* owner = nullptr);

  TSortGrid* stgLog;
  QLabel *lblStart, *lblOf, *lblTo, *lblTotScore;
  QPushButton *btnOK, *btnStatistics;
  // Set by the opener (the menu passes 1).
  int opener = 1;

  // Reads the running series into the grid and the labels.
  void FillSeriesSituation();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  SeriesSituationActions actions_;
};
