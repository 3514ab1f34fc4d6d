#pragma once
// The favourites dialogs: the organiser "Favorite games" (all games on the
// left, the favourites tree on the right), "Add Favorite" for the current
// game, and the folder-name dialog both use. Their OK rewrites the section
// "Favorite Games" and calls the hook that refreshes the windows showing it.
#include <QDialog>
#include <QListWidget>
#include <QTreeWidget>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

struct FavoriteDialogHooks {
  // "[Program]" and "[Program_sw]" of the captions.
  std::function<std::string(const std::string&)> expandMacros;
  // After the favourites were saved: the chooser's folder, the menu and a
  // fast-search window that lists them.
  std::function<void()> favoritesChanged;
};
void SetFavoriteDialogHooks(const FavoriteDialogHooks& hooks);

class TfrmFavoriteAddFolder : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmFavoriteAddFolder(QWidget* owner = nullptr);
  QLineEdit* edtFolderName;
  QLabel* lblProgram;
  QPushButton *btnOK, *btnAnnulla;
  bool result = false;
  void btnOKClick();
};

// The organiser's list and tree take each other's drags.
class FavoriteGamesList : public QListWidget {
  Q_OBJECT
 public:
  using QListWidget::QListWidget;
  std::function<void()> dropFromTree;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

class FavoritesTreeWidget : public QTreeWidget {
  Q_OBJECT
 public:
  using QTreeWidget::QTreeWidget;
  std::function<void(QTreeWidgetItem* target)> dropFromList;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

class TfrmFavorite : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmFavorite(QWidget* owner = nullptr);
  FavoriteGamesList* lbAll;
  FavoritesTreeWidget* trvSelected;
  QPushButton *btnAdd, *btnRemove, *btnRemoveAll, *btnCreateFolder, *btnRenameFolder, *btnOK, *btnCancel;

  // The selected names of the list, added at the node: its folder, or the top
  // level when it is null or a game outside any folder.
  void AddSelectedGames(QTreeWidgetItem* target);
  void RemoveSelectedNode();
  void btnCreateFolderClick();
  void btnRenameFolderClick();
  void btnOKClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void UpdateRenameButton();
};

class TfrmFavoriteAdd : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmFavoriteAdd(QWidget* owner = nullptr);
  QLabel *lblName, *Label3, *Label1;
  QTreeWidget* trvGames;
  QPushButton *btnNewFolder, *btnOK, *btnAnnulla;

  void btnNewFolderClick();
  void btnOKClick();
  // Adds the current game at the selected node; false when the user declined
  // a second entry of the same game.
  bool AddCurrentGameToFavorites();

 private:
  bool duplicateAsked_ = false;
};

// Asks the folder name (caption and starting text given); empty when cancelled.
std::string AskFavoriteFolderName(QWidget* owner, const QString& caption, const QString& name);
