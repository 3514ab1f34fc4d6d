#pragma once
// The four card sizes of the library, by their size letter.
#include <QChar>
#include <QString>
#include <vector>

struct CardSize {
  QString letter;
  int width;
  int height;
  int shadow;  // width of the drop-shadow strips
};

inline const std::vector<CardSize>& CardSizes() {
  static const std::vector<CardSize> sizes = {{"S", 85, 115, 5}, {"B", 71, 96, 4}, {"M", 59, 80, 4}, {"L", 25, 32, 2}};
  return sizes;
}
