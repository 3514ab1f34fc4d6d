/*
 * Covers the table with random cards until the time runs out or the animation flag is cleared.
 * PlayWinningAnimation turns a name into one of the pattern functions, raises the flag, runs the
 * pattern to its end and lowers the flag again. Each pattern builds a Stage from the top, start
 * tick and duration, and keeps drawing while Stage::Going() holds. The patterns pump events
 * between cards, since that is when a key or click can clear the flag.
 */
#include "view/winning_animations.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "engine/main_game.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"
#include "foundation/input_filters.h"
#include "foundation/messages_delays.h"
#include "foundation/shared_random.h"
#include "foundation/text_utils.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/tick_count.h"
#include "view/card_drawing.h"
#include "view/card_size.h"
#include "view/table_pictures.h"
#include "view/table_view_host.h"
#include "view/table_window.h"

namespace {

// With the default rounding mode a half goes to the even neighbour: a move speed of 5 halves to 2,
// one of 7 to 4.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

int MoveSpeed() { return CfgNumber(cfg_field::kCardMoveSpeed, 0); }

// What every pattern needs: the area, the card size, the clock and the pace.
struct Stage {
  int top = 5;
  uint32_t start = 0;
  int duration = 0;
  int speed = 0;       // half of "Speed_Move_Card"
  int formWidth = 0, formHeight = 0;
  int clientWidth = 0, clientHeight = 0;
  int cw = CardWidth(), ch = CardHeight();

  Stage(int top, uint32_t start, int duration) : top(top), start(start), duration(duration) {
    speed = RoundHalfEven(MoveSpeed() / 2.0);
    const MainFormMetrics form = GetTableViewHost().FormMetrics();
    formWidth = form.width;
    formHeight = form.height;
    const QImage& window = WindowCanvas();
    // Without a window image yet, the host's figures stand in for the client size.
    clientWidth = window.isNull() ? form.clientWidth : window.width();
    clientHeight = window.isNull() ? form.clientHeight : window.height();
  }
  bool TimeLeft() const {
    // The difference is taken unsigned before it is widened, so a 32-bit count that wraps between
    // the readings still gives the time passed: from 0xFFFFFFF0 to 0x10 is 32 ms.
    return static_cast<int64_t>(platform::GetTickCount() - start) < duration;
  }
  bool Going() const { return GetGameFlag(game_flag::kWinningAnimationOn) && TimeLeft(); }
};

void PumpEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

// Waits `ms` letting events run; false as soon as flag 6 is cleared. Even
// at speed 0 it rests a millisecond, so that a pattern never spins the
// processor for its whole time.
bool WaitPumping(int ms) {
  const uint32_t start = platform::GetTickCount();
  bool rested = false;
  for (;;) {
    PumpEvents();
    // Looked at straight after pumping, because the events just handled may have cleared the flag.
    if (!GetGameFlag(game_flag::kWinningAnimationOn)) return false;
    if (rested && static_cast<int64_t>(platform::GetTickCount() - start) >= ms) return true;
    platform::SleepMilliseconds(1);
    rested = true;
  }
}

// A first-deck card other than the king of spades, as the pattern always drew.
int RandomWinningCard() { return RandomBelow(51) + 1; }

// The window's image shows the card now; the back buffer gets it too, so that a paint which copies
// the buffer to the window does not wipe it out.
void DrawWinningCard(int code, int x, int y) {
  DrawCard(code, x, y, {}, WindowCanvas(), false);
  DrawCard(code, x, y, {}, Pictures().backBuffer, false);
}

// Staggers neighbouring rows or columns by starting them a different part of a card outside the
// edge: for size 72, an even count gives -18 and an odd one -24.
int NextRowStart(int count, int size) {
  return count % 2 == 0 ? -RoundHalfEven(size / 4.0) : -RoundHalfEven(size / 3.0);
}

}  // namespace

void TraceCirclePoints(int radius, int mostPoints, std::vector<int>& xs, std::vector<int>& ys) {
  xs.clear();
  ys.clear();
  if (radius < 1) return;
  // The outline pixel by pixel in order around the circle: fine angular
  // steps, each new pixel kept once.
  const int steps = 16 * radius;
  // No real pixel equals these start values, so the first one is always counted. With radius 1 all
  // 16 steps land on (1, 1) and a single point is stored.
  int lastX = INT32_MIN, lastY = INT32_MIN, pixel = 0;
  for (int i = 0; i < steps && static_cast<int>(xs.size()) < mostPoints; ++i) {
    const double angle = 2.0 * M_PI * i / steps;
    const int x = static_cast<int>(std::lround(radius + (radius - 1) * std::cos(angle)));
    const int y = static_cast<int>(std::lround(radius + (radius - 1) * std::sin(angle)));
    if (x == lastX && y == lastY) continue;
    lastX = x;
    lastY = y;
    if (pixel++ % 4 == 0) {
      xs.push_back(x);
      ys.push_back(y);
    }
  }
}

void PlayOpenOrderAnimation(int top, uint32_t startTick, int durationMs) {
  Stage s(top, startTick, durationMs);
  const int w = RoundHalfEven(s.cw / 2.0), h = RoundHalfEven(s.ch / 2.0);
  for (int n = 1; s.Going(); ++n) {
    // Positions may begin half a card outside the left and top edges: with w 36 and a form 800
    // wide, x runs from -36 to 799.
    DrawWinningCard(RandomWinningCard(), RandomBelow(s.formWidth + w) - w, RandomBelow(s.formHeight + h) - h);
    if (n % 5 == 0) WaitPumping(s.speed);
  }
}

void PlayLeftToRightAnimation(int top, uint32_t startTick, int durationMs) {
  Stage s(top, startTick, durationMs);
  int x = -20, y = top, rows = 0, passes = 0;
  // Cards overlap heavily along a row: a width of 72 gives a stride of 12.
  const int stride = RoundHalfEven(s.cw / 5.8);
  for (int n = 1; s.Going(); ++n) {
    DrawWinningCard(RandomWinningCard(), x, y);
    x += stride;
    if (n % 5 == 0) WaitPumping(s.speed);
    if (x < s.formWidth) continue;
    ++rows;
    x = NextRowStart(rows, s.cw);
    // This pause watches the flag but not the clock, so a row that ends just before the time is up
    // runs about 700 ms over.
    if (!WaitPumping(700)) break;
    y += 35;
    if (y + s.ch >= s.formHeight) {
      ++passes;
      // Each new pass down the form starts 35 pixels lower than the one before (35, 70, 105), so
      // its rows do not simply retrace the last pass. Once that start falls below the form, the
      // count begins again.
      y = 35 * passes;
      if (y >= s.formHeight) {
        passes = 1;
        y = top + 35;
      }
    }
  }
}

void PlayUpToDownAnimation(int top, uint32_t startTick, int durationMs) {
  Stage s(top, startTick, durationMs);
  int x = -10, y = top, columns = 0, passes = 0;
  const int stride = RoundHalfEven(s.ch / 5.3);
  const int across = RoundHalfEven(s.cw / 1.5);
  for (int n = 1; s.Going(); ++n) {
    DrawWinningCard(RandomWinningCard(), x, y);
    y += stride;
    if (n % 2 == 0 && s.speed > 0) DelayTicks(s.speed);
    // Even a wait of 0 pumps events and sleeps a millisecond, which keeps the pattern stoppable
    // when the speed is 0.
    if (n % 5 == 0 && !WaitPumping(0)) break;
    if (y < s.formHeight) continue;
    ++columns;
    y = NextRowStart(columns, s.ch);
    if (!WaitPumping(700)) break;
    x += across;
    if (x >= s.formWidth) {
      ++passes;
      x = 35 * passes;
      if (x >= s.formWidth) {
        passes = 1;
        x = 35;
      }
    }
  }
}

void PlayLinesAnimation(int top, uint32_t startTick, int durationMs) {
  Stage s(top, startTick, durationMs);
  const int fullSpeed = MoveSpeed();
  // Both loops rely on this test: a line starts from a place inside and is drawn until the next
  // place fails it.
  auto inside = [&](int x, int y) { return x >= 1 && x + s.cw < s.clientWidth && y > top && y + s.ch < s.clientHeight; };
  int x = std::min(RandomBelow(s.formWidth), s.clientWidth - s.cw - 2), y = top + 1;
  if (!inside(x, y)) return;  // no room for a card to bounce in
  int dx = 1, dy = 1;
  int steps = 0;
  while (s.Going()) {
    const int card = RandomWinningCard();
    // Keeps the direction but picks a new step of 4 to 11 pixels; dy takes the same size, so the
    // lines run at 45 degrees.
    dx = (dx < 0 ? -1 : 1) * (4 + RandomBelow(8));
    dy = (dy < 0 ? -1 : 1) * std::abs(dx);
    // Each axis is tried alone, so only the one that would leave the area turns round: at x = 3
    // with dx = -7 the next x would be -4, and dx becomes 7.
    if (!inside(x + dx, y)) dx = -dx;
    if (!inside(x, y + dy)) dy = -dy;
    while (inside(x, y) && GetGameFlag(game_flag::kWinningAnimationOn)) {
      DrawWinningCard(card, x, y);
      x += dx;
      y += dy;
      ++steps;
      DelayTicks(5);
      if (steps % 2 == 0 && fullSpeed > 0) DelayTicks(fullSpeed);
      if (steps % 4 == 0) PumpEvents();
    }
    // Back onto the last place inside, where the next line starts.
    x -= dx;
    y -= dy;
  }
}

void PlayCirclesAnimation(int top, uint32_t startTick, int durationMs) {
  Stage s(top, startTick, durationMs);
  constexpr int kRadius = 150;
  std::vector<int> xs, ys;
  TraceCirclePoints(kRadius, 299, xs, ys);
  int n = 0;
  while (s.Going()) {
    const int card = RandomWinningCard();
    int ox = RandomBelow(s.clientWidth);
    int oy = top + RandomBelow(std::max(1, s.clientHeight - top));
    // Moves a circle that would overhang back by one radius and a card, which need not be enough:
    // with a client width of 1000 and a card width of 72, ox 900 becomes 678, and 678 + 300 + 72
    // is still 1050. The check before drawing skips the points that do not fit.
    if (ox + 2 * kRadius + s.cw > s.clientWidth) ox = std::max(0, ox - kRadius - s.cw);
    if (oy + 2 * kRadius + s.ch > s.clientHeight) oy = std::max(top, oy - kRadius - s.ch);
    bool drawn = false;
    for (size_t i = 0; i < xs.size() && GetGameFlag(game_flag::kWinningAnimationOn); ++i) {
      const int x = ox + xs[i], y = oy + ys[i];
      if (x < 0 || y < top || x + s.cw > s.clientWidth || y + s.ch > s.clientHeight) continue;
      DrawWinningCard(card, x, y);
      drawn = true;
      if (++n % 4 == 0) WaitPumping(s.speed);
    }
    // A circle with no point inside would otherwise go round the outer loop without pumping events
    // or resting.
    if (!drawn) WaitPumping(1);
  }
}

void PlayFestoonsAnimation(int top, uint32_t startTick, int durationMs) {
  Stage s(top, startTick, durationMs);
  // One swag of the garland: falling with shrinking steps, rising with growing ones.
  static const int kFall[] = {19, 17, 15, 13, 11, 9, 7, 5, 3, 1};
  int row = 0, n = 0;
  while (s.Going()) {
    const int card = RandomWinningCard();
    const int across = 2 + RandomBelow(5);
    int x = RandomBelow(std::max(1, s.formWidth)) - s.cw;
    // Garlands start 11 to 50 pixels above the top, each row 35 lower than the last, until a card
    // would reach the bottom of the form and the rows begin again.
    int y = top - (11 + RandomBelow(40)) + 35 * row;
    if (y + s.ch >= s.formHeight) {
      row = 0;
      y = top - (11 + RandomBelow(40));
    }
    ++row;
    if (x >= s.formWidth) WaitPumping(1);  // no room for a garland
    while (x < s.formWidth && GetGameFlag(game_flag::kWinningAnimationOn)) {
      for (int half = 0; half < 2 && GetGameFlag(game_flag::kWinningAnimationOn); ++half) {
        for (int i = 0; i < 10; ++i) {
          // The rise reads the table backwards, so the 100 pixels fallen are climbed again and
          // each swag ends at the height it began. A swag is 20 steps wide, 40 to 120 pixels
          // depending on `across`.
          const int step = half == 0 ? kFall[i] : -kFall[9 - i];
          x += across;
          y += step;
          DrawWinningCard(card, x, y);
          if (++n % 4 == 0) WaitPumping(s.speed);
        }
      }
    }
  }
}

void PlayWinningAnimation(const std::string& requested, int seconds) {
  std::string name = requested;
  if (name.empty()) {
    platform::IniFile ini(cfg_key::kFile);
    name = ReadSetting(ini, cfg_key::kWinningAnimation);
    // The caller's seconds are replaced as well, so name and length both come from the settings.
    seconds = ReadSettingInteger(ini, cfg_key::kWinningAnimationSeconds);
  }
  if (name == "(Random)") name = kWinningAnimationNames[RandomBelow(6)];
  using Pattern = void (*)(int, uint32_t, int);
  // Must stay in the order of kWinningAnimationNames: the index of the matching name picks the
  // function.
  static const Pattern kPatterns[] = {PlayFestoonsAnimation, PlayCirclesAnimation, PlayLinesAnimation,
                                      PlayOpenOrderAnimation, PlayLeftToRightAnimation, PlayUpToDownAnimation};
  Pattern pattern = nullptr;
  for (int i = 0; i < 6; ++i)
    if (name == kWinningAnimationNames[i]) pattern = kPatterns[i];
  if (!pattern || seconds <= 0) return;

  // Has to be set before the pattern starts, or its first look at Going() would end it.
  SetGameFlag(game_flag::kWinningAnimationOn, 1);
  TableViewHost& host = GetTableViewHost();
  host.RepaintMainWindows();
  const MainFormMetrics form = host.FormMetrics();
  int top = 5;
  if (form.largeToolbar.visible) top = form.largeToolbar.top + form.largeToolbar.height;
  else if (form.smallToolbar.visible) top = form.smallToolbar.top + form.smallToolbar.height;
  // The tick is read only here, after the repaint, so that the repaint takes nothing from the
  // playing time.
  pattern(top, platform::GetTickCount(), seconds * 1000);
  // A pattern that ended because its time was up leaves the flag set, so it is cleared here.
  SetGameFlag(game_flag::kWinningAnimationOn, 0);
}

void PlayWinningAnimationInterruptible(const std::string& name, int seconds) {
  // A named local, so that the filter lasts until the animation has returned.
  ScopedInputFilter filter(InputFilter::SwallowInputAndStopAnimation);
  PlayWinningAnimation(name, seconds);
}
