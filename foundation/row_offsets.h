#pragma once
// The per-game jitter of card positions: seven rows (1..7) of 14 small steps
// (-1, 0, +1, +2), entry 0 always 0. Refilled at every new game from the
// shared generator; read by the card geometry.
#include <cstdint>

inline constexpr int kRowOffsetRows = 7;
inline constexpr int kRowOffsetEntries = 14;

// Refills rows 1 to 7, 13 draws of 0..3 each.
void RandomizeRowOffsets();
// A row outside 1..7 or an index outside 0..13 writes nothing and reads 0.
void SetRowOffset(int row, int index, int16_t value);
int16_t GetRowOffset(int row, int index);
// All entries 0, as at program start.
void ClearRowOffsets();
