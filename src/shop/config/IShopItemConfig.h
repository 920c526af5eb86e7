#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ICellData.h"
#include "rewards/IReward.h"
#include "rewards/costs/ICost.h"
#include "state/prerequisites/IPrerequisite.h"

/// Anything that the shop sells. Every kind answers the same questions in its own way; its cell id is its name.
class IShopItemConfig : public Object, public ICellData {
public:
    std::string GetId() const final { return GetName(); }

    virtual std::string GetName() const = 0;
    virtual std::string GetCategory() const = 0;
    /// While these fail the item is not active. Built on the first call, then kept.
    virtual const Prerequisites& GetPrerequisites() const = 0;
    /// Null for an item that costs nothing, or that is paid in real money.
    virtual std::shared_ptr<ICost> GetCost() const = 0;
    virtual Rewards GetRewards() const = 0;
    virtual std::string LocalizeName() const = 0;
    virtual std::string LocalizeTitle() const = 0;
    virtual std::string LocalizeDescription() const = 0;
    virtual std::string LocalizeInfo() const = 0;
    /// Empty when the item has no sale text.
    virtual std::string GetSaleLocalizedText() const = 0;
};

using ShopItemConfigs = std::vector<std::shared_ptr<IShopItemConfig>>;

/// An item shown for a while and then resting, both in whole seconds; 0 is no such time.
class ITimePeriodShopItemConfig {
public:
    virtual ~ITimePeriodShopItemConfig() = default;

    virtual int GetActivePeriod() const = 0;
    virtual int GetCooldownPeriod() const = 0;
};

/// An item whose rewards are a named reward set.
class IRewardSetShopItemConfig {
public:
    virtual ~IRewardSetShopItemConfig() = default;

    virtual std::string GetRewardSetName() const = 0;
};
