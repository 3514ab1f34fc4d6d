#pragma once
// The program's answer to what the engine tells the player: each message as
// a message box (platform/message_box.h), the question with OK and Cancel.
#include "engine/player_messages.h"

class PlayerMessageBoxes : public PlayerMessages {
 public:
  bool Show(const PlayerMessage& message) override;
};

// The one the program installs while it runs.
PlayerMessages& ProgramPlayerMessages();
