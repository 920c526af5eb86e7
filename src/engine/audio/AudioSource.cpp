/*
 * Plays clips by a clock of its own that the audible voice follows. Play fixes the clip and start
 * time and makes a voice if there is a device; OnLateUpdate then advances the time, and DriveVoice
 * hands the current settings and time to the voice. A pause halts the voice but keeps the time,
 * from which DriveVoice later starts it again.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioVoice.h"
#include "engine/scene/ViewBinding.h"

template <>
struct Codec<Sound> : PlainCodec<Sound> {
    static void Read(const Json& json, Sound& value, JsonReader& reader) {
        value = json.isNull() ? nullptr : AudioClip::Find(ViewBinder::AssetsOf(reader), json.AsString());
        if (!value && !json.isNull())
            throw JsonError("there is no sound " + json.AsString());
    }
    static Json Write(const Sound& value, JsonWriter&) { return value ? Json(value->name()) : Json(); }
};

DESCRIBE(AudioSource, Component, clip, group, volume, pitch, loop, mute);

namespace {
/// A sound that stood still would never end.
constexpr float MIN_PITCH = 0.05f;
} // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play(double fromSeconds) {
    Stop();
    if (!clip || !activeAndEnabled())
        return;
    m_playingClip = clip;
    // A start beyond the end wraps round, even without looping: 7 seconds into a 5-second clip
    // begins at 2.
    m_time = std::fmod(std::max(fromSeconds, 0.0), clip->length());
    SetUpdating(true);
    if (AudioDevice* device = Scene::Current().services().Find<AudioDevice>())
        m_voice = std::make_unique<AudioVoice>(device->shared_from_this(), clip);
    DriveVoice();
}

// Leaves updating switched on; the next OnLateUpdate finds nothing playing and turns it off.
void AudioSource::Stop() {
    m_playingClip = nullptr;
    m_voice.reset();
}

void AudioSource::OnLateUpdate() {
    if (!isPlaying()) {
        SetUpdating(false);
        return;
    }
    if (Scene::Current().paused())
        return;

    m_time += Time::unscaledDeltaTime() * std::max(pitch, MIN_PITCH);
    if (loop)
        m_time = std::fmod(m_time, m_playingClip->length());
    // The speakers lag behind the clock, and must not lose the end of a sound.
    else if (m_time >= m_playingClip->length() && !(m_voice && m_voice->isPlaying()))
        Stop();
    DriveVoice();
}

void AudioSource::OnPause() {
    if (m_voice)
        m_voice->Halt();
}

void AudioSource::DriveVoice() {
    if (!m_voice || Scene::Current().paused())
        return;
    const float gain = mute ? 0 : std::max(volume, 0.0f) * Scene::Current().System<AudioMixer>().Gain(group);
    m_voice->Adjust(gain, std::max(pitch, MIN_PITCH), loop);
    // Repeated on every drive, because the samples may not have been decoded yet and because a
    // halted voice needs starting again.
    m_voice->StartOnce(m_time);
}
