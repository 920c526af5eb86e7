/*
 * Keeps one shop item's cell live inside a dialog: populating stores the options and the item, a
 * subclass adds the cell, and updates refresh it at an interval. A completed purchase of the same
 * item closes the dialog.
 */
#include "shop/interstitials/ShopItemInterstitialDialog.h"

#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "shop/ShopManager.h"
#include "shop/views/SaleShopItemCell.h"

DESCRIBE(ShopItemInterstitialDialog, ConfirmDialog);

void ShopItemInterstitialDialog::OnCreate() {
    ConfirmDialog::OnCreate();
    Listen(ShopManager::purchaseCompleteEvent, &ShopItemInterstitialDialog::OnPurchaseComplete);
}

void ShopItemInterstitialDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options) {
    ConfirmDialog::Populate(options);
    m_dialogOptions = std::dynamic_pointer_cast<Options>(options);
    if (!m_dialogOptions)
        return Log::Warning("Cannot set rewards; options is not set or it is not of type Options");
    if (m_dialogOptions->titleText)
        SetTitleText(*m_dialogOptions->titleText);
    if (!m_dialogOptions->shopItemConfig)
        return Log::Warning("Cannot set rewards to grant; shopItemConfig is not set");
    m_shopItemConfig = m_dialogOptions->shopItemConfig;
    // AddCell comes last because PopulateCell, which subclasses call from it, reads both the
    // stored options and the stored item.
    m_shopItemCell = AddCell(*m_shopItemConfig);
}

void ShopItemInterstitialDialog::PopulateCell(ShopItemCell& cell) const {
    // A sale cell also takes the banner's text.
    SaleShopItemCell::DisplayOptions options;
    options.forceActiveStatus = true;
    options.showExpiredTimer = true;
    options.bannerText = m_dialogOptions->bannerText;
    cell.Populate(m_shopItemConfig, &options);
}

void ShopItemInterstitialDialog::OnUpdate() {
    ConfirmDialog::OnUpdate();
    // There is no cell before populating, or when the subclass had no place for one.
    if (!m_shopItemCell)
        return;
    if (m_refresh.Every(UPDATE_INTERVAL))
        m_shopItemCell->Refresh();
}

void ShopItemInterstitialDialog::OnPurchaseComplete(const std::shared_ptr<IShopItemConfig>& item) {
    // Items are compared by pointer, so an equal config in another object does not close the
    // dialog. The null test matters before populating, when the stored item is null as well.
    if (item && item == m_shopItemConfig)
        Close();
}

void ShopItemInterstitialDialog::TrackNavEvent(const std::string& action, const std::string& subNavElementName,
                                               const std::string& content) {
    // Content given by the caller goes through unchanged. Otherwise an item "Gems" with context
    // "Lobby" yields "Gems:Lobby", and no item yields "Missing:Lobby".
    if (!content.empty() || !m_dialogOptions)
        return ConfirmDialog::TrackNavEvent(action, subNavElementName, content);
    const auto& item = m_dialogOptions->shopItemConfig;
    ConfirmDialog::TrackNavEvent(action, subNavElementName,
                                 (item ? item->GetName() : std::string("Missing")) + ":" + m_dialogOptions->context);
}
