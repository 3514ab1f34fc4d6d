#include "records/widgets/players_chart_form.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

#include "foundation/text_utils.h"
#include "platform/ansi_text.h"
#include "records/widgets/bar_chart.h"
#include "records/widgets/form_parts.h"

namespace {

constexpr int kChartGameListWidth = 170;
constexpr int kBarWidthPercent = 80;
constexpr int kDepthPercent = 35;

}  // namespace

TfrmStatisOperat::TfrmStatisOperat(std::function<void(int context)> showHelp, QWidget* owner)
    : C_TAdvancedForm(owner), showHelp_(std::move(showHelp)) {
  setObjectName(QStringLiteral("frmStatisOperat"));
  setWindowTitle(QStringLiteral("Players' statistics"));

  lblGames = records_forms::NamedLabel(this, "lblGames", "&Game:");
  lsbGames = new QListWidget(this);
  lsbGames->setObjectName(QStringLiteral("lsbGames"));
  lsbGames->setFixedWidth(kChartGameListWidth);
  lblGames->setBuddy(lsbGames);
  rgbTypeVal = records_forms::RadioGroup(this, "rgbTypeVal", "Series values ", {"% Games &won", "&Average score"},
                                         rgbTypeValButtons);
  grafPlayer = new TBarChart(this);
  grafPlayer->setObjectName(QStringLiteral("grafPlayer"));
  grafPlayer->barWidthPercent = kBarWidthPercent;
  grafPlayer->depthPercent = kDepthPercent;
  grafPlayer->marksVisible = true;
  grafPlayer->setMinimumSize(380, 260);
  btnOK = records_forms::NamedButton(this, "btnOK", "OK");
  btnOK->setDefault(true);
  btnAiuto = records_forms::NamedButton(this, "btnAiuto", "&?");
  btnAiuto->setEnabled(bool(showHelp_));

  auto* side = new QVBoxLayout;
  side->addWidget(lblGames);
  side->addWidget(lsbGames, 1);
  side->addWidget(rgbTypeVal);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnAiuto);
  buttons->addWidget(btnOK);
  auto* main = new QVBoxLayout;
  main->addWidget(grafPlayer, 1);
  main->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(side);
  layout->addLayout(main, 1);

  // A click or a key in the list changes the game, and so does moving in it.
  connect(lsbGames, &QListWidget::currentRowChanged, this, [this](int) { FillPlayersChart(); });
  connect(rgbTypeValButtons, &QButtonGroup::idClicked, this, [this](int) { FillPlayersChart(); });
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnAiuto, &QPushButton::clicked, this, [this] {
    if (showHelp_) showHelp_(kPlayersChartHelpContext);
  });
}

void TfrmStatisOperat::FillGameListBox(std::vector<NamedGame> games, int selectedGame) {
  games_ = std::move(games);
  const QSignalBlocker blocker(lsbGames);
  lsbGames->clear();
  int selected = -1;
  for (std::size_t i = 0; i < games_.size(); ++i) {
    lsbGames->addItem(platform::FromAnsi(TrimRightBlanks(games_[i].first)));
    if (selectedGame != kNoGame && games_[i].second == selectedGame) selected = static_cast<int>(i);
  }
  lsbGames->setCurrentRow(selected);
}

PlayersChartValue TfrmStatisOperat::Choice() const {
  return static_cast<PlayersChartValue>(rgbTypeValButtons->checkedId());
}

int TfrmStatisOperat::SelectedGame() const {
  const int row = lsbGames->currentRow();
  if (row < 0 || row >= static_cast<int>(games_.size())) return kNoGame;
  return games_[static_cast<std::size_t>(row)].second;
}

void TfrmStatisOperat::showEvent(QShowEvent* e) {
  C_TAdvancedForm::showEvent(e);
  FillPlayersChart();
}

void TfrmStatisOperat::FillPlayersChart() {
  const records_forms::HourglassCursor hourglass;
  grafPlayer->Clear();
  for (const ChartBar& bar : PlayersChartBars(SelectedGame(), players, Choice()))
    grafPlayer->AddBar(bar.value, platform::FromAnsi(bar.label), QColor::fromRgb(bar.rgb));
}
