#pragma once
// The name prompt of the rule customiser: the new game's name, checked as
// the prompt closes with OK (see catalogue/custom_game_names.h); a refused
// name is said, the box takes the focus and the prompt stays open.
#include <string>

#include "foundation/text_utils.h"
#include "foundation/widgets/advanced_form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmCustomizeRules2 : public C_TAdvancedForm {
 public:
  // `gameName`: the game being customised; `takenNames`: the names no new
  // game may take.
  TfrmCustomizeRules2(const QString& caption, const std::string& gameName, StringList takenNames,
                      QWidget* parent = nullptr);

  QLineEdit* edtName;
  QLabel* lblGameName;
  QPushButton *btnOK, *btnCancel;

  // The accepted name, trimmed.
  std::string Name() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  StringList takenNames_;
};
