#pragma once

#include <string>
#include <vector>

#include "framework/managers/BaseManager.h"

struct ParticleSystemConfig {
    /// No effect plays on a low-end device, and one with `disableForLowEndDevices` on no device at all.
    bool IsEnabled() const;

    std::string name;
    /// A template with a particle system on its root.
    std::string prefab;
    /// Restarts its particle systems with the frame number as their seed.
    bool seedOnPlay = false;
    bool disableForLowEndDevices = false;
};

struct ParticleSystemsConfig {
    std::vector<ParticleSystemConfig> particleSystems;
};

/// Plays the configured particle effects on pooled instances.
class ParticleSystemManager : public BaseManager<ParticleSystemManager> {
public:
    /// Seconds that an instance stays after its effect's duration.
    static constexpr double OBJECT_POOL_RELEASE_DELAY = 0.5;

    Routine Initialize();

    /// The first of that name.
    const ParticleSystemConfig* GetParticleSystemConfig(std::string_view particleSystemName) const;
    /// The instance, which goes back to its pool by itself; null when nothing is played.
    Node* Play(const std::string& particleSystemName, Node* parent);

private:
    std::shared_ptr<const ParticleSystemsConfig> m_config;
};
