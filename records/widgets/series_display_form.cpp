#include "records/widgets/series_display_form.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/cfg_settings.h"
#include "foundation/widgets/main_windows.h"
#include "foundation/widgets/shown_place.h"
#include "platform/ini_file.h"
#include "platform/widgets/whole_title.h"
#include "records/widgets/form_parts.h"

namespace {

constexpr std::string_view kCfg = cfg_key::kFile;
// The default place: this far from the main form's right and bottom edges.
constexpr int kDefaultMargin = 20;
constexpr int kGameLabelWidth = 150;

QToolButton* SpeedButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QString::fromLatin1(caption));
  button->setToolTip(QString::fromLatin1(hint));
  button->setAutoRaise(true);
  return button;
}

QLabel* GameLabel(QWidget* parent, const char* name) {
  QLabel* label = records_forms::NamedLabel(parent, name, "");
  label->setMinimumWidth(kGameLabelWidth);
  return label;
}

}  // namespace

TfrmSeriesDisplay::TfrmSeriesDisplay(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmSeriesDisplay"));
  setWindowTitle(QStringLiteral("Series"));
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
  setModal(false);

  btnNext = SpeedButton(this, "btnNext", "Next >>", "Next game");
  btnEnd = SpeedButton(this, "btnEnd", "Quit", "Quit Series");
  btnSituation = SpeedButton(this, "btnSituation", "Situation...", "Situation...");
  lblPreviousGame = GameLabel(this, "lblPreviousGame");
  lblWLPrevious = records_forms::NamedLabel(this, "lblWLPrevious", "");
  lblCurrentGame = GameLabel(this, "lblCurrentGame");
  lblCount = records_forms::NamedLabel(this, "lblCount", "");
  lblNextGame = GameLabel(this, "lblNextGame");
  lblWLNext = records_forms::NamedLabel(this, "lblWLNext", "");
  pnlTotScore = records_forms::NamedLabel(this, "pnlTotScore", "");
  pnlTotScore->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  pnlTotScore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont bold = lblCurrentGame->font();
  bold.setBold(true);
  lblCurrentGame->setFont(bold);

  auto* grid = new QGridLayout;
  grid->addWidget(records_forms::NamedLabel(this, "lblPrev", "Prev.:"), 0, 0);
  grid->addWidget(lblPreviousGame, 0, 1);
  grid->addWidget(lblWLPrevious, 0, 2);
  grid->addWidget(records_forms::NamedLabel(this, "lblCurr", "Curr.:"), 1, 0);
  grid->addWidget(lblCurrentGame, 1, 1);
  grid->addWidget(lblCount, 1, 2);
  grid->addWidget(records_forms::NamedLabel(this, "lblNext", "Next:"), 2, 0);
  grid->addWidget(lblNextGame, 2, 1);
  grid->addWidget(lblWLNext, 2, 2);
  grid->addWidget(records_forms::NamedLabel(this, "lblTot", "Tot.Score:"), 3, 0);
  grid->addWidget(pnlTotScore, 3, 1, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnNext);
  buttons->addWidget(btnEnd);
  buttons->addStretch(1);
  buttons->addWidget(btnSituation);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addLayout(grid);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Its first showing places it by its width: the room for the title is
  // there before (a series is played seldom; the search window, made at
  // every start, waits for its showing).
  platform::KeepTitleWhole(*this, platform::TitleMeasure::Now);

  connect(btnNext, &QToolButton::clicked, this, [this] {
    if (actions_.nextGame) actions_.nextGame();
  });
  connect(btnEnd, &QToolButton::clicked, this, [this] {
    if (actions_.endSeries) actions_.endSeries();
  });
  connect(btnSituation, &QToolButton::clicked, this, [this] {
    if (actions_.situation) actions_.situation();
  });
}

void TfrmSeriesDisplay::ClearGames() {
  for (QLabel* label : {lblPreviousGame, lblWLPrevious, lblCurrentGame, lblNextGame, lblWLNext}) label->clear();
}

void TfrmSeriesDisplay::ShowTotal(long long currentScore) {
  pnlTotScore->setText(QString::number(currentScore + seriesTotal) + QLatin1Char(' '));
  pnlTotScore->repaint();
}

// The stored place is the frame's, and the frame is put back there.
void TfrmSeriesDisplay::setVisible(bool visible) {
  if (visible && firstShow_) {
    firstShow_ = false;
    adjustSize();
    const QWidget* main = MainForm();
    const int mainWidth = main ? main->width() : 0;
    const int mainHeight = main ? main->height() : 0;
    const platform::IniFile cfg(kCfg);
    PlaceFrameAt(*this, QPoint(ReadSettingInteger(cfg, cfg_key::kSeriesWindowLeft, mainWidth - width() - kDefaultMargin),
                               ReadSettingInteger(cfg, cfg_key::kSeriesWindowTop, mainHeight - height() - kDefaultMargin)));
  }
  C_TAdvancedForm::setVisible(visible);
}

void TfrmSeriesDisplay::showEvent(QShowEvent* e) {
  C_TAdvancedForm::showEvent(e);
  if (actions_.shownChanged) actions_.shownChanged(true);
}

void TfrmSeriesDisplay::changeEvent(QEvent* e) {
  C_TAdvancedForm::changeEvent(e);
  if (e->type() == QEvent::WindowTitleChange) platform::KeepTitleWhole(*this, platform::TitleMeasure::Now);
}

void TfrmSeriesDisplay::hideEvent(QHideEvent* e) {
  C_TAdvancedForm::hideEvent(e);
  // Only the program hides it; the window system's hides (the owner minimised)
  // keep the menu's tick and the stored place.
  if (e->spontaneous()) return;
  platform::IniFile cfg(kCfg);
  WriteSettingInteger(cfg, cfg_key::kSeriesWindowLeft, x());
  WriteSettingInteger(cfg, cfg_key::kSeriesWindowTop, y());
  if (actions_.shownChanged) actions_.shownChanged(false);
}
