#include "shell/widgets/newsletter.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "foundation/cfg_settings.h"
#include "foundation/files_shell.h"
#include "foundation/messages_delays.h"
#include "foundation/resource_module.h"
#include "foundation/text_utils.h"
#include "foundation/widgets/main_windows.h"
#include "platform/ansi_text.h"
#include "platform/ini_file.h"
#include "shell/caption_macros.h"
#include "shell/command_window.h"
#include "shell/game_flow.h"

namespace {

constexpr int kMailDelayMs = 5000;
constexpr int kStartsBeforeTheOffer = 5;

QLabel* NewsletterPicture(QWidget* parent) {
  auto* picture = new QLabel(parent);
  picture->setObjectName(QStringLiteral("imgNewsletter"));
  QImage image;
  if (LoadResourceBitmap(image, "BMP_NEWSLETTER")) picture->setPixmap(QPixmap::fromImage(image));
  return picture;
}

QPushButton* NewsletterButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

QLabel* Text(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

}  // namespace

std::string NewsletterMailLink(const std::string& email, const std::string& where) {
  const QString subject = QStringLiteral("News (") + platform::FromAnsi(TrimRightBlanks(where)) + QStringLiteral(")");
  return email + "?subject=" + QUrl::toPercentEncoding(subject).toStdString();
}

TfrmNews::TfrmNews(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmNews"));
  setWindowTitle(QStringLiteral("Newsletter"));
  lblDesc1 = Text(this, platform::FromAnsi(ExpandTextMacros(
                            "If you'd like to be informed of [Program] updates and new releases via E-Mail, please "
                            "sign up for the Quillbay Newsletter.")));
  lblDesc1->setObjectName(QStringLiteral("lblDesc1"));
  imgNewsletter = NewsletterPicture(this);
  chkNotDisplay = new QCheckBox(QStringLiteral("Don't show this message box again"), this);
  chkNotDisplay->setObjectName(QStringLiteral("chkNotDisplay"));
  btnSend = NewsletterButton(this, "btnSend", "OK");
  btnCancel = NewsletterButton(this, "btnCancel", "Cancel");
  btnSend->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(imgNewsletter);
  top->addWidget(lblDesc1, 1);
  layout->addLayout(top);
  layout->addWidget(chkNotDisplay);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnSend);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);
  // Sized to the content, wrapped lines and picture included, never cut.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(btnSend, &QPushButton::clicked, this, &TfrmNews::btnSendClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmNews::btnSendClick() {
  hide();
  RepaintMainWindows();
  TfrmNews2 second(parentWidget());
  if (const QPixmap picture = imgNewsletter->pixmap(); !picture.isNull())
    second.imgNewsletter->setPixmap(picture);
  second.exec();
  accept();
}

TfrmNews2::TfrmNews2(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmNews2"));
  setWindowTitle(QStringLiteral("Newsletter"));
  edtWhere = new QLineEdit(this);
  edtWhere->setObjectName(QStringLiteral("edtWhere"));
  lblEmail = Text(this, QString::fromLatin1(kNewsletterEmail));
  lblEmail->setObjectName(QStringLiteral("lblEmail"));
  lblWWW = Text(this, QString::fromLatin1(kNewsletterPage));
  lblWWW->setObjectName(QStringLiteral("lblWWW"));
  lblWWW->setCursor(Qt::PointingHandCursor);
  lblWWW->installEventFilter(this);
  imgNewsletter = NewsletterPicture(this);
  btnOK = NewsletterButton(this, "btnOK", "Send E-Mail");
  btnCancel = NewsletterButton(this, "btnCancel", "Cancel");

  auto* layout = new QVBoxLayout(this);
  auto* where = new QHBoxLayout;
  where->addWidget(Text(this, QStringLiteral("Downloaded from:")));
  where->addWidget(edtWhere, 1);
  layout->addLayout(where);
  layout->addWidget(Text(this, QStringLiteral("Please send an E-Mail containing your E-Mail address at")));
  layout->addWidget(lblEmail);
  layout->addWidget(
      Text(this, QStringLiteral("and make sure the word \"News\" shows up in \"Subject\". Thank you.")));
  layout->addWidget(
      Text(this, QStringLiteral("You can also sign up for Quillbay NewsLetter linking at this Web page: ")));
  layout->addWidget(lblWWW);
  layout->addWidget(imgNewsletter);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);
  // Sized to the content, wrapped lines and picture included, never cut.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(btnOK, &QPushButton::clicked, this, &TfrmNews2::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmNews2::eventFilter(QObject* watched, QEvent* e) {
  if (watched == lblWWW && e->type() == QEvent::MouseButtonRelease) {
    lblWWWClick();
    return true;
  }
  return C_TAdvancedForm::eventFilter(watched, e);
}

void TfrmNews2::lblWWWClick() { OpenLink("HTTP", platform::ToAnsi(lblWWW->text())); }

void TfrmNews2::btnOKClick() {
  if (edtWhere->text().size() < 3) {
    ShowInfo("Please enter at least 3 characters.");
    edtWhere->setFocus();
    return;
  }
  hide();
  RepaintMainWindows();
  OpenLink("EMAIL", NewsletterMailLink(platform::ToAnsi(lblEmail->text()), platform::ToAnsi(edtWhere->text())));
  {
    // The mail program takes its time to come up.
    ScopedHourglass hourglass;
    DelayWithMessages(kMailDelayMs);
  }
  accept();
}

void ShowNewsletterDialog() {
  TfrmNews dialog(MainCommandOwner());
  dialog.chkNotDisplay->hide();
  dialog.exec();
}

bool NewsletterOfferDueAtStart() {
  return GetRunExe() >= kStartsBeforeTheOffer &&
         ReadSettingFlag(platform::IniFile(cfg_key::kFile), cfg_key::kNewsletterQuestion);
}

void OfferNewsletterAtStart() {
  if (!NewsletterOfferDueAtStart()) return;
  platform::IniFile cfg(cfg_key::kFile);
  TfrmNews dialog(MainCommandOwner());
  if (ReadSettingFlag(cfg, cfg_key::kNewsletterFirstShowing)) dialog.chkNotDisplay->hide();
  dialog.exec();
  if (dialog.chkNotDisplay->isChecked()) WriteSettingFlag(cfg, cfg_key::kNewsletterQuestion, false);
  WriteSettingFlag(cfg, cfg_key::kNewsletterFirstShowing, false);
  RepaintMainWindows();
}
