#pragma once

#include "shop/config/PurchasableShopItemConfig.h"

/// What a worker still lacks for its next level, cards and "Workers", sold for "Premium". It is built when the player
/// asks for the level, and lives only as long as that purchase.
class WorkerUpgradeBundleShopItemConfig : public PurchasableShopItemConfig {
public:
    Rewards GetRewards() const override;
    std::string GetEconomyEventContext() const override { return "InsufficientResources"; }
    std::string GetEconomyEventSummary() const override { return "character_upgrade"; }
    StringMap<std::string> GetLocalizationReplacementStrings() const override;
    std::string GetLocalizationKey(std::string_view prefix) const override;
    std::string LocalizeDescription() const override;

    int workerCardsAmount = 0;
    double workersAmount = 0;

private:
    mutable std::optional<Rewards> m_rewards;
};
