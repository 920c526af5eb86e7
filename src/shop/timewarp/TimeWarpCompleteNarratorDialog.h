#pragma once

#include "production/idle/dialogs/EarningsNarratorDialogs.h"

class TimeWarpShopItemConfig;

/// The narrator sums up a time warp, and offers the same one again at its rebuy price when it can be bought again.
class TimeWarpCompleteNarratorDialog : public BaseEarningsNarratorDialog {
public:
    static constexpr const char* TRACKING_ORIGIN = "TimeWarpConfirmationDialog";
    static constexpr const char* TRACKING_NAV_ELEMENT_NAME = "RebuyTimeWarpDiscountButton";

    void Populate(int timeWarpDuration, const ResourceAmounts& resourcesGained,
                  std::shared_ptr<TimeWarpShopItemConfig> shopItemConfig = nullptr);
    void OnAcceptButtonClick() override;
    void OnCancelButtonClick() override;

    Ref<Label> rebuyText;

private:
    void TrackRebuy(std::string_view result) const;

    /// Null when nothing is offered again.
    std::shared_ptr<TimeWarpShopItemConfig> m_shopItemConfig;
    /// "DiscountTier " and the item's cost tier.
    std::string m_discountTier;
};
