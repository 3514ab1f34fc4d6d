// The main window's command surface: the main menu, the pop-up menus of the
// table, toolbars and panels, and what each item does. Commands whose
// windows are not part of this build stay disabled and say so in their tip.
#include <QMenuBar>
#include <QUrl>
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "catalogue/widgets/help_topics.h"
#include "engine/main_game.h"
#include "engine/undo_redo.h"
#include "foundation/game_state.h"
#include "foundation/maker_addresses.h"
#include "foundation/widgets/help_window.h"
#include "foundation/widgets/main_windows.h"
#include "platform/ansi_text.h"
#include "platform/shell_open.h"
#include "shell/caption_macros.h"
#include "shell/catalogue_commands.h"
#include "shell/companion_commands.h"
#include "shell/customize_command.h"
#include "shell/customize_rules_command.h"
#include "shell/game_file_commands.h"
#include "shell/hi_score_commands.h"
#include "shell/log_statistics_command.h"
#include "shell/overall_score_command.h"
#include "shell/records_commands.h"
#include "shell/select_number_command.h"
#include "shell/series_commands.h"
#include "shell/series_manager_command.h"
#include "shell/statistics_commands.h"
#include "shell/tutor.h"
#include "shell/tutor_commands.h"
#include "shell/widgets/game_information_window.h"
#include "shell/widgets/main_form.h"

namespace {

// Both uses convert this with fromLatin1, so the text must stay within Latin-1.
constexpr const char* kNotAvailable = "Not available yet";

}  // namespace

// Named, not anonymous: the command table's rows, a member type of the
// window, hold these.
namespace main_menus {

// The menus of the bar, their submenus and the pop-ups.
enum class MenuSlot {
  // The values index the menus array in BuildMenus, so they must run from zero without gaps and
  // Count must stay last. Count also serves as the "opens no submenu" value in CommandRow::opens.
  // A slot added here needs its row in kMenus, or MenuOf throws when the menus are built.
  File, RandomGame, Game, Series, Statistics, Favorites, Tools, Help, Web, PopMain, PopToolbar, PopTime, PopScore,
  Count
};
// The kind decides who makes the menu: a Bar menu is added to the menu bar, a Popup is a
// free-standing menu owned by the form, and a Submenu is made by the command row that opens it.
enum class MenuKind { Bar, Submenu, Popup };

// One menu as BuildMenus needs it. For a Submenu only the name is read, since the row that opens
// it supplies the caption and no field of the form keeps it.
struct MenuRow {
  MenuSlot slot;
  MenuKind kind;
  // Becomes the menu's Qt object name.
  const char* name;
  const char* caption;  // a submenu's caption is its row's in the command table
  // The form's field that receives the menu; null for the two submenus, which are reached only
  // through their parent menus.
  QMenu* TfrmMain::*member;
  bool tips;  // the tips of its items show (the reason an item is not built)
};

// Found by slot, so the order here has no effect on the screen. The order on the bar comes from
// the first row of each menu in the command table.
const MenuRow kMenus[] = {
    {MenuSlot::File, MenuKind::Bar, "mnuPartita", "&File", &TfrmMain::mnuPartita, true},
    {MenuSlot::Game, MenuKind::Bar, "mnuGameMenu", "&Game", &TfrmMain::mnuGameMenu, true},
    {MenuSlot::Series, MenuKind::Bar, "mnuSeries", "S&eries", &TfrmMain::mnuSeries, true},
    {MenuSlot::Statistics, MenuKind::Bar, "mnuStatistics", "&Statistics", &TfrmMain::mnuStatistics, true},
    {MenuSlot::Favorites, MenuKind::Bar, ControlObjectName(MainControl::FavoritesMenu), "F&avorites",
     &TfrmMain::mnuListFavorites, true},
    {MenuSlot::Tools, MenuKind::Bar, "mnuOpzioni", "&Tools", &TfrmMain::mnuOpzioni, true},
    {MenuSlot::Help, MenuKind::Bar, "mnuAiuto", "&Help", &TfrmMain::mnuAiuto, true},
    {MenuSlot::RandomGame, MenuKind::Submenu, "mnuRandomGame", nullptr, nullptr, false},
    {MenuSlot::Web, MenuKind::Submenu, "mnuWeb", nullptr, nullptr, false},
    {MenuSlot::PopMain, MenuKind::Popup, "popMain", nullptr, &TfrmMain::popMain, true},
    {MenuSlot::PopToolbar, MenuKind::Popup, "popTB", nullptr, &TfrmMain::popTB, false},
    {MenuSlot::PopTime, MenuKind::Popup, "popTime", nullptr, &TfrmMain::popTime, false},
    {MenuSlot::PopScore, MenuKind::Popup, "popScore", nullptr, &TfrmMain::popScore, false},
};

// A linear search, enough for a table this small that is consulted only while the menus are built.
const MenuRow& MenuOf(MenuSlot slot) {
  for (const MenuRow& row : kMenus)
    if (row.slot == slot) return row;
  // Reached only when a slot, or Count itself, has no row in kMenus. That is a mistake in the
  // tables rather than a runtime condition, so it stops the construction instead of returning a
  // null menu.
  throw std::logic_error("a menu slot without its row");
}

}  // namespace main_menus

using main_menus::MenuKind;
using main_menus::MenuSlot;

// One row of the command table: a menu item (or a separator, or the opening of
// a submenu) and, for the commands on the toolbars, its buttons.
struct TfrmMain::CommandRow {
  // Each value is a bit of its own so that a row can combine them: Pause has kCheckable |
  // kDisabledAtStart, which is 1 | 4 = 5. A new flag takes the next free power of two, 64.
  enum Flag : unsigned {
    kCheckable = 1,
    kTitleMacros = 2,       // the caption holds "[Program]" and the like
    kDisabledAtStart = 4,   // a game's own command: enabled once a game is dealt
    kGapOnLarge = 8,        // a gap follows its button on the large toolbar
    kGapOnSmall = 16,       // ... and on the small one
    kDisabledGlyph = 32,    // its button has a glyph of its own when disabled
  };
  // The menu the row stands in. The first row naming a bar or pop-up slot also causes that menu to
  // be made.
  MenuSlot menu;
  // None for a plain separator and for a submenu (its menu row names it).
  std::optional<GameCommand> command;
  // The null caption alone makes a row a separator. A submenu row has no command either, but its
  // caption keeps it from being taken for one.
  const char* caption;  // null for a separator
  // Key text as QKeySequence reads it; null for no key. Two rows must not share a key: Qt treats
  // it as ambiguous and triggers neither action.
  const char* shortcut = nullptr;
  // The form's field that receives the action. It may be null only when nothing needs the action
  // later; a row with a toolbar place must have it, because BuildToolbars hands the action to the
  // button.
  QAction* TfrmMain::*member = nullptr;
  unsigned flags = 0;
  // What the item does, where this window does it; the other commands are
  // wired by their own modules, through the command window.
  void (*handler)(TfrmMain&) = nullptr;
  // When this is not Count, BuildMenus makes a submenu and goes on to the next row, so such a
  // row's member, shortcut and handler are not looked at; of its flags only kTitleMacros counts.
  MenuSlot opens = MenuSlot::Count;  // the submenu this row opens
  // Its place on the toolbars (0 for none); the glyphs are named as the
  // buttons are, the small one's ending in "1".
  int toolbarPlace = 0;
  // The text handed to MakeButton for the button; only rows with a toolbar place need it, and the
  // same holds for the glyph below.
  const char* hint = nullptr;
  const char* glyph = nullptr;
  // The form's fields for the two buttons. One may be null only if CommandButtonName gives no name
  // for that bar, because BuildToolbars assigns through it whenever there is a name.
  QToolButton* TfrmMain::*largeButton = nullptr;
  QToolButton* TfrmMain::*smallButton = nullptr;

  // A separator may still carry a command and a member, as the one in the Favorites menu does, so
  // neither of those can be used for this test.
  bool IsSeparator() const { return !caption; }
};

// The single source for both BuildMenus and BuildToolbars. The rows are static, so the span and
// pointers to its rows stay valid after the call. Rows are filled by position: a field inserted in
// the middle of CommandRow shifts the values of every row that goes that far.
std::span<const TfrmMain::CommandRow> TfrmMain::CommandTable() {
  using Row = CommandRow;
  using M = MenuSlot;
  // 8 | 16 = 24, so testing either bit finds the gap on its own bar.
  constexpr unsigned kGapOnBoth = Row::kGapOnLarge | Row::kGapOnSmall;
  // The order of each menu is the order of its rows; the keys are the ones the
  // tips of the day teach.
  static const Row kRows[] = {
      {M::File, GameCommand::New, "&New game", "F2", &TfrmMain::mnuNew, 0,
       [](TfrmMain& f) { f.mnuNewClick(); }, M::Count, 1, "New", "TB_NEW", &TfrmMain::tbNew,
       &TfrmMain::tbNew1},
      {M::File, GameCommand::Open, "&Open a game...", "Ctrl+O", &TfrmMain::mnuOpen, 0,
       [](TfrmMain& f) { f.mnuOpenClick(); }, M::Count, 2, "Open", "TB_OPEN", &TfrmMain::tbOpen,
       &TfrmMain::tbOpen1},
      {M::File, GameCommand::GamesFastSearch, "Games &Fast Search...", "Shift+F3", &TfrmMain::mnuGamesFastSearch, 0,
       nullptr, M::Count, 3, "Fast Search", "TB_FASTSEARCH", &TfrmMain::tbFastSearch,
       &TfrmMain::tbFastSearch1},
      {M::File, GameCommand::RestartGame, "&Restart game", "Ctrl+F2", &TfrmMain::mnuRestartGame, kGapOnBoth,
       [](TfrmMain& f) { f.mnuRestartGameClick(); }, M::Count, 4, "Restart", "TB_RESTART",
       &TfrmMain::tbRestart, &TfrmMain::tbRestart1},
      {M::File, GameCommand::SelectGameNumber, "S&elect a game number...", "F3", &TfrmMain::mnuSelect},
      {M::File, {}, "Random &game", nullptr, nullptr, 0, nullptr, M::RandomGame},
      {M::RandomGame, GameCommand::RandomFromFavorites, "From &favorite games", nullptr, &TfrmMain::mnuRandomFavorites},
      {M::RandomGame, GameCommand::RandomFromAll, "From &all games", nullptr, &TfrmMain::mnuRandomAll},
      {M::File, {}, nullptr},
      {M::File, GameCommand::Save, "&Save...", "Shift+Ctrl+F12", &TfrmMain::mnuSave, 0, nullptr, M::Count, 5,
       "Save", "TB_SAVE", nullptr, &TfrmMain::tbSave1},
      {M::File, GameCommand::Players, "&Players...", nullptr, &TfrmMain::mnuPlayers},
      {M::File, GameCommand::HoldAndExit, "&Hold and exit...", nullptr, &TfrmMain::mnuHoldAndExit, 0,
       [](TfrmMain& f) {
         // The close sequence holds the game (HoldGameOnClose).
         SetGameFlag(game_flag::kMainWindowActive, 1);
         // close() runs the close sequence before it returns, so the flag has to be set first for
         // that sequence to see it.
         f.close();
       }},
      {M::File, {}, nullptr},
      {M::File, GameCommand::Exit, "E&xit", nullptr, &TfrmMain::mnuEsci, 0, [](TfrmMain& f) { f.mnuEsciClick(); },
       M::Count, 11, "Exit", "TB_EXIT", &TfrmMain::tbExit, &TfrmMain::tbExit1},

      // No undo in the middle of a move the demo is making.
      {M::Game, GameCommand::Undo, "&Undo", "Ctrl+Z", &TfrmMain::mnuUndo, Row::kDisabledGlyph,
       [](TfrmMain&) {
         // The argument gives the direction: true undoes, false redoes. While the engine is busy
         // the request is dropped, not kept for later.
         if (!IsEngineBusy()) UndoRedo(true);
       },
       M::Count, 6, "Undo", "TB_UNDO", &TfrmMain::tbUndo, &TfrmMain::tbUndo1},
      {M::Game, GameCommand::Redo, "&Redo", "Ctrl+Y", &TfrmMain::mnuRedo, Row::kDisabledGlyph | kGapOnBoth,
       [](TfrmMain&) {
         // The same guard as for undo, since a redo would change the table under the running move
         // just as well.
         if (!IsEngineBusy()) UndoRedo(false);
       },
       M::Count, 7, "Redo", "TB_REDO", &TfrmMain::tbRedo, &TfrmMain::tbRedo1},
      {M::Game, GameCommand::InsertBookmark, "Insert &bookmark", nullptr, &TfrmMain::mnuSnapshotPosition,
       Row::kDisabledAtStart},
      {M::Game, GameCommand::GoToBookmark, "Go &to bookmark", nullptr, &TfrmMain::mnuUndoToSnapshot, Row::kDisabledAtStart},
      {M::Game, {}, nullptr},
      // The checkable items are switched by their handlers, as the toolbar's
      // buttons and the pop-up's items switch them.
      {M::Game, GameCommand::Pause, "P&ause", "Ctrl+P", &TfrmMain::mnuPause, Row::kCheckable | Row::kDisabledAtStart,
       [](TfrmMain& f) {
         // Qt has already flipped a checkable action when it emits triggered, so this puts the
         // check mark back to what it was before the click. Starting unchecked, the click checks
         // it, this line unchecks it, and mnuPauseClick starts from the state it also finds when
         // the pop-up's plain item calls it. setChecked emits toggled, not triggered, so the
         // handler doesn't call itself.
         f.mnuPause->setChecked(!f.mnuPause->isChecked());
         f.mnuPauseClick();
       }},
      {M::Game, GameCommand::QuitGame, "&Quit game", "Ctrl+Q", &TfrmMain::mnuQuitGame, Row::kDisabledAtStart,
       [](TfrmMain& f) { f.mnuQuitGameClick(); }},
      {M::Game, GameCommand::AutoPlay, "Aut&oplay", nullptr, &TfrmMain::mnuAutoPlay,
       Row::kCheckable | Row::kDisabledGlyph | Row::kGapOnLarge,
       [](TfrmMain& f) {
         // Takes back Qt's own flip, as for Pause, so that mnuAutoPlayClick starts from the state
         // before the click. Without this line the item would be switched twice and end where it
         // began.
         f.mnuAutoPlay->setChecked(!f.mnuAutoPlay->isChecked());
         f.mnuAutoPlayClick();
       },
       M::Count, 8, "Autoplay", "TB_AUTOPLAY", &TfrmMain::tbAutoPlay, &TfrmMain::tbAutoPlay1},
      {M::Game, {}, nullptr},
      {M::Game, GameCommand::ShowLegalMove, "Show a legal &move", nullptr, &TfrmMain::mnuTutorSuggestMove},
      {M::Game, GameCommand::Demo, "&Demo", nullptr, &TfrmMain::mnuTutorDemo},

      {M::Series, GameCommand::SeriesManager, "Series &Manager...", nullptr, &TfrmMain::mnuSeriesManager},
      {M::Series, {}, nullptr},
      {M::Series, GameCommand::SeriesNextGame, "&Next game", nullptr, &TfrmMain::mnuSeriesNextGame},
      {M::Series, GameCommand::SeriesDisplay, "Series &Display", nullptr, &TfrmMain::mnuSeriesDisplay, Row::kCheckable},
      {M::Series, GameCommand::SeriesSituation, "S&ituation...", nullptr, &TfrmMain::mnuSeriesSituation},
      {M::Series, GameCommand::SeriesHiScores, "Se&ries Hi-Scores...", nullptr, &TfrmMain::mnuSeriesStatistics},
      {M::Series, GameCommand::QuitSeries, "&Quit Series", nullptr, &TfrmMain::mnuSeriesEnd},

      {M::Statistics, GameCommand::GameStatistics, "&Game statistics...", "F4", &TfrmMain::mnuGameStatistics, 0,
       nullptr, M::Count, 9, "Statistics", "TB_STAT", &TfrmMain::tbStat, &TfrmMain::tbStat1},
      {M::Statistics, GameCommand::HiScores, "&Hi-Scores...", "F9", &TfrmMain::mnuHiScores},
      {M::Statistics, GameCommand::PlayersStatistics, "&Players' statistics...", nullptr, &TfrmMain::mnuPlayersStatistics},
      {M::Statistics, GameCommand::AllGamesStatistics, "&All games statistics...", nullptr, &TfrmMain::mnuAllGamesStatistics},
      {M::Statistics, GameCommand::LogStatistics, "&Log statistics...", nullptr, &TfrmMain::mnuLogStatistics},
      {M::Statistics, GameCommand::GameInformation, "Game &information...", nullptr, &TfrmMain::mnuGameInformation, 0,
       [](TfrmMain& f) { ShowGameInformationWindow(&f); }},
      {M::Statistics, {}, nullptr},
      {M::Statistics, GameCommand::OverallScoreChampions, "\"&Overall Score\" Champions", nullptr, &TfrmMain::mnuOverallScore},
      {M::Statistics, GameCommand::SingleGameChampions, "\"&Single Game\" Champions", nullptr, &TfrmMain::mnuSingleGame},
      {M::Statistics, {}, nullptr},
      {M::Statistics, GameCommand::PublishOverallScore, "Publish your score to: \"Overall Score\" &Champions", nullptr,
       &TfrmMain::mnuPublishOvrScore},
      {M::Statistics, GameCommand::PublishSingleGame, "Publish your score to: \"&Single Game\" Champions", nullptr,
       &TfrmMain::mnuPublishingSingleGame},

      {M::Favorites, GameCommand::AddToFavorites, "&Add to Favorites...", nullptr, &TfrmMain::mnuAddFavorites},
      {M::Favorites, GameCommand::OrganizeFavorites, "&Organize Favorites...", "Ctrl+F", &TfrmMain::mnuOrganizeFavorite},
      // Named: the favorite games listed below it show it.
      {M::Favorites, GameCommand::FavoritesSeparator, nullptr, nullptr, &TfrmMain::mnuSepFavorites},

      {M::Tools, GameCommand::Customize, "C&ustomize...", "Ctrl+U", &TfrmMain::mnuCustomize},
      {M::Tools, GameCommand::CustomizeRules, "Customize &rules...", "Ctrl+R", &TfrmMain::mnuCustomizeRules},
      {M::Tools, {}, nullptr},
      {M::Tools, GameCommand::CardCounter, "&Card counter...", "F8", &TfrmMain::mnuCardCounter, Row::kCheckable},
      {M::Tools, GameCommand::Comments, "Co&mments...", nullptr, &TfrmMain::mnuComments},

      {M::Help, GameCommand::Rules, "&Rules", "F1", &TfrmMain::mnuRules, 0, [](TfrmMain& f) { f.mnuRulesClick(); },
       M::Count, 10, "Rules", "TB_RULES", &TfrmMain::tbRules, &TfrmMain::tbRules1},
      {M::Help, GameCommand::HelpContents, "&Contents", nullptr, &TfrmMain::mnuContents, 0,
       [](TfrmMain&) { OpenHelp("rules", kHelpContentsContext); }},
      {M::Help, GameCommand::TipOfTheDay, "&Tip of the Day...", nullptr, &TfrmMain::mnuTips},
      {M::Help, GameCommand::Newsletter, "&Free Newsletter...", nullptr, &TfrmMain::mnuNewsletter},
      {M::Help, {}, nullptr},
      {M::Help, {}, "[Program] on the &Web...", nullptr, nullptr, Row::kTitleMacros, nullptr, M::Web},
      {M::Web, GameCommand::ProductNews, "&Product News", nullptr, &TfrmMain::mnuProductNews, 0,
       [](TfrmMain& f) { f.OpenWebPage(kMakerProductNewsPage); }},
      {M::Web, GameCommand::ProgramUpdate, "[Program] &Update", nullptr, &TfrmMain::mnuUpdate, Row::kTitleMacros,
       [](TfrmMain& f) { f.OpenWebPage(kMakerDownloadPage); }},
      {M::Web, GameCommand::SeeOverallChampions, "Ch&eck out Top [Program_sw] \"Overall Score\" Champions", nullptr,
       &TfrmMain::mnuSeeChampions, Row::kTitleMacros, [](TfrmMain& f) { f.OpenWebPage(kMakerOverallChampionsPage); }},
      {M::Web, GameCommand::SeeSingleGameChampions, "Chec&k out Top [Program] \"Single Game\" Champions", nullptr,
       &TfrmMain::mnuCheckOutSingleGame, Row::kTitleMacros,
       [](TfrmMain& f) { f.OpenWebPage(kMakerSingleGameChampionsPage); }},
      {M::Web, GameCommand::HomePage, "[Program] &Home Page", nullptr, &TfrmMain::mnuQuillbayHomePage,
       Row::kTitleMacros, [](TfrmMain& f) { f.OpenWebPage(kMakerHomePage); }},
      {M::Help, {}, nullptr},
      {M::Help, GameCommand::About, "A&bout [Program]...", nullptr, &TfrmMain::mnuAbout, Row::kTitleMacros},

      {M::PopMain, GameCommand::PopPause, "Pause", nullptr, &TfrmMain::mnuPopPause, 0,
       [](TfrmMain& f) { f.mnuPauseClick(); }},
      {M::PopMain, GameCommand::PopQuitGame, "Quit game", nullptr, &TfrmMain::mnuPopQuitGame, 0,
       [](TfrmMain& f) { f.mnuQuitGameClick(); }},
      {M::PopMain, {}, nullptr},
      {M::PopMain, GameCommand::PopGameInformation, "Game information...", nullptr, &TfrmMain::mnuPopGameInformation, 0,
       [](TfrmMain& f) { ShowGameInformationWindow(&f); }},
      {M::PopMain, GameCommand::PopFavoriteGames, "Favorite games...", nullptr, &TfrmMain::mnuPopFavoriteGames},
      {M::PopMain, {}, nullptr},
      {M::PopMain, GameCommand::PopChangeCardSet, "Change card set", nullptr, &TfrmMain::mnuPopChangeCardSet},
      {M::PopMain, GameCommand::PopChangeDeck, "Change deck", nullptr, &TfrmMain::mnuPopChangeDeck},
      {M::PopMain, GameCommand::PopChangeBackground, "Change background", nullptr, &TfrmMain::mnuPopChangebackground},
      {M::PopMain, GameCommand::PopCardCounter, "Card counter", nullptr, &TfrmMain::mnuPopCardCounter},

      {M::PopToolbar, GameCommand::LargeIcons, "Large icons", nullptr, &TfrmMain::Largeicons1, Row::kCheckable,
       [](TfrmMain& f) { f.ApplyToolbarIconSize(true, true); }},
      {M::PopToolbar, GameCommand::SmallIcons, "Small icons", nullptr, &TfrmMain::Smallicons1, Row::kCheckable,
       [](TfrmMain& f) { f.ApplyToolbarIconSize(false, true); }},
      {M::PopToolbar, {}, nullptr},
      {M::PopToolbar, GameCommand::FlatButtons, "Flat button", nullptr, &TfrmMain::Buttonflat1, Row::kCheckable,
       [](TfrmMain& f) { f.ApplyToolbarFlat(true, true); }},
      {M::PopToolbar, GameCommand::RaisedButtons, "No flat button", nullptr, &TfrmMain::Buttonnoflat1, Row::kCheckable,
       [](TfrmMain& f) { f.ApplyToolbarFlat(false, true); }},
      {M::PopToolbar, {}, nullptr},
      {M::PopToolbar, GameCommand::ShowTime, "Show time", nullptr, &TfrmMain::mnuShowTime, 0,
       [](TfrmMain& f) { f.ApplyShowTime(true, true); }},
      {M::PopToolbar, GameCommand::ShowScore, "Show score", nullptr, &TfrmMain::mnuShowScore, 0,
       [](TfrmMain& f) { f.ApplyShowScore(true, true); }},
      {M::PopTime, GameCommand::HideTime, "&Hide", nullptr, &TfrmMain::mnuHideTime, 0,
       [](TfrmMain& f) { f.ApplyShowTime(false, true); }},
      {M::PopScore, GameCommand::HideScore, "Hide", nullptr, &TfrmMain::mnuHideScore, 0,
       [](TfrmMain& f) { f.ApplyShowScore(false, true); }},
  };
  // The array converts to a span of its exact length, so rows can be added without a count to keep
  // in step.
  return kRows;
}

// Forwards to the shared function, so that the window and the command modules give the same reason
// for a command.
QString TfrmMain::NotAvailableReason(const QObject* command) { return CommandNotAvailableReason(command); }

// Disabling alone would not last, because a later setEnabled(true) undoes it. The reason is
// therefore also stored as a property on the action, and code that enables commands should go
// through EnableCommand rather than call setEnabled directly.
void TfrmMain::MarkNotAvailable(QAction* action) {
  action->setProperty(kNotAvailableProperty, QString::fromLatin1(kNotAvailable));
  // The mnemonic marks are removed because a tip would show them literally: "&Save..." becomes
  // "Save...: Not available yet".
  const QString tip = action->text().remove(QLatin1Char('&')) + QStringLiteral(": ") + QString::fromLatin1(kNotAvailable);
  // In a menu this tip appears only where BuildMenus made tips visible, which is what the tips
  // field of the menu's row decides.
  action->setToolTip(tip);
  action->setStatusTip(tip);
  action->setEnabled(false);
}

// This overload and the one for buttons share one rule, so an item and its toolbar button can't
// disagree about a command that is not available.
void TfrmMain::EnableCommand(QAction* action, bool enabled) { EnableCommandUnlessNotAvailable(action, enabled); }

void TfrmMain::EnableCommand(QToolButton* button, bool enabled) { EnableCommandUnlessNotAvailable(button, enabled); }

void TfrmMain::OpenWebPage(const char* address) { platform::OpenLinkOrTell(QUrl(QString::fromLatin1(address))); }

// One pass over the command table makes the menus and actions and fills the form's fields; the
// steps after the loop read those fields. It must run before BuildToolbars, which takes its
// actions from the same fields.
void TfrmMain::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  // The braces set each entry to null, which menuFor reads as "not made yet".
  std::array<QMenu*, static_cast<size_t>(MenuSlot::Count)> menus{};
  // A menu of the bar or a pop-up is made where its first row comes, so that
  // they are made in the order they read.
  auto menuFor = [&](MenuSlot slot) {
    // A reference into the array, so that the assignment below is remembered and the next row of
    // the same slot gets the same menu.
    QMenu*& menu = menus[static_cast<size_t>(slot)];
    if (menu) return menu;
    const main_menus::MenuRow& row = main_menus::MenuOf(slot);
    // A submenu's slot must already be filled when its first row comes. If its rows stood before
    // the row that opens it, this would make a detached pop-up, and the opening row would then
    // replace it with an empty submenu. In the table each opening row therefore comes before the
    // rows of its submenu.
    menu = row.kind == MenuKind::Bar ? bar->addMenu(QString::fromLatin1(row.caption)) : new QMenu(this);
    menu->setObjectName(QString::fromLatin1(row.name));
    if (row.tips) menu->setToolTipsVisible(true);
    if (row.member) this->*row.member = menu;
    return menu;
  };
  // ExpandTextMacros yields text in the ANSI code page, so its result goes through FromAnsi; a
  // caption without macros is plain Latin-1 from the table.
  auto captionOf = [](const CommandRow& row) {
    return row.flags & CommandRow::kTitleMacros ? platform::FromAnsi(ExpandTextMacros(row.caption))
                                                 : QString::fromLatin1(row.caption);
  };
  // Gathered here and disabled only at the very end, after WireCommands, so that nothing done
  // while wiring can leave a game's command enabled before the first deal.
  std::vector<QAction*> disabledAtStart;
  for (const CommandRow& row : CommandTable()) {
    QMenu* menu = menuFor(row.menu);
    // A submenu row ends here: the submenu's own action gets no object name, key or handler.
    if (row.opens != MenuSlot::Count) {
      QMenu* sub = menu->addMenu(captionOf(row));
      sub->setObjectName(QString::fromLatin1(main_menus::MenuOf(row.opens).name));
      // Registers the submenu under its slot, so that menuFor returns it for the rows that follow.
      menus[static_cast<size_t>(row.opens)] = sub;
      continue;
    }
    QAction* action = row.IsSeparator() ? menu->addSeparator() : menu->addAction(captionOf(row));
    // Plain separators have no command and stay unnamed; the Favorites separator has one and gets
    // its name here.
    if (row.command) action->setObjectName(QString::fromLatin1(CommandObjectName(*row.command)));
    // Must stay ahead of the separator check below, or mnuSepFavorites would remain null.
    if (row.member) this->*row.member = action;
    if (row.IsSeparator()) continue;
    if (row.flags & CommandRow::kCheckable) action->setCheckable(true);
    if (row.shortcut) {
      action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
      // The shortcuts work wherever the focus is in the window, menus closed.
      addAction(action);
    }
    // Rows without a handler are connected by their modules in WireCommands. The form is the
    // connection's context, so the connection ends with it. The handler pointer is captured by
    // value and the signal's checked argument is ignored.
    if (row.handler) connect(action, &QAction::triggered, this, [this, handler = row.handler] { handler(*this); });
    if (row.flags & CommandRow::kDisabledAtStart) disabledAtStart.push_back(action);
  }

  // Copies the action pointers at this moment, so it has to come after the loop that sets the
  // fields.
  const std::pair<QAction*, GameFileCommand> fileCommands[] = {
      {mnuSave, GameFileCommand::Save},
      {mnuHoldAndExit, GameFileCommand::HoldAndExit},
      {mnuSnapshotPosition, GameFileCommand::InsertBookmark},
      {mnuUndoToSnapshot, GameFileCommand::GoToBookmark},
      {mnuNewsletter, GameFileCommand::Newsletter},
  };
  // HoldAndExit is listed only for the availability check. Its handler is already connected from
  // the command table, and a second connection would run the command twice for one click.
  for (const auto& [action, command] : fileCommands) {
    // A disabled action doesn't trigger, by click or by key, so a handler the table has already
    // connected does no harm here.
    if (!GameFileCommandAvailable(command)) MarkNotAvailable(action);
    else if (command != GameFileCommand::HoldAndExit)
      connect(action, &QAction::triggered, this, [command = command] { RunGameFileCommand(command); });
  }
  // Needs the finished actions, since the modules connect to the form's fields.
  WireCommands();
  // No game at start: the game's own commands wait for the first deal.
  for (QAction* a : disabledAtStart) a->setEnabled(false);
}

// Both bars come from the rows with a toolbar place, and each button gets the action its menu item
// uses. client_ and the actions from BuildMenus must exist by then.
void TfrmMain::BuildToolbars() {
  pnlTB = new QWidget(client_);
  pnlTB->setObjectName(QString::fromLatin1(ControlObjectName(MainControl::LargeToolbar)));
  pnlTB1 = new QWidget(client_);
  pnlTB1->setObjectName(QStringLiteral("pnlTB1"));
  for (QWidget* bar : {pnlTB, pnlTB1}) {
    // Without this a plain child widget doesn't paint its own background, and what lies under the
    // bar would show between the buttons.
    bar->setAutoFillBackground(true);
    // With this policy Qt emits customContextMenuRequested on a right click. The position comes in
    // the bar's own coordinates, hence the mapping to the screen before the pop-up opens. popTB is
    // read at the click, not now.
    bar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(bar, &QWidget::customContextMenuRequested, this,
            [this, bar](const QPoint& at) { popTB->popup(bar->mapToGlobal(at)); });
  }
  // Pointers rather than copies; the rows are static and outlive this list.
  std::vector<const CommandRow*> onBars;
  for (const CommandRow& row : CommandTable())
    if (row.toolbarPlace > 0) onBars.push_back(&row);
  // The table is in menu order, which gives the places 1, 2, 3, 4, 5, 11, 6, 7, 8, 9, 10: Exit
  // belongs to the File menu but stands last on the bar. The places must differ, because std::sort
  // doesn't keep equal ones in table order.
  std::sort(onBars.begin(), onBars.end(),
            [](const CommandRow* a, const CommandRow* b) { return a->toolbarPlace < b->toolbarPlace; });
  for (const bool large : {true, false}) {
    // A row with a toolbar place must have a command, because its value is read here without a
    // check.
    for (const CommandRow* row : onBars) {
      // The command table says which toolbars have its button.
      const QString name = CommandButtonName(*row->command, large ? Toolbar::Large : Toolbar::Small);
      // A null name means this bar has no such button. Save has no field for a large button and
      // depends on this skip: the assignment below would otherwise go through a null member
      // pointer.
      if (name.isNull()) continue;
      // Only glyph names use this: "TB_NEW" on the large bar is "TB_NEW1" on the small one.
      const QString suffix = large ? QString() : QStringLiteral("1");
      // Autoplay is the one toolbar row with kCheckable, so only its buttons are made checkable.
      QToolButton* button = MakeButton(large ? pnlTB : pnlTB1, name, row->hint, this->*row->member,
                                       row->flags & CommandRow::kCheckable);
      this->*(large ? row->largeButton : row->smallButton) = button;
      // The gap is chosen for each bar: Restart and Redo have one on both, Autoplay only on the
      // large. The buttons are appended in place order, so each list keeps the order its bar
      // shows.
      const unsigned gap = large ? CommandRow::kGapOnLarge : CommandRow::kGapOnSmall;
      (large ? largeButtons_ : smallButtons_)
          .push_back({button, QString::fromLatin1(row->glyph) + suffix, (row->flags & gap) != 0,
                      (row->flags & CommandRow::kDisabledGlyph) != 0});
    }
  }
  // Neither bar shows until the preferences choose one (ApplyToolbarIconSize),
  // so no glyphs are loaded for a bar that stays hidden.
  pnlTB->hide();
  // A new child widget would otherwise appear together with its parent; a bar hidden explicitly
  // stays hidden until it is shown explicitly.
  pnlTB1->hide();
}

// Connects the commands whose table rows have no handler. A new row without one needs its module
// called here, or its item does nothing. BuildMenus calls this before the toolbars are built, so
// the modules can rely on the actions but not on the button fields, which are still null.
void TfrmMain::WireCommands() {
  WireCatalogueCommands(*this);
  WireSelectNumberCommand(*this);
  WireTutorCommands(*this);
  WireRecordsCommands(*this);
  WireHiScoreCommands(*this);
  WireLogStatisticsCommand(*this);
  WireSeriesManagerCommand(*this);
  WireStatisticsCommands(*this);
  WireOverallScoreCommands(*this);
  WireCustomizeCommands(*this);
  WireCustomizeRulesCommand(*this);
  WireCompanionCommands(*this);
  WireSeriesCommands(*this);
}
