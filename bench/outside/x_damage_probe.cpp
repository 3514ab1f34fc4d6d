// Times a program from outside, as a player's screen sees it: what the X
// server was asked to draw (the Damage extension on the root window, raw
// rectangles) after a start or after input sent through XTest. Nothing of
// the program is linked in, so no probe inside it can hide a cost the player
// pays (its start-up preparation, a late repaint of another widget).
//
//   x_damage_probe start [options] -- COMMAND [ARGS...]
//       execs COMMAND; times from the exec to its paints. The command is
//       ended (SIGTERM, then SIGKILL) once the screen has been quiet after
//       its first paint (of at least --min-area); before that, only the
//       timeout ends the wait.
//   x_damage_probe input [options] ACTION...
//       sends the actions; times from the last one (or from `mark`) to the
//       paints that follow. Actions:
//         move X Y | down B | up B | click B | key NAME[+NAME...] |
//         type TEXT | sleep MS | mark
//
// Options: --quiet-ms N   the screen counts as settled after N ms with no
//                         damage (default 400)
//          --timeout-ms N give up waiting after N ms (default 10000)
//          --min-area N   "first" is the first rectangle of at least N
//                         pixels (default 1: any paint)
//          --list         print every rectangle: "rect MS X Y W H"
//          --ignore-rect X Y W H
//                         rectangles wholly inside this one neither count
//                         nor keep the screen from settling (a ticking clock
//                         in a status bar); may be given more than once
//          --ignore-smaller N
//                         the same for rectangles of fewer than N pixels
//
// Prints one line: "first MS last MS area PIXELS rects N" (milliseconds from
// the start or the mark to the first and to the last rectangle before the
// quiet, the summed area and the count of rectangles), or "first none" when
// nothing was drawn.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

struct Options {
  int quietMs = 400;
  int timeoutMs = 10000;
  long minArea = 1;
  bool list = false;
  struct Box {
    int x, y, w, h;
  };
  std::vector<Box> ignored;
  long ignoreSmaller = 0;

  bool Ignores(const XRectangle& r) const {
    if (static_cast<long>(r.width) * r.height < ignoreSmaller) return true;
    for (const Box& b : ignored) {
      if (r.x >= b.x && r.y >= b.y && r.x + r.width <= b.x + b.w && r.y + r.height <= b.y + b.h) return true;
    }
    return false;
  }
};

struct Watch {
  Display* display = nullptr;
  int damageEvent = 0;
};

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "x_damage_probe: %s\n", what);
  std::exit(2);
}

Watch OpenWatch() {
  Watch w;
  w.display = XOpenDisplay(nullptr);
  if (!w.display) Fail("cannot open the display (is DISPLAY set?)");
  int damageError = 0;
  if (!XDamageQueryExtension(w.display, &w.damageEvent, &damageError)) Fail("the server has no Damage extension");
  int a = 0, b = 0, c = 0, d = 0;
  if (!XTestQueryExtension(w.display, &a, &b, &c, &d)) Fail("the server has no XTest extension");
  // Damage on the root window reports drawing into every window on it.
  XDamageCreate(w.display, DefaultRootWindow(w.display), XDamageReportRawRectangles);
  XSync(w.display, False);
  return w;
}

// Reads damage until the screen has been quiet for `quietMs` (or the timeout),
// measuring from `origin`. With `awaitFirst` the quiet counts only once the
// first rectangle that counts as "first" has come: a start spends longer than
// the quiet before its first paint on a loaded machine, and a splash may stand
// that long before the main window paints.
void Collect(Watch& w, const Options& o, double origin, bool awaitFirst) {
  const int fd = ConnectionNumber(w.display);
  double first = -1, last = -1;
  long area = 0, rects = 0;
  const double deadline = origin + o.timeoutMs;
  double lastActivity = NowMs();
  for (;;) {
    while (XPending(w.display)) {
      XEvent e;
      XNextEvent(w.display, &e);
      if (e.type != w.damageEvent + XDamageNotify) continue;
      const auto& d = reinterpret_cast<XDamageNotifyEvent&>(e);
      if (o.Ignores(d.area)) continue;
      const double t = NowMs() - origin;
      const long a = static_cast<long>(d.area.width) * d.area.height;
      if (o.list) std::printf("rect %.2f %d %d %d %d\n", t, d.area.x, d.area.y, d.area.width, d.area.height);
      if (first < 0 && a >= o.minArea) first = t;
      last = t;
      area += a;
      ++rects;
      lastActivity = NowMs();
    }
    const double now = NowMs();
    const bool waiting = awaitFirst && first < 0;
    if ((!waiting && now - lastActivity >= o.quietMs) || now >= deadline) break;
    pollfd p{fd, POLLIN, 0};
    const double wait = (waiting ? deadline : std::min(lastActivity + o.quietMs, deadline)) - now;
    poll(&p, 1, static_cast<int>(wait) + 1);
  }
  if (first < 0) {
    std::printf("first none\n");
  } else {
    std::printf("first %.2f last %.2f area %ld rects %ld\n", first, last, area, rects);
  }
  std::fflush(stdout);
}

// Lets the screen settle and throws away what was drawn before; a screen that
// never settles (a running animation) is given up on after three seconds.
void Drain(Watch& w, const Options& o, int quietMs) {
  XSync(w.display, False);
  double lastActivity = NowMs();
  const double giveUp = lastActivity + 3000;
  const int fd = ConnectionNumber(w.display);
  for (;;) {
    while (XPending(w.display)) {
      XEvent e;
      XNextEvent(w.display, &e);
      if (e.type == w.damageEvent + XDamageNotify && o.Ignores(reinterpret_cast<XDamageNotifyEvent&>(e).area)) continue;
      lastActivity = NowMs();
    }
    const double now = NowMs();
    if (now - lastActivity >= quietMs || now >= giveUp) return;
    pollfd p{fd, POLLIN, 0};
    poll(&p, 1, static_cast<int>(lastActivity + quietMs - now) + 1);
  }
}

int ParseOptions(int argc, char** argv, int i, Options& o) {
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    auto number = [&](long& into) {
      if (i + 1 >= argc) Fail("an option lacks its number");
      into = std::strtol(argv[++i], nullptr, 10);
    };
    long v = 0;
    if (a == "--quiet-ms") { number(v); o.quietMs = static_cast<int>(v); }
    else if (a == "--timeout-ms") { number(v); o.timeoutMs = static_cast<int>(v); }
    else if (a == "--min-area") { number(o.minArea); }
    else if (a == "--list") { o.list = true; }
    else if (a == "--ignore-smaller") { number(o.ignoreSmaller); }
    else if (a == "--ignore-rect") {
      long x = 0, y = 0, w = 0, h = 0;
      number(x); number(y); number(w); number(h);
      o.ignored.push_back({static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)});
    }
    else break;
  }
  return i;
}

int Start(int argc, char** argv, int i, const Options& o) {
  if (i < argc && std::strcmp(argv[i], "--") == 0) ++i;
  if (i >= argc) Fail("start needs a command");
  Watch w = OpenWatch();
  Drain(w, o, 100);
  const double origin = NowMs();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[i], argv + i);
    _exit(127);
  }
  Collect(w, o, origin, true);
  kill(child, SIGTERM);
  for (int waited = 0; waited < 50; ++waited) {
    if (waitpid(child, nullptr, WNOHANG) == child) return 0;
    usleep(100 * 1000);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return 0;
}

void SendKeys(Display* d, const std::string& combo) {
  std::vector<KeyCode> codes;
  size_t from = 0;
  while (from <= combo.size()) {
    size_t plus = combo.find('+', from);
    if (plus == from) plus = combo.find('+', from + 1);  // "+" itself
    const std::string name = combo.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
    KeySym sym = XStringToKeysym(name.c_str());
    if (sym == NoSymbol && name == "ctrl") sym = XK_Control_L;
    if (sym == NoSymbol && name == "alt") sym = XK_Alt_L;
    if (sym == NoSymbol && name == "shift") sym = XK_Shift_L;
    if (sym == NoSymbol) Fail(("unknown key " + name).c_str());
    codes.push_back(XKeysymToKeycode(d, sym));
    if (plus == std::string::npos) break;
    from = plus + 1;
  }
  for (KeyCode c : codes) XTestFakeKeyEvent(d, c, True, CurrentTime);
  for (auto c = codes.rbegin(); c != codes.rend(); ++c) XTestFakeKeyEvent(d, *c, False, CurrentTime);
}

int Input(int argc, char** argv, int i, const Options& o) {
  Watch w = OpenWatch();
  Display* d = w.display;
  double origin = -1;
  auto need = [&](int count) {
    if (i + count >= argc) Fail("an action lacks its argument");
  };
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    const bool lastAction = [&] {
      // The clock starts before the last action's events leave, unless a
      // mark set it.
      int args = (a == "move") ? 2 : (a == "mark") ? 0 : 1;
      return i + args + 1 >= argc;
    }();
    if (lastAction && origin < 0 && a != "mark" && a != "sleep") {
      Drain(w, o, 50);
      origin = NowMs();
    }
    if (a == "move") {
      need(2);
      const int x = std::atoi(argv[i + 1]), y = std::atoi(argv[i + 2]);
      i += 2;
      XTestFakeMotionEvent(d, DefaultScreen(d), x, y, CurrentTime);
    } else if (a == "down" || a == "up" || a == "click") {
      need(1);
      const unsigned button = static_cast<unsigned>(std::atoi(argv[++i]));
      if (a != "up") XTestFakeButtonEvent(d, button, True, CurrentTime);
      if (a != "down") XTestFakeButtonEvent(d, button, False, CurrentTime);
    } else if (a == "key") {
      need(1);
      SendKeys(d, argv[++i]);
    } else if (a == "type") {
      need(1);
      for (const char* c = argv[++i]; *c; ++c) SendKeys(d, std::string(1, *c) == " " ? "space" : std::string(1, *c));
    } else if (a == "sleep") {
      need(1);
      XSync(d, False);
      usleep(static_cast<useconds_t>(std::atoi(argv[++i])) * 1000);
    } else if (a == "mark") {
      Drain(w, o, 50);
      origin = NowMs();
    } else {
      Fail(("unknown action " + a).c_str());
    }
    XFlush(d);
  }
  if (origin < 0) origin = NowMs();
  // Input may rightly draw nothing: the quiet ends the wait from the start.
  Collect(w, o, origin, false);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) Fail("usage: x_damage_probe start|input [options] ...");
  Options o;
  const std::string mode = argv[1];
  const int i = ParseOptions(argc, argv, 2, o);
  if (mode == "start") return Start(argc, argv, i, o);
  if (mode == "input") return Input(argc, argv, i, o);
  Fail("the first word is start or input");
}
