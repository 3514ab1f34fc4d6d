/*
 * Connects the tutor to the main window. A private host, owned by that window and in force while
 * it lives, turns the tutor's requests into overlay lines on the table, text in the demo window,
 * stops of the game timer and waits. The wiring step installs the host, hands over the demo window
 * maker and the new-deal notice, then connects the two menu commands, which do nothing while the
 * engine is busy.
 */
#include "shell/tutor_commands.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "foundation/messages_delays.h"
#include "shell/command_window.h"
#include "shell/game_flow.h"
#include "shell/tutor.h"
#include "shell/widgets/demo_form.h"
#include "view/back_buffer.h"
#include "view/card_geometry.h"
#include "view/widgets/table_widget.h"

namespace {

const QColor kArrowColour(255, 240, 0);
const QColor kShadowColour(128, 128, 128);
constexpr int kArrowPenWidth = 4;

TutorWaitHandler g_wait = nullptr;

// Each stroke gives three lines, the shaft and two barbs that meet at the tip, so two strokes give
// six. Strokes not marked main come out dotted and grey.
std::vector<OverlayLine> OverlayOf(const std::vector<ArrowStroke>& strokes) {
  std::vector<OverlayLine> lines;
  for (const ArrowStroke& s : strokes) {
    const QColor colour = s.main ? kArrowColour : kShadowColour;
    const Qt::PenStyle style = s.main ? Qt::SolidLine : Qt::DotLine;
    const QPoint from(s.from.x, s.from.y), tip(s.tip.x, s.tip.y);
    for (const auto& [a, b] : {std::pair{from, tip}, std::pair{QPoint(s.barb1.x, s.barb1.y), tip},
                               std::pair{tip, QPoint(s.barb2.x, s.barb2.y)}})
      lines.push_back({a, b, colour, style, kArrowPenWidth});
  }
  return lines;
}

// The tutor's arrow on the table widget, its texts in the demo window.
class MainFormTutorHost : public TutorHost, public QObject {
 public:
  explicit MainFormTutorHost(CommandWindow& window)
      : QObject(window.Window()), window_(window), table_(window.Table()) {
    previous_ = SetTutorHost(this);
  }
  // Puts back the host that was in force before, so the tutor is not left with a pointer to this
  // one.
  ~MainFormTutorHost() override { SetTutorHost(previous_); }

  void ShowHintArrow(const std::vector<ArrowStroke>& strokes) override {
    if (table_) table_->SetOverlayLines(OverlayOf(strokes));
  }
  void ClearHintArrow() override {
    if (table_) table_->ClearOverlay();
  }
  void SetDemoDescription(const std::string& text) override {
    if (TfrmDemo* demo = ExistingDemoWindow()) demo->SetDescription(QString::fromStdString(text));
  }
  void RepaintDemoWindow() override {
    if (TfrmDemo* demo = ExistingDemoWindow()) demo->repaint();
  }
  void HideDemoWindow() override {
    if (TfrmDemo* demo = ExistingDemoWindow()) demo->hide();
  }
  // The timer comes back only when it ran before (not once the window closes).
  void SetMainTimerEnabled(bool enabled) override {
    QTimer* clock = window_.Find<QTimer>(MainControl::GameTimer);
    if (!enabled) {
      // Each switch-off overwrites the remembered state, so a switch-off and its switch-on belong
      // in pairs.
      timerWasActive_ = clock->isActive();
      clock->stop();
    } else if (timerWasActive_) {
      clock->start();
    }
  }
  // The :: picks the free function; without it the method would call itself without end.
  void ShowBackBuffer() override { ::ShowBackBuffer(); }
  void RedrawTable() override {
    InvalidateTable();
    ::ShowBackBuffer();
  }
  void Wait(int ms) override {
    if (g_wait) g_wait(ms);
    else DelayWithMessages(ms);
  }

 private:
  CommandWindow& window_;
  // Goes null by itself when the table widget is deleted, after which the arrow calls do nothing.
  QPointer<TableWidget> table_;
  TutorHost* previous_ = nullptr;
  bool timerWasActive_ = false;
};

}  // namespace

TutorWaitHandler SetTutorWaitHandler(TutorWaitHandler handler) {
  TutorWaitHandler old = g_wait;
  g_wait = handler;
  return old;
}

void WireTutorCommands(CommandWindow& window) {
  new MainFormTutorHost(window);
  QWidget* form = window.Window();
  // The main form takes the maker back when it goes.
  SetDemoWindowMaker([form] { new TfrmDemo(form); });
  // The flow of the game reaches the demo's window only through this notice.
  SetDealStartingNotice(ClearDemoWindowForNewDeal);
  window.OnCommand(GameCommand::ShowLegalMove, [] {
    // Waits inside a demo move let window events run, so this command can arrive before the move
    // is done.
    if (IsEngineBusy()) return;
    if (TfrmDemo* demo = ExistingDemoWindow(); demo && demo->isVisible()) demo->close();
    DemoStep(false);
  });
  window.OnCommand(GameCommand::Demo, [] {
    if (IsEngineBusy()) return;
    if (TfrmDemo* demo = frmDemo()) RunDemo(*demo);
  });
}
