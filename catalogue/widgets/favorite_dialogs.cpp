/*
 * Runs the dialogs that edit the favourites list. The organiser and the add dialog both load the
 * stored entries into a tree widget, change only that widget, and write the whole tree back when
 * OK is pressed, so Cancel simply drops the edits. After a successful write they call the
 * favoritesChanged hook. The organiser's list and tree recognise each other's drags but leave the
 * work to callbacks that the organiser sets. Captions are expanded while a dialog is being
 * constructed, so the hooks have to be set before one is opened.
 */
#include "catalogue/widgets/favorite_dialogs.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalogue/widgets/favorites_tree.h"
#include "engine/main_game.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/messages_delays.h"
#include "foundation/widgets/main_windows.h"
#include "foundation/widgets/wait_cursor.h"
#include "platform/ansi_text.h"
#include "platform/message_box.h"

namespace {

constexpr int kDeleteKey = Qt::Key_Delete;
// Joined behind the game's name and one blank, which is why it starts in lower case and in
// mid-sentence.
constexpr const char* kAlreadyThere = "game is already in the Favorites list. Do you want to add it again?";

// The hooks live in a function-local static, built at first use, so setting them early does not
// depend on the order in which global objects are initialised.
FavoriteDialogHooks& FavoriteHooks() {
  static FavoriteDialogHooks hooks;
  return hooks;
}

// Without an expandMacros hook the text passes through as it is, and the label then shows the
// bracketed macro itself. The result is converted from the ANSI code page for Qt.
QString Expanded(const char* text) {
  const std::string expanded = FavoriteHooks().expandMacros ? FavoriteHooks().expandMacros(text) : std::string(text);
  return platform::FromAnsi(expanded);
}

// The hook is optional. Calling an empty std::function throws, hence the test.
void FavoritesChanged() {
  if (FavoriteHooks().favoritesChanged) FavoriteHooks().favoritesChanged();
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

void SetUpFavoritesTree(QTreeWidget* tree) {
  tree->setHeaderHidden(true);
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree->setIconSize(QSize(16, 16));
}

}  // namespace

void SetFavoriteDialogHooks(const FavoriteDialogHooks& hooks) { FavoriteHooks() = hooks; }

// ---- Folder name ----

TfrmFavoriteAddFolder::TfrmFavoriteAddFolder(QWidget* owner) : QDialog(owner) {
  setObjectName("frmFavoriteAddFolder");
  setWindowTitle("Create New Folder");
  auto* layout = new QVBoxLayout(this);
  lblProgram = new QLabel(Expanded("[Program] will create the following folder."), this);
  lblProgram->setObjectName("lblProgram");
  auto* label = new QLabel("&Folder name:", this);
  edtFolderName = new QLineEdit("New folder", this);
  edtFolderName->setObjectName("edtFolderName");
  // Longer names are cut by the edit itself, both while typing and when AskFavoriteFolderName puts
  // in a starting text.
  edtFolderName->setMaxLength(kFavoriteNameWidth);
  label->setBuddy(edtFolderName);
  layout->addWidget(lblProgram);
  layout->addWidget(label);
  layout->addWidget(edtFolderName);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btnOK = Button(this, "btnOK", "OK");
  btnAnnulla = Button(this, "btnAnnulla", "Cancel");
  btnOK->setDefault(true);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnAnnulla);
  layout->addLayout(buttons);
  connect(btnOK, &QPushButton::clicked, this, &TfrmFavoriteAddFolder::btnOKClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
  // With the default name selected, the first key typed replaces it.
  edtFolderName->selectAll();
}

// A name of blanks alone keeps the dialog open. That lets AskFavoriteFolderName use the empty
// string as its sign for "cancelled" without confusing it with an accepted name.
void TfrmFavoriteAddFolder::btnOKClick() {
  if (edtFolderName->text().trimmed().isEmpty()) {
    ShowInfo("Please enter at least 1 character.");
    edtFolderName->setFocus();
    return;
  }
  // This data member hides QDialog::result(). AskFavoriteFolderName reads it after exec(), so it
  // must be set before the dialog is accepted.
  result = true;
  accept();
}

// An empty caption or name keeps what the constructor set ("Create New Folder", "New folder"). The
// name is trimmed once more on return because the edit still holds what was typed: "  Cards "
// comes back as "Cards".
std::string AskFavoriteFolderName(QWidget* owner, const QString& caption, const QString& name) {
  TfrmFavoriteAddFolder dialog(owner);
  if (!caption.isEmpty()) dialog.setWindowTitle(caption);
  if (!name.isEmpty()) dialog.edtFolderName->setText(name);
  dialog.exec();
  return dialog.result ? platform::ToAnsi(dialog.edtFolderName->text().trimmed()) : std::string();
}

// ---- Drag and drop between the organiser's list and tree ----

namespace {

// Takes the drag when its source is one the view accepts drops from.
template <typename Event>
void AcceptDragFrom(Event* event, bool accepted) {
  if (accepted) event->acceptProposedAction();
  else event->ignore();
}

}  // namespace

// source() is null for a drag that comes from another application, and the cast then gives null
// too, so such a drag is refused.
void FavoriteGamesList::dragEnterEvent(QDragEnterEvent* event) {
  AcceptDragFrom(event, qobject_cast<QTreeWidget*>(event->source()));
}
void FavoriteGamesList::dragMoveEvent(QDragMoveEvent* event) {
  AcceptDragFrom(event, qobject_cast<QTreeWidget*>(event->source()));
}
// The base class handler is not called, so the view inserts no item of its own; what the drop does
// is left to dropFromTree.
void FavoriteGamesList::dropEvent(QDropEvent* event) {
  if (!qobject_cast<QTreeWidget*>(event->source())) return event->ignore();
  // With a move as the result, the tree that started the drag would also remove its selected rows
  // when the drag ends, on top of the removal dropFromTree makes.
  event->setDropAction(Qt::CopyAction);  // the list keeps its names
  event->accept();
  if (dropFromTree) dropFromTree();
}

// The tree takes drags from itself, to rearrange its nodes, and from a list widget, to add games.
void FavoritesTreeWidget::dragEnterEvent(QDragEnterEvent* event) {
  AcceptDragFrom(event, event->source() == this || qobject_cast<QListWidget*>(event->source()));
}
void FavoritesTreeWidget::dragMoveEvent(QDragMoveEvent* event) {
  AcceptDragFrom(event, event->source() == this || qobject_cast<QListWidget*>(event->source()));
}
void FavoritesTreeWidget::dropEvent(QDropEvent* event) {
  // Null when the drop lands on the empty space below the nodes; both branches then work at the
  // top level.
  QTreeWidgetItem* target = itemAt(event->position().toPoint());
  event->setDropAction(Qt::CopyAction);  // the move is ours, not the view's
  event->accept();
  // The current node stands for the dragged one. The result of the move is not needed, since a
  // refused move leaves the tree unchanged.
  if (event->source() == this) {
    // A folder into a folder, or a node onto its own entries, is refused.
    MoveFavoriteNode(this, currentItem(), target);
  } else if (dropFromList) {
    dropFromList(target);
  }
}

// ---- Organiser ----

TfrmFavorite::TfrmFavorite(QWidget* owner) : QDialog(owner) {
  setObjectName("frmFavorite");
  setWindowTitle("Favorite games");
  auto* grid = new QGridLayout(this);
  auto* allLabel = new QLabel("&Games list:", this);
  lbAll = new FavoriteGamesList(this);
  lbAll->setObjectName("lbAll");
  // Several names can be marked and added in one go; AddSelectedGames walks them all.
  lbAll->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lbAll->setDragEnabled(true);
  lbAll->setAcceptDrops(true);
  lbAll->setDragDropMode(QAbstractItemView::DragDrop);
  allLabel->setBuddy(lbAll);
  auto* selectedLabel = new QLabel("&Favorite games:", this);
  trvSelected = new FavoritesTreeWidget(this);
  trvSelected->setObjectName("trvSelected");
  SetUpFavoritesTree(trvSelected);
  trvSelected->setDragEnabled(true);
  trvSelected->setAcceptDrops(true);
  trvSelected->setDragDropMode(QAbstractItemView::DragDrop);
  selectedLabel->setBuddy(trvSelected);

  btnAdd = Button(this, "btnAdd", ">");
  btnRemove = Button(this, "btnRemove", "<");
  btnRemoveAll = Button(this, "btnRemoveAll", "<<");
  auto* middle = new QVBoxLayout;
  middle->addStretch(1);
  for (QPushButton* b : {btnAdd, btnRemove, btnRemoveAll}) {
    b->setFixedWidth(40);
    middle->addWidget(b);
  }
  middle->addStretch(1);
  btnCreateFolder = Button(this, "btnCreateFolder", "Ne&w Folder...");
  btnRenameFolder = Button(this, "btnRenameFolder", "&Rename Folder...");
  btnRenameFolder->setEnabled(false);
  btnOK = Button(this, "btnOK", "OK");
  btnCancel = Button(this, "btnCancel", "Cancel");
  btnOK->setDefault(true);

  grid->addWidget(allLabel, 0, 0);
  grid->addWidget(selectedLabel, 0, 2);
  grid->addWidget(lbAll, 1, 0);
  grid->addLayout(middle, 1, 1);
  grid->addWidget(trvSelected, 1, 2);
  auto* folderButtons = new QHBoxLayout;
  folderButtons->addWidget(btnCreateFolder);
  folderButtons->addWidget(btnRenameFolder);
  folderButtons->addStretch(1);
  grid->addLayout(folderButtons, 2, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  grid->addLayout(buttons, 3, 0, 1, 3);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 1);
  resize(520, 400);

  StringList names;
  MainGame().GetSortedGameNames(names);
  for (const std::string& name : names) lbAll->addItem(platform::FromAnsi(name));
  lbAll->setCurrentItem(nullptr);  // nothing chosen until the user picks
  FillFavoritesTree(trvSelected, nullptr, -1);
  // The first node becomes the starting target for ">": additions go into it when it is a folder,
  // and to the top level when it is a game.
  if (trvSelected->topLevelItemCount() > 0) trvSelected->setCurrentItem(trvSelected->topLevelItem(0));
  trvSelected->expandAll();
  // The currentItemChanged connection is made further down, so the selection just set has not
  // updated the button by itself.
  UpdateRenameButton();

  // The button and the double click add at the tree's current node, while a drop adds at the node
  // under the pointer.
  connect(btnAdd, &QPushButton::clicked, this, [this] { AddSelectedGames(trvSelected->currentItem()); });
  connect(lbAll, &QListWidget::itemDoubleClicked, this, [this] { AddSelectedGames(trvSelected->currentItem()); });
  connect(btnRemove, &QPushButton::clicked, this, &TfrmFavorite::RemoveSelectedNode);
  connect(btnRemoveAll, &QPushButton::clicked, this, [this] { trvSelected->clear(); });
  connect(btnCreateFolder, &QPushButton::clicked, this, &TfrmFavorite::btnCreateFolderClick);
  connect(btnRenameFolder, &QPushButton::clicked, this, &TfrmFavorite::btnRenameFolderClick);
  connect(btnOK, &QPushButton::clicked, this, &TfrmFavorite::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(trvSelected, &QTreeWidget::currentItemChanged, this, [this] { UpdateRenameButton(); });
  // A drop goes where it lands: on no node, the top level.
  trvSelected->dropFromList = [this](QTreeWidgetItem* target) { AddSelectedGames(target); };
  lbAll->dropFromTree = [this] { RemoveSelectedNode(); };
}

// With no current node IsFavoriteFolder is false, so an empty tree disables the button as well.
void TfrmFavorite::UpdateRenameButton() { btnRenameFolder->setEnabled(IsFavoriteFolder(trvSelected->currentItem())); }

// The target folder is resolved once, before the loop, so all the marked games land in the same
// place. Names already present are not looked for here: adding a game twice gives two entries.
void TfrmFavorite::AddSelectedGames(QTreeWidgetItem* target) {
  if (lbAll->selectedItems().isEmpty()) return;
  QTreeWidgetItem* folder = FavoriteTargetFolder(target);
  for (int row = 0; row < lbAll->count(); ++row) {
    const QListWidgetItem* item = lbAll->item(row);
    if (!item->isSelected()) continue;
    const std::string name = platform::ToAnsi(item->text());
    // The list holds only names, so the game number that becomes the node's code is looked up
    // again for each one.
    InsertFavoriteGame(trvSelected, folder, name, MainGame().GetGameNumberByName(name));
  }
  // Opened so that the games just added can be seen.
  if (folder) folder->setExpanded(true);
}

void TfrmFavorite::RemoveSelectedNode() {
  const QList<QTreeWidgetItem*> selected = trvSelected->selectedItems();
  QTreeWidgetItem* node = selected.isEmpty() ? trvSelected->currentItem() : selected.first();
  // Deleting a tree item also detaches it from its tree, and deleting null does nothing, so an
  // empty tree needs no separate test.
  delete node;  // a folder goes with its entries
  UpdateRenameButton();
}

// Wherever the selection stands, the new folder goes to the top level, because folders are not
// nested.
void TfrmFavorite::btnCreateFolderClick() {
  const std::string name = AskFavoriteFolderName(this, QString(), QString());
  if (!name.empty()) InsertFavoriteFolder(trvSelected, name);
}

void TfrmFavorite::btnRenameFolderClick() {
  QTreeWidgetItem* node = trvSelected->currentItem();
  // Checked again here because node may be null or a game, and only a folder's text may be
  // changed.
  if (!IsFavoriteFolder(node)) return;
  const std::string name = AskFavoriteFolderName(this, "Rename Folder", node->text(0));
  // Only the text changes: the folder keeps its code, its place and its entries, and is not sorted
  // anew.
  if (!name.empty()) node->setText(0, platform::FromAnsi(name));
}

void TfrmFavorite::btnOKClick() {
  // A failed write leaves the dialog open with its edits intact, so the user can try again or
  // cancel, and the hook is not called.
  if (!SaveFavoritesTree(trvSelected)) {
    ShowInfo("The favorite games could not be saved in DATA\\Cfg.dat.");
    return;
  }
  FavoritesChanged();
  accept();
}

// The key arrives here after the focused child has passed it up. Delete counts only while the tree
// has the focus; other keys go on to QDialog, which handles Esc and Enter.
void TfrmFavorite::keyPressEvent(QKeyEvent* event) {
  if (event->key() == kDeleteKey && trvSelected->hasFocus()) {
    RemoveSelectedNode();
    return;
  }
  QDialog::keyPressEvent(event);
}

// ---- Add the current game ----

TfrmFavoriteAdd::TfrmFavoriteAdd(QWidget* owner) : QDialog(owner) {
  setObjectName("frmFavoriteAdd");
  setWindowTitle("Add Favorite");
  auto* layout = new QVBoxLayout(this);
  // The name comes from a configuration field and may carry trailing blanks, which would otherwise
  // show before the closing quote.
  const std::string game = TrimRightBlanks(GetCfgField(cfg_field::kGameName));
  // Only the fixed words go through the macro expansion; the game's name is appended afterwards
  // and is shown literally.
  lblName = new QLabel(Expanded("[Program_sw] will add") + " \"" + platform::FromAnsi(game) + "\"", this);
  lblName->setObjectName("lblName");
  Label3 = new QLabel("to your Favorites list.", this);
  Label3->setObjectName("Label3");
  Label1 = new QLabel("Create in:", this);
  Label1->setObjectName("Label1");
  trvGames = new QTreeWidget(this);
  trvGames->setObjectName("trvGames");
  SetUpFavoritesTree(trvGames);
  btnNewFolder = Button(this, "btnNewFolder", "Ne&w Folder...");
  btnOK = Button(this, "btnOK", "OK");
  btnAnnulla = Button(this, "btnAnnulla", "Cancel");
  btnOK->setDefault(true);
  layout->addWidget(lblName);
  layout->addWidget(Label3);
  layout->addSpacing(6);
  layout->addWidget(Label1);
  auto* row = new QHBoxLayout;
  row->addWidget(trvGames, 1);
  auto* side = new QVBoxLayout;
  side->addWidget(btnNewFolder);
  side->addStretch(1);
  side->addWidget(btnOK);
  side->addWidget(btnAnnulla);
  row->addLayout(side);
  layout->addLayout(row, 1);
  resize(400, 300);

  FillFavoritesTree(trvGames, nullptr, -1);
  trvGames->setCurrentItem(nullptr);
  trvGames->clearSelection();
  if (trvGames->topLevelItemCount() == 0) {
    QTreeWidgetItem* root = MakeFavoriteNode("Favorite games", favorites_tree::kEmptyListRootCode);
    trvGames->addTopLevelItem(root);
  }
  trvGames->expandAll();
  connect(btnNewFolder, &QPushButton::clicked, this, &TfrmFavoriteAdd::btnNewFolderClick);
  connect(btnOK, &QPushButton::clicked, this, &TfrmFavoriteAdd::btnOKClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

// InsertFavoriteFolder makes the new folder the current node, so a following OK puts the game into
// it unless another node is picked first.
void TfrmFavoriteAdd::btnNewFolderClick() {
  const std::string name = AskFavoriteFolderName(this, QString(), QString());
  if (name.empty()) return;
  InsertFavoriteFolder(trvGames, name)->setExpanded(true);
}

bool TfrmFavoriteAdd::AddCurrentGameToFavorites() {
  const int game = CfgNumber(cfg_field::kGameNumber, -1);
  const std::string name = TrimRightBlanks(GetCfgField(cfg_field::kGameName));
  // The target is resolved before the stand-in root goes: the selection may
  // be that root itself.
  QTreeWidgetItem* selected = trvGames->currentItem();
  if (FavoriteNodeCode(selected) == favorites_tree::kEmptyListRootCode) selected = nullptr;
  QTreeWidgetItem* folder = FavoriteTargetFolder(selected);
  for (int i = 0; i < trvGames->topLevelItemCount(); ++i)
    if (FavoriteNodeCode(trvGames->topLevelItem(i)) == favorites_tree::kEmptyListRootCode) {
      // takeTopLevelItem hands the node over to the caller, who has to delete it. The loop stops
      // there because taking the node shifts the indices after it.
      delete trvGames->takeTopLevelItem(i);
      break;
    }
  // Only the target folder is searched, so the same game in another folder raises no question. The
  // flag limits the question to one for the life of the dialog.
  if (!duplicateAsked_ && FolderHoldsGameNamed(trvGames, folder, name)) {
    duplicateAsked_ = true;
    if (platform::AskYesNo(name + " " + kAlreadyThere) != platform::kResultYes) return false;
  }
  InsertFavoriteGame(trvGames, folder, name, game);
  return true;
}

void TfrmFavoriteAdd::btnOKClick() {
  // Shows the wait cursor until the function returns.
  WaitCursor wait;
  // Declining a second entry still keeps the folders made meanwhile.
  AddCurrentGameToFavorites();
  if (!SaveFavoritesTree(trvGames)) {
    ShowInfo("The favorite games could not be saved in DATA\\Cfg.dat.");
    return;
  }
  FavoritesChanged();
  accept();
}
