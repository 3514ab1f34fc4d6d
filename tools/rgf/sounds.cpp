#include "tools/rgf/sounds.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "tools/rgf/paint_kit.h"
#include "tools/rgf/rgf_builder.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

class Synth {
 public:
  explicit Synth(double seconds) : samples_(static_cast<size_t>(seconds * kRate), 0.0) {}

  // A struck tone with a few harmonics: quick attack, exponential decay.
  void Bell(double start, double freq, double length, double amp, double bright = 0.35) {
    ForSpan(start, length, [&](double t, double& s) {
      const double env = std::min(1.0, t / 0.004) * std::exp(-t * 5.0 / length);
      s += amp * env *
           (std::sin(2 * kPi * freq * t) + bright * std::sin(2 * kPi * freq * 2 * t) +
            bright * 0.4 * std::sin(2 * kPi * freq * 3.01 * t));
    });
  }

  // A tone that glides from one pitch to another.
  void Glide(double start, double f0, double f1, double length, double amp) {
    double phase = 0;
    ForSpan(start, length, [&](double t, double& s) {
      const double f = f0 + (f1 - f0) * (t / length);
      phase += 2 * kPi * f / kRate;
      const double env = std::min(1.0, t / 0.005) * std::min(1.0, (length - t) / 0.03) * std::exp(-t * 2.5 / length);
      s += amp * env * (std::sin(phase) + 0.25 * std::sin(2 * phase));
    });
  }

  // Filtered noise: a card sliding, snapping or landing. `colour` from 0
  // (dull thump) to 1 (bright hiss); `decay` in seconds.
  void Noise(double start, double length, double amp, double colour, double decay, uint64_t seed) {
    Rng rng(seed);
    double low = 0, prev = 0;
    ForSpan(start, length, [&](double t, double& s) {
      const double white = rng.Uniform() * 2 - 1;
      low += (white - low) * (0.05 + 0.6 * colour);
      const double high = low - prev;
      prev = low;
      const double v = colour > 0.5 ? high * 2.5 : low;
      const double env = std::min(1.0, t / 0.002) * std::exp(-t / decay);
      s += amp * env * v;
    });
  }

  // The sound of a card: a short bright snap and a dull body.
  void Card(double start, double amp, uint64_t seed, double bright = 0.8) {
    Noise(start, 0.05, amp, bright, 0.008, seed);
    Noise(start, 0.09, amp * 0.9, 0.1, 0.02, seed + 1);
  }

  // `keepLength` for a looped sound, whose length is its period.
  QByteArray Wave(bool keepLength = false) {
    // Peak at 70 % of full scale: loud enough, never clipped; short fades at
    // both ends so that no sound starts or stops with a click. Trailing
    // silence is cut: a sound played and waited for ends when it is heard.
    double peak = 1e-9;
    for (double s : samples_) peak = std::max(peak, std::fabs(s));
    if (!keepLength) {
      size_t end = samples_.size();
      while (end > 0 && std::fabs(samples_[end - 1]) < peak * 0.004) --end;
      samples_.resize(std::min(samples_.size(), end + kRate / 50));
    }
    const double gain = 0.7 / peak;
    const size_t fade = kRate / 200;
    QByteArray pcm(static_cast<int>(samples_.size() * 2), Qt::Uninitialized);
    for (size_t i = 0; i < samples_.size(); ++i) {
      double v = samples_[i] * gain;
      if (i < fade) v *= double(i) / fade;
      if (samples_.size() - i < fade) v *= double(samples_.size() - i) / fade;
      qToLittleEndian<int16_t>(static_cast<int16_t>(std::lround(v * 32767)), pcm.data() + 2 * i);
    }
    QByteArray wave;
    auto u32 = [&](uint32_t v) { char b[4]; qToLittleEndian(v, b); wave.append(b, 4); };
    auto u16 = [&](uint16_t v) { char b[2]; qToLittleEndian(v, b); wave.append(b, 2); };
    wave.append("RIFF");
    u32(36 + pcm.size());
    wave.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    wave.append("data");
    u32(pcm.size());
    wave.append(pcm);
    return wave;
  }

 private:
  void ForSpan(double start, double length, const std::function<void(double, double&)>& f) {
    const size_t from = static_cast<size_t>(start * kRate);
    const size_t to = std::min(samples_.size(), static_cast<size_t>((start + length) * kRate));
    for (size_t i = from; i < to; ++i) f(double(i - from) / kRate, samples_[i]);
  }
  std::vector<double> samples_;
};

// Notes of the equal-tempered scale (A4 = 440 Hz).
double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }
constexpr int C4 = -9, G4 = -2, C5 = 3, E5 = 7, G5 = 10, A5 = 12, B5 = 14, C6 = 15, E6 = 19, G6 = 22;

QByteArray Splash() {
  Synth s(1.6);
  const int notes[] = {C5, E5, G5, C6};
  for (int i = 0; i < 4; ++i) s.Bell(i * 0.12, Note(notes[i]), 1.2 - i * 0.1, 0.5);
  s.Bell(0.48, Note(E6), 1.0, 0.2);
  return s.Wave();
}

QByteArray Shuffle() {
  // A riffle: a dense run of card snaps, even in level so that it loops.
  Synth s(0.9);
  Rng rng(7);
  for (double t = 0.0; t < 0.86; t += 0.018 + rng.Uniform() * 0.012) s.Card(t, 0.5 + rng.Uniform() * 0.3, rng.Next(), 0.9);
  return s.Wave(true);
}

QByteArray Whoosh(double length, uint64_t seed, bool looped) {
  Synth s(length);
  for (int i = 0; i < 8; ++i) s.Noise(i * length / 10, length / 3, 0.25, 0.3 + i * 0.07, length / 5, seed + i);
  return s.Wave(looped);
}

QByteArray Chime(std::initializer_list<int> notes, double step, double length, double amp = 0.5) {
  Synth s(step * notes.size() + length);
  int i = 0;
  for (int n : notes) s.Bell(step * i++, Note(n), length, amp);
  return s.Wave();
}

}  // namespace

void AddSounds(RgfBuilder& rgf) {
  auto card = [](double bright, uint64_t seed, double tone = 0) {
    Synth s(0.18);
    s.Card(0.0, 0.8, seed, bright);
    if (tone > 0) s.Bell(0.01, tone, 0.12, 0.12, 0.1);
    return s.Wave();
  };
  rgf.AddWave("Splash", Splash());
  rgf.AddWave("Stock", card(0.9, 11));
  rgf.AddWave("Foundation", card(0.7, 12, Note(E6)));
  {
    Synth s(0.3);
    s.Card(0.0, 0.6, 13, 0.8);
    s.Bell(0.02, Note(G5), 0.15, 0.18);
    s.Bell(0.09, Note(C6), 0.18, 0.18);
    rgf.AddWave("Autoplay", s.Wave());
  }
  rgf.AddWave("Tableau", card(0.4, 14));
  {
    Synth s(0.45);
    s.Glide(0.0, 1400, 420, 0.4, 0.25);
    s.Noise(0.0, 0.4, 0.2, 0.7, 0.15, 15);
    rgf.AddWave("Eddy", s.Wave());
  }
  rgf.AddWave("Shuffle", Shuffle());
  rgf.AddWave("Pairing", Chime({G5, B5}, 0.06, 0.35));
  rgf.AddWave("Redeal", Whoosh(0.8, 16, true));
  rgf.AddWave("Red_no_a", Whoosh(0.35, 17, false));
  {
    Synth s(0.3);
    for (int i = 0; i < 3; ++i) s.Card(i * 0.07, 0.6, 18 + i, 0.85);
    rgf.AddWave("Reorder", s.Wave());
  }
  {
    Synth s(0.12);
    s.Noise(0.0, 0.1, 0.5, 0.9, 0.02, 21);
    s.Glide(0.0, 500, 900, 0.06, 0.05);
    rgf.AddWave("Card_up", s.Wave());
  }
  {
    Synth s(0.14);
    s.Card(0.0, 0.7, 22, 0.5);
    rgf.AddWave("Card_down", s.Wave());
  }
  {
    Synth s(0.2);
    s.Noise(0.0, 0.06, 0.5, 0.95, 0.01, 23);
    s.Card(0.04, 0.5, 24, 0.7);
    rgf.AddWave("Face_up", s.Wave());
  }
  {
    Synth s(0.9);
    for (int i = 0; i < 12; ++i) s.Card(i * 0.025, 0.35, 30 + i, 0.9);
    s.Bell(0.33, Note(C5), 0.5, 0.3);
    s.Bell(0.45, Note(G5), 0.45, 0.3);
    rgf.AddWave("New", s.Wave());
  }
  {
    Synth s(0.2);
    s.Glide(0.0, Note(E5), Note(A5), 0.16, 0.4);
    rgf.AddWave("Redo", s.Wave());
  }
  {
    Synth s(0.2);
    s.Glide(0.0, Note(A5), Note(E5), 0.16, 0.4);
    rgf.AddWave("Undo", s.Wave());
  }
  rgf.AddWave("Restart", Chime({G5, E5, C5, G5}, 0.08, 0.3, 0.4));
  {
    Synth s(1.4);
    for (int n : {C4, G4, C5, E5}) s.Bell(0.0, Note(n), 1.3, 0.25, 0.2);
    rgf.AddWave("About", s.Wave());
  }
  rgf.AddWave("Hi-Scor", Chime({C5, E5, G5, C6, G5, C6}, 0.11, 0.4, 0.45));
  rgf.AddWave("Scores", Chime({E5, G5}, 0.12, 0.45));
  {
    Synth s(1.9);
    const int melody[] = {C5, C5, G5, E5, G5, C6};
    const double at[] = {0.0, 0.12, 0.24, 0.48, 0.6, 0.84};
    for (int i = 0; i < 6; ++i) s.Bell(at[i], Note(melody[i]), i == 5 ? 1.0 : 0.4, 0.45);
    s.Bell(0.84, Note(E6), 1.0, 0.2);
    s.Bell(0.84, Note(G6), 1.0, 0.15);
    rgf.AddWave("Won", s.Wave());
  }
}
