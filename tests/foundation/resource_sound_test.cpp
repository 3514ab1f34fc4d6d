// Sounds by name: what reaches the sound player, with sounds on and off.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "foundation/cfg_record.h"
#include "foundation/resource_module.h"
#include "foundation/sound_effect_player.h"
#include "tests/support/test_support.h"

namespace {

// Equality is defaulted so that a whole vector of calls can be compared in one EXPECT_EQ, which
// checks the order of the calls as well as their names and flags.
struct PlayerCall {
  std::string what;  // a sound's name, or "stop"
  int flags = 0;
  bool operator==(const PlayerCall&) const = default;
};

// Writes into a vector it doesn't own. The player itself is given away to SetSoundPlayer, so the
// fixture can read the calls only through its own vector, which has to outlive the player.
class RecordingPlayer : public SoundPlayer {
 public:
  explicit RecordingPlayer(std::vector<PlayerCall>* calls) : calls_(calls) {}
  void Play(const std::string& name, const QByteArray& wave, int flags) override {
    // The bytes aren't recorded, so this is where a test sees that real wave data came out of the
    // resource library.
    EXPECT_TRUE(wave.startsWith("RIFF")) << name;
    calls_->push_back({name, flags});
  }
  void Stop() override { calls_->push_back({"stop", 0}); }

 private:
  std::vector<PlayerCall>* calls_;
};

class SoundTest : public ::testing::Test {
 protected:
  // The library must be loaded and set as the resource module before a sound is asked for by name.
  // Sounds are switched on here, so a test that wants them off sets the field itself.
  void SetUp() override {
    library_ = LoadResourceLibrary(QStringLiteral(QB_BIN_DIR "/QBY.RGF"));
    ASSERT_NE(library_, nullptr);
    SetResourceModule(library_);
    CreateCfgRecord();
    SetCfgField(cfg_field::kSoundsEnabled, "Y");
    // SetSoundPlayer hands back the player it replaces; it is kept for TearDown.
    previous_ = SetSoundPlayer(std::make_unique<RecordingPlayer>(&calls_));
  }
  // Putting the former player back also destroys the recorder, while the vector it points to still
  // exists.
  void TearDown() override {
    SetSoundPlayer(std::move(previous_));
    FreeResourceLibrary(library_);
  }

  ResourceModuleHandle library_ = nullptr;
  std::vector<PlayerCall> calls_;
  std::unique_ptr<SoundPlayer> previous_;
};

// Flags expected from a plain PlaySoundByName; a looped sound adds kSoundLoop, and a waiting one
// lacks kSoundAsync.
constexpr int kAsync = kSoundAsync | kSoundNoDefault | kSoundFromMemory;

}  // namespace

// The second argument is true throughout, so only the general setting can silence these calls.
// "_a2wu" is included because with sounds on it reaches the player as a stop.
TEST_F(SoundTest, SoundsOffReachNothingNotEvenStop) {
  SetCfgField(cfg_field::kSoundsEnabled, "N");
  PlaySoundByName("Won", true);
  PlaySoundAndWait("Won", true);
  PlaySoundLooped("Redeal", true);
  PlaySoundByName("_a2wu", true);
  StopSounds();
  EXPECT_TRUE(calls_.empty());
}

// Here the general setting is still "Y" from SetUp, and the false argument alone keeps each call
// from the player.
TEST_F(SoundTest, TheEventsOwnSettingSilencesIt) {
  PlaySoundByName("Won", false);
  PlaySoundLooped("Shuffle", false);
  PlaySoundAndWait("About", false);
  EXPECT_TRUE(calls_.empty());
}

TEST_F(SoundTest, FlagsTellAsynchronousWaitingAndLoopedApart) {
  PlaySoundByName("Foundation", true);
  PlaySoundAndWait("Hi-Scor", true);
  PlaySoundLooped("Shuffle", true);
  EXPECT_EQ(calls_, (std::vector<PlayerCall>{{"Foundation", kAsync},
                                             {"Hi-Scor", kSoundNoDefault | kSoundFromMemory},
                                             {"Shuffle", kAsync | kSoundLoop}}));
}

TEST_F(SoundTest, ANameWithNoSoundStopsALoopedOne) {
  PlaySoundLooped("Redeal", true);
  PlaySoundByName("_a2wu", true);  // the customise dialog's stop button
  PlaySoundLooped("Shuffle", true);
  StopSounds();
  EXPECT_EQ(calls_, (std::vector<PlayerCall>{
                        {"Redeal", kAsync | kSoundLoop}, {"stop", 0}, {"Shuffle", kAsync | kSoundLoop}, {"stop", 0}}));
}

// The lookup ignores case, but the player gets the name in the caller's spelling: "card_up" is
// recorded as written, not as the resource spells it.
TEST_F(SoundTest, SoundNamesIgnoreCase) {
  PlaySoundByName("card_up", true);
  PlaySoundByName("RED_NO_A", true);
  EXPECT_EQ(calls_, (std::vector<PlayerCall>{{"card_up", kAsync}, {"RED_NO_A", kAsync}}));
}

TEST_F(SoundTest, SplashFollowsTheConfigurationFile) {
  struct Case {
    std::string file;  // "DATA\Cfg.dat" content, empty for no file
    std::string field141;
    bool splashPlayed;
  };
  const std::vector<Case> cases = {
      {"", "Y", true},
      {"[Preference]\r\nSounds_Enabled=Y\r\nSounds_Splash=N\r\n", "Y", false},
      {"[Preference]\r\nSounds_Enabled=N\r\nSounds_Splash=Y\r\n", "N", false},
      {"[Preference]\r\nSounds_Enabled=Y\r\nSounds_Splash=Y\r\n", "Y", true},
  };
  for (const Case& c : cases) {
    // Made inside the loop, so that each case has a data folder of its own and the first can run
    // with no Cfg.dat.
    qbtest::ScopedDataFolder data;
    if (!c.file.empty()) data.Write("Cfg.dat", c.file);
    calls_.clear();
    // "?" is neither answer, so the check below proves that PlaySplashSound set the field itself,
    // to "Y" when there is no file.
    SetCfgField(cfg_field::kSoundsEnabled, "?");
    PlaySplashSound();
    EXPECT_EQ(GetCfgField(cfg_field::kSoundsEnabled), c.field141) << c.file;
    EXPECT_EQ(calls_.size(), c.splashPlayed ? 1u : 0u) << c.file;
    // The count above is a non-fatal check, so the emptiness test keeps a failed case from
    // indexing an empty vector.
    if (c.splashPlayed && !calls_.empty()) { EXPECT_EQ(calls_[0], (PlayerCall{"Splash", kAsync})); }
  }
}

TEST_F(SoundTest, TheProgramsPlayerGoesOnWithOrWithoutAnAudioDevice) {
  // The built-in player: plays (or stays silent without a device) and returns.
  SetSoundPlayer(MakeSoundEffectPlayer());
  PlaySoundAndWait("Card_down", true);
  PlaySoundLooped("Shuffle", true);
  StopSounds();
  PlaySoundByName("_a2wu", true);
  // Swapping the recorder back in releases the built-in player before the test ends. The vector is
  // still empty because no recorder was installed while the sounds were played.
  SetSoundPlayer(std::make_unique<RecordingPlayer>(&calls_));
  EXPECT_TRUE(calls_.empty());
}

// The player is made from the sound module found beside the program; a folder
// without it, or a file there that is no module, leaves the program silent
// and says why.
TEST(SoundModule, EachPlaceOfTheModuleGivesAPlayerAndSaysWhenSoundsAreOff) {
  QTemporaryDir empty;
  QTemporaryDir damaged;
  ASSERT_TRUE(empty.isValid() && damaged.isValid());
  {
    // The inner block closes the file before the loader looks at it, so the text is on disk by
    // then.
    QFile notAModule(damaged.filePath(QStringLiteral("libqbsound.so")));
    ASSERT_TRUE(notAModule.open(QIODevice::WriteOnly));
    notAModule.write("not a shared library\n");
  }
  const QString bin = QStringLiteral(QB_BIN_DIR);
  struct Case {
    QStringList folders;
    QString problemMentions;  // empty: the module loaded
  };
  // The last case shows that the search ends at the first folder holding a file of that name. The
  // damaged one is reported, and bin, which has a good module, isn't tried after it.
  const std::vector<Case> cases = {
      {{bin}, {}},
      {{empty.path(), bin}, {}},  // searched in order: the first holding it
      {{empty.path()}, QStringLiteral("is not in %1").arg(empty.path())},
      {{damaged.path(), bin}, QStringLiteral("%1 could not be loaded").arg(damaged.filePath(QStringLiteral("libqbsound.so")))},
  };
  for (const Case& c : cases) {
    // Starts non-empty so that a successful load is seen to clear the text.
    QString problem = QStringLiteral("stale");
    std::unique_ptr<SoundPlayer> player = MakeSoundEffectPlayerFrom(c.folders, &problem);
    // A player comes back even when the module can't be used, so callers needn't test for null.
    ASSERT_NE(player, nullptr) << c.folders.join(',').toStdString();
    if (c.problemMentions.isEmpty()) {
      EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    } else {
      EXPECT_TRUE(problem.contains(c.problemMentions)) << problem.toStdString();
      EXPECT_TRUE(problem.contains(QStringLiteral("sounds are off"))) << problem.toStdString();
    }
    // Silent or not, playing and stopping return.
    QByteArray wave("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xAC\0\0\x02\0\x10\0data\x10\0\0\0", 44);
    // Sixteen bytes of silence, matching the data length of \x10 at the end of the header.
    wave.append(QByteArray(16, '\0'));
    player->Play("Card_down", wave, kSoundAsync | kSoundFromMemory);
    player->Stop();
  }
}

TEST_F(SoundTest, StoppingBeforeAnySoundMakesNoPlayer) {
  // A stop asked for before the first sound (the start asks for the splash
  // sound before the resource library is there) must not open the module.
  SetSoundPlayer(nullptr);
  StopSounds();
  PlaySoundByName("no such sound", true);
  // SetSoundPlayer returns the player in use until now. Null proves that neither the stop nor the
  // unknown name, which also ends as a stop, created one on demand.
  EXPECT_EQ(SetSoundPlayer(std::make_unique<RecordingPlayer>(&calls_)), nullptr);
}

TEST(WaveDuration, ReadsTheLengthFromTheHeader) {
  // The explicit length of 44 is needed because the literal contains zero bytes. Byte rate and
  // data length are both 44 AC 00 00, little-endian 44100, so the sound lasts 44100 / 44100 s, or
  // 1000 ms.
  QByteArray wave("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xAC\0\0\x02\0\x10\0data\x44\xAC\0\0", 44);
  wave.append(QByteArray(44100, '\0'));
  EXPECT_EQ(WaveDurationMs(wave), 1000);
  EXPECT_EQ(WaveDurationMs(QByteArray("RIFF")), 0);
  // Longer than a header, so it is the content and not the size that gives 0 here.
  EXPECT_EQ(WaveDurationMs(QByteArray(60, 'x')), 0);
}
