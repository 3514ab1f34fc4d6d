/*
 * Builds the About dialog in code: title and version, a grid of four links, and two buttons. Each
 * link label carries its kind and target as dynamic properties; on a click it passes itself to the
 * form, which reads them back and opens the link. The first show plays a sound, and closing the
 * dialog repaints the main windows.
 */
#include "shell/widgets/about_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/main_game.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/files_shell.h"
#include "foundation/maker_addresses.h"
#include "foundation/program_title.h"
#include "foundation/resource_module.h"
#include "foundation/widgets/main_windows.h"
#include "platform/ansi_text.h"
#include "shell/caption_macros.h"
#include "shell/widgets/newsletter.h"
#include "view/pile_markers.h"
#include "view/table_pictures.h"

namespace {

constexpr const char* kVersionLine = "Version 6.10 for Linux";
constexpr const char* kLinkKindProperty = "qbLinkKind";
constexpr const char* kLinkTextProperty = "qbLinkText";

// A link label: blue, underlined, the hand pointer over it.
class LinkLabel : public QLabel {
 public:
  LinkLabel(const char* name, const char* kind, const char* text, TfrmAbout* form) : QLabel(form), form_(form) {
    setObjectName(QString::fromLatin1(name));
    setText(QString::fromLatin1(text));
    // LinkClick is given a plain QLabel, so kind and target travel with the label as properties,
    // and both ends must use the same keys.
    setProperty(kLinkKindProperty, QString::fromLatin1(kind));
    setProperty(kLinkTextProperty, QString::fromLatin1(text));
    setStyleSheet(QStringLiteral("color: #0000c0; text-decoration: underline;"));
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    // Qt sends the release to the label that took the press even when the pointer has left it, so
    // the rectangle test lets the user drop a click by dragging off.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) form_->LinkClick(this);
  }

 private:
  TfrmAbout* form_;
};

}  // namespace

TfrmAbout::TfrmAbout(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(platform::FromAnsi(ExpandTextMacros("About [Program]")));
  auto* layout = new QVBoxLayout(this);
  lblTitle = new QLabel(QString::fromLatin1(kProgramTitle), this);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  QFont titleFont = lblTitle->font();
  titleFont.setPointSize(16);
  titleFont.setBold(true);
  lblTitle->setFont(titleFont);
  lblVersion = new QLabel(QString::fromLatin1(kVersionLine), this);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  layout->addWidget(lblTitle);
  layout->addWidget(lblVersion);
  layout->addSpacing(10);

  auto* links = new QGridLayout;
  links->setHorizontalSpacing(12);
  lblWeb = new LinkLabel("lblWeb", "HTTP", kMakerHomePage, this);
  lblMail = new LinkLabel("lblMail", "EMAIL", kMakerInfoEmail, this);
  lblMailMark = new LinkLabel("lblMailMark", "EMAIL", kMakerSalesEmail, this);
  lblSupport = new LinkLabel("lblSupport", "HTTP", kMakerSupportPage, this);
  // The array copies the label pointers, so the labels must be made before it. Its order is the
  // order on screen: the third pair, "Sales/marketing:", lands in grid row 2.
  const std::pair<const char*, QLabel*> rows[] = {{"Web site:", lblWeb},
                                                  {"General information:", lblMail},
                                                  {"Sales/marketing:", lblMailMark},
                                                  {"Technical information:", lblSupport}};
  int row = 0;
  for (const auto& [caption, link] : rows) {
    links->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
    links->addWidget(link, row, 1);
    ++row;
  }
  layout->addLayout(links);
  layout->addSpacing(10);

  auto* buttons = new QHBoxLayout;
  btnNewsletter = new QPushButton(QStringLiteral("Free Newsletter..."), this);
  btnNewsletter->setObjectName(QStringLiteral("btnNewsletter"));
  // Push buttons in a dialog are auto-default unless told otherwise, and Enter with the focus here
  // would then press this button instead of OK.
  btnNewsletter->setAutoDefault(false);
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  buttons->addWidget(btnNewsletter);
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(btnNewsletter, &QPushButton::clicked, this, [] { ShowNewsletterDialog(); });
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmAbout::LinkClick(QLabel* link) {
  OpenLink(link->property(kLinkKindProperty).toString().toStdString(),
           link->property(kLinkTextProperty).toString().toStdString());
}

void TfrmAbout::showEvent(QShowEvent* e) {
  C_TAdvancedForm::showEvent(e);
  // Paints at once instead of on the return to the event loop, so the contents are drawn before
  // the sound is asked for.
  repaint();
  if (!soundPlayed_) {
    // Set whether or not the setting allows the sound. Nothing here clears it, so showing the same
    // form again is silent.
    soundPlayed_ = true;
    PlaySoundByName("About", CfgFlag(cfg_field::kSoundsAbout));
  }
}

void TfrmAbout::done(int result) {
  // The OK button gets here through accept. The base call comes first because it hides the dialog,
  // so the main windows are repainted with it gone.
  C_TAdvancedForm::done(result);
  RepaintMainWindows();
  // The selected foundation cards of the games that show them come back.
  if (Engine().created) RedrawFoundationOneCards(Pictures().backBuffer, true);
}
