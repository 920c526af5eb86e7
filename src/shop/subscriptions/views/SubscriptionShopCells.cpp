/*
 * Shows the shop's subscriptions as a category of groups, each with its offers, above a fine print
 * with a link to manage them. Populating runs downwards: the category builds the data of each
 * group from SubscriptionManager and ShopManager, the group hands its items to its layout, and
 * each offer looks up its subscription by the item's name. Refresh takes the same way down and
 * hides offers whose prerequisites fail. The legal addresses are read when the category is
 * populated and kept for later clicks.
 */
#include "shop/subscriptions/views/SubscriptionShopCells.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "framework/platform/ExternalAddress.h"
#include "services/publisher/PellavanceManager.h"
#include "shop/ShopManager.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "state/prerequisites/PrerequisiteHelper.h"

DESCRIBE(SubscriptionShopItemCell, ShopItemCell, subscriptionPeriodText, valueIndicatorContainer, valueIndicatorText);
DESCRIBE(SubscriptionShopItemCellLayout, AnyCellLayout);
DESCRIBE(SubscriptionGroupCell, BaseBehaviour, cellLayout);
DESCRIBE(SubscriptionGroupCellLayout, AnyCellLayout);
DESCRIBE(SubscriptionShopCategoryCell, ShopCategoryCell, subscriptionGroupCellLayout, titleBarContainer,
         shinyReflectContainer, legalLinksContainer, finePrintText, linkColor, OnPrivacyButtonClick,
         OnTermsOfUseButtonClick);
DESCRIBE(PointerClickTrigger, Component, onClick);

namespace {

int ColorByte(float channel) {
    // Clamping comes first, so a channel outside 0 to 1 still fits two hex digits. For example
    // 0.29 * 255 = 73.95 rounds to 74, which prints as 4A.
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

/// The underlined link to the store's page, in the link colour.
std::string ManageSubscriptionsLink(Color color, const std::string& url) {
    // The address goes in twice: as the id that a click on the link yields, and as the text the
    // player sees. The colour's alpha is dropped; the default link colour prints as 4A8FD9.
    return fmt::format(R"(<color=#{:02X}{:02X}{:02X}><u><link="{}">{}</link></u></color>)", ColorByte(color.r),
                       ColorByte(color.g), ColorByte(color.b), url, url);
}

void OpenUrl(const std::string& url) {
    if (!url.empty())
        ExternalAddress::Open(url);
}

} // namespace

// The offer.

void SubscriptionShopItemCell::Populate(std::shared_ptr<IShopItemConfig> item) {
    if (!item) {
        Log::Error("Failed to populate SubscriptionShopItemCell, data was null.");
        return;
    }
    // The base fills the cell before the subscription is looked up, so an item that belongs to no
    // subscription still shows as an ordinary offer.
    ShopItemCell::Populate(item);
    const auto subscription =
        SubscriptionManager::instance().GetSubscriptionConfigByShopItemConfigName(item->GetName());
    if (!subscription)
        return;
    SetText(subscriptionPeriodText, subscription->LocalizeSubscriptionPeriod());
    const std::string value = subscription->GetLocalizedValueText();
    // The callout needs a text and both of its widgets. In every other case the container is
    // hidden, so a reused cell does not keep the callout of an earlier offer.
    const bool callout = !value.empty() && valueIndicatorContainer && valueIndicatorText;
    if (callout)
        SetText(valueIndicatorText, value);
    SetActive(valueIndicatorContainer.get(), callout, true);
}

// The group.

void SubscriptionGroupCell::Populate(std::shared_ptr<SubscriptionGroupCellData> cellData) {
    if (!cellData) {
        Log::Error("Failed to populate SubscriptionGroupCell, cell data was null.");
        return;
    }
    BaseCell::Populate(cellData);
    if (cellLayout)
        cellLayout->PopulateCells(cellData->subscriptionsInGroup);
}

void SubscriptionGroupCell::Refresh() {
    if (!cellLayout)
        return;
    // Offers are hidden first, then every cell is refreshed, the hidden ones included. A cell
    // without data is not tested.
    for (SubscriptionShopItemCell* cell : cellLayout->GetCells())
        if (cell->data && !PrerequisiteHelper::CheckPrerequisites(cell->data->GetPrerequisites()))
            cell->SetActive(false);
    for (SubscriptionShopItemCell* cell : cellLayout->GetCells())
        cell->Refresh();
}

// The category.

void SubscriptionShopCategoryCell::OnCreate() {
    ShopCategoryCell::OnCreate();
    // The click's position picks the link, and a template hands a handler no more than a value of JSON.
    if (auto* trigger = finePrintText ? finePrintText->node().GetComponent<PointerClickTrigger>() : nullptr)
        Listen(trigger->onClick, &SubscriptionShopCategoryCell::OnFinePrintTextClicked);
}

void SubscriptionShopCategoryCell::Populate(std::shared_ptr<ShopCategoryConfig> category) {
    // Created by the first population through a category and written over by the later ones.
    if (!m_staticOptions)
        m_staticOptions = std::make_shared<Options>();
    *m_staticOptions = Options{std::move(category), nullptr, true};
    Populate(m_staticOptions);
}

void SubscriptionShopCategoryCell::Populate(std::shared_ptr<Options> options) {
    if (!options) {
        Log::Error("Failed to populate SubscriptionShopCategoryCell, options was null.");
        return;
    }
    m_options = options;
    const PellavanceManager& publisher = PellavanceManager::instance();
    m_privacyUrl = publisher.GetPrivacyUrl();
    m_termsOfUseUrl = publisher.GetTermsOfUseUrl();
    const std::string manageUrl = SubscriptionManager::instance().GetManageSubscriptionsUrl();
    SetText(finePrintText, LocalizationManager::instance().GetText(
                               "SubscriptionsFinePrint",
                               {{"manageSubscriptionsLink", ManageSubscriptionsLink(linkColor, manageUrl)}}));
    PopulateGroups(*options);
    SetActive(titleBarContainer.get(), options->showTitleBar, true);
    // The groups hold the items: the plain item grid of a category stays empty.
    shopItemCellLayout = nullptr;
    // Comes after the plain grid is taken away, so that the base finds no layout to put the
    // category's items in.
    ShopCategoryCell::Populate(options->shopCategoryConfig);
}

void SubscriptionShopCategoryCell::PopulateGroups(const Options& options) {
    if (!options.shopCategoryConfig || !subscriptionGroupCellLayout)
        return;
    const ShopManager& shop = ShopManager::instance();
    SubscriptionGroupCellLayout::DataList groups;
    const auto offerOf = [&](const SubscriptionConfig& subscription) {
        return shop.GetShopItemConfig(subscription.shopItemConfigName);
    };
    // One entry can give several cells. With two subscriptions under NONE and two in a named
    // group, the result is three cells: two with a single offer and one with a pair.
    for (const auto& [groupName, subscriptions] : SubscriptionManager::instance().subscriptionConfigsByGroup()) {
        // The filter is asked once per entry, so subscriptions without a group are all let through
        // or all left out together.
        if (options.subscriptionGroupFilter && !options.subscriptionGroupFilter(groupName))
            continue;
        if (groupName == SubscriptionGroup::NONE) {
            // Subscriptions without a group stand each on its own.
            for (const auto& subscription : subscriptions) {
                auto group = std::make_shared<SubscriptionGroupCellData>();
                // The group name is also the cell's id, so each lone subscription lends its own
                // name instead of sharing NONE.
                group->groupName = subscription->name;
                group->subscriptionsInGroup = {offerOf(*subscription)};
                groups.push_back(std::move(group));
            }
            continue;
        }
        auto group = std::make_shared<SubscriptionGroupCellData>();
        group->groupName = groupName;
        for (const auto& subscription : subscriptions)
            group->subscriptionsInGroup.push_back(offerOf(*subscription));
        groups.push_back(std::move(group));
    }
    subscriptionGroupCellLayout->PopulateCells(groups);
}

void SubscriptionShopCategoryCell::Refresh() {
    ShopCategoryCell::Refresh();
    // Tested after the base has refreshed, so a category that is hidden by then spares its groups
    // the work.
    if (!node().activeSelf() || !subscriptionGroupCellLayout)
        return;
    for (SubscriptionGroupCell* group : subscriptionGroupCellLayout->GetCells())
        group->Refresh();
}

// Before the first population the address is empty, and the click does nothing.
void SubscriptionShopCategoryCell::OnPrivacyButtonClick() {
    OpenUrl(m_privacyUrl);
}

void SubscriptionShopCategoryCell::OnTermsOfUseButtonClick() {
    OpenUrl(m_termsOfUseUrl);
}

void SubscriptionShopCategoryCell::OnFinePrintTextClicked(const PointerEvent& event) {
    if (!finePrintText)
        return;
    // The id found under the pointer is the address itself, as ManageSubscriptionsLink wrote it. A
    // click beside the link finds none and opens nothing.
    if (const auto link = finePrintText->LinkAt(event.position))
        OpenUrl(*link);
}
