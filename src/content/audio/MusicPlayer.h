#pragma once

#include "content/audio/AudioConfig.h"
#include "engine/audio/AudioSource.h"

/// One looping track at a time. A track without a sound of its own plays the default one.
class MusicPlayer : public Component {
public:
    static constexpr double FADE_SECONDS = 1;

    /// Starts the track `time` seconds in. With `fade` it rises from silence, and from its beginning if another track
    /// has to fade out first. `None` is silence.
    void Play(MusicName musicName, bool fade, double time);

    /// `None` while a track fades out.
    MusicName activeMusicName() const { return m_activeMusicName; }

private:
    Routine FadeTo(MusicName musicName, double time);
    Routine FadeVolume(float target);
    void Start(MusicName musicName, double time, float volume);
    AudioSource* CreateEventSource();
    /// Plays `clip`, or else reads the track.
    AudioSource& CreateSource(MusicName musicName, Sound clip);

    MusicName m_activeMusicName = MusicName::None;
    Ref<AudioSource> m_source;
    /// The track that `m_source` was made for, unless it is an event's.
    MusicName m_sourceMusic = MusicName::None;
};
