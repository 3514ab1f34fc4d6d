#include "view/table_background.h"

#include <QPainter>
#include <optional>

#include "engine/main_game.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "foundation/cfg_values.h"
#include "foundation/pictures.h"
#include "foundation/resource_module.h"
#include "foundation/text_utils.h"
#include "platform/ini_file.h"
#include "view/canvas_ops.h"
#include "view/picture_files.h"
#include "view/table_pictures.h"
#include "view/table_view_host.h"

namespace {

bool FewColours() { return GetTableViewHost().DisplayColorCount() <= 256; }

TColor DefaultGreen() { return FewColours() ? 0x8000 : 0x6000; }

// The area every background covers: the back buffer plus one pixel each way
// (the canvas's own size while there is no back buffer yet).
QSize PaintedArea(const QImage& canvas) {
  const QImage& buffer = Pictures().backBuffer;
  const QSize size = buffer.isNull() ? canvas.size() : buffer.size();
  return {size.width() + 1, size.height() + 1};
}

void FillSolid(QImage& canvas, const QSize& area, TColor colour) {
  if (canvas.isNull()) return;
  if (area.width() >= canvas.width() && area.height() >= canvas.height()) {
    canvas.fill(ToQColor(colour));
    return;
  }
  QPainter painter(&canvas);
  painter.fillRect(QRect(QPoint(0, 0), area), ToQColor(colour));
}

// A colour's shade at the bottom of a faded background.
TColor FadedShade(TColor colour) {
  const QColor c = ToQColor(colour);
  return FromQColor(QColor(c.red() * 3 / 10, c.green() * 3 / 10, c.blue() * 3 / 10));
}

bool Faded() { return CfgFlag(cfg_field::kFadeBackground) && !FewColours(); }

// True when the colour is all there is (no fade).
// The colour a colour background shows: its own; without one the fixed
// colour; and the system button-face colour (a negative value) with no fixed
// colour beside it shows the button face's shade, not black.
TColor FillColour(TColor colour, TColor fixedColour) {
  constexpr TColor kButtonFaceShade = 0xF0F0F0;
  if (colour > 0) return colour;
  if (colour < 0 && fixedColour == 0) return kButtonFaceShade;
  return fixedColour;
}

bool PaintColour(QImage& canvas, const QSize& area, TColor colour, TColor fixedColour) {
  const TColor fill = FillColour(colour, fixedColour);
  FillSolid(canvas, area, fill);
  if (!Faded() || canvas.isNull()) return true;
  const int extra = GetTableViewHost().ScrollBar().Visible() ? 80 : 1;
  GradientFill(canvas, MakeRect(0, 0, area.width(), area.height() - 1 + extra), fill, FadedShade(fill));
  return false;
}

// What a background was built from; the same description over an untouched
// bitmap needs no second painting. A user's picture may change on disk and
// is always read again.
struct BuiltBackground {
  bool cacheable = false;
  int mode = -1;
  TColor colour = 0, fixedColour = 0;
  bool faded = false, fewColours = false, scrollBar = false;
  QSize area;
  ResourceModuleHandle library = nullptr;
  bool operator==(const BuiltBackground&) const = default;
};

BuiltBackground DescribeBackground(int mode, TColor colour, TColor fixedColour, const QSize& area) {
  BuiltBackground d;
  d.cacheable = mode != kBackgroundUserPicture;
  d.mode = mode;
  d.colour = colour;
  d.fixedColour = fixedColour;
  d.faded = Faded();
  d.fewColours = FewColours();
  d.scrollBar = GetTableViewHost().ScrollBar().Visible();
  d.area = area;
  d.library = GetResourceModule();
  return d;
}

BuiltBackground& LastBuilt() {
  static BuiltBackground built;
  return built;
}

qint64& LastBuiltKey() {
  static qint64 key = 0;
  return key;
}

std::optional<QRgb>& LastBuiltSolid() {
  static std::optional<QRgb> solid;
  return solid;
}

void PaintBuiltInPicture(QImage& canvas, const QSize& area, int number) {
  FillSolid(canvas, area, DefaultGreen());
  const std::string name = BuiltInBackgroundName(number);
  if (number < 500)
    DrawTiledImage(canvas, area.width(), area.height(), nullptr, true, name);
  else
    DrawResourceBitmap(canvas, name);
}

// The user's picture could not be used: said once, and the default green is
// chosen in the settings so that the next start does not say it again.
void GiveUpUserPicture(const std::string& message, bool preview) {
  ShowPictureMessage(message);
  if (preview) return;
  platform::IniFile config(CfgFilePath());
  WriteSetting(config, cfg_key::kDefaultBackground, "Y");
  WriteSetting(config, cfg_key::kCustomizedBackground, "");
}

// False when the picture could not be used (already reported).
bool PaintUserPicture(QImage& canvas, const QSize& area, const std::string& fileName, bool preview) {
  std::string name = fileName;
  if (name.empty()) {
    platform::IniFile config(CfgFilePath());
    name = ReadSetting(config, cfg_key::kCustomizedBackground);
  }
  QImage picture;
  QSize size;
  const std::string path = name.empty() ? std::string() : UserBackgroundPath(name);
  const PictureRead read = name.empty() ? PictureRead::Missing : ReadUserPicture(path, picture, &size);
  const std::string shown = name.empty() ? name : ShownPicturePath(path);
  switch (read) {
    case PictureRead::Ok:
      break;
    case PictureRead::Missing:
      GiveUpUserPicture("Customized background image not found: " + shown, preview);
      return false;
    case PictureRead::TooLarge:
      GiveUpUserPicture(PictureTooLargeMessage("Customized background image", size, path), preview);
      return false;
    case PictureRead::Unreadable:
      GiveUpUserPicture("The format of the Customized background image is not valid.\n" + shown, preview);
      return false;
  }
  DrawTiledImage(canvas, area.width(), area.height(), &picture, false, "");
  return true;
}

}  // namespace

TColor HighlightColor(int index) {
  static constexpr TColor kColours[15] = {0,        0xFF0000, 0xFFFF00, 0x00FF00, 0xDCB9FF, 0x4646FF, 0x80FFFF, 0xA00000,
                                          0x808000, 0x408000, 0xFF80FF, 0x400080, 0x008080, 0x000080, 0xC0C0C0};
  return index >= 1 && index <= 14 ? kColours[index] : 0;
}

std::string BuiltInBackgroundName(int number) { return std::string("B").append(IntToStrZero(number, 3)); }

std::string UserBackgroundPath(const std::string& name) {
  if (name.find_first_of("\\/") != std::string::npos) return name;
  return GetCfgField(cfg_field::kProgramFolder) + name + ".bmp";
}

void BuildBackgroundBitmap(QImage& canvas, int mode, TColor colour, bool preview, const std::string& fileName,
                           TColor fixedColour) {
  QImage& background = Pictures().background;
  // Painted once: into the background bitmap, then copied to the canvas.
  QImage& target = preview ? canvas : background;
  const QSize area = PaintedArea(target);
  const BuiltBackground wanted = DescribeBackground(mode, colour, fixedColour, area);
  std::optional<QRgb> solid;
  if (!preview && wanted.cacheable && LastBuilt() == wanted && LastBuiltKey() == background.cacheKey()) {
    // The same background as last time, untouched since: only the copy is needed.
    solid = LastBuiltSolid();
  } else if (mode == kBackgroundDefault) {
    FillSolid(target, area, DefaultGreen());
    solid = ToQColor(DefaultGreen()).rgb();
  } else if (mode == kBackgroundColour) {
    if (PaintColour(target, area, colour, fixedColour)) solid = ToQColor(FillColour(colour, fixedColour)).rgb();
  } else if (mode == kBackgroundUserPicture) {
    if (!PaintUserPicture(target, area, fileName, preview)) {
      if (preview)
        FillSolid(target, area, DefaultGreen());
      else
        DrawTableBackground(canvas);
      return;
    }
  } else {
    PaintBuiltInPicture(target, area, mode);
  }
  if (preview) return;
  LastBuilt() = wanted;
  LastBuiltKey() = background.cacheKey();
  LastBuiltSolid() = solid;
  if (&canvas == &background) return;
  // A plain colour is filled faster than it is copied.
  if (solid && canvas.size() == background.size())
    canvas.fill(*solid);
  else
    PaintBackground(canvas);
}

void DrawTableBackground(QImage& canvas) {
  int mode = kBackgroundColour;
  if (CfgFlag(cfg_field::kDefaultBackground)) {
    mode = kBackgroundDefault;
  } else if (CfgFlag(cfg_field::kCustomizedBackground)) {
    mode = kBackgroundUserPicture;
  } else if (const int number = CfgNumber(cfg_field::kBackgroundPicture, 0); number != 0) {
    mode = number;
  }
  const TColor colour = static_cast<TColor>(CfgNumber(cfg_field::kBackgroundColour, 0));
  const TColor fixedColour = static_cast<TColor>(CfgNumber(cfg_field::kFixedBackgroundColour, 0));
  BuildBackgroundBitmap(canvas, mode, colour, false, "", fixedColour);
}

void PaintBackground(QImage& canvas) {
  const QImage& background = Pictures().background;
  if (canvas.isNull() || background.isNull() || &canvas == &background) return;
  BlitImage(canvas, 0, 0, background, background.rect());
  CanvasChanged(canvas, background.rect());
}
