#pragma once
// The central game object and the engine's other globals: the card list, the
// pile lists, their backups and undo/redo stacks and the tableau positions.
// One owner (this file), created at start-up by InitEngineGlobals, freed by
// FreeEngineGlobals; tests call InitEngineGlobals again to start from a clean
// table. What the view keeps beside them (its pictures) follows through
// AddEngineGlobalsListener.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/state_words.h"
#include "engine/undo_step.h"
#include "foundation/text_utils.h"

class TMainGame {
 public:
  static constexpr int kWordCount = 187;  // state words 0..186

  // State word n (signed 16 bits); 0 outside 0..186, writes there ignored.
  int16_t Word(int n) const { return n >= 0 && n < kWordCount ? words_[static_cast<size_t>(n)] : 0; }
  void SetWord(int n, int value);

  // Pile positions. Left getters return the stored x; top getters subtract
  // the scroll offset (state::kScrollOffset), so callers get window coordinates.
  int GetStockPileLeft(int i) const { return Word(state::kStockGroupLeft + i); }
  int GetStockPileTop(int i) const { return Word(state::kStockGroupTop + i) - Word(state::kScrollOffset); }
  void SetStockPileLeft(int i, int x) { SetWordIn(state::kStockGroupLeft, 3, i, x); }
  void SetStockPileTop(int i, int y) { SetWordIn(state::kStockGroupTop, 3, i, y); }
  int GetFoundationLeft(int i) const { return Word(state::kFoundationLeft + i); }
  int GetFoundationTop(int i) const { return Word(state::kFoundationTop + i) - Word(state::kScrollOffset); }
  void SetFoundationLeft(int i, int x) { SetWordIn(state::kFoundationLeft, 16, i, x); }
  void SetFoundationTop(int i, int y) { SetWordIn(state::kFoundationTop, 16, i, y); }
  int GetReserveLeft(int i) const { return Word(state::kReserveLeft + i); }
  int GetReserveTop(int i) const { return Word(state::kReserveTop + i) - Word(state::kScrollOffset); }
  void SetReserveLeft(int i, int x) { SetWordIn(state::kReserveLeft, 10, i, x); }
  void SetReserveTop(int i, int y) { SetWordIn(state::kReserveTop, 10, i, y); }

  // Code of the top card of a named pile, 0 for an empty or unknown pile.
  int GetTopCardOfPile(std::string_view pileName) const;
  // The code is the top card of one of the tableau piles in use.
  bool IsTopOfTableauPile(int code) const;

  // The game list (decoded "[Sect1]" lines); a game's index is its column.
  StringList gameList;

  // -1 when absent, negative, or a customised number (8000 and up).
  int GetGameIndexByNumber(int number) const;
  std::string GetGameNameByNumber(int number) const;
  int GetGameFamilyByNumber(int number) const;
  int GetGameNumberByName(std::string_view name) const;
  // The numbers of the listed games, in list order.
  std::vector<int> ListedGameNumbers() const;
  // Names of every built-in and customised game, sorted ignoring case.
  void GetSortedGameNames(StringList& list) const;
  // What a game combo or list box shows: the sorted names, and the index of
  // the game's entry (-1 when game is negative or not found). The widgets
  // that fill themselves from it live with the windows that own them.
  int SortedGameNamesSelecting(int game, StringList& names) const;
  // False, after telling the user, when the screen is too narrow for a game
  // that needs 800 x 600.
  bool CanPlayOnThisScreen(int game) const;

  // Every state word to 0; the game list is the globals' to create and free.
  void Reset();

 private:
  void SetWordIn(int first, int count, int i, int value) {
    if (i >= 0 && i < count) SetWord(first + i, value);
  }
  std::array<int16_t, kWordCount> words_{};
  // Where each game number stood in the list when last looked for; every
  // use checks the line again, since the list may change at any time.
  mutable std::vector<int> indexByNumber_;
};
// The saved foundation tops are the last 16 state words.
static_assert(state::kFoundationSavedTop + 16 == TMainGame::kWordCount);

// Create and free the game object's list (it starts and ends empty).
void CreateGameLists();
void FreeGameLists();

// Fills the game list from section "[Sect1]" of "GAMES.DAT", each line shifted
// back; a line whose 8th character is "9" is left out. False when the file
// cannot be read or is damaged as a whole (see gamesdat::CheckGameData); the
// list is then empty and `problem`, when given, says what is wrong.
bool LoadGameList(std::string* problem = nullptr);

// The chooser's folder resource for a family code (800: customised games).
std::string GetGameTypeNodeName(int family);

struct EngineGlobals {
  TMainGame mainGame;
  StringList cardList;  // 108 card records
  // Pile lists: stock group (3 lines), foundations (16), tableau (40), reserves (10).
  StringList stockGroup, foundations, tableau, reserves;
  // Groups of four in the order stock group, foundations, tableau, reserves.
  std::array<StringList, 4> backupLists;
  UndoSide undoSteps, redoSteps;  // oldest first
  // Undo history entries older than every undo step, which no undo reaches
  // but which still count: a counted deal marked before any step existed, or
  // a saved game whose history line is longer than its steps. Emptied with
  // the undo side (ClearHistory).
  std::vector<HistoryEntry> undoEntriesBeforeSteps;
  // Tableau pile positions (the top getter subtracts the scroll offset).
  std::array<int16_t, 40> tableauX{}, tableauY{};
  bool created = false;
};

// The engine's globals; valid between InitEngineGlobals and FreeEngineGlobals
// (and, empty, before).
EngineGlobals& Engine();
inline TMainGame& MainGame() { return Engine().mainGame; }

// Creates every global afresh (a running table is dropped), then the settings store.
void InitEngineGlobals();
// Frees them in creation order, then the settings store.
void FreeEngineGlobals();
// Called with true when the globals are created afresh and false when they
// are freed, after the engine's own lists and before the settings store.
using EngineGlobalsListener = std::function<void(bool created)>;
void AddEngineGlobalsListener(EngineGlobalsListener listener);

int GetTableauLeft(int i);
int GetTableauTop(int i);
void SetTableauLeft(int i, int x);
void SetTableauTop(int i, int y);
