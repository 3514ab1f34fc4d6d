#pragma once
// Where the card-set sample lays out its six hearts (8 to King, two rows of
// three, 2 pixels apart) for the set on show.
#include <QPoint>
#include <QSize>
#include <array>

#include "customisation/customize_tables.h"

namespace customize {

// Built-in sets with their own card size.
inline constexpr int kSmallCardSetCode = 6;
inline constexpr int kLargeCardSetCode = 4;
inline constexpr int kSampleCardGap = 2;
inline constexpr int kSampleCardCount = 6;

struct CardSetSampleLayout {
  QSize card;
  QPoint first;
  bool randomAllowed = false;  // random sets are drawn among the normal-size ones
};

// For a tree code and, for the player's own sets, the size letter of its file.
// Small cards sit lower and large ones higher so each fills the sample; a
// player's large set keeps the normal places.
inline CardSetSampleLayout CardSetSampleLayoutOf(int code, char sizeLetter) {
  if (code == kSmallCardSetCode || (code == kCustomItemCode && sizeLetter == 'M')) return {{59, 80}, {4, 25}, false};
  if (code == kLargeCardSetCode) return {{85, 115}, {4, 5}, false};
  return {{71, 96}, {4, 10}, true};
}

// The place of sample card i (0-5).
inline QPoint SampleCardPlace(const CardSetSampleLayout& layout, int i) {
  return layout.first + QPoint((i % 3) * (layout.card.width() + kSampleCardGap),
                               (i / 3) * (layout.card.height() + kSampleCardGap));
}

}  // namespace customize
