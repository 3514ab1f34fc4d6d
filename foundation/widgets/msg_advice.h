#pragma once
// The advice box: a short piece of advice with a picture and a check box that
// switches that advice off for good (section "Show_Messages" of the
// configuration file, "N" under the message's key).
#include <string>

#include "foundation/cfg_keys.h"
#include "foundation/widgets/advanced_form.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;

class TfrmMsgAdvice : public C_TAdvancedForm {
  Q_OBJECT

 public:
  explicit TfrmMsgAdvice(QWidget* owner = nullptr);

  QLabel* lblMessage;
  QPushButton* btnOK;
  QCheckBox* chkNotDisplay;
  // Page 0 "Color" shows Image2, page 1 "640x480" shows Image1.
  QStackedWidget* Notebook1;
  QLabel* Image1;
  QLabel* Image2;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void btnOKClick();
};

// Shows the advice unless the user switched it off under its key (one of
// section "Show_Messages").
void ShowAdviceMessage(const std::string& text, const CfgKey& adviceKey, int pageIndex);
