#pragma once

#include <memory>
#include <string>
#include <vector>

#include "state/prerequisites/IPrerequisite.h"

/// The names of the pass's perks, which are also the names of the behaviours that serve them.
namespace EventPassPerksNames {
inline const std::string AUTOMATION_PERK = "AutomationPerk";
inline const std::string CHEST_PERK = "ChestPerk";
inline const std::string MILESTONE_PERK = "MilestonePerk";
inline const std::string GACHA_PERK = "GachaPerk";
} // namespace EventPassPerksNames

/// One perk of the pass. By its numbers it is stackable (`isStackeable` > 0: earns stacks with time, never expires),
/// permanent (never changes with time) or timed (expires `cooldownTime` seconds after its timestamp).
struct PerkConfig {
    std::string perkId;
    /// In seconds: the lifetime of a timed perk, or the time that earns a stackable one a stack.
    int cooldownTime = 0;
    /// The most stacks; 0 for a perk that does not stack. The key is spelt so in every stored file.
    int isStackeable = 0;
    /// The stacks of a perk when it is first activated.
    int initialStacks = 0;
    bool isPermanent = false;
    /// In seconds: how long one golem works a building. Only the automation perk reads it.
    int automationTime = 0;
    /// Read with the record; the pass does not test it.
    Prerequisites prereqs;

    bool IsStackable() const { return isStackeable > 0; }
    bool IsTimed() const { return !isPermanent && isStackeable == 0; }
};

/// The pass of a live event, named by its template. The main game has none.
struct EventPassConfig {
    /// When the pass is on; none passes. Content gates it on the flag that the pass reward sets.
    Prerequisites prereqs;
    /// A perk that is not listed cannot be activated.
    std::vector<std::shared_ptr<PerkConfig>> perks;

    /// Null for a perk that is not listed.
    std::shared_ptr<PerkConfig> GetPerkConfig(const std::string& perkId) const;
};
