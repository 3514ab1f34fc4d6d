#pragma once
// What the commands reach of the main window, so that they need not know the
// window's class: its menu items, toolbar buttons and panels by their object
// names, the clock, score and caption, the New and Open commands, the
// autoplay choice, the toolbar and panel options, and its close. The main
// window installs itself while it lives; before and after there is none.
#include <QString>
#include <QWidget>
#include <functional>
#include <string_view>

class QAction;
class QToolButton;
class TableWidget;

// The main window's commands: its menu items (and the toolbar buttons that
// run some of them), in the order of the menus. Each has its object name in
// the command table (command_window.cpp); the window names its items by it.
enum class GameCommand {
  // File
  New, Open, GamesFastSearch, RestartGame, SelectGameNumber, RandomFromFavorites, RandomFromAll, Save, Players,
  HoldAndExit, Exit,
  // Game
  Undo, Redo, InsertBookmark, GoToBookmark, Pause, QuitGame, AutoPlay, ShowLegalMove, Demo,
  // Series
  SeriesManager, SeriesNextGame, SeriesDisplay, SeriesSituation, SeriesHiScores, QuitSeries,
  // Statistics
  GameStatistics, HiScores, PlayersStatistics, AllGamesStatistics, LogStatistics, GameInformation,
  OverallScoreChampions, SingleGameChampions, PublishOverallScore, PublishSingleGame,
  // Favorites; the separator above the favorite games shows only when there are some.
  AddToFavorites, OrganizeFavorites, FavoritesSeparator,
  // Tools
  Customize, CustomizeRules, CardCounter, Comments,
  // Help, and its Web submenu
  Rules, HelpContents, TipOfTheDay, Newsletter, ProductNews, ProgramUpdate, SeeOverallChampions,
  SeeSingleGameChampions, HomePage, About,
  // The table's pop-up menu
  PopPause, PopQuitGame, PopGameInformation, PopFavoriteGames, PopChangeCardSet, PopChangeDeck,
  PopChangeBackground, PopCardCounter,
  // The toolbars' and the clock's and score's pop-up menus
  LargeIcons, SmallIcons, FlatButtons, RaisedButtons, ShowTime, ShowScore, HideTime, HideScore,
};
inline constexpr int kGameCommandCount = static_cast<int>(GameCommand::HideScore) + 1;

// The two toolbars: a command's buttons are named after its large one, the
// small one's name ending in "1" (Save has only the small one).
enum class Toolbar { Large, Small };

// The main window's other controls the commands reach.
enum class MainControl {
  LargeToolbar,    // the panel of the large toolbar (shown while it is the chosen one)
  StatusBar,
  PilesSizeTip,    // the pile-count tip over the table
  GameTimer,       // the clock's one-second timer
  FavoritesMenu,   // the Favorites menu, which lists the favorite games
};
inline constexpr int kMainControlCount = static_cast<int>(MainControl::FavoritesMenu) + 1;

// The object names, as the window's controls carry them.
const char* CommandObjectName(GameCommand command);
// Null for a command without a button on that toolbar.
QString CommandButtonName(GameCommand command, Toolbar bar);
const char* ControlObjectName(MainControl control);

// The property that marks a command whose window is not part of this build;
// its value is the reason, shown in the command's tip.
inline constexpr const char* kNotAvailableProperty = "qbNotAvailable";
// The reason a command is disabled for good in this build; empty for a built
// one (and for none).
QString CommandNotAvailableReason(const QObject* command);
// Enables a menu item or toolbar button unless it is not built yet (it then
// stays disabled).
void EnableCommandUnlessNotAvailable(QObject* command, bool enabled);

class CommandWindow {
 public:
  virtual ~CommandWindow() = default;

  // The window: the owner of the commands' dialogs and windows.
  virtual QWidget* Window() = 0;
  // The table the cards are drawn on.
  virtual TableWidget* Table() = 0;

  // --- Commands and controls, found by their object names ---
  // A control the window lacks is the caller's fault: it throws
  // std::logic_error.
  template <typename Control>
  Control* Find(MainControl control) {
    return FindNamed<Control>(ControlObjectName(control));
  }
  QAction* Command(GameCommand command);
  // Null while the window lacks the item (a window under test may hold only
  // some of them).
  QAction* LookupCommand(GameCommand command);
  // Null for a button not built yet (the menus are wired before the toolbars
  // exist).
  QToolButton* LookupButton(GameCommand command, Toolbar bar);
  QToolButton* Button(GameCommand command, Toolbar bar);
  // Runs `handler` when the menu item is chosen.
  void OnCommand(GameCommand command, std::function<void()> handler);
  // A menu item enabled unless it is not built yet.
  void SetCommandEnabled(GameCommand command, bool enabled);
  bool CommandEnabled(GameCommand command);
  bool CommandChecked(GameCommand command);
  // A toolbar button enabled unless it is not built yet; nothing while the
  // toolbars are not built.
  void SetButtonEnabled(GameCommand command, Toolbar bar, bool enabled);
  bool ButtonEnabled(GameCommand command, Toolbar bar);

  // --- Displays ---
  virtual void RefreshGameClock() = 0;
  virtual void ShowScore(int score) = 0;
  virtual void UpdateMainCaption() = 0;

  // --- The window's own commands, as their menu items run them ---
  virtual void mnuNewClick() = 0;
  virtual void mnuOpenClick() = 0;
  // Switches autoplay over (the item's check flips, a game in progress plays on).
  virtual void mnuAutoPlayClick() = 0;
  // The autoplay choice stored for a game (one per game), applied and stored.
  virtual void SyncAutoPlayMenu(int game) = 0;
  virtual void SaveAutoPlaySetting(int game) = 0;

  // --- Toolbar and panel options; `save` writes them to the settings ---
  virtual void ApplyToolbarIconSize(bool large, bool save) = 0;
  virtual void ApplyToolbarFlat(bool flat, bool save) = 0;
  virtual void ApplyShowTime(bool show, bool save) = 0;
  virtual void ApplyShowScore(bool show, bool save) = 0;

  // --- Close ---
  // A close asked for while callers are still on the stack: the window closes
  // once the event loop is back.
  virtual void CloseLater() = 0;
  // True from the moment the close sequence starts.
  virtual bool Closing() const = 0;

 private:
  template <typename Control>
  Control* FindNamed(const QString& name) {
    Control* found = Window()->template findChild<Control*>(name);
    if (!found) ThrowNoControl(name);
    return found;
  }
  [[noreturn]] static void ThrowNoControl(const QString& name);
};

// The main window's commands side; null before the window exists and after
// it is gone.
CommandWindow* MainCommandWindow();
// Installs the window (null: none); returns the one it replaces.
CommandWindow* SetMainCommandWindow(CommandWindow* window);
// The main window as the owner of the commands' dialogs; null when there is
// none.
QWidget* MainCommandOwner();
