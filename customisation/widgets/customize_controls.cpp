/*
 * Makes named widgets for the dialog's pages and handles trees whose entries carry an integer code
 * beside their caption. Entries are added under folders that FolderAt finds or creates, found
 * again by code and, if wanted, caption with FindEntry, and selected with SelectEntry. Code 0 is
 * shared by plain folders and by "no entry", so callers can test CodeOf without a null check. A
 * tree selected while hidden gets an event filter that scrolls to the current entry at each later
 * show.
 */
#include "customisation/widgets/customize_controls.h"

#include <QBitmap>
#include <QEvent>
#include <QVBoxLayout>
#include <functional>

#include "engine/main_window_ui.h"
#include "foundation/cfg_record.h"
#include "foundation/resource_module.h"

namespace customize_controls {

namespace {

// Scrolls a tree to its selected entry each time it is shown. A tree out of
// sight (a page not yet turned to, a dialog not yet shown) has no room to
// scroll in: scrolled then, its scroll bar stays at the top while the list
// is moved, and the wheel and the arrows do nothing until the bar is dragged.
constexpr const char* kScrollsWhenShown = "scrollsToSelectionWhenShown";

class ScrollToSelectionWhenShown : public QObject {
 public:
  // The tree is the filter's parent and deletes it, so nobody else has to keep or free it.
  explicit ScrollToSelectionWhenShown(QTreeWidget* tree) : QObject(tree) { tree->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      // The cast holds because the constructor installs the filter on a QTreeWidget and on nothing
      // else.
      auto* tree = static_cast<QTreeWidget*>(watched);
      if (QTreeWidgetItem* item = tree->currentItem()) tree->scrollToItem(item);
    }
    // The event is only observed; the tree still handles its own show.
    return false;
  }
};

}  // namespace

void ShowDialogHelp(int context) {
  GetMainWindowUi().ShowHelpContext(GetCfgField(cfg_field::kProgramFolder) + "quillbay.hlp", "proc", context);
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

QHBoxLayout* MakeOkCancelRow(QWidget* parent, QPushButton*& ok, QPushButton*& cancel, const char* cancelName) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  ok = MakeButton(parent, "btnOK", "OK");
  cancel = MakeButton(parent, cancelName, "Cancel");
  ok->setDefault(true);
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

QGroupBox* MakeGroup(QWidget* parent, const char* caption) { return new QGroupBox(QString::fromLatin1(caption), parent); }

QGroupBox* MakeColumnGroup(QWidget* parent, const char* caption, std::initializer_list<QWidget*> rows) {
  QGroupBox* group = MakeGroup(parent, caption);
  auto* layout = new QVBoxLayout(group);
  for (QWidget* row : rows) layout->addWidget(row);
  layout->addStretch(1);
  return group;
}

QTreeWidget* MakeTree(QWidget* parent, const char* name) {
  auto* tree = new QTreeWidget(parent);
  tree->setObjectName(QString::fromLatin1(name));
  tree->setHeaderHidden(true);
  tree->setColumnCount(1);
  return tree;
}

QIcon TreeIcon(std::string_view name) {
  QImage bitmap;
  if (!LoadResourceBitmap(bitmap, name)) return {};
  QPixmap pixmap = QPixmap::fromImage(bitmap);
  // Only pixels of exactly this maroon become transparent; a slightly different shade would stay
  // visible as a fringe.
  pixmap.setMask(QBitmap::fromImage(bitmap.createMaskFromColor(qRgb(128, 0, 0), Qt::MaskInColor)));
  return QIcon(pixmap);
}

int CodeOf(const QTreeWidgetItem* item) { return item ? item->data(0, kCodeRole).toInt() : 0; }

QTreeWidgetItem* AddEntry(QTreeWidgetItem* parent, const QString& caption, int code) {
  auto* item = new QTreeWidgetItem(parent, QStringList(caption));
  item->setData(0, kCodeRole, code);
  return item;
}

QTreeWidgetItem* FolderAt(QTreeWidget* tree, const QString& path) {
  QTreeWidgetItem* at = tree->invisibleRootItem();
  if (path.isEmpty()) return at;
  for (const QString& part : path.split(QLatin1Char('/'))) {
    QTreeWidgetItem* found = nullptr;
    // The code must be 0 as well as the caption equal, so an item that happens to share a folder's
    // name is not taken for the folder. For "a/b" the first round finds or makes "a" under the
    // root and the second "b" under "a".
    for (int i = 0; i < at->childCount() && !found; ++i)
      if (at->child(i)->text(0) == part && CodeOf(at->child(i)) == 0)
        found = at->child(i);
    if (!found) {
      found = AddEntry(at, part, 0);
      found->setIcon(0, TreeIcon("TREE1"));
    }
    at = found;
  }
  return at;
}

QTreeWidgetItem* FindEntry(QTreeWidget* tree, int code, const QString* text) {
  QTreeWidgetItem* result = nullptr;
  std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
    // Testing `result` here also stops the outer levels once a deeper call has found the entry. A
    // parent is compared before its children.
    for (int i = 0; i < item->childCount() && !result; ++i) {
      QTreeWidgetItem* child = item->child(i);
      if (CodeOf(child) == code && (!text || child->text(0).compare(*text, Qt::CaseInsensitive) == 0)) {
        result = child;
        return;
      }
      walk(child);
    }
  };
  walk(tree->invisibleRootItem());
  return result;
}

void SelectEntry(QTreeWidget* tree, QTreeWidgetItem* item) {
  if (!item) {
    tree->setCurrentItem(nullptr);
    tree->clearSelection();
    return;
  }
  // Sends currentItemChanged when the entry differs from the current one, so a page's handler may
  // run before this returns.
  tree->setCurrentItem(item);
  if (tree->isVisible()) {
    tree->scrollToItem(item);
  } else if (!tree->property(kScrollsWhenShown).toBool()) {
    // The property marks a tree that already has its filter, so repeated selections while hidden
    // do not add more.
    tree->setProperty(kScrollsWhenShown, true);
    new ScrollToSelectionWhenShown(tree);
  }
}

}  // namespace customize_controls
