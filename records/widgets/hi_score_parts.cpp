/*
 * Builds and fills the pieces of a hi-score dialog: the grid, its two pictures, the context menu
 * and the list of names. The functions keep no state of their own; the form holds the widgets and
 * passes them back in. A list and its NumberedNames go together, row i of the one standing for
 * element i of the other, so both must be replaced at the same time.
 */
#include "records/widgets/hi_score_parts.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>
#include <QStyle>

#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "foundation/resource_module.h"
#include "foundation/widgets/sort_grid.h"
#include "platform/ansi_text.h"
#include "records/hi_scores.h"

namespace hi_score_parts {

namespace {

constexpr int kPictureSize = 32;

QLabel* Picture(QWidget* parent, const char* name, QStyle::StandardPixmap pixmap) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setPixmap(parent->style()->standardIcon(pixmap).pixmap(kPictureSize, kPictureSize));
  return label;
}

}  // namespace

TSortGrid* NewHiScoreGrid(QWidget* parent, int columns, const std::vector<int>& widths, const char* alignment) {
  auto* grid = new TSortGrid(parent);
  grid->setObjectName(QStringLiteral("slScores"));
  grid->SetColCount(columns);
  // One row more than there are scores, as the scores start at row 1.
  grid->SetRowCount(kHiScoreEntries + 1);
  grid->m_CellsAlignment = alignment;
  grid->SetColWidths(widths);
  grid->SetRowSelect(true);
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Leaves room for the vertical scroll bar, so that its appearance does not squeeze the columns.
  int gridWidth = grid->frameWidth() * 2 + parent->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (int width : widths) gridWidth += width;
  grid->setMinimumWidth(gridWidth);
  // Twenty scores make 21 rows; the height allows for 22, one row to spare.
  grid->setMinimumHeight(grid->DefaultRowHeight() * (kHiScoreEntries + 2));
  return grid;
}

Pictures NewHiScorePictures(QWidget* parent) {
  Pictures pictures{Picture(parent, "imgScore", QStyle::SP_FileDialogInfoView),
                    Picture(parent, "imgNewScore", QStyle::SP_DialogYesButton)};
  // The form starts out in its viewing state; ShowAnnouncing swaps the two pictures.
  pictures.newScore->hide();
  return pictures;
}

Popup NewHiScorePopup(QWidget* form, TSortGrid* grid) {
  Popup popup;
  popup.menu = new QMenu(form);
  popup.menu->setObjectName(QStringLiteral("PopupMenu1"));
  popup.clearScores = popup.menu->addAction(QStringLiteral("Clear values..."));
  popup.clearScores->setObjectName(QStringLiteral("mnuClearScores"));
  popup.sepDontShow = popup.menu->addSeparator();
  popup.sepDontShow->setObjectName(QStringLiteral("mnuSepDontShow"));
  popup.dontShow = popup.menu->addAction(QStringLiteral("&Don't show Hi-Scores dialog box again..."));
  popup.dontShow->setObjectName(QStringLiteral("mnuDontShow"));
  // These two items belong to an announcement only, and ShowAnnouncing brings them out.
  popup.sepDontShow->setVisible(false);
  popup.dontShow->setVisible(false);
  QMenu* menu = popup.menu;
  // The cast gives both elements the same type, without which the braced list would not compile.
  for (QWidget* w : {form, static_cast<QWidget*>(grid)}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(w, &QWidget::customContextMenuRequested, form,
                     [menu, w](const QPoint& at) { menu->popup(w->mapToGlobal(at)); });
  }
  // With the form as context, the connection ends when the form is destroyed.
  QObject::connect(popup.dontShow, &QAction::triggered, form, [] { SetConfirmEnterHiScoresOff(); });
  return popup;
}

void PlayOpeningSound(bool newEntry) {
  if (newEntry)
    PlaySoundByName("Scores", CfgFlag(cfg_field::kSoundsNewHiScores));
  else
    PlaySoundByName("Hi-Scor", CfgFlag(cfg_field::kSoundsHiScores));
}

// Brings any row into the range of the scores: 0 becomes 1, and 25 becomes 20.
int ScoreRowWithin(int row) { return IntMax(kFirstScoreRow, IntMin(row, kHiScoreEntries)); }

// The search does not stop at a match, so if a number occurs twice the last row wins. The value of
// otherwise comes back when there is none.
int RowOfNumber(const NumberedNames& names, int number, int otherwise) {
  int row = otherwise;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i].second == number) row = static_cast<int>(i);
  return row;
}

void FillNameList(QListWidget* list, const NumberedNames& names, int row) {
  // Clearing and selecting would otherwise emit currentRowChanged and run the form's handler
  // halfway through the filling. The caller must therefore refresh whatever depends on the
  // selection.
  const QSignalBlocker blocker(list);
  list->clear();
  for (const auto& [name, number] : names) list->addItem(platform::FromAnsi(TrimRightBlanks(name)));
  // Row -1 leaves no row current.
  list->setCurrentRow(row);
}

int SelectedNumber(const QListWidget* list, const NumberedNames& names) {
  const int row = list->currentRow();
  // Also covers a list longer than the names, where the row would point past their end.
  if (row < 0 || row >= static_cast<int>(names.size())) return -1;
  return names[static_cast<std::size_t>(row)].second;
}

// The announcement serves once: it is emptied in the caller's own string, so the next call shows
// the list's caption. That first time the selection is left alone, while an ordinary caption moves
// it to the first score.
void ShowListCaption(QWidget* form, std::string& announcement, const std::string& listCaption, TSortGrid* grid) {
  if (!announcement.empty()) {
    form->setWindowTitle(platform::FromAnsi(announcement));
    announcement.clear();
    return;
  }
  form->setWindowTitle(platform::FromAnsi(listCaption));
  grid->SelectRow(kFirstScoreRow);
}

// The two pictures are set oppositely, so one always replaces the other.
void ShowAnnouncing(bool newEntry, const Pictures& pictures, const Popup& popup) {
  pictures.newScore->setVisible(newEntry);
  pictures.score->setVisible(!newEntry);
  popup.dontShow->setVisible(newEntry);
  popup.sepDontShow->setVisible(newEntry);
}

}  // namespace hi_score_parts
