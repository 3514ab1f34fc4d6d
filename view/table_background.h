#pragma once
// The table background: the default green, a colour with an optional fade,
// a built-in picture or the player's own picture. It is drawn into the
// background bitmap (Pictures().background), the source for erasing and for the
// rounded corners of cards, and into the back buffer.
#include <QImage>
#include <string>

#include "foundation/win_types.h"

// Modes of BuildBackgroundBitmap besides the picture numbers 3 and up.
inline constexpr int kBackgroundDefault = 0;
inline constexpr int kBackgroundColour = 1;
inline constexpr int kBackgroundUserPicture = 2;

// Colour of a highlight index 1-14 (0x00BBGGRR); 0 for any other index.
TColor HighlightColor(int index);

// Paints `canvas` (the back buffer, the background bitmap or a preview) over
// the back buffer's size plus one pixel each way and, unless `preview`, the
// background bitmap too. Mode 2 reads `fileName`, or the configured picture
// when it is empty; a missing or damaged picture is reported and the default
// green takes its place for good.
void BuildBackgroundBitmap(QImage& canvas, int mode, TColor colour, bool preview, const std::string& fileName,
                           TColor fixedColour);
// The background the settings choose, painted on `canvas` and the background bitmap.
void DrawTableBackground(QImage& canvas);
// Copies the background bitmap onto the canvas at (0, 0).
void PaintBackground(QImage& canvas);
// The resource name of built-in background picture `number` ("B" and three digits).
std::string BuiltInBackgroundName(int number);
// The program path of a user background named in the configuration file:
// without a folder the program's folder goes in front and ".bmp" after it.
std::string UserBackgroundPath(const std::string& name);
