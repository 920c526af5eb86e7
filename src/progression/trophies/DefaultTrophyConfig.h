#pragma once

#include <optional>

#include "progression/trophies/BaseTrophyConfig.h"

/// A trophy with one objective for each tier.
class DefaultTrophyConfig : public BaseTrophyConfig {
public:
    std::string GetTrophyType() const override { return TrophyType::TROPHY; }
    bool IsAutoClaim() const override { return autoClaim; }
    bool IsSecret() const override { return secret; }
    const Prerequisites& GetPrerequisites() const override { return prereqs; }
    bool CheckSanity() const override;

    int GetMaxTier() const override;
    /// A tier outside the list takes the nearest entry, here and in `GetRewards`.
    std::shared_ptr<IObjective> GetObjective(int tier, const BaseTrophyModel* model) const override;
    Rewards GetRewards(int tier) const override;

    std::string GetToasterTitle(int tier, const BaseTrophyModel* model) const override;
    std::string GetToasterDescription(int tier, const BaseTrophyModel* model) const override;

    bool autoClaim = false;
    bool secret = false;
    Prerequisites prereqs;
    std::optional<std::vector<std::shared_ptr<IObjective>>> objectives;
    /// One for each tier; all of them when there is only one tier.
    Rewards rewards;

private:
    virtual std::string GetToasterKey() const { return "trophy_unlocked"; }
};

/// Starts again at each daily reset.
class DailyTrophyConfig : public DefaultTrophyConfig {
public:
    std::string GetTrophyType() const override { return TrophyType::DAILY; }

private:
    std::string GetToasterKey() const override { return "daily_unlocked"; }
};

/// The milestones of a live event.
class UserEventTrophyConfig : public DefaultTrophyConfig {
public:
    std::string GetTrophyType() const override { return TrophyType::USER_EVENT_ACHIEVEMENT; }
    bool IsAutoClaim() const override { return true; }

private:
    std::string GetToasterKey() const override { return GetTrophyType(); }
};

/// The milestones of a live event's pass.
class UserEventPassTrophyConfig : public DefaultTrophyConfig {
public:
    std::string GetTrophyType() const override { return TrophyType::USER_EVENT_PASS_ACHIEVEMENT; }
    bool IsAutoClaim() const override { return true; }

private:
    std::string GetToasterKey() const override { return GetTrophyType(); }
};
