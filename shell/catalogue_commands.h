#pragma once
// The main window's side of the catalogue: the fast-search window, the
// favourites menu and dialogs, the random game and the recent lists.
#include <string>

class CommandWindow;
struct OpenGameHooks;

// Wires the commands (fast search, random games, favourites) and the hooks
// of the catalogue's windows.
void WireCatalogueCommands(CommandWindow& window);
// What the chooser reaches of the favourites organiser and the fast search.
void AddCatalogueChooserHooks(OpenGameHooks& hooks);
// The first activation: the fast-search window and the favourites menu.
void CreateCatalogueWindows(CommandWindow& window);
// A click on the table hides the fast-search window unless it is pinned; the
// main window's close hides it pinned or not.
void HideUnpinnedFastSearch(bool evenPinned = false);

// Rebuilds the "F&avorites" menu after its three fixed items.
void BuildFavoritesMenu();
// A favourites menu item: starts the game it names.
void PlayFavoriteGame(const std::string& name);
// Kind 1 from the favourites, 2 from all games.
void PlayRandomGame(int kind);
// The new deal's number and game go to the recent lists.
void RecordDealInRecentLists();
// After a won game the lost-games list loses it.
void RemoveFastSearchNode(const std::string& name);
