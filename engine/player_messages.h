#pragma once
// What the engine tells the player in the middle of a rule, and the one
// question it asks there. The engine only says it; the installed role decides
// how the player hears it (the program shows a message box). NoPlayer stands
// in while nobody is there to read (a tool, a test of the rules alone).
#include <string>

enum class PlayerMessageKind {
  kInformation,  // an information box with OK
  kError,        // an error box with OK
  kOkCancel,     // a question with OK and Cancel
};

struct PlayerMessage {
  PlayerMessageKind kind = PlayerMessageKind::kInformation;
  std::string text;     // ANSI bytes; "\n" and "\r" break lines
  std::string caption;  // empty: the program's title
};

class PlayerMessages {
 public:
  virtual ~PlayerMessages() = default;
  // Shows the message and waits for the answer: true for OK, false when a
  // question was cancelled (or its box closed).
  virtual bool Show(const PlayerMessage& message) = 0;
};

// Nobody reads: the message goes to standard error as "[caption] text" (what
// a run without a window has always printed) and is answered OK.
class NoPlayer : public PlayerMessages {
 public:
  bool Show(const PlayerMessage& message) override;
};

// The role in force; never null (NoPlayer until one is installed).
PlayerMessages& GetPlayerMessages();
// Installs a role (null: NoPlayer again); returns the old one.
PlayerMessages* SetPlayerMessages(PlayerMessages* messages);

// An information box, under the caption (empty: the program's title).
void TellPlayer(const std::string& text, const std::string& caption = "");
// An error box captioned "Error".
void TellPlayerOfError(const std::string& text);
// An OK / Cancel question; true unless the player cancels.
bool PlayerAgrees(const std::string& text, const std::string& caption);
