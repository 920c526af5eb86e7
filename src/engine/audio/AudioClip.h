#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Assets;
class AudioClip;

/// A cheap handle; null stands for no sound.
using Sound = std::shared_ptr<const AudioClip>;

/// A mono or stereo sound file. It is decoded only when it is heard.
class AudioClip {
public:
    /// Null if the bytes are not such a file.
    static Sound FromFile(std::string name, std::string bytes);
    /// The file "sounds/<key>", or null.
    static Sound Find(const Assets& assets, const std::string& key);
    static bool Exists(const Assets& assets, const std::string& key);

    const std::string& name() const { return m_name; }
    int channels() const { return m_channels; }
    int sampleRate() const { return m_sampleRate; }
    /// In seconds, always above 0.
    double length() const { return static_cast<double>(m_frames) / m_sampleRate; }

    /// The samples, with the channels interleaved.
    std::vector<std::int16_t> Decode() const;

private:
    AudioClip() = default;

    std::string m_name;
    std::string m_bytes;
    int m_channels = 0;
    int m_sampleRate = 0;
    std::int64_t m_frames = 0;
};
