#pragma once
// The game chooser "Open a game": the tree of games on the left, filled
// folder by folder as the user opens them, the selected game's description
// and picture on the right. It lives for the whole run. OK only stores the
// choice and sets `chosen`; the main window starts the game.
#include <QImage>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/chooser_catalogue.h"
#include "foundation/widgets/advanced_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QStackedWidget;
class QWidget;

// What the chooser reaches of other windows; the main window fills them in.
// A button or menu item whose hook is empty is disabled.
struct OpenGameHooks {
  // Opens a saved game (the file dialog and the load).
  std::function<void()> openSavedGame;
  // The statistics window for a game (-1: none selected) and a player.
  std::function<void(int game, const std::string& player)> showStatistics;
  std::function<void()> showFavorites;
  std::function<void()> showPlayers;
  // Deletes a customised game.
  std::function<void(int game, const std::string& name)> deleteCustomGame;
  // After the won/lost icons changed (check box or player): the favourites
  // menu and a visible fast-search window follow them.
  std::function<void()> wonLostIconsChanged;
};

class TfrmOpenGame : public C_TAdvancedForm {
  Q_OBJECT

 public:
  explicit TfrmOpenGame(QWidget* owner = nullptr);
  ~TfrmOpenGame() override;

  QTreeWidget* trvGames;
  QLabel* pnlLblSelectagame;
  QWidget* pnlDescGame;
  QLabel* lblGameName;
  QLabel *lblDiffRules2, *lblDiffRules, *lblDiffWin2, *lblDiffWin, *Label5, *lblRedeal;
  QLabel *label10, *lblGameTime, *Label3, *lblSkill, *Label4, *lblDecks;
  QLabel *imgGameTime, *imgDifficult, *imgWinning, *imgSkill;
  QLabel* imgGame;
  QCheckBox* chkPreview;
  QWidget* pnlDesc1;
  QLabel* pnlDesc2;
  QPushButton *btnOK, *btnCancel, *btnOpen, *btnRules, *btnStatistics;
  QLabel* lblPlayers;
  QComboBox* cboPlayers;
  QCheckBox* chkWonLost;
  QMenu* PopupMenu1;
  QAction *mnuRightClickRules, *mnuRightClickStatistics, *mnuRightClickFavorites, *mnuRightClickPlayers,
      *mnuRightClickDeleteCustomGame;

  // Set by OK, cleared by the caller.
  bool chosen = false;
  // While the Open command shows the chooser: the current player, put back
  // when the chooser goes without a choice (the players box changes the
  // current player for the moment only). The players dialog opened from the
  // chooser may rename the current player or choose another: it is then
  // that one that comes back.
  std::optional<std::string> playerToRestore;

  void SetHooks(const OpenGameHooks& hooks);

  // Code of the selected node, -1 when nothing is selected.
  int SelectedCode() const;
  // Fills a folder that still holds its placeholder; the node of `gameToSelect`
  // becomes the selected node when the folder holds it.
  void ExpandGameFolder(QTreeWidgetItem* folder, int gameToSelect);
  QTreeWidgetItem* FindNodeByCode(int code) const;
  static int NodeCode(const QTreeWidgetItem* node);

  void chkWonLostClick();
  void UpdateGameNodeIcons(int game);
  void RefreshFavoriteGamesNode();
  void RefreshCustomizedGamesNode();

  // The popup's items as they stand for the selected node.
  void UpdatePopupMenu();
  void btnOKClick();
  void btnRulesClick();
  void btnStatisticsClick();
  void mnuRightClickDeleteCustomGameClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void FormCreate();
  void BuildSkeleton();
  void BuildDescriptionPanel(QWidget* parent);
  // A folder's icon closed, and open while the folder is the selected node.
  struct FolderIcons {
    const char* closed;
    const char* open;
  };
  static constexpr FolderIcons kPlainFolder{"TREE1", "TREE2"};
  QTreeWidgetItem* AddFolder(QTreeWidgetItem* parent, const QString& caption, int code, bool lazy,
                             FolderIcons icons = kPlainFolder);
  // A game's node, not yet in the tree.
  QTreeWidgetItem* MakeGameNode(const std::string& name, int number);
  void FillFolder(QTreeWidgetItem* folder, int gameToSelect);
  void FillCustomizedFolder(QTreeWidgetItem* folder, int gameToSelect);
  void FillFavoritesFolder(QTreeWidgetItem* folder, int gameToSelect);
  void RefreshFolder(int code);
  void SetGameNodeIcon(int game, QTreeWidgetItem* node);
  QIcon TreeIcon(const std::string& name);
  QIcon FolderIcon(FolderIcons icons);
  int AbsoluteIndex(const QTreeWidgetItem* node) const;

  void trvGamesChange();
  void trvGamesExpanding(QTreeWidgetItem* node);
  void trvGamesDblClick(QTreeWidgetItem* node);
  void btnOpenClick();
  void chkPreviewClick();
  void cboPlayersChange();
  void PopupMenu1Popup(const QPoint& at);
  void mnuRightClickFavoritesClick();
  void mnuRightClickPlayersClick();
  void UpdateDescription();
  void DrawPreview();
  void ShowFolderSide();
  void SetFolderSideBackdrop();
  void FillPlayers();
  void UpdateHookedCommands();

  std::vector<ChooserGameRow> gameRows_;
  std::vector<ChooserCustomRow> customRows_;
  GameDescription description_;
  QImage previewBackground_;
  std::map<std::string, QIcon> iconCache_;
  OpenGameHooks hooks_;
  int initialFolder_ = -30;
  bool treeEnabled_ = false;
  bool folderBackdropSet_ = false;
  // From each showing until the chooser is painted: the preview shows its
  // frame only, and the game's picture follows the first paint.
  bool previewPictureOwed_ = false;
};

// The one chooser of the run: created by CreateGameChooser, or when first
// asked for through the maker the main window registers; null before.
TfrmOpenGame* frmOpenGame();
TfrmOpenGame* CreateGameChooser(QWidget* owner);
// How frmOpenGame makes the chooser when none exists yet (empty: it does not).
void SetGameChooserMaker(std::function<void()> maker);
// Frees it at shutdown (and between tests).
void FreeGameChooser();

// What the Open command starts: the game chosen and the player shown in the
// chooser. `chosen` false when the user cancelled.
struct GameChoice {
  bool chosen = false;
  int game = -1;
  std::string name;
  std::string player;
};
// Shows the chooser modally (creating it when needed). The current player is
// put back as it was unless a game was chosen, and the chosen flag is
// cleared: the caller starts the game with SelectCurrentGame.
GameChoice ShowGameChooser();
