#pragma once

#include <functional>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/ViewEvent.h"
#include "shop/views/ShopCategoryCell.h"
#include "shop/views/ShopItemCell.h"

/// One subscription offer: its billing period and how much more it gives.
class SubscriptionShopItemCell : public ShopItemCell {
public:
    using ShopItemCell::Populate;
    void Populate(std::shared_ptr<IShopItemConfig> item) override;

    Ref<Label> subscriptionPeriodText;
    Ref<Node> valueIndicatorContainer;
    Ref<Label> valueIndicatorText;
};

class SubscriptionShopItemCellLayout : public BaseCellLayout<SubscriptionShopItemCell, IShopItemConfig> {};

/// One subscription group and its offers; its id is the group's name.
struct SubscriptionGroupCellData : ICellData {
    std::string GetId() const override { return groupName; }

    std::string groupName;
    std::vector<std::shared_ptr<IShopItemConfig>> subscriptionsInGroup;
};

/// The offers of one subscription group, side by side.
class SubscriptionGroupCell : public BaseCell<SubscriptionGroupCellData> {
public:
    void Populate(std::shared_ptr<SubscriptionGroupCellData> cellData) override;
    /// Hides the offers whose conditions fail.
    void Refresh() override;

    Ref<SubscriptionShopItemCellLayout> cellLayout;
};

class SubscriptionGroupCellLayout : public BaseCellLayout<SubscriptionGroupCell, SubscriptionGroupCellData> {};

/// The shop's subscriptions, a group cell for each subscription group, with the legal fine print beneath. The
/// subscription pop-up shows it too, for some groups and without its title bar.
class SubscriptionShopCategoryCell : public ShopCategoryCell {
public:
    struct Options {
        std::shared_ptr<ShopCategoryConfig> shopCategoryConfig;
        /// Whether a group is shown; all are without one.
        std::function<bool(const std::string& groupName)> subscriptionGroupFilter;
        bool showTitleBar = true;
    };

    /// Every group, with the title bar: as the shop shows it, and as a reset of the category shows it again.
    void Populate(std::shared_ptr<ShopCategoryConfig> category) override;
    void Populate(std::shared_ptr<Options> options);
    void Refresh() override;

    void OnPrivacyButtonClick();
    void OnTermsOfUseButtonClick();
    /// Opens the link of the fine print under the pointer: a `PointerClickTrigger` on the fine print tells it.
    void OnFinePrintTextClicked(const PointerEvent& event);

    Ref<SubscriptionGroupCellLayout> subscriptionGroupCellLayout;
    Ref<Node> titleBarContainer;
    Ref<Node> shinyReflectContainer;
    Ref<Node> legalLinksContainer;
    Ref<Label> finePrintText;
    Color linkColor{0.29f, 0.56f, 0.85f, 1};

protected:
    void OnCreate() override;

private:
    void PopulateGroups(const Options& options);

    std::shared_ptr<Options> m_options;
    std::string m_privacyUrl;
    std::string m_termsOfUseUrl;
    /// Shared by every such cell, and overwritten by each population through the category.
    static inline std::shared_ptr<Options> m_staticOptions;
};

/// Turns a click on its node, with no drag between the press and the release, into an event, which tells where.
class PointerClickTrigger : public Component, public IClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override { onClick(event); }

    ViewEvent<const PointerEvent&> onClick;
};
