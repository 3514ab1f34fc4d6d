#include "foundation/sound_effect_player.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>
#include <map>

namespace {

class SoundEffectPlayer : public SoundPlayer {
 public:
  void Play(const std::string& name, const QByteArray& wave, int flags) override {
    Stop();
    if (!AudioAvailable()) return;
    QSoundEffect* effect = EffectFor(name, wave);
    if (!effect) return;
    effect->setLoopCount((flags & kSoundLoop) ? QSoundEffect::Infinite : 1);
    effect->play();
    playing_ = effect;
    if (flags & kSoundAsync) return;
    // Played synchronously: wait for the end, but never longer than the sound
    // lasts (and a little more) should the device stop answering.
    QElapsedTimer timer;
    timer.start();
    const int limit = WaveDurationMs(wave) + 1000;
    while (timer.elapsed() < limit) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      if (effect->status() == QSoundEffect::Error) break;
      if (effect->status() == QSoundEffect::Ready && !effect->isPlaying() && timer.elapsed() > 50) break;
    }
  }

  void Stop() override {
    if (playing_) playing_->stop();
    playing_ = nullptr;
  }

 private:
  bool AudioAvailable() {
    if (!checked_) {
      checked_ = true;
      available_ = !QMediaDevices::audioOutputs().isEmpty();
    }
    return available_;
  }

  // Sounds are kept loaded after their first use: the second play is instant.
  QSoundEffect* EffectFor(const std::string& name, const QByteArray& wave) {
    auto it = effects_.find(name);
    if (it != effects_.end()) return it->second.get();
    if (!folder_.isValid()) return nullptr;
    const QString path = folder_.filePath(QString::number(effects_.size()) + QStringLiteral(".wav"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(wave) != wave.size()) return nullptr;
    file.close();
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(path));
    return effects_.emplace(name, std::move(effect)).first->second.get();
  }

  bool checked_ = false;
  bool available_ = false;
  QTemporaryDir folder_;
  std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
  QSoundEffect* playing_ = nullptr;
};

}  // namespace

std::unique_ptr<SoundPlayer> MakeSoundEffectPlayer() { return std::make_unique<SoundEffectPlayer>(); }

int WaveDurationMs(const QByteArray& wave) {
  if (wave.size() < 44 || !wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE") return 0;
  int pos = 12;
  uint32_t byteRate = 0;
  while (pos + 8 <= wave.size()) {
    const QByteArray id = wave.mid(pos, 4);
    const uint32_t size = qFromLittleEndian<uint32_t>(wave.constData() + pos + 4);
    if (id == "fmt " && pos + 16 <= wave.size()) byteRate = qFromLittleEndian<uint32_t>(wave.constData() + pos + 16);
    if (id == "data") return byteRate ? static_cast<int>(uint64_t(size) * 1000 / byteRate) : 0;
    pos += 8 + static_cast<int>(size) + (size & 1);
  }
  return 0;
}
