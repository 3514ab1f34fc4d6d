// A move as the player sees it: the program started as it starts, a game
// dealt in its main window, and one gesture timed from the event that makes
// the move (the release of a drag, the second press of a double click, the
// release of a stock click) to the end of the last paint of the table it
// caused, for Klondike and Spider, without flying cards. Each round is
// undone afterwards, untimed, so every round makes the same move on the same
// table. Cards cast shadows, as they do by default: a move that leaves a
// face-down card on top turns it up lifted, and its settling after twice the
// card move speed is the move's last paint (the drags and Spider's double
// click here; some 20 ms of their time is that pause).
//
// The goals hold on a real display: run it there, e.g.
//   QT_QPA_PLATFORM=xcb DISPLAY=:N build/bench/move_repaint_bench
// The label gives the pixels painted by the last round.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <functional>
#include <string>

#include "bench/bench_program.h"
#include "engine/main_game.h"
#include "engine/pile_access.h"
#include "engine/table_geometry.h"
#include "engine/undo_redo.h"
#include "foundation/card_codes.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"
#include "shell/game_flow.h"
#include "shell/program_session.h"
#include "shell/widgets/main_form.h"
#include "view/back_buffer.h"
#include "view/table_piles.h"
#include "view/widgets/table_widget.h"

namespace {

constexpr int kKlondike = 0;
constexpr int kSpider = 2;
// Klondike's deal: the 4 of hearts (tableau pile 2) goes on the 5 of clubs
// (pile 3); the ace of clubs tops pile 7.
constexpr const char* kKlondikeDeal = "0000000000003";
constexpr const char* kSpiderDeal = "0000000000007";
constexpr int kAceOfClubs = 27;
// The paints of a move come within this once its event is handled.
constexpr int kSettleMs = 60;

ProgramSession* g_session = nullptr;

TfrmMain* Form() { return g_session->form.get(); }
QWidget* Table() { return Form()->imgSfondo; }

// The end of the last paint of the table since it was armed, on the clock
// given, and the pixels painted.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(const QElapsedTimer& clock) : clock_(clock) { Table()->installEventFilter(this); }
  ~PaintWatch() override { Table()->removeEventFilter(this); }
  void Arm() {
    lastPaintEnd_ = 0;
    pixels_ = 0;
  }
  qint64 LastPaintEnd() const { return lastPaintEnd_; }
  long long Pixels() const { return pixels_; }
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object != Table() || event->type() != QEvent::Paint || inPaint_) return false;
    for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
      pixels_ += static_cast<long long>(r.width()) * r.height();
    // The paint belongs to the time measured.
    inPaint_ = true;
    QCoreApplication::sendEvent(Table(), event);
    inPaint_ = false;
    lastPaintEnd_ = clock_.nsecsElapsed();
    return true;
  }

 private:
  const QElapsedTimer& clock_;
  bool inPaint_ = false;
  qint64 lastPaintEnd_ = 0;
  long long pixels_ = 0;
};

void RunEventsFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

bool DealGame(int game, const char* deal) {
  // The game before ends as lost, without a question.
  if (GetGameFlag(game_flag::kGameInProgress)) FinishGame();
  SetCfgField(cfg_field::kDealNumber, deal);
  if (!SelectCurrentGame(game, MainGame().GetGameNameByNumber(game), GetCfgField(cfg_field::kPlayer),
                         DealMode::SettingsNumber, false))
    return false;
  RunEventsFor(kSettleMs);
  return GetGameFlag(game_flag::kGameInProgress) != 0;
}

QPoint TopCardPoint(const PileRef& pile) {
  const QRect top = CardPlaceRect(pile, std::max(0, CardCountOf(pile) - 1));
  return top.topLeft() + QPoint(top.width() / 2, 10);
}

// A top card of the tableau one rank below another pile's top card.
bool FindSpiderMove(PileRef& from, PileRef& to) {
  for (int a = 0; a < TableauPilesInUse(); ++a)
    for (int b = 0; b < TableauPilesInUse(); ++b) {
      if (a == b || TableauPile(a).empty() || TableauPile(b).empty()) continue;
      if (CardRank(PileTop(TableauPile(a))) + 1 != CardRank(PileTop(TableauPile(b)))) continue;
      from = {kKindTableau, a};
      to = {kKindTableau, b};
      return true;
    }
  return false;
}

enum class Gesture { kDrag, kDoubleClick, kStockClick };

// One round: what comes before the timed event, the event, and the check
// that the move was made.
struct Round {
  std::function<void()> prepare;
  std::function<void()> timed;
};

bool MakeRound(int game, Gesture gesture, Round& round) {
  PileRef from, to;
  if (gesture == Gesture::kStockClick) {
    const QPoint stock = CardPlaceRect(StockGroupPile(0), 0).center();
    round.prepare = [] {};
    round.timed = [stock] { QTest::mouseClick(Table(), Qt::LeftButton, {}, stock); };
    return true;
  }
  if (game == kSpider) {
    if (!FindSpiderMove(from, to)) return false;
  } else {
    from = {kKindTableau, 1};
    to = {kKindTableau, 2};
  }
  if (gesture == Gesture::kDrag) {
    const QPoint grab = TopCardPoint(from), drop = TopCardPoint(to) + QPoint(12, 14);
    round.prepare = [grab, drop] {
      QTest::mousePress(Table(), Qt::LeftButton, {}, grab);
      QTest::mouseMove(Table(), (grab + drop) / 2);
      QTest::mouseMove(Table(), drop);
    };
    round.timed = [drop] { QTest::mouseRelease(Table(), Qt::LeftButton, {}, drop); };
    return true;
  }
  // Klondike's ace goes to a foundation; Spider's card to the pile it fits.
  QPoint card = TopCardPoint(from);
  if (game == kKlondike) {
    int left = 0, top = 0, bottom = 0, right = 0;
    if (!GetTableGeometry().FindCardPosition(kAceOfClubs, left, top, bottom, right)) return false;
    card = QPoint(left + 20, top + 10);
  }
  round.prepare = [card] { QTest::mouseClick(Table(), Qt::LeftButton, {}, card); };
  round.timed = [card] {
    QTest::mouseDClick(Table(), Qt::LeftButton, {}, card);
    QTest::mouseRelease(Table(), Qt::LeftButton, {}, card);
  };
  return true;
}

void BM_MoveToLastPaint(benchmark::State& state) {
  const int game = static_cast<int>(state.range(0));
  const auto gesture = static_cast<Gesture>(state.range(1));
  if (!DealGame(game, game == kSpider ? kSpiderDeal : kKlondikeDeal)) {
    state.SkipWithError("the game could not be dealt");
    return;
  }
  Round round;
  if (!MakeRound(game, gesture, round)) {
    state.SkipWithError("the deal offers no such move");
    return;
  }
  QElapsedTimer clock;
  PaintWatch paint(clock);
  for (auto _ : state) {
    round.prepare();
    RunEventsFor(kSettleMs);
    const int stepsBefore = UndoStepCount();
    paint.Arm();
    clock.start();
    round.timed();
    RunEventsFor(kSettleMs);
    if (UndoStepCount() == stepsBefore || paint.LastPaintEnd() == 0) {
      state.SkipWithError("the gesture made no move, or nothing was painted");
      return;
    }
    state.SetIterationTime(static_cast<double>(paint.LastPaintEnd()) * 1e-9);
    UndoRedo(true);
    RunEventsFor(kSettleMs);
  }
  const QSize table = Table()->size();
  state.SetLabel(std::to_string(paint.Pixels()) + " pixels painted of " +
                 std::to_string(table.width() * table.height()));
}

void MoveCases(benchmark::internal::Benchmark* b) {
  b->ArgNames({"game", "gesture"});
  for (int game : {kKlondike, kSpider})
    for (Gesture gesture : {Gesture::kDrag, Gesture::kDoubleClick, Gesture::kStockClick})
      b->Args({game, static_cast<int>(gesture)});
}

BENCHMARK(BM_MoveToLastPaint)->Apply(MoveCases)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// What one whole redraw of the table costs in the program's window, as a
// move pays it today for each time it says the table changed: layout,
// background and every pile into the back buffer, then the compare with the
// window (which paints nothing here: the table is already shown).
void BM_WholeTableRedraw(benchmark::State& state) {
  const int game = static_cast<int>(state.range(0));
  if (!DealGame(game, game == kSpider ? kSpiderDeal : kKlondikeDeal)) {
    state.SkipWithError("the game could not be dealt");
    return;
  }
  for (auto _ : state) RedrawTable();
  const QSize table = Table()->size();
  state.SetLabel(std::to_string(table.width()) + "x" + std::to_string(table.height()));
}

BENCHMARK(BM_WholeTableRedraw)->ArgName("game")->Arg(kKlondike)->Arg(kSpider)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const bench_program::HeapAndDataFolder start;
  QApplication app(argc, argv);
  ProgramSession session;
  if (!bench_program::StartTheProgram(session, argv[0])) return 1;
  g_session = &session;
  RunEventsFor(500);
  if (session.form->mnuAutoPlay->isChecked()) session.form->mnuAutoPlay->trigger();
  SetCfgFlag(cfg_field::kCardsAnimate, false);
  SetCfgFlag(cfg_field::kDoubleClickToTableaus, true);
  return bench_program::RunThenEnd(session, argc, argv);
}
