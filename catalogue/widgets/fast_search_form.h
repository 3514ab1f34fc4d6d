#pragma once
// The fast-search window: a small floating tree of game names under one of
// six filters, from which a double click starts a game. Created at the main
// window's first activation, rebuilt whole by RefreshFastSearch whenever a
// list it may show has changed. Unless pinned ("Stay on top") it hides when a
// game is picked and when the table is clicked.
#include <QPoint>
#include <QWidget>
#include <functional>
#include <string>

#include "foundation/text_utils.h"

class QAction;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// What the window reaches of the main window; the shell fills them in.
struct FastSearchHooks {
  // Where the window stands by default: below the toolbar's fast-search button.
  std::function<QPoint()> defaultPosition;
  // Starts the game (name as the node shows it); false when the player kept
  // the running game.
  std::function<bool(int game, const std::string& name)> startGame;
};
void SetFastSearchHooks(const FastSearchHooks& hooks);

class TfrmFastSearch : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmFastSearch(QWidget* owner);
  ~TfrmFastSearch() override;

  QTreeWidget* trvFastSearch;
  QPushButton* btnOptions;
  QMenu* popFastSearch;
  QAction *mnuAllGames, *mnuFavoritesGames, *mnuSelectedgames, *mnuCustomizedGames, *mnuLostGames,
      *mnuLastPlayedGames, *mnuStayOnTop;

  bool Pinned() const;
  void FillFastSearchTree();
  // The last-played list merged into the tree (the stored one when none).
  void FillLastPlayedTree(const StringList* list);
  void RemoveNodeNamed(const std::string& name);
  void LoadFastSearchBounds();
  void trvFastSearchClick();
  void btnOptionsClick();
  // Each showing places the window before it is shown.
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // Esc closes the window, as it closes any dialog.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void AddGameNode(const std::string& name, int number, int family, int at = -1);
  void ChooseFilter(int filter);
  void MoveToDefaultPosition();
  QAction* FilterItem(int filter) const;
  bool firstShow_ = true;
};

// The one window of the run; null before CreateFastSearch.
TfrmFastSearch* frmFastSearch();
TfrmFastSearch* CreateFastSearch(QWidget* owner);
void FreeFastSearch();
// Closes the window (saving its settings), makes a new one with the saved
// filter, pin and bounds, and shows it. Nothing when there is no window.
void RefreshFastSearch();
// The window shows the favourites, or the last-played games, right now.
bool FastSearchShows(int filter);
