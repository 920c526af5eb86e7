#pragma once

#include <memory>
#include <span>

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
