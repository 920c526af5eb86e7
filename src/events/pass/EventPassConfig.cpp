/*
 * Looks up a perk's configuration by id in a linear scan that skips null entries; the first match
 * wins, and an unknown id gives null.
 */
#include "events/pass/EventPassConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(PerkConfig, void, perkId, cooldownTime, isStackeable, initialStacks, isPermanent, automationTime, prereqs);
DESCRIBE(EventPassConfig, void, prereqs, perks);

std::shared_ptr<PerkConfig> EventPassConfig::GetPerkConfig(const std::string& perkId) const {
    for (const auto& perk : perks)
        if (perk && perk->perkId == perkId)
            return perk;
    return nullptr;
}
