#pragma once

#include "engine/core/Collections.h"
#include "engine/scene/Throttle.h"
#include "framework/managers/BaseManager.h"
#include "production/boosts/AbilityConfig.h"
#include "state/IEffectApplicator.h"
#include "state/models/AbilityModel.h"

/// Keeps the times of abilities in the save, and their effects live while they run. All times are server seconds.
class AbilityManager : public BaseManager<AbilityManager> {
public:
    using AbilityConfigs = std::vector<std::shared_ptr<const AbilityConfig>>;

    /// The seconds of game time between two looks for abilities that have ended.
    static constexpr float UPDATE_INTERVAL = 1;

    static inline Event<const std::string&> abilityActivatedEvent;
    static inline Event<const std::string&> abilityExpiredEvent;

    Routine PreInitialize();
    /// Applies the abilities that are still running.
    Routine Initialize();
    Routine Reset(bool initialize);

    const std::shared_ptr<AbilitiesConfig>& config() const { return m_config; }
    const StringMap<AbilityConfigs>& abilityConfigsByCategory() const { return m_abilityConfigsByCategory; }
    AbilityConfigs GetAbilityConfigs() const;
    std::shared_ptr<const AbilityConfig> GetAbilityConfig(const std::string& name) const;
    int GetCooldown(const std::string& name) const;
    int GetAbilityResetWindow(const std::string& name) const;
    AbilityStackType GetAbilityStackType(const std::string& name) const;
    bool IsPermanentAbility(const std::string& name) const;
    /// The largest int for an ability without a limit.
    int GetMaxDuration(const std::string& name) const;

    /// The saved records; null without a save. A record outlasts its ability's end.
    StringMap<std::shared_ptr<AbilityModel>>* GetAbilities() const;
    AbilityModel* GetAbility(const std::string& name, bool createIfEmpty = false) const;
    int GetStartTime(const std::string& name) const;
    int GetEndTime(const std::string& name) const;
    int GetEffectsStackCount(const std::string& name) const;

    int GetDurationRemaining(const std::string& name) const;
    int GetCooldownRemaining(const std::string& name) const;
    /// Whether an activation now would start a new window.
    bool CanReset(const std::string& name) const;
    /// How many more activations of that duration fit into the window.
    int GetRemainingActivations(const std::string& name, int duration) const;
    /// The end times that lie strictly between the two, by ability.
    StringMap<int> GetAbilitiesThatExpiredBetweenTimestamps(int startTimestamp, int endTimestamp) const;

    /// Starts, extends or strengthens the ability. Refused during its cooldown.
    bool ActivateAbility(const std::string& name, int duration, int applicationCount = 1);
    /// Forgets the ability's record, and takes its effects off.
    void DeactivateAbility(const std::string& name);

    /// Whether the ability has live effects, all of at least that strength.
    bool IsAbilityApplied(const std::string& name, int applicationCount = 1) const;
    EffectApplicatorList GetAppliedEffects(const std::string& name) const;
    void ApplyAbility(const std::string& name, int applicationCount);
    void RemoveAbility(const std::string& name);
    void RemoveAllAbilities();

private:
    void OnUpdate() override;
    void RemoveExpiredAbilities();
    void AdvanceTimes(const AbilityConfig& ability, AbilityModel& record, int duration, int applicationCount) const;

    std::shared_ptr<AbilitiesConfig> m_config;
    StringMap<std::shared_ptr<const AbilityConfig>> m_abilityConfigsByName;
    StringMap<AbilityConfigs> m_abilityConfigsByCategory;
    StringMap<EffectApplicatorList> m_appliedAbilities;
    Throttle m_expiry;
};
