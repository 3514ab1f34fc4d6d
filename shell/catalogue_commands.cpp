/*
 * Connects the favorites, random-game and fast-search commands to their windows and to the start
 * of a game. WireCatalogueCommands has to come first: it tags the fixed menu items and installs
 * the hooks, after which CreateCatalogueWindows makes the fast-search window and builds the
 * favorites menu. Changed favorites come back through FavoritesChanged, and a dealt game through
 * RecordDealInRecentLists, so the menu and the lists follow. Starting a game from here ends in
 * SelectCurrentGame with a new deal number.
 */
#include "shell/catalogue_commands.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "catalogue/fast_search_lists.h"
#include "catalogue/favorites_file.h"
#include "catalogue/recent_lists.h"
#include "catalogue/widgets/fast_search_form.h"
#include "catalogue/widgets/favorite_dialogs.h"
#include "catalogue/widgets/favorites_tree.h"
#include "catalogue/widgets/open_game_form.h"
#include "engine/main_game.h"
#include "engine/state_words.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/messages_delays.h"
#include "foundation/widgets/main_windows.h"
#include "platform/ansi_text.h"
#include "platform/message_box.h"
#include "shell/caption_macros.h"
#include "shell/command_window.h"
#include "shell/game_flow.h"

namespace {

constexpr int kRandomGameWord = state::kRandomGameType;
// Must not be 0, the value an action without the property reads as.
constexpr int kFixedFavoritesTag = 1;
constexpr const char* kFixedProperty = "qbFixedFavoritesItem";
constexpr const char* kNoFavorites =
    "You haven't selected any favorite game.\rDo you want to select now your favorite games?";

std::string CurrentPlayer() { return TrimRightBlanks(GetCfgField(cfg_field::kPlayer)); }
int CurrentGame() { return CfgNumber(cfg_field::kGameNumber, -1); }

void ShowOrganizer() {
  TfrmFavorite dialog(MainForm());
  dialog.exec();
  RepaintMainWindows();
}

void ShowAddFavorite() {
  // With no game on the table there is nothing to add.
  if (CurrentGame() < 0 || MainGame().GetGameNameByNumber(CurrentGame()).empty()) {
    ShowInfo("Open a game");
    return;
  }
  TfrmFavoriteAdd dialog(MainForm());
  dialog.exec();
  RepaintMainWindows();
}

void FavoritesChanged() {
  if (TfrmOpenGame* chooser = frmOpenGame()) chooser->RefreshFavoriteGamesNode();
  BuildFavoritesMenu();
  if (FastSearchShows(kFastSearchFavorites) && frmFastSearch()->isVisible()) RefreshFastSearch();
}

void ShowFastSearch() {
  TfrmFastSearch* window = frmFastSearch();
  if (!window) window = CreateFastSearch(MainCommandOwner());
  // Showing alone would not bring forward a window that is already open behind others.
  window->show();
  window->raise();
  window->activateWindow();
  window->trvFastSearch->setFocus();
}

QPoint FastSearchDefaultPosition() {
  CommandWindow* window = MainCommandWindow();
  if (!window) return {};
  const bool largeToolbar = window->Find<QWidget>(MainControl::LargeToolbar)->isVisible();
  QWidget* button = window->Button(GameCommand::GamesFastSearch, largeToolbar ? Toolbar::Large : Toolbar::Small);
  // The button's lower left corner on the screen, then 3 pixels up so that the window overlaps its
  // edge: a bottom at y 60 gives 57.
  const QPoint below = button->mapToGlobal(QPoint(0, button->height()));
  return QPoint(below.x(), below.y() - 3);
}

}  // namespace

void WireCatalogueCommands(CommandWindow& window) {
  window.OnCommand(GameCommand::GamesFastSearch, [] { ShowFastSearch(); });
  window.OnCommand(GameCommand::RandomFromFavorites, [] { PlayRandomGame(kRandomFromFavorites); });
  window.OnCommand(GameCommand::RandomFromAll, [] { PlayRandomGame(kRandomFromAllGames); });
  window.OnCommand(GameCommand::AddToFavorites, [] { ShowAddFavorite(); });
  window.OnCommand(GameCommand::OrganizeFavorites, [] { ShowOrganizer(); });
  window.OnCommand(GameCommand::PopFavoriteGames, [] { ShowOrganizer(); });
  // BuildFavoritesMenu deletes each menu item without this tag, so these three need it before the
  // first build.
  for (GameCommand fixed : {GameCommand::AddToFavorites, GameCommand::OrganizeFavorites, GameCommand::FavoritesSeparator})
    window.Command(fixed)->setProperty(kFixedProperty, kFixedFavoritesTag);
  window.Command(GameCommand::FavoritesSeparator)->setVisible(false);

  FavoriteDialogHooks dialogs;
  dialogs.expandMacros = [](const std::string& text) { return ExpandTextMacros(text); };
  dialogs.favoritesChanged = FavoritesChanged;
  SetFavoriteDialogHooks(dialogs);
  FastSearchHooks search;
  search.defaultPosition = FastSearchDefaultPosition;
  search.startGame = [](int game, const std::string& name) {
    return SelectCurrentGame(game, name, CurrentPlayer(), DealMode::NewNumber, true);
  };
  SetFastSearchHooks(search);
  SetGameDealtNotice(RecordDealInRecentLists);
}

void AddCatalogueChooserHooks(OpenGameHooks& hooks) {
  hooks.showFavorites = ShowOrganizer;
  hooks.wonLostIconsChanged = [] {
    // The menu's game icons come from FavoriteGameIcon as it is built, so new icons need a
    // rebuild.
    BuildFavoritesMenu();
    if (frmFastSearch() && frmFastSearch()->isVisible()) RefreshFastSearch();
  };
}

void CreateCatalogueWindows(CommandWindow& window) {
  CreateFastSearch(window.Window());
  BuildFavoritesMenu();
}

void HideUnpinnedFastSearch(bool evenPinned) {
  TfrmFastSearch* window = frmFastSearch();
  if (window && window->isVisible() && (evenPinned || !window->Pinned())) window->hide();
}

// Throws out the items of the last build and adds the favorites again in the order
// ReadFavoriteEntries gives them, folders as submenus. Without a command window there is no menu
// to fill, and nothing happens.
void BuildFavoritesMenu() {
  CommandWindow* window = MainCommandWindow();
  if (!window) return;
  QMenu* menu = window->Find<QMenu>(MainControl::FavoritesMenu);
  for (QAction* item : menu->actions())
    if (item->property(kFixedProperty).toInt() != kFixedFavoritesTag) {
      menu->removeAction(item);
      if (item->menu()) item->menu()->deleteLater();
      // Deletion waits for the event loop, so an item whose own signal is still being handled
      // stays valid until then.
      item->deleteLater();
    }
  QMenu* folder = nullptr;
  const std::vector<FavoriteEntry> entries = ReadFavoriteEntries();
  for (const FavoriteEntry& entry : entries) {
    // "&" would underline the next letter in a caption.
    const QString caption = platform::FromAnsi(entry.name).replace('&', "&&");
    if (entry.code < 0) {
      folder = menu->addMenu(FavoriteFolderIcon(), caption);
      continue;
    }
    // A deeper game goes into the folder last opened. After folder A, a deeper game lands in A; a
    // top-level game goes to the menu and closes A, so a deeper one right after it would land in
    // the menu too.
    QMenu* owner = entry.level == kFavoriteTopLevel || !folder ? menu : folder;
    if (entry.level == kFavoriteTopLevel) folder = nullptr;
    QAction* item = owner->addAction(FavoriteGameIcon(entry.code), caption);
    // Copied for the lambda, as entries is gone by the time the item is clicked, and taken without
    // the doubled "&" of the caption.
    const std::string name = entry.name;
    QObject::connect(item, &QAction::triggered, window->Window(), [name] { PlayFavoriteGame(name); });
  }
  window->Command(GameCommand::FavoritesSeparator)->setVisible(!entries.empty());
}

void PlayFavoriteGame(const std::string& name) {
  const int game = MainGame().GetGameNumberByName(name);
  if (game < 0 || !MainGame().CanPlayOnThisScreen(game)) return;
  SelectCurrentGame(game, name, CurrentPlayer(), DealMode::NewNumber, true);
}

void PlayRandomGame(int kind) {
  int game = -1;
  if (kind == kRandomFromFavorites) {
    game = PickRandomFavoriteGame();
    if (game < 0) {
      if (platform::AskYesNo(kNoFavorites) == platform::kResultYes) ShowOrganizer();
      return;
    }
  } else {
    game = PickRandomGame();
    if (game < 0) return;
  }
  const std::string name = MainGame().GetGameNameByNumber(game);
  // The new game is picked before this question, so a failed pick leaves the running game alone.
  // Refusing here, or a true result from FinishGame, leaves the word below and the selection
  // untouched.
  if (!ConfirmAbandonGame()) return;
  if (FinishGame()) return;
  MainGame().SetWord(kRandomGameWord, kind);
  SelectCurrentGame(game, name, CurrentPlayer(), DealMode::NewNumber, true);
}

void RecordDealInRecentLists() {
  AddGameNumberToHistory(GetCfgField(cfg_field::kDealNumber));
  StringList list;
  AddLastPlayedGame(CurrentGame(), &list);
  if (FastSearchShows(kFastSearchLastPlayed)) frmFastSearch()->FillLastPlayedTree(&list);
}

// Takes the name out only while the window shows the lost games; its other lists are left as they
// are.
void RemoveFastSearchNode(const std::string& name) {
  if (FastSearchShows(kFastSearchLost)) frmFastSearch()->RemoveNodeNamed(name);
}
