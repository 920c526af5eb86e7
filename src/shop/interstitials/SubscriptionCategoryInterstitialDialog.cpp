/*
 * Presents the subscription category in a single cell, narrowed to the groups named in the
 * options, and closes itself when no offer is left. The category config is fetched on creation and
 * handed to the cell on populating, after which a throttled update refreshes the cell and looks
 * for offers still active. The options are kept for the group filter, the tracking text and the
 * callback that runs after closing.
 */
#include "shop/interstitials/SubscriptionCategoryInterstitialDialog.h"

#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "shop/ShopManager.h"
#include "shop/config/ShopCategory.h"
#include "shop/subscriptions/views/SubscriptionShopCells.h"
#include "shop/views/ShopCategoryUIHelper.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(SubscriptionCategoryInterstitialDialog, ConfirmDialog, shopItemContainer, subscriptionShopCategoryCellPrefab);

// Names are joined by commas without spaces, so "A" and "B" give "A,B". An unset list and an empty
// one both mean every group.
std::string SubscriptionCategoryInterstitialDialog::Options::GetSubscriptionGroupsToShowString() const {
    if (!subscriptionGroupsToShow || subscriptionGroupsToShow->empty())
        return "AllSubscriptionGroups";
    std::string joined;
    for (const std::string& group : *subscriptionGroupsToShow)
        joined += (joined.empty() ? "" : ",") + group;
    return joined;
}

// An empty name is refused even when no filter is set.
bool SubscriptionCategoryInterstitialDialog::Options::ShowsGroup(const std::string& groupName) const {
    if (groupName.empty())
        return false;
    return !subscriptionGroupsToShow || subscriptionGroupsToShow->empty() ||
           std::ranges::find(*subscriptionGroupsToShow, groupName) != subscriptionGroupsToShow->end();
}

void SubscriptionCategoryInterstitialDialog::OnCreate() {
    ConfirmDialog::OnCreate();
    // Has to be in place before Populate, which passes it on to the category cell.
    m_subscriptionCategoryConfig = ShopManager::instance().GetShopCategoryConfig(ShopCategory::SUBSCRIPTION);
}

void SubscriptionCategoryInterstitialDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options) {
    // Checked before the base is populated, unlike in the other dialogs here, so options of the
    // wrong type leave the base untouched as well.
    m_dialogOptions = std::dynamic_pointer_cast<Options>(options);
    if (!m_dialogOptions)
        return Log::Error(
            "Failed to populate SubscriptionCategoryInterstitialDialog, options was null or incorrect type.");
    ConfirmDialog::Populate(options);
    if (m_dialogOptions->titleText)
        SetTitleText(*m_dialogOptions->titleText);
    if (shopItemContainer && subscriptionShopCategoryCellPrefab) {
        m_shopCategoryCell =
            subscriptionShopCategoryCellPrefab.Instantiate<SubscriptionShopCategoryCell>(shopItemContainer);
        // The filter captures its own shared pointer to the options, not the dialog, so it stays
        // valid for as long as the cell holds it.
        if (m_shopCategoryCell)
            m_shopCategoryCell->Populate(
                std::make_shared<SubscriptionShopCategoryCell::Options>(SubscriptionShopCategoryCell::Options{
                    .shopCategoryConfig = m_subscriptionCategoryConfig,
                    .subscriptionGroupFilter =
                        [options = m_dialogOptions](const std::string& group) { return options->ShowsGroup(group); },
                    .showTitleBar = false}));
    }
    SetActive(shopItemContainer, m_shopCategoryCell != nullptr, true);
}

void SubscriptionCategoryInterstitialDialog::OnUpdate() {
    ConfirmDialog::OnUpdate();
    // A dialog already on its way out is left alone, which also keeps Close from being called
    // again on later updates.
    if (!m_shopCategoryCell || closing())
        return;
    if (!m_refresh.Every(UPDATE_INTERVAL))
        return;
    // Refreshing comes first, so that the check below judges the offers by the state the refresh
    // leaves them in.
    m_shopCategoryCell->Refresh();
    if (!HasOffers())
        Close();
}

// Reads the category cell without a null test, so the caller has to make sure that it exists.
bool SubscriptionCategoryInterstitialDialog::HasOffers() const {
    if (!ShopCategoryUIHelper::IsActiveShopCategory(m_subscriptionCategoryConfig.get()) ||
        !m_shopCategoryCell->subscriptionGroupCellLayout)
        return false;
    // One active offer in any group is enough. Groups without a layout are passed over, and if
    // every offer's node is inactive the answer is false, which closes the dialog.
    for (const SubscriptionGroupCell* group : m_shopCategoryCell->subscriptionGroupCellLayout->GetCells())
        if (group->cellLayout)
            for (const SubscriptionShopItemCell* offer : group->cellLayout->GetCells())
                if (offer->node().activeSelf())
                    return true;
    return false;
}

void SubscriptionCategoryInterstitialDialog::OnClosed() {
    // Held locally so that the callback can still be reached after the base has closed.
    const auto options = m_dialogOptions;
    ConfirmDialog::OnClosed();
    if (options && options->closeButtonCallback)
        options->closeButtonCallback();
}

void SubscriptionCategoryInterstitialDialog::TrackNavEvent(const std::string& action,
                                                           const std::string& subNavElementName,
                                                           const std::string& content) {
    // Given content wins. Otherwise groups "A" and "B" with context "Lobby" are tracked as
    // "A,B:Lobby", and without a filter as "AllSubscriptionGroups:Lobby".
    if (!content.empty() || !m_dialogOptions)
        return ConfirmDialog::TrackNavEvent(action, subNavElementName, content);
    ConfirmDialog::TrackNavEvent(action, subNavElementName,
                                 m_dialogOptions->GetSubscriptionGroupsToShowString() + ":" + m_dialogOptions->context);
}

SubscriptionCategoryInterstitialDialog*
DialogHelper::DisplaySubscriptionCategoryInterstitialDialog(std::string context, Action onClose, bool hideCurrentDialog,
                                                            std::optional<std::vector<std::string>> groups) {
    auto options = std::make_shared<SubscriptionCategoryInterstitialDialog::Options>();
    options->cancelButtonVisible = true;
    options->closeButtonVisible = true;
    // Passing no groups leaves the filter open, so the dialog offers all named groups.
    options->subscriptionGroupsToShow = std::move(groups);
    options->context = std::move(context);
    options->closeButtonCallback = std::move(onClose);
    return Display<SubscriptionCategoryInterstitialDialog>(hideCurrentDialog, std::move(options));
}
