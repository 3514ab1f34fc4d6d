/*
 * Shows the dialog in which the player picks a game, and reports the choice. A skeleton of folders
 * is built first; each lazy folder holds a placeholder until it is opened or selected, and is then
 * filled with games. The selected node's code drives the right side, which shows a game's
 * description and preview or a folder's words. Handlers stay quiet while treeEnabled_ is false,
 * from creation until the first showing and during refreshes. ShowGameChooser runs the one
 * instance and afterwards puts back the player the configuration held, returning the picked player
 * with the choice.
 */
#include "catalogue/widgets/open_game_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "catalogue/favorites_file.h"
#include "engine/game_rules.h"
#include "engine/games_dat.h"
#include "engine/main_game.h"
#include "engine/rules_description.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/game_state.h"
#include "foundation/messages_delays.h"
#include "foundation/pictures.h"
#include "foundation/resource_module.h"
#include "foundation/widgets/main_windows.h"
#include "foundation/widgets/shown_place.h"
#include "foundation/widgets/wait_cursor.h"
#include "platform/ansi_text.h"
#include "records/game_statistics.h"
#include "records/statistics_values.h"
#include "view/pile_markers.h"
#include "view/table_pictures.h"
#include "view/table_window.h"

namespace codes = chooser_codes;

namespace {

constexpr int kCodeRole = Qt::UserRole;
constexpr int kIconRole = Qt::UserRole + 1;  // the resource name of the node's icon
constexpr int kPreviewWidth = 300;
constexpr int kPreviewHeight = 185;
constexpr QRgb kTreeMaskColour = 0xff800000;  // RGB 128, 0, 0: see-through in the tree's icons
constexpr const char* kVersionTag = "6.1";
constexpr int kMemoryFamilyFolder = -202090;  // "Memory games type"
constexpr const char* kCustomiseHelp =
    "To customize a game:\rselect the game you want to customize,\rthen choose the \"Customize rules\" option from "
    "the Tools menu (or press Ctrl+R).";

QString OpenGameText(const std::string& ansi) { return platform::FromAnsi(ansi); }
std::string Ansi(const QString& text) { return platform::ToAnsi(text); }

// Gives -1 when the configuration holds no usable game number, which reads as "no game" wherever
// it is compared.
int CurrentGame() { return CfgNumber(cfg_field::kGameNumber, -1); }

// The family folders of "Game Type", in the order the tree lists them.
constexpr int kFamilyFolderOrder[] = {-202080, -202005, -202100, -202010, -202015, -202020, -202025, -202030,
                                      -202130, -202090, -202150, -202035, -202070, -202110, -202040, -202045,
                                      -202140, -202050, -202120, -202055, -202060, -202160};

QLabel* IconLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setFixedSize(28, 28);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

void ShowResourceIcon(QLabel* image, const std::string& name) {
  if (name.empty()) return;  // an unknown value leaves the icon as it was
  QImage bitmap;
  if (LoadResourceBitmap(bitmap, name)) image->setPixmap(QPixmap::fromImage(bitmap));
}

// The picture with its top-left colour made transparent. Pixels that are
// only near that colour (the soft edges of the drawing) become partly
// transparent, their own colour taken back out of the blend, so that no
// fringe of the key colour shows over the preview's gradient.
QImage TransparentByCorner(const QImage& picture) {
  // This format keeps colour and alpha apart, so the lines can be read as QRgb and a new alpha
  // written without scaling the colours.
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = image.pixel(0, 0);
  constexpr int kSoftness = 120;  // colour distance at which a pixel is fully opaque
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = line[x];
      // The distance is the largest difference among the three channels, so one strongly different
      // channel is enough to keep a pixel opaque.
      const int d = std::max({std::abs(qRed(c) - qRed(key)), std::abs(qGreen(c) - qGreen(key)),
                              std::abs(qBlue(c) - qBlue(key))});
      if (d >= kSoftness) continue;
      const double a = static_cast<double>(d) / kSoftness;
      // A pixel of exactly the key colour is handled apart, because the formula below divides by
      // a.
      if (a <= 0.0) {
        line[x] = qRgba(0, 0, 0, 0);
        continue;
      }
      // Solves value = a * own + (1 - a) * key for the pixel's own colour. With key 128 and value
      // 188 the distance is 60 and a is 0.5, so own is (188 - 64) / 0.5 = 248. The clamp is
      // needed: key 200 and value 230 at distance 30 would give 320.
      auto unblend = [a](int value, int keyValue) {
        return std::clamp(static_cast<int>(std::lround((value - (1.0 - a) * keyValue) / a)), 0, 255);
      };
      line[x] = qRgba(unblend(qRed(c), qRed(key)), unblend(qGreen(c), qGreen(key)), unblend(qBlue(c), qBlue(key)),
                      static_cast<int>(std::lround(a * 255)));
    }
  }
  return image;
}

// Counts through nested folders, but sees only the nodes now in the tree: the games of a folder
// that has not been filled yet are not included.
int GamesBelow(const QTreeWidgetItem* folder) {
  int count = 0;
  for (int i = 0; i < folder->childCount(); ++i) {
    const QTreeWidgetItem* child = folder->child(i);
    count += child->data(0, Qt::UserRole).toInt() >= 0 ? 1 : GamesBelow(child);
  }
  return count;
}

// Returns a reference, so that CreateGameChooser and FreeGameChooser can set and clear the one
// pointer the other functions read.
TfrmOpenGame*& OpenGameInstance() {
  static TfrmOpenGame* form = nullptr;
  return form;
}

}  // namespace

TfrmOpenGame::TfrmOpenGame(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName("frmOpenGame");
  setWindowTitle("Open a game");
  setModal(true);
  // The face the form ends with is settled before its controls exist: the
  // bold captions copy it. A control measured in the design face and then
  // switched at the polish pays a font match per face for nothing, on the
  // first start's road to the chooser.
  advanced_form_detail::ApplyFontFallback(this);

  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(12, 12, 12, 10);
  root->setSpacing(8);
  auto* halves = new QHBoxLayout;
  halves->setSpacing(12);
  root->addLayout(halves, 1);

  // Left half: the tree.
  auto* left = new QVBoxLayout;
  left->setSpacing(4);
  pnlLblSelectagame = new QLabel("Select a game:", this);
  QFont bold = pnlLblSelectagame->font();
  bold.setBold(true);
  pnlLblSelectagame->setFont(bold);
  left->addWidget(pnlLblSelectagame);
  trvGames = new QTreeWidget(this);
  trvGames->setObjectName("trvGames");
  trvGames->setHeaderHidden(true);
  trvGames->setColumnCount(1);
  trvGames->setIconSize(QSize(16, 16));
  trvGames->setUniformRowHeights(true);
  trvGames->setMinimumWidth(270);
  trvGames->setContextMenuPolicy(Qt::CustomContextMenu);
  // The tree would receive the Delete key itself; the filter lets the form see it first.
  trvGames->installEventFilter(this);
  left->addWidget(trvGames, 1);
  auto* playerRow = new QHBoxLayout;
  lblPlayers = new QLabel("Pla&yer:", this);
  cboPlayers = new QComboBox(this);
  cboPlayers->setObjectName("cboPlayers");
  cboPlayers->setMinimumWidth(160);
  lblPlayers->setBuddy(cboPlayers);
  playerRow->addWidget(lblPlayers);
  playerRow->addWidget(cboPlayers, 1);
  left->addLayout(playerRow);
  chkWonLost = new QCheckBox("&Show won and lost", this);
  chkWonLost->setObjectName("chkWonLost");
  left->addWidget(chkWonLost);
  halves->addLayout(left, 0);

  // Right half: the description of a game, or of a folder.
  auto* right = new QStackedWidget(this);
  right->setObjectName("descriptionStack");
  right->setMinimumWidth(kPreviewWidth + 40);
  pnlDescGame = new QWidget(right);
  pnlDescGame->setObjectName("pnlDescGame");
  BuildDescriptionPanel(pnlDescGame);
  pnlDesc1 = new QFrame(right);
  pnlDesc1->setObjectName("pnlDesc1");
  auto* folderLayout = new QVBoxLayout(pnlDesc1);
  folderLayout->setContentsMargins(0, 0, 0, 0);
  pnlDesc2 = new QLabel(pnlDesc1);
  pnlDesc2->setObjectName("pnlDesc2");
  pnlDesc2->setAlignment(Qt::AlignCenter);
  pnlDesc2->setWordWrap(true);
  pnlDesc2->setAutoFillBackground(true);
  // Its words (rich text, whose first use is dear) are set each time the side
  // shows: see ShowFolderSide.
  folderLayout->addWidget(pnlDesc2);
  right->addWidget(pnlDescGame);
  right->addWidget(pnlDesc1);
  halves->addWidget(right, 1);

  // Buttons.
  auto* buttons = new QHBoxLayout;
  btnOpen = new QPushButton("Open a sa&ved game...", this);
  btnRules = new QPushButton("Rules", this);
  btnStatistics = new QPushButton("Statistics", this);
  btnOK = new QPushButton("OK", this);
  btnCancel = new QPushButton("Cancel", this);
  btnOK->setDefault(true);
  for (QPushButton* b : {btnOpen, btnRules, btnStatistics}) buttons->addWidget(b);
  buttons->addStretch(1);
  for (QPushButton* b : {btnOK, btnCancel}) {
    b->setMinimumWidth(88);
    buttons->addWidget(b);
  }
  root->addLayout(buttons);

  PopupMenu1 = new QMenu(this);
  mnuRightClickRules = PopupMenu1->addAction("&Rules");
  mnuRightClickStatistics = PopupMenu1->addAction("Statistics...");
  PopupMenu1->addSeparator();
  mnuRightClickFavorites = PopupMenu1->addAction("Favorite games...");
  mnuRightClickPlayers = PopupMenu1->addAction("Players...");
  PopupMenu1->addSeparator();
  mnuRightClickDeleteCustomGame = PopupMenu1->addAction("Delete");
  PopupMenu1->setObjectName("PopupMenu1");
  mnuRightClickRules->setObjectName("mnuRightClickRules");
  mnuRightClickStatistics->setObjectName("mnuRightClickStatistics");
  mnuRightClickFavorites->setObjectName("mnuRightClickFavorites");
  mnuRightClickPlayers->setObjectName("mnuRightClickPlayers");
  mnuRightClickDeleteCustomGame->setObjectName("mnuRightClickDeleteCustomGame");

  // Moving through the tree updates the description, and expanding a node fills it if that has not
  // been done yet.
  connect(trvGames, &QTreeWidget::currentItemChanged, this, [this] { trvGamesChange(); });
  connect(trvGames, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* n) { trvGamesExpanding(n); });
  connect(trvGames, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* n) { trvGamesDblClick(n); });
  connect(trvGames, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { PopupMenu1Popup(p); });
  connect(btnOK, &QPushButton::clicked, this, &TfrmOpenGame::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnOpen, &QPushButton::clicked, this, [this] { btnOpenClick(); });
  connect(btnRules, &QPushButton::clicked, this, &TfrmOpenGame::btnRulesClick);
  connect(btnStatistics, &QPushButton::clicked, this, &TfrmOpenGame::btnStatisticsClick);
  connect(mnuRightClickRules, &QAction::triggered, this, &TfrmOpenGame::btnRulesClick);
  connect(mnuRightClickStatistics, &QAction::triggered, this, &TfrmOpenGame::btnStatisticsClick);
  connect(mnuRightClickFavorites, &QAction::triggered, this, [this] { mnuRightClickFavoritesClick(); });
  connect(mnuRightClickPlayers, &QAction::triggered, this, [this] { mnuRightClickPlayersClick(); });
  connect(mnuRightClickDeleteCustomGame, &QAction::triggered, this,
          &TfrmOpenGame::mnuRightClickDeleteCustomGameClick);
  // clicked is emitted for the user's clicks but not for setChecked, so loading the stored
  // settings in FormCreate runs neither check box handler.
  connect(chkPreview, &QCheckBox::clicked, this, [this] { chkPreviewClick(); });
  connect(chkWonLost, &QCheckBox::clicked, this, &TfrmOpenGame::chkWonLostClick);
  // activated comes only from the user's own choice. FillPlayers can therefore set the index
  // without writing the player back to the configuration.
  connect(cboPlayers, &QComboBox::activated, this, [this] { cboPlayersChange(); });

  // Comes last because it fills the tree and sets the check boxes and buttons made above.
  FormCreate();
  resize(780, 540);
}

TfrmOpenGame::~TfrmOpenGame() = default;

void TfrmOpenGame::BuildDescriptionPanel(QWidget* panel) {
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  lblGameName = new QLabel(panel);
  lblGameName->setObjectName("lblGameName");
  QFont title = lblGameName->font();
  title.setPointSizeF(title.pointSizeF() * 1.6);
  title.setBold(true);
  lblGameName->setFont(title);
  layout->addWidget(lblGameName);

  imgGame = new QLabel(panel);
  imgGame->setObjectName("imgGame");
  imgGame->setFixedSize(kPreviewWidth, kPreviewHeight);
  imgGame->setFrameShape(QFrame::Panel);
  imgGame->setFrameShadow(QFrame::Sunken);
  imgGame->setLineWidth(1);
  auto* pictureRow = new QHBoxLayout;
  pictureRow->addWidget(imgGame);
  pictureRow->addStretch(1);
  layout->addLayout(pictureRow);
  chkPreview = new QCheckBox("&Preview", panel);
  chkPreview->setObjectName("chkPreview");
  layout->addWidget(chkPreview);

  auto* box = new QFrame(panel);
  box->setObjectName("attributes");
  box->setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(10, 8, 10, 8);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(4);
  // Builds one line of the attribute grid and stores the new labels through the references, so the
  // members point at them afterwards. The value label is the one UpdateDescription writes to.
  auto row = [&](int r, QLabel*& icon, QLabel*& caption, const char* text, QLabel*& value) {
    if (icon) grid->addWidget(icon, r, 0);
    caption = new QLabel(text, box);
    value = new QLabel(box);
    QFont f = value->font();
    f.setBold(true);
    value->setFont(f);
    grid->addWidget(caption, r, 1);
    grid->addWidget(value, r, 2);
  };
  // The icon labels must exist before row is called, since it only places the one it is given. The
  // null pointer leaves the icon column empty for decks and redeals.
  imgGameTime = IconLabel(box);
  imgDifficult = IconLabel(box);
  imgWinning = IconLabel(box);
  imgSkill = IconLabel(box);
  QLabel* none = nullptr;
  row(0, imgGameTime, label10, "Game time:", lblGameTime);
  row(1, imgDifficult, lblDiffRules2, "Difficulty level:", lblDiffRules);
  row(2, imgWinning, lblDiffWin2, "Chance of winning:", lblDiffWin);
  row(3, imgSkill, Label3, "Skill level:", lblSkill);
  row(4, none, Label4, "Decks:", lblDecks);
  row(5, none, Label5, "Redeals:", lblRedeal);
  grid->setColumnStretch(2, 1);
  lblGameTime->setObjectName("lblGameTime");
  lblDiffRules->setObjectName("lblDiffRules");
  lblDiffWin->setObjectName("lblDiffWin");
  lblSkill->setObjectName("lblSkill");
  lblDecks->setObjectName("lblDecks");
  lblRedeal->setObjectName("lblRedeal");
  layout->addWidget(box);
  layout->addStretch(1);
}

void TfrmOpenGame::FormCreate() {
  // Keeps trvGamesChange from acting on selection changes until showEvent has put the first
  // selection in place.
  treeEnabled_ = false;
  gameRows_ = BuildChooserGameRows();
  // The gradient is painted once here; DrawPreview starts each picture from a copy of it.
  previewBackground_ = QImage(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32);
  GradientFill(previewBackground_, MakeRect(0, 0, kPreviewWidth + 1, kPreviewHeight + 1), 0x008000, 0x000000);
  BuildSkeleton();
  const ChooserSettings settings = ReadChooserSettings();
  // Folder codes are negative, so a stored number that is zero or above cannot name a folder and
  // is replaced by -30.
  initialFolder_ = settings.treeNum < 0 ? settings.treeNum : -30;
  chkPreview->setChecked(settings.preview);
  chkWonLost->setChecked(settings.showWonLost);

  folderBackdropSet_ = false;
  UpdateHookedCommands();
}

// The folder side shows the tiled backdrop of the program's table. Decoding
// it is one of the dearest steps of the chooser's first showing, where a game
// is selected and the side is hidden: it is done when the side first shows.
void TfrmOpenGame::SetFolderSideBackdrop() {
  if (folderBackdropSet_) return;
  // Set before the load, so that a bitmap that cannot be read is not tried again at each showing;
  // the plain green below then stays.
  folderBackdropSet_ = true;
  QImage tile;
  QPalette palette = pnlDesc2->palette();
  if (LoadResourceBitmap(tile, "B105")) {
    // Dimmed, so that the words on it read easily.
    tile = tile.convertToFormat(QImage::Format_RGB32);
    QPainter dim(&tile);
    dim.fillRect(tile.rect(), QColor(0, 20, 0, 120));
    dim.end();
    palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(tile)));
  }
  else
    palette.setColor(QPalette::Window, QColor(0, 96, 0));
  // The brush shows because the label was told to fill its own background when it was made.
  pnlDesc2->setPalette(palette);
}

// Icons are kept by resource name for the life of the form. A failed load is kept too, as a null
// icon, and is not repeated.
QIcon TfrmOpenGame::TreeIcon(const std::string& name) {
  auto found = iconCache_.find(name);
  if (found != iconCache_.end()) return found->second;
  QImage bitmap;
  QIcon icon;
  if (LoadResourceBitmap(bitmap, name)) {
    // The mask colour becomes transparent in place: a mask bitmap made and
    // applied apart cost more than the icon's load.
    QImage masked = bitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // An opaque pixel has the same value in the premultiplied format as before, so it can be
    // compared with the mask colour directly. Only exact matches are cleared, and 0 is a fully
    // transparent pixel.
    for (int y = 0; y < masked.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
      for (int x = 0; x < masked.width(); ++x)
        if (line[x] == kTreeMaskColour) line[x] = 0;
    }
    icon = QIcon(QPixmap::fromImage(std::move(masked)));
  }
  iconCache_.emplace(name, icon);
  return icon;
}

// The tree draws a selected node's icon in its selected mode: there a
// folder shows itself open.
QIcon TfrmOpenGame::FolderIcon(FolderIcons icons) {
  // The pair shares the cache with single icons; the bar between the two names keeps its key apart
  // from theirs.
  const std::string key = std::string(icons.closed) + '|' + icons.open;
  auto found = iconCache_.find(key);
  if (found != iconCache_.end()) return found->second;
  QIcon icon;
  const QIcon closed = TreeIcon(icons.closed), open = TreeIcon(icons.open);
  // Pixmaps are copied size by size, because an icon offers no way to take over another icon's
  // images for one mode only.
  for (const QSize& size : closed.availableSizes()) icon.addPixmap(closed.pixmap(size), QIcon::Normal);
  for (const QSize& size : open.availableSizes()) icon.addPixmap(open.pixmap(size), QIcon::Selected);
  iconCache_.emplace(key, icon);
  return icon;
}

QTreeWidgetItem* TfrmOpenGame::AddFolder(QTreeWidgetItem* parent, const QString& caption, int code, bool lazy,
                                         FolderIcons icons) {
  // A top folder joins the tree when the skeleton is whole (BuildSkeleton).
  auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem;
  node->setText(0, caption);
  node->setData(0, kCodeRole, code);
  node->setIcon(0, FolderIcon(icons));
  node->setData(0, kIconRole, QString(icons.closed));
  // The placeholder child does two things: it gives the folder its expand arrow, and it tells
  // ExpandGameFolder that the folder has not been filled yet.
  if (lazy) {
    auto* placeholder = new QTreeWidgetItem(node);
    placeholder->setText(0, "nil");
    placeholder->setData(0, kCodeRole, codes::kPlaceholder);
  }
  return node;
}

void TfrmOpenGame::BuildSkeleton() {
  trvGames->clear();
  // Built off the tree, which takes it in one step: no row or value of the
  // skeleton is announced to the tree's model one by one.
  constexpr FolderIcons kFavoritesFolder{"S_TREE1", "S_TREE2"}, kListFolder{"D_TREE1", "D_TREE2"},
      kSelectionFolder{"F_TREE1", "F_TREE2"}, kCustomFolder{"C_TREE1", "C_TREE2"},
      kGroupsFolder{"I_TREE1", "I_TREE2"}, kOthersFolder{"T_TREE1", "T_TREE2"};
  QTreeWidgetItem* favorites = AddFolder(nullptr, "Favorite games", codes::kFavorites, true, kFavoritesFolder);
  QTreeWidgetItem* list = AddFolder(nullptr, "Folders list", codes::kFoldersList, false, kListFolder);
  AddFolder(list, "Selected games", codes::kSelectedGames, true, kSelectionFolder);
  AddFolder(list, "Customized games", codes::kCustomized, true, kCustomFolder);
  QTreeWidgetItem* types = AddFolder(list, "Game Type", codes::kGameType, false, kListFolder);
  for (int folderCode : kFamilyFolderOrder) {
    // The row is used without a test, so each code in kFamilyFolderOrder needs a row in the family
    // table. The same holds for the group values further down and FindAttributeFolder.
    const GameFamilyRow* row = FindFamilyRowByFolder(folderCode);
    // The memory games' folder stays closed when selected.
    const bool memory = folderCode == kMemoryFamilyFolder;
    AddFolder(types, row->caption, folderCode, true, memory ? FolderIcons{"TREE1", "TREE1"} : kPlainFolder);
  }
  // This folder carries the placeholder's code, so ShowFolderSide gives it the general words
  // instead of its own title.
  QTreeWidgetItem* groups = AddFolder(list, "Game Groups", codes::kPlaceholder, false, kGroupsFolder);
  struct Group {
    const char* caption;
    int code;
    std::vector<int> values;
  };
  const Group groupFolders[] = {
      {"by Game Time", codes::kByGameTime, {-203010, -203020, -203030}},
      {"by Difficulty Level", codes::kByDifficulty, {-204010, -204020, -204030}},
      {"by Skill or Chance", codes::kBySkill, {-205050, -205040, -205030, -205020, -205010}},
      {"by Chance of Winning", codes::kByChance, {-206010, -206020, -206030, -206040, -206050}}};
  for (const Group& g : groupFolders) {
    QTreeWidgetItem* group = AddFolder(groups, g.caption, g.code, false);
    for (int value : g.values) AddFolder(group, FindAttributeFolder(value)->caption, value, true);
  }
  QTreeWidgetItem* others = AddFolder(list, "Others Groups", codes::kOtherGroups, false, kOthersFolder);
  AddFolder(others, "Original games", codes::kOriginalGames, true);
  AddFolder(others, "Games for Children", codes::kChildrenGames, true);
  AddFolder(list, QString("New games (vers.") + kVersionTag + ")", codes::kNewGames, true, kCustomFolder);
  QTreeWidgetItem* all = AddFolder(nullptr, "All games (alphabetically)", codes::kAllGames, true);
  trvGames->addTopLevelItems({favorites, list, all});
  // Possible only now, since an item outside a tree cannot be expanded. The signal reaches
  // ExpandGameFolder, which does nothing because the first child is a real folder.
  list->setExpanded(true);
}

// Null gives -1, so callers that test for a code below zero cover "nothing selected" and "a
// folder" in one step.
int TfrmOpenGame::NodeCode(const QTreeWidgetItem* node) {
  return node ? node->data(0, kCodeRole).toInt() : -1;
}

int TfrmOpenGame::SelectedCode() const { return NodeCode(trvGames->currentItem()); }

// Returns the first match from the top. Codes can repeat, since a game may stand in several
// folders and the favourites' subfolders share one code.
QTreeWidgetItem* TfrmOpenGame::FindNodeByCode(int code) const {
  for (QTreeWidgetItemIterator it(trvGames); *it; ++it)
    if (NodeCode(*it) == code) return *it;
  return nullptr;
}

// Closed folders are counted too, so a node's position depends on which folders above it have been
// filled.
int TfrmOpenGame::AbsoluteIndex(const QTreeWidgetItem* node) const {
  int index = 0;
  for (QTreeWidgetItemIterator it(trvGames); *it; ++it, ++index)
    if (*it == node) return index;
  return -1;
}

void TfrmOpenGame::SetGameNodeIcon(int game, QTreeWidgetItem* node) {
  const int family = MainGame().GetGameFamilyByNumber(game);
  const bool showWonLost = chkWonLost->isChecked();
  const std::string name = GameIconName(family, showWonLost, showWonLost ? GetGameWonLostStatus(game) : 0);
  // Without an icon name the node keeps the icon it has.
  if (name.empty()) return;
  node->setIcon(0, TreeIcon(name));
  node->setData(0, kIconRole, QString::fromStdString(name));
}

QTreeWidgetItem* TfrmOpenGame::MakeGameNode(const std::string& name, int number) {
  auto* node = new QTreeWidgetItem;
  node->setText(0, OpenGameText(name));
  node->setData(0, kCodeRole, number);
  SetGameNodeIcon(number, node);
  return node;
}

// A folder is filled once: when its first child is no longer the placeholder, the call returns at
// once. The game to select is then ignored as well, since selecting is part of the filling.
void TfrmOpenGame::ExpandGameFolder(QTreeWidgetItem* folder, int gameToSelect) {
  if (!folder || NodeCode(folder) >= 0 || folder->childCount() == 0) return;
  if (NodeCode(folder->child(0)) != codes::kPlaceholder) return;
  FillFolder(folder, gameToSelect);
}

void TfrmOpenGame::FillFolder(QTreeWidgetItem* folder, int gameToSelect) {
  const int code = NodeCode(folder);
  // The customized games and the favourites are filled by their own functions, which can also run
  // again on a refresh and show a hint when they are empty.
  if (code == codes::kCustomized) return FillCustomizedFolder(folder, gameToSelect);
  if (code == codes::kFavorites || code == codes::kFavoritesFolder) return FillFavoritesFolder(folder, gameToSelect);
  // ExpandGameFolder has checked that the first child is the placeholder.
  delete folder->child(0);
  std::vector<ChooserEntry> entries;
  if (code == codes::kSelectedGames)
    entries = ReadSectionListGames(gamesdat::kSelectedSection);
  else if (code == codes::kOriginalGames)
    entries = ReadSectionListGames(gamesdat::kOriginalSection);
  else if (code == codes::kChildrenGames)
    entries = ReadSectionListGames(gamesdat::kChildrenSection);
  else if (code == codes::kAllGames || code == codes::kNewGames)
    entries = AllGames(gameRows_, code == codes::kNewGames);
  else if (FindAttributeFolder(code))
    entries = ReadAttributeGroupGames(code, gameRows_);
  else {
    // A code that none of the tests above knows is taken as a family folder; with no row for it
    // either, family 0 is asked for.
    const GameFamilyRow* row = FindFamilyRowByFolder(code);
    entries = FamilyGames(row ? row->family : 0, gameRows_);
  }
  // The nodes are made off the tree and join it in one step: a node made
  // in place tells the tree's model of its row and of each of its values,
  // which cost more than the nodes themselves in "All games", the folder a
  // first start opens.
  QList<QTreeWidgetItem*> nodes;
  nodes.reserve(static_cast<qsizetype>(entries.size()));
  QTreeWidgetItem* toSelect = nullptr;
  for (const ChooserEntry& e : entries) {
    nodes.append(MakeGameNode(e.name, e.number));
    if (e.number == gameToSelect) toSelect = nodes.back();
  }
  folder->addChildren(nodes);
  // Has to follow addChildren, because only an item that is in the tree can become its current
  // one.
  if (toSelect) trvGames->setCurrentItem(toSelect);
}

void TfrmOpenGame::FillCustomizedFolder(QTreeWidgetItem* folder, int gameToSelect) {
  // The rows are read anew at each filling. They are kept in the form because DescribeGame needs
  // them for a customized game's description.
  customRows_ = LoadChooserCustomRows();
  // The first child may be the "nil" of an unfilled folder or the hint left by an earlier empty
  // list; either has to go before new nodes are added.
  for (int placeholder : {codes::kPlaceholder, codes::kCustomizedPlaceholder})
    if (folder->childCount() > 0 && NodeCode(folder->child(0)) == placeholder) delete folder->child(0);
  // With nothing customized the folder gets a hint node instead, whose double click shows how to
  // customize a game.
  if (customRows_.empty()) {
    auto* hint = new QTreeWidgetItem(folder);
    hint->setText(0, "(How to customize a game)");
    hint->setData(0, kCodeRole, codes::kCustomizedPlaceholder);
    hint->setIcon(0, TreeIcon("N_TREE5"));
    return;
  }
  for (const ChooserCustomRow& row : customRows_) {
    auto* node = new QTreeWidgetItem(folder);
    node->setText(0, OpenGameText(row.name));
    node->setData(0, kCodeRole, row.number);
    SetGameNodeIcon(row.number, node);
    if (row.number == gameToSelect) trvGames->setCurrentItem(node);
  }
}

void TfrmOpenGame::FillFavoritesFolder(QTreeWidgetItem* folder, int gameToSelect) {
  // Refills the customized folder as well, which also brings customRows_ up to date.
  RefreshCustomizedGamesNode();
  for (int placeholder : {codes::kPlaceholder, codes::kFavoritesPlaceholder})
    if (folder->childCount() > 0 && NodeCode(folder->child(0)) == placeholder) delete folder->child(0);
  const int position = ReadChooserSettings().treePos;
  QTreeWidgetItem* topLevel = nullptr;
  for (const FavoriteEntry& entry : ReadFavoriteEntries()) {
    // An entry inside a folder goes under the last top-level node seen. With none before it, it is
    // placed directly in the favourites folder.
    QTreeWidgetItem* parent = entry.level == 1 || !topLevel ? folder : topLevel;
    auto* node = new QTreeWidgetItem(parent);
    node->setText(0, OpenGameText(entry.name));
    if (entry.level == 1) topLevel = node;
    if (entry.code < 0) {
      node->setData(0, kCodeRole, codes::kFavoritesFolder);
      node->setIcon(0, FolderIcon({"S_TREE1", "S_TREE2"}));
    } else {
      node->setData(0, kCodeRole, entry.code);
      SetGameNodeIcon(entry.code, node);
    }
    // The selection goes by the stored position, not by the game number, as a game may be listed
    // more than once. The favourites folder itself is position 0, so position 3 is the third
    // entry, counting those in subfolders.
    if (AbsoluteIndex(node) == position) trvGames->setCurrentItem(node);
  }
  if (folder->childCount() == 0) {
    auto* hint = new QTreeWidgetItem(folder);
    hint->setText(0, "(Double click to customize)");
    hint->setData(0, kCodeRole, codes::kFavoritesPlaceholder);
    hint->setIcon(0, TreeIcon("N_TREE5"));
  }
}

void TfrmOpenGame::RefreshFolder(int code) {
  QTreeWidgetItem* folder = FindNodeByCode(code);
  if (!folder) {
    ShowInfo("Node not found");
    return;
  }
  // Deleting the old children can change the current node, and trvGamesChange must not react
  // halfway. The former value is restored, not simply true, because calls nest: refreshing the
  // favourites refreshes the customized folder, whose end must leave the outer false in place.
  const bool wasEnabled = treeEnabled_;
  treeEnabled_ = false;
  while (folder->childCount() > 0) delete folder->child(folder->childCount() - 1);
  if (code == codes::kCustomized)
    FillCustomizedFolder(folder, -1);
  else
    FillFavoritesFolder(folder, -1);
  treeEnabled_ = wasEnabled;
  // The selected node may have gone with the folder's old children (a
  // deleted game): the description follows the selection as it now is.
  if (treeEnabled_ && isVisible()) UpdateDescription();
}

void TfrmOpenGame::RefreshFavoriteGamesNode() { RefreshFolder(codes::kFavorites); }
void TfrmOpenGame::RefreshCustomizedGamesNode() { RefreshFolder(codes::kCustomized); }

// Gives all game nodes now in the tree their icon again. It also serves after a change of player;
// nodes made later read the check box in SetGameNodeIcon.
void TfrmOpenGame::chkWonLostClick() {
  WaitCursor wait;
  for (QTreeWidgetItemIterator it(trvGames); *it; ++it)
    if (NodeCode(*it) >= 0) SetGameNodeIcon(NodeCode(*it), *it);
  if (hooks_.wonLostIconsChanged) hooks_.wonLostIconsChanged();
}

void TfrmOpenGame::UpdateGameNodeIcons(int game) {
  // The plain icons do not depend on a game's results, so there is nothing to redo while the box
  // is off.
  if (!chkWonLost->isChecked()) return;
  // The search goes on after a match, because the same game may stand in several folders.
  for (QTreeWidgetItemIterator it(trvGames); *it; ++it)
    if (NodeCode(*it) == game) SetGameNodeIcon(game, *it);
}

void TfrmOpenGame::trvGamesChange() {
  if (!treeEnabled_) return;
  WaitCursor wait;
  QTreeWidgetItem* node = trvGames->currentItem();
  // Selecting a folder fills it without opening it, and this comes before the description so that
  // ShowFolderSide can count its games.
  if (node && NodeCode(node) < 0) ExpandGameFolder(node, -1);
  UpdateDescription();
}

void TfrmOpenGame::trvGamesExpanding(QTreeWidgetItem* node) {
  WaitCursor wait;
  ExpandGameFolder(node, -1);
}

// The hint nodes do the same as their folders: the favourites open the organiser, the customized
// games show the help text. Other folders only get the tree's own reaction.
void TfrmOpenGame::trvGamesDblClick(QTreeWidgetItem* node) {
  const int code = NodeCode(node);
  if (!node) return;
  if (code >= 0)
    btnOKClick();
  else if (code == codes::kFavoritesPlaceholder || code == codes::kFavorites)
    mnuRightClickFavoritesClick();
  else if (code == codes::kCustomizedPlaceholder || code == codes::kCustomized)
    ShowInfo(kCustomiseHelp);
}

// The key is swallowed for whatever node is selected; the delete handler itself decides whether
// there is a customized game to delete.
bool TfrmOpenGame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == trvGames && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    mnuRightClickDeleteCustomGameClick();
    return true;
  }
  return C_TAdvancedForm::eventFilter(watched, event);
}

void TfrmOpenGame::UpdateDescription() {
  // A hidden form does no work here. showEvent calls this again, so the right side is current
  // whenever the form appears.
  if (!isVisible()) return;
  // Both sides were added to the stacked widget and so became its children, which makes the cast
  // valid.
  auto* stack = static_cast<QStackedWidget*>(pnlDescGame->parentWidget());
  const int code = SelectedCode();
  const bool game = code >= 0;
  for (QWidget* w : {static_cast<QWidget*>(chkPreview), static_cast<QWidget*>(btnOK),
                     static_cast<QWidget*>(btnRules), static_cast<QWidget*>(btnStatistics)})
    w->setEnabled(game);
  mnuRightClickRules->setEnabled(game);
  mnuRightClickStatistics->setEnabled(game && hooks_.showStatistics);
  // The loop above has enabled the button for any game; here it is narrowed to the case where a
  // statistics hook exists.
  btnStatistics->setEnabled(game && hooks_.showStatistics);
  if (!game) {
    ShowFolderSide();
    stack->setCurrentWidget(pnlDesc1);
    return;
  }
  stack->setCurrentWidget(pnlDescGame);
  lblGameName->setText(trvGames->currentItem()->text(0));
  // Kept in the form because DrawPreview takes the picture's name from it, also later, when the
  // box is clicked or the first paint is over.
  description_ = DescribeGame(code, customRows_);
  lblGameTime->setText(OpenGameText(description_.gameTime));
  lblDiffRules->setText(OpenGameText(description_.difficulty));
  lblDiffWin->setText(OpenGameText(description_.chance));
  lblSkill->setText(OpenGameText(description_.skill));
  lblDecks->setText(OpenGameText(description_.decks));
  lblRedeal->setText(OpenGameText(description_.redeals));
  ShowResourceIcon(imgGameTime, description_.timeIcon);
  ShowResourceIcon(imgDifficult, description_.difficultyIcon);
  ShowResourceIcon(imgWinning, description_.chanceIcon);
  ShowResourceIcon(imgSkill, description_.skillIcon);
  DrawPreview();
}

void TfrmOpenGame::ShowFolderSide() {
  SetFolderSideBackdrop();
  QTreeWidgetItem* node = trvGames->currentItem();
  QString title = "Choose a game";
  QString line = "Open a folder on the left and select a game<br>to see its table and how it plays.";
  if (node && NodeCode(node) != codes::kPlaceholder && NodeCode(node) != codes::kCustomizedPlaceholder &&
      NodeCode(node) != codes::kFavoritesPlaceholder) {
    // The caption is put into rich text, so characters such as "<" and "&" in a favourites
    // folder's name must be escaped.
    title = node->text(0).toHtmlEscaped();
    const int games = GamesBelow(node);
    // With no games in its nodes, as in a folder of unfilled folders, the general line stays.
    if (games > 0)
      line = QString("%1 %2 in this folder.<br>Select one to see its table and how it plays.")
                 .arg(games)
                 .arg(games == 1 ? "game" : "games");
  }
  pnlDesc2->setText("<div style='font-size:14pt; font-weight:600; color:#f6f3e6'>" + title +
                    "</div><p style='color:#dfe9d8'>" + line + "</p>");
}

void TfrmOpenGame::paintEvent(QPaintEvent* event) {
  C_TAdvancedForm::paintEvent(event);
  if (!previewPictureOwed_) return;
  // Cleared before the timer is started, because DrawPreview leaves the picture out while the flag
  // is set. The zero timer runs it from the event loop, once this paint is finished.
  previewPictureOwed_ = false;
  QTimer::singleShot(0, this, &TfrmOpenGame::DrawPreview);
}

void TfrmOpenGame::DrawPreview() {
  QImage canvas(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32);
  // A screen of 256 colours or fewer gets a plain green in place of the gradient.
  if (ScreenColorCount() <= 256)
    canvas.fill(QColor(0, 128, 0));
  else
    canvas = previewBackground_.copy();
  QImage picture;
  // The load stands last in the condition, so no bitmap is decoded when the box is off, a folder
  // is selected or the picture is still owed.
  if (chkPreview->isChecked() && SelectedCode() >= 0 && !previewPictureOwed_ &&
      LoadResourceBitmap(picture, description_.pictureName)) {
    QImage masked = TransparentByCorner(picture);
    // A picture smaller than the frame is scaled up to fill its height, as
    // the stretched picture control shows it.
    if (masked.height() < kPreviewHeight)
      masked = masked.scaled(kPreviewWidth, kPreviewHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter p(&canvas);
    // Centred across the frame and aligned to its top. A 100 x 74 picture is scaled by 2.5 to 250
    // x 185 and drawn at x = 25; what reaches beyond the canvas is cut off.
    p.drawImage(qRound((kPreviewWidth - masked.width()) / 2.0), 0, masked);
  }
  imgGame->setPixmap(QPixmap::fromImage(canvas));
}

void TfrmOpenGame::chkPreviewClick() { DrawPreview(); }

void TfrmOpenGame::FillPlayers() {
  cboPlayers->clear();
  const std::string current = TrimRightBlanks(GetCfgField(cfg_field::kPlayer));
  int selected = -1;
  for (const std::string& name : LoadPlayerNames()) {
    // Both names are trimmed, as the stored fields may be padded with blanks. count() is the index
    // the name gets in the next line. With no match the index stays -1 and the box shows no
    // player.
    if (TrimRightBlanks(name) == current) selected = cboPlayers->count();
    cboPlayers->addItem(OpenGameText(name));
  }
  cboPlayers->setCurrentIndex(selected);
}

void TfrmOpenGame::cboPlayersChange() {
  // Changes the player in the configuration only while the chooser is open: ShowGameChooser puts
  // the former one back. The icons are then redone.
  SetCfgField(cfg_field::kPlayer, Ansi(cboPlayers->currentText()));
  chkWonLostClick();
}

void TfrmOpenGame::showEvent(QShowEvent* event) {
  C_TAdvancedForm::showEvent(event);
  WaitCursor wait;
  // The stored folder is opened at the first showing only; -1 marks that as done, and later
  // showings keep the tree as the user left it.
  if (initialFolder_ != -1) {
    const int game = CurrentGame();
    if (QTreeWidgetItem* folder = FindNodeByCode(initialFolder_)) {
      ExpandGameFolder(folder, game);
      folder->setExpanded(true);
    }
    // The stored folder may not contain the current game. A customized one is then looked for in
    // its own folder.
    if (game >= gamesdat::kLowestCustomGame && !trvGames->currentItem()) {
      QTreeWidgetItem* custom = FindNodeByCode(codes::kCustomized);
      ExpandGameFolder(custom, game);
      if (custom) custom->setExpanded(true);
    }
    if (trvGames->currentItem()) trvGames->scrollToItem(trvGames->currentItem(), QAbstractItemView::PositionAtCenter);
    initialFolder_ = -1;
  }
  // Switched on only now, so the selections made above have not each run trvGamesChange; the one
  // UpdateDescription below covers them.
  treeEnabled_ = true;
  // A customized game can be selected from another folder, such as the favourites, before the
  // customized folder was filled. Its description needs these rows.
  if (SelectedCode() >= gamesdat::kLowestCustomGame && customRows_.empty()) customRows_ = LoadChooserCustomRows();
  // Decoding and scaling the game's picture was a tenth of a first start's
  // road to the chooser on the screen: it is drawn right after the chooser's
  // first paint, the frame's gradient standing in until then.
  previewPictureOwed_ = true;
  UpdateDescription();
  trvGames->setFocus();
  FillPlayers();
}

void TfrmOpenGame::btnOKClick() {
  const int code = SelectedCode();
  if (code < 0) {
    ShowInfo("Open a game");
    trvGames->setFocus();
    return;
  }
  // The dialog stays open when the game cannot be played on this screen, so another one can be
  // picked.
  if (!MainGame().CanPlayOnThisScreen(code)) return;
  QTreeWidgetItem* node = trvGames->currentItem();
  // Besides the game, the code of its folder and its position in the tree are stored. The parent
  // is always there, as game nodes stand only inside folders.
  WriteChooserChoice(code, Ansi(node->text(0)), NodeCode(node->parent()), AbsoluteIndex(node),
                     chkPreview->isChecked(), chkWonLost->isChecked());
  // ShowGameChooser reads this flag, not the return value of exec(), so it must be set before
  // accept() ends the dialog.
  chosen = true;
  accept();
}

void TfrmOpenGame::done(int result) {
  // Accepting and rejecting both pass through here. The place is taken before the base class hides
  // the form.
  KeepShownPlace(*this);  // opened again, it comes back here
  C_TAdvancedForm::done(result);
  // Closing: with no game on the table the game commands stay off.
  if (CurrentGame() < 0) EnableGameMenus(false);
  RepaintMainWindows();
  // The picked cards of the games that select into the first foundation
  // keep their highlight under the closed dialog.
  RedrawFoundationOneCards(Pictures().backBuffer, false);
  RedrawFoundationOneCards(WindowCanvas(), true);
}

void TfrmOpenGame::closeEvent(QCloseEvent* event) { C_TAdvancedForm::closeEvent(event); }

void TfrmOpenGame::btnOpenClick() {
  if (!hooks_.openSavedGame) return;
  hooks_.openSavedGame();
  // When the hook has brought a game onto the table, the chooser closes as cancelled: chosen stays
  // false, so no second game is started from it.
  if (GetGameFlag(game_flag::kGameInProgress)) reject();
}

void TfrmOpenGame::btnRulesClick() {
  const int code = SelectedCode();
  if (code < 0) {
    ShowInfo("Select a game");
    trvGames->setFocus();
    return;
  }
  ShowRulesDescription(code, Ansi(trvGames->currentItem()->text(0)));
}

void TfrmOpenGame::btnStatisticsClick() {
  if (MainGame().Word(state::kStatisticsDisabled) == 1) {
    ShowInfo(kStatisticsDisabledMessage);
    return;
  }
  if (!hooks_.showStatistics) return;
  // The statistics are asked for the player shown in the box, who need not be the one playing.
  hooks_.showStatistics(SelectedCode(), Ansi(cboPlayers->currentText()));
  trvGames->setFocus();
}

void TfrmOpenGame::UpdatePopupMenu() {
  const int code = SelectedCode();
  mnuRightClickDeleteCustomGame->setEnabled(trvGames->currentItem() && code >= gamesdat::kLowestCustomGame &&
                                            hooks_.deleteCustomGame);
}

void TfrmOpenGame::PopupMenu1Popup(const QPoint& at) {
  // A right click first selects the node under the pointer, so the menu's commands and their
  // enabled state refer to it. On empty space the selection stays.
  if (QTreeWidgetItem* node = trvGames->itemAt(at)) trvGames->setCurrentItem(node);
  UpdatePopupMenu();
  PopupMenu1->popup(trvGames->viewport()->mapToGlobal(at));
}

void TfrmOpenGame::mnuRightClickDeleteCustomGameClick() {
  const int code = SelectedCode();
  // The menu item is disabled in these cases, but the Delete key comes here without passing the
  // menu, so they are tested again.
  if (!trvGames->currentItem() || code < gamesdat::kLowestCustomGame || !hooks_.deleteCustomGame) return;
  hooks_.deleteCustomGame(code, Ansi(trvGames->currentItem()->text(0)));
}

void TfrmOpenGame::mnuRightClickFavoritesClick() {
  if (!hooks_.showFavorites) return;
  // repaint() draws at once instead of queuing the update, so the chooser is complete before the
  // hook runs and again after it.
  repaint();
  hooks_.showFavorites();
  repaint();
}

void TfrmOpenGame::mnuRightClickPlayersClick() {
  if (!hooks_.showPlayers) return;
  // The dialog works on the current player, not on the one the players box
  // shows for the moment.
  const std::string shown = GetCfgField(cfg_field::kPlayer);
  // playerToRestore has a value only while ShowGameChooser is running. Suppose player A was
  // current and the box shows B: the configuration goes back to A for the dialog.
  if (playerToRestore) SetCfgField(cfg_field::kPlayer, *playerToRestore);
  hooks_.showPlayers();
  // A player changed in the dialog becomes the one to put back when the chooser closes; otherwise
  // that choice would be overwritten.
  if (playerToRestore) playerToRestore = GetCfgField(cfg_field::kPlayer);
  FillPlayers();
  // Compared with the player the box showed before. If it was B and the dialog leaves A, the won
  // and lost icons are redone.
  if (GetCfgField(cfg_field::kPlayer) != shown) chkWonLostClick();
}

void TfrmOpenGame::SetHooks(const OpenGameHooks& hooks) {
  hooks_ = hooks;
  UpdateHookedCommands();
}

// Commands without a hook are disabled or explained by a tool tip. The enabled state of the
// statistics depends on the selected node too, so UpdateDescription sets it.
void TfrmOpenGame::UpdateHookedCommands() {
  const char* notYet = "Not available yet";
  btnOpen->setEnabled(static_cast<bool>(hooks_.openSavedGame));
  btnOpen->setToolTip(hooks_.openSavedGame ? "" : notYet);
  btnStatistics->setToolTip(hooks_.showStatistics ? "" : notYet);
  mnuRightClickFavorites->setEnabled(static_cast<bool>(hooks_.showFavorites));
  mnuRightClickPlayers->setEnabled(static_cast<bool>(hooks_.showPlayers));
  if (isVisible()) UpdateDescription();
}

std::function<void()>& ChooserMaker() {
  static std::function<void()> maker;
  return maker;
}

TfrmOpenGame* frmOpenGame() {
  // The form is made at the first request, through the maker if one is set. The result can still
  // be null, so callers have to test it.
  if (!OpenGameInstance() && ChooserMaker()) ChooserMaker()();
  return OpenGameInstance();
}

void SetGameChooserMaker(std::function<void()> maker) { ChooserMaker() = std::move(maker); }

TfrmOpenGame* CreateGameChooser(QWidget* owner) {
  // There is at most one form; when it exists, the owner passed in has no effect.
  if (!OpenGameInstance()) OpenGameInstance() = new TfrmOpenGame(owner);
  return OpenGameInstance();
}

void FreeGameChooser() {
  delete OpenGameInstance();
  // Cleared so that a later request makes a new form instead of using the deleted one.
  OpenGameInstance() = nullptr;
}

GameChoice ShowGameChooser() {
  TfrmOpenGame* form = frmOpenGame();
  if (!form) form = CreateGameChooser(MainForm());
  // The player box writes to the configuration while the form is open, so the current player is
  // saved before exec().
  form->playerToRestore = GetCfgField(cfg_field::kPlayer);
  // The form is reused from one showing to the next, so an earlier choice must not count again.
  form->chosen = false;
  PutBackShownPlace(*form);
  form->exec();
  GameChoice choice;
  choice.chosen = form->chosen;
  if (choice.chosen) {
    // The form is only hidden after exec(), so its selection and its player box can still be read.
    choice.game = form->SelectedCode();
    choice.name = Ansi(form->trvGames->currentItem()->text(0));
    choice.player = Ansi(form->cboPlayers->currentText());
  }
  // Runs for a choice and a cancel alike. The picked player reaches the caller only in the
  // returned choice, and the value put back may be a newer one set by the players dialog.
  SetCfgField(cfg_field::kPlayer, *form->playerToRestore);
  form->playerToRestore.reset();
  form->chosen = false;
  return choice;
}
