/*
 * Opens an OpenAL device with one context, makes that context current for the whole process, and
 * takes both down with the object.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

std::shared_ptr<AudioDevice> AudioDevice::OpenDefault() {
    return Adopt(alcOpenDevice(nullptr), nullptr);
}

std::shared_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    const int attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

// Takes over the device: it is closed here if no context can be made, and by the destructor
// otherwise.
std::shared_ptr<AudioDevice> AudioDevice::Adopt(ALCdevice* device, const int* attributes) {
    if (!device)
        return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::shared_ptr<AudioDevice>(new AudioDevice(device, context));
}

AudioDevice::~AudioDevice() {
    // The order matters: a context must not be current when it is destroyed, and a device closes
    // only after its contexts are gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
}

void AudioDevice::Render(std::span<float> samples) {
    // OpenAL counts frames here; in mono a frame is one float, so the span's size fits.
    alcRenderSamplesSOFT(m_device, samples.data(), static_cast<ALCsizei>(samples.size()));
}
