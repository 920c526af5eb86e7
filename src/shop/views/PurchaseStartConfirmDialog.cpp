/*
 * Asks the player to confirm a purchase, for shop items in general and for loot crates. For an
 * item, the Display function stacks a dialog of the fitting class, works out whether it can be
 * bought again, and builds options whose callbacks confirm the purchase or cancel the rebuy;
 * Populate then fills in picture, texts and price. While the dialog is open, OnUpdate keeps the
 * info text current. For a crate, only the buttons are prepared here, and ShopViewKinds displays
 * the dialog.
 */
#include "shop/views/PurchaseStartConfirmDialog.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "progression/workers/WorkerManager.h"
#include "progression/workers/views/WorkerCell.h"
#include "rewards/costs/ResourceCost.h"
#include "rewards/views/AmountCells.h"
#include "rewards/views/RewardCell.h"
#include "shop/ShopManager.h"
#include "shop/config/ShopItemKinds.h"
#include "shop/views/ShopItemUIHelper.h"
#include "shop/views/ShopViewKinds.h"
#include "ui/widgets/IconAndLabelBehaviour.h"
#include "ui/widgets/PrefabAndLabelBehaviour.h"

DESCRIBE(PurchaseStartConfirmDialog, ConfirmDialog, costPanel, resourceCostCellPrefab, iAPBundleCostCellPrefab,
         iconAndLabelBehaviour, shopItemPrefab, message, basePriceText);
DESCRIBE(RewardBundlePurchaseConfirmDialog, PurchaseStartConfirmDialog, rewardCellLayout);

namespace {

/// The price of one purchase on the accept button, or "Free" without one.
void ShowPrice(ConfirmDialog::Options& options, const ICost* cost) {
    options.acceptButtonText = cost ? cost->LocalizeAmount(1) : LocalizationManager::instance().GetText("Free");
    options.acceptButtonIconSprite = cost ? cost->GetIcon() : Sprite();
}

/// The shop's own price, its icon first as on every price and its amount struck, when the price now is a lower one of
/// a rebuy's tier; empty otherwise.
std::string StruckBasePrice(const IShopItemConfig* item) {
    const auto* purchasable = dynamic_cast<const PurchasableShopItemConfig*>(item);
    // Null for an item of another kind or a price that is not a resource, and then nothing is
    // struck. With a shop price of 100 and a scaled price of 80 in the same resource, the result
    // is the icon and a struck 100. At 100 or 120 it is empty.
    const auto cost = purchasable ? std::dynamic_pointer_cast<ResourceCost>(purchasable->GetCost()) : nullptr;
    // A tier's factor scales the price; a price that is only raised by steps is never below the shop's.
    if (!cost || cost->amountScale() == 1 || cost->resourceName != purchasable->resourceCostName ||
        !(cost->GetAmount() < purchasable->resourceCostAmount))
        return {};
    const ResourceCost base(purchasable->resourceCostName, purchasable->resourceCostAmount);
    return base.LocalizeIcon() + " <s>" + base.LocalizeAmount() + "</s>";
}

// Picks the dialog class by the kind of item. The black market test comes first and so wins if
// both tests hold. The dialog is stacked unfilled, and the caller has to populate it.
PurchaseStartConfirmDialog* StackFor(const std::shared_ptr<IShopItemConfig>& item, bool hideCurrentDialog) {
    ViewManager& views = ViewManager::instance();
    if (ShopViewKinds::IsBlackMarketCard(item.get()))
        return ShopViewKinds::StackBlackMarketConfirmDialog(hideCurrentDialog);
    if (ShopViewKinds::IsWorkerUpgradeBundle(item.get()))
        return views.StackDialog<RewardBundlePurchaseConfirmDialog>(hideCurrentDialog);
    return views.StackDialog<PurchaseStartConfirmDialog>(hideCurrentDialog);
}

} // namespace

void PurchaseStartConfirmDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options) {
    ConfirmDialog::Populate(options);
    const auto* own = dynamic_cast<const Options*>(options.get());
    if (!own)
        return Log::Warning("Cannot set rewards; options is not set or it is not of type Options");
    // Does not return: without an item the dialog keeps what the base put in, and the trigger
    // source at the end is still set.
    if (!own->shopItemConfig) {
        Log::Warning("Cannot set rewards to grant; shopItemConfig is not set");
    } else {
        // Stored before anything else, because RefreshMessageText reads the member, now and on
        // each later update.
        m_shopItemConfig = own->shopItemConfig;
        const IShopItemConfig* item = m_shopItemConfig.get();
        if (own->titleText)
            SetTitleText(*own->titleText);
        SetText(message, ShopItemUIHelper::GetTitle(item), true);

        const Template picture = GetShopItemPrefab(*item);
        // Exactly one of the two widgets is switched on: the prefab when the item has one, else
        // the icon.
        SetActive(iconAndLabelBehaviour, !picture, true);
        SetActive(shopItemPrefab, static_cast<bool>(picture), true);
        if (!picture && iconAndLabelBehaviour) {
            iconAndLabelBehaviour->SetIconSprite(ShopItemUIHelper::GetIcon(item));
        } else if (picture && shopItemPrefab) {
            shopItemPrefab->SetShopItemPrefab(picture);
            Node* shown = shopItemPrefab->shopItemPrefab();
            ShopItemUIHelper::ShowPictureAtRest(shown);
            // The worker is looked up under the shop item's own name, so a picture with a
            // WorkerCell relies on the two names being the same.
            if (auto* workerCell = shown ? shown->GetComponent<WorkerCell>() : nullptr)
                workerCell->Populate(WorkerManager::instance().GetWorkerConfig(item->GetName(), true));
        }
        RefreshMessageText();
        const std::string basePrice = StruckBasePrice(item);
        SetActive(basePriceText, !basePrice.empty(), true);
        SetText(basePriceText, basePrice, true);

        // A resource price goes first, and the bundle is asked for only when there is none. An
        // item with neither gets no cost cell.
        if (auto cost = std::dynamic_pointer_cast<ResourceCost>(ShopItemUIHelper::GetCost(item))) {
            ShopItemUIHelper::PopulateCostCell<ResourceCostCell>(costPanel.get(), resourceCostCellPrefab, cost);
        } else if (const std::string bundle = ShopViewKinds::GetIAPBundleName(item); !bundle.empty()) {
            ShopViewKinds::PopulateIAPBundleCostCell(costPanel.get(), iAPBundleCostCellPrefab, bundle);
        }
    }
    WorkerManager::instance().SetWorkerUnlockUpgradeTriggerSource("PurchaseStartConfirmDialog", true);
}

// Writes the text to both widgets, whichever of them is visible, so it need not know which picture
// was chosen.
void PurchaseStartConfirmDialog::RefreshMessageText() {
    const std::string info = ShopItemUIHelper::GetInfo(m_shopItemConfig.get());
    if (iconAndLabelBehaviour)
        iconAndLabelBehaviour->SetLabelText(info);
    if (shopItemPrefab)
        shopItemPrefab->SetLabelText(info);
}

Template PurchaseStartConfirmDialog::GetShopItemPrefab(const IShopItemConfig& item) const {
    return ShopItemUIHelper::GetShopItemPrefab(&item);
}

void PurchaseStartConfirmDialog::OnUpdate() {
    ConfirmDialog::OnUpdate();
    // Only the info text is renewed; the picture, the price and the struck base price stay as
    // Populate set them.
    if (m_refresh.Every(UPDATE_INTERVAL))
        RefreshMessageText();
}

void RewardBundlePurchaseConfirmDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options) {
    PurchaseStartConfirmDialog::Populate(options);
    const auto* own = dynamic_cast<const Options*>(options.get());
    // Checked again because the base Populate returns nothing that would tell whether it stopped
    // early.
    if (!own)
        return Log::Warning("Cannot populate dialog; options is not set or it is not of type Options");
    if (!own->shopItemConfig)
        return Log::Warning("Cannot populate dialog; shopItemConfig is not set");
    // Replaces the item's title, which the base Populate has just written to the same label.
    SetText(message, own->shopItemConfig->LocalizeDescription(), true);
    if (!rewardCellLayout)
        return;
    rewardCellLayout->PopulateCells(own->shopItemConfig->GetRewards(), false);
    // The cards of a worker whose next level they buy, shown before they are granted: nothing of them is new, though a
    // card's mark counts the cards held as if these were among them.
    for (RewardCell* cell : rewardCellLayout->GetCells())
        SetActive(cell->newRewardIndicator, false, true);
}

namespace DialogHelper {

PurchaseStartConfirmDialog* DisplayPurchaseStartedConfirmDialog(std::shared_ptr<IShopItemConfig> item,
                                                                const std::string& /*context*/, Action onConfirmed,
                                                                bool isRepurchase, bool hideCurrentDialog) {
    if (!item)
        return nullptr;
    // Stacked before the options are built, since the title of a first purchase is looked up by
    // the class name of the dialog.
    PurchaseStartConfirmDialog* dialog = StackFor(item, hideCurrentDialog);
    if (!dialog)
        return nullptr;
    ShopManager& shop = ShopManager::instance();
    // Buying again is held to what the first purchase was: the item must still be shown, open and within its
    // limits, or the dialog only closes.
    const bool canRebuy =
        shop.CanBeRepurchased(item) && (!isRepurchase || ShopItemUIHelper::CanBePurchasedNow(item.get()));
    const auto* purchasable = dynamic_cast<const PurchasableShopItemConfig*>(item.get());
    // True for an item that its config marks as not to be bought again. It still gets an accept
    // button, even though canRebuy may be false.
    const bool singlePurchase = purchasable && !purchasable->canRebuy;

    auto options = std::make_shared<PurchaseStartConfirmDialog::Options>();
    options->shopItemConfig = item;
    ShowPrice(*options, item->GetCost().get());
    // A first purchase reads ConfirmTitle_ with the dialog's class name. A repeated one reads
    // ConfirmTitle_PurchaseAgain while the item can be bought again, and
    // ConfirmTitle_RePurchaseCompleted once it cannot.
    const std::string titleName =
        isRepurchase ? (canRebuy ? "PurchaseAgain" : "RePurchaseCompleted") : dialog->className();
    options->titleText = LocalizationManager::instance().GetPrefixedText("ConfirmTitle_", titleName);
    options->cancelButtonVisible = false;
    // When neither holds, the button is hidden and its callback stays unset, which leaves the
    // player the close button.
    options->acceptButtonVisible = canRebuy || singlePurchase;
    // Captures the item by value, so the callbacks keep it alive for as long as they exist
    // themselves.
    const auto cancelRebuy = [item] { ShopManager::instance().CancelRebuy(item); };
    if (canRebuy || singlePurchase)
        options->acceptButtonCallback = [item, onConfirmed, cancelRebuy, rebuys = canRebuy] {
            // The sale may have ended, or its limit been reached, while the dialog was open: the player hears why.
            if (const auto refusal = ShopManager::instance().QueryOnSale(item)) {
                // A refused sale ends the rebuy before the player is told, and the caller's action
                // is not run.
                cancelRebuy();
                refusal->Tell();
                return;
            }
            if (onConfirmed)
                onConfirmed();
            // Uses the answer captured when the dialog was built. An item that could be bought
            // again keeps its rebuy, while a single purchase ends it here, after the caller's
            // action.
            if (!rebuys)
                cancelRebuy();
        };
    options->closeButtonVisible = true;
    options->closeButtonCallback = cancelRebuy;
    // Closed without buying, however it is closed, the item is back at its first price.
    options->closeActionWhenDismissed = true;
    if (ShopViewKinds::IsWorkerUpgradeBundle(item.get()))
        options->navElementName = "BuyWorkerRemainingResourcesDialog";
    dialog->Populate(options);
    return dialog;
}

ConfirmDialog* DisplayLootCratePurchaseStartDialog(std::shared_ptr<IShopItemConfig> crate,
                                                   const std::string& /*context*/, Action onConfirmed, bool hideButtons,
                                                   bool hideCurrentDialog) {
    if (!crate)
        return nullptr;
    ConfirmDialog::Options buttons;
    ShowPrice(buttons, crate->GetCost().get());
    // The dialog shows the price above its button; a free chest's button says what it does.
    if (ShopManager::instance().IsFreeShopItem(crate)) {
        // Overwrites what ShowPrice has just set, so it must come after that call. The icon is
        // cleared too, leaving the text alone on the button.
        buttons.acceptButtonText = LocalizationManager::instance().GetText("ButtonText_OpenChest");
        buttons.acceptButtonIconSprite = {};
    }
    buttons.acceptButtonCallback = std::move(onConfirmed);
    // hideButtons takes away the accept button alone; the close button below stays visible either
    // way.
    buttons.acceptButtonVisible = !hideButtons;
    buttons.cancelButtonVisible = false;
    buttons.closeButtonVisible = true;
    // Holds the crate by value, since the callback runs after this function has returned.
    buttons.closeButtonCallback = [crate] { ShopManager::instance().CancelRebuy(crate); };
    buttons.closeActionWhenDismissed = true;
    return ShopViewKinds::DisplayCrateConfirmDialog(crate, buttons, hideCurrentDialog);
}

} // namespace DialogHelper
