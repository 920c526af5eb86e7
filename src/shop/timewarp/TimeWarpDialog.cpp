/*
 * Offers one time warp, named by its shop item, with its price and what it would give.
 * DisplayTimeWarpDialog puts the name into the options, Populate looks the item up and completes
 * the options before the base dialog reads them, and accepting starts a purchase whose success
 * callback closes the dialog.
 */
#include "shop/timewarp/TimeWarpDialog.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "production/investments/InvestmentManager.h"
#include "shop/ShopManager.h"
#include "shop/config/ShopItemKinds.h"
#include "shop/views/ShopItemUIHelper.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/widgets/PrefabAndLabelBehaviour.h"

DESCRIBE(TimeWarpDialog, ConfirmDialog, shopItemPicture, costText, rewardText);

void TimeWarpDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options) {
    // Options of the plain base type skip this block, and the dialog then shows just what they
    // say.
    if (const auto* own = dynamic_cast<const Options*>(options.get())) {
        m_timeWarpShopItemConfig = std::dynamic_pointer_cast<TimeWarpShopItemConfig>(
            ShopManager::instance().GetShopItemConfig(own->timeWarpShopItemName));
        if (m_timeWarpShopItemConfig) {
            const auto cost = m_timeWarpShopItemConfig->GetCost();
            if (shopItemPicture)
                shopItemPicture->SetShopItemPrefab(ShopItemUIHelper::GetShopItemPrefab(m_timeWarpShopItemConfig.get()));
            // An item without a cost empties the text, so no earlier price stays on show.
            SetText(costText, cost ? cost->LocalizeAmount() : std::string(), true);
            SetText(rewardText, ShopItemUIHelper::GetInfo(m_timeWarpShopItemConfig.get()));
            // Without a cost the accept button keeps the icon and text that the options brought
            // along.
            if (cost) {
                options->acceptButtonIconSprite = cost->GetIcon();
                options->acceptButtonText = cost->LocalizeAmount();
            }
        }
        options->acceptButtonVisible = true;
    }
    ConfirmDialog::Populate(std::move(options));
}

void TimeWarpDialog::OnAcceptButtonClick() {
    // Only a purchase closes the dialog: one that could not be paid leaves it open.
    ShopManager::instance().PurchaseNoConfirmation(m_timeWarpShopItemConfig, className(),
                                                   Guard(&TimeWarpDialog::OnPurchaseSuccess));
}

void TimeWarpDialog::OnPurchaseSuccess(const std::shared_ptr<IShopItemConfig>& /*purchased*/,
                                       const Rewards& /*granted*/) {
    Close();
}

TimeWarpDialog* DialogHelper::DisplayTimeWarpDialog(std::string timeWarpShopItemName) {
    // Until the player has the minimum automation no dialog opens, so callers must be ready for
    // null.
    if (!InvestmentManager::instance().HasMinimumAutomation())
        return nullptr;
    LocalizationManager& texts = LocalizationManager::instance();
    auto options = std::make_shared<TimeWarpDialog::Options>();
    options->titleText = texts.GetText("DialogTitle_TimeWarpDialog");
    options->messageText = texts.GetText("InfoMessage_TimeWarpDialog");
    options->closeButtonVisible = true;
    options->timeWarpShopItemName = std::move(timeWarpShopItemName);
    // Handed over as the base type; Populate gets the item's name back through its dynamic cast.
    return Display<TimeWarpDialog>(true, std::shared_ptr<ConfirmDialog::Options>(std::move(options)));
}
