#pragma once
// TfrmStatisGiochi, "All games statistics": one row per game for one player,
// with won, lost and the percentage won of the whole record, of the current
// session or of the streaks, in a grid sorted by a click on a header.
#include <functional>
#include <vector>

#include "foundation/text_utils.h"
#include "foundation/widgets/advanced_form.h"
#include "records/statistics_values.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TSortGrid;

inline constexpr int kAllGamesHelpContext = 1008;

class TfrmStatisGiochi : public C_TAdvancedForm {
  Q_OBJECT

 public:
  // `games`: every game with its number, sorted by name.
  explicit TfrmStatisGiochi(std::vector<NamedGame> games, QWidget* owner = nullptr);

  QLabel* lblOperatore;
  QComboBox* cboOperatore;
  QGroupBox* rgbType;
  QButtonGroup* rgbTypeButtons;  // "&Total", "&Current session", "&Sequences"
  TSortGrid* stgGiochi;
  QPushButton* btnOK;

  // The players of the box and the one selected (-1: none).
  void SetPlayers(const StringList& players, int selected);
  AllGamesValues Choice() const;

  void FillAllGamesStatistics();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  std::vector<NamedGame> games_;
};
