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
class TableWidget;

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

  // --- Controls by object name ("mnuSeriesNextGame", "tbRestart1", "pnlTB") ---
  // A name the window lacks is the caller's fault: it throws std::logic_error.
  template <typename Control>
  Control* Find(std::string_view name) {
    Control* found = Lookup<Control>(name);
    if (!found) ThrowNoControl(name);
    return found;
  }
  // Null for a control not built yet (the menus are wired before the
  // toolbars and panels exist).
  template <typename Control>
  Control* Lookup(std::string_view name) {
    return Window()->template findChild<Control*>(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
  }
  QAction* Command(std::string_view name);
  // Runs `handler` when the named menu item is chosen.
  void OnCommand(std::string_view name, std::function<void()> handler);
  // A menu item or toolbar button enabled unless it is not built yet.
  void SetCommandEnabled(std::string_view name, bool enabled);
  bool CommandEnabled(std::string_view name);
  bool CommandChecked(std::string_view name);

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
  [[noreturn]] static void ThrowNoControl(std::string_view name);
};

// The main window's commands side; null before the window exists and after
// it is gone.
CommandWindow* MainCommandWindow();
// Installs the window (null: none); returns the one it replaces.
CommandWindow* SetMainCommandWindow(CommandWindow* window);
// The main window as the owner of the commands' dialogs; null when there is
// none.
QWidget* MainCommandOwner();
