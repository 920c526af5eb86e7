#include "shop/config/ShopConfig.h"

#include "content/bundles/AssetBundleManager.h"
#include "engine/reflect/Describe.h"
#include "framework/config/ConfigManager.h"
#include "shop/config/BaseShopItemConfig.h"
#include "shop/config/ShopCategory.h"

DESCRIBE(ShopCategoryConfig, void, name, maxColumn, cellWidth, cellHeight, prereqs);
DESCRIBE(ShopItemsConfig, void, commonValues, items);
DESCRIBE(ShopCategoryFileConfig, void, shopCategoryConfig, shopItemsConfig);
DESCRIBE(ShopConfig, void, saleBundleInterstitialPrereqs, singleDollarToPremium, resourceToRewardCostConfig,
         categoryDisplayOrder, includedFileNames);

bool ShopCategory::Contains(std::string_view category) {
    for (const char* name : {BLACK_MARKET_WORKERS, DYNAMIC_SALE, HIDDEN, LOOT_CRATE, PREMIUM, WORKERS, TIME_WARP})
        if (category == name)
            return true;
    return false;
}

namespace {

/// The address of the part of `whole` (an object of class `own`) that is of class `wanted`, a base of it or itself.
void* PartOf(void* whole, const TypeInfo& own, const TypeInfo& wanted) {
    const TypeInfo* type = &own;
    while (type && type != &wanted) {
        whole = type->toBase(whole);
        type = type->base();
    }
    return type ? whole : nullptr;
}

/// Zero, false, empty, the empty rectangle or nothing: what a field holds when the file does not set it.
bool IsUnset(const Field& field, const void* value) {
    if (field.ops->type == typeid(Rect))
        return *static_cast<const Rect*>(value) == Rect{};
    if (field.ops->isBlank(value))
        return true;
    // Records, lists and maps are never blank to the codec: what they write tells.
    JsonWriter writer;
    const Json written = field.ops->write(value, writer);
    return written.isNull() || (written.isArray() && written.items().empty()) ||
           (written.isObject() && written.members().empty());
}

} // namespace

const ShopItemConfigs& ShopItemsConfig::GetShopItemConfigs() {
    if (!m_hasAppliedCommonValues) {
        if (commonValues)
            for (const auto& item : items)
                if (item)
                    TryApplyCommonValues(item);
        m_hasAppliedCommonValues = true;
    }
    return items;
}

bool ShopItemsConfig::TryApplyCommonValues(const std::shared_ptr<IShopItemConfig>& shopItemConfig) const {
    if (!shopItemConfig) {
        Log::Warning("Cannot apply common values; shopItemConfig is null.");
        return false;
    }
    if (!commonValues)
        return false;
    const TypeInfo& kind = shopItemConfig->typeInfo();
    const TypeInfo& commonKind = commonValues->typeInfo();
    if (!commonKind.DerivesFrom(kind)) {
        Log::Warning("Cannot apply common values of {} to {}", commonKind.name, shopItemConfig->GetName());
        return false;
    }
    void* item = dynamic_cast<void*>(shopItemConfig.get());
    void* common = PartOf(dynamic_cast<void*>(commonValues.get()), commonKind, kind);
    auto* base = dynamic_cast<BaseShopItemConfig*>(shopItemConfig.get());

    bool applied = false;
    // The kind's own fields first, then each base's, so that a kind's limits are settled before the conditions are
    // built and merged.
    for (const TypeInfo* type = &kind; type; type = type->base()) {
        for (const Field& field : type->fields) {
            const void* commonValue = field.locate(common);
            void* itemValue = field.locate(item);
            if (IsUnset(field, commonValue))
                continue;
            if (field.name == "prereqs" && base && field.ops->type == typeid(Prerequisites)) {
                base->PrependPrerequisites(*static_cast<const Prerequisites*>(commonValue));
                applied = true;
            } else if (IsUnset(field, itemValue) && field.ops->assign) {
                field.ops->assign(commonValue, itemValue);
                applied = true;
            }
        }
        if (type->base()) {
            item = type->toBase(item);
            common = type->toBase(common);
        }
    }
    return applied;
}

const ShopCategoryConfigs& ShopConfig::GetShopCategoryConfigs() {
    LoadCategoryFiles();
    return m_shopCategoryConfigs;
}

const ShopItemConfigs& ShopConfig::GetShopItemConfigs() {
    LoadCategoryFiles();
    return m_shopItemConfigs;
}

std::shared_ptr<RewardCostConfig> ShopConfig::GetRewardCostConfig(const std::string& resourceName) const {
    if (resourceName.empty())
        return nullptr;
    if (!resourceToRewardCostConfig) {
        Log::Warning("Failed to get base resource cost to resard; resourceToRewardCostConfig is not set");
        return nullptr;
    }
    auto table = ValueOr(*resourceToRewardCostConfig, resourceName);
    if (!table)
        Log::Warning("Failed to get base resource cost to resard; {} is not mapped to a RewardCostConfig",
                     resourceName);
    return table;
}

void ShopConfig::LoadCategoryFiles() {
    // Once for the life of the record, which the configuration manager keeps, so that the items and their rebuy
    // tiers outlive a reset of the shop.
    if (m_loaded)
        return;
    m_loaded = true;
    const bool allBundlesLoaded = AssetBundleManager::instance().AreAllBundlesLoaded();
    for (const auto& [fileName, needsAllBundles] : includedFileNames) {
        if (needsAllBundles && !allBundlesLoaded)
            continue;
        const auto file = ConfigManager::instance().GetConfig<ShopCategoryFileConfig>(CATEGORY_DIRECTORY, fileName);
        if (!file)
            continue;
        if (file->shopCategoryConfig)
            m_shopCategoryConfigs.push_back(file->shopCategoryConfig);
        if (file->shopItemsConfig) {
            const ShopItemConfigs& items = file->shopItemsConfig->GetShopItemConfigs();
            m_shopItemConfigs.insert(m_shopItemConfigs.end(), items.begin(), items.end());
        }
    }
}
