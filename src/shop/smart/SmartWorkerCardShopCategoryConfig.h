#pragma once

#include "progression/workers/WorkerRarity.h"
#include "shop/smart/SmartShopCategoryConfig.h"

class PurchaseCounterShopItemModel;
class SmartWorkerCardShopItemConfig;

/// A value of the black market's settings for one rarity.
struct WorkerRarityShopItemSettingsConfig {
    WorkerRarity rarity = WorkerRarity::None;
    double value = 0;
};

using WorkerRaritySettings = std::vector<WorkerRarityShopItemSettingsConfig>;

/// The black market: cards of single workers whom the player needs for automation, drawn per rarity in turn and
/// weighted by the cards each still lacks, up to `maxItems` items.
class SmartWorkerCardShopCategoryConfig : public SmartShopCategoryConfig {
public:
    /// The item of a drawn worker; null without a model or without the worker's configuration.
    std::shared_ptr<SmartWorkerCardShopItemConfig> BuildShopItem(const PurchaseCounterShopItemModel* model) const;
    /// Every rarity that the settings name, once, in the order of their first mention.
    std::vector<WorkerRarity> GetWorkerRarities() const;
    static double FindValueInSettings(const std::optional<WorkerRaritySettings>& settings, WorkerRarity rarity,
                                      double fallback);
    static void GetWorkerRaritiesInSettings(const std::optional<WorkerRaritySettings>& settings,
                                            std::vector<WorkerRarity>& rarities);

    int maxItems = 0;
    std::optional<WorkerRaritySettings> rarityToRewardAmount;
    double rewardAmountFallback = 1;
    std::optional<WorkerRaritySettings> rarityToMaxPurchases;
    double maxPurchaseCountFallback = 1;
    std::optional<WorkerRaritySettings> rarityToResourceCost;
    double resourceCostAmountFallback = 0;
    /// The price grows by this step with every purchase.
    std::optional<WorkerRaritySettings> rarityToCostModifier;
    float costModifierFallback = 1.2f;
    bool canRebuy = false;
};
