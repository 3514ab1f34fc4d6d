#pragma once
// Installs one of the engine's roles for an object's life and puts back the
// one before: ScopedRole<TableGeometry> geometry(myGeometry);
#include "engine/game_sounds.h"
#include "engine/main_window_ui.h"
#include "engine/play_watchers.h"
#include "engine/player_messages.h"
#include "engine/table_drawing.h"
#include "engine/table_geometry.h"

inline TableGeometry* InstallRole(TableGeometry* role) { return SetTableGeometry(role); }
inline TableDrawing* InstallRole(TableDrawing* role) { return SetTableDrawing(role); }
inline MainWindowUi* InstallRole(MainWindowUi* role) { return SetMainWindowUi(role); }
inline GameSounds* InstallRole(GameSounds* role) { return SetGameSounds(role); }
inline TutorNotifications* InstallRole(TutorNotifications* role) { return SetTutorNotifications(role); }
inline CardCounterNotifications* InstallRole(CardCounterNotifications* role) {
  return SetCardCounterNotifications(role);
}

inline PlayerMessages* InstallRole(PlayerMessages* role) { return SetPlayerMessages(role); }

template <typename Role>
class ScopedRole {
 public:
  explicit ScopedRole(Role& role) : previous_(InstallRole(&role)) {}
  ~ScopedRole() { InstallRole(previous_); }
  ScopedRole(const ScopedRole&) = delete;
  ScopedRole& operator=(const ScopedRole&) = delete;

 private:
  Role* previous_;
};
