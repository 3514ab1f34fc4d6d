#pragma once
// Steps the start-up benchmarks share: knowing the game chooser, and turning
// a first start into a warm data folder (a dealt game held for the next
// start).
#include <QDialog>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include "engine/main_game.h"
#include "foundation/cfg_fields.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "shell/game_file_commands.h"
#include "shell/game_flow.h"

namespace startup_steps {

constexpr int kFirstGameNumber = 0;
// One deal for every warm start measured: the table resumed, and so the work
// of drawing it, is the same from run to run and from build to build.
constexpr const char* kMeasuredDeal = "0000031415926";

inline QDialog* GameChooserOf(QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget || !widget->window()->inherits("TfrmOpenGame")) return nullptr;
  return qobject_cast<QDialog*>(widget->window());
}

// Deals the first game (always the same deal) in place of the chooser and
// holds it: the program closes and its next start resumes that game.
inline void HoldFirstGame(QDialog* chooser) {
  chooser->reject();
  QTimer::singleShot(0, chooser, [] {
    SetCfgField(cfg_field::kDealNumber, kMeasuredDeal);
    SelectCurrentGame(kFirstGameNumber, MainGame().GetGameNameByNumber(kFirstGameNumber),
                      GetCfgField(cfg_field::kPlayer), DealMode::SettingsNumber, false);
    auto* hold = new QTimer(qApp);
    QObject::connect(hold, &QTimer::timeout, [hold] {
      if (!GetGameFlag(game_flag::kGameInProgress)) return;
      hold->deleteLater();
      RunGameFileCommand(GameFileCommand::HoldAndExit);
    });
    hold->start(20);
  });
}

}  // namespace startup_steps
