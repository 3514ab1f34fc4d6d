/*
 * Builds the modal box that compares a customised game with the game it comes from, and runs it.
 * The constructor turns the strings of a CustomGameHelp into labels and sunken panels, a column
 * for either game, and keeps nothing of it but the base game's number. That number is what the
 * Rules button later hands to ShowRulesDescription. ShowCustomHelpWindow creates the box under an
 * hourglass and then waits in exec until done closes it.
 */
#include "catalogue/widgets/custom_help_form.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "engine/rules_description.h"
#include "foundation/widgets/main_windows.h"
#include "foundation/widgets/wait_cursor.h"
#include "platform/ansi_text.h"

namespace {

// The texts are ANSI bytes and go through FromAnsi, while the object name is plain Latin-1. The
// parent owns the label, so callers keep bare pointers and delete nothing.
QLabel* Text(QWidget* parent, const char* name, const std::string& text) {
  auto* label = new QLabel(platform::FromAnsi(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

// A value in a sunken panel, as the comparison shows each setting.
QLabel* Panel(QWidget* parent, const char* name, const std::string& text) {
  QLabel* panel = Text(parent, name, text);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setAlignment(Qt::AlignCenter);
  panel->setMinimumWidth(90);
  return panel;
}

// Works on a copy of the font, so the result has to be handed back with setFont to show.
QFont Bold(QFont font) {
  font.setBold(true);
  return font;
}

}  // namespace

// The help strings are copied into the widgets here, so the caller's CustomGameHelp need not
// outlive the constructor.
TfrmCustomHelp::TfrmCustomHelp(const CustomGameHelp& help, QWidget* parent)
    : C_TAdvancedForm(parent), baseGame_(help.baseGame) {
  setObjectName(QStringLiteral("frmCustomHelp"));
  setWindowTitle(platform::FromAnsi(help.caption));
  setModal(true);
  auto* layout = new QVBoxLayout(this);

  auto* heading = new QGridLayout;
  Label9 = Text(this, "Label9", "Customized game.");
  lblName1 = Text(this, "lblName1", help.name);
  lblName1->setFont(Bold(lblName1->font()));
  Label1 = Text(this, "Label1", "This game comes from:");
  lblGameFrom = Text(this, "lblGameFrom", help.baseName);
  lblGameFrom->setFont(Bold(lblGameFrom->font()));
  heading->addWidget(Label9, 0, 0);
  heading->addWidget(lblName1, 0, 1);
  heading->addWidget(Label1, 1, 0);
  heading->addWidget(lblGameFrom, 1, 1);
  heading->setColumnStretch(1, 1);
  layout->addLayout(heading);

  // The two columns: the customised game's values, the base game's beside them.
  auto* compare = new QGridLayout;
  compare->setHorizontalSpacing(10);
  auto* customTitle = Text(this, "lblCustomTitle", help.name);
  lblName2 = Text(this, "lblName2", help.baseName);
  for (QLabel* title : {customTitle, lblName2}) {
    title->setFont(Bold(title->font()));
    title->setAlignment(Qt::AlignCenter);
  }
  compare->addWidget(customTitle, 0, 1);
  compare->addWidget(lblName2, 0, 3);
  Label3 = Text(this, "Label3", "Cards dealt:");
  // In these pairs index 0 is the customised game's value and index 1 the base game's. Swapping
  // them would put the values under the wrong title.
  pnlCardShuffeled1 = Panel(this, "pnlCardShuffeled1", help.cardsDealt[0]);
  Label5 = Text(this, "Label5", "Cards dealt:");
  pnlCardShuffeled2 = Panel(this, "pnlCardShuffeled2", help.cardsDealt[1]);
  Label4 = Text(this, "Label4", "Redeals:");
  pnlRedeals1 = Panel(this, "pnlRedeals1", help.redeals[0]);
  Label7 = Text(this, "Label7", "Redeals:");
  pnlRedeals2 = Panel(this, "pnlRedeals2", help.redeals[1]);
  Label6 = Text(this, "Label6", "Tableau spaces:");
  pnlTableauFirstCard1 = Panel(this, "pnlTableauFirstCard1", help.tableauSpaces[0]);
  Label8 = Text(this, "Label8", "Tableau spaces:");
  pnlTableauFirstCard2 = Panel(this, "pnlTableauFirstCard2", help.tableauSpaces[1]);
  QLabel* const rows[][4] = {{Label3, pnlCardShuffeled1, Label5, pnlCardShuffeled2},
                             {Label4, pnlRedeals1, Label7, pnlRedeals2},
                             {Label6, pnlTableauFirstCard1, Label8, pnlTableauFirstCard2}};
  // Grid row 0 holds the two titles, hence row + 1: pnlRedeals2, at row 1 and column 3 of the
  // table, lands in cell (2, 3), under lblName2 in (0, 3).
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) compare->addWidget(rows[row][col], row + 1, col);
  auto* frame = new QFrame(this);
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  // Setting the layout makes the frame the parent of the labels and panels, which were created as
  // children of the form.
  frame->setLayout(compare);
  layout->addWidget(frame);

  auto* rules = new QHBoxLayout;
  Label2 = Text(this, "Label2", "Click this button to view ");
  lblGameFrom2 = Text(this, "lblGameFrom2", help.baseRulesTitle);
  btnHelpStandard = new QPushButton(QStringLiteral("&Rules"), this);
  btnHelpStandard->setObjectName(QStringLiteral("btnHelpStandard"));
  rules->addWidget(Label2);
  rules->addWidget(lblGameFrom2);
  rules->addStretch();
  rules->addWidget(btnHelpStandard);
  layout->addLayout(rules);

  auto* buttons = new QHBoxLayout;
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(btnOK);
  layout->addLayout(buttons);

  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnHelpStandard, &QPushButton::clicked, this, [this] { btnHelpStandardClick(); });
}

void TfrmCustomHelp::btnHelpStandardClick() { ShowRulesDescription(baseGame_, std::string()); }

// OK and the window's close both end here. The box is hidden before the main windows repaint, so
// that they redraw the part it covered.
void TfrmCustomHelp::done(int result) {
  hide();
  RepaintMainWindows();
  C_TAdvancedForm::done(result);
}

void ShowCustomHelpWindow(const CustomGameHelp& help) {
  std::unique_ptr<TfrmCustomHelp> box;
  {
    // The inner block ends the hourglass before exec starts; otherwise it would last as long as
    // the box is open. The pointer is declared outside so that the box survives the block.
    WaitCursor hourglass;
    box = std::make_unique<TfrmCustomHelp>(help, MainForm());
  }
  box->exec();
}
