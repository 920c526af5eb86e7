#pragma once

#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Object.h"
#include "framework/GameMode.h"
#include "framework/ICellData.h"
#include "rewards/IReward.h"
#include "rewards/costs/ICost.h"
#include "shop/config/PurchaseItemLimitResetConfig.h"

class ComplexPrerequisite;
class CounterPrerequisite;
class IGachaBoxReward;
class Template;

enum class GachaBoxItemRarity { None = 0, Common = 1, Rare = 2, Epic = 3, Legendary = 4 };
DESCRIBE_ENUM(GachaBoxItemRarity, None, Common, Rare, Epic, Legendary);

/// One kind of item in a box: `count` copies of it are in a full box, and each copy pulled grants `reward` once.
class GachaBoxItemConfig : public Object, public ICellData {
public:
    static constexpr const char* RARITY_BACKGROUND_PREFIX = "GachaBoxItemRarityBackground_";

    std::string GetId() const override { return name; }
    /// The background of its rarity, in the current game mode.
    Sprite GetRarityBackground() const;
    /// The reward as a gacha reward; null when it is none.
    const IGachaBoxReward* GetGachaBoxReward() const;

    std::string name;
    GachaBoxItemRarity rarity = GachaBoxItemRarity::None;
    int count = 0;
    std::shared_ptr<IReward> reward;
};

/// Pulling `amount` at once costs `singleCost` a pull.
class GachaBoxPullAmountAndSingleCost : public Object {
public:
    int amount = 0;
    std::shared_ptr<ICost> singleCost;
};

/// A finite box of items, pulled one copy at a time. When the last copy is pulled the box grants its completion
/// reward and is refilled while its limits allow.
class GachaBoxConfig : public Object, public IResetPurchasableShopItemConfig {
public:
    static constexpr const char* PREMIUM_RESOURCE = "Premium";

    /// Null when there is none of that name.
    std::shared_ptr<GachaBoxItemConfig> GetBoxItemConfig(const std::string& boxItemName) const;
    /// The first item whose reward has the same identifier.
    std::shared_ptr<GachaBoxItemConfig> GetBoxItemConfigByRewardIdentifier(const IGachaBoxReward* gachaBoxReward) const;
    bool IsEnabled() const;
    /// Its own conditions, with the purchase-limit condition and, when asked for, the "has pulls left" condition.
    /// Built on the first call.
    const Prerequisites& GetPrerequisites() const override;
    /// One pull costs Premium.
    bool NeedPullConfirmation() const;
    /// The price of one pull when `amount` are pulled at once: that of the largest configured amount not above it,
    /// and that of the last one for 0 or less. Null, after a warning, when none applies.
    std::shared_ptr<ICost> GetSinglePullResourceCost(int amount) const;
    /// The extra cost of the pull at that 1-based position in the box.
    double GetPullCostIncreaseAmount(int totalPullAmount) const;
    /// The offered amount at `index`, which wraps into the list and is written back; 0 is "as many as can be paid".
    int GetPullAmount(int& index) const;
    void SetGameMode(GameMode mode) { gameMode = mode; }
    Sprite GetCostIcon() const;
    /// Copies in a full box.
    int GetTotalBoxPulls() const;
    /// Null without a completion limit.
    std::shared_ptr<CounterPrerequisite> CreatePurchaseLimitPrerequisite() const;
    Template GetPrefab() const;

    std::string GetPurchaseItemName() const override { return name; }
    int GetPurchaseCountRefillLimit() const override { return completionRefillLimit; }
    int GetPurchaseRefillPeriod() const override { return period; }
    int GetPurchaseLimit() const override;
    int GetPurchaseLimitCount() const override;
    std::shared_ptr<StartEndPrerequisite> GetValidStartEndPrerequisite() const override;
    int GetEndPeriodTimestamp() const override;
    std::string GetPurchaseLimitCounterKey() const override;
    std::shared_ptr<PurchaseItemLimitResetConfig> GetPurchaseItemLimitResetConfig() const override { return nullptr; }

    std::string analyticName;
    std::string name;
    bool allowMaxAmountPull = false;
    Prerequisites prereqs;
    std::string shopCategory;
    std::vector<std::shared_ptr<GachaBoxPullAmountAndSingleCost>> pullCosts;
    std::map<int, double> pullCostIncreaseAmounts;
    int forceNonCommonPull = 0;
    std::shared_ptr<GachaBoxItemConfig> completionItem;
    std::vector<std::shared_ptr<GachaBoxItemConfig>> boxItems;
    int completionCountLimit = 0;
    int completionRefillLimit = 0;
    int period = 0;
    int gachaBoxPullAdsCooldown = 0;
    bool hideIfAllRewardsMaxOut = false;
    bool adPullIsFree = false;
    std::string prefab;

    /// The mode whose collection holds the box; set when the manager registers it.
    GameMode gameMode = GameMode::None;

private:
    mutable int m_totalBoxPulls = INT_MIN;
    mutable std::vector<int> m_pullAmount;
    mutable bool m_pullAmountBuilt = false;
    mutable bool m_cachedComplexStartEndPrerequisite = false;
    mutable std::shared_ptr<ComplexPrerequisite> m_complexStartEndPrerequisite;
    mutable bool m_prereqsBuilt = false;
    mutable std::shared_ptr<CounterPrerequisite> m_purchaseLimitPrerequisite;
};

/// The boxes of one game mode.
class GachaBoxesConfig : public Object {
public:
    /// False when a box of that name is there already.
    bool TryAddGachaBox(const std::shared_ptr<GachaBoxConfig>& gachaBoxConfig);

    Prerequisites prereqs;
    /// Absent and empty differ: a collection without the list loads no box.
    std::optional<std::vector<std::shared_ptr<GachaBoxConfig>>> gachaBoxes;
    std::vector<std::string> gachaBoxFiles;
};
