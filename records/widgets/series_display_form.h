#pragma once
// TfrmSeriesDisplay, "Series": the small stay-on-top tool window shown while
// a series runs. It names the previous, current and next game, the result of
// the previous one, the position and the running total, with buttons for the
// next game, quitting the series and the situation. It lives for the whole
// run; the running series fills it. Its place survives in "DATA\Cfg.dat".
#include <functional>

#include "foundation/widgets/advanced_form.h"

class QLabel;
class QToolButton;

inline constexpr int kSeriesDisplayHelpContext = 5982;

struct SeriesDisplayActions {
  std::function<void()> nextGame;     // Series > Next game
  std::function<void()> endSeries;    // Series > Quit Series
  std::function<void()> situation;    // Series > Situation
  // The window was shown or hidden (Series > Series Display follows).
  std::function<void(bool shown)> shownChanged;
};

class TfrmSeriesDisplay : public C_TAdvancedForm {
  Q_OBJECT

 public:
  explicit TfrmSeriesDisplay(QWidget* owner = nullptr);

  void SetActions(SeriesDisplayActions actions) { actions_ = std::move(actions); }

  QToolButton *btnNext, *btnEnd, *btnSituation;
  QLabel *lblPreviousGame, *lblWLPrevious, *lblCurrentGame, *lblCount, *lblNextGame, *lblWLNext;
  QLabel* pnlTotScore;
  // The recorded scores of the series; the game in progress adds its own.
  long long seriesTotal = 0;

  // Empties the game labels and the results.
  void ClearGames();
  // The total with the game in progress's score, then a blank.
  void ShowTotal(long long currentScore);
  // The first showing places the window before the window system maps it.
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  // The running series names the window: it widens to show the whole name.
  void changeEvent(QEvent* e) override;

 private:
  SeriesDisplayActions actions_;
  bool firstShow_ = true;
};
