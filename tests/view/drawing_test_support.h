#pragma once
// A table dealt, laid out and drawn as a new game draws it, over the
// project's games and the build's resource library, with a host whose card
// size, back buffer and redraw are the real drawing's. Signature faces paint
// every card in a colour that names it, so a pixel tells which card lies there.
#include <QColor>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "engine/deal_new_game.h"
#include "engine/state_words.h"
#include "foundation/card_codes.h"
#include "foundation/game_state.h"
#include "foundation/resource_module.h"
#include "tests/view/layout_test_support.h"
#include "view/back_buffer.h"
#include "view/board_scroll_bar.h"
#include "view/card_drawing.h"
#include "view/card_images.h"
#include "view/drag_image.h"
#include "view/drawn_table_host.h"
#include "view/table_background.h"
#include "view/table_pictures.h"
#include "view/table_window.h"

namespace qbtest {

// The build's QBY.RGF, registered once for the test program.
inline void UseBuiltResourceLibrary() {
  static ResourceModuleHandle library = LoadResourceLibrary(QStringLiteral(QB_BIN_DIR "/QBY.RGF"));
  SetResourceModule(library);
}

// Signature colours: card picture i (0-52) is (8 + 4i, 123, 45); the back is
// (250, 3, 250).
inline QRgb SignatureOf(int imageIndex) { return qRgb(8 + 4 * imageIndex, 123, 45); }
inline constexpr QRgb kSignatureBack = 0xFFFA03FAu;
// The picture index a pixel names, -2 for the back, -1 for anything else.
inline int SignatureAt(QRgb pixel) {
  if ((pixel | 0xFF000000u) == kSignatureBack) return -2;
  if (qGreen(pixel) != 123 || qBlue(pixel) != 45 || (qRed(pixel) - 8) % 4 != 0) return -1;
  return (qRed(pixel) - 8) / 4;
}
inline QImage SignatureCard(QRgb colour, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}
// The engine's faces and back become signature pictures of the card size.
inline void InstallSignatureFaces() {
  for (int i = 0; i < 53; ++i)
    Pictures().cardFaces[static_cast<size_t>(i)] = SignatureCard(SignatureOf(i), CardWidth(), CardHeight());
  Pictures().tableBitmaps[table_bitmap::kCardBack] = SignatureCard(kSignatureBack, CardWidth(), CardHeight());
}

class DrawingHost : public DrawnTableHost<RecordingHost> {};

// Counts the key presses that reach it.
class KeyReceiver : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::KeyPress) ++keys;
    return QObject::event(e);
  }
  int keys = 0;
};

// The back buffer as a full redraw of the lists would leave it; the buffer
// itself is left as it was.
inline QImage FullRedraw() {
  QImage& buffer = Pictures().backBuffer;
  const QImage kept = buffer.copy();
  DrawTableBackground(buffer);
  DrawTable(buffer, false);
  QImage full = buffer.copy();
  buffer = kept;
  return full;
}

inline void ExpectSameImage(const QImage& actual, const QImage& expected, const std::string& what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (int y = 0; y < actual.height(); ++y)
    for (int x = 0; x < actual.width(); ++x)
      if (actual.pixel(x, y) != expected.pixel(x, y)) {
        FAIL() << what << ": first difference at " << x << "," << y;
        return;
      }
}

class DrawnTable {
 public:
  explicit DrawnTable(int width = 1024, int height = 768) : engine(ProjectDefinitions()) {
    UseBuiltResourceLibrary();
    previousUi_ = SetMainWindowUi(&screen);
    previousHost_ = SetTableViewHost(&host);
    ResetGameState();
    InitialiseGameState();
    ResetCardSize();
    ResetDragState();
    screen.width = width;
    screen.height = height;
    host.form = MainFormOfSize(width, height);
    MainGame().SetWord(state::kCardSizeTested, 2);
    MainGame().SetWord(state::kAppliedSpadePictures, 4);
    SetCfgField(cfg_field::kCardSize, "B");
    SetCfgField(cfg_field::kCardSet, "001");
    SetCfgField(cfg_field::kCardBack, "011");
    SetCfgField(cfg_field::kDefaultBackground, "Y");
    SetCfgField(cfg_field::kIrregularPiles, "N");
    SetCfgField(cfg_field::kVertScrollBar, "N");
    ResizeWindowCanvas(host.form.clientWidth, host.form.clientHeight);
    ResizeTableBitmaps(width + 30, height + 30);
  }
  ~DrawnTable() {
    SetTableViewHost(previousHost_);
    SetMainWindowUi(previousUi_);
    ResetCardSize();
    ResizeWindowCanvas(0, 0);
  }

  // A new game of `game` dealt from `deal` and laid out with card size `size`.
  bool Deal(int game, const std::string& deal, const std::string& size) {
    SetCfgField(cfg_field::kCardSize, size);
    SetCfgField(cfg_field::kGameName, MainGame().GetGameNameByNumber(game));
    MainGame().SetWord(state::kCardSizeTested, 0);
    if (!PrepareTableAndDeal(game, deal)) return false;
    SetGameFlag(game_flag::kGameInProgress, 1);
    return true;
  }
  // Background and table into the back buffer, shown on the window.
  void DrawFull() {
    DrawTableBackground(Pictures().backBuffer);
    HideBoardScrollBar();
    DrawTable(Pictures().backBuffer, false);
    ShowBackBuffer();
  }
  // A background that changes with every few rows: corners read in the wrong
  // frame show the wrong colour.
  static void UseFadedBackground() {
    SetCfgField(cfg_field::kDefaultBackground, "N");
    SetCfgField(cfg_field::kCustomizedBackground, "N");
    SetCfgField(cfg_field::kBackgroundPicture, "0");
    SetCfgField(cfg_field::kBackgroundColour, std::to_string(0xC08020));
    SetCfgField(cfg_field::kFadeBackground, "Y");
  }

  EngineTable engine;
  ScreenUi screen;
  DrawingHost host;

 private:
  MainWindowUi* previousUi_ = nullptr;
  TableViewHost* previousHost_ = nullptr;
};

}  // namespace qbtest
