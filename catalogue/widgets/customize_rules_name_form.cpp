/*
 * Asks for a game's name in a modal dialog that opens with the current game's name filled in and
 * selected. Both buttons end in done(), which lets a cancel through at once but holds an
 * acceptance back until the typed name passes the check against the taken names. The caller reads
 * Name() after the dialog was accepted; nothing is stored here.
 */
#include "catalogue/widgets/customize_rules_name_form.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalogue/custom_game_names.h"
#include "catalogue/widgets/customiser_help.h"
#include "foundation/messages_delays.h"
#include "platform/ansi_text.h"

TfrmCustomizeRules2::TfrmCustomizeRules2(const QString& caption, const std::string& gameName, StringList takenNames,
                                         QWidget* parent)
    : C_TAdvancedForm(parent), takenNames_(std::move(takenNames)) {
  setObjectName(QStringLiteral("frmCustomizeRules2"));
  setWindowTitle(caption);
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  edtName = new QLineEdit(this);
  edtName->setObjectName(QStringLiteral("edtName"));
  // Set before the text, so the limit also cuts a preset name that is longer.
  edtName->setMaxLength(kMaxGameNameLength);
  edtName->setText(platform::FromAnsi(TrimRightBlanks(gameName)));
  auto* prompt = new QLabel(QStringLiteral("E&nter a name for the new game:"), this);
  prompt->setBuddy(edtName);
  layout->addWidget(prompt);
  layout->addWidget(edtName);
  layout->addSpacing(8);
  layout->addWidget(new QLabel(QStringLiteral("This game will be added to the folder 'Customized games'."), this));
  auto* statistics = new QLabel(QStringLiteral("It is necessary to create a new game to maintain statistics for "),
                                this);
  statistics->setWordWrap(true);
  layout->addWidget(statistics);
  lblGameName = new QLabel(platform::FromAnsi(TrimRightBlanks(gameName) + "."), this);
  lblGameName->setObjectName(QStringLiteral("lblGameName"));
  layout->addWidget(lblGameName);
  layout->addSpacing(8);

  auto* buttons = new QHBoxLayout;
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);
  // QDialog's accept() and reject() both call the virtual done(), so the name check there needs no
  // slot of its own.
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  setMinimumWidth(380);
}

// Read from the box at each call. Blanks go from both ends but stay inside: "  My Game " gives "My
// Game".
std::string TfrmCustomizeRules2::Name() const {
  return TrimLeftBlanks(TrimRightBlanks(platform::ToAnsi(edtName->text())));
}

void TfrmCustomizeRules2::showEvent(QShowEvent* event) {
  C_TAdvancedForm::showEvent(event);
  edtName->setFocus();
  edtName->selectAll();
}

void TfrmCustomizeRules2::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    ShowCustomiserHelp(nullptr, kCustomizeRulesNameHelp);
    return;
  }
  // The other keys must reach the base class, where QDialog turns Enter into the default button
  // and Escape into reject().
  C_TAdvancedForm::keyPressEvent(event);
}

void TfrmCustomizeRules2::done(int result) {
  if (result == QDialog::Accepted) {
    const std::string problem = NewGameNameProblem(platform::ToAnsi(edtName->text()), takenNames_);
    if (!problem.empty()) {
      ShowInfo(problem);
      edtName->setFocus();
      // Returning without the base call keeps the dialog open, as no result is set.
      return;
    }
  }
  C_TAdvancedForm::done(result);
}
