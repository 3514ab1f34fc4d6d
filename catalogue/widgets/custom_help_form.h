#pragma once
// The rules of a customised game: what it changes against the built-in game
// it comes from (cards dealt, redeals, tableau spaces), side by side, and a
// button to that game's own rules.
#include "engine/main_window_ui.h"
#include "foundation/widgets/advanced_form.h"

class QLabel;
class QPushButton;

class TfrmCustomHelp : public C_TAdvancedForm {
 public:
  explicit TfrmCustomHelp(const CustomGameHelp& help, QWidget* parent = nullptr);

  QLabel *Label9, *lblName1, *Label1, *lblGameFrom;
  QLabel *Label3, *pnlCardShuffeled1, *Label4, *pnlRedeals1, *Label6, *pnlTableauFirstCard1;
  QLabel *lblName2, *Label5, *pnlCardShuffeled2, *Label7, *pnlRedeals2, *Label8, *pnlTableauFirstCard2;
  QLabel *Label2, *lblGameFrom2;
  QPushButton *btnHelpStandard, *btnOK;

  void btnHelpStandardClick();

 protected:
  void done(int result) override;

 private:
  int baseGame_;
};

// Shows the box modally (the engine's ShowRulesDescription fills it).
void ShowCustomHelpWindow(const CustomGameHelp& help);
