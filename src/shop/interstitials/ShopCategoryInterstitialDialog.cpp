/*
 * Presents one shop item in a cell whose prefab follows from the item's category, and builds the
 * options that open such a dialog. The base dialog calls AddCell while it populates and afterwards
 * refreshes the cell returned here. The caller's close callback travels in the options and runs
 * once the dialog has closed.
 */
#include "shop/interstitials/ShopCategoryInterstitialDialog.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "shop/ShopManager.h"
#include "shop/config/ShopCategory.h"
#include "shop/views/ShopItemCell.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(ShopCategoryInterstitialDialog, ShopItemInterstitialDialog, expeditionShopItemPrefab, eventPassShopItemPrefab,
         smartShopItemPrefab, eventPassItemContainer, shopItemContainer, eventPassCancelButton);

// A category without a branch here gets an empty template, and so no cell. That exit comes before
// any visibility is changed.
ShopItemCell* ShopCategoryInterstitialDialog::AddCell(const IShopItemConfig& item) {
    const bool eventPass = item.GetCategory() == ShopCategory::EVENT_PASS;
    const Template& prefab = item.GetCategory() == ShopCategory::EXPEDITION_BOOST ? expeditionShopItemPrefab
                             : item.GetCategory() == ShopCategory::DYNAMIC_SALE   ? smartShopItemPrefab
                             : eventPass                                          ? eventPassShopItemPrefab
                                                                                  : Template();
    if (!shopItemContainer || !prefab)
        return nullptr;
    Node* parent = shopItemContainer;
    if (eventPass) {
        // Without a container of its own, an event pass goes into the shared one.
        parent = eventPassItemContainer ? eventPassItemContainer.get() : parent;
        SetActive(cancelButton, false, true);
        SetActive(eventPassCancelButton, true, true);
    }
    ShopItemCell* cell = prefab.Instantiate<ShopItemCell>(parent);
    if (cell)
        PopulateCell(*cell);
    // The shared container follows the cell's existence even when the cell was placed in the event
    // pass container.
    SetActive(shopItemContainer, cell != nullptr, true);
    return cell;
}

void ShopCategoryInterstitialDialog::OnClosed() {
    // This copy of the pointer keeps the options and their callback alive through the base's
    // closing.
    const auto options = dialogOptions();
    ShopItemInterstitialDialog::OnClosed();
    if (options && options->closeButtonCallback)
        options->closeButtonCallback();
}

ShopCategoryInterstitialDialog*
DialogHelper::DisplayShopCategoryInterstitialDialog(std::shared_ptr<IShopItemConfig> item, std::string bannerText,
                                                    Action onClose, std::string context, bool hideCurrentDialog) {
    if (!item)
        return nullptr;
    auto options = std::make_shared<ShopCategoryInterstitialDialog::Options>();
    options->bannerText = std::move(bannerText);
    options->shopItemConfig = std::move(item);
    options->context = std::move(context);
    options->cancelButtonVisible = true;
    options->closeButtonVisible = true;
    options->closeButtonCallback = std::move(onClose);
    return Display<ShopCategoryInterstitialDialog>(hideCurrentDialog, std::move(options));
}
