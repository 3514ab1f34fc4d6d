#pragma once
// The clearing dialogs: TfrmClearValues ("Clear values") chooses what to
// clear, TfrmStatisDelete ("Clear statistics" / "Clear Hi-Scores") clears for
// one or all players and one or all games, TfrmStatisDeleteLog ("Clear Log
// statistics") keeps the log's last records or empties it. The game list and
// what follows on the main window come in through ClearDialogHooks.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/widgets/advanced_form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

struct ClearDialogHooks {
  // Every game name (customised games too) with its number, in the order
  // the games box lists them.
  std::function<std::vector<std::pair<std::string, int>>()> gameNames;
  // The standard games, whose hi-scores "all games" clears.
  std::function<std::vector<int>()> standardGames;
  std::function<void()> repaintMainWindows;
  // The game chooser's won and lost marks follow the cleared records.
  std::function<void()> refreshWonLostMarks;
  std::function<void(int context)> showHelp;
};
void SetClearDialogHooks(ClearDialogHooks hooks);
void ResetClearDialogHooks();

inline constexpr int kClearStatisticsMode = 0;
inline constexpr int kClearHiScoresMode = 1;
inline constexpr int kProposedLogRecords = 5000;
inline constexpr int kStatisDeleteHelpContext = 1022;

class TfrmStatisDelete : public C_TAdvancedForm {
  Q_OBJECT

 public:
  // Any mode other than kClearStatisticsMode clears hi-scores.
  explicit TfrmStatisDelete(int mode, QWidget* owner = nullptr);

  QGroupBox* grbClear;
  QComboBox *cboPlayers, *cboGames;
  QLabel *lblClear, *lblNote;
  QPushButton *btnOK, *btnAnnulla, *btnAiuto;

  bool ClearsHiScores() const { return mode_ != kClearStatisticsMode; }
  void btnOKClick();

 private:
  int mode_;
  std::vector<std::pair<std::string, int>> games_;
};

class TfrmStatisDeleteLog : public C_TAdvancedForm {
  Q_OBJECT

 public:
  explicit TfrmStatisDeleteLog(QWidget* owner = nullptr);

  QLabel *lblContains, *lblRecCount, *lblKeep, *lblClear;
  QSpinBox* UpDown1;  // its text field is edtNum
  QPushButton *btnOK, *btnAnnulla, *btnClearAll;

  void edtNumChange();
  void btnOKClick();
  void btnClearAllClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  long long recordCount_ = 0;
};

class TfrmClearValues : public C_TAdvancedForm {
  Q_OBJECT

 public:
  explicit TfrmClearValues(QWidget* owner = nullptr);

  QGroupBox *grbClearValues, *grbDescription;
  QRadioButton *rbAll, *rbSelect;
  QComboBox* cboSelect;
  QStackedWidget* nbkClearValues;
  QPushButton *btnOK, *btncancel;

  void UpdateClearValuesPage();
  void btnOKClick();

  // The dialogs it opens; tests answer them without showing them.
  std::function<void(int mode)> openStatisticsDelete;
  std::function<void()> openStatisticsDeleteLog;
};

// Open the dialogs modally, then repaint the main windows.
void ShowClearValuesDialog(QWidget* owner = nullptr);
void ShowStatisticsDeleteDialog(int mode, QWidget* owner = nullptr);
void ShowStatisticsDeleteLogDialog(QWidget* owner = nullptr);
