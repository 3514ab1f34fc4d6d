#pragma once
// Where the engine reaches the main window, the help viewer and the screen.
// The program wires the real main window at start-up; tests wire their own;
// until then a quiet default stands in, so that headless code runs as is.
#include <string>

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
  // a built-in game's rules are at game + 3000.
  virtual void ShowHelpContext(const std::string& helpFile, const std::string& window, int context) {}
  // Shows the comparison window of a customised game, modally.
  virtual void ShowCustomGameHelp(const CustomGameHelp& help) {}
  // The toolbar buttons and menu items that follow a game in progress; the
  // tutor's items follow `enabled` only when the game offers the tutor.
  virtual void EnableGameMenus(bool enabled, bool tutorEnabled) {}
  // Width and height of the screen in pixels.
  virtual int ScreenWidth() const { return 1024; }
  virtual int ScreenHeight() const { return 768; }
};

// The interface in force; never null.
EngineUi& GetEngineUi();
// Installs an interface (null restores the quiet default); returns the old one.
EngineUi* SetEngineUi(EngineUi* ui);
