/*
 * Shows one player's won and lost counts in one game as totals, session and streaks, and refreshes
 * them when a choice changes. The constructor builds the widgets, connects them, loads the games
 * and players and selects the current ones, but reads no figures; the first fill comes from
 * showEvent. From then on a change in either box leads to FillStatistics, which reads one
 * GameStatistics and hands it to the three groups. A box position is also an index into games_ or
 * players_, so boxes and lists must keep the same order. gameShown_ remembers the game last filled
 * in, for the hi-scores.
 */
#include "records/widgets/statistics_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/widgets/drop_down_list.h"
#include "platform/ansi_text.h"
#include "records/game_won_totals.h"
#include "records/players.h"
#include "records/widgets/all_games_statistics_form.h"
#include "records/widgets/bar_chart.h"
#include "records/widgets/clear_dialogs.h"
#include "records/widgets/form_parts.h"
#include "records/widgets/game_won_form.h"
#include "records/widgets/players_chart_form.h"

namespace {

constexpr int kWonString = 1905, kLostString = 1906;
const QSize kPieSize(120, 90);

using records_forms::NamedButton;
using records_forms::NamedLabel;

QString Q(const std::string& text) { return platform::FromAnsi(text); }

QGroupBox* Group(QWidget* parent, const char* name, const char* title) {
  auto* box = new QGroupBox(QString::fromLatin1(title), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// The labels of a totals group: a pie above three rows of caption, value and
// percentage, and the hidden percentage caption.
struct TotalsLabels {
  QLabel *image, *won, *lost, *total, *percent;
  QLabel *wonValue, *lostValue, *totalValue, *wonPercent, *lostPercent;
};

// The labels named after the group ("Tot": imgGraphTot, lblTotVin, ...
// lblGraphTotPercLost), laid out.
TotalsLabels MakeTotals(QGroupBox* box, const char* group) {
  const QByteArray g(group);
  const auto label = [box](const QByteArray& name) { return NamedLabel(box, name.constData(), ""); };
  // The initialisers follow the declaration order of TotalsLabels: the pie, the captions for won,
  // lost, total and percentage, then the values and the two percentages. All are QLabel pointers,
  // so a swapped pair would compile and show figures in the wrong place.
  const TotalsLabels l{label("imgGraph" + g),           label("lbl" + g + "Vin"),         label("lbl" + g + "Per"),
                       label("lbl" + g + "NumPar"),     label("lbl" + g + "Perc"),        label("lblGraph" + g + "Won"),
                       label("lblGraph" + g + "Lost"),  label("lblGraph" + g + "Total"),  label("lblGraph" + g + "PercWon"),
                       label("lblGraph" + g + "PercLost")};
  l.image->setFixedSize(kPieSize);
  l.percent->hide();
  for (QLabel* value : {l.wonValue, l.lostValue, l.totalValue}) value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* grid = new QGridLayout(box);
  grid->addWidget(l.image, 0, 0, 1, 3, Qt::AlignCenter);
  // The total has no percentage; its null entry is skipped by the loop, which puts row r at grid
  // row r + 1 because the pie fills row 0.
  QLabel* rows[3][3] = {{l.won, l.wonValue, l.wonPercent},
                        {l.lost, l.lostValue, l.lostPercent},
                        {l.total, l.totalValue, nullptr}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if (rows[r][c]) grid->addWidget(rows[r][c], r + 1, c);
  grid->setRowStretch(4, 1);
  return l;
}

}  // namespace

TfrmStatistics::TfrmStatistics(StatisticsFormActions actions, QWidget* owner)
    : C_TAdvancedForm(owner), actions_(std::move(actions)) {
  setObjectName(QStringLiteral("frmStatistics"));
  setWindowTitle(QStringLiteral("Statistics"));
  // mnuClearstatisticsClick calls this without a test, and calling an empty std::function throws,
  // so the default has to be in place from the start.
  if (!actions_.clearValues) actions_.clearValues = [](QWidget* o) { ShowClearValuesDialog(o); };

  auto* lblPlayers = NamedLabel(this, "lblPlayers", "&Player:");
  cboPlayers = new QComboBox(this);
  cboPlayers->setObjectName(QStringLiteral("cboPlayers"));
  lblPlayers->setBuddy(cboPlayers);
  auto* lblGames = NamedLabel(this, "lblGames", "&Game:");
  cboGames = new QComboBox(this);
  cboGames->setObjectName(QStringLiteral("cboGames"));
  LimitDropDownLines(cboGames, kStatisticsGameLines);
  lblGames->setBuddy(cboGames);

  GroupBox2 = Group(this, "GroupBox2", "Total ");
  const TotalsLabels total = MakeTotals(GroupBox2, "Tot");
  imgGraphTot = total.image;
  lblTotVin = total.won;
  lblTotPer = total.lost;
  lblTotNumPar = total.total;
  lblTotPerc = total.percent;
  lblGraphTotWon = total.wonValue;
  lblGraphTotLost = total.lostValue;
  lblGraphTotTotal = total.totalValue;
  lblGraphTotPercWon = total.wonPercent;
  lblGraphTotPercLost = total.lostPercent;

  GroupBox1 = Group(this, "GroupBox1", "Current session ");
  const TotalsLabels session = MakeTotals(GroupBox1, "Ses");
  imgGraphSes = session.image;
  lblSesVin = session.won;
  lblSesPer = session.lost;
  lblSesNumPar = session.total;
  lblSesPerc = session.percent;
  lblGraphSesWon = session.wonValue;
  lblGraphSesLost = session.lostValue;
  lblGraphSesTotal = session.totalValue;
  lblGraphSesPercWon = session.wonPercent;
  lblGraphSesPercLost = session.lostPercent;

  GroupBox3 = Group(this, "GroupBox3", "Sequences ");
  GraphSer = new TBarChart(GroupBox3);
  GraphSer->setObjectName(QStringLiteral("GraphSer"));
  GraphSer->setMinimumSize(150, 90);
  lblSerVin = NamedLabel(GroupBox3, "lblSerVin", "");
  lblSerPer = NamedLabel(GroupBox3, "lblSerPer", "");
  lblSerCur = NamedLabel(GroupBox3, "lblSerCur", "");
  lblGraphSerWon = NamedLabel(GroupBox3, "lblGraphSerWon", "");
  lblGraphSerLost = NamedLabel(GroupBox3, "lblGraphSerLost", "");
  lblGraphSerPercWon = NamedLabel(GroupBox3, "lblGraphSerPercWon", "");
  lblGraphSerPercLost = NamedLabel(GroupBox3, "lblGraphSerPercLost", "");
  // FillSequencesGroup still sets these two texts, but they stay hidden and outside the layout.
  lblGraphSerPercWon->hide();
  lblGraphSerPercLost->hide();
  for (QLabel* value : {lblGraphSerWon, lblGraphSerLost}) value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* sequences = new QGridLayout(GroupBox3);
  sequences->addWidget(GraphSer, 0, 0, 1, 3);
  sequences->addWidget(lblSerVin, 1, 0);
  sequences->addWidget(lblGraphSerWon, 1, 1);
  sequences->addWidget(lblSerPer, 2, 0);
  sequences->addWidget(lblGraphSerLost, 2, 1);
  sequences->addWidget(lblSerCur, 3, 0, 1, 3);
  sequences->setRowStretch(0, 1);
  sequences->setColumnStretch(2, 1);

  btnOK = NamedButton(this, "btnOK", "OK");
  btnOK->setDefault(true);
  btnLog = NamedButton(this, "btnLog", "Log s&tatistics");
  btnPlayers = NamedButton(this, "btnPlayers", "Pla&yers' statistics...");
  btnAllGames = NamedButton(this, "btnAllGames", "A&ll games...");
  btnHiScore = NamedButton(this, "btnHiScore", "  &Hi-Scores...");
  btnAiuto = NamedButton(this, "btnAiuto", "&?");
  btnLog->setEnabled(bool(actions_.showLog));
  btnAiuto->setEnabled(bool(actions_.showHelp));

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  mnuClearstatistics = PopupMenu1->addAction(QStringLiteral("Clear values..."));
  mnuClearstatistics->setObjectName(QStringLiteral("mnuClearstatistics"));
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });

  auto* choosers = new QGridLayout;
  choosers->addWidget(lblPlayers, 0, 0);
  choosers->addWidget(cboPlayers, 0, 1);
  choosers->addWidget(lblGames, 1, 0);
  choosers->addWidget(cboGames, 1, 1);
  choosers->setColumnStretch(1, 1);
  auto* groups = new QHBoxLayout;
  groups->addWidget(GroupBox2);
  groups->addWidget(GroupBox1);
  groups->addWidget(GroupBox3, 1);
  auto* left = new QVBoxLayout;
  left->addLayout(choosers);
  left->addLayout(groups, 1);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {btnOK, btnLog, btnPlayers, btnAllGames, btnHiScore}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(btnAiuto);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(buttons);

  // The title names the game alone, so a change of player below refreshes the figures and leaves
  // the title.
  connect(cboGames, &QComboBox::currentIndexChanged, this, [this] {
    SetStatisticsCaption();
    FillStatistics();
  });
  connect(cboPlayers, &QComboBox::currentIndexChanged, this, [this] { FillStatistics(); });
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnAllGames, &QPushButton::clicked, this, &TfrmStatistics::btnAllGamesClick);
  connect(btnPlayers, &QPushButton::clicked, this, &TfrmStatistics::btnPlayersClick);
  connect(btnLog, &QPushButton::clicked, this, &TfrmStatistics::btnLogClick);
  connect(btnHiScore, &QPushButton::clicked, this, &TfrmStatistics::btnHiScoreClick);
  connect(mnuClearstatistics, &QAction::triggered, this, &TfrmStatistics::mnuClearstatisticsClick);
  connect(btnAiuto, &QPushButton::clicked, this, [this] {
    if (actions_.showHelp) actions_.showHelp(kStatisticsHelpContext);
  });

  // What the dialog opens on: the current player and game.
  const std::string playerAtCreation = TrimLeftBlanks(TrimRightBlanks(GetCfgField(cfg_field::kPlayer)));
  // Text that is not a number and negative numbers both end as kNoGame, which SelectGame turns
  // into an empty choice.
  int gameAtCreation = StrToIntDef(TrimLeftBlanks(GetCfgField(cfg_field::kGameNumber)), kNoGame);
  if (gameAtCreation < 0) gameAtCreation = kNoGame;
  games_ = actions_.gameNames ? actions_.gameNames() : std::vector<NamedGame>{};
  players_ = LoadPlayers();
  {
    // The first addItem on an empty box makes its item current and emits currentIndexChanged,
    // which would fill the figures from half-loaded lists. The items go in unsorted, in list
    // order, as SelectedGame and SelectGame count on.
    const QSignalBlocker blockGames(cboGames), blockPlayers(cboPlayers);
    for (const NamedGame& game : games_) cboGames->addItem(Q(TrimRightBlanks(game.first)));
    for (const std::string& player : players_) cboPlayers->addItem(Q(player));
  }
  // The dialog is not visible yet, so these calls only set the boxes and leave the filling to
  // showEvent.
  SelectGame(gameAtCreation);
  SelectPlayer(playerAtCreation);
  btnHiScore->setEnabled(actions_.showHiScores && SelectedGame() != kNoGame);
}

// Looks up the game's position by its number and makes it current. With games_ numbered 5, 9 and
// 12, asking for 9 selects index 1, while 7 or kNoGame gives index -1, an empty box. The loop does
// not stop at a hit, so of two equal numbers the later one wins.
void TfrmStatistics::SelectGame(int game) {
  int index = -1;
  for (std::size_t i = 0; i < games_.size(); ++i)
    if (game != kNoGame && games_[i].second == game) index = static_cast<int>(i);
  // Blocked so that the refresh happens just once, through the calls below, and not at all while
  // the dialog is hidden.
  const QSignalBlocker blocker(cboGames);
  cboGames->setCurrentIndex(index);
  if (isVisible()) {
    SetStatisticsCaption();
    FillStatistics();
  }
}

// Compares the whole text, so the caller has to pass the name exactly as LoadPlayers lists it. No
// match clears the choice, and the figures are then read with an empty player name.
void TfrmStatistics::SelectPlayer(const std::string& player) {
  int index = -1;
  for (std::size_t i = 0; i < players_.size(); ++i)
    if (players_[i] == player) index = static_cast<int>(i);
  const QSignalBlocker blocker(cboPlayers);
  cboPlayers->setCurrentIndex(index);
  if (isVisible()) FillStatistics();
}

int TfrmStatistics::SelectedGame() const {
  const int index = cboGames->currentIndex();
  if (index < 0 || index >= static_cast<int>(games_.size())) return kNoGame;
  return games_[static_cast<std::size_t>(index)].second;
}

// Runs on each show, so choices made while the dialog was hidden, when SelectGame and SelectPlayer
// skip the refresh, take effect here.
void TfrmStatistics::showEvent(QShowEvent* e) {
  C_TAdvancedForm::showEvent(e);
  FillStatistics();
  SetStatisticsCaption();
}

void TfrmStatistics::SetStatisticsCaption() {
  const int index = cboGames->currentIndex();
  const std::string name = index < 0 ? std::string() : games_[static_cast<std::size_t>(index)].first;
  setWindowTitle(Q(StatisticsCaption(name)));
}

// Reads the record for the chosen pair once and spreads it over the groups, so all three show the
// same state. gameShown_ is set first because the button state and the reading depend on it.
void TfrmStatistics::FillStatistics() {
  const records_forms::HourglassCursor hourglass;
  gameShown_ = SelectedGame();
  // The hi-scores belong to a game: none to show without one.
  btnHiScore->setEnabled(actions_.showHiScores && gameShown_ != kNoGame);
  // The box holds Qt text, so the name is turned back to ANSI for the reading; with no player
  // chosen it is empty.
  const GameStatistics stats = ReadStatisticsOf(gameShown_, platform::ToAnsi(cboPlayers->currentText()));
  // ShowTotals takes the percentage labels ahead of the won, lost and total values, the reverse of
  // their order in TotalsLabels; the compiler cannot tell them apart.
  ShowTotals(ComputeGameWonTotals(stats.won, stats.lost), imgGraphTot, lblTotVin, lblTotPer, lblTotNumPar,
             lblTotPerc, lblGraphTotPercWon, lblGraphTotPercLost, lblGraphTotWon, lblGraphTotLost,
             lblGraphTotTotal);
  FillSessionGroup(stats);
  FillSequencesGroup(stats);
}

void TfrmStatistics::FillSessionGroup(const GameStatistics& stats) {
  ShowTotals(ComputeGameWonTotals(stats.runWon, stats.runLost), imgGraphSes, lblSesVin, lblSesPer, lblSesNumPar,
             lblSesPerc, lblGraphSesPercWon, lblGraphSesPercLost, lblGraphSesWon, lblGraphSesLost,
             lblGraphSesTotal);
}

void TfrmStatistics::FillSequencesGroup(const GameStatistics& stats) {
  GraphSer->Clear();
  for (const ChartBar& bar : StreakBars(stats)) GraphSer->AddBar(bar.value, Q(bar.label), QColor::fromRgb(bar.rgb));
  lblSerVin->setText(Q(ProgramString(kWonString) + ": "));
  lblSerPer->setText(Q(ProgramString(kLostString) + ": "));
  lblGraphSerWon->setText(QString::number(stats.longestWinning));
  lblGraphSerLost->setText(QString::number(stats.longestLosing));
  // The two longest streaks are passed as if they were won and lost counts: 6 and 2 are weighed
  // against each other as 6 won and 2 lost games would be.
  const GameWonTotals streaks = ComputeGameWonTotals(stats.longestWinning, stats.longestLosing);
  lblGraphSerPercWon->setText(Q(streaks.wonPercentText));
  lblGraphSerPercLost->setText(Q(streaks.lostPercentText));
  lblSerCur->setText(Q(CurrentStreakText(stats.currentWinning, stats.currentLosing)));
}

void TfrmStatistics::btnAllGamesClick() {
  std::unique_ptr<TfrmStatisGiochi> dialog;
  {
    // The inner block ends the hourglass before exec, so it covers the loading and not the time
    // the dialog is open.
    const records_forms::HourglassCursor hourglass;
    dialog = std::make_unique<TfrmStatisGiochi>(games_, this);
    dialog->SetPlayers(players_, cboPlayers->currentIndex());
  }
  dialog->exec();
}

// Asks SelectedGame rather than gameShown_: the latter is set by FillStatistics and would still be
// kNoGame if this dialog was never shown.
void TfrmStatistics::btnPlayersClick() {
  std::unique_ptr<TfrmStatisOperat> dialog;
  {
    const records_forms::HourglassCursor hourglass;
    dialog = std::make_unique<TfrmStatisOperat>(actions_.showHelp, this);
    dialog->FillGameListBox(games_, SelectedGame());
    dialog->players = players_;
  }
  dialog->exec();
}

void TfrmStatistics::btnLogClick() {
  if (actions_.showLog && actions_.showLog(*this)) accept();
}

void TfrmStatistics::btnHiScoreClick() {
  if (actions_.showHiScores && gameShown_ != kNoGame) actions_.showHiScores(gameShown_, this);
}

void TfrmStatistics::mnuClearstatisticsClick() {
  actions_.clearValues(this);
  update();
  FillStatistics();
}

void ShowStatisticsDialog(StatisticsFormActions actions, int game, const std::string& player, QWidget* owner) {
  // Copied out before actions is moved into the dialog, since the callback is needed after the
  // dialog is gone.
  auto repaint = actions.repaintMainWindows;
  std::unique_ptr<TfrmStatistics> dialog;
  {
    const records_forms::HourglassCursor hourglass;
    dialog = std::make_unique<TfrmStatistics>(std::move(actions), owner);
    // kNoGame and an empty player keep the choice the constructor made from the settings.
    if (game != kNoGame) dialog->SelectGame(game);
    if (!player.empty()) dialog->SelectPlayer(player);
  }
  dialog->exec();
  dialog.reset();
  if (repaint) repaint();
}
