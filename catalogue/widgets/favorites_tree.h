#pragma once
// The favourites as a tree of one folder level: filled from and saved to the
// section "Favorite Games", and the insertions and moves the favourites
// dialogs make. A node's code (Qt::UserRole) is its game number or a
// negative folder code.
#include <QIcon>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "catalogue/favorites_file.h"

namespace favorites_tree {
inline constexpr int kCodeRole = Qt::UserRole;
// The add dialog's stand-in root while the list is empty.
inline constexpr int kEmptyListRootCode = -101;
}  // namespace favorites_tree

int FavoriteNodeCode(const QTreeWidgetItem* node);
bool IsFavoriteFolder(const QTreeWidgetItem* node);

// The family icon of a game node: plain, or won / not won when the chooser
// shows them; null when the family has none.
QIcon FavoriteGameIcon(int game);
QIcon FavoriteFolderIcon();

// A node with text, code and icon (a folder's or the game's family icon).
QTreeWidgetItem* MakeFavoriteNode(const std::string& name, int code);

// Adds the stored entries under `parent` (the top level when null); the node
// at absolute position `select` is selected.
void FillFavoritesTree(QTreeWidget* tree, QTreeWidgetItem* parent, int select);
// The tree's nodes in absolute order as entries (level 02 for any node with a parent).
std::vector<FavoriteEntry> FavoriteEntriesOfTree(const QTreeWidget* tree);
bool SaveFavoritesTree(const QTreeWidget* tree);

// Where an addition at `node` goes: a node inside a folder gives its folder,
// a top-level game the top level (null), a top-level folder itself.
QTreeWidgetItem* FavoriteTargetFolder(QTreeWidgetItem* node);
// Inserts a game node in name order into the folder (or among the top-level
// games when null), after its equals.
QTreeWidgetItem* InsertFavoriteGame(QTreeWidget* tree, QTreeWidgetItem* folder, const std::string& name, int game);
// True when the target folder (or the top level) holds a game of that name.
bool FolderHoldsGameNamed(QTreeWidget* tree, QTreeWidgetItem* folder, const std::string& name);
// A new folder before the first top-level game (or at the end), selected.
QTreeWidgetItem* InsertFavoriteFolder(QTreeWidget* tree, const std::string& name);

// Moves a node (with its entries) to a drop on `target` (null: the empty
// space below the nodes): onto a game it becomes the first of that game's
// siblings, onto a folder its last entry, below the nodes the last top-level
// node. A folder may go only to the top level, and nothing onto itself or one
// of its own entries: false, nothing changed.
bool MoveFavoriteNode(QTreeWidget* tree, QTreeWidgetItem* node, QTreeWidgetItem* target);
