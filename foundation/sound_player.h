#pragma once
// What plays the program's sounds, and the flags it is handed.
#include <QByteArray>
#include <string>

// Flags of the sound player, as the program has always passed them.
enum SoundFlags : int {
  kSoundAsync = 1,
  kSoundNoDefault = 2,
  kSoundFromMemory = 4,
  kSoundLoop = 8,
};

// What plays the sounds. The program uses QSoundEffect; tests install a
// recording player.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Plays a WAVE sound (its resource name and bytes), ending any sound that
  // is playing. Without kSoundAsync it returns when the sound has ended.
  virtual void Play(const std::string& name, const QByteArray& wave, int flags) = 0;
  // Ends the sound that is playing, if any.
  virtual void Stop() = 0;
};
