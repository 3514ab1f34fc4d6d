#pragma once
// Where the engine reaches the main window, the help viewer and the screen.
// The program wires the real main window at start-up; tests wire their own;
// until then a quiet default stands in, so that headless code runs as is.
#include <functional>
#include <string>

struct PokerGridScore;

// What the comparison window of a customised game shows beside its base game.
struct CustomGameHelp {
  int game = -1;        // the customised game's number
  int baseGame = -1;    // the built-in game it was derived from
  std::string caption;  // "Help [" + name + "]"
  std::string name;     // lblName1
  std::string baseName; // lblGameFrom, lblName2
  std::string baseRulesTitle;  // lblGameFrom2: base name + " rules"
  std::string cardsDealt[2];   // pnlCardShuffeled1, pnlCardShuffeled2
  std::string redeals[2];      // pnlRedeals1, pnlRedeals2
  std::string tableauSpaces[2];  // pnlTableauFirstCard1, pnlTableauFirstCard2
};

class EngineUi {
 public:
  virtual ~EngineUi() = default;
  // Opens the help file in one of its windows ("rules", "proc") at a context;
  // a built-in game's rules are at game + 3000. By default the help viewer
  // installed with SetHelpContextHandler shows it.
  virtual void ShowHelpContext(const std::string& helpFile, const std::string& window, int context);
  // Shows the comparison window of a customised game, modally.
  virtual void ShowCustomGameHelp(const CustomGameHelp& help) {}
  // The toolbar buttons and menu items that follow a game in progress; the
  // tutor's items follow `enabled` only when the game offers the tutor.
  virtual void EnableGameMenus(bool enabled, bool tutorEnabled) {}
  // Width and height of the screen in pixels.
  virtual int ScreenWidth() const { return 1024; }
  virtual int ScreenHeight() const { return 768; }

  // Rules of the special game kinds that the rule checker and the drop tests
  // consult (foundation, deal-order, row, grid and jump hooks). By default
  // the engine's own (foundation_hooks.h, row_grid_gap_rules.h).
  // Step foundations: suit of the bottom card, rank already on the foundation before.
  virtual bool IsStepFoundationPlayLegal(int card, int foundation);
  // The tableau pile is the next one in the cyclic order of dealing from the waste.
  virtual bool IsNextDealTargetPile(bool byWasteCount, int pile);
  virtual bool IsSpecialFoundationMoveLegal(int card, int top, int foundation);
  // Start card of a foundation in the two-colour pairing games.
  virtual bool IsFoundationStartAllowed(int foundation, int card);
  // Every reserve after this one up to the end of its half is empty.
  virtual bool AreFollowingReservePilesEmpty(int reserve);
  // The waste is at a boundary of its groups of 20 cards.
  virtual bool IsStockGroupBoundary();
  virtual bool IsRowSlotPlacementLegal(int card, int pile, int rank);
  virtual bool IsEmptyTargetAllowed(int card, int pile);
  virtual bool IsAdjacentGridPlacement(int pile);
  // A card at `location` may jump into the empty tableau pile `pile`.
  virtual bool FindJumpedPile(int location, int pile);

  // --- Dealing and the table's state ---
  // The tutor forgets the moves it has tried (a new table).
  virtual void ClearTutorTriedMoves() {}
  // Paints the table background into the back buffer and shows it.
  virtual void ShowEmptyTable() {}
  // Adds points for cards played (or, with recompute, recomputes the score)
  // and shows the running total. By default the engine's own (scores.h).
  virtual void AddScore(int points, bool recompute);
  // Computes and shows the score of the table and runs the game kind's one
  // lost test; called after a deal, a move, undo and loading a game. By
  // default the engine's own (special_game_states.h).
  virtual void CheckSpecialGameState();

  // --- The score and the end of a game on the main window ---
  // The running total on the score label (lblScore), then the series
  // display refreshed (ShowSeriesScore).
  virtual void ShowRunningScore(int total) {}
  virtual void RepaintMainWindows() {}

  // --- Scores and won tests of the special game kinds ---
  // The poker squares, sum, row-sequence and memory defaults are the
  // engine's own (poker_squares.h, row_grid_gap_rules.h, memory_row_moves.h).
  // Poker squares: the grid scored (and its total stored) after `lastCard`.
  virtual void ScorePokerSquares(int lastCard);
  // The scored hands through the card just placed, shown on the score
  // panel one after another (the view draws; nothing by default).
  virtual void ShowPokerHands(const PokerGridScore& score) {}
  // The tableau top ranks add up to 91.
  virtual bool IsTopRankSum91();
  // The row sequence score of the sequence-building grid games (-32 for a
  // table without any run).
  virtual int ComputeRowSequenceScore();
  // Length of the ascending sequence held in the first reserve.
  virtual int AceToKingSequenceLength();
  // Tableau cards matched by their twin on the foundations (the engine
  // counts them; the program's view also highlights them when asked).
  virtual int CountTwinMatches(bool highlight);
  // The chain games: the selection (foundation 1) is a valid chain so far;
  // complete when it crosses the grid. By default the engine's own.
  virtual bool IsSelectedChainValid(bool& complete);
  // The fast-search window's tree loses the first node of this text.
  virtual void RemoveFastSearchNode(const std::string& text) {}
  // The next-rank labels above the foundations; the jokers' face texts.
  virtual void DrawFoundationHints() {}
  virtual void DrawCardFaceText() {}
};

// The interface in force; never null.
EngineUi& GetEngineUi();
// Installs an interface (null restores the quiet default); returns the old one.
EngineUi* SetEngineUi(EngineUi* ui);

// The help viewer that the default ShowHelpContext hands requests to; the
// program installs it at start-up, so that an interface need not carry it.
using HelpContextHandler = std::function<void(const std::string& helpFile, const std::string& window, int context)>;
// Returns the handler it replaces.
HelpContextHandler SetHelpContextHandler(HelpContextHandler handler);
