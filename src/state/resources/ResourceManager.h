#pragma once

#include "framework/managers/BaseManager.h"
#include "state/HeldEffects.h"
#include "state/models/ResourceGeneratorModel.h"
#include "state/resources/ResourceConfig.h"

/// Amounts by resource name.
using ResourceAmounts = StringMap<double>;

/// The goods and currencies. Their amounts live in the saves alone.
class ResourceManager : public BaseManager<ResourceManager> {
public:
    /// The name and the delta that was asked for, raised once the new amount is stored.
    static inline Event<const std::string&, double> resourceAmountModifiedEvent;

    Routine PreInitialize();
    Routine Initialize();
    Routine Reset(bool initialize = true);

    const StringMap<std::shared_ptr<const ResourceConfig>>& resourceConfigsByName() const { return m_configsByName; }
    std::vector<std::shared_ptr<const ResourceConfig>> resourceConfigs() const;
    /// Those with a generator whose conditions passed when the configuration was loaded.
    const std::vector<std::string>& generatedResourceNames() const { return m_generatedResourceNames; }
    std::shared_ptr<const ResourceConfig> GetResourceConfig(const std::string& resourceName) const;
    GameMode GetResourceGameMode(const std::string& resourceName) const;
    std::shared_ptr<const ResourceGeneratorConfig> GetResourceGeneratorConfig(const std::string& resourceName) const;
    bool HasResourceTag(const std::string& resourceName, std::string_view tag) const;
    std::vector<std::string> GetResourceNamesWithTag(std::string_view tag) const;

    /// Floored.
    double GetResourceAmount(const std::string& resourceName, GameMode gameMode = GameMode::None) const;
    /// The one way to change an amount: adds to the floored amount, within 0 and the largest double, and counts the
    /// whole delta in the statistics. Warns of a delta of 0. The caller saves.
    void ModifyResourceAmount(std::string resourceName, double resourceDelta, bool isBought = false,
                              GameMode gameMode = GameMode::None);
    void ModifyResourceAmounts(ResourceAmounts resourceDeltas, bool subtract = false, bool isBought = false,
                               GameMode gameMode = GameMode::None);
    bool HasResourceAmount(const std::string& resourceName, double resourceAmount) const;
    bool HasResourceAmounts(const ResourceAmounts& resourceAmounts) const;
    /// The amount of every configured resource.
    ResourceAmounts CloneResources() const;
    /// Puts back what a new player has, without a statistic or an event.
    void ResetResourceCounts(const std::vector<std::string>& resourceNames);

    static ResourceAmounts& AccumulateResources(ResourceAmounts& resources, const ResourceAmounts& delta);
    static ResourceAmounts& AccumulateResources(ResourceAmounts& resources, const std::string& resourceName,
                                                double resourceAmount);

    double GetResourceCareerEarned(const std::string& resourceName) const;
    double GetResourceCareerBought(const std::string& resourceName) const;
    double GetResourceCareerSpent(const std::string& resourceName) const;

    /// In the save of the current mode.
    std::shared_ptr<ResourceGeneratorModel> GetResourceGenerator(const std::string& resourceName,
                                                                 bool createIfEmpty = false) const;
    float GetResourceGeneratorTime(const std::string& resourceName) const;
    int GetResourceGeneratorBonus(const std::string& resourceName) const;
    int GetResourceGeneratorInterval(const std::string& resourceName) const;

    /// The name from which the resource's sprite and text keys are built.
    std::string TryAppendEligibleEventTemplateName(const std::string& resourceName,
                                                   GameMode gameMode = GameMode::None) const;
    std::string LocalizeResource(const std::string& resourceName, double resourceAmount) const;
    /// Each amount with its name, in a list as the language writes one.
    std::string LocalizeResources(const ResourceAmounts& resources) const;
    std::string LocalizeResourceGeneration(const std::string& resourceName) const;
    std::string LocalizeAppliedResourceEffects(const std::string& resourceName) const;

private:
    /// `Default` for a resource that is bound to the main game, else the mode that was asked for.
    GameMode ModeOf(const std::string& resourceName, GameMode asked = GameMode::None) const;
    void StoreResourceAmount(const std::string& resourceName, double amount, GameMode gameMode);
    void CountChange(const std::string& resourceName, double delta, bool isBought) const;
    double GetCareerTotal(const std::string& resourceName, std::string_view kind) const;
    void ApplyResourceEffects(const ResourceConfig& config);

    StringMap<std::shared_ptr<const ResourceConfig>> m_configsByName;
    std::vector<std::string> m_generatedResourceNames;
    HeldEffects m_effects{"Resource-"};
};
