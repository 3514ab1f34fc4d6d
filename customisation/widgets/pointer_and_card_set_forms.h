#pragma once
// Two small dialogs of the customise dialog: the mouse pointer shown over
// the table, and where the player can get card sets of their own.
#include "foundation/widgets/advanced_form.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TfrmPointers : public C_TAdvancedForm {
  Q_OBJECT

 public:
  explicit TfrmPointers(QWidget* owner = nullptr);

  // Set by the opener before showing; after OK the chosen code, or the code
  // it was given when no pointer is selected.
  int code = 0;
  bool okFlag = false;

  QListWidget* lvCursors = nullptr;
  QPushButton *btnOK = nullptr, *btncancel = nullptr;

  void SelectPointerItem(int pointerCode);
  void btnOKClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

// Shows the pointer dialog for `code`; true, with `code` replaced, after OK.
bool ChoosePointer(QWidget* owner, int& code);

class TfrmCustomizeAddCardSet : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmCustomizeAddCardSet(QWidget* owner = nullptr);

  QLineEdit* edtWeb = nullptr;
  QPushButton *btnWeb = nullptr, *btnOK = nullptr;
  QLabel* Image1 = nullptr;

  // Opens the maker's card-set page. The box only shows the address: what
  // is opened is the program's own address, never text typed into it.
  void edtWebClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
};

// The information box of "Add a Card Set"; always true (nothing to confirm).
bool ShowCardSetInformation(QWidget* owner);
