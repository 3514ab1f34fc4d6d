#include "engine/player_messages.h"

#include <cstdio>

bool NoPlayer::Show(const PlayerMessage& message) {
  std::fprintf(stderr, "[%s] %s\n", message.caption.c_str(), message.text.c_str());
  return true;
}

void TellPlayer(const std::string& text, const std::string& caption) {
  GetPlayerMessages().Show({PlayerMessageKind::kInformation, text, caption});
}

void TellPlayerOfError(const std::string& text) {
  GetPlayerMessages().Show({PlayerMessageKind::kError, text, "Error"});
}

bool PlayerAgrees(const std::string& text, const std::string& caption) {
  return GetPlayerMessages().Show({PlayerMessageKind::kOkCancel, text, caption});
}
