#pragma once

#include "engine/scene/Throttle.h"
#include "ui/dialogs/ConfirmDialog.h"

class ShopCategoryConfig;
class SubscriptionShopCategoryCell;

/// Offers the subscriptions of some groups. It closes by itself once none of them is on offer any more.
class SubscriptionCategoryInterstitialDialog : public ConfirmDialog {
public:
    static constexpr float UPDATE_INTERVAL = 0.5f;

    struct Options : ConfirmDialog::Options {
        /// None for all groups.
        std::optional<std::vector<std::string>> subscriptionGroupsToShow;
        std::string context;

        /// "AllSubscriptionGroups" without a list, else the names joined with ",".
        std::string GetSubscriptionGroupsToShowString() const;
        /// Whether the group's offers are shown.
        bool ShowsGroup(const std::string& groupName) const;
    };

    void Populate(std::shared_ptr<ConfirmDialog::Options> options);
    void TrackNavEvent(const std::string& action, const std::string& subNavElementName = {},
                       const std::string& content = {}) override;

    Ref<Node> shopItemContainer;
    Template subscriptionShopCategoryCellPrefab;

protected:
    void OnClosed() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool HasOffers() const;

    Ref<SubscriptionShopCategoryCell> m_shopCategoryCell;
    std::shared_ptr<Options> m_dialogOptions;
    Throttle m_refresh;
    std::shared_ptr<ShopCategoryConfig> m_subscriptionCategoryConfig;
};

namespace DialogHelper {

/// `onClose` runs once the dialog has closed. No groups show them all.
SubscriptionCategoryInterstitialDialog*
DisplaySubscriptionCategoryInterstitialDialog(std::string context, Action onClose, bool hideCurrentDialog = false,
                                              std::optional<std::vector<std::string>> groups = std::nullopt);

} // namespace DialogHelper
