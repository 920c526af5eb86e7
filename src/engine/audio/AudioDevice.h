#pragma once

#include <memory>
#include <span>

class AudioClip;
struct ALCcontext_struct;
struct ALCdevice_struct;

/// Where sound goes. One device may be open at a time.
class AudioDevice : public std::enable_shared_from_this<AudioDevice> {
public:
    /// The machine's speakers, or null if it has none.
    static std::shared_ptr<AudioDevice> OpenDefault();
    /// A device that mixes only when `Render` asks, so that a test can listen.
    static std::shared_ptr<AudioDevice> OpenLoopback(int sampleRate);

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Fills the span with the next mono samples of a loopback device.
    void Render(std::span<float> samples);

private:
    AudioDevice(ALCdevice_struct* device, ALCcontext_struct* context) : m_device(device), m_context(context) {}
    static std::shared_ptr<AudioDevice> Adopt(ALCdevice_struct* device, const int* attributes);

    ALCdevice_struct* m_device;
    ALCcontext_struct* m_context;
};

/// One clip on a device. It falls silent when destroyed.
class AudioVoice {
public:
    AudioVoice(std::shared_ptr<AudioDevice> device, const AudioClip& clip);
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;
    ~AudioVoice();

    void PlayFrom(double seconds);
    void Adjust(float gain, float pitch, bool loop);
    bool isPlaying() const;

private:
    std::shared_ptr<AudioDevice> m_device;
    unsigned m_buffer = 0;
    unsigned m_source = 0;
};
