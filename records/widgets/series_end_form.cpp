/*
 * Asks what to do with an unfinished series and keeps the answer for the caller. Each of the three
 * answer buttons goes through Choose, which records the choice and ends the dialog; the caller
 * then reads Choice().
 */
#include "records/widgets/series_end_form.h"

#include <QFont>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "records/widgets/form_parts.h"

using records_forms::NamedButton;
using records_forms::NamedLabel;

// Escape or the title bar ends the dialog without Choose, and choice_ then still holds its initial
// kCancel.
TfrmSeriesEnd::TfrmSeriesEnd(bool nextEnabled, std::function<void(int context)> showHelp, QWidget* owner)
    : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmSeriesEnd"));
  QLabel* unfinished = NamedLabel(this, "lblUnfinished", "The current series is unfinished.");
  QFont bold = unfinished->font();
  bold.setBold(true);
  unfinished->setFont(bold);
  QLabel* question =
      NamedLabel(this, "lblQuestion", "Do you want to quit it or continue with the next series game?");
  QLabel* note = NamedLabel(this, "lblNote", "Note");
  note->setFont(bold);
  QLabel* noteText = NamedLabel(this, "lblNoteText", "If you click Cancel you can return to the current game.");
  btnEnd = NamedButton(this, "btnEnd", "    Quit series");
  btnNext = NamedButton(this, "btnNext", "    &Next game");
  btnCancel = NamedButton(this, "btnCancel", "Cancel");
  btnHelp = NamedButton(this, "btnHelp", "&?");
  // With no next game the button is greyed and also not made the default.
  btnNext->setEnabled(nextEnabled);
  btnNext->setDefault(nextEnabled);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnEnd);
  buttons->addWidget(btnNext);
  buttons->addWidget(btnCancel);
  buttons->addStretch(1);
  buttons->addWidget(btnHelp);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(unfinished);
  layout->addWidget(question);
  layout->addSpacing(8);
  layout->addWidget(note);
  layout->addWidget(noteText);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  // Ties the window to the size its layout asks for, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(btnEnd, &QPushButton::clicked, this, [this] { Choose(kQuitSeries); });
  connect(btnNext, &QPushButton::clicked, this, [this] { Choose(kNextGame); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { Choose(kCancel); });
  connect(btnHelp, &QPushButton::clicked, this, [showHelp = std::move(showHelp)] {
    if (showHelp) showHelp(kSeriesEndHelpContext);
  });
}

// The choice is stored before done, so code that runs when the dialog finishes already sees it.
// Accepted covers both quitting and going on; only Choice() tells them apart.
void TfrmSeriesEnd::Choose(int choice) {
  choice_ = choice;
  done(choice == kCancel ? QDialog::Rejected : QDialog::Accepted);
}
