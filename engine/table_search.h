#pragma once
// A bounded depth-first search for a winning script of the game on the table.
// Every step is a script line played through the mouse's entry points (the
// same road as a player's hand and "qbtool play"), so a found script is a
// game the program itself can play. The engine decides every move: the
// search only proposes script lines and keeps those that changed the table.
//
// The candidates cover every kind of game the engine plays: drags of runs
// and single cards between tableau, waste, reserves and foundations, stock
// clicks and redeals, presses that turn, select or pair cards (pairing,
// select-and-remove, golf-like and memory games), and the right press that
// fills a gap. A step back is an undo where the move left one, and the saved
// position otherwise (a card selection or a memory miss leaves none).
//
// The caller deals and lays out the table and installs the play interface
// that answers the table's geometry (the view's hit testing).
#include <set>
#include <string>
#include <vector>

class TableSearch {
 public:
  // nodeLimit: positions visited before the search gives up.
  explicit TableSearch(int nodeLimit) : limit_(nodeLimit) {}

  // True with the winning script in Path() when the game was won; the table
  // is then left won.
  bool Run();
  const std::vector<std::string>& Path() const { return path_; }
  int Nodes() const { return nodes_; }

 private:
  bool Search();

  int limit_;
  int nodes_ = 0;
  std::set<std::string> seen_;
  std::vector<std::string> path_;
};

// The script lines the search would try on the table in play, the most
// promising first; the engine decides which of them change the table.
std::vector<std::string> TableSearchCandidates();

// The default node bound for one deal of "qbtool solve" and the catalogue test.
inline constexpr int kDefaultSearchNodes = 10000;
