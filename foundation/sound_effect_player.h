#pragma once
// The program's own sound player: QSoundEffect, one sound at a time. With no
// audio output the program stays silent and goes on.
#include <memory>

#include "foundation/sound_player.h"

std::unique_ptr<SoundPlayer> MakeSoundEffectPlayer();

// Length of a PCM WAVE sound in milliseconds (0 when the data is not one).
int WaveDurationMs(const QByteArray& wave);
