/*
 * Turns the workers drawn for the black market into priced items, and lets each item work out its
 * own cost, rewards and texts. The category looks up each setting by the worker's rarity and
 * writes the results into an item seeded from the template. The item then reads its purchase count
 * through SmartShopSystemHelper, and that count drives both its price and whether it can be bought
 * again. The cost is rebuilt at each request, so it follows the count and the worker's
 * recruitment, while the rewards stay as the first request built them.
 */
#include "shop/smart/SmartWorkerCardShopCategoryConfig.h"

#include <algorithm>

#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/util/ConvertUtil.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/WorkerCardReward.h"
#include "rewards/costs/ResourceCost.h"
#include "shop/ShopManager.h"
#include "shop/config/RewardCostConfig.h"
#include "shop/smart/SmartShopSystemHelper.h"
#include "shop/smart/SmartWorkerCardShopItemConfig.h"
#include "state/models/SmartShopItemModels.h"

DESCRIBE(WorkerRarityShopItemSettingsConfig, void, rarity, value);
DESCRIBE(SmartWorkerCardShopCategoryConfig, SmartShopCategoryConfig, maxItems, rarityToRewardAmount,
         rewardAmountFallback, rarityToMaxPurchases, maxPurchaseCountFallback, rarityToResourceCost,
         resourceCostAmountFallback, rarityToCostModifier, costModifierFallback, canRebuy);
DESCRIBE(SmartWorkerCardShopItemConfig, PurchasableShopItemConfig, rewardAmount, maxPurchases, lootModifier);

std::shared_ptr<SmartWorkerCardShopItemConfig>
SmartWorkerCardShopCategoryConfig::BuildShopItem(const PurchaseCounterShopItemModel* model) const {
    const auto worker = model ? WorkerManager::instance().GetWorkerConfig(model->name) : nullptr;
    if (!worker)
        return nullptr;
    // The template goes in first, so each assignment below replaces what the template gave for
    // that field. Fields not assigned here, such as `lootModifier`, keep the template's value.
    auto item =
        SmartShopSystemHelper::BuildShopItemFromTemplate<SmartWorkerCardShopItemConfig>(templateShopItemConfig.get());
    const WorkerRarity rarity = worker->rarity;
    // Name and category together are what the saved model is filed under, so the purchase count is
    // found only if both match it.
    item->name = worker->name;
    item->category = name;
    item->rewardAmount = ConvertUtil::ToInt32(FindValueInSettings(rarityToRewardAmount, rarity, rewardAmountFallback));
    item->maxPurchases =
        ConvertUtil::ToInt32(FindValueInSettings(rarityToMaxPurchases, rarity, maxPurchaseCountFallback));
    item->resourceCostAmount = FindValueInSettings(rarityToResourceCost, rarity, resourceCostAmountFallback);
    item->resourceCostName = WorkerManager::LEVEL_UP_RESOURCE;
    // One entry is enough, because GetCostTierModifier reads only the first and multiplies it by
    // the purchases made. The list must not be empty, or GetCostTier would answer 0 whatever the
    // saved count.
    item->costTierModifiers = {
        ConvertUtil::ToSingle(FindValueInSettings(rarityToCostModifier, rarity, costModifierFallback))};
    item->canRebuy = canRebuy;
    item->economyEventSummaryOverride = "Empty";
    return item;
}

std::vector<WorkerRarity> SmartWorkerCardShopCategoryConfig::GetWorkerRarities() const {
    std::vector<WorkerRarity> rarities;
    for (const auto* settings :
         {&rarityToRewardAmount, &rarityToMaxPurchases, &rarityToResourceCost, &rarityToCostModifier})
        GetWorkerRaritiesInSettings(*settings, rarities);
    return rarities;
}

// The first entry for the rarity wins and a later duplicate is ignored. A missing table, `None`
// and a rarity the table does not name all give the fallback.
double SmartWorkerCardShopCategoryConfig::FindValueInSettings(const std::optional<WorkerRaritySettings>& settings,
                                                              WorkerRarity rarity, double fallback) {
    if (!settings || rarity == WorkerRarity::None)
        return fallback;
    const auto found = std::ranges::find(*settings, rarity, &WorkerRarityShopItemSettingsConfig::rarity);
    return found != settings->end() ? found->value : fallback;
}

void SmartWorkerCardShopCategoryConfig::GetWorkerRaritiesInSettings(const std::optional<WorkerRaritySettings>& settings,
                                                                    std::vector<WorkerRarity>& rarities) {
    if (!settings)
        return;
    // `rarities` carries over from table to table, so the check also drops repeats between tables:
    // amounts for A and B followed by prices for B and C give A, B, C.
    for (const auto& setting : *settings)
        if (setting.rarity != WorkerRarity::None && std::ranges::find(rarities, setting.rarity) == rarities.end())
            rarities.push_back(setting.rarity);
}

std::shared_ptr<ICost> SmartWorkerCardShopItemConfig::GetCost() const {
    // The cost is a new object at each call, so adding to it does not pile up surcharges. With an
    // amount of 100, a step of 5 and three purchases, the price is 100 + 15 = 115.
    auto cost = std::dynamic_pointer_cast<ResourceCost>(BuildResourceCost());
    if (!cost)
        return m_cost = nullptr;
    // The surcharge is added, one step for every purchase, however many there have been.
    if (const float surcharge = GetCostTierModifier(GetCostTier()); surcharge > 0)
        cost->amount += surcharge;
    return m_cost = cost;
}

std::shared_ptr<ICost> SmartWorkerCardShopItemConfig::BuildResourceCost() const {
    const std::string failure = "Failed to build ResourceCost for SmartWorkerCardShopItemConfig with name " + name;
    // Checked before the currency is chosen, so a worker not yet recruited also has no cost when
    // the amount is below 1.
    if (resourceCostAmount < 1) {
        Log::Warning(failure + "; resourceCostAmount is not set");
        return nullptr;
    }
    if (resourceCostName.empty()) {
        Log::Warning(failure + "; resourceCostName is not set");
        return nullptr;
    }
    const WorkerManager& workers = WorkerManager::instance();
    if (workers.GetWorkerLevel(name) > 0)
        return std::make_shared<ResourceCost>(resourceCostName, resourceCostAmount);
    // A worker not yet recruited is sold for "Premium", at what its cards are worth.
    const auto premium = ShopManager::instance().GetRewardCostConfig("Premium");
    // Without the "Premium" conversion, the number in `resourceCostAmount` is charged in "Premium"
    // as it stands.
    const double amount =
        premium ? premium->ConvertRewardCost(workers.GetWorkerRarity(name), rewardAmount) : resourceCostAmount;
    return std::make_shared<ResourceCost>("Premium", amount);
}

Rewards SmartWorkerCardShopItemConfig::GetRewards() const {
    // Built once and then kept: a later change to `name` or `rewardAmount` does not reach the
    // rewards.
    if (!m_rewards)
        m_rewards = Rewards{std::make_shared<WorkerCardReward>(name, rewardAmount)};
    return *m_rewards;
}

StringMap<std::string> SmartWorkerCardShopItemConfig::GetLocalizationReplacementStrings() const {
    StringMap<std::string> strings = PurchasableShopItemConfig::GetLocalizationReplacementStrings();
    strings["worker"] = LocalizationManager::instance().GetText("WorkerName_" + name);
    strings["amount"] = std::to_string(rewardAmount);
    strings["current"] = std::to_string(SmartShopSystemHelper::GetSmartShopItemPurchaseCount(*this));
    strings["max"] = std::to_string(maxPurchases);
    return strings;
}

std::string SmartWorkerCardShopItemConfig::GetLocalizationKey(std::string_view prefix) const {
    return std::string(prefix) + (localizationKeyOverride.empty() ? className() : localizationKeyOverride);
}

float SmartWorkerCardShopItemConfig::GetCostTierModifier(int tier) const {
    return costTierModifiers.empty() ? 0 : costTierModifiers.front() * static_cast<float>(tier);
}

int SmartWorkerCardShopItemConfig::GetCostTier() const {
    return costTierModifiers.empty() ? 0 : SmartShopSystemHelper::GetSmartShopItemPurchaseCount(*this);
}

void SmartWorkerCardShopItemConfig::ModifyCostTier(int /*delta*/) {
    SmartShopSystemHelper::ModifySmartShopItemPurchaseCount(*this, 1);
}

// With `maxPurchases` at 3, counts of 0 to 2 allow another purchase and 3 does not; a maximum of 0
// allows none.
bool SmartWorkerCardShopItemConfig::CanBeRepurchased() const {
    return GetCostTier() < maxPurchases;
}
