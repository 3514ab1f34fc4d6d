#include "shell/widgets/hold_and_exit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalogue/widgets/help_topics.h"
#include "foundation/cfg_settings.h"
#include "foundation/game_state.h"
#include "foundation/widgets/main_windows.h"
#include "platform/ansi_text.h"
#include "platform/ini_file.h"
#include "shell/caption_macros.h"
#include "shell/command_window.h"
#include "shell/game_file_commands.h"

namespace {

constexpr int kHoldAndExitHelpContext = 1260;
// "ConfirmSaveAndExitType" while the question is off: the game is held
// without asking (any other value closes without holding it).
constexpr int kHoldWithoutAsking = 1;

QLabel* Label(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  return label;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

TfrmHoldAndExit::TfrmHoldAndExit(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmHoldAndExit"));
  setWindowTitle(platform::FromAnsi(ExpandTextMacros("[Program]")));
  setModal(true);
  lblUnfinished = Label(this, "lblUnfinished", QStringLiteral("The current game is unfinished."));
  lblQuestion = Label(this, "lblQuestion",
                      QStringLiteral("Do you want to exit or \"hold\" this game to play later?"));
  lblNote = Label(this, "lblNote", QStringLiteral("Note"));
  QFont bold = lblNote->font();
  bold.setBold(true);
  lblNote->setFont(bold);
  lblNoteText = Label(this, "lblNoteText",
                      QStringLiteral("If you \"hold\" this game, you can exit without affecting statistics."));
  btnSave = Button(this, "btnSave", " &Hold and exit");
  btnOK = Button(this, "btnOK", "&Exit and post a loss");
  btnCancel = Button(this, "btnCancel", "Cancel");
  btnHelp = Button(this, "btnHelp", "&?");
  btnSave->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  for (QLabel* label : {lblUnfinished, lblQuestion, lblNote, lblNoteText}) layout->addWidget(label);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {btnSave, btnOK, btnCancel, btnHelp}) buttons->addWidget(button);
  layout->addLayout(buttons);

  connect(btnSave, &QPushButton::clicked, this, &TfrmHoldAndExit::btnSaveClick);
  connect(btnOK, &QPushButton::clicked, this, &TfrmHoldAndExit::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &TfrmHoldAndExit::btnCancelClick);
  connect(btnHelp, &QPushButton::clicked, this, &TfrmHoldAndExit::btnHelpClick);
}

void TfrmHoldAndExit::btnSaveClick() {
  hide();
  RepaintMainWindows();
  // A game that could not be held keeps the program open: nothing is lost.
  if (!HoldAndExitSave()) cancelFlag_ = 1;
  done(QDialog::Accepted);
}

void TfrmHoldAndExit::btnOKClick() { done(QDialog::Accepted); }

void TfrmHoldAndExit::btnCancelClick() {
  cancelFlag_ = 1;
  done(QDialog::Rejected);
}

void TfrmHoldAndExit::btnHelpClick() { OpenHelp("proc", kHoldAndExitHelpContext); }

// Escape and the window's close button stay, as Cancel does.
void TfrmHoldAndExit::reject() {
  cancelFlag_ = 1;
  C_TAdvancedForm::reject();
}

bool HoldOrAskOnClose(CommandWindow& window, HoldQuestion question) {
  if (!GetGameFlag(game_flag::kGameInProgress) || !window.CommandEnabled(GameCommand::HoldAndExit)) return true;
  const platform::IniFile cfg(cfg_key::kFile);
  const bool confirm = ReadSettingFlag(cfg, cfg_key::kConfirmHoldAndExit);
  const int type = ReadSettingInteger(cfg, cfg_key::kHoldAndExitType);
  if (GetGameFlag(game_flag::kMainWindowActive)) return HoldAndExitSave();
  if (confirm && question == HoldQuestion::kKeepWithoutAsking) return HoldAndExitSave();
  if (confirm) {
    TfrmHoldAndExit dialog(window.Window());
    dialog.exec();
    RepaintMainWindows();
    return dialog.CancelFlag() == 0;
  }
  if (type == kHoldWithoutAsking) return HoldAndExitSave();
  return true;
}

bool HoldGameOnClose(HoldQuestion question) {
  CommandWindow* window = MainCommandWindow();
  return !window || HoldOrAskOnClose(*window, question);
}
