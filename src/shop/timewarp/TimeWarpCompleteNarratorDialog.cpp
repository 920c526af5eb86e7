/*
 * Sums up a finished time warp and, if the item allows it, turns the dialog into an offer to buy
 * it again. Populate keeps the item when it can be rebought, and that kept item then decides
 * whether the buttons carry the offer, whether anything is tracked and whether a click reaches
 * ShopManager. Accepting buys, and cancelling calls the rebuy off.
 */
#include "shop/timewarp/TimeWarpCompleteNarratorDialog.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shop/ShopManager.h"
#include "shop/config/ShopItemKinds.h"
#include "ui/iconized/IconizedListCell.h"

DESCRIBE(TimeWarpCompleteNarratorDialog, BaseEarningsNarratorDialog, rebuyText);

void TimeWarpCompleteNarratorDialog::Populate(int timeWarpDuration, const ResourceAmounts& resourcesGained,
                                              std::shared_ptr<TimeWarpShopItemConfig> shopItemConfig) {
    if (shopItemConfig && shopItemConfig->canRebuy) {
        m_shopItemConfig = std::move(shopItemConfig);
        m_discountTier = "DiscountTier " + std::to_string(m_shopItemConfig->GetCostTier());
        // A mismatch is only logged: the offer stands, and the header still tells the duration
        // that was passed in.
        if (timeWarpDuration != m_shopItemConfig->period)
            Log::Warning("Inconsistent time warp perdios fo rebuy flow; timeWarpDuration does not match {}.period",
                         m_shopItemConfig->className());
    }
    const auto options = MakeOptions("TimeWarpCompleteDialog_Header", timeWarpDuration);
    if (m_shopItemConfig) {
        options->acceptButtonVisible = true;
        options->acceptButtonText = m_shopItemConfig->LocalizeCost();
        options->cancelButtonText = LocalizationManager::instance().GetText("Cancel");
        options->cancelButtonBackgroundSprite = nullptr;
        // Needs the discount tier set above, which every tracked event carries.
        TrackRebuy(Vazorodo::AnalyticsHelper::NAV_ACTION_IMPRESSION);
    }
    // The options must be complete by now, since this call hands them to the base dialog.
    NarratorConfirmDialog::Populate(options);
    PopulateList(*resourcesLayout, resourcesGained);
    SetActive(rebuyText, m_shopItemConfig != nullptr);
}

void TimeWarpCompleteNarratorDialog::OnAcceptButtonClick() {
    BaseEarningsNarratorDialog::OnAcceptButtonClick();
    if (!m_shopItemConfig)
        return;
    // Tracked before the purchase starts, so the click counts whatever becomes of the purchase.
    TrackRebuy(Vazorodo::AnalyticsHelper::NAV_ACTION_CLICKED);
    ShopManager::instance().PurchaseNoConfirmation(m_shopItemConfig, className());
}

void TimeWarpCompleteNarratorDialog::OnCancelButtonClick() {
    BaseEarningsNarratorDialog::OnCancelButtonClick();
    if (!m_shopItemConfig)
        return;
    TrackRebuy(Vazorodo::AnalyticsHelper::NAV_ACTION_DISMISSED);
    ShopManager::instance().CancelRebuy(m_shopItemConfig);
}

void TimeWarpCompleteNarratorDialog::TrackRebuy(std::string_view result) const {
    Vazorodo::AnalyticsHelper::TrackNavActionEvent(TRACKING_ORIGIN, TRACKING_NAV_ELEMENT_NAME, m_discountTier, result);
}
