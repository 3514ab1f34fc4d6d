#pragma once
// Tileable table backgrounds "B" + 3 digits, each drawn from its line of
// assets/rgf/backgrounds.txt.
#include <QString>

class RgfBuilder;

void AddBackgrounds(RgfBuilder& rgf, const QString& assetsFolder);
