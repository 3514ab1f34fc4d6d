#include "shell/widgets/demo_form.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "foundation/cfg_settings.h"
#include "foundation/widgets/shown_place.h"
#include "platform/ini_file.h"
#include "shell/tutor.h"

namespace {

TfrmDemo* g_demo = nullptr;

std::function<void()>& DemoMaker() {
  static std::function<void()> maker;
  return maker;
}

constexpr std::string_view kDemoCfg = cfg_key::kFile;
constexpr int kDefaultLeft = 10;
constexpr int kBottomGap = 15;

// The button's picture is set when the window first shows (SetButtonIcons):
// the style draws these pictures at every size, which cost the start of the
// program more than the rest of the window.
QToolButton* SpeedButton(QWidget* parent, const char* name, const char* hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(QString::fromLatin1(hint));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedSize(30, 26);
  return button;
}

}  // namespace

TfrmDemo* frmDemo() {
  if (!g_demo && DemoMaker()) DemoMaker()();
  return g_demo;
}

TfrmDemo* ExistingDemoWindow() { return g_demo; }

void HideDemoWindowAtGameEnd() {
  if (g_demo && g_demo->isVisible()) g_demo->hide();
}

void ClearDemoWindowForNewDeal() {
  if (!g_demo) return;
  HideDemoWindowAtGameEnd();
  g_demo->ShowMoveCount(0);
  g_demo->SetDescription(QString());
}

void SetDemoWindowMaker(std::function<void()> maker) { DemoMaker() = std::move(maker); }

TfrmDemo::TfrmDemo(QWidget* mainForm) : QWidget(mainForm, Qt::Tool), mainForm_(mainForm) {
  g_demo = this;
  setObjectName(QStringLiteral("frmDemo"));
  setWindowTitle(QStringLiteral("Demo"));
  setAttribute(Qt::WA_DeleteOnClose, false);

  pnlDemo = new QWidget(this);
  pnlDemo->setObjectName(QStringLiteral("pnlDemo"));
  btnPrevious = SpeedButton(pnlDemo, "btnPrevious", "Previous 3 moves");
  btnPrevious->setCheckable(true);
  btnPause = SpeedButton(pnlDemo, "btnPause", "Pause");
  btnStop = SpeedButton(pnlDemo, "btnStop", "Stop");
  btnPlay = SpeedButton(pnlDemo, "btnPlay", "Play");
  btnPlay->setCheckable(true);
  auto* buttons = new QHBoxLayout(pnlDemo);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(2);
  for (QToolButton* b : {btnPrevious, btnPause, btnStop, btnPlay}) buttons->addWidget(b);
  buttons->addStretch();

  grpDescription = new QGroupBox(QStringLiteral("Description: "), this);
  grpDescription->setObjectName(QStringLiteral("grpDescription"));
  lblDescription = new QLabel(grpDescription);
  lblDescription->setObjectName(QStringLiteral("lblDescription"));
  lblDescription->setMinimumWidth(190);
  auto* description = new QVBoxLayout(grpDescription);
  description->addWidget(lblDescription);

  lblMoveCaption = new QLabel(QStringLiteral("Move:"), this);
  lblMoveCaption->setObjectName(QStringLiteral("lblMoveCaption"));
  lblMove = new QLabel(QStringLiteral("0"), this);
  lblMove->setObjectName(QStringLiteral("lblMove"));
  btnClose = new QPushButton(QStringLiteral("Stop"), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblMoveCaption);
  bottom->addWidget(lblMove);
  bottom->addStretch();
  bottom->addWidget(btnClose);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->addWidget(pnlDemo);
  layout->addWidget(grpDescription);
  layout->addLayout(bottom);
  setFixedSize(sizeHint());

  connect(btnPlay, &QToolButton::clicked, this, [this] {
    ResumeDemo(*this);
  });
  connect(btnPause, &QToolButton::clicked, this, [this] {
    btnPlay->setChecked(false);
    PauseDemo();
  });
  connect(btnStop, &QToolButton::clicked, this, &TfrmDemo::btnStopClick);
  connect(btnClose, &QPushButton::clicked, this, &TfrmDemo::btnStopClick);
  connect(btnPrevious, &QToolButton::clicked, this, [this] {
    btnPrevious->setChecked(true);
    btnPlay->setChecked(false);
    TakeBackDemoMoves(*this);
  });
}

TfrmDemo::~TfrmDemo() {
  if (g_demo == this) g_demo = nullptr;
}

void TfrmDemo::ShowWindow() {
  show();
  raise();
}

void TfrmDemo::SetPlayDown(bool down) { btnPlay->setChecked(down); }

void TfrmDemo::ShowMoveCount(int count) {
  lblMove->setText(QString::number(count));
  lblMove->repaint();
}

bool TfrmDemo::PreviousDown() const { return btnPrevious->isChecked(); }

void TfrmDemo::ReleasePrevious() { btnPrevious->setChecked(false); }

void TfrmDemo::SetDescription(const QString& text) {
  lblDescription->setText(text);
  lblDescription->repaint();
}

void TfrmDemo::LoadDemoFormPosition() {
  platform::IniFile cfg(kDemoCfg);
  const int mainHeight = mainForm_ ? mainForm_->height() : 0;
  const int left = ReadSettingInteger(cfg, cfg_key::kDemoWindowLeft, kDefaultLeft);
  const int top = ReadSettingInteger(cfg, cfg_key::kDemoWindowTop, mainHeight - height() - kBottomGap);
  PlaceFrameAt(*this, QPoint(left, top));
}

// The stored place is the frame's. Given once the window system has the
// window but not yet its frame, it would be taken as the place of the
// inside, and the window would stand a caption higher at every start.
void TfrmDemo::setVisible(bool visible) {
  if (visible && firstShow_) {
    firstShow_ = false;
    SetButtonIcons();
    LoadDemoFormPosition();
  }
  QWidget::setVisible(visible);
}

void TfrmDemo::SetButtonIcons() {
  const std::pair<QToolButton*, QStyle::StandardPixmap> icons[] = {{btnPrevious, QStyle::SP_MediaSeekBackward},
                                                                   {btnPause, QStyle::SP_MediaPause},
                                                                   {btnStop, QStyle::SP_MediaStop},
                                                                   {btnPlay, QStyle::SP_MediaPlay}};
  for (const auto& [button, icon] : icons) button->setIcon(style()->standardIcon(icon));
}

void TfrmDemo::btnStopClick() {
  repaint();
  close();
}

void TfrmDemo::closeEvent(QCloseEvent* event) {
  StopTutor(true);
  platform::IniFile cfg(kDemoCfg);
  WriteSettingInteger(cfg, cfg_key::kDemoWindowLeft, x());
  WriteSettingInteger(cfg, cfg_key::kDemoWindowTop, y());
  btnPlay->setChecked(false);
  QWidget::closeEvent(event);
}
