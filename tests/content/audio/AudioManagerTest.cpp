/*
 * Checks effects and music by looking at the audio sources below the manager's node while
 * simulated time passes, and then measures the sounds that the game ships. The first fixture works
 * with short generated sounds and a small config, so that volumes, pitches and positions can be
 * worked out by hand. The shipped sounds are read with the built-in assets and the real audio
 * config, which guards the content and not the code.
 */
#include "content/audio/AudioManager.h"

#include "content/audio/MusicPlayer.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/EnvironmentManager.h"
#include "framework/preferences/PlayerPrefsManager.h"
#include "support/PlatformTest.h"
#include "support/Wav.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class AudioManagerTest : public PlatformTest {
protected:
    AudioManagerTest() {
        AddFiles({{"data/config/environment.json", R"({"audio": {"muteMusic": true}})"},
                  {"data/config/AudioConfig.json", R"({"clips": [
                      {"name": "Tap", "clip": "Short"},
                      {"name": "Bell", "clip": "Short", "volume": 0.5, "pitchOffset": 0.1, "minimumDelay": 0.5},
                      {"name": "Mute", "clip": "Absent"}]})"},
                  {"sounds/Short.wav", MakeWav({0.5f})},
                  {"sounds/GameboardDefault.wav", MakeWav({0.1f, 0.1f, 0.1f})},
                  {"sounds/Homebase.wav", MakeWav({0.2f, 0.2f, 0.2f})}});
        EnvironmentManager::instance().Initialize();
        Finish(audio.Initialize());
        // The clip of "Mute" has no file, which is reported once, here. Taking the warning leaves
        // the log empty for the tests, which compare it as a whole.
        EXPECT_THAT(log.TakeWarnings(), ElementsAre("Unable to load audio clip resource \"Absent\"."));
    }

    // Sources whose sound has ended can remain below the node, so they are filtered out here.
    std::vector<AudioSource*> Playing() const {
        auto sources = audio.node().GetComponentsInChildren<AudioSource>();
        std::erase_if(sources, [](const AudioSource* source) { return !source->isPlaying(); });
        return sources;
    }

    AudioManager& audio = AudioManager::instance();
};

} // namespace

TEST_F(AudioManagerTest, PlaysAnEffectAsConfiguredAndNotTooSoonAgain) {
    audio.PlayEffect("Bell");
    RunFor(0.2);
    // Three ways to be refused: "Bell" comes 0.2 s after its last start and needs 0.5 s, "Mute" is
    // configured but its clip was not found, and "Unknown" has no config.
    for (const char* name : {"Bell", "Mute", "Unknown"})
        audio.PlayEffect(name);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("not enough time"), "Mute has not been added.",
                                          "Unknown does not have an audio config."));
    ASSERT_EQ(Playing().size(), 1);
    EXPECT_EQ(Playing()[0]->volume, 0.5f);
    // The configured offset of 0.1 is added to the normal pitch of 1.
    EXPECT_FLOAT_EQ(Playing()[0]->pitch, 1.1f);
    // Now 0.55 s have passed since the first "Bell", more than its delay of 0.5 s. The first one
    // still sounds, hence two sources below.
    RunFor(0.35);
    audio.PlayEffect("Bell");
    EXPECT_EQ(Playing().size(), 2);
}

TEST_F(AudioManagerTest, DropsTheThirteenthEffectAndReusesSources) {
    // "Tap" has no minimum delay, so only the limit of twelve can stop it. The second round shows
    // that the limit counts the effects that are playing, not those ever started.
    for (int round = 0; round < 2; ++round) {
        for (int effect = 0; effect < 13; ++effect)
            audio.PlayEffect("Tap");
        EXPECT_EQ(Playing().size(), 12);
        RunFor(1.1);
        EXPECT_EQ(Playing().size(), 0);
    }
}

// Music is muted by the fixture's environment, but that acts on the mixer's gain. The sources keep
// their own volumes and positions, so the fades can be measured all the same.
TEST_F(AudioManagerTest, FadesOneTrackOutAndThenTheNextIn) {
    audio.PlayMusic(MusicName::Homebase, false, 1);
    audio.PlayMusic(MusicName::GameboardSwamp, true, 2);
    RunFor(0.5);
    // While the old track fades out, neither it nor the one that waits counts as active.
    EXPECT_EQ(audio.music().activeMusicName(), MusicName::None);
    EXPECT_EQ(Playing().at(0)->clip->name(), "Homebase");
    EXPECT_NEAR(Playing().at(0)->volume, 0.5, 0.05);

    // The fade out takes the first second. At 1.25 s the next track is therefore 0.25 s in, and
    // its volume has risen to 0.25.
    RunFor(0.75);
    ASSERT_EQ(Playing().size(), 1);
    EXPECT_EQ(audio.music().activeMusicName(), MusicName::GameboardSwamp);
    // The fixture has no sound for the swamp, and the default track of the gameboard stands in for
    // it.
    EXPECT_EQ(Playing()[0]->clip->name(), "GameboardDefault");
    EXPECT_NEAR(Playing()[0]->volume, 0.25, 0.05);
    EXPECT_NEAR(Playing()[0]->time(), 0.25, 0.05);
}

// As when the board is rebuilt: the track fades out and starts again from its beginning, and is not read again.
TEST_F(AudioManagerTest, ATrackStartedAgainKeepsWhatWasRead) {
    audio.PlayMusic(MusicName::Homebase, false, 3);
    ASSERT_EQ(Playing().size(), 1);
    const Sound read = Playing()[0]->clip;
    audio.PlayMusic(MusicName::Homebase, true);
    RunFor(1.25);
    ASSERT_EQ(Playing().size(), 1);
    EXPECT_EQ(Playing()[0]->clip, read);
    EXPECT_NEAR(Playing()[0]->time(), 0.25, 0.05);
}

TEST_F(AudioManagerTest, ATrackAskedForDuringAFadeHasTheLastWord) {
    AddFiles({{"views/GameboardDynamicMusic_.json", R"({"AudioSource": {"clip": "Short"}})"}});
    audio.PlayMusic(MusicName::Homebase, false);
    audio.PlayMusic(MusicName::GameboardDefault, true);
    RunFor(0.5);
    // At this point Homebase is halfway through its fade and GameboardDefault waits for its turn.
    // The new request displaces both, and takes its clip from the view added above.
    audio.PlayMusic(MusicName::GameboardEvent, false);
    RunFor(3);
    ASSERT_EQ(Playing().size(), 1);
    EXPECT_EQ(Playing()[0]->clip->name(), "Short");
    EXPECT_EQ(Playing()[0]->volume, 1);
}

TEST_F(AudioManagerTest, TheEnvironmentAndThePlayerMuteAGroup) {
    const AudioMixer& mixer = scene.System<AudioMixer>();
    EXPECT_TRUE(PlayerPrefsManager::instance().muteMusic());
    EXPECT_EQ(mixer.Gain(AudioGroup::Music), 0);
    EXPECT_EQ(mixer.Gain(AudioGroup::Effects), 1);
    // The environment only sets where the player starts from; the player's own choice then
    // overrides it.
    PlayerPrefsManager::instance().SetMuteMusic(false);
    PlayerPrefsManager::instance().SetMuteEffects(true);
    EXPECT_EQ(mixer.Gain(AudioGroup::Music), 1);
    EXPECT_EQ(mixer.Gain(AudioGroup::Effects), 0);
}

using ShippedSoundsTest = SceneTest;

TEST_F(ShippedSoundsTest, EveryConfiguredEffectHasASound) {
    AddBuiltInAssets();
    for (const AudioClipConfig& effect : ConfigManager::instance().GetConfig<AudioConfig>()->clips)
        EXPECT_NE(AudioClip::Find(*assets, effect.clip), nullptr) << effect.name;
}

namespace {

/// The mean power of the loudest 400 ms, in decibels of full scale: about what a listener takes in at once.
double LoudestDecibels(const AudioClip& clip) {
    const std::vector<std::int16_t> samples = clip.Decode();
    // Samples of all channels lie in one row, so the window counts them all: 400 ms of stereo at
    // 44100 Hz are 35280 samples.
    const auto window = static_cast<std::ptrdiff_t>(clip.sampleRate() * clip.channels() * 2 / 5);
    double loudest = 0;
    // The window moves on by a quarter of its length, 100 ms. The test for zero lets a clip that
    // is shorter than the window be measured once.
    for (std::ptrdiff_t start = 0; start == 0 || start + window <= std::ssize(samples); start += window / 4) {
        double power = 0;
        for (std::ptrdiff_t i = start; i < std::min(start + window, std::ssize(samples)); ++i)
            power += std::pow(samples[i] / 32768.0, 2);
        // The sum is divided by the full window even when the clip is shorter, as if silence
        // followed. A steady sound of 100 ms thus counts about 6 dB less than one of 400 ms.
        loudest = std::max(loudest, power / static_cast<double>(window));
    }
    // The factor is 10 because this is power, not amplitude. Half of full scale has a power of
    // 0.25, which gives about -6 dB.
    return 10 * std::log10(loudest);
}

} // namespace

TEST_F(ShippedSoundsTest, TheMusicStaysBelowTheEffects) {
    AddBuiltInAssets();
    std::vector<double> effects;
    for (const AudioClipConfig& effect : ConfigManager::instance().GetConfig<AudioConfig>()->clips)
        if (const Sound clip = AudioClip::Find(*assets, effect.clip))
            effects.push_back(LoudestDecibels(*clip));
    ASSERT_FALSE(effects.empty());
    // Only the median is needed, so a full sort is spared. With an even number of effects this is
    // the upper of the middle two.
    std::ranges::nth_element(effects, effects.begin() + std::ssize(effects) / 2);
    const double typicalEffect = effects[effects.size() / 2];

    int tracks = 0;
    for (const auto& music : EnumEntries(MusicName{}))
        if (const Sound track = AudioClip::Find(*assets, std::string(music.name))) {
            // A distance of 3 dB means at most about half the power of the typical effect.
            EXPECT_LT(LoudestDecibels(*track), typicalEffect - 3) << music.name;
            ++tracks;
        }
    // Names without a sound of their own are skipped above, so without this count the test would
    // pass if no track were found at all.
    EXPECT_GE(tracks, 5);
}
