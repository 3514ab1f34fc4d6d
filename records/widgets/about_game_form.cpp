/*
 * Builds a dialog that shows one game's results for the current player beside those of all
 * players, with the chance of winning below. The constructor does all the work: small helpers
 * create named labels and place them in the grid of their group box, and the label pointers are
 * then kept in the form's members. The texts are copied into the labels once, so later changes to
 * the information passed in do not appear. Qt's parent-child ownership frees the widgets, so
 * nothing here deletes them.
 */
#include "records/widgets/about_game_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "platform/ansi_text.h"
#include "records/game_information.h"

namespace {

// The parent owns the label, so callers may hold the pointer but must not delete it. The object
// name lets the label be found by name, and the text can be selected with the mouse for copying.
QLabel* Value(QWidget* parent, const char* name, const std::string& text = {}) {
  auto* label = new QLabel(platform::FromAnsi(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

// One "Caption: value" row of a group; further labels follow on the row.
void Row(QGridLayout* grid, int row, const char* caption, std::initializer_list<QLabel*> values) {
  // The caption takes its parent from the grid, so the grid must already be installed on a widget.
  // Captions stand in column 0 and the values from column 1 on.
  grid->addWidget(new QLabel(QString::fromLatin1(caption), grid->parentWidget()), row, 0);
  int column = 1;
  for (QLabel* v : values) grid->addWidget(v, row, column++);
}

// The won, lost and total rows of a group; the percentages are empty while
// nothing was played.
struct AboutTotalsLabels {
  // Borrowed pointers that carry the new labels back to the constructor; the group box owns the
  // labels.
  QLabel *won, *lost, *total, *wonPercent, *lostPercent;
};
// Fills three grid rows starting at the given one. The names must come in the order won, lost,
// total, won percentage, lost percentage, because they are matched by position only.
AboutTotalsLabels AddTotals(QGridLayout* grid, int row, const GameWonTotals& t,
                       const std::array<const char*, 5>& names) {
  QWidget* group = grid->parentWidget();
  const AboutTotalsLabels labels{Value(group, names[0], IntToStr(t.won)), Value(group, names[1], IntToStr(t.lost)),
                            Value(group, names[2], IntToStr(t.total)), Value(group, names[3], t.wonPercentText),
                            Value(group, names[4], t.lostPercentText)};
  Row(grid, row, "Won:", {labels.won, labels.wonPercent});
  Row(grid, row + 1, "Lost:", {labels.lost, labels.lostPercent});
  Row(grid, row + 2, "Total:", {labels.total});
  return labels;
}

}  // namespace

TfrmAboutGame::TfrmAboutGame(const std::string& gameName, const std::string& currentPlayer,
                             const GameInformation& info, QWidget* owner)
    : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmAboutGame"));
  setWindowTitle(gameName.empty() ? QStringLiteral("Game information") : platform::FromAnsi(gameName));
  GroupBox1 = new QGroupBox(QStringLiteral("Current player:"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  lblCurrentPlayer = Value(GroupBox1, "lblCurrentPlayer", currentPlayer + " ");
  // The font is changed as a copy and must be set again to take effect.
  QFont bold = lblCurrentPlayer->font();
  bold.setBold(true);
  lblCurrentPlayer->setFont(bold);
  auto* own = new QGridLayout(GroupBox1);
  // Spans the three columns used below for caption, count and percentage, so a long player name
  // does not widen the caption column.
  own->addWidget(lblCurrentPlayer, 0, 0, 1, 3);
  // Takes rows 1 to 3, under the player's name; the best result therefore starts at row 4.
  const AboutTotalsLabels mine = AddTotals(
      own, 1, info.player,
      {"lblCUGamesWon", "lblCUGamesLosses", "lblCUTotalPlayed", "lblCUGamesWonPercWon", "lblCUGamesLossesPercLost"});
  lblCUGamesWon = mine.won;
  lblCUGamesLosses = mine.lost;
  lblCUTotalPlayed = mine.total;
  lblCUGamesWonPercWon = mine.wonPercent;
  lblCUGamesLossesPercLost = mine.lostPercent;
  lblCUPoints = Value(GroupBox1, "lblCUPoints", info.playerBest.score);
  lblCUTime = Value(GroupBox1, "lblCUTime", info.playerBest.time);
  lblCUDate = Value(GroupBox1, "lblCUDate", info.playerBest.date);
  Row(own, 4, "Best score:", {lblCUPoints});
  Row(own, 5, "Best time:", {lblCUTime});
  Row(own, 6, "Date:", {lblCUDate});
  // Column 3 holds nothing and takes the spare width, which keeps captions and values together at
  // the left.
  own->setColumnStretch(3, 1);

  GroupBox2 = new QGroupBox(QStringLiteral("Global "), this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  lblPoints = Value(GroupBox2, "lblPoints", info.best.score);
  lblTime = Value(GroupBox2, "lblTime", info.best.time);
  lblDate = Value(GroupBox2, "lblDate", info.best.date);
  lblPlayerHiScores = Value(GroupBox2, "lblPlayerHiScores", info.best.player);
  auto* global = new QGridLayout(GroupBox2);
  Row(global, 0, "Best score:", {lblPoints});
  Row(global, 1, "Best time:", {lblTime});
  Row(global, 2, "Date:", {lblDate});
  Row(global, 3, "Player:", {lblPlayerHiScores});
  // Here the totals come last, in rows 4 to 6, after the four rows of the best result.
  const AboutTotalsLabels all = AddTotals(global, 4, info.everyone,
                                     {"lblGloGamesWon", "lblGloGamesLosses", "lblGloTotalPlayed",
                                      "lblGloGamesWonPercWon", "lclGloGamesLossesPercLost"});
  lblGloGamesWon = all.won;
  lblGloGamesLosses = all.lost;
  lblGloTotalPlayed = all.total;
  lblGloGamesWonPercWon = all.wonPercent;
  lclGloGamesLossesPercLost = all.lostPercent;
  global->setColumnStretch(3, 1);

  lblChanceWin = Value(this, "lblChanceWin", info.chanceOfWinning);
  btnCancel = new QPushButton(QStringLiteral("Close"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  // The Enter key presses this button.
  btnCancel->setDefault(true);
  // Closing ends the dialog with the rejected result, the same as the Escape key does in a
  // QDialog.
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  auto* groups = new QHBoxLayout;
  groups->addWidget(GroupBox1);
  groups->addWidget(GroupBox2);
  layout->addLayout(groups);
  auto* chance = new QHBoxLayout;
  chance->addWidget(new QLabel(QStringLiteral("Chance of winning:"), this));
  // The stretch of 1 gives the value the remaining width, so it stays next to its caption.
  chance->addWidget(lblChanceWin, 1);
  layout->addLayout(chance);
  auto* buttons = new QHBoxLayout;
  // The stretch before the button pushes it to the right edge.
  buttons->addStretch();
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);
  // The dialog keeps to the size its content asks for, and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}
