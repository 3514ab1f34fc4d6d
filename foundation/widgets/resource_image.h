#pragma once
// Resource bitmaps shown in image controls.
#include <string_view>

class QLabel;

// Loads the named bitmap of the resource library into the control's picture
// and repaints it; a missing name leaves the control empty.
void LoadResourceBitmapIntoImage(QLabel* image, std::string_view name);
