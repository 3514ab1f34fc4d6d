#pragma once
// TfrmSeriesAdd, "New Series" or "Edit Series": names a user series and picks
// its games, in playing order, from the list of every game; a game may be
// picked more than once. OK stores the series in "Data\Series.dat".
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/widgets/advanced_form.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

inline constexpr int kSeriesEditorHelpContext = 1041;

class TfrmSeriesAdd : public C_TAdvancedForm {
  Q_OBJECT

 public:
  // `games`: every game name with its number, sorted by name.
  explicit TfrmSeriesAdd(std::vector<std::pair<std::string, int>> games, QWidget* owner = nullptr);

  QLabel *lblName, *lblAll, *lblSelected;
  QLineEdit* edtname;
  QListWidget *lbAll, *lbSelected;
  QPushButton *btnAdd, *btnRemove, *btnRemoveAll, *btnOK, *btnCancel, *btnAiuto;

  // Opens the help at a context; nothing when not set.
  std::function<void(int context)> showHelp;

  // The editor starts on a new series; this loads one to edit.
  void EditSeries(int series, const std::string& name, const std::vector<int>& games);
  // The series stored by OK (-1 while none was).
  int SeriesNumber() const { return seriesNumber_; }
  // The games of lbSelected, in order.
  std::vector<int> SelectedGames() const;

  void btnOKClick();
  void btnAddClick();
  void btnRemoveClick();
  void btnRemoveAllClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QListWidgetItem* GameItem(int game) const;

  std::vector<std::pair<std::string, int>> games_;
  int seriesNumber_ = -1;
};
