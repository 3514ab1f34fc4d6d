#pragma once
// "Customize rules": derives a new game from the game being played. The
// player changes how foundations and tableau piles are built, what fills an
// empty tableau pile, the cards one click on the stock deals and the redeals,
// names the new game, and it is added to "DATA\GAM_CUST.DAT".
#include <QGroupBox>
#include <functional>
#include <string>

#include "catalogue/custom_rule_choices.h"
#include "catalogue/widgets/customiser_help.h"
#include "engine/rule_features.h"
#include "foundation/widgets/advanced_form.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class UpDownButtons;

// A titled group of radio buttons answering with the index of the checked
// one, -1 when none is.
class TRadioGroup : public QGroupBox {
 public:
  TRadioGroup(const QString& title, const QStringList& items, QWidget* parent);
  int ItemIndex() const;
  void SetItemIndex(int index);
  QButtonGroup* Buttons() const { return buttons_; }

 private:
  QButtonGroup* buttons_;
};

// What the customiser asks of the main window.
struct CustomizeRulesHooks {
  // Leaves the running game (already agreed) and deals the new game.
  std::function<void(int game, const std::string& name, int baseGame)> playNewGame;
  // Deletes a customised game with its records; true when it was deleted.
  std::function<bool(int game, const std::string& name)> deleteGame;
  // Opens the game chooser.
  std::function<void()> openChooser;
};

class TfrmCustomizeRules : public C_TAdvancedForm {
 public:
  enum Page { kFoundationsPage = 0, kTableauPage = 1, kStockPage = 2, kRedealPage = 3 };

  // Reads the current game's rules into the controls. When nothing of the
  // game can be changed it says so and CannotBeCustomized() is true: the
  // caller does not show it.
  explicit TfrmCustomizeRules(CustomizeRulesHooks hooks, QWidget* parent = nullptr);

  bool CannotBeCustomized() const { return cannotCustomize_; }

  QTabWidget* TabbedNotebook1;
  TRadioGroup* rbtFoundBuildDirection;
  QLabel* lblFoundBuildMetodh;
  QComboBox* cboFoundBuildMetodh;
  QGroupBox* grpEmptyPiles;
  QRadioButton *rbKingOnly, *rbNone, *rbAnyCard;
  QLabel* lblKingOnly;
  TRadioGroup* rbtTabBuildDirection;
  QLabel* lblTabBuildMetodh;
  QComboBox* cboTabBuildMetodh;
  QLabel* lblCardsShuffeled;
  QLineEdit* edtCardsShuffeled;
  UpDownButtons* spnCardsShuffeled;
  QRadioButton *rbtRedealsUnlimited, *rbtRedealsSpecified, *rbtRedealsNone;
  QLineEdit* edtRedealsNumber;
  UpDownButtons* spnRedealsNumber;
  QLabel* lblTotDeals;
  QPushButton *btnOK, *btnCancel, *btnDelete;

  // The seven values the controls hold; false when a number box is not a
  // number (with messages: said, its page shown and the box focused).
  bool fnReadRules(bool messages, CustomRuleChoices& choices);
  void fnUpdateOKButton();
  void fnUpdateTotDeals();
  void btnOKClick();
  void btnDefaultClick();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  QWidget* BuildFoundationsPage();
  QWidget* BuildTableauPage();
  QWidget* BuildStockPage();
  QWidget* BuildRedealPage();
  void Wire();
  void SetHelpContexts();
  void fnLoadRules();
  bool fnNothingToCustomize();
  void ShowChoices(const CustomRuleChoices& choices);
  void DisableMissingFeatures();
  void RedealChoiceChanged();
  bool CheckNumberBox(QLineEdit* box, int page, int minimum, int maximum, bool messages, int& value);
  // The new game's number and name written to the file; false when nothing was saved.
  bool SaveNewGame(int& number, std::string& name);

  CustomizeRulesHooks hooks_;
  int game_ = -1;
  int baseGame_ = -1;
  std::string gameName_;
  RuleFeatures features_;
  CustomRuleWords baseWords_;
  CustomRuleChoices opening_;
  bool cannotCustomize_ = false;
  bool loaded_ = false;
};


// Texts of the method lists, in the order of their indexes.
inline constexpr const char* kBuildingMethods[] = {"In suit", "In alternating colors", "Regardless of suit",
                                                   "In color", "On any suit but its own"};
