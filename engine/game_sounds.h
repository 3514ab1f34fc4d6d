#pragma once
// Where the engine has its sounds played: a sound by its name and the
// setting that switches it. The program plays them; NoSounds stays silent
// (tools and tests).
#include <string_view>

#include "foundation/cfg_fields.h"

class GameSounds {
 public:
  virtual ~GameSounds() = default;
  virtual void Play(std::string_view name, CfgField soundSwitch) = 0;
  // Every sound still playing stops.
  virtual void StopAll() = 0;
};

class NoSounds : public GameSounds {
 public:
  void Play(std::string_view name, CfgField soundSwitch) override {}
  void StopAll() override {}
};

// The sounds in force; never null (NoSounds until some are installed).
GameSounds& GetGameSounds();
// Installs sounds (null: NoSounds again); returns the old ones.
GameSounds* SetGameSounds(GameSounds* sounds);
