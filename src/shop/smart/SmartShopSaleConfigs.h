#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rewards/RewardGrant.h"
#include "state/prerequisites/IPrerequisite.h"

class DynamicRewardsShopItemConfig;
struct IAPShopItemConverterConfig;
class IShopItemConfig;
class SmartShopItemModel;

/// One sale of a dynamic bundle: the item that it builds for its window of `durationTime` seconds, followed by
/// `cooldownTime` seconds of cooldown. Its name is also that of the item and of the window's saved model.
class SmartShopSaleConfig : public Object {
public:
    /// The rewards of the sale, given the window's model, if any; empty when it has none.
    virtual Rewards BuildBaseRewards(const SmartShopItemModel* model) const = 0;
    /// The model of a window opened for an item built without one; null when the item has no rewards.
    virtual std::shared_ptr<SmartShopItemModel> BuildShopItemModel(const IShopItemConfig& item) const = 0;

    /// Whether the sale has something to sell: rewards, or an included item that exists.
    bool CanBuildNewShopItemConfig(const SmartShopItemModel* model) const;
    /// The sale's item for the window of `model` (a new model is recorded when none is given), converted to real
    /// money when the sale says so; null when there is nothing to sell.
    std::shared_ptr<IShopItemConfig> BuildShopItemConfig(const std::string& categoryName,
                                                         std::shared_ptr<SmartShopItemModel> model,
                                                         const IShopItemConfig* templateItem) const;
    std::shared_ptr<DynamicRewardsShopItemConfig> BuildShopItemConfig(const std::string& categoryName,
                                                                      const Rewards& rewards,
                                                                      const IShopItemConfig* templateItem) const;
    /// What the rewards and the included items are worth in `resourceNameCost`.
    double CalculateActualCost(const Rewards& rewards) const;
    const std::string& GetRevealPrefabKey() const { return revealPrefabKey.empty() ? name : revealPrefabKey; }

    std::string name;
    Prerequisites prereqs;
    std::string resourceNameCost;
    int durationTime = 0;
    int cooldownTime = 0;
    /// From 2 up, the price is divided by it.
    int offerValue = 0;
    std::string localizationOverride;
    std::shared_ptr<IAPShopItemConverterConfig> iapConverter;
    std::vector<std::string> includedShopItemNames;
    std::string revealPrefabKey;
    std::string economyEventTypeOverride;
    std::string economyEventContextOverride;
    std::string economyEventSummaryOverride;

protected:
    static std::shared_ptr<SmartShopItemModel> NameRewards(std::shared_ptr<SmartShopItemModel> model,
                                                           const IShopItemConfig& item);
};

/// A sale of a named reward set.
class DynamicPriceSmartShopSaleConfig : public SmartShopSaleConfig {
public:
    Rewards BuildBaseRewards(const SmartShopItemModel* model) const override;
    std::shared_ptr<SmartShopItemModel> BuildShopItemModel(const IShopItemConfig& item) const override;

    std::string rewardSet;
};

/// A sale of the worker cards, and the "Workers", that automation on the player's level still asks for.
class DynamicWorkerRewardSmartShopSaleConfig : public DynamicPriceSmartShopSaleConfig {
public:
    Rewards BuildBaseRewards(const SmartShopItemModel* model) const override;
    std::shared_ptr<SmartShopItemModel> BuildShopItemModel(const IShopItemConfig& item) const override;

    int maxWorkers = 0;
    /// Only workers more levels than this below what automation asks.
    int minWorkerLevelDelta = 0;
    bool addWorkersResources = false;
};

using SmartShopSaleConfigs = std::vector<std::shared_ptr<SmartShopSaleConfig>>;
