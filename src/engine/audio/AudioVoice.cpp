/*
 * Plays one clip through an OpenAL source and buffer of its own. The constructor arranges the
 * decoding; StartOnce uploads the samples once they are ready and starts the source. Whether it
 * has been started is read from the source's own state, not kept in a flag.
 */
#include "engine/audio/AudioVoice.h"

#include <AL/al.h>

namespace {
/// Decoding a piece of music takes several frames, so anything longer than this is decoded on another thread.
constexpr double SHORT_CLIP_SECONDS = 5;
} // namespace

AudioVoice::AudioVoice(std::shared_ptr<AudioDevice> device, Sound clip)
    : m_device(std::move(device)), m_clip(std::move(clip)) {
    // A deferred decode runs inside get(), on the thread that first calls StartOnce.
    const auto policy = m_clip->length() > SHORT_CLIP_SECONDS ? std::launch::async : std::launch::deferred;
    m_samples = std::async(policy, &AudioClip::Decode, m_clip);
    alGenBuffers(1, &m_buffer);
    alGenSources(1, &m_source);
}

// The source goes first, since a buffer still attached to one cannot be deleted. m_device keeps
// the context alive until this body is done, and destroying the future then waits for a decode
// still running on another thread.
AudioVoice::~AudioVoice() {
    alDeleteSources(1, &m_source);
    alDeleteBuffers(1, &m_buffer);
}

void AudioVoice::StartOnce(double seconds) {
    // The future is valid until get() empties it, so the upload happens once. A deferred one never
    // reports a timeout and goes straight on to get().
    if (m_samples.valid()) {
        if (m_samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
            return;
        const std::vector<std::int16_t> samples = m_samples.get();
        alBufferData(m_buffer, m_clip->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(std::span(samples).size_bytes()), m_clip->sampleRate());
        alSourcei(m_source, AL_BUFFER, static_cast<ALint>(m_buffer));
    }
    // A source is in AL_INITIAL before its first start or after a rewind. One that has played to
    // its end is AL_STOPPED, so it is not started again.
    if (state() == AL_INITIAL && seconds < m_clip->length()) {
        alSourcef(m_source, AL_SEC_OFFSET, static_cast<float>(seconds));
        alSourcePlay(m_source);
    }
}

void AudioVoice::Halt() {
    // Rewinding, unlike stopping, returns the source to AL_INITIAL, the state from which StartOnce
    // will play.
    alSourceRewind(m_source);
}

void AudioVoice::Adjust(float gain, float pitch, bool loop) {
    alSourcef(m_source, AL_GAIN, gain);
    alSourcef(m_source, AL_PITCH, pitch);
    alSourcei(m_source, AL_LOOPING, loop);
}

bool AudioVoice::isPlaying() const {
    return state() == AL_PLAYING;
}

int AudioVoice::state() const {
    ALint state = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    return state;
}
