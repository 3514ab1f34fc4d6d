/*
 * Runs the pause as a blocking loop. DrawPauseScreen sets the host's check mark and enters Pause,
 * which paints the cloth, places two pictures and moves one of them until the mark is cleared. A
 * nested DrawPauseScreen(false), reached from the events WaitWhilePaused processes, clears it, so
 * Resume has already redrawn the table and restarted the clock when the loop notices and returns.
 * Drawing goes to the back buffer in table coordinates, and ShowArea copies it to the window.
 */
#include "view/pause_screen.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "engine/main_game.h"
#include "foundation/game_state.h"
#include "foundation/input_filters.h"
#include "foundation/pictures.h"
#include "foundation/resource_module.h"
#include "platform/tick_count.h"
#include "view/back_buffer.h"
#include "view/canvas_ops.h"
#include "view/table_background.h"
#include "view/table_pictures.h"
#include "view/table_view_host.h"
#include "view/table_window.h"

namespace {

PauseScreenHost*& CurrentPauseHost() {
  static PauseScreenHost* host = nullptr;
  return host;
}

constexpr QRgb kCloth = 0xFF008000u;  // 0x8000 as the screen shows it
constexpr int kStep = 3;
constexpr int kStepPause = 80;

// The picture with its cloth-coloured pixels made transparent.
QImage Masked(const QImage& picture) {
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Alpha is forced on for the comparison only, so the colour alone decides; a match becomes 0,
    // fully transparent.
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] | 0xFF000000u) == kCloth) line[x] = 0;
  }
  return image;
}

// The cloth over the whole background bitmap.
void PaintCloth() {
  QImage& background = Pictures().background;
  const MainFormMetrics form = GetTableViewHost().FormMetrics();
  if (background.isNull()) return;
  if (GetTableViewHost().DisplayColorCount() > 256) {
    // The flat fill comes first because the gradient covers just the form's area, not whatever the
    // bitmap has beyond it.
    FillCanvasRect(background, background.rect(), kCloth);
    GradientFill(background, MakeRect(0, 0, form.width + 1, form.height + 1), 0x8000, 0x002000);
  } else {
    FillCanvasRect(background, background.rect(), kCloth);
  }
}

// Shows a rectangle of the back buffer (window coordinates) on the window.
void ShowArea(const QRect& windowRect) {
  QImage& window = WindowCanvas();
  const QRect r = windowRect.intersected(window.rect());
  if (r.isEmpty()) return;
  // The buffer is in table coordinates: with a scroll position of 40, window row 100 is read from
  // buffer row 140.
  BlitImage(window, r.x(), r.y(), Pictures().backBuffer, r.translated(0, ScrollPosition()));
  WindowCanvasChanged(r);
}

// Puts the picture at a window rectangle of the back buffer, over the cloth.
void PlaceOnBuffer(const QImage& picture, const QRect& at) {
  QImage& buffer = Pictures().backBuffer;
  const QRect inTable = at.translated(0, ScrollPosition());
  BlitImage(buffer, inTable.x(), inTable.y(), Pictures().background, inTable);
  BlitImage(buffer, inTable.x(), inTable.y(), picture, picture.rect());
}

// Waits a swing step letting events run; false once the pause has ended.
bool WaitWhilePaused(int ms) {
  const uint32_t start = platform::GetTickCount();
  for (;;) {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
    // Tested straight after the events, since one of them may have run the whole resume; another
    // swing step would then draw over the restored table.
    if (!GetPauseScreenHost().PauseChecked()) return false;
    if (static_cast<int64_t>(platform::GetTickCount() - start) >= ms) return true;
    platform::SleepMilliseconds(1);
  }
}

void Pause(PauseScreenHost& host) {
  host.StopGameClock();
  // The handler is set before the filter that leads to it, so input ending the pause finds it in
  // place.
  SetPauseResumeHandler([] { DrawPauseScreen(false); });
  InstallInputFilter(InputFilter::ResumeFromPauseOnInput);
  PaintCloth();
  PaintBackground(Pictures().backBuffer);
  ShowBackBuffer();

  QImage first, second;
  LoadResourceBitmap(first, "BMP_PAUSE_1");
  LoadResourceBitmap(second, "BMP_PAUSE_2");
  first = Masked(first);
  second = Masked(second);
  const MainFormMetrics form = GetTableViewHost().FormMetrics();
  const PausePicturePlaces places = PlacePausePictures(form.width, form.height, first.size(), second.size());
  PlaceOnBuffer(second, places.second);
  PlaceOnBuffer(first, places.first);
  ShowArea(places.second);
  ShowArea(places.first);

  QRect at = places.first;
  const int home = places.first.x();
  int direction = 1;
  while (host.PauseChecked()) {
    int x = at.x() + direction * kStep;
    // With home 300 and swing 52 the picture goes 348, 351, then 354, which turns the direction
    // and is clamped to 352; the next step is 349.
    if (x >= home + places.swing) direction = -1;
    if (x <= home - places.swing) direction = 1;
    x = std::clamp(x, home - places.swing, home + places.swing);
    const QRect old = at;
    at.moveLeft(x);
    // The strip the picture leaves shows the cloth again.
    const QRect inTable = old.translated(0, ScrollPosition());
    BlitImage(Pictures().backBuffer, inTable.x(), inTable.y(), Pictures().background, inTable);
    PlaceOnBuffer(first, at);
    // One rectangle spans the old and the new place, so the erased strip and the moved picture
    // reach the window together.
    ShowArea(old.united(at));
    host.SwingStepShown();
    if (!WaitWhilePaused(kStepPause)) break;
  }
  GetTableViewHost().RepaintMainWindows();
}

void Resume(PauseScreenHost& host) {
  host.SetHourglass(true);
  // Redrawing before the clock restarts makes the time it takes count as part of the pause.
  RedrawTable();
  host.ResumeGameClock();
  RestoreSavedInputHandler();
  host.PressDemoPlayButton();
  host.SetHourglass(false);
}

}  // namespace

void PauseScreenHost::StopGameClock() {
  SetGameFlag(game_flag::kNotPaused, 0);
  SetSessionTick(session_time::kPauseStart, platform::GetTickCount());
}

void PauseScreenHost::ResumeGameClock() {
  const uint32_t now = platform::GetTickCount();
  // The start moves on by the pause's length: start 1000, paused at 5000, resumed at 8000 gives
  // 4000, so the elapsed time is still 4000.
  SetSessionTick(session_time::kGameStart,
                 GetSessionTick(session_time::kGameStart) + (now - GetSessionTick(session_time::kPauseStart)));
  SetGameFlag(game_flag::kNotPaused, 1);
}

PauseScreenHost& GetPauseScreenHost() {
  static PauseScreenHost standIn;
  return CurrentPauseHost() ? *CurrentPauseHost() : standIn;
}

PauseScreenHost* SetPauseScreenHost(PauseScreenHost* host) {
  PauseScreenHost* old = CurrentPauseHost();
  CurrentPauseHost() = host;
  return old;
}

PausePicturePlaces PlacePausePictures(int formWidth, int formHeight, QSize first, QSize second) {
  auto round = [](double v) { return static_cast<int>(std::nearbyint(v)); };
  const int x1 = std::max(5, round((formWidth - first.width()) / 2.0));
  // For a form of 800 x 600 with pictures of 200 x 100 and 300 x 80 this is 375 / 2 = 187.5,
  // rounded to 188; the second picture then starts at 188 + 100 + 15 = 303.
  const int y1 = std::max(100, round((formHeight - first.height() - 45 - second.height()) / 2.0));
  const int x2 = std::max(5, round((formWidth - second.width()) / 2.0));
  PausePicturePlaces places;
  places.first = QRect(QPoint(x1, y1), first);
  places.second = QRect(QPoint(x2, y1 + first.height() + 15), second);
  // In the same example x1 is 300 and x2 is 250, so the swing is 52 and the first picture
  // overhangs the second by 2 pixels at each end. A wider first picture makes the difference
  // negative; the minimum of kStep keeps the clamp's bounds in order.
  places.swing = std::max(kStep, x1 - x2 + 2);
  return places;
}

void DrawPauseScreen(bool paused) {
  PauseScreenHost& host = GetPauseScreenHost();
  // A second pause or resume changes nothing.
  if (paused == host.PauseChecked()) return;
  // The mark changes before Pause or Resume runs, because the swing loop lives on it and a nested
  // call is compared with it.
  host.SetPauseChecked(paused);
  GetTableViewHost().RepaintMainWindows();
  host.RefreshGameClock();
  if (paused) Pause(host);
  else Resume(host);
}
