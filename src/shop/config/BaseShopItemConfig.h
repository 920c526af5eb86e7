#pragma once

#include <typeindex>

#include "engine/core/Collections.h"
#include "engine/core/Geometry.h"
#include "framework/GameMode.h"
#include "shop/config/IShopItemConfig.h"
#include "shop/config/PurchaseItemLimitResetConfig.h"
#include "ui/iconized/IconizedListItemConfig.h"

/// An item's sale text; `amount` fills its placeholder "amount".
struct ShopItemSaleConfig {
    std::string localizationKey;
    float amount = 0;
};

/// What every shop item shares: its name, category and conditions, its analytics labels and its texts, whose keys are
/// a prefix and the name (or `localizationKeyOverride`).
class BaseShopItemConfig : public IShopItemConfig, public IResetPurchasableShopItemConfig {
public:
    /// The condition kinds that `CanBeActive` looks at.
    static const std::vector<std::type_index> m_canBeActivePrereqTypes;

    std::string GetName() const override { return name; }
    std::string GetCategory() const override { return category; }
    const Prerequisites& GetPrerequisites() const override = 0;

    virtual std::string GetEconomyEventType() const = 0;
    /// The override, else the category.
    virtual std::string GetEconomyEventContext() const;
    /// The override, else the name; empty for the override "Empty", which sends no summary.
    virtual std::string GetEconomyEventSummary() const;
    /// Each placeholder with the text of its key; nothing when there are no replacements.
    virtual StringMap<std::string> GetLocalizationReplacementStrings() const;
    virtual std::string GetLocalizationKey(std::string_view prefix) const;
    std::string LocalizeName() const override;
    std::string LocalizeTitle() const override;
    std::string LocalizeDescription() const override;
    std::string LocalizeInfo() const override;
    std::string GetSaleLocalizedText() const override;
    /// Whether the item's switches and game-mode conditions pass; its other conditions are not asked.
    bool CanBeActive() const;
    /// A deep copy of the configured fields, without the run-time caches.
    std::shared_ptr<IShopItemConfig> Clone() const;

    /// Put conditions ahead of the item's own, as common values do, or after them; both build the list first.
    void PrependPrerequisites(const Prerequisites& conditions);
    void AppendPrerequisite(std::shared_ptr<IPrerequisite> condition);

    std::string name;
    std::string category;
    Prerequisites prereqs;
    std::string economyEventTypeOverride;
    std::string economyEventContextOverride;
    std::string economyEventSummaryOverride;
    /// The mode in which the purchase limit is read; `None` is the mode current at the time.
    GameMode gameMode = GameMode::None;
    /// Stops being active once a limited reward has reached its limit.
    bool alwaysVisible = false;
    Rect iconRect;
    std::vector<IconizedListItemConfig> confirmInfos;
    std::vector<IconizedListItemConfig> cellInfos;
    std::shared_ptr<ShopItemSaleConfig> sale;
    std::string localizationKeyOverride;
    /// From a placeholder's name to the key of its text.
    StringMap<std::string> localizationReplacements;

protected:
    /// The list that `GetPrerequisites` answers: a kind builds it from `prereqs` on the first call.
    mutable Prerequisites m_prerequisites;

private:
    std::string Localize(std::string_view prefix) const;
};

/// Text keys of items.
namespace ShopItemKeys {
inline constexpr const char* NAME = "ShopItemName_";
inline constexpr const char* TITLE = "ShopItemTitle_";
inline constexpr const char* DESCRIPTION = "ShopItemDescription_";
inline constexpr const char* INFO = "ShopItemInfo_";
} // namespace ShopItemKeys
