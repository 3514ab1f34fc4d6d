#pragma once
// Numbers of the games of the project's own GAMES.DAT that tests deal by
// number.
namespace qbtest {

inline constexpr int kKlondike = 0;
inline constexpr int kFreecell = 1;
inline constexpr int kSpiderOneSuit = 2;

}  // namespace qbtest
