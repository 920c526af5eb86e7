/*
 * Checks sound files with libsndfile and decodes them to 16-bit samples on demand. FromFile opens
 * the bytes just to read the header and then keeps them encoded; Decode opens them anew on each
 * call. Both use SoundFile, which presents a block of memory to the library as a seekable file.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <string_view>

#include "engine/assets/Assets.h"

namespace {

constexpr const char* FOLDER = "sounds/";
/// Over twenty minutes of stereo. A header that claims more is damaged.
constexpr sf_count_t MAX_FRAMES = 1 << 26;

/// Lets libsndfile read from memory.
class SoundFile {
public:
    // Keeps only a view, so the bytes must outlive this object. The library gets `this` for its
    // callbacks, so the object must stay where it is while the handle is open. Opening waits for
    // the constructor's body because the callbacks use m_bytes and m_position, which are
    // initialized after the handle.
    explicit SoundFile(std::string_view bytes) : m_bytes(bytes) {
        SF_VIRTUAL_IO io{.get_filelen = Length, .seek = Seek, .read = Read, .write = nullptr, .tell = Tell};
        handle.reset(sf_open_virtual(&io, SFM_READ, &info, this));
    }

    SF_INFO info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> handle{nullptr, sf_close};

private:
    static sf_count_t Length(void* self) { return std::ssize(static_cast<SoundFile*>(self)->m_bytes); }
    static sf_count_t Tell(void* self) { return static_cast<SoundFile*>(self)->m_position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        // In a block of 100 bytes, seeking 20 past the end stops at 100. Read depends on this,
        // since string_view::copy throws for a position beyond the end.
        return static_cast<SoundFile*>(self)->m_position = std::clamp<sf_count_t>(origin + offset, 0, Length(self));
    }

    static sf_count_t Read(void* target, sf_count_t count, void* self) {
        SoundFile& file = *static_cast<SoundFile*>(self);
        const auto copied = file.m_bytes.copy(static_cast<char*>(target), count, file.m_position);
        file.m_position += copied;
        return copied;
    }

    std::string_view m_bytes;
    sf_count_t m_position = 0;
};

} // namespace

bool AudioClip::Exists(const Assets& assets, const std::string& key) {
    return assets.Exists(FOLDER + key);
}

Sound AudioClip::Find(const Assets& assets, const std::string& key) {
    std::optional<std::string> bytes = assets.Read(FOLDER + key);
    return bytes ? FromFile(key, std::move(*bytes)) : nullptr;
}

Sound AudioClip::FromFile(std::string name, std::string bytes) {
    const SF_INFO info = SoundFile(bytes).info;
    // A positive frame count and sample rate keep length() finite and above 0, which AudioSource
    // needs when it takes a time modulo the length.
    if (info.frames <= 0 || info.frames > MAX_FRAMES || info.samplerate <= 0 || info.channels < 1 || info.channels > 2)
        return nullptr;

    AudioClip clip;
    clip.m_name = std::move(name);
    clip.m_bytes = std::move(bytes);
    clip.m_channels = info.channels;
    clip.m_sampleRate = info.samplerate;
    clip.m_frames = info.frames;
    return std::make_shared<const AudioClip>(std::move(clip));
}

std::vector<std::int16_t> AudioClip::Decode() const {
    // Zero-filled at full size, 6 samples for 3 stereo frames, so whatever cannot be decoded is
    // silence. The read below counts frames, not samples.
    std::vector<std::int16_t> samples(m_frames * m_channels);
    if (const SoundFile file(m_bytes); file.handle)
        sf_readf_short(file.handle.get(), samples.data(), m_frames);
    return samples;
}
