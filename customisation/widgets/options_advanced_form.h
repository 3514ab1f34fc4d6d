#pragma once
// TfrmOptionsAdvanced, "Advanced options": undo level, confirmations, the
// mark of a completed foundation, autoplay for all games or game by game,
// what happens to an unfinished game on exit, and statistics. It edits the
// values the customise dialog holds and writes no file itself.
#include <functional>
#include <vector>

#include "customisation/advanced_options.h"
#include "customisation/customize_values.h"
#include "foundation/widgets/advanced_form.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

class TfrmOptionsAdvanced : public C_TAdvancedForm {
  Q_OBJECT

 public:
  explicit TfrmOptionsAdvanced(QWidget* owner = nullptr);

  // The clear-values dialog, installed by the program; without it
  // "Clear values..." stays disabled. Clearing is immediate: Cancel here
  // does not undo it.
  static std::function<void(QWidget* owner)>& ClearValuesDialog();

  // The opener's part: the controls from the held values and the list of
  // games; after OK, the values from the controls.
  void LoadValues(const customize::CustomizeValues& values, const std::vector<customize::AutoplayChoice>& games);
  void ReadValues(customize::CustomizeValues& values) const;
  bool okFlag = false;
  customize::AutoplayTexts autoplayTexts;

  QTabWidget* PageControl1 = nullptr;
  QRadioButton *rbUndoUnlimited = nullptr, *rbUndoOne = nullptr, *rbUndoDisable = nullptr;
  QButtonGroup* rgUndoOptions = nullptr;
  QCheckBox *chkConfirmOnExit = nullptr, *chkConfirmQuitGame = nullptr, *chkConfirmEnterHiScores = nullptr,
            *chkShowTipsOfTheDay = nullptr;
  QComboBox *cboMarkFoundation = nullptr, *cboColorFoundation = nullptr;
  QLabel *lblColorFoundation = nullptr, *imgPreviewFoundation = nullptr;
  QRadioButton *rbAutoPlayAll = nullptr, *rbAutoplayEachGame = nullptr;
  QListWidget* lbAutoplayGames = nullptr;
  QRadioButton *rbSaveAndExitSignal = nullptr, *rbSaveAndExitNone = nullptr;
  QComboBox* cboSaveAndExitNone = nullptr;
  QCheckBox* chkDisableStatistics = nullptr;
  QPushButton *btnClearValues = nullptr, *btnOK = nullptr, *btncancel = nullptr, *btnHelp = nullptr;

  void btnOKClick();
  void cboMarkFoundationChange();
  void rbAutoPlayAllClick();
  void rbAutoplayEachGameClick();
  void rbSaveAndExitSignalClick();
  void rbSaveAndExitNoneClick();
  void btnHelpClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QWidget* BuildUndoPage();
  QWidget* BuildDialogPage();
  QWidget* BuildHighlightsPage();
  QWidget* BuildAutoplayPage();
  QWidget* BuildHoldAndExitPage();
  QWidget* BuildStatisticsPage();
  void UpdateFoundationPreview();

  std::vector<customize::AutoplayChoice> games_;
};

// Shows the dialog over the held values; true, with them changed, after OK.
bool EditAdvancedOptions(QWidget* owner, customize::CustomizeValues& values);
