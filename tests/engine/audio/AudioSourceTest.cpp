/*
 * Plays generated clips in a test scene and checks the level that comes out of a loopback device,
 * or, with no device, when playback ends. Scene time and rendered sound advance by equal amounts
 * in Listen, so the level heard at its end tells which part of the clip was reached.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "support/SceneTest.h"
#include "support/Wav.h"

namespace {

class AudioSourceTest : public SceneTest {
protected:
    // Each level lasts one second: the clip is 0.2 for the first and 0.4 for the second.
    AudioSourceTest() { source.clip = AudioClip::FromFile("Steps", MakeWav({0.2f, 0.4f})); }

    void AddSpeakers() { scene.services().Provide<AudioDevice>(AudioDevice::OpenLoopback(WAV_RATE)); }

    /// Lets the time pass, and answers the level that is heard at its end.
    float Listen(double seconds = 0.25) {
        RunFor(seconds);
        std::vector<float> samples(static_cast<size_t>(seconds * WAV_RATE));
        Service<AudioDevice>().Render(samples);
        return samples.back();
    }

    AudioSource& source = Spawn<AudioSource>();
};

constexpr float NEAR = 0.01f;

} // namespace

TEST_F(AudioSourceTest, IsHeardAtItsVolumeThroughItsGroup) {
    AddSpeakers();
    AudioMixer& mixer = scene.System<AudioMixer>();
    source.volume = 0.5f;
    source.Play();
    // The source starts in the effects group, so muting music leaves 0.5 * 0.2 = 0.1. The -6 on
    // effects then halves it, and moving the playing source to music silences it.
    mixer.SetParameter("MusicVolume", -80);
    EXPECT_NEAR(Listen(), 0.1f, NEAR);
    mixer.SetParameter("EffectsVolume", -6);
    EXPECT_NEAR(Listen(), 0.05f, NEAR);
    source.group = AudioGroup::Music;
    EXPECT_NEAR(Listen(), 0, NEAR);
}

TEST_F(AudioSourceTest, SeeksLoopsAndHoldsStillInAPause) {
    AddSpeakers();
    source.loop = true;
    source.pitch = 2;
    // At double pitch, 0.25 seconds cover 0.5 of the clip: 1.25 becomes 1.75, in the louder half,
    // and then 2.25, which loops to 0.25.
    source.Play(1.25);
    EXPECT_NEAR(Listen(), 0.4f, NEAR);
    EXPECT_NEAR(Listen(), 0.2f, NEAR);
    scene.SetPaused(true);
    // The pause must not move the position. Had it run on, the next level would be 0.4 and not
    // 0.2.
    EXPECT_NEAR(Listen(2.5), 0, NEAR);
    scene.SetPaused(false);
    EXPECT_NEAR(Listen(), 0.2f, NEAR);
    source.node().Destroy();
    EXPECT_NEAR(Listen(2.5), 0, NEAR);
}

TEST_F(AudioSourceTest, EndsOnTimeWithoutADevice) {
    // The two seconds of sound take one at this pitch, which falls between the checks at 0.9 and
    // 1.1.
    source.pitch = 2;
    source.Play();
    RunFor(0.9);
    EXPECT_TRUE(source.isPlaying());
    RunFor(0.2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(AudioClip::FromFile("Broken", "RIFF and nothing more"), nullptr);
}

TEST_F(AudioSourceTest, ALongClipIsHeardOnceItIsDecoded) {
    AddSpeakers();
    source.clip = AudioClip::FromFile("Song", MakeWav(std::vector(30, 0.3f)));
    source.loop = true;
    source.Play();
    // The clip is silent until decoded, so the wait goes on until something is heard. The limit
    // ends it if decoding never succeeds, and looping keeps the song from running out meanwhile.
    for (int tries = 0; tries < 100000 && Listen() == 0;)
        ++tries;
    EXPECT_NEAR(Listen(), 0.3f, NEAR);
}
