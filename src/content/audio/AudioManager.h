#pragma once

#include <string>

#include "content/audio/AudioConfig.h"
#include "engine/audio/AudioClip.h"
#include "framework/managers/BaseManager.h"

class AudioSource;
class MusicPlayer;

/// Plays the configured sound effects and the music, and mutes either.
class AudioManager : public BaseManager<AudioManager> {
public:
    /// An effect beyond so many at once is dropped.
    static constexpr int MAX_SOURCES = 12;

    Routine PreInitialize();
    Routine Initialize();

    void PlayEffect(const std::string& clipName, bool loop = false, bool supressWarning = false);
    /// See `MusicPlayer::Play`.
    void PlayMusic(MusicName musicName, bool fade = true, double time = 0);
    MusicPlayer& music() const { return *m_music; }

    /// Neither changes the player's preference.
    void MuteMusic(bool mute);
    void MuteEffects(bool mute);

    const AudioClipConfig* GetAudioClipConfig(const std::string& clipName) const;
    Sound GetAudioClip(const std::string& clipName);

private:
    struct Effect {
        AudioClipConfig config;
        /// Read on first use.
        Sound clip;
        std::optional<double> lastPlayTime;
    };

    void OnCreate() override;
    void AddEffect(const AudioClipConfig& config);
    AudioSource* FindFreeSource();

    std::unordered_map<std::string, Effect> m_effectsByName;
    Ref<MusicPlayer> m_music;
};
