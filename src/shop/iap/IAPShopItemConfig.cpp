/*
 * Shop items that are paid for with real money through a store bundle. The shared base finds its
 * bundle once and passes questions about purchase limits on to an object that each subclass
 * chooses. A reward item takes rewards and limits from the bundle, while a converter item takes
 * them from an ordinary shop item that it wraps. ConvertToIAP builds such a wrapper: it prices the
 * item, picks a bundle for the price and fills the remaining value with an extra reward.
 */
#include "shop/iap/IAPShopItemConfig.h"

#include <cfenv>
#include <cmath>

#include "engine/reflect/Describe.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardHelper.h"
#include "shop/ShopManager.h"
#include "shop/iap/IAPManager.h"
#include "shop/smart/SmartShopSystemHelper.h"

DESCRIBE(IAPShopItemConfig, BaseShopItemConfig, overrideIAPBundleName);
DESCRIBE(IAPRewardShopItemConfig, IAPShopItemConfig);
DESCRIBE(IAPConverterShopItemConfig, IAPShopItemConfig);
DESCRIBE(IAPShopItemConverterConfig, void, minRealMoneyValue, resourceRewardName, minResourceRewardAmount);

std::shared_ptr<IAPBundleConfig> IAPShopItemConfig::GetIAPBundleConfig() const {
    // The optional tells "not looked up yet" from "looked up and missing", so a null result is
    // kept too and not searched for again. The bundle's name must be settled before the first
    // call.
    if (!m_bundle)
        m_bundle = IAPManager::instance().GetBundleConfig(GetIAPBundleName());
    return *m_bundle;
}

const Prerequisites& IAPShopItemConfig::GetPrerequisites() const {
    // The exchange sets the flag and returns its old value, so the joined list is built on the
    // first call alone. Later changes to prereqs do not reach it.
    if (!std::exchange(m_prerequisitesBuilt, true)) {
        m_prerequisites = prereqs;
        if (const auto bundle = GetIAPBundleConfig()) {
            const Prerequisites& own = bundle->GetPrerequisites();
            m_prerequisites.insert(m_prerequisites.end(), own.begin(), own.end());
        }
    }
    return m_prerequisites;
}

std::string IAPShopItemConfig::GetEconomyEventType() const {
    return economyEventTypeOverride.empty() ? "PurchaseIAP" : economyEventTypeOverride;
}

// This getter and the limit getters below ask the object from GetResetPurchasableconfig. An item
// without one answers with an empty text, 0 or null.
std::string IAPShopItemConfig::GetPurchaseItemName() const {
    const auto* limits = GetResetPurchasableconfig();
    return limits ? limits->GetPurchaseItemName() : "";
}

int IAPShopItemConfig::GetPurchaseCountRefillLimit() const {
    const auto* limits = GetResetPurchasableconfig();
    return limits ? limits->GetPurchaseCountRefillLimit() : 0;
}

int IAPShopItemConfig::GetPurchaseRefillPeriod() const {
    const auto* limits = GetResetPurchasableconfig();
    return limits ? limits->GetPurchaseRefillPeriod() : 0;
}

int IAPShopItemConfig::GetPurchaseLimit() const {
    const auto* limits = GetResetPurchasableconfig();
    return limits ? limits->GetPurchaseLimit() : 0;
}

int IAPShopItemConfig::GetPurchaseLimitCount() const {
    const auto* limits = GetResetPurchasableconfig();
    return limits ? limits->GetPurchaseLimitCount() : 0;
}

std::shared_ptr<StartEndPrerequisite> IAPShopItemConfig::GetValidStartEndPrerequisite() const {
    const auto* limits = GetResetPurchasableconfig();
    return limits ? limits->GetValidStartEndPrerequisite() : nullptr;
}

int IAPShopItemConfig::GetEndPeriodTimestamp() const {
    const auto* limits = GetResetPurchasableconfig();
    return limits ? limits->GetEndPeriodTimestamp() : 0;
}

std::string IAPShopItemConfig::GetPurchaseLimitCounterKey() const {
    const auto* limits = GetResetPurchasableconfig();
    return limits ? limits->GetPurchaseLimitCounterKey() : "";
}

std::shared_ptr<PurchaseItemLimitResetConfig> IAPShopItemConfig::GetPurchaseItemLimitResetConfig() const {
    const auto* limits = GetResetPurchasableconfig();
    return limits ? limits->GetPurchaseItemLimitResetConfig() : nullptr;
}

Rewards IAPRewardShopItemConfig::GetRewards() const {
    const auto bundle = GetIAPBundleConfig();
    return bundle ? bundle->rewards : Rewards{};
}

const IResetPurchasableShopItemConfig* IAPRewardShopItemConfig::GetResetPurchasableconfig() const {
    // The raw pointer outlives the temporary shared pointer because m_bundle still owns the
    // bundle.
    return GetIAPBundleConfig().get();
}

int IAPConverterShopItemConfig::GetActivePeriod() const {
    // The cast gives null both for a missing internal item and for one without time periods, so
    // both answer 0.
    const auto* periods = dynamic_cast<const ITimePeriodShopItemConfig*>(internalShopItemConfig.get());
    return periods ? periods->GetActivePeriod() : 0;
}

int IAPConverterShopItemConfig::GetCooldownPeriod() const {
    const auto* periods = dynamic_cast<const ITimePeriodShopItemConfig*>(internalShopItemConfig.get());
    return periods ? periods->GetCooldownPeriod() : 0;
}

// Built on the first call and then kept until SetInternalShopItem replaces the item. The filler
// joins a copy of the list, so the wrapped item's own list does not grow.
Rewards IAPConverterShopItemConfig::GetRewards() const {
    if (!m_rewards) {
        Rewards rewards = internalShopItemConfig ? internalShopItemConfig->GetRewards() : Rewards{};
        if (m_fillerReward)
            rewards.push_back(m_fillerReward);
        m_rewards = RewardHelper::CombineRewards(rewards, false);
    }
    return *m_rewards;
}

const IResetPurchasableShopItemConfig* IAPConverterShopItemConfig::GetResetPurchasableconfig() const {
    return dynamic_cast<const IResetPurchasableShopItemConfig*>(internalShopItemConfig.get());
}

void IAPConverterShopItemConfig::SetInternalShopItem(std::shared_ptr<IShopItemConfig> internalShopItem) {
    internalShopItemConfig = std::move(internalShopItem);
    // The kept rewards were built from the former item, so they are dropped and built anew on the
    // next request.
    m_rewards.reset();
}

namespace {

/// m times (amount / m times the offer value), to 2 places with halves to even, where m is the power of 10 just above
/// the amount: 1234 offered 3 times is 3700.
double ScaleFiller(double amount, int offerValue) {
    // For 1234 the logarithm is about 3.09, which gives 10000. Then 0.1234 times 3 is 0.3702,
    // which rounds to 0.37 and so to 3700. The amount must be above 0 for the logarithm, which
    // ConvertToIAP checks before calling.
    const double magnitude = std::pow(10.0, std::floor(std::log10(amount) + 1));
    const double scaled = amount / magnitude * offerValue;
    // Halves to even is the rounding the environment starts with.
    return magnitude * std::nearbyint(scaled * 100) / 100;
}

} // namespace

std::shared_ptr<IAPConverterShopItemConfig>
IAPShopItemConverterConfig::ConvertToIAP(const std::shared_ptr<IShopItemConfig>& internalShopItem,
                                         int offerValue) const {
    if (!internalShopItem)
        return nullptr;
    auto item = SmartShopSystemHelper::BuildShopItemFromTemplate<IAPConverterShopItemConfig, BaseShopItemConfig>(
        internalShopItem.get());
    const auto* base = dynamic_cast<const BaseShopItemConfig*>(internalShopItem.get());
    item->SetInternalShopItem(internalShopItem);

    const auto* convertible = dynamic_cast<const IIAPShopItemConverterConfig*>(internalShopItem.get());
    // An item that cannot tell its resource cost is valued at 0 below, so its price is the
    // minimum.
    const auto resourceCost = convertible ? convertible->GetResourceCost() : nullptr;
    ShopManager& shop = ShopManager::instance();
    const int convertedValue = resourceCost ? shop.ConvertCostToRealMoneyValue(resourceCost) : 0;
    const int price = std::max(minRealMoneyValue, convertedValue);

    // Without a configuration, or a bundle for the price, the item is still returned, but with no
    // bundle name and no filler.
    if (IAPManager::instance().config())
        if (const auto bundle = IAPManager::instance().GetDynamicIAPBundleForPrice(price)) {
            // Set before the item leaves this method, since GetIAPBundleConfig keeps what its
            // first lookup finds.
            item->overrideIAPBundleName = bundle->name;
            // What the bundle is worth beyond the item, plus 1. An item worth 450 in a bundle
            // worth 499 leaves 50; an exact match leaves 1, which still earns a filler. A bundle
            // worth less than the item gives 0 or below, and no filler. The item's own value
            // counts here, not the price raised to the minimum.
            const int fillerValue = bundle->realMoneyValue - convertedValue + 1;
            if (!resourceRewardName.empty() && fillerValue >= 1) {
                auto filler =
                    shop.ConvertRealMoneyValueToReward(resourceRewardName, fillerValue, minResourceRewardAmount);
                if (filler && filler->amount > 0) {
                    // An offer value of 1 or less leaves the amount as converted, without the
                    // rounding of ScaleFiller.
                    if (offerValue >= 2)
                        filler->amount = ScaleFiller(filler->amount, offerValue);
                    item->AddIAPFillerReward(filler);
                }
            }
        }
    // The overrides exist in BaseShopItemConfig, so another kind of item keeps the new item's own.
    // An empty type override still ends as "PurchaseIAP" in GetEconomyEventType.
    if (base) {
        item->economyEventTypeOverride = base->economyEventTypeOverride;
        item->economyEventContextOverride = base->economyEventContextOverride;
        item->economyEventSummaryOverride = base->economyEventSummaryOverride;
    }
    return item;
}
