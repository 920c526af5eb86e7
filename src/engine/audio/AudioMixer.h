#pragma once

#include <array>
#include <string_view>

#include "engine/reflect/Enum.h"
#include "engine/scene/Scene.h"

enum class AudioGroup { Effects, Music };
DESCRIBE_ENUM(AudioGroup, Effects, Music);

/// The volume of each group of sources. Reach it with `Scene::System`.
class AudioMixer : public SceneSystem {
public:
    /// At or below this a group is silent.
    static constexpr float SILENCE_DECIBELS = -80;

    /// Sets "EffectsVolume" or "MusicVolume", in decibels. Throws for another name.
    void SetParameter(std::string_view name, float decibels);
    /// As a factor.
    float Gain(AudioGroup group) const;

private:
    std::array<float, 2> m_decibels{};
};
