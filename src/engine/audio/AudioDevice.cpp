#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"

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
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
}

void AudioDevice::Render(std::span<float> samples) {
    alcRenderSamplesSOFT(m_device, samples.data(), static_cast<ALCsizei>(samples.size()));
}

AudioVoice::AudioVoice(std::shared_ptr<AudioDevice> device, const AudioClip& clip) : m_device(std::move(device)) {
    const std::vector<std::int16_t> samples = clip.Decode();
    alGenBuffers(1, &m_buffer);
    alBufferData(m_buffer, clip.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), clip.sampleRate());
    alGenSources(1, &m_source);
    alSourcei(m_source, AL_BUFFER, static_cast<ALint>(m_buffer));
}

AudioVoice::~AudioVoice() {
    alDeleteSources(1, &m_source);
    alDeleteBuffers(1, &m_buffer);
}

void AudioVoice::PlayFrom(double seconds) {
    alSourceRewind(m_source);
    alSourcef(m_source, AL_SEC_OFFSET, static_cast<float>(seconds));
    alSourcePlay(m_source);
}

void AudioVoice::Adjust(float gain, float pitch, bool loop) {
    alSourcef(m_source, AL_GAIN, gain);
    alSourcef(m_source, AL_PITCH, pitch);
    alSourcei(m_source, AL_LOOPING, loop);
}

bool AudioVoice::isPlaying() const {
    ALint state = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}
