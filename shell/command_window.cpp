/*
 * Maps each command and control value to the object name its Qt widget or action carries, and
 * finds that object among the main window's children. Two constant tables are indexed directly by
 * enum value, and compile-time checks keep their rows in step with the enums. Lookups either throw
 * when the object is absent or return null, so callers choose by whether absence is an error.
 * Enabling passes through one function that lets the "not available" property overrule the caller.
 * One pointer holds the installed window, and MainCommandOwner returns null until it is set.
 */
#include "shell/command_window.h"

#include <QAction>
#include <QToolButton>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

// Not owned: nothing here deletes it, so whoever installs a window must replace it or set null
// before that window is destroyed, or the pointer dangles.
CommandWindow* g_window = nullptr;

// The toolbars a command has a button on.
enum Bars : unsigned { kNoBar = 0, kLargeBar = 1, kSmallBar = 2, kBothBars = kLargeBar | kSmallBar };

// A command without a button leaves both defaults in place. `button` and `bars` go together:
// CommandButtonName tests only `bars` and then builds the name from `button`, so a row with a bar
// needs a button name too.
struct CommandNames {
  GameCommand command;
  const char* item;
  const char* button = nullptr;  // named after the large toolbar's
  Bars bars = kNoBar;
};

// The one place a command's object names are written.
constexpr CommandNames kCommandNames[] = {
    {GameCommand::New, "mnuNew", "tbNew", kBothBars},
    {GameCommand::Open, "mnuOpen", "tbOpen", kBothBars},
    {GameCommand::GamesFastSearch, "mnuGamesFastSearch", "tbFastSearch", kBothBars},
    {GameCommand::RestartGame, "mnuRestartGame", "tbRestart", kBothBars},
    {GameCommand::SelectGameNumber, "mnuSelect"},
    {GameCommand::RandomFromFavorites, "mnuRandomFavorites"},
    {GameCommand::RandomFromAll, "mnuRandomAll"},
    {GameCommand::Save, "mnuSave", "tbSave", kSmallBar},
    {GameCommand::Players, "mnuPlayers"},
    {GameCommand::HoldAndExit, "mnuHoldAndExit"},
    {GameCommand::Exit, "mnuEsci", "tbExit", kBothBars},
    {GameCommand::Undo, "mnuUndo", "tbUndo", kBothBars},
    {GameCommand::Redo, "mnuRedo", "tbRedo", kBothBars},
    {GameCommand::InsertBookmark, "mnuSnapshotPosition"},
    {GameCommand::GoToBookmark, "mnuUndoToSnapshot"},
    {GameCommand::Pause, "mnuPause"},
    {GameCommand::QuitGame, "mnuQuitGame"},
    {GameCommand::AutoPlay, "mnuAutoPlay", "tbAutoPlay", kBothBars},
    {GameCommand::ShowLegalMove, "mnuTutorSuggestMove"},
    {GameCommand::Demo, "mnuTutorDemo"},
    {GameCommand::SeriesManager, "mnuSeriesManager"},
    {GameCommand::SeriesNextGame, "mnuSeriesNextGame"},
    {GameCommand::SeriesDisplay, "mnuSeriesDisplay"},
    {GameCommand::SeriesSituation, "mnuSeriesSituation"},
    {GameCommand::SeriesHiScores, "mnuSeriesStatistics"},
    {GameCommand::QuitSeries, "mnuSeriesEnd"},
    {GameCommand::GameStatistics, "mnuGameStatistics", "tbStat", kBothBars},
    {GameCommand::HiScores, "mnuHiScores"},
    {GameCommand::PlayersStatistics, "mnuPlayersStatistics"},
    {GameCommand::AllGamesStatistics, "mnuAllGamesStatistics"},
    {GameCommand::LogStatistics, "mnuLogStatistics"},
    {GameCommand::GameInformation, "mnuGameInformation"},
    {GameCommand::OverallScoreChampions, "mnuOverallScore"},
    {GameCommand::SingleGameChampions, "mnuSingleGame"},
    {GameCommand::PublishOverallScore, "mnuPublishOvrScore"},
    {GameCommand::PublishSingleGame, "mnuPublishingSingleGame"},
    {GameCommand::AddToFavorites, "mnuAddFavorites"},
    {GameCommand::OrganizeFavorites, "mnuOrganizeFavorite"},
    {GameCommand::FavoritesSeparator, "mnuSepFavorites"},
    {GameCommand::Customize, "mnuCustomize"},
    {GameCommand::CustomizeRules, "mnuCustomizeRules"},
    {GameCommand::CardCounter, "mnuCardCounter"},
    {GameCommand::Comments, "mnuComments"},
    {GameCommand::Rules, "mnuRules", "tbRules", kBothBars},
    {GameCommand::HelpContents, "mnuContents"},
    {GameCommand::TipOfTheDay, "mnuTips"},
    {GameCommand::Newsletter, "mnuNewsletter"},
    {GameCommand::ProductNews, "mnuProductNews"},
    {GameCommand::ProgramUpdate, "mnuUpdate"},
    {GameCommand::SeeOverallChampions, "mnuSeeChampions"},
    {GameCommand::SeeSingleGameChampions, "mnuCheckOutSingleGame"},
    {GameCommand::HomePage, "mnuQuillbayHomePage"},
    {GameCommand::About, "mnuAbout"},
    {GameCommand::PopPause, "mnuPopPause"},
    {GameCommand::PopQuitGame, "mnuPopQuitGame"},
    {GameCommand::PopGameInformation, "mnuPopGameInformation"},
    {GameCommand::PopFavoriteGames, "mnuPopFavoriteGames"},
    {GameCommand::PopChangeCardSet, "mnuPopChangeCardSet"},
    {GameCommand::PopChangeDeck, "mnuPopChangeDeck"},
    {GameCommand::PopChangeBackground, "mnuPopChangebackground"},
    {GameCommand::PopCardCounter, "mnuPopCardCounter"},
    {GameCommand::LargeIcons, "Largeicons1"},
    {GameCommand::SmallIcons, "Smallicons1"},
    {GameCommand::FlatButtons, "Buttonflat1"},
    {GameCommand::RaisedButtons, "Buttonnoflat1"},
    {GameCommand::ShowTime, "mnuShowTime"},
    {GameCommand::ShowScore, "mnuShowScore"},
    {GameCommand::HideTime, "mnuHideTime"},
    {GameCommand::HideScore, "mnuHideScore"},
};

struct ControlNames {
  MainControl control;
  const char* name;
};

constexpr ControlNames kControlNames[] = {
    {MainControl::LargeToolbar, "pnlTB"},
    {MainControl::StatusBar, "pnlStatusBar"},
    {MainControl::PilesSizeTip, "pnlPilesSize"},
    {MainControl::GameTimer, "Timer1"},
    {MainControl::FavoritesMenu, "mnuListFavorites"},
};

// Each table holds one row per value, in the enum's order, so that a value
// is its row's index.
template <typename Row, size_t N>
constexpr bool InEnumOrder(const Row (&rows)[N]) {
  // Row i must hold the value i. If the Open row came first, index 0 would hold value 1, the
  // result would be false and the build would stop at the static_assert.
  for (size_t i = 0; i < N; ++i) {
    // The member is picked at compile time from the row type, so one function serves both tables;
    // the branch that does not fit is discarded and need not compile.
    if constexpr (requires { rows[i].command; }) {
      if (static_cast<size_t>(rows[i].command) != i) return false;
    } else if (static_cast<size_t>(rows[i].control) != i) {
      return false;
    }
  }
  return true;
}
// The size check catches a row missing at the end, which the order check alone would pass. The
// counts are taken from HideScore and FavoritesMenu, so a value added after either must become the
// one its count is derived from; otherwise both checks still pass and a lookup reads beyond the
// table.
static_assert(std::size(kCommandNames) == kGameCommandCount && InEnumOrder(kCommandNames));
static_assert(std::size(kControlNames) == kMainControlCount && InEnumOrder(kControlNames));

}  // namespace

// There is no range check at run time; the index is valid because the checks above give every
// enumerator a row.
const char* CommandObjectName(GameCommand command) { return kCommandNames[static_cast<size_t>(command)].item; }

QString CommandButtonName(GameCommand command, Toolbar bar) {
  const CommandNames& names = kCommandNames[static_cast<size_t>(command)];
  // Save has kSmallBar (2): for the large bar 2 & 1 is 0 and the name is null, for the small bar 2
  // & 2 is set and the name is "tbSave1". New has both bits and gives "tbNew" or "tbNew1".
  if (!(names.bars & (bar == Toolbar::Large ? kLargeBar : kSmallBar))) return {};
  const char* large = names.button;
  // The small toolbar's buttons (and glyphs) end in "1".
  return QString::fromLatin1(large) + (bar == Toolbar::Small ? QStringLiteral("1") : QString());
}

const char* ControlObjectName(MainControl control) { return kControlNames[static_cast<size_t>(control)].name; }

QString CommandNotAvailableReason(const QObject* command) {
  // An object without the property yields an invalid QVariant, whose string is empty, so an
  // unmarked command counts as available.
  return command ? command->property(kNotAvailableProperty).toString() : QString();
}

void EnableCommandUnlessNotAvailable(QObject* command, bool enabled) {
  // The marker wins over the caller: a marked item stays disabled even for `enabled` true. It is
  // read only during this call, so setting the property later does not disable the item by itself.
  const bool on = enabled && CommandNotAvailableReason(command).isEmpty();
  // QAction is not a QWidget, so each needs its own cast. A null or an object of another kind
  // fails both casts and nothing happens.
  if (auto* action = qobject_cast<QAction*>(command)) action->setEnabled(on);
  else if (auto* widget = qobject_cast<QWidget*>(command)) widget->setEnabled(on);
}

void CommandWindow::ThrowNoControl(const QString& name) {
  // FindNamed calls this when the search finds nothing, so its result is never null and callers
  // such as Command and Button can use it unchecked.
  throw std::logic_error("The main window has no control named " + name.toStdString());
}

QAction* CommandWindow::Command(GameCommand command) {
  return FindNamed<QAction>(QString::fromLatin1(CommandObjectName(command)));
}

QAction* CommandWindow::LookupCommand(GameCommand command) {
  return Window()->findChild<QAction*>(QString::fromLatin1(CommandObjectName(command)));
}

QToolButton* CommandWindow::LookupButton(GameCommand command, Toolbar bar) {
  const QString name = CommandButtonName(command, bar);
  // The null test must come before the search: findChild treats a null name as matching any name,
  // and would return some unrelated tool button.
  return name.isNull() ? nullptr : Window()->findChild<QToolButton*>(name);
}

QToolButton* CommandWindow::Button(GameCommand command, Toolbar bar) {
  const QString name = CommandButtonName(command, bar);
  // Two failures are told apart: a command with no button on this bar in the table throws here,
  // while a button the table names but the window lacks throws from FindNamed.
  if (name.isNull())
    throw std::logic_error(std::string("No toolbar button runs ") + CommandObjectName(command));
  return FindNamed<QToolButton>(name);
}

void CommandWindow::OnCommand(GameCommand command, std::function<void()> handler) {
  // Window() is the connection's context object, so the connection ends with the window. Handlers
  // add up: a second call for the same command makes both run on one click. A missing menu item
  // throws before anything is connected.
  QObject::connect(Command(command), &QAction::triggered, Window(), [handler = std::move(handler)] { handler(); });
}

void CommandWindow::SetCommandEnabled(GameCommand command, bool enabled) {
  EnableCommandUnlessNotAvailable(Command(command), enabled);
}

bool CommandWindow::CommandEnabled(GameCommand command) { return Command(command)->isEnabled(); }

bool CommandWindow::CommandChecked(GameCommand command) { return Command(command)->isChecked(); }

void CommandWindow::SetButtonEnabled(GameCommand command, Toolbar bar, bool enabled) {
  // A missing button is passed over, unlike in ButtonEnabled, which throws for it.
  if (QToolButton* button = LookupButton(command, bar)) EnableCommandUnlessNotAvailable(button, enabled);
}

bool CommandWindow::ButtonEnabled(GameCommand command, Toolbar bar) { return Button(command, bar)->isEnabled(); }

CommandWindow* MainCommandWindow() { return g_window; }

CommandWindow* SetMainCommandWindow(CommandWindow* window) {
  // The previous pointer is handed back so that a caller installing its own window for a time can
  // restore the old one with a second call.
  CommandWindow* old = g_window;
  g_window = window;
  return old;
}

QWidget* MainCommandOwner() { return g_window ? g_window->Window() : nullptr; }
