#include "foundation/widgets/msg_advice.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

#include "foundation/cfg_keys.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "foundation/widgets/main_windows.h"
#include "platform/ansi_text.h"
#include "platform/ini_file.h"

TfrmMsgAdvice::TfrmMsgAdvice(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmMsgAdvice"));
  setModal(true);

  Notebook1 = new QStackedWidget(this);
  Notebook1->setObjectName(QStringLiteral("Notebook1"));
  const QIcon info = style()->standardIcon(QStyle::SP_MessageBoxInformation);
  Image2 = new QLabel;
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setPixmap(info.pixmap(48, 48));
  Image1 = new QLabel;
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(info.pixmap(32, 32));
  auto* colorPage = new QWidget;
  colorPage->setObjectName(QStringLiteral("Color"));
  (new QVBoxLayout(colorPage))->addWidget(Image2, 0, Qt::AlignTop);
  auto* smallPage = new QWidget;
  smallPage->setObjectName(QStringLiteral("640x480"));
  (new QVBoxLayout(smallPage))->addWidget(Image1, 0, Qt::AlignTop);
  Notebook1->addWidget(colorPage);
  Notebook1->addWidget(smallPage);
  Notebook1->setFixedWidth(64);

  lblMessage = new QLabel(this);
  lblMessage->setObjectName(QStringLiteral("lblMessage"));
  lblMessage->setWordWrap(true);
  lblMessage->setMinimumWidth(280);

  chkNotDisplay = new QCheckBox(QStringLiteral("&Don't show this message box again"), this);
  chkNotDisplay->setObjectName(QStringLiteral("chkNotDisplay"));

  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });

  auto* top = new QHBoxLayout;
  top->addWidget(Notebook1);
  top->addWidget(lblMessage, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(chkNotDisplay);
  bottom->addStretch(1);
  bottom->addWidget(btnOK);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(bottom);

  FormCreate();
}

void TfrmMsgAdvice::FormCreate() { setWindowTitle(QStringLiteral("Information")); }

void TfrmMsgAdvice::btnOKClick() {
  accept();
  RepaintMainWindows();
}

void TfrmMsgAdvice::closeEvent(QCloseEvent* event) {
  hide();
  repaint();
  RepaintMainWindows();
  C_TAdvancedForm::closeEvent(event);
}

void ShowAdviceMessage(const std::string& text, const CfgKey& adviceKey, int pageIndex) {
  platform::IniFile cfg(CfgFilePath());
  if (!ReadSettingFlag(cfg, adviceKey)) return;
  TfrmMsgAdvice box(MainForm());
  box.lblMessage->setText(platform::FromAnsi(text));
  box.Notebook1->setCurrentIndex(pageIndex == 1 ? 1 : 0);
  box.exec();
  if (box.chkNotDisplay->isChecked()) WriteSettingFlag(cfg, adviceKey, false);
}
