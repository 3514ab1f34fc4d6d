#include "catalogue/widgets/fast_search_form.h"

#include <QActionGroup>
#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "catalogue/fast_search_lists.h"
#include "catalogue/widgets/favorites_tree.h"
#include "engine/main_game.h"
#include "engine/state_words.h"
#include "foundation/cfg_settings.h"
#include "foundation/messages_delays.h"
#include "foundation/widgets/main_windows.h"
#include "foundation/widgets/shown_place.h"
#include "foundation/widgets/wait_cursor.h"
#include "platform/ansi_text.h"
#include "platform/ini_file.h"
#include "platform/widgets/whole_title.h"

namespace {

constexpr int kFilterWord = state::kFastSearchType;
constexpr int kCreatedWidth = 187, kCreatedHeight = 241;
constexpr int kSmallestSide = 60;  // a stored size below this is not a usable window
constexpr int kScreenEdge = 10;  // a window this near the screen's far edges is off it
constexpr int kLeastColumnWidth = 26;  // what the default face's widest glyph gave
constexpr std::string_view kCfgPath = cfg_key::kFile;

FastSearchHooks& Hooks() {
  static FastSearchHooks hooks;
  return hooks;
}

TfrmFastSearch*& Instance() {
  static TfrmFastSearch* form = nullptr;
  return form;
}

int Filter() {
  const int filter = MainGame().Word(kFilterWord);
  return filter >= 0 && filter < kFastSearchFilterCount ? filter : kFastSearchAllGames;
}

// On some screen, not within 10 pixels of the right or bottom edge of the
// desktop nor beyond its left or top.
bool OnAScreen(QPoint at) {
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->geometry();
    if (at.x() >= area.left() && at.y() >= area.top() && at.x() <= area.right() - kScreenEdge &&
        at.y() <= area.bottom() - kScreenEdge)
      return true;
  }
  return false;
}

}  // namespace

void SetFastSearchHooks(const FastSearchHooks& hooks) { Hooks() = hooks; }

TfrmFastSearch::TfrmFastSearch(QWidget* owner) : QWidget(owner, Qt::Tool) {
  setObjectName("frmFastSearch");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  trvFastSearch = new QTreeWidget(this);
  trvFastSearch->setObjectName("trvFastSearch");
  trvFastSearch->setHeaderHidden(true);
  trvFastSearch->setRootIsDecorated(false);
  trvFastSearch->setEditTriggers(QAbstractItemView::NoEditTriggers);
  trvFastSearch->setIconSize(QSize(16, 16));
  // The hidden header's one column fills the list. Left unset, its least
  // width is measured from the widest glyph of the face and all its
  // fallbacks, a font load of some 4.5 M instructions that the window, made
  // at the first activation, paid inside the chooser's first showing.
  trvFastSearch->header()->setMinimumSectionSize(kLeastColumnWidth);
  layout->addWidget(trvFastSearch, 1);
  auto* strip = new QHBoxLayout;
  strip->setContentsMargins(1, 0, 1, 1);
  btnOptions = new QPushButton("Options", this);
  btnOptions->setObjectName("btnOptions");
  strip->addWidget(btnOptions);
  strip->addStretch(1);
  layout->addLayout(strip);

  popFastSearch = new QMenu(this);
  popFastSearch->setObjectName("popFastSearch");
  QMenu* show = popFastSearch->addMenu("Show");
  auto* group = new QActionGroup(this);
  const std::pair<QAction**, const char*> items[] = {
      {&mnuAllGames, "All games"},
      {&mnuFavoritesGames, "Favorite games only"},
      {&mnuSelectedgames, "Selected games only"},
      {&mnuCustomizedGames, "Customized games only"},
      {&mnuLostGames, "Lost games only"},
      {&mnuLastPlayedGames, "Last 20 played games"}};
  const char* names[] = {"mnuAllGames", "mnuFavoritesGames", "mnuSelectedgames", "mnuCustomizedGames",
                         "mnuLostGames", "mnuLastPlayedGames"};
  for (int filter = 0; filter < kFastSearchFilterCount; ++filter) {
    QAction* item = show->addAction(items[filter].second);
    item->setObjectName(names[filter]);
    item->setCheckable(true);
    group->addAction(item);
    *items[filter].first = item;
    connect(item, &QAction::triggered, this, [this, filter] { ChooseFilter(filter); });
  }
  popFastSearch->addSeparator();
  mnuStayOnTop = popFastSearch->addAction("Stay on top");
  mnuStayOnTop->setObjectName("mnuStayOnTop");
  mnuStayOnTop->setCheckable(true);

  connect(btnOptions, &QPushButton::clicked, this, &TfrmFastSearch::btnOptionsClick);
  connect(trvFastSearch, &QTreeWidget::itemDoubleClicked, this, [this] { trvFastSearchClick(); });

  resize(kCreatedWidth, kCreatedHeight);
  FilterItem(Filter())->setChecked(true);
  mnuStayOnTop->setChecked(ReadSettingInteger(platform::IniFile(kCfgPath), cfg_key::kFastSearchPinned) != 0);
  setWindowTitle(platform::FromAnsi(FastSearchCaption(Filter())));
  // The narrow window would show its caption cut short: it is at least as
  // wide as its title, and a stored size narrower than that widens to it.
  platform::KeepTitleWhole(*this);
}

TfrmFastSearch::~TfrmFastSearch() {
  if (Instance() == this) Instance() = nullptr;
}

QAction* TfrmFastSearch::FilterItem(int filter) const {
  QAction* const items[] = {mnuAllGames, mnuFavoritesGames, mnuSelectedgames, mnuCustomizedGames, mnuLostGames,
                            mnuLastPlayedGames};
  return items[filter];
}

bool TfrmFastSearch::Pinned() const { return mnuStayOnTop->isChecked(); }

void TfrmFastSearch::btnOptionsClick() { popFastSearch->popup(btnOptions->mapToGlobal(QPoint(0, btnOptions->height()))); }

void TfrmFastSearch::ChooseFilter(int filter) {
  if (filter == Filter()) return;
  MainGame().SetWord(kFilterWord, filter);
  RefreshFastSearch();
}

void TfrmFastSearch::AddGameNode(const std::string& name, int number, int family, int at) {
  auto* node = new QTreeWidgetItem;
  node->setText(0, platform::FromAnsi(name));
  node->setData(0, favorites_tree::kCodeRole, number);
  if (family >= 0) node->setIcon(0, FavoriteGameIcon(number));
  if (at < 0) trvFastSearch->addTopLevelItem(node);
  else trvFastSearch->insertTopLevelItem(at, node);
}

void TfrmFastSearch::FillFastSearchTree() {
  WaitCursor wait;
  const int filter = Filter();
  trvFastSearch->clear();
  setWindowTitle(platform::FromAnsi(FastSearchCaption(filter)));
  platform::KeepTitleWhole(*this);
  trvFastSearch->setRootIsDecorated(filter == kFastSearchFavorites);
  if (filter == kFastSearchFavorites) {
    FillFavoritesTree(trvFastSearch, nullptr, -1);
    trvFastSearch->expandAll();
    return;
  }
  if (filter == kFastSearchLastPlayed) return FillLastPlayedTree(nullptr);
  for (const FastSearchEntry& e : FastSearchGames(filter)) AddGameNode(e.name, e.number, e.family);
}

void TfrmFastSearch::FillLastPlayedTree(const StringList* list) {
  if (Filter() != kFastSearchLastPlayed) return;
  const std::vector<FastSearchEntry> rows = LastPlayedEntries(list);
  for (const FastSearchEntry& row : rows) {
    const QString text = platform::FromAnsi(row.name);
    bool present = false;
    int at = -1;
    for (int i = 0; i < trvFastSearch->topLevelItemCount(); ++i) {
      const QString nodeText = trvFastSearch->topLevelItem(i)->text(0);
      if (nodeText == text) present = true;
      if (at < 0 && QString::compare(nodeText, text, Qt::CaseSensitive) > 0) at = i;
    }
    if (!present) AddGameNode(row.name, row.number, row.family, at);
  }
  // A game that left the list leaves the tree.
  for (int i = trvFastSearch->topLevelItemCount() - 1; i >= 0; --i) {
    const std::string text = platform::ToAnsi(trvFastSearch->topLevelItem(i)->text(0));
    const bool listed = std::any_of(rows.begin(), rows.end(), [&](const FastSearchEntry& r) { return r.name == text; });
    if (!listed) delete trvFastSearch->takeTopLevelItem(i);
  }
  trvFastSearch->viewport()->update();
}

void TfrmFastSearch::RemoveNodeNamed(const std::string& name) {
  const QString text = platform::FromAnsi(name);
  for (int i = 0; i < trvFastSearch->topLevelItemCount(); ++i)
    if (trvFastSearch->topLevelItem(i)->text(0) == text) {
      delete trvFastSearch->takeTopLevelItem(i);
      return;
    }
}

void TfrmFastSearch::trvFastSearchClick() {
  QTreeWidgetItem* node = trvFastSearch->currentItem();
  const int game = node ? FavoriteNodeCode(node) : -1;
  // A favourite that names a game no longer in the catalogue is no game.
  if (game < 0 || MainGame().GetGameNameByNumber(game).empty()) {
    ShowInfo("Open a game");
    trvFastSearch->setFocus();
    return;
  }
  if (!Pinned()) {
    hide();
    RepaintMainWindows();
  }
  const bool started = Hooks().startGame && Hooks().startGame(game, platform::ToAnsi(node->text(0)));
  if (!started && !Pinned()) show();
}

void TfrmFastSearch::MoveToDefaultPosition() {
  if (Hooks().defaultPosition) move(Hooks().defaultPosition());
}

void TfrmFastSearch::LoadFastSearchBounds() {
  const platform::IniFile cfg(kCfgPath);
  // The position is the frame's, as hiding writes it; a window whose frame
  // is read back as its inner place would creep on each save.
  resize(std::max(kSmallestSide, ReadSettingInteger(cfg, cfg_key::kFastSearchWidth, width())),
         std::max(kSmallestSide, ReadSettingInteger(cfg, cfg_key::kFastSearchHeight, height())));
  const QPoint place(ReadSettingInteger(cfg, cfg_key::kFastSearchLeft, x()),
                     ReadSettingInteger(cfg, cfg_key::kFastSearchTop, y()));
  // A place off every screen is not kept: the frame's keeper would put the
  // window back there after the showing has moved it to its default place.
  if (OnAScreen(place)) PlaceFrameAt(*this, place);
}

// The place is given before the window is shown: on its first showing the
// window system does not know the frame yet, and a place given then would be
// taken as the place of the inside, a caption lower than the frame's place
// that hiding stores (the window would creep up at every start).
void TfrmFastSearch::setVisible(bool visible) {
  if (visible && !isVisible()) {
    if (firstShow_) {
      firstShow_ = false;
      MoveToDefaultPosition();
      if (Pinned()) LoadFastSearchBounds();
    } else if (!Pinned()) {
      MoveToDefaultPosition();
    }
    if (!OnAScreen(pos())) MoveToDefaultPosition();
  }
  QWidget::setVisible(visible);
}

void TfrmFastSearch::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (trvFastSearch->topLevelItemCount() == 0) FillFastSearchTree();
}

void TfrmFastSearch::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TfrmFastSearch::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  platform::IniFile cfg(kCfgPath);
  WriteSettingInteger(cfg, cfg_key::kFastSearchType, Filter());
  WriteSettingInteger(cfg, cfg_key::kFastSearchPinned, Pinned() ? 1 : 0);
  WriteSettingInteger(cfg, cfg_key::kFastSearchLeft, x());
  WriteSettingInteger(cfg, cfg_key::kFastSearchTop, y());
  WriteSettingInteger(cfg, cfg_key::kFastSearchWidth, width());
  WriteSettingInteger(cfg, cfg_key::kFastSearchHeight, height());
}

TfrmFastSearch* frmFastSearch() { return Instance(); }

TfrmFastSearch* CreateFastSearch(QWidget* owner) {
  FreeFastSearch();
  Instance() = new TfrmFastSearch(owner);
  RegisterMainWindow(MainWindowRole::FastSearch, Instance());
  return Instance();
}

void FreeFastSearch() {
  if (!Instance()) return;
  TfrmFastSearch* form = Instance();
  Instance() = nullptr;
  RegisterMainWindow(MainWindowRole::FastSearch, nullptr);
  delete form;
}

void RefreshFastSearch() {
  TfrmFastSearch* old = frmFastSearch();
  if (!old) return;
  WaitCursor wait;
  QWidget* owner = old->parentWidget();
  old->hide();
  RepaintMainWindows();
  // The old window goes once its own menu, which may have asked for the
  // refresh, has returned.
  Instance() = nullptr;
  old->deleteLater();
  TfrmFastSearch* fresh = CreateFastSearch(owner);
  fresh->LoadFastSearchBounds();
  fresh->show();
}

bool FastSearchShows(int filter) { return frmFastSearch() && Filter() == filter; }
