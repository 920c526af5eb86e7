/*
 * Keeps a decibel level for each group, set by name and read as a linear factor.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>
#include <stdexcept>

void AudioMixer::SetParameter(std::string_view name, float decibels) {
    for (const auto& group : EnumEntries(AudioGroup{}))
        if (name == std::string(group.name) + "Volume") {
            m_decibels[static_cast<size_t>(group.value)] = decibels;
            return;
        }
    throw std::invalid_argument(fmt::format("The mixer has no parameter {}", name));
}

float AudioMixer::Gain(AudioGroup group) const {
    const float decibels = m_decibels[static_cast<size_t>(group)];
    // 0 dB gives 1 and -20 dB gives 0.1; -80 dB would still give 0.0001, so it is cut to exactly
    // 0.
    return decibels <= SILENCE_DECIBELS ? 0 : std::pow(10.0f, decibels / 20);
}
