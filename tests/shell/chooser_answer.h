#pragma once
// Answers the game chooser when it is shown modally (the first activation,
// the Open command): picks a game in its tree and presses OK, or cancels.
#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <functional>
#include <string>

#include "catalogue/chooser_catalogue.h"
#include "catalogue/widgets/open_game_form.h"
#include "foundation/widgets/main_windows.h"

namespace qbtest {

// The game's node under "All games", filled when needed; null when absent.
inline QTreeWidgetItem* ChooserGameNode(TfrmOpenGame& form, int game) {
  QTreeWidgetItem* all = form.FindNodeByCode(chooser_codes::kAllGames);
  if (!all) return nullptr;
  form.ExpandGameFolder(all, -1);
  for (int i = 0; i < all->childCount(); ++i)
    if (TfrmOpenGame::NodeCode(all->child(i)) == game) return all->child(i);
  return nullptr;
}

// Runs `answer` on the chooser once it is the active modal window. The wait
// belongs to the program started when it was set: it ends with that
// program's main form, unanswered if its chooser never showed (a held game
// came back instead), and never answers the chooser of a later start or of
// another test.
inline void WhenChooserShows(std::function<void(TfrmOpenGame&)> answer) {
  QObject* owner = MainForm();
  auto* timer = new QTimer(owner ? owner : QCoreApplication::instance());
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    TfrmOpenGame* form = frmOpenGame();
    if (!form || QApplication::activeModalWidget() != form) return;
    timer->stop();
    timer->deleteLater();
    answer(*form);
  });
  timer->start();
}

// Picks `game` (-1: keeps the selection) and the player (empty: as shown),
// then presses OK.
inline void ChooseInChooser(int game, const std::string& player = {}) {
  WhenChooserShows([game, player](TfrmOpenGame& form) {
    if (game >= 0) {
      if (QTreeWidgetItem* node = ChooserGameNode(form, game)) form.trvGames->setCurrentItem(node);
    }
    if (!player.empty()) form.cboPlayers->setCurrentText(QString::fromStdString(player));
    form.btnOKClick();
    // A refused choice leaves the dialog open: the test then ends it.
    if (form.isVisible()) form.reject();
  });
}

inline void CancelChooser() {
  WhenChooserShows([](TfrmOpenGame& form) { form.reject(); });
}

}  // namespace qbtest
