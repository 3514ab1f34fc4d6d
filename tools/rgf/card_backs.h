#pragma once
// Card backs "DB001" to "DB028" and back 11 at every size.
#include <QString>

class RgfBuilder;

void AddCardBacks(RgfBuilder& rgf, const QString& assetsFolder);
