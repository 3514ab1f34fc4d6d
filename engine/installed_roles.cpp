// The interfaces installed for each role the engine calls out to, each with
// its stand-in for when nobody is listening.
#include <utility>

#include "engine/game_sounds.h"
#include "engine/main_window_ui.h"
#include "engine/play_watchers.h"
#include "engine/player_messages.h"
#include "engine/table_drawing.h"
#include "engine/table_geometry.h"

namespace {

// One role: the installed interface, or the stand-in while none is.
template <typename Role, typename StandIn>
class Installed {
 public:
  Role& Get() { return current_ ? *current_ : standIn_; }
  Role* Set(Role* role) { return std::exchange(current_, role); }

 private:
  Role* current_ = nullptr;
  StandIn standIn_;
};

Installed<TableGeometry, NoTableGeometry>& Geometry() {
  static Installed<TableGeometry, NoTableGeometry> role;
  return role;
}
Installed<TableDrawing, NoTableDrawing>& Drawing() {
  static Installed<TableDrawing, NoTableDrawing> role;
  return role;
}
Installed<MainWindowUi, NoMainWindow>& Window() {
  static Installed<MainWindowUi, NoMainWindow> role;
  return role;
}
Installed<GameSounds, NoSounds>& Sounds() {
  static Installed<GameSounds, NoSounds> role;
  return role;
}
Installed<TutorNotifications, NoTutor>& Tutor() {
  static Installed<TutorNotifications, NoTutor> role;
  return role;
}
Installed<CardCounterNotifications, NoCardCounter>& Counter() {
  static Installed<CardCounterNotifications, NoCardCounter> role;
  return role;
}

Installed<PlayerMessages, NoPlayer>& Messages() {
  static Installed<PlayerMessages, NoPlayer> role;
  return role;
}

HelpContextHandler& HelpHandler() {
  static HelpContextHandler handler;
  return handler;
}

}  // namespace

TableGeometry& GetTableGeometry() { return Geometry().Get(); }
TableGeometry* SetTableGeometry(TableGeometry* geometry) { return Geometry().Set(geometry); }
TableDrawing& GetTableDrawing() { return Drawing().Get(); }
TableDrawing* SetTableDrawing(TableDrawing* drawing) { return Drawing().Set(drawing); }
MainWindowUi& GetMainWindowUi() { return Window().Get(); }
MainWindowUi* SetMainWindowUi(MainWindowUi* window) { return Window().Set(window); }
GameSounds& GetGameSounds() { return Sounds().Get(); }
GameSounds* SetGameSounds(GameSounds* sounds) { return Sounds().Set(sounds); }
TutorNotifications& GetTutorNotifications() { return Tutor().Get(); }
TutorNotifications* SetTutorNotifications(TutorNotifications* tutor) { return Tutor().Set(tutor); }
CardCounterNotifications& GetCardCounterNotifications() { return Counter().Get(); }
CardCounterNotifications* SetCardCounterNotifications(CardCounterNotifications* counter) {
  return Counter().Set(counter);
}

PlayerMessages& GetPlayerMessages() { return Messages().Get(); }
PlayerMessages* SetPlayerMessages(PlayerMessages* messages) { return Messages().Set(messages); }

HelpContextHandler SetHelpContextHandler(HelpContextHandler handler) {
  return std::exchange(HelpHandler(), std::move(handler));
}

void ShowHelpThroughHandler(const std::string& helpFile, const std::string& window, int context) {
  if (HelpHandler()) HelpHandler()(helpFile, window, context);
}
