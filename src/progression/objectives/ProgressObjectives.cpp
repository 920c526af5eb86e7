// Objectives on the player's trophies and prestige level.
#include "engine/reflect/Describe.h"
#include "progression/objectives/BaseObjective.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/trophies/TrophyManager.h"

/// Counts the achieved tiers of one trophy type.
class BaseTrophiesObjective : public BaseObjective {
public:
    std::string trophyType;

private:
    Amount Current() const override {
        return trophyType.empty() ? Unset("trophyType") : TrophyManager::instance().GetAchievedTrophyCount(trophyType);
    }
    // The type becomes part of the key, so each trophy type has its own texts: for a type "Boss"
    // the key ends in "_Boss".
    std::string DeriveLocalizationKey() const override { return className() + "_" + trophyType; }
};
DESCRIBE(BaseTrophiesObjective, BaseObjective, trophyType);

// Sets a fixed target for the count that the base class reads. Check asks for the target first, so
// a missing count is reported before a missing trophy type.
class TrophiesAchievedObjective : public BaseTrophiesObjective {
public:
    int count = UNDEFINED_INT;

private:
    Amount Required() const override { return count == UNDEFINED_INT ? Unset("count") : count; }
};
DESCRIBE(TrophiesAchievedObjective, BaseTrophiesObjective, count);

// Takes its target from the trophy type instead of a field, so it moves with the number of
// trophies: a maximum of 10 requires 9.
class TrophiesAllAchievedObjective : public BaseTrophiesObjective {
    Amount Required() const override {
        // All but the trophy that has this objective.
        return trophyType.empty() ? Unset("trophyType") : TrophyManager::instance().GetMaxTrophyCount(trophyType) - 1;
    }
};
DESCRIBE(TrophiesAllAchievedObjective, BaseTrophiesObjective);

// Inherits the count and its check, and replaces only the measured amount, so achieved tiers that
// are not yet claimed do not help.
class TrophiesClaimedObjective : public TrophiesAchievedObjective {
    Amount Current() const override {
        return trophyType.empty() ? Unset("trophyType") : TrophyManager::instance().GetClaimedTrophyCount(trophyType);
    }
};
DESCRIBE(TrophiesClaimedObjective, TrophiesAchievedObjective);

class PrestigeLevelObjective : public BaseObjective {
public:
    int prestigeLevel = UNDEFINED_INT;

private:
    Amount Required() const override { return prestigeLevel == UNDEFINED_INT ? Unset("prestigeLevel") : prestigeLevel; }
    // This amount needs no field, so only a missing prestigeLevel can leave the objective open.
    Amount Current() const override { return PrestigeManager::instance().GetTotalPrestigeLevel(); }
    // Offers the target to the text as prestigeLevel in place of the base class's requiredAmount,
    // in the same abbreviated form.
    StringMap<std::string> GetLocalizationReplacements() const override {
        return {{"prestigeLevel", LocalizeRequiredAmount()}};
    }
};
DESCRIBE(PrestigeLevelObjective, BaseObjective, prestigeLevel);
