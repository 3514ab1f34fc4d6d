#pragma once
// Card faces: one picture per set, size and suit (5 x 3 cells, ace first,
// jack, queen and king in the third row) and a joker per size.
#include <QString>

class RgfBuilder;

void AddCardFaces(RgfBuilder& rgf, const QString& assetsFolder);
