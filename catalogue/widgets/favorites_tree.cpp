/*
 * Turns the stored favourites entries into tree nodes and back, and makes the insertions and moves
 * on such a tree. The sign of a node's code tells games from folders, and the helpers treat a null
 * folder as the top level, so one routine serves both places. The tree is at most one folder deep:
 * insertions and moves keep folders at the top level, and saving records only whether a node has a
 * parent. Icons come from a cache shared by all trees.
 */
#include "catalogue/widgets/favorites_tree.h"

#include <QCheckBox>
#include <QImage>
#include <QPixmap>
#include <map>

#include "catalogue/chooser_catalogue.h"
#include "catalogue/widgets/open_game_form.h"
#include "engine/main_game.h"
#include "foundation/resource_module.h"
#include "platform/ansi_text.h"
#include "records/game_statistics.h"

using favorites_tree::kCodeRole;

namespace {

constexpr const char* kFolderIcon = "S_TREE1";

// A name whose bitmap cannot be loaded is cached with its null icon as well, so the load is tried
// once per name.
QIcon ResourceIcon(const std::string& name) {
  static std::map<std::string, QIcon> cache;
  const auto at = cache.find(name);
  if (at != cache.end()) return at->second;
  QImage image;
  QIcon icon;
  if (LoadResourceBitmap(image, name)) icon = QIcon(QPixmap::fromImage(image));
  cache.emplace(name, icon);
  return icon;
}

// The chooser's check box is the live value and may differ from the stored setting, which serves
// only when there is no chooser.
bool ShowWonLost() {
  TfrmOpenGame* chooser = frmOpenGame();
  return chooser ? chooser->chkWonLost->isChecked() : ReadChooserSettings().showWonLost;
}

QString TreeText(const std::string& ansi) { return platform::FromAnsi(ansi); }

int ChildCount(QTreeWidget* tree, QTreeWidgetItem* folder) {
  return folder ? folder->childCount() : tree->topLevelItemCount();
}
QTreeWidgetItem* ChildAt(QTreeWidget* tree, QTreeWidgetItem* folder, int i) {
  return folder ? folder->child(i) : tree->topLevelItem(i);
}
void InsertAt(QTreeWidget* tree, QTreeWidgetItem* folder, int i, QTreeWidgetItem* node) {
  if (folder) folder->insertChild(i, node);
  else tree->insertTopLevelItem(i, node);
}

// Counts the nodes from top to bottom, a folder before its entries, whether it is open or not. For
// a folder with two games followed by a third game the positions are 0, 1, 2 and 3.
int AbsoluteIndex(const QTreeWidget* tree, const QTreeWidgetItem* node) {
  int index = 0;
  for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it, ++index)
    if (*it == node) return index;
  return -1;
}

// Detaches the node without deleting it; its entries stay attached to it, and the caller has to
// put it back.
void TakeNode(QTreeWidget* tree, QTreeWidgetItem* node) {
  if (node->parent()) node->parent()->removeChild(node);
  else tree->takeTopLevelItem(tree->indexOfTopLevelItem(node));
}

}  // namespace

// Null gives -1, which looks like a folder's code, so IsFavoriteFolder tests the pointer too.
int FavoriteNodeCode(const QTreeWidgetItem* node) { return node ? node->data(0, kCodeRole).toInt() : -1; }
bool IsFavoriteFolder(const QTreeWidgetItem* node) { return node && FavoriteNodeCode(node) < 0; }

QIcon FavoriteGameIcon(int game) {
  const bool wonLost = ShowWonLost();
  return ResourceIcon(
      GameIconName(MainGame().GetGameFamilyByNumber(game), wonLost, wonLost ? GetGameWonLostStatus(game) : 0));
}

QIcon FavoriteFolderIcon() { return ResourceIcon(kFolderIcon); }

QTreeWidgetItem* MakeFavoriteNode(const std::string& name, int code) {
  auto* node = new QTreeWidgetItem;
  node->setText(0, TreeText(name));
  node->setData(0, kCodeRole, code);
  node->setIcon(0, code < 0 ? FavoriteFolderIcon() : FavoriteGameIcon(code));
  return node;
}

void FillFavoritesTree(QTreeWidget* tree, QTreeWidgetItem* parent, int select) {
  QTreeWidgetItem* topLevel = nullptr;
  for (const FavoriteEntry& entry : ReadFavoriteEntries()) {
    // Negative codes are all brought to the one stored folder code.
    QTreeWidgetItem* node = MakeFavoriteNode(entry.name, entry.code < 0 ? kStoredFavoriteFolderCode : entry.code);
    // An entry of a folder with no folder before it stands at the top level.
    QTreeWidgetItem* owner = entry.level == kFavoriteTopLevel || !topLevel ? parent : topLevel;
    if (owner) owner->addChild(node);
    else tree->addTopLevelItem(node);
    if (entry.level == kFavoriteTopLevel) topLevel = node;
    // The position can be tested at once, because later entries are placed after this node and do
    // not shift it.
    if (select >= 0 && AbsoluteIndex(tree, node) == select) tree->setCurrentItem(node);
  }
}

std::vector<FavoriteEntry> FavoriteEntriesOfTree(const QTreeWidget* tree) {
  std::vector<FavoriteEntry> entries;
  // The walk meets a folder directly before its entries; FillFavoritesTree relies on that order to
  // find their parent again.
  for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
    entries.push_back({(*it)->parent() ? kFavoriteInFolder : kFavoriteTopLevel, FavoriteNodeCode(*it),
                       platform::ToAnsi((*it)->text(0))});
  return entries;
}

bool SaveFavoritesTree(const QTreeWidget* tree) { return WriteFavoriteEntries(FavoriteEntriesOfTree(tree)); }

// A game inside a folder resolves to that folder, so an addition becomes its sibling.
QTreeWidgetItem* FavoriteTargetFolder(QTreeWidgetItem* node) {
  if (!node) return nullptr;
  if (node->parent()) return node->parent();
  return IsFavoriteFolder(node) ? node : nullptr;
}

// The node goes before the first sibling whose text is greater. Adding "Golf" to "Golf", "Pyramid"
// gives index 1, behind its equal. The comparison goes by character code, so capitals sort before
// small letters.
QTreeWidgetItem* InsertFavoriteGame(QTreeWidget* tree, QTreeWidgetItem* folder, const std::string& name, int game) {
  QTreeWidgetItem* node = MakeFavoriteNode(name, game);
  const QString text = node->text(0);
  const int count = ChildCount(tree, folder);
  for (int i = 0; i < count; ++i) {
    QTreeWidgetItem* sibling = ChildAt(tree, folder, i);
    if (!folder && IsFavoriteFolder(sibling)) continue;  // top-level games sort among themselves
    if (QString::compare(sibling->text(0), text, Qt::CaseSensitive) > 0) {
      InsertAt(tree, folder, i, node);
      return node;
    }
  }
  InsertAt(tree, folder, count, node);
  return node;
}

// Compares the names as the nodes show them, case included. A folder of the same name does not
// count.
bool FolderHoldsGameNamed(QTreeWidget* tree, QTreeWidgetItem* folder, const std::string& name) {
  const QString text = TreeText(name);
  for (int i = 0; i < ChildCount(tree, folder); ++i) {
    const QTreeWidgetItem* sibling = ChildAt(tree, folder, i);
    if (!IsFavoriteFolder(sibling) && sibling->text(0) == text) return true;
  }
  return false;
}

// Folders are kept ahead of the top-level games: with two folders followed by a game, the new one
// gets index 2.
QTreeWidgetItem* InsertFavoriteFolder(QTreeWidget* tree, const std::string& name) {
  QTreeWidgetItem* node = MakeFavoriteNode(name, kNewFavoriteFolderCode);
  int at = tree->topLevelItemCount();
  for (int i = 0; i < tree->topLevelItemCount(); ++i)
    if (!IsFavoriteFolder(tree->topLevelItem(i))) {
      at = i;
      break;
    }
  tree->insertTopLevelItem(at, node);
  tree->setCurrentItem(node);
  return node;
}

bool MoveFavoriteNode(QTreeWidget* tree, QTreeWidgetItem* node, QTreeWidgetItem* target) {
  if (!node) return false;
  for (const QTreeWidgetItem* up = target; up; up = up->parent())
    if (up == node) return false;  // onto itself or one of its own entries
  // Where it would land: onto a game, among that game's siblings; onto a
  // folder, inside it; below the nodes, at the top level.
  QTreeWidgetItem* folder = nullptr;
  bool first = false;
  if (target && FavoriteNodeCode(target) >= 0) {
    folder = target->parent();
    first = true;
  } else if (target) {
    folder = target;
  }
  if (IsFavoriteFolder(node) && folder) return false;  // folders hold games only
  // Taking the node out of the tree loses its open state, so it is noted first and set again
  // afterwards.
  const bool wasExpanded = node->isExpanded();
  TakeNode(tree, node);
  // The children are counted after the node was taken out. Moving one of four top-level nodes to
  // the end therefore inserts at index 3.
  InsertAt(tree, folder, first ? 0 : ChildCount(tree, folder), node);
  node->setExpanded(wasExpanded);
  tree->setCurrentItem(node);
  return true;
}
