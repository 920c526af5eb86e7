/*
 * Plays configured particle effects on instances borrowed from AssetPoolManager. Initialize has to
 * load the config first, since without it no name can be found. Play then checks its arguments,
 * looks the effect up, takes an instance of its prefab, hangs it under the parent and books its
 * return to the pool, so callers need not release it.
 */
#include "content/pools/ParticleSystemManager.h"

#include "content/pools/AssetPoolManager.h"
#include "engine/motion/ParticleSystem.h"
#include "framework/config/ConfigManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/performance/QualitySettingsHelper.h"

DESCRIBE(ParticleSystemConfig, void, name, prefab, seedOnPlay, disableForLowEndDevices);
DESCRIBE(ParticleSystemsConfig, void, particleSystems);
DESCRIBE_MANAGER(ParticleSystemManager);

namespace {

// Returns null so that a caller can log and leave in one statement.
Node* Refuse(std::string_view reason) {
    Log::Warning("Cannot play particle system; {}.", reason);
    return nullptr;
}

// The seed is the frame number, so instances reseeded within one frame get the same one. Each
// system is stopped and emptied before it is seeded, so that it starts over with the new seed.
void Reseed(const Node& instance) {
    for (ParticleSystem* system : instance.GetComponentsInChildren<ParticleSystem>()) {
        system->Stop();
        system->Clear();
        system->SetSeed(Time::frameCount());
        system->Play();
    }
}

} // namespace

bool ParticleSystemConfig::IsEnabled() const {
    return !disableForLowEndDevices && !Vazorodo::QualitySettingsHelper::IsLowEndDevice();
}

Routine ParticleSystemManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    m_config = ConfigManager::instance().GetConfig<ParticleSystemsConfig>();
    if (!m_config)
        co_return Abort("Unable to load particle systems config.");
    m_initialized = true;
    co_await NextFrame();
}

// The pointer leads into m_config and must not outlive it. Null before the config is loaded.
const ParticleSystemConfig* ParticleSystemManager::GetParticleSystemConfig(std::string_view particleSystemName) const {
    if (!m_config || particleSystemName.empty())
        return nullptr;
    const auto found = std::ranges::find(m_config->particleSystems, particleSystemName, &ParticleSystemConfig::name);
    return found == m_config->particleSystems.end() ? nullptr : &*found;
}

Node* ParticleSystemManager::Play(const std::string& particleSystemName, Node* parent) {
    if (particleSystemName.empty())
        return Refuse("particleSystemName is null");
    if (!parent)
        return Refuse("parent is null");
    const ParticleSystemConfig* config = GetParticleSystemConfig(particleSystemName);
    if (!config)
        return Refuse("particleSystemConfig for " + particleSystemName + " not found");
    // No warning here: an effect that is switched off for the device is no error.
    if (!config->IsEnabled())
        return nullptr;

    AssetPoolManager& pools = AssetPoolManager::instance();
    Node* instance = pools.LoadAsset(config->prefab);
    if (!instance)
        return Refuse("unable to load prefab for " + particleSystemName);
    const ParticleSystem* system = instance->GetComponent<ParticleSystem>();
    if (!system) {
        pools.ReleaseAsset(instance);
        Refuse(particleSystemName + "does not have a particle system component");
        return instance;
    }

    if (config->seedOnPlay)
        Reseed(*instance);
    instance->SetParent(parent);
    // The delay counts from now: an effect with a duration of 2 is parked after 2.5 scaled
    // seconds.
    pools.ReleaseAsset(instance, system->duration + OBJECT_POOL_RELEASE_DELAY);
    return instance;
}
