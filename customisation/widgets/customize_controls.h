#pragma once
// Small builders the customise dialog's pages share: named controls and the
// trees whose entries carry a code.
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTreeWidget>
#include <string_view>

namespace customize_controls {

// The role of a tree entry's code.
inline constexpr int kCodeRole = Qt::UserRole + 1;

template <typename Control>
Control* Named(Control* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, const char* caption);
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption);
// A row that ends with "OK" (the default button) and "Cancel", named
// "btnOK" and `cancelName`; anything added before the stretch goes left.
QHBoxLayout* MakeOkCancelRow(QWidget* parent, QPushButton*& ok, QPushButton*& cancel, const char* cancelName);
QGroupBox* MakeGroup(QWidget* parent, const char* caption);
// A group of controls one under the other.
QGroupBox* MakeColumnGroup(QWidget* parent, const char* caption, std::initializer_list<QWidget*> rows);
QTreeWidget* MakeTree(QWidget* parent, const char* name);

// A bitmap of the resource library drawn on the tree's transparent colour
// (maroon, 0x80) as an icon; empty when the library lacks it.
QIcon TreeIcon(std::string_view name);

// The help file's topic of a dialog.
void ShowDialogHelp(int context);

int CodeOf(const QTreeWidgetItem* item);
// The folder at a path "a/b" (made when missing, code 0), or the root.
QTreeWidgetItem* FolderAt(QTreeWidget* tree, const QString& path);
QTreeWidgetItem* AddEntry(QTreeWidgetItem* parent, const QString& caption, int code);
// The first entry in tree order with the code (and, when given, the text,
// compared without regard to case); null when none.
QTreeWidgetItem* FindEntry(QTreeWidget* tree, int code, const QString* text = nullptr);
// Selects the entry (none: clears the selection).
void SelectEntry(QTreeWidget* tree, QTreeWidgetItem* item);

}  // namespace customize_controls
