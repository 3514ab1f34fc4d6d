#pragma once
// The decoration of a won game: cards cover the window for a chosen time in
// one of six patterns. Game flag 6 stays set while it may go on; the input
// filter that stops animations clears it on a key or button, and every loop
// ends at its next look at the flag or when the time is up. Events are
// pumped while it runs so that the filter sees the input.
#include <cstdint>
#include <string>
#include <vector>

// The names the options can store, in the order "(Random)" picks from.
inline constexpr const char* kWinningAnimationNames[] = {"Festoons", "Circles", "Lines",
                                                         "Open order", "Left to right", "Up to down"};

// Plays the animation `name` for `seconds` (the customise dialog's preview);
// an empty name plays the player's choice of "Winning_Animations" and
// "Winning_Animations_Time" from the configuration file. "(None)", or a
// name the program does not know, plays nothing and does not wait.
void PlayWinningAnimation(const std::string& name, int seconds);

// The same with the input filter that stops animations installed for its
// length (the end of a won game).
void PlayWinningAnimationInterruptible(const std::string& name, int seconds);

// The path routines: each draws until flag 6 is cleared or `durationMs` has
// passed since `startTick`; `top` is the highest y a card starts at.
void PlayFestoonsAnimation(int top, uint32_t startTick, int durationMs);
void PlayLinesAnimation(int top, uint32_t startTick, int durationMs);
void PlayCirclesAnimation(int top, uint32_t startTick, int durationMs);
void PlayOpenOrderAnimation(int top, uint32_t startTick, int durationMs);
void PlayLeftToRightAnimation(int top, uint32_t startTick, int durationMs);
void PlayUpToDownAnimation(int top, uint32_t startTick, int durationMs);

// Every 4th pixel of the outline of a circle of `radius` (in a square of
// 2 x radius, its top left at 0, 0), in order around it; at most `mostPoints`.
void TraceCirclePoints(int radius, int mostPoints, std::vector<int>& xs, std::vector<int>& ys);
