#pragma once
// Where the engine reaches the main window: its prompts and help, menus and
// buttons, score and clock, the end of a game and the screen's size. The
// program installs its main window; NoMainWindow stands for none (a tool, a
// test of the rules alone): it shows help through the installed help viewer
// and answers every question as a window that is not there would.
#include <functional>
#include <string>

// What the comparison window of a customised game shows beside its base game.
struct CustomGameHelp {
  int game = -1;                 // the customised game's number
  int baseGame = -1;             // the built-in game it was derived from
  std::string caption;           // "Help [" + name + "]"
  std::string name;              // lblName1
  std::string baseName;          // lblGameFrom, lblName2
  std::string baseRulesTitle;    // lblGameFrom2: base name + " rules"
  std::string cardsDealt[2];     // pnlCardShuffeled1, pnlCardShuffeled2
  std::string redeals[2];        // pnlRedeals1, pnlRedeals2
  std::string tableauSpaces[2];  // pnlTableauFirstCard1, pnlTableauFirstCard2
};

class MainWindowUi {
 public:
  virtual ~MainWindowUi() = default;

  // --- Help and prompts ---
  // Opens the help file in one of its windows ("rules", "proc") at a context;
  // a built-in game's rules are at game + 3000.
  virtual void ShowHelpContext(const std::string& helpFile, const std::string& window, int context) = 0;
  // Shows the comparison window of a customised game, modally.
  virtual void ShowCustomGameHelp(const CustomGameHelp& help) = 0;
  virtual void ShowMainPopupMenu(int x, int y) = 0;

  // --- Menus, buttons and displays ---
  // The toolbar buttons and menu items that follow a game in progress; the
  // tutor's items follow `enabled` only when the game offers the tutor.
  virtual void EnableGameMenus(bool enabled, bool tutorEnabled) = 0;
  virtual void SetUndoRedoButtons(bool enabled) = 0;
  // The Autoplay menu item is ticked and enabled.
  virtual bool IsAutoplayOn() = 0;
  // The running total on the score label (lblScore), then the series
  // display refreshed (ShowSeriesScore).
  virtual void ShowRunningScore(int total) = 0;
  virtual void RefreshGameClock() = 0;
  virtual void RepaintMainWindows() = 0;
  // The fast-search window's tree loses the first node of this text.
  virtual void RemoveFastSearchNode(const std::string& text) = 0;

  // --- The game and the screen ---
  // The game ends as the window ends it (records, messages, the next game);
  // true when it was won.
  virtual bool FinishGame() = 0;
  // The pointer rests over the table (for the pile-count tip).
  virtual bool IsCursorOverTable() = 0;
  // Width and height of the screen in pixels.
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
};

// The help viewer that NoMainWindow hands requests to; the program installs it
// at start-up, so that a window need not carry it.
using HelpContextHandler = std::function<void(const std::string& helpFile, const std::string& window, int context)>;
// Returns the handler it replaces.
HelpContextHandler SetHelpContextHandler(HelpContextHandler handler);
// Hands a request to the installed help viewer (nothing without one).
void ShowHelpThroughHandler(const std::string& helpFile, const std::string& window, int context);

// No main window: help goes to the help viewer, nothing else is shown, the
// game does not end (nothing is there to end it), no menu is ticked, and the
// screen is 1024 x 768.
class NoMainWindow : public MainWindowUi {
 public:
  void ShowHelpContext(const std::string& helpFile, const std::string& window, int context) override {
    ShowHelpThroughHandler(helpFile, window, context);
  }
  void ShowCustomGameHelp(const CustomGameHelp& help) override {}
  void ShowMainPopupMenu(int x, int y) override {}
  void EnableGameMenus(bool enabled, bool tutorEnabled) override {}
  void SetUndoRedoButtons(bool enabled) override {}
  bool IsAutoplayOn() override { return false; }
  void ShowRunningScore(int total) override {}
  void RefreshGameClock() override {}
  void RepaintMainWindows() override {}
  void RemoveFastSearchNode(const std::string& text) override {}
  bool FinishGame() override { return false; }
  bool IsCursorOverTable() override { return false; }
  int ScreenWidth() const override { return 1024; }
  int ScreenHeight() const override { return 768; }
};

// The main window in force; never null (NoMainWindow until one is installed).
MainWindowUi& GetMainWindowUi();
// Installs a main window (null: NoMainWindow again); returns the old one.
MainWindowUi* SetMainWindowUi(MainWindowUi* window);
