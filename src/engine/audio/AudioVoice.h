#pragma once

#include <future>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

/// One clip on a device. It falls silent when destroyed.
class AudioVoice {
public:
    AudioVoice(std::shared_ptr<AudioDevice> device, Sound clip);
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;
    ~AudioVoice();

    /// Starts the sound at that point, unless it has been started. A long clip may not be ready yet, so call this
    /// every frame.
    void StartOnce(double seconds);
    /// Silences the sound until the next `StartOnce`.
    void Halt();
    void Adjust(float gain, float pitch, bool loop);
    bool isPlaying() const;

private:
    int state() const;

    std::shared_ptr<AudioDevice> m_device;
    Sound m_clip;
    std::future<std::vector<std::int16_t>> m_samples;
    unsigned m_buffer = 0;
    unsigned m_source = 0;
};
