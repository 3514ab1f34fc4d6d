#pragma once
// The overall-score windows: TfrmStatisOverall ranks the players by their
// overall score, TfrmStatisOverallDetails lists one player's games with
// their best results and plays one of them, TfrmStatisOverallInternet1 shows
// the code a player publishes on the maker's "Overall Score" champions page.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/widgets/advanced_form.h"
#include "records/overall_score_rows.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QAction;
class TSortGrid;

inline constexpr int kStatisOverallHelpContext = 1036;
inline constexpr int kStatisOverallInternetHelpContext = 1037;

struct OverallScoreActions {
  // The standard games (customised games left out) with their full scores.
  std::function<std::vector<OverallGame>()> standardGames;
  // Makes the game current for the current player; false when it did not
  // (the player kept the running game). The game chooser and the fast-search
  // window are the caller's to hide and bring back.
  std::function<bool(int game, const std::string& name)> playGame;
  std::function<void(int context)> showHelp;
  std::function<void(QWidget* owner)> clearValues;
  std::function<std::string(std::string_view)> expandTextMacros;
  std::function<void()> repaintMainWindows;
};

class TfrmStatisOverall : public C_TAdvancedForm {
  Q_OBJECT

 public:
  explicit TfrmStatisOverall(OverallScoreActions actions, QWidget* owner = nullptr);

  QLabel *lblChampionship, *lblWWWChampion;
  TSortGrid* slScores;
  QPushButton *btnDetails, *btnInternet, *btnAiuto, *btnOK;
  QMenu* PopupMenu1;
  QAction* mnuClearScores;

  // The window that opened this one: it closes too when a game is played
  // from the details.
  void SetCallingForm(QWidget* form) { callingForm_ = form; }
  void FillScoreGrid();
  // The ranked player of the selected row; empty on a row without one.
  const OverallScoreRow* SelectedPlayer() const;
  void UpdateButtons();
  void btnDetailsClick();
  void btnInternetClick();
  void mnuClearScoresClick();
  // The details dialog being shown, for those who answer it.
  static std::function<void(QDialog&)>& DetailsShownForTesting();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  OverallScoreActions actions_;
  std::vector<OverallScoreRow> ranking_;
  QWidget* callingForm_ = nullptr;
};

class TfrmStatisOverallDetails : public C_TAdvancedForm {
  Q_OBJECT

 public:
  // The windows listed in `chain` step aside while a game is switched and
  // close with this dialog once it is.
  TfrmStatisOverallDetails(OverallScoreActions actions, const OverallScoreRow& player, std::vector<QWidget*> chain,
                           QWidget* owner = nullptr);

  QLabel *lblScore, *lblTime;
  TSortGrid* slDetails;
  QPushButton *btnPlay, *btnOK;

  const std::vector<OverallDetailRow>& Rows() const { return rows_; }
  // True once a game was started from here.
  bool GameStarted() const { return started_; }
  void btnPlayClick();

 private:
  OverallScoreActions actions_;
  std::vector<OverallDetailRow> rows_;
  std::vector<QWidget*> chain_;
  bool started_ = false;
};

class TfrmStatisOverallInternet1 : public C_TAdvancedForm {
  Q_OBJECT

 public:
  TfrmStatisOverallInternet1(const std::string& publishingCode, std::function<void(int)> showHelp,
                             QWidget* owner = nullptr);

  QLineEdit *edtWeb, *edtScore;
  QPushButton *btnAiuto, *btnOK;

 protected:
  void showEvent(QShowEvent* e) override;
};

// Opens the ranking with the hourglass, modally; `callingForm` (may be null)
// is the window that opened it.
void ShowOverallScoreDialog(OverallScoreActions actions, QWidget* callingForm, QWidget* owner = nullptr);
