/*
 * Keeps one modal dialog that shows a player's totals in the game just won and offers the ways on.
 * The caller hands in the subject and the actions, and each showing reads the totals anew and
 * fills the labels and the pie. A button runs its action either after the dialog has left for good
 * or while it only steps aside, and exec repeats the modal run when a step aside led to no new
 * game. Both ways, like Cancel, close through done, which asks whether a game is in progress to
 * decide if the won position is drawn again.
 */
#include "records/widgets/game_won_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <utility>

#include "foundation/text_utils.h"
#include "foundation/widgets/shown_place.h"
#include "platform/ansi_text.h"
#include "records/game_won_totals.h"
#include "records/widgets/percent_graph.h"

namespace {

constexpr int kHelpContext = 1021;

// The pointer turns null by itself when the dialog is deleted, whether by its owner or by
// FreeGameWonDialog, so a later GameWonDialog call builds a new one instead of returning a dead
// one.
QPointer<TfrmGameWon>& Dialog() {
  static QPointer<TfrmGameWon> dialog;
  return dialog;
}

QString QWon(const std::string& text) { return platform::FromAnsi(text); }

// The text is left empty for the labels that ShowTotals fills at each showing.
QLabel* WonLabel(QWidget* parent, const char* name, const char* text = "") {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

QPushButton* WonButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  // Without this, a button that gets the focus would take over the default role, and Enter would
  // no longer mean the one button marked with setDefault.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

void ShowTotals(const GameWonTotals& t, QLabel* image, QLabel* wonCaption, QLabel* lostCaption, QLabel* totalCaption,
                QLabel* percentCaption, QLabel* wonPercent, QLabel* lostPercent, QLabel* wonValue, QLabel* lostValue,
                QLabel* totalValue) {
  wonCaption->setText(QWon(ProgramString(1905) + ":"));
  lostCaption->setText(QWon(ProgramString(1906) + ":"));
  totalCaption->setText(QWon(ProgramString(1907) + ": "));
  // The only label that may be null; the others are used unchecked.
  if (percentCaption) percentCaption->setText(QWon(ProgramString(1908) + ":"));
  wonValue->setText(QString::number(t.won));
  lostValue->setText(QString::number(t.lost));
  totalValue->setText(QString::number(t.total));
  wonPercent->setText(QWon(t.wonPercentText));
  lostPercent->setText(QWon(t.lostPercentText));
  DrawPercentGraph(t.graphPercent, image);
}

// Hands back two different percentages: the return value is the won percentage, while
// graphPercent, if given, receives the value the pie was drawn with.
int ShowGameWonTotals(int game, const std::string& player, QLabel* image, QLabel* wonCaption,
                      QLabel* lostCaption, QLabel* totalCaption, QLabel* percentCaption, QLabel* wonPercent,
                      QLabel* lostPercent, QLabel* wonValue, QLabel* lostValue, QLabel* totalValue,
                      int* graphPercent) {
  const GameWonTotals t = ReadGameWonTotals(game, player);
  ShowTotals(t, image, wonCaption, lostCaption, totalCaption, percentCaption, wonPercent, lostPercent, wonValue,
             lostValue, totalValue);
  if (graphPercent) *graphPercent = t.graphPercent;
  return t.wonPercent;
}

TfrmGameWon::TfrmGameWon(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmGameWon"));
  setWindowTitle(QStringLiteral("Game won"));
  setModal(true);

  Notebook1 = new QStackedWidget(this);
  Notebook1->setObjectName(QStringLiteral("Notebook1"));
  auto* page0 = new QWidget(Notebook1);
  page0->setObjectName(QStringLiteral("Default"));
  auto* page1 = new QWidget(Notebook1);
  page1->setObjectName(QStringLiteral("Disable Stat"));
  Notebook1->addWidget(page0);
  Notebook1->addWidget(page1);

  grbGame = new QGroupBox(page0);
  grbGame->setObjectName(QStringLiteral("grbGame"));
  imgGraphTot = WonLabel(grbGame, "imgGraphTot");
  imgGraphTot->setFixedSize(120, 90);
  lblTotVin = WonLabel(grbGame, "lblTotVin");
  lblTotPer = WonLabel(grbGame, "lblTotPer");
  lblTotNumPar = WonLabel(grbGame, "lblTotNumPar");
  lblTotPerc = WonLabel(grbGame, "lblTotPerc");
  // Hidden and put in no layout, yet still passed to ShowGameWonTotals as the percent caption, so
  // its text is set but not seen.
  lblTotPerc->hide();
  lblGraphTotWon = WonLabel(grbGame, "lblGraphTotWon");
  lblGraphTotPercWon = WonLabel(grbGame, "lblGraphTotPercWon");
  lblGraphTotLost = WonLabel(grbGame, "lblGraphTotLost");
  lblGraphTotPercLost = WonLabel(grbGame, "lblGraphTotPercLost");
  lblGraphTotTotal = WonLabel(grbGame, "lblGraphTotTotal");
  lblTotal100 = WonLabel(grbGame, "lblTotal100", "(100%)");
  for (QLabel* value : {lblGraphTotWon, lblGraphTotLost, lblGraphTotTotal})
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* grid = new QGridLayout(grbGame);
  grid->addWidget(imgGraphTot, 0, 0, 1, 3, Qt::AlignCenter);
  grid->addWidget(lblTotVin, 1, 0);
  grid->addWidget(lblGraphTotWon, 1, 1);
  grid->addWidget(lblGraphTotPercWon, 1, 2);
  grid->addWidget(lblTotPer, 2, 0);
  grid->addWidget(lblGraphTotLost, 2, 1);
  grid->addWidget(lblGraphTotPercLost, 2, 2);
  grid->addWidget(lblTotNumPar, 3, 0);
  grid->addWidget(lblGraphTotTotal, 3, 1);
  grid->addWidget(lblTotal100, 3, 2);
  (new QVBoxLayout(page0))->addWidget(grbGame);

  grbGame2 = new QGroupBox(page1);
  grbGame2->setObjectName(QStringLiteral("grbGame2"));
  imgGraphTot2 = WonLabel(grbGame2, "imgGraphTot2");
  imgGraphTot2->setFixedSize(120, 90);
  (new QVBoxLayout(grbGame2))->addWidget(imgGraphTot2, 0, Qt::AlignCenter);
  (new QVBoxLayout(page1))->addWidget(grbGame2);

  btnNuova = WonButton(this, "btnNuova", "   &New game...");
  btnNuova->setDefault(true);
  btnRipeti = WonButton(this, "btnRipeti", "&Restart game...");
  btnApriPartita = WonButton(this, "btnApriPartita", " &Open a game...");
  btnSelPartita = WonButton(this, "btnSelPartita", "S&elect game... ");
  btnRandom = WonButton(this, "btnRandom", "R&andom game");
  btnStatistiche = WonButton(this, "btnStatistiche", "  &Statistics...     ");
  btnAnnulla = WonButton(this, "btnAnnulla", "Cancel");
  btnAiuto = WonButton(this, "btnAiuto", "&?");
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {btnNuova, btnRipeti, btnApriPartita, btnSelPartita, btnRandom, btnStatistiche})
    buttons->addWidget(b);
  buttons->addStretch();
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(btnAnnulla);
  bottom->addWidget(btnAiuto);
  buttons->addLayout(bottom);
  auto* main = new QHBoxLayout(this);
  main->addWidget(Notebook1);
  main->addLayout(buttons);

  connect(btnNuova, &QPushButton::clicked, this, &TfrmGameWon::btnNuovaClick);
  connect(btnRipeti, &QPushButton::clicked, this, &TfrmGameWon::btnRipetiClick);
  connect(btnApriPartita, &QPushButton::clicked, this, &TfrmGameWon::btnApriPartitaClick);
  connect(btnSelPartita, &QPushButton::clicked, this, &TfrmGameWon::btnSelPartitaClick);
  connect(btnRandom, &QPushButton::clicked, this, &TfrmGameWon::btnRandomClick);
  connect(btnStatistiche, &QPushButton::clicked, this, &TfrmGameWon::btnStatisticheClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &TfrmGameWon::btnAnnullaClick);
  connect(btnAiuto, &QPushButton::clicked, this, &TfrmGameWon::btnAiutoClick);
  // Must come after the buttons are built, since it sets their state. Until real actions are
  // handed in, Cancel is the only button that works.
  SetActions({});
}

// Replaces the whole set, so an action left out of the new one disables its button again. The
// actions without a button of their own are tested for emptiness where they are called.
void TfrmGameWon::SetActions(GameWonActions actions) {
  actions_ = std::move(actions);
  btnNuova->setEnabled(bool(actions_.newGame));
  btnRipeti->setEnabled(bool(actions_.restartGame));
  btnApriPartita->setEnabled(bool(actions_.openGame));
  btnSelPartita->setEnabled(bool(actions_.selectGame));
  btnRandom->setEnabled(bool(actions_.randomGame));
  btnStatistiche->setEnabled(bool(actions_.showStatistics));
  btnAiuto->setEnabled(bool(actions_.showHelp));
}

// Only stores the subject: the labels keep the old totals until the next showing or a call of
// RefreshGameWonTotals.
void TfrmGameWon::SetSubject(GameWonSubject subject) { subject_ = std::move(subject); }

void TfrmGameWon::RefreshGameWonTotals() {
  ShowGameWonTotals(subject_.game, subject_.player, imgGraphTot,
                    lblTotVin, lblTotPer, lblTotNumPar, lblTotPerc, lblGraphTotPercWon, lblGraphTotPercLost,
                    lblGraphTotWon, lblGraphTotLost, lblGraphTotTotal, &graphPercent_);
}

// Runs at every showing, so a dialog that comes back after a cancelled chooser reads the totals
// again. Everything is filled before the base class handles the event. The totals are read even
// when the second page covers them, which keeps graphPercent_ current.
void TfrmGameWon::showEvent(QShowEvent* e) {
  Notebook1->setCurrentIndex(subject_.statisticsDisabled ? 1 : 0);
  RefreshGameWonTotals();
  const QString caption = QStringLiteral("Total [") + QWon(subject_.gameName) + QStringLiteral("]");
  grbGame->setTitle(caption);
  grbGame2->setTitle(caption);
  // The second page's pie has no values to show, hence the fixed -1.
  DrawPercentGraph(-1, imgGraphTot2);
  C_TAdvancedForm::showEvent(e);
}

// With no gameInProgress function the answer is no: a step aside then brings the dialog back, and
// closing redraws the final table.
bool TfrmGameWon::GameInProgress() const { return actions_.gameInProgress && actions_.gameInProgress(); }

// Every way of closing comes here, as QDialog sends Escape and the window's close button through
// reject to done.
void TfrmGameWon::done(int result) {
  KeepShownPlace(*this);  // the next win shows it here again
  C_TAdvancedForm::done(result);
  // A new deal already owns the table, so the won position must not be drawn over it. Otherwise
  // the final table is asked for after the repaint, so that its drawing comes last.
  if (GameInProgress()) return;
  if (actions_.repaintMainWindows) actions_.repaintMainWindows();
  if (actions_.showFinalTable) actions_.showFinalTable();
}

// The dialog steps aside first: what the action opens or deals is seen on
// the table, not under the dialog.
void TfrmGameWon::LeaveThen(const std::function<void()>& action) {
  KeepShownPlace(*this);
  hide();
  if (actions_.repaintMainWindows) actions_.repaintMainWindows();
  if (action) action();
  // Comes after the action because done looks at whether a game is now in progress. If the player
  // declined the new game, the dialog closes all the same and the won position is shown again. In
  // a modal run exec can return only once this call has finished, and with comeBack_ still false
  // it starts no further run.
  done(QDialog::Accepted);
}

void TfrmGameWon::btnNuovaClick() { LeaveThen(actions_.newGame); }
void TfrmGameWon::btnRipetiClick() { LeaveThen(actions_.restartGame); }
void TfrmGameWon::btnRandomClick() { LeaveThen(actions_.randomGame); }

// The chooser and the selector open on the table, not over the dialog; a
// cancelled one brings the dialog back, a game chosen there closes it.
void TfrmGameWon::StepAsideThen(const std::function<void()>& action) {
  // The place is noted while the window is still visible, for PutBackShownPlace to use when it
  // returns.
  KeepShownPlace(*this);
  hide();
  if (actions_.repaintMainWindows) actions_.repaintMainWindows();
  if (action) action();
  // The action reports no result, so a running game is the sign that something was chosen. Say the
  // chooser is cancelled: no game runs, comeBack_ is set, this call returns, the ended modal run
  // returns to exec, and its loop shows the dialog again.
  if (GameInProgress()) {
    done(QDialog::Accepted);
  } else if (runningModal_) {
    comeBack_ = true;  // the hide ended the modal run: exec starts another
  } else {
    // Shown without exec, the dialog has no loop to bring it back, so it must show itself here.
    // Doing this during a modal run would leave the window open while exec returned.
    PutBackShownPlace(*this);
    show();
  }
}

int TfrmGameWon::exec() {
  // Watches the dialog from the stack, since its own members can't be read once it has been
  // deleted.
  const QPointer<TfrmGameWon> alive(this);
  int result = QDialog::Rejected;
  do {
    // Cleared for every run; left set from an earlier step aside, it would reopen the dialog after
    // Cancel.
    comeBack_ = false;
    runningModal_ = true;
    PutBackShownPlace(*this);
    result = C_TAdvancedForm::exec();
    // Must stay ahead of any use of a member. The result is a local and can still be returned.
    if (!alive) return result;  // freed at shutdown while it showed
    runningModal_ = false;
  } while (comeBack_);
  return result;
}

void TfrmGameWon::btnApriPartitaClick() { StepAsideThen(actions_.openGame); }

void TfrmGameWon::btnSelPartitaClick() { StepAsideThen(actions_.selectGame); }

// The dialog is not hidden here, so its modal run goes on and the fresh totals appear in place.
void TfrmGameWon::btnStatisticheClick() {
  if (actions_.showStatistics) actions_.showStatistics();
  // Records may have been cleared there.
  RefreshGameWonTotals();
}

void TfrmGameWon::btnAnnullaClick() { done(QDialog::Rejected); }

void TfrmGameWon::btnAiutoClick() {
  if (actions_.showHelp) actions_.showHelp(kHelpContext);
}

// The owner counts only in the call that creates the dialog; later calls return the existing one
// under its first owner.
TfrmGameWon* GameWonDialog(QWidget* owner) {
  if (!Dialog()) Dialog() = new TfrmGameWon(owner);
  return Dialog().data();
}

TfrmGameWon* frmGameWon() { return Dialog().data(); }

// Does nothing when there is no dialog, as deleting null is allowed.
void FreeGameWonDialog() { delete Dialog().data(); }
