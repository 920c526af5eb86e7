/*
 * Implements trophies whose tiers are the entries of their objective list, so the length of that
 * list is the highest tier. Objectives and rewards are looked up by tier through one clamping
 * helper. The daily and event variants described here inherit all of this code.
 */
#include "progression/trophies/DefaultTrophyConfig.h"

#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"

DESCRIBE(DefaultTrophyConfig, BaseTrophyConfig, autoClaim, secret, prereqs, objectives, rewards);
DESCRIBE(DailyTrophyConfig, DefaultTrophyConfig);
DESCRIBE(UserEventTrophyConfig, DefaultTrophyConfig);
DESCRIBE(UserEventPassTrophyConfig, DefaultTrophyConfig);

namespace {

template <class T>
const T& NearestToTier(const std::vector<T>& entries, int tier) {
    // With three entries, tier 2 gives index 1, tier 5 gives index 2 and tier 0 gives index 0. The
    // list must not be empty, as the upper bound would then fall below the lower; both callers
    // return early in that case.
    return entries[std::clamp(tier, 1, static_cast<int>(entries.size())) - 1];
}

} // namespace

bool DefaultTrophyConfig::CheckSanity() const {
    if (name.empty())
        Log::Warning("Trophy has a null or empty name.");
    if (!objectives) {
        Log::Warning("Trophy \"{}\" has no objectives.", name);
        return false;
    }
    if (Contains(*objectives, nullptr)) {
        Log::Warning("Trophy \"{}\" has a null objective.", name);
        return false;
    }
    return true;
}

int DefaultTrophyConfig::GetMaxTier() const {
    if (!objectives)
        Log::Warning("Cannot get max tier; objectives are not set.");
    return objectives ? static_cast<int>(objectives->size()) : 0;
}

std::shared_ptr<IObjective> DefaultTrophyConfig::GetObjective(int tier, const BaseTrophyModel*) const {
    if (!objectives || objectives->empty()) {
        Log::Warning("Cannot get objective; objectives are not set.");
        return nullptr;
    }
    return NearestToTier(*objectives, tier);
}

Rewards DefaultTrophyConfig::GetRewards(int tier) const {
    if (rewards.empty()) {
        Log::Warning("Cannot get reward; rewards are not set.");
        return {};
    }
    // One objective with three rewards pays all three at once, while three objectives with three
    // rewards pay only the second at tier 2.
    return GetMaxTier() == 1 ? rewards : Rewards{NearestToTier(rewards, tier)};
}

std::string DefaultTrophyConfig::GetToasterTitle(int, const BaseTrophyModel*) const {
    return LocalizationManager::instance().GetPrefixedText("ToasterTitle_", GetToasterKey());
}

std::string DefaultTrophyConfig::GetToasterDescription(int tier, const BaseTrophyModel* model) const {
    return LocalizeName(tier, model);
}
