#pragma once
// The newsletter invitation: TfrmNews explains and asks, TfrmNews2 takes
// where the program came from and opens a prepared e-mail.
#include "foundation/maker_addresses.h"
#include "foundation/widgets/advanced_form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

inline constexpr const char* kNewsletterEmail = kMakerNewsletterEmail;
inline constexpr const char* kNewsletterPage = kMakerNewsletterPage;

class TfrmNews : public C_TAdvancedForm {
  Q_OBJECT

 public:
  explicit TfrmNews(QWidget* owner = nullptr);

  QLabel* lblDesc1 = nullptr;
  QLabel* imgNewsletter = nullptr;
  QCheckBox* chkNotDisplay = nullptr;
  QPushButton *btnSend = nullptr, *btnCancel = nullptr;

  void btnSendClick();
};

class TfrmNews2 : public C_TAdvancedForm {
  Q_OBJECT

 public:
  explicit TfrmNews2(QWidget* owner = nullptr);

  QLineEdit* edtWhere = nullptr;
  QLabel *lblEmail = nullptr, *lblWWW = nullptr;
  QLabel* imgNewsletter = nullptr;
  QPushButton *btnOK = nullptr, *btnCancel = nullptr;

  void lblWWWClick();
  void btnOKClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
};

// The e-mail link of the newsletter: the address, then the subject "News"
// with the download place in brackets, percent-encoded so that any text the
// user typed stays inside the subject.
std::string NewsletterMailLink(const std::string& email, const std::string& where);

// Help > Free Newsletter: the dialog without its "don't show again" box.
void ShowNewsletterDialog();
// The offer of the first activation, from the fifth start on; the first
// showing cannot be switched off, each later one can.
void OfferNewsletterAtStart();
// The offer comes up at this start.
bool NewsletterOfferDueAtStart();
