#include "shell/widgets/tips_form.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "foundation/cfg_settings.h"
#include "platform/ansi_text.h"
#include "platform/ini_file.h"

namespace {

constexpr std::string_view kTipsCfg = cfg_key::kFile;

}  // namespace

const std::array<const char*, kTipCount> kTipTexts = {
    "You can open one of the last games you have played by clicking the Open a saved game button in the Open a "
    "game dialog box.",
    "You can restart the current game by pressing Ctrl+F2.",
    "You can undo your last move by pressing Ctrl+Z. To undo more than one move, press the key again.",
    "You can press Ctrl+Y and Ctrl+Z to move to the next and previous move of the current game.",
    "You can press F4 to display the Statistics dialog box.",
    "You can press F9 to display the Hi-Scores dialog box.",
    "You can press F8 to display the Card counter.",
    "Quillbay displays the name of a toolbar button when you point to the button.",
    "You can press Ctrl+U to display the Customize dialog box.",
    "You can choose the Favorite games command from the Tools menu to add, edit or delete your favorite games.",
    "You can double click a face-up card to automatically move it to the first available legal pile.",
    "You can click the Autoplay button on the toolbar to automatically play cards to the foundations when possible.",
    "There are over nine trillion starting positions for each game! You can press F3 to select a game number. ",
    "You can choose from a dozen different card back designs by using the Customize dialog box.",
    "You can choose from a dozen different background designs by using the Customize dialog box.",
    "You can add, edit or delete a player by choosing the Player dialog box.",
    "You can turn each sound on and off with the sounds options in the Customize dialog box.",
    "You can include your favorite games in the \"Favorite games\" folder by clicking the right mouse button in the "
    "Open a game dialog box.",
    "You can click the Ctrl+Right mouse button on the visible part of a card in order to see it in full.",
    "You can randomly play a game by choosing the Random game command from the File menu.",
    "You can save the current game at any time by pressing Shift+Ctrl+F12.",
    "You can pause the current game at any time by pressing Ctrl+P.",
    "You can quit the current game at any time by pressing Ctrl+Q.",
    "You can speed up choosing one of your favorite games by clicking on the Favorite games command from the File "
    "menu.",
    "You can customize the rules of the current game by choosing the Customize rules command  from the Tools menu, "
    "or by pressing Ctrl+R.",
    "By clicking on the words \"Similar games\" (if it exists) on the Rules page of each game, you can display a "
    "pop-up window that lists any game(s) which is (are) similar in layout and rules to the game you are playing.",
    "By pressing Ctrl+Right click from any point in the main play area, a shortcut menu appears which provides an "
    "efficient way to access the most important operations of Quillbay.",
    "To quickly jump to a specific position in a game, you can insert a bookmark at any time.",
};

int TipPageAfter(int lastShown) {
  // The stored page comes from the settings file, where any number may stand.
  return lastShown >= 0 && lastShown < kTipCount - 1 ? lastShown + 1 : 0;
}

TfrmTips::TfrmTips(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmTips"));
  setWindowTitle(QStringLiteral("Tip of the Day"));
  auto* layout = new QVBoxLayout(this);
  Notebook1 = new QStackedWidget(this);
  Notebook1->setObjectName(QStringLiteral("Notebook1"));
  Notebook1->setFrameShape(QFrame::StyledPanel);
  Notebook1->setStyleSheet(QStringLiteral("QStackedWidget { background: #ffffe8; }"));
  for (int page = 0; page < kTipCount; ++page) {
    auto* text = new QLabel(platform::FromAnsi(kTipTexts[page]), Notebook1);
    text->setObjectName(QStringLiteral("lblTip%1").arg(page + 1, 2, 10, QLatin1Char('0')));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setMargin(14);
    text->setAccessibleName(QStringLiteral("%1").arg(page + 1, 2, 10, QLatin1Char('0')));
    Notebook1->addWidget(text);
  }
  Notebook1->setFixedSize(380, 120);
  layout->addWidget(Notebook1);
  auto* bottom = new QHBoxLayout;
  chkStartup = new QCheckBox(QStringLiteral("Show tips at startup"), this);
  chkStartup->setObjectName(QStringLiteral("chkStartup"));
  bottom->addWidget(chkStartup);
  bottom->addStretch(1);
  btnPrevious = new QPushButton(QStringLiteral("&Previous Tip"), this);
  btnPrevious->setObjectName(QStringLiteral("btnPrevious"));
  btnNext = new QPushButton(QStringLiteral("&Next Tip"), this);
  btnNext->setObjectName(QStringLiteral("btnNext"));
  btnClose = new QPushButton(QStringLiteral("&Close"), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  btnClose->setDefault(true);
  for (QPushButton* button : {btnPrevious, btnNext, btnClose}) bottom->addWidget(button);
  layout->addLayout(bottom);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(btnPrevious, &QPushButton::clicked, this, &TfrmTips::btnPreviousClick);
  connect(btnNext, &QPushButton::clicked, this, &TfrmTips::btnNextClick);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

  const platform::IniFile cfg(kTipsCfg);
  Notebook1->setCurrentIndex(TipPageAfter(ReadSettingInteger(cfg, cfg_key::kTipsPage)));
  // Ticked whenever the start shows the tips: the box says what happens.
  chkStartup->setChecked(ReadSettingFlag(cfg, cfg_key::kTipsAtStart));
}

TfrmTips::~TfrmTips() {
  platform::IniFile cfg(kTipsCfg);
  WriteSettingInteger(cfg, cfg_key::kTipsPage, Notebook1->currentIndex());
  WriteSettingFlag(cfg, cfg_key::kTipsAtStart, chkStartup->isChecked());
}

void TfrmTips::btnPreviousClick() {
  const int page = Notebook1->currentIndex();
  Notebook1->setCurrentIndex(page > 0 ? page - 1 : kTipCount - 1);
}

void TfrmTips::btnNextClick() {
  const int page = Notebook1->currentIndex();
  Notebook1->setCurrentIndex(page + 1 < kTipCount ? page + 1 : 0);
}
