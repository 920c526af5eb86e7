/*
 * Answers how often an item may be bought by reading one counter condition that the limit record
 * builds on demand and keeps. GetPurchaseLimitCounterPrerequisite has to run first: until then the
 * limit and count read as 0 and the key as empty, even with purchaseCountLimit set. The item
 * interface's defaults fetch the record on every call and forward to it, and only the end
 * timestamp comes from the helper namespace instead.
 */
#include "shop/config/PurchaseItemLimitResetConfig.h"

#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "shop/config/ResetPurchasableShoptemConfigHelper.h"
#include "state/prerequisites/ComplexPrerequisite.h"
#include "state/prerequisites/DatePrerequisites.h"
#include "state/prerequisites/StatePrerequisites.h"

DESCRIBE(PurchaseItemLimitResetConfig, void, purchaseCountLimit, purchaseCountRefillLimit, refillPeriod,
         startEndPrereqs);

std::shared_ptr<CounterPrerequisite>
PurchaseItemLimitResetConfig::GetPurchaseLimitCounterPrerequisite(const std::string& key, GameMode gameMode,
                                                                  const std::string& comparisonType) const {
    // Kept from the first call: things that share this record count on the key of whichever asked first.
    if (m_purchaseLimitCounterPrerequisite || purchaseCountLimit <= 0)
        return m_purchaseLimitCounterPrerequisite;
    auto condition = std::make_shared<CounterPrerequisite>();
    condition->key = key;
    condition->gameMode = gameMode;
    condition->value = purchaseCountLimit;
    condition->comparisonType = comparisonType;
    // The limit was copied into the condition above, so changing purchaseCountLimit from 3 to 5
    // after this point leaves GetPurchaseLimit at 3.
    m_purchaseLimitCounterPrerequisite = condition;
    return condition;
}

// The period counts only together with a refill limit: a refillPeriod of 3600 with a
// purchaseCountRefillLimit of 0 reads as 0.
int PurchaseItemLimitResetConfig::GetRefillPeriod() const {
    return purchaseCountRefillLimit > 0 ? refillPeriod : 0;
}

int PurchaseItemLimitResetConfig::GetPurchaseLimit() const {
    return m_purchaseLimitCounterPrerequisite ? m_purchaseLimitCounterPrerequisite->value : 0;
}

int PurchaseItemLimitResetConfig::GetPurchaseLimitCount() const {
    return m_purchaseLimitCounterPrerequisite ? m_purchaseLimitCounterPrerequisite->GetCounter() : 0;
}

std::string PurchaseItemLimitResetConfig::GetPurchaseLimitCounterKey() const {
    return m_purchaseLimitCounterPrerequisite ? m_purchaseLimitCounterPrerequisite->key : std::string();
}

std::shared_ptr<StartEndPrerequisite> PurchaseItemLimitResetConfig::GetValidStartEndPrerequisite() const {
    if (!startEndPrereqs) {
        Log::Warning("Cannot get valid StartEndPrerequisite; startEndPrereqs is not set");
        return nullptr;
    }
    if (startEndPrereqs->prereqs.empty()) {
        Log::Warning("Cannot get valid StartEndPrerequisite; startEndPrereqs.prereqs is not set");
        return nullptr;
    }
    // Windows are tried in listed order, so where two overlap the earlier entry wins. Null entries
    // and conditions of another class fail the cast and are passed over.
    for (const auto& condition : startEndPrereqs->prereqs)
        if (auto window = std::dynamic_pointer_cast<StartEndPrerequisite>(condition); window && window->Check())
            return window;
    return nullptr;
}

// Comes straight from the record, so it holds before the limit condition is built. A negative
// setting is passed on as it is, which is why callers test for above 0.
int IResetPurchasableShopItemConfig::GetPurchaseCountRefillLimit() const {
    const auto limits = GetPurchaseItemLimitResetConfig();
    return limits ? limits->purchaseCountRefillLimit : 0;
}

int IResetPurchasableShopItemConfig::GetPurchaseRefillPeriod() const {
    const auto limits = GetPurchaseItemLimitResetConfig();
    return limits ? limits->GetRefillPeriod() : 0;
}

int IResetPurchasableShopItemConfig::GetPurchaseLimit() const {
    const auto limits = GetPurchaseItemLimitResetConfig();
    return limits ? limits->GetPurchaseLimit() : 0;
}

int IResetPurchasableShopItemConfig::GetPurchaseLimitCount() const {
    const auto limits = GetPurchaseItemLimitResetConfig();
    return limits ? limits->GetPurchaseLimitCount() : 0;
}

std::shared_ptr<StartEndPrerequisite> IResetPurchasableShopItemConfig::GetValidStartEndPrerequisite() const {
    const auto limits = GetPurchaseItemLimitResetConfig();
    return limits ? limits->GetValidStartEndPrerequisite() : nullptr;
}

// The helper calls back into GetValidStartEndPrerequisite and GetPrerequisites of this object, so
// overriding either one changes the result.
int IResetPurchasableShopItemConfig::GetEndPeriodTimestamp() const {
    return ResetPurchasableShoptemConfigHelper::GetEndPeriodTimestamp(*this);
}

std::string IResetPurchasableShopItemConfig::GetPurchaseLimitCounterKey() const {
    const auto limits = GetPurchaseItemLimitResetConfig();
    return limits ? limits->GetPurchaseLimitCounterKey() : std::string();
}
