#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

class AudioVoice;

/// Plays one clip at a time, on the scene's `AudioDevice` service. Without that service it runs silently by the
/// scene's clock, so the game behaves the same. It stops when disabled and holds still while the game is paused.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// Does nothing without a clip, or while disabled.
    void Play(double fromSeconds = 0);
    void Stop();

    bool isPlaying() const { return m_playingClip != nullptr; }
    /// Seconds into the clip.
    double time() const { return m_time; }

    /// In a template, the key of a built-in sound. A change counts from the next `Play`; one of the others at once.
    Sound clip;
    AudioGroup group = AudioGroup::Effects;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;

private:
    void OnDisable() override { Stop(); }
    void OnPause() override;
    void OnLateUpdate() override;

    void DriveVoice();

    Sound m_playingClip;
    double m_time = 0;
    std::unique_ptr<AudioVoice> m_voice;
};
