// The player's own card sets, backs and backgrounds on their pages: the
// "Customized" folders, and adding and deleting from the pop-up menus, the
// add buttons, a double click on the folder and the Delete key.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>

#include "customisation/custom_backgrounds.h"
#include "customisation/widgets/customize_controls.h"
#include "customisation/widgets/customize_form.h"
#include "foundation/cfg_record.h"
#include "platform/ansi_text.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "view/card_images.h"

using namespace customize;
using namespace customize_controls;

namespace {

constexpr const char* kPlaceholder = "(Double click to customize)";
constexpr const char* kCustomized = "Customized";
constexpr const char* kNotAvailable = "Not available yet";
constexpr const char* kPictureFilter =
    "All image files (*.jpg *.jpeg *.png *.bmp);;Bitmaps (*.bmp);;JPG files (*.jpg *.jpeg);;PNG files (*.png)";

// Opens the file anew at each call, so a list read after a change is taken from the file and not
// from an older object.
platform::IniFile ConfigFile() { return platform::IniFile(CfgFilePath()); }

// The "Customized" folder, first in its tree, with the player's items or
// the placeholder.
void FillCustomizedFolder(QTreeWidget* tree, const QStringList& items) {
  // Found by its code, not its caption. An existing folder is kept and only its contents are
  // replaced.
  QTreeWidgetItem* folder = FindEntry(tree, kCustomizedFolderCode);
  if (!folder) {
    folder = new QTreeWidgetItem(QStringList(QString::fromLatin1(kCustomized)));
    folder->setData(0, kCodeRole, kCustomizedFolderCode);
    folder->setIcon(0, TreeIcon("TREE1"));
    tree->insertTopLevelItem(0, folder);
  }
  // Every pointer to an old entry is dead after this. Code that refills the folder must copy the
  // names it needs first and look the entries up again.
  qDeleteAll(folder->takeChildren());
  for (const QString& item : items) AddEntry(folder, item, kCustomItemCode);
  // The placeholder has a code of its own, so searches for the player's items pass over it and
  // DeleteCustomItem ignores it, while a double click on it starts adding.
  if (items.isEmpty()) AddEntry(folder, QString::fromLatin1(kPlaceholder), kPlaceholderCode);
}

// The player's files of one kind in the folder of `sample` (a path of such a
// file), named without their extension.
QStringList CustomFiles(const std::string& samplePath, const QString& extension) {
  const QDir folder = QFileInfo(platform::ResolvePath(samplePath)).dir();
  QStringList names;
  for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Name))
    if (file.fileName().right(4).toLower() == extension) {
      // Cuts the same four characters that were compared, so "Mine.BMP" becomes "Mine". The
      // extension passed in has to be four characters long, dot included, and in lower case, or
      // nothing matches.
      QString name = file.fileName().left(file.fileName().size() - 4);
      while (name.endsWith(QLatin1Char(' '))) name.chop(1);
      names << name;
    }
  return names;
}

QStringList CustomBackgroundNames() {
  QStringList names;
  for (const std::string& text : ReadCustomBackgrounds(ConfigFile())) names << platform::FromAnsi(text);
  return names;
}


bool AskToDelete(const char* what) {
  // Every answer but Yes keeps the item.
  return platform::ShowMessageBox({std::string("Are you sure you want to delete this ") + what + "?", "",
                                   platform::MsgIcon::Warning, platform::MsgButtons::YesNo,
                                   platform::kResultNo}) == platform::kResultYes;
}

// Selects the first of the player's items, when there is one.
void SelectFirstCustomItem(QTreeWidget* tree) {
  if (QTreeWidgetItem* first = FindEntry(tree, kCustomItemCode)) SelectEntry(tree, first);
}

// The dialog opens in the folder asked for, or in the home folder when that
// one is missing (given a missing folder, the dialog would offer its last
// name, "Documents", as the file name).
QString DesktopPictureChooser(QWidget* owner, const QString& folder) {
  QFileDialog dialog(owner, QString(), QString(), QString::fromLatin1(kPictureFilter));
  dialog.setObjectName(QStringLiteral("OpenPictureDialog1"));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setDirectory(QFileInfo(folder).isDir() ? folder : QDir::homePath());
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace

// Returns a reference to one function object for the whole program, so another chooser can be
// assigned in place of the dialog. An empty result means that nothing was picked.
std::function<QString(QWidget*, const QString&)>& TfrmCustomize::PictureChooser() {
  static std::function<QString(QWidget*, const QString&)> chooser = DesktopPictureChooser;
  return chooser;
}

// Empty until one is assigned. That has to happen before BuildCustomItemMenus, which looks at it
// once to decide whether adding is enabled.
std::function<bool(QWidget*)>& TfrmCustomize::CardSetAdder() {
  static std::function<bool(QWidget*)> adder;
  return adder;
}

// Also empty at first, under the same rule as CardSetAdder. It returns true when a back was saved
// and gives its name, which AddCustomItem uses to select the new entry.
std::function<bool(QWidget*, std::string&)>& TfrmCustomize::DeckEditor() {
  static std::function<bool(QWidget*, std::string&)> editor;
  return editor;
}

void TfrmCustomize::RefillCustomizedFolder(QTreeWidget* tree) {
  // The "x" stands for any file name: CustomFiles uses only the folder part of the path.
  if (tree == trvCards) FillCustomizedFolder(tree, CustomFiles(CustomCardSetPath("x"), QStringLiteral(".crs")));
  if (tree == trvDecks) FillCustomizedFolder(tree, CustomFiles(CustomCardBackPath("x"), QStringLiteral(".bmp")));
  if (tree == trvBackGround) FillCustomizedFolder(tree, CustomBackgroundNames());
  if (QTreeWidgetItem* folder = FindEntry(tree, kCustomizedFolderCode)) folder->setExpanded(true);
}

void TfrmCustomize::BuildCustomItemMenus() {
  struct MenuSpec {
    QMenu** menu;
    const char* name;
    QTreeWidget* tree;
    QPushButton* addButton;
    const char* addCaption;
    const char* deleteCaption;
    bool canAdd;
  };
  // One row for each tree, so that the three pages get the same menu, button, double click and key
  // handling from the loop below.
  const MenuSpec specs[] = {
      {&mnuCardsSet, "mnuCardsSet", trvCards, btnCustomizedCardsSet, "Add a customized Cards Set...",
       "Delete a customized Cards Set", static_cast<bool>(CardSetAdder())},
      {&mnuDeck, "mnuDeck", trvDecks, btnCustomizedDecks, "Add a customized deck...", "Delete a customized deck",
       static_cast<bool>(DeckEditor())},
      {&mnuBackground, "mnuBackground", trvBackGround, btnCustomizedBackgounds, "Add a customized background...",
       "Delete a customized background", true},
  };
  for (const MenuSpec& m : specs) {
    // The lambdas outlive this method, so they capture the tree pointer by value and not `m`,
    // which refers to an array that is gone by then.
    QTreeWidget* tree = m.tree;
    *m.menu = new QMenu(this);
    (*m.menu)->setObjectName(QString::fromLatin1(m.name));
    QAction* add = (*m.menu)->addAction(QString::fromLatin1(m.addCaption), this, [this, tree] { AddCustomItem(tree); });
    (*m.menu)->addAction(QString::fromLatin1(m.deleteCaption), this, [this, tree] { DeleteCustomItem(tree); });
    add->setEnabled(m.canAdd);
    m.addButton->setEnabled(m.canAdd);
    m.addButton->setToolTip(m.canAdd ? QStringLiteral("Add a customized background")
                                     : QStringLiteral("Add a customized background: ") + kNotAvailable);
    connect(m.addButton, &QPushButton::clicked, this, [this, tree] { AddCustomItem(tree); });
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QTreeWidget::customContextMenuRequested, this,
            [tree, menu = *m.menu](const QPoint& at) { menu->popup(tree->viewport()->mapToGlobal(at)); });
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this, tree](QTreeWidgetItem* item) {
      // A double click on one of the player's items or on a built-in entry does nothing here.
      const int code = CodeOf(item);
      if (code == kCustomizedFolderCode || code == kPlaceholderCode) AddCustomItem(tree);
    });
    // Sends the tree's key presses through eventFilter, where Delete is caught.
    tree->installEventFilter(this);
  }
}

bool TfrmCustomize::eventFilter(QObject* watched, QEvent* e) {
  auto* tree = qobject_cast<QTreeWidget*>(watched);
  if (tree && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete &&
      (tree == trvCards || tree == trvDecks || tree == trvBackGround)) {
    DeleteCustomItem(tree);
    // Delete is consumed even when the current entry cannot be deleted, so the tree never sees it.
    return true;
  }
  return C_TAdvancedForm::eventFilter(watched, e);
}

void TfrmCustomize::AddCustomItem(QTreeWidget* tree) {
  if (tree == trvBackGround) {
    // Opens where the last picture was picked in this dialog, or in the program's folder the first
    // time.
    const QString folder = lastPictureFolder_.isEmpty() ? platform::ProgramFolder() : lastPictureFolder_;
    const QString path = PictureChooser()(this, folder);
    if (path.isEmpty()) return;
    lastPictureFolder_ = QFileInfo(path).absolutePath();
    // This one text is written to the configuration, becomes the caption after the refill, and is
    // the key by which the new entry is found and selected.
    const std::string text = FormatBackgroundName(platform::ToAnsi(QDir::toNativeSeparators(path)));
    platform::IniFile cfg = ConfigFile();
    if (!AddCustomBackground(cfg, text)) {
      platform::ShowErrorBox("The background could not be added to the configuration file.");
      return;
    }
    RefillCustomizedFolder(tree);
    const QString shown = platform::FromAnsi(text);
    SelectEntry(tree, FindEntry(tree, kCustomItemCode, &shown));
    return;
  }
  if (tree == trvCards && CardSetAdder()) {
    // The folder for card sets may not exist before the first set is added, so it is made before
    // the adder runs.
    QDir().mkpath(QFileInfo(platform::ResolvePath(CustomCardSetPath("x"))).absolutePath());
    CardSetAdder()(this);
    return;
  }
  std::string saved;
  // The editor is tested before it is called because calling an empty std::function throws. A
  // cancelled editor leaves the tree and its selection unchanged.
  if (tree == trvDecks && DeckEditor() && DeckEditor()(this, saved)) {
    RefillCustomizedFolder(tree);
    const QString name = platform::FromAnsi(saved);
    SelectEntry(tree, FindEntry(tree, kCustomItemCode, &name));
  }
}

void TfrmCustomize::DeleteCustomItem(QTreeWidget* tree) {
  QTreeWidgetItem* item = tree->currentItem();
  // Folders, the placeholder, built-in entries and an empty selection all stop here, as their
  // codes differ.
  if (CodeOf(item) != kCustomItemCode) return;
  // A copy, because the refill further down destroys `item`.
  const std::string name = platform::ToAnsi(item->text(0));
  if (tree == trvBackGround) {
    if (!AskToDelete("background")) return;
    platform::IniFile cfg = ConfigFile();
    if (!DeleteCustomBackground(cfg, name)) {
      platform::ShowErrorBox("The background could not be removed from the configuration file.");
      return;
    }
  } else {
    const bool cards = tree == trvCards;
    if (!AskToDelete(cards ? "cards set" : "deck")) return;
    const QString file = platform::ResolvePath(cards ? CustomCardSetPath(name) : CustomCardBackPath(name));
    // A file that is already gone counts as deleted, so a stale entry can still be cleared from
    // the tree. If removal fails, the method ends with the tree and the settings unchanged.
    if (QFile::exists(file) && !QFile::remove(file)) {
      platform::ShowErrorBox("The file could not be deleted:\n" + platform::ToAnsi(file));
      return;
    }
  }
  const CustomItemKind kind = tree == trvCards    ? CustomItemKind::CardSet
                              : tree == trvDecks ? CustomItemKind::CardBack
                                                 : CustomItemKind::Background;
  // Comes after the deletion has succeeded and before SelectStoredEntry may read the stored
  // choices back.
  session_->ReplaceDeletedItem(kind, name);
  // Forgets the name only if it is the deleted set, so that the card sample does not look for its
  // file again.
  if (kind == CustomItemKind::CardSet && shownCustomSet_ == name) shownCustomSet_.clear();
  RefillCustomizedFolder(tree);
  // The sample never goes on showing what was deleted.
  if (FindEntry(tree, kCustomItemCode))
    SelectFirstCustomItem(tree);
  else
    SelectStoredEntry(tree);
}
