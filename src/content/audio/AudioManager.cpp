/*
 * Builds a table of effects from the audio config and plays them on a small pool of audio sources,
 * while music is passed on to a `MusicPlayer` on a child node. `PlayEffect` checks the config, the
 * delay and the clip in that order before it takes a source. Clips are loaded into the table on
 * first use. Muting works on the mixer's parameters, so it leaves the sources playing.
 */
#include "content/audio/AudioManager.h"

#include "content/audio/MusicPlayer.h"
#include "engine/audio/AudioSource.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/EnvironmentManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/preferences/PlayerPrefsManager.h"

DESCRIBE_MANAGER(AudioManager);

namespace {

void Mute(std::string_view mixerParameter, bool mute) {
    Scene::Current().System<AudioMixer>().SetParameter(mixerParameter, mute ? AudioMixer::SILENCE_DECIBELS : 0);
}

// The factor is centred on 1 plus the offset. An offset of 0.1 with a range of 0.05 gives a pitch
// between 1.05 and 1.15.
float DrawPitch(const AudioClipConfig& config) {
    const float stray = config.pitchRange > 0 ? Service<Random>().Range(-config.pitchRange, config.pitchRange) : 0;
    return 1 + config.pitchOffset + stray;
}

} // namespace

void AudioManager::OnCreate() {
    m_music = &Node::Create("Music", &node()).AddComponent<MusicPlayer>();
}

Routine AudioManager::PreInitialize() {
    MuteMusic(PlayerPrefsManager::instance().muteMusic());
    co_await NextFrame();
}

Routine AudioManager::Initialize() {
    // `AddEffect` keeps the entry it finds, so old entries would win over a newly read config if
    // they were left here.
    m_effectsByName.clear();
    const auto config = ConfigManager::instance().GetConfig<AudioConfig>();
    if (!config)
        co_return Abort("Unable to load resources config.");
    for (const AudioClipConfig& clip : config->clips)
        AddEffect(clip);

    PlayerPrefsManager& preferences = PlayerPrefsManager::instance();
    const Json& environment = EnvironmentManager::instance().GetConfigValue("audio");
    // The environment can only switch muting on. A missing or false value leaves the player's
    // preference as it was.
    if (environment["muteMusic"].BoolOr(false))
        preferences.SetMuteMusic(true);
    if (environment["muteEffects"].BoolOr(false))
        preferences.SetMuteEffects(true);
    MuteEffects(preferences.muteEffects());

    m_initialized = true;
    co_await NextFrame();
}

void AudioManager::AddEffect(const AudioClipConfig& config) {
    // The first config of a name wins. One whose clip does not exist is reported but stays in the
    // table.
    if (!m_effectsByName.try_emplace(config.name, Effect{config}).second)
        Log::Warning("Duplicate audio clip config {} - ignoring", config.name);
    else if (!AudioClip::Exists(Service<Assets>(), config.clip))
        Log::Warning("Unable to load audio clip resource \"{}\".", config.clip);
}

void AudioManager::PlayEffect(const std::string& clipName, bool loop, bool supressWarning) {
    const auto refuse = [&](std::string_view reason) {
        if (!supressWarning)
            Log::Warning("{} {}", clipName, reason);
    };
    // This is null for an unknown name and also before initialization, so the `[]` below finds an
    // existing entry and never adds one.
    if (!GetAudioClipConfig(clipName))
        return refuse("does not have an audio config.");
    Effect& effect = m_effectsByName[clipName];
    // With a `minimumDelay` of 0.5, an effect played at 10.0 is refused at 10.3 and allowed at
    // 10.6. The first play has no earlier time to wait for.
    if (effect.lastPlayTime && static_cast<float>(Time::time() - *effect.lastPlayTime) < effect.config.minimumDelay)
        return refuse("cannot be played, not enough time has passed since last playing this sound.");
    // The call also fills `effect.clip`, which is the same table entry and is read below.
    if (!GetAudioClip(clipName))
        return refuse("has not been added.");

    // When no source is free the effect is dropped without a warning, and `lastPlayTime` stays
    // unchanged so that the next attempt is not held back.
    if (AudioSource* source = FindFreeSource()) {
        source->clip = effect.clip;
        source->volume = effect.config.volume;
        source->loop = loop;
        source->pitch = DrawPitch(effect.config);
        source->Play();
        effect.lastPlayTime = Time::time();
    }
}

// Finished sources are reused before a new one is added. A looping effect keeps its source for as
// long as it plays.
AudioSource* AudioManager::FindFreeSource() {
    const std::vector<AudioSource*> sources = node().GetComponents<AudioSource>();
    for (AudioSource* source : sources)
        if (!source->isPlaying())
            return source;
    return std::ssize(sources) < MAX_SOURCES ? &node().AddComponent<AudioSource>() : nullptr;
}

void AudioManager::PlayMusic(MusicName musicName, bool fade, double time) {
    m_music->Play(musicName, fade, time);
}

void AudioManager::MuteMusic(bool mute) {
    Mute("MusicVolume", mute);
}

void AudioManager::MuteEffects(bool mute) {
    Mute("EffectsVolume", mute);
}

const AudioClipConfig* AudioManager::GetAudioClipConfig(const std::string& clipName) const {
    const Effect* effect = NotInitialized() ? nullptr : Lookup(m_effectsByName, clipName);
    return effect ? &effect->config : nullptr;
}

Sound AudioManager::GetAudioClip(const std::string& clipName) {
    Effect* effect = NotInitialized() ? nullptr : Lookup(m_effectsByName, clipName);
    // A clip that could not be found stays null, so the next call tries again.
    if (effect && !effect->clip)
        effect->clip = AudioClip::Find(Service<Assets>(), effect->config.clip);
    return effect ? effect->clip : nullptr;
}
