/*
 * Shows the built-in and user series in a tree and starts, edits, deletes or shows the hi-scores
 * of the selected one. Every node carries a number, its state, that tells a series from a folder
 * or the entry for adding one; handlers read the state of the current node and work from it alone.
 * Changing the selection updates the buttons and the game list. After an edit or a deletion the
 * user nodes are built anew and a node is selected again by number. The last series started and
 * the random order setting are kept in the configuration file between runs.
 */
#include "records/widgets/series_manager_form.h"

#include <QBitmap>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "foundation/resource_module.h"
#include "platform/ansi_text.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "records/series_definitions.h"
#include "records/statistics_values.h"
#include "records/widgets/form_parts.h"
#include "records/widgets/players_form.h"
#include "records/widgets/series_editor_form.h"

namespace {

using records_forms::HourglassCursor;
using records_forms::NamedButton;
using records_forms::NamedLabel;

// Holds a node's state. A value above 0 is taken as a series number; the folders and the adding
// entry use the series_node values.
constexpr int kStateRole = Qt::UserRole;

// The series last played: none yet.
constexpr int kNoSeriesPlayed = 0;


// The tree's pictures, as the resource library names them.
constexpr const char* kFolderClosed = "TREE1";
constexpr const char* kFolderOpen = "TREE2";
constexpr const char* kSeriesPicture = "TREE4";
constexpr const char* kCustomizedClosed = "C_TREE1";
constexpr const char* kCustomizedOpen = "C_TREE2";
constexpr const char* kAddNewPicture = "N_TREE5";

// A picture that cannot be loaded gives an empty icon, so its node still appears, with text only.
QIcon TreePicture(const char* name) {
  QImage bitmap;
  if (!LoadResourceBitmap(bitmap, name)) return {};
  QPixmap pixmap = QPixmap::fromImage(bitmap);
  // Maroon is the pictures' transparent colour.
  pixmap.setMask(QBitmap::fromImage(bitmap.createMaskFromColor(qRgb(128, 0, 0), Qt::MaskInColor)));
  return QIcon(pixmap);
}

// A parent takes the new node as its last child and owns it. With a null parent the node belongs
// to no tree until the caller adds it as a top-level item.
QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const std::string& text, int state, const char* picture) {
  auto* node = new QTreeWidgetItem(parent, QStringList(platform::FromAnsi(text)));
  node->setData(0, kStateRole, state);
  node->setIcon(0, TreePicture(picture));
  return node;
}

// A folder shows its open picture while expanded.
void FollowExpansion(QTreeWidgetItem* folder) {
  // The customized folder has its own pair of pictures, so the state decides the pair and the
  // expansion the picture within it.
  const bool customized = TfrmSeriesManager::NodeState(folder) == series_node::kCustomizedFolder;
  const char* picture = folder->isExpanded() ? (customized ? kCustomizedOpen : kFolderOpen)
                                             : (customized ? kCustomizedClosed : kFolderClosed);
  folder->setIcon(0, TreePicture(picture));
}

void InformManager(const std::string& text) {
  platform::MessageRequest request;
  request.text = text;
  platform::ShowMessageBox(request);
}

// Stands in when the caller supplies no runner of its own; EditSeries can then call runEditor
// without a test.
void RunEditorModally(TfrmSeriesAdd& editor) { editor.exec(); }

}  // namespace

// Builds the window and the tree, then restores the stored player, order and series. The signals
// for the selection are connected last, so the steps before them do not set off handlers.
TfrmSeriesManager::TfrmSeriesManager(SeriesManagerActions actions, QWidget* owner)
    : C_TAdvancedForm(owner), actions_(std::move(actions)) {
  const HourglassCursor hourglass;
  if (!actions_.runEditor) actions_.runEditor = RunEditorModally;
  setObjectName(QStringLiteral("frmSeriesManager"));
  setWindowTitle(QStringLiteral("Series manager"));
  setModal(true);

  trvSeries = new QTreeWidget(this);
  trvSeries->setObjectName(QStringLiteral("trvSeries"));
  trvSeries->setHeaderHidden(true);
  trvSeries->setColumnCount(1);
  trvSeries->setMinimumSize(240, 300);
  lblGames = NamedLabel(this, "lblGames", "Games:");
  memGames = new QPlainTextEdit(this);
  memGames->setObjectName(QStringLiteral("memGames"));
  memGames->setReadOnly(true);
  memGames->setMinimumWidth(200);
  lblPlayers = NamedLabel(this, "lblPlayers", "Pla&yer:");
  cboPlayers = new QComboBox(this);
  cboPlayers->setObjectName(QStringLiteral("cboPlayers"));
  lblPlayers->setBuddy(cboPlayers);
  chkRandom = new QCheckBox(QStringLiteral("&Random sequence"), this);
  chkRandom->setObjectName(QStringLiteral("chkRandom"));
  btnPlay = NamedButton(this, "btnPlay", "&Play");
  btnPlay->setDefault(true);
  btnStatistics = NamedButton(this, "btnStatistics", "Hi-Scores");
  btnNew = NamedButton(this, "btnNew", "");
  btnEdit = NamedButton(this, "btnEdit", "");
  btnDelete = NamedButton(this, "btnDelete", "");
  // These three buttons have no caption, so the icon and the tooltip set below are all that names
  // them.
  const std::pair<QPushButton*, QStyle::StandardPixmap> glyphs[] = {
      {btnNew, QStyle::SP_FileIcon}, {btnEdit, QStyle::SP_FileDialogDetailedView}, {btnDelete, QStyle::SP_TrashIcon}};
  for (const auto& [button, glyph] : glyphs) {
    button->setIcon(style()->standardIcon(glyph));
    button->setFixedWidth(36);
  }
  btnNew->setToolTip(QStringLiteral("New Series"));
  btnEdit->setToolTip(QStringLiteral("Edit Series"));
  btnDelete->setToolTip(QStringLiteral("Delete Series"));
  btnCancel = NamedButton(this, "btnCancel", "Close");
  btnAiuto = NamedButton(this, "btnAiuto", "&Help");

  auto* editing = new QHBoxLayout;
  for (QPushButton* b : {btnNew, btnEdit, btnDelete}) editing->addWidget(b);
  editing->addStretch();
  auto* player = new QHBoxLayout;
  player->addWidget(lblPlayers);
  player->addWidget(cboPlayers, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(lblGames);
  right->addWidget(memGames, 1);
  right->addLayout(player);
  right->addWidget(chkRandom);
  auto* top = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(trvSeries, 1);
  left->addLayout(editing);
  top->addLayout(left, 1);
  top->addLayout(right, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {btnPlay, btnStatistics, btnCancel, btnAiuto}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);

  // The customized folder first, then every built-in series by name.
  auto* customized = AddNode(nullptr, "Customized", series_node::kCustomizedFolder, kCustomizedClosed);
  auto* all = AddNode(nullptr, "All series (alphabetically)", series_node::kAllSeriesFolder, kFolderClosed);
  trvSeries->addTopLevelItem(customized);
  trvSeries->addTopLevelItem(all);
  std::vector<int> builtIn;
  for (int series = kFirstBuiltInSeries; series <= kLastBuiltInSeries; ++series) builtIn.push_back(series);
  // Compares in lower case so capitals do not affect the order. The sort is stable, so series with
  // equal names stay in number order.
  std::stable_sort(builtIn.begin(), builtIn.end(),
                   [](int a, int b) { return LowerCase(GetSeriesName(a)) < LowerCase(GetSeriesName(b)); });
  for (const int series : builtIn) AddNode(all, GetSeriesName(series), series, kSeriesPicture);
  all->setExpanded(true);
  // Called by hand because itemExpanded is not connected yet; without it the open folder would
  // show its closed picture.
  FollowExpansion(all);
  connect(trvSeries, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* folder) { FollowExpansion(folder); });
  connect(trvSeries, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* folder) { FollowExpansion(folder); });

  FillPlayersList(cboPlayers);
  // Trailing blanks are cut from the stored name, or it would not match the list entry. A player
  // who is not listed gives index -1, which leaves the box without a selection.
  cboPlayers->setCurrentIndex(cboPlayers->findText(platform::FromAnsi(TrimRightBlanks(GetCfgField(cfg_field::kPlayer)))));

  // Has to come before SelectLastPlayedSeries, which can only find a user series whose node
  // exists.
  FillUserSeriesNodes();
  chkRandom->setChecked(ReadSettingFlag(platform::IniFile(CfgFilePath()), cfg_key::kSeriesRandomOrder));
  SelectLastPlayedSeries();
  // The selection was made before its signal is connected, so the buttons and the game list are
  // brought up to date here.
  trvSeriesChange();

  connect(trvSeries, &QTreeWidget::currentItemChanged, this, [this] { trvSeriesChange(); });
  // Reaches every kind of node: a folder does nothing more than expand or collapse, and the adding
  // entry opens the editor.
  connect(trvSeries, &QTreeWidget::itemDoubleClicked, this, [this] { PlaySelectedSeries(); });
  connect(btnPlay, &QPushButton::clicked, this, &TfrmSeriesManager::PlaySelectedSeries);
  connect(btnNew, &QPushButton::clicked, this, [this] { EditSeries(true); });
  connect(btnEdit, &QPushButton::clicked, this, [this] { EditSeries(false); });
  connect(btnDelete, &QPushButton::clicked, this, &TfrmSeriesManager::btnDeleteClick);
  connect(btnStatistics, &QPushButton::clicked, this, &TfrmSeriesManager::btnStatisticsClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnAiuto, &QPushButton::clicked, this, [this] {
    if (actions_.showHelp) actions_.showHelp(kSeriesManagerHelpContext);
  });
}

// A null node counts as state 0, so callers can pass the current item without a test and find no
// series.
int TfrmSeriesManager::NodeState(const QTreeWidgetItem* node) {
  return node != nullptr ? node->data(0, kStateRole).toInt() : 0;
}

QTreeWidgetItem* TfrmSeriesManager::SelectedNode() const { return trvSeries->currentItem(); }

// Walks the whole tree from the top, children included and collapsed folders too, and returns the
// first match or null.
QTreeWidgetItem* TfrmSeriesManager::NodeWithState(int state) const {
  for (QTreeWidgetItemIterator it(trvSeries); *it; ++it) {
    if (NodeState(*it) == state) return *it;
  }
  return nullptr;
}

// Looks for the stored series only under the stored folder. If it is no longer there, for example
// after a deletion, the function ends without setting a selection.
void TfrmSeriesManager::SelectLastPlayedSeries() {
  const platform::IniFile cfg(CfgFilePath());
  const int series = ReadSettingInteger(cfg, cfg_key::kLastSeries, kNoSeriesPlayed);
  const int folderState = ReadSettingInteger(cfg, cfg_key::kLastSeriesFolder, series_node::kAllSeriesFolder);
  // Before any series has been played the customized folder is selected.
  if (series == kNoSeriesPlayed) {
    trvSeries->setCurrentItem(trvSeries->topLevelItem(0));
    return;
  }
  for (int i = 0; i < trvSeries->topLevelItemCount(); ++i) {
    QTreeWidgetItem* folder = trvSeries->topLevelItem(i);
    if (NodeState(folder) != folderState) continue;
    for (int k = 0; k < folder->childCount(); ++k) {
      if (NodeState(folder->child(k)) != series) continue;
      folder->setExpanded(true);
      trvSeries->setCurrentItem(folder->child(k));
      trvSeries->scrollToItem(folder->child(k));
      return;
    }
  }
}

// Replaces all the nodes of the customized folder, so pointers to its old children are dead
// afterwards. Callers keep the series number across this call and find the node again with
// SelectSeriesNode.
void TfrmSeriesManager::FillUserSeriesNodes() {
  QTreeWidgetItem* customized = NodeWithState(series_node::kCustomizedFolder);
  if (customized == nullptr) return;
  // takeChildren passes ownership to the caller, so each node has to be deleted here.
  for (QTreeWidgetItem* child : customized->takeChildren()) delete child;
  StringList numbers;
  StringList names;
  ListUserSeries(numbers, names);
  // The two lists run in parallel, number and name at the same index. A number that cannot be read
  // becomes -1, which trvSeriesChange treats as not playable.
  for (size_t i = 0; i < numbers.size(); ++i) AddNode(customized, names[i], StrToIntDef(numbers[i], -1), kSeriesPicture);
  // Without user series the folder still gets one child, which opens the editor when it is
  // double-clicked.
  if (numbers.empty()) AddNode(customized, "(Add a new Series)", series_node::kAddNewSeries, kAddNewPicture);
}

// A number no longer in the tree, such as that of a series just deleted, falls back to the first
// folder.
void TfrmSeriesManager::SelectSeriesNode(int series) {
  QTreeWidgetItem* node = NodeWithState(series);
  if (node == nullptr) node = trvSeries->topLevelItem(0);
  if (node != nullptr && node->parent() != nullptr) node->parent()->setExpanded(true);
  trvSeries->setCurrentItem(node);
  if (node != nullptr) trvSeries->scrollToItem(node);
  // Qt signals only a change of the current item, so selecting the one already current would leave
  // the buttons and the games as they were. The direct call covers that case.
  trvSeriesChange();
}

// Playing and hi-scores are open to any series, editing and deleting only to user series. The game
// list is emptied before the test, so a folder shows no games left over from the series selected
// before.
void TfrmSeriesManager::trvSeriesChange() {
  const HourglassCursor hourglass;
  const int state = NodeState(SelectedNode());
  btnPlay->setEnabled(state > 0);
  btnStatistics->setEnabled(state > 0);
  btnEdit->setEnabled(IsUserSeriesNumber(state));
  btnDelete->setEnabled(IsUserSeriesNumber(state));
  memGames->clear();
  if (state <= 0) return;
  QStringList lines;
  for (const int game : SeriesGameNumbers(state)) {
    // Without a name callback each game still takes up one line, an empty one.
    lines << platform::FromAnsi(actions_.gameName ? actions_.gameName(game) : std::string());
  }
  memGames->setPlainText(lines.join(QLatin1Char('\n')));
}

void TfrmSeriesManager::PlaySelectedSeries() {
  QTreeWidgetItem* node = SelectedNode();
  const int state = NodeState(node);
  if (node == nullptr) return;
  // Tested before the general check on the state, so that the adding entry opens the editor
  // instead of being passed over.
  if (state == series_node::kAddNewSeries) {
    EditSeries(true);
    return;
  }
  if (state <= 0 || !actions_.playSeries) return;
  // The player goes along as the name shown in the box, empty when none is selected.
  const std::string player = platform::ToAnsi(cboPlayers->currentText());
  // The manager stays on screen under the question about the game in
  // progress: hiding a modal dialog would end it, and a declined question
  // leaves the player in the manager anyway.
  switch (actions_.playSeries(state, chkRandom->isChecked(), player)) {
    case SeriesPlayOutcome::kDeclined:
      return;
    case SeriesPlayOutcome::kStopped:
      reject();
      return;
    case SeriesPlayOutcome::kStarted:
      break;
  }
  // Stores the folder along with the series, because SelectLastPlayedSeries searches only the
  // folder whose state was stored. A series started under "All series" is thus found there again
  // next time.
  const int folderState = node->parent() != nullptr ? NodeState(node->parent()) : series_node::kAllSeriesFolder;
  // The three keys share their section: one rewrite of the file.
  platform::IniFile(CfgFilePath())
      .WriteStrings(cfg_key::kPreference, {{std::string(cfg_key::kLastSeries.name), IntToStr(state)},
                                           {std::string(cfg_key::kLastSeriesName.name), platform::ToAnsi(node->text(0))},
                                           {std::string(cfg_key::kLastSeriesFolder.name), IntToStr(folderState)}});
  // Ends in done, which also writes the random order setting.
  accept();
}

// Runs the editor for a new series or for the selected one, then rebuilds the user nodes whatever
// the outcome. The new form ignores the selected node; the other form needs it.
void TfrmSeriesManager::EditSeries(bool isNew) {
  QTreeWidgetItem* node = SelectedNode();
  if (!isNew && node == nullptr) return;
  int series = -1;
  {
    // The inner block destroys the editor before the tree is rebuilt; only the series number
    // leaves it.
    std::unique_ptr<TfrmSeriesAdd> editor;
    {
      // Limited to building and loading the editor, so the hourglass is gone before the user works
      // in it.
      const HourglassCursor hourglass;
      editor = std::make_unique<TfrmSeriesAdd>(actions_.gameNames ? actions_.gameNames()
                                                                  : std::vector<std::pair<std::string, int>>{},
                                               this);
      editor->showHelp = actions_.showHelp;
      if (!isNew) {
        // The name comes from the node's text and the games from the stored definition, both for
        // the same number, so OK overwrites that series.
        editor->EditSeries(NodeState(node), TrimRightBlanks(platform::ToAnsi(node->text(0))),
                           SeriesGameNumbers(NodeState(node)));
      }
    }
    actions_.runEditor(*editor);
    // The number tells the outcome, not a dialog result. After a cancelled edit it is still the
    // one loaded, so the same series is selected again; a cancelled new series gives -1.
    series = editor->SeriesNumber();
  }
  FillUserSeriesNodes();
  SelectSeriesNode(series);
}

void TfrmSeriesManager::btnDeleteClick() {
  QTreeWidgetItem* node = SelectedNode();
  const int series = NodeState(node);
  // The button is enabled for user series only, but the method is tied to the selection at the
  // time of the call and checks again.
  if (node == nullptr || !IsUserSeriesNumber(series)) return;
  // The running series keeps its games and its record until it ends.
  if (actions_.runningSeries && actions_.runningSeries() == series) {
    InformManager("This Series is being played. Quit the Series before you delete it.");
    return;
  }
  platform::MessageRequest request;
  request.text = "Are you sure you want to delete this Series:\n" + platform::ToAnsi(node->text(0));
  request.icon = platform::MsgIcon::Question;
  request.buttons = platform::MsgButtons::YesNo;
  request.defaultResult = platform::kResultYes;
  // Any answer but Yes, closing the box included, leaves the series alone.
  if (platform::ShowMessageBox(request) != platform::kResultYes) return;
  DeleteUserSeries(series);
  FillUserSeriesNodes();
  // With the series gone its number is not found and the customized folder is selected. If it is
  // still listed, it stays selected.
  SelectSeriesNode(series);
}

// Disabled statistics stop here with a message, before the selection is looked at. Otherwise the
// callback gets the series number, or 0 when the node is not a series.
void TfrmSeriesManager::btnStatisticsClick() {
  if (actions_.statisticsDisabled && actions_.statisticsDisabled()) {
    InformManager(kStatisticsDisabledMessage);
    return;
  }
  const int state = NodeState(SelectedNode());
  if (actions_.showHiScores) actions_.showHiScores(state > 0 ? state : 0);
}

void TfrmSeriesManager::showEvent(QShowEvent* e) {
  C_TAdvancedForm::showEvent(e);
  trvSeries->setFocus();
}

// Qt sends accept, reject, Escape and the title bar through here, so the random order box is
// stored however the window is closed, also when no series was started.
void TfrmSeriesManager::done(int result) {
  platform::IniFile cfg(CfgFilePath());
  WriteSettingFlag(cfg, cfg_key::kSeriesRandomOrder, chkRandom->isChecked());
  C_TAdvancedForm::done(result);
}

// Runs the manager until it is closed. The dialog lives on the stack, so the actions only have to
// stay usable during this call.
void ShowSeriesManagerDialog(SeriesManagerActions actions, QWidget* owner) {
  TfrmSeriesManager dialog(std::move(actions), owner);
  dialog.exec();
}
