#pragma once
// TfrmSeriesEnd, the series question: the player leaves a game in progress
// while a series runs and chooses to quit the series, go on with its next
// game, or return to the game.
#include <functional>

#include "foundation/widgets/advanced_form.h"

class QPushButton;

inline constexpr int kSeriesEndHelpContext = 1041;

class TfrmSeriesEnd : public C_TAdvancedForm {
  Q_OBJECT

 public:
  enum Choice { kCancel = 0, kNextGame = 1, kQuitSeries = 2 };

  // `nextEnabled` follows the display's Next button (off at the last game).
  TfrmSeriesEnd(bool nextEnabled, std::function<void(int context)> showHelp, QWidget* owner = nullptr);

  QPushButton *btnEnd, *btnNext, *btnCancel, *btnHelp;
  int Choice() const { return choice_; }

 private:
  void Choose(int choice);

  int choice_ = kCancel;
};
