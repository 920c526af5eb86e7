/*
 * Builds a 16-bit PCM file in memory, header first.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int WAV_RATE = 8000;

/// A mono sound file that holds each of the levels (-1 to 1) for a second.
inline std::string MakeWav(const std::vector<float>& levels) {
    // Copies the value in the machine's own byte order; WAV needs little-endian.
    const auto bytes = [](auto value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    std::string samples;
    for (const float level : levels)
        for (int frame = 0; frame < WAV_RATE; ++frame)
            samples += bytes(static_cast<int16_t>(level * INT16_MAX));

    const int size = static_cast<int>(samples.size());
    // PCM, one channel, frames a second, bytes a second, bytes a frame, bits a sample.
    const std::string format = bytes(int16_t{1}) + bytes(int16_t{1}) + bytes(WAV_RATE) + bytes(2 * WAV_RATE) +
                               bytes(int16_t{2}) + bytes(int16_t{16});
    // 36 is the header after the first 8 bytes: two levels give 32000 bytes of samples and a RIFF
    // size of 32036.
    return "RIFF" + bytes(36 + size) + "WAVEfmt " + bytes(16) + format + "data" + bytes(size) + samples;
}
