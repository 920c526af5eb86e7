#include "shop/views/ShopItemUIHelper.h"

#include "engine/core/Log.h"
#include "rewards/costs/ICost.h"

namespace ShopItemUIHelper {

bool IsActive(const IShopItemConfig* item) {
    return item != nullptr;
}

bool IsInteractable(const IShopItemConfig* item) {
    return item != nullptr;
}

std::shared_ptr<ICost> GetCost(const IShopItemConfig*) {
    return nullptr;
}

Sprite GetIcon(const IShopItemConfig*) {
    return {};
}

Sprite GetBackground(const IShopItemConfig*) {
    return {};
}

Template GetShopItemPrefab(const IShopItemConfig*) {
    return {};
}

Template GetChestPrefab(const IShopItemConfig*) {
    return {};
}

std::string GetChestPrefabKeyForDynamicSale(const IShopItemConfig*) {
    return {};
}

std::string GetTitle(const IShopItemConfig*) {
    return {};
}

std::string GetInfo(const IShopItemConfig*) {
    return {};
}

std::string GetDescription(const IShopItemConfig*) {
    return {};
}

std::string GetSaleText(const IShopItemConfig*) {
    return {};
}

std::string GetIconInfoText(const IShopItemConfig*) {
    return {};
}

std::string GetFormattedTimer(const IShopItemConfig*, bool, int) {
    return {};
}

IconAndLabelDatas GetIconAndLabelFromRewards(const IShopItemConfig*) {
    return {};
}

IconAndLabelDatas GetRewardForShopItemCell(const IShopItemConfig* item) {
    return GetIconAndLabelFromRewards(item);
}

Rewards GetResourcesRewardDatas(const IShopItemConfig*) {
    return {};
}

Rewards GetPackRewardShopItemRewardDatas(const IShopItemConfig* item) {
    return GetResourcesRewardDatas(item);
}

IconAndLabelDatas GetWorkerCardRewardDatas(const IShopItemConfig*) {
    return {};
}

std::pair<RewardRarity, double> GetWorkerNameAndAmountFromWorkerReward(const IReward*) {
    return {RewardRarity::None, 0};
}

std::shared_ptr<PackRollRewardConfig> GetFeaturePackReward(const IShopItemConfig*) {
    return nullptr;
}

LootPackRewardRarity GetRarity(const IShopItemConfig*) {
    return LootPackRewardRarity{};
}

bool GetUsePerk(const IShopItemConfig*) {
    return false;
}

bool CanPopulateCostCell(const Node* costPanel, const Template& cellPrefab) {
    if (!costPanel)
        Log::Warning("Failed to populate cost panel; costPanel is not set");
    else if (!cellPrefab)
        Log::Warning("Failed to populate cost panel; cellPrefab is not set");
    return costPanel && cellPrefab;
}

} // namespace ShopItemUIHelper
