#pragma once

#include <memory>
#include <string>

#include "framework/GameMode.h"
#include "state/prerequisites/IPrerequisite.h"

class ComplexPrerequisite;
class CounterPrerequisite;
class StartEndPrerequisite;

/// How often something may be bought: at most `purchaseCountLimit` times until a new window of `startEndPrereqs`
/// has begun, and at most `purchaseCountRefillLimit` times in `refillPeriod` seconds from the first purchase. 0 or
/// less is no such rule.
class PurchaseItemLimitResetConfig {
public:
    /// The condition that holds the purchase limit: built once, from the first call's arguments, and then kept for
    /// every caller. Null without a purchase limit.
    std::shared_ptr<CounterPrerequisite> GetPurchaseLimitCounterPrerequisite(const std::string& key, GameMode gameMode,
                                                                             const std::string& comparisonType) const;
    /// 0 without a refill rule.
    int GetRefillPeriod() const;
    /// These three read the kept condition, and give 0, 0 and nothing before it is built.
    int GetPurchaseLimit() const;
    int GetPurchaseLimitCount() const;
    std::string GetPurchaseLimitCounterKey() const;
    /// The first window that holds now; null, after a warning when there are no windows, when none does.
    std::shared_ptr<StartEndPrerequisite> GetValidStartEndPrerequisite() const;

    int purchaseCountLimit = 0;
    int purchaseCountRefillLimit = 0;
    int refillPeriod = 0;
    /// Its `prereqs` are the windows.
    std::shared_ptr<ComplexPrerequisite> startEndPrereqs;

private:
    mutable std::shared_ptr<CounterPrerequisite> m_purchaseLimitCounterPrerequisite;
};

/// Anything that may be bought a limited number of times: shop items, store bundles, gacha boxes. Every saved key is
/// built from `GetPurchaseItemName`. Unless a kind says otherwise, its limits are those of its limit record, and none
/// without one.
class IResetPurchasableShopItemConfig {
public:
    virtual ~IResetPurchasableShopItemConfig() = default;

    /// Its own conditions with the limit condition and the window.
    virtual const Prerequisites& GetPrerequisites() const = 0;
    virtual std::string GetPurchaseItemName() const = 0;
    /// 0 without a refill rule.
    virtual int GetPurchaseCountRefillLimit() const;
    virtual int GetPurchaseRefillPeriod() const;
    /// 0 without a purchase limit.
    virtual int GetPurchaseLimit() const;
    virtual int GetPurchaseLimitCount() const;
    virtual std::shared_ptr<StartEndPrerequisite> GetValidStartEndPrerequisite() const;
    /// Server seconds; 0 when nothing ends. By default the end of the window in force, else the first end date still
    /// ahead among the conditions.
    virtual int GetEndPeriodTimestamp() const;
    virtual std::string GetPurchaseLimitCounterKey() const;
    /// Null for a thing without limits.
    virtual std::shared_ptr<PurchaseItemLimitResetConfig> GetPurchaseItemLimitResetConfig() const = 0;
};
