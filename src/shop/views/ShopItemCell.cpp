/*
 * Draws one item of the shop and carries its purchase from the tap to the rewards. Populate builds
 * what stays the same for the item, then the price cell and the link to the crate perk, and ends
 * in Refresh, which updates texts, price, limits and the button and can be called as often as
 * needed. A tap goes to ShopManager, whose success callback comes back to OnPurchaseSuccess; that
 * shows the rewards and, for a rebuyable item, offers it again, which can lead round the same
 * loop.
 */
#include "shop/views/ShopItemCell.h"

#include <algorithm>
#include <ranges>

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/time/TimeUtil.h"
#include "rewards/RewardHelper.h"
#include "rewards/views/AmountCells.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "shop/ShopManager.h"
#include "shop/config/CrateWaiver.h"
#include "shop/config/ResetPurchasableShoptemConfigHelper.h"
#include "shop/config/ShopItemKinds.h"
#include "shop/iap/IAPManager.h"
#include "shop/views/PurchaseCompletedConfirmDialog.h"
#include "shop/views/PurchaseStartConfirmDialog.h"
#include "shop/views/ShopItemUIHelper.h"
#include "shop/views/ShopViewKinds.h"
#include "ui/cells/ButtonIconLabelCell.h"
#include "ui/cells/IconAndLabelCell.h"
#include "ui/core/ViewManager.h"
#include "ui/widgets/IconAndAmountBehaviour.h"
#include "ui/widgets/PrefabAndLabelBehaviour.h"

DESCRIBE(ShopItemCell, BaseBehaviour, perkButton, originalButton, perkStackAmount, chestMultiplierIcon, perkStackText,
         perkButtonText, background, title, timer, info, description, applicableRewardCellLayout, icon, shopItemPrefab,
         iconAndAmountInfo, costPanel, resourceCostCellPrefab, iAPBundleCostCellPrefab, saleInfoBackground, saleInfo,
         purchaseButton, bannerImage, tutorialPointerTarget, resetPurchaseLabel, stateLabel, OnPurchase);
DESCRIBE(ShopItemCellLayout, AnyCellLayout);

namespace {

constexpr const char* REPURCHASE_CONTEXT = "ShopItemCell_rePurchase";

/// Shown only with a text.
void ShowText(Label* label, const std::string& text) {
    BaseBehaviour::SetActive(label, !text.empty(), true);
    if (label && !text.empty())
        label->SetText(text);
}

// An item without purchase limits of this kind counts as within them.
bool WithinLimits(const IShopItemConfig* item) {
    const auto* limited = dynamic_cast<const IResetPurchasableShopItemConfig*>(item);
    return !limited || ResetPurchasableShoptemConfigHelper::CanBePurchase(*limited);
}

} // namespace

// The item is stored even when it is null, so the later methods, which test the stored item, do
// nothing for an emptied cell.
void ShopItemCell::Populate(std::shared_ptr<IShopItemConfig> item) {
    BaseCell::Populate(item);
    if (!item) {
        Log::Warning("Cannot set {}; shopItemConfig is not set", className());
        return;
    }
    // Named after the item, so that a script finds its button.
    node().SetName(item->GetName());
    if (Sprite sprite = ShopItemUIHelper::GetBackground(item.get()))
        SetSprite(background, std::move(sprite), true);
    SetText(title, ShopItemUIHelper::GetTitle(item.get()), true);

    bool hasPicture = false;
    if (shopItemPrefab) {
        shopItemPrefab->SetShopItemPrefab(ShopItemUIHelper::GetShopItemPrefab(item.get()));
        hasPicture = shopItemPrefab->shopItemPrefab() != nullptr;
        ShopItemUIHelper::ShowPictureAtRest(shopItemPrefab->shopItemPrefab());
    }
    // The flat icon stands in for the prefab: it is hidden once the prefab gave a picture, and
    // shown if there is no prefab slot or nothing came of it.
    if (icon) {
        SetSprite(icon, ShopItemUIHelper::GetIcon(item.get()), true);
        SetActive(icon, !hasPicture, true);
    }

    const std::string sale = ShopItemUIHelper::GetSaleText(item.get());
    SetText(saleInfo, sale, true);
    SetActive(saleInfoBackground, !sale.empty(), true);

    if (bannerImage)
        SetSprite(bannerImage,
                  SpriteManager::instance().LoadPrefixedSprite("ShopItemBanner_",
                                                               EnumName(ShopItemUIHelper::GetRarity(item.get())), true),
                  true);

    // Whether there is a strip is kept for ShowEachAmountOnce, which must not bring back a strip
    // that was hidden here for having no rewards.
    if (applicableRewardCellLayout) {
        const auto strip = ShopItemUIHelper::GetRewardForShopItemCell(item.get());
        m_hasStrip = !strip.empty();
        SetActive(applicableRewardCellLayout, m_hasStrip, true);
        if (!strip.empty())
            applicableRewardCellLayout->PopulateCells(strip);
    }
    // Refresh comes last because it updates the price cell that PopulateCost makes, and because
    // the button's state depends on the perk stacks that BindChestPerk reads.
    PopulateCost();
    BindChestPerk();
    Refresh();
}

// Stack changes are not heard while the cell is disabled, so binding again also reads the present
// count. Before the first Populate there is no item to bind for.
void ShopItemCell::OnEnable() {
    if (data)
        BindChestPerk();
}

void ShopItemCell::OnDisable() {
    UnbindChestPerk();
}

void ShopItemCell::UnbindChestPerk() {
    StopListening(CrateWaiver::offeredEvent);
    if (CrateWaiverCell* perk = m_chestPerk.get())
        StopListening(perk->stacksEvent);
}

// Dropping the old listeners first lets this run any number of times, from Populate, OnEnable and
// the offered event, without hearing an event twice. An item that does not use the perk ends here
// with nothing bound.
void ShopItemCell::BindChestPerk() {
    UnbindChestPerk();
    if (!data || !ShopItemUIHelper::GetUsePerk(data.get()))
        return;
    CrateWaiver* waiver = CrateWaiver::Registered();
    CrateWaiverCell* perk = m_chestPerk = waiver ? waiver->Bind(node(), data) : nullptr;
    if (!perk)
        return;
    // While the perk is not offered the cell waits for the event that says so, which runs this
    // method again from the start and then takes the path below.
    if (!waiver->IsOffered()) {
        perk->SetServing(false);
        Listen(CrateWaiver::offeredEvent, &ShopItemCell::BindChestPerk);
        return;
    }
    perk->SetServing(true);
    Listen(perk->stacksEvent, [this](int stacks) { OnPerkStack(stacks); });
    // The event tells of changes, so the count as it stands is applied by hand once.
    OnPerkStack(waiver->GetStacks());
}

// The flags are set before the item, as Populate ends in Refresh, which reads them. Null options
// keep the flags of the last call. The inner call is virtual, so a derived cell's own Populate
// runs as well.
void ShopItemCell::Populate(std::shared_ptr<IShopItemConfig> item, const DisplayOptions* options) {
    if (options) {
        m_forceActiveStatus = options->forceActiveStatus;
        m_showExpiredTimer = options->showExpiredTimer;
    }
    Populate(std::move(item));
}

// The old price cells are destroyed first, so a cell that is given another item does not show two
// prices. A resource cost goes before a store bundle, so at most one of the two cells exists; an
// item with neither leaves the panel without one.
void ShopItemCell::PopulateCost() {
    SetActive(costPanel.get(), true, true);
    for (Ref<Component>* made : {&m_resourceCostCell, &m_iAPBundleCostCell})
        if (*made) {
            (*made)->node().Destroy();
            *made = nullptr;
        }
    const IShopItemConfig* item = data.get();
    if (auto cost = std::dynamic_pointer_cast<ResourceCost>(ShopItemUIHelper::GetCost(item))) {
        m_resourceCostCell =
            ShopItemUIHelper::PopulateCostCell<ResourceCostCell>(costPanel.get(), resourceCostCellPrefab, cost);
    } else if (const std::string bundle = ShopViewKinds::GetIAPBundleName(item); !bundle.empty()) {
        m_iAPBundleCostCell =
            ShopViewKinds::PopulateIAPBundleCostCell(costPanel.get(), iAPBundleCostCellPrefab, bundle);
    }
}

void ShopItemCell::Refresh() {
    const IShopItemConfig* item = data.get();
    if (!item)
        return;
    // A hidden item skips the rest, so its texts may be out of date until the next Refresh that
    // shows it. The forced status, set through the display options, keeps the cell in view even
    // when the item is not active.
    const bool shown = m_forceActiveStatus || ShopItemUIHelper::IsActive(item);
    SetActive(shown);
    if (!shown)
        return;
    ShowText(description, ShopItemUIHelper::GetDescription(item));
    ShowText(timer, ShopItemUIHelper::GetFormattedTimer(item, m_showExpiredTimer, 0));
    const std::string badge = ShopItemUIHelper::GetIconInfoText(item);
    SetActive(iconAndAmountInfo, !badge.empty(), true);
    if (iconAndAmountInfo && !badge.empty())
        iconAndAmountInfo->SetLabelText(badge);
    const std::string infoText = ShopItemUIHelper::GetInfo(item);
    ShowText(info, infoText);
    ShowEachAmountOnce(infoText);
    if (m_iAPBundleCostCell)
        if (auto* bundle = dynamic_cast<AnyCell*>(m_iAPBundleCostCell.get()))
            bundle->Refresh();
    if (!m_iAPBundleCostCell)
        if (ResourceCostCell* price = resourceCostCell())
            ShowCurrentPrice(*price);
    // The order matters: the limit label also sets whether the cell can be tapped, and
    // SetInteractable then has the last word where there is a purchase button.
    RefreshPurchaseLimitLabel();
    SetInteractable();
}

void ShopItemCell::ShowCurrentPrice(ResourceCostCell& price) const {
    // The item makes its price anew at each tier, and the cell holds the one it was made with: it takes the item's
    // present one whenever that differs, so that the card always says what a tap will charge.
    auto current = std::dynamic_pointer_cast<ResourceCost>(ShopItemUIHelper::GetCost(data.get()));
    // Both the plain amount and the computed one are compared, as either may change alone. If 50
    // is shown and the item now costs 100, the cell is populated with the new cost; if nothing
    // differs, a plain refresh is enough. An item that no longer has a resource cost also goes
    // through Populate, with null.
    const auto& shown = price.resourceCost();
    if (!current || !shown || current->resourceName != shown->resourceName ||
        current->GetAmount() != shown->GetAmount() || current->amount != shown->amount)
        return price.Populate(std::move(current));
    price.Refresh();
}

void ShopItemCell::ShowEachAmountOnce(const std::string& infoText) {
    if (!applicableRewardCellLayout || !m_hasStrip)
        return;
    // A caption that is the rewards' amounts would say each of them twice: the strip leaves out what it says, and
    // keeps of a reward that opens its details the icon to tap.
    std::vector<std::string_view> lines;
    for (const auto line : std::views::split(std::string_view(infoText), '\n'))
        lines.emplace_back(line.begin(), line.end());
    // A label counts as said when it equals a whole line of the caption. With the caption "10
    // Gold" above "5 Gems", a reward labelled "10 Gold" loses its label, and its cell too unless
    // it can be tapped, while "3 Keys" stays. Each flag is set both ways, so a label comes back
    // when the caption changes. If no cell is left, the strip itself is hidden.
    bool anyShown = false;
    for (IconAndLabelCell* cell : applicableRewardCellLayout->GetCells()) {
        if (!cell)
            continue;
        const bool repeated = std::ranges::find(lines, cell->labelText()) != lines.end();
        const auto* button = dynamic_cast<const ButtonIconLabelCell*>(cell);
        const bool tappable = button && button->clickEvent;
        SetActive(cell->label, !repeated, true);
        SetActive(cell, !repeated || tappable, true);
        anyShown = anyShown || !repeated || tappable;
    }
    SetActive(applicableRewardCellLayout, anyShown, true);
}

void ShopItemCell::RefreshPurchaseLimitLabel() {
    const auto* limited = dynamic_cast<const IResetPurchasableShopItemConfig*>(data.get());
    if (!resetPurchaseLabel || !limited)
        return;
    const IResetPurchasableShopItemConfig& item = *limited;
    namespace Helper = ResetPurchasableShoptemConfigHelper;
    std::string key;
    Replacements replacements{{"timer", ""}};
    // A refill limit goes before a plain purchase limit. With a limit of 3 and a counter of 1, the
    // label shows the count, 1 and 3; at 3 it shows the time until the refill instead. If that
    // time is negative the key stays empty and the label is hidden.
    if (const int refillLimit = limited->GetPurchaseCountRefillLimit(); refillLimit > 0) {
        const int refills = Helper::GetPurchaseRefillCounter(item);
        BaseBehaviour::SetInteractable(&node(), refills < refillLimit);
        if (refills < refillLimit) {
            key = "ResetRefillCount";
            replacements["current"] = std::to_string(refills);
            replacements["max"] = std::to_string(refillLimit);
        } else if (const int untilRefill = Helper::GetTimeRemainingUntilRefill(item); untilRefill >= 0) {
            key = "ResetRefillTimer";
            replacements["current"] = std::to_string(refills);
            replacements["max"] = std::to_string(refillLimit);
            replacements["timer"] = LocalizationManager::instance().FormatTime(untilRefill);
        }
    } else if (const int limit = limited->GetPurchaseLimit(); limit > 0) {
        key = "ResetLimitCount";
        replacements["current"] = std::to_string(limited->GetPurchaseLimitCount());
        replacements["max"] = std::to_string(limit);
    }
    SetActive(resetPurchaseLabel, !key.empty(), true);
    resetPurchaseLabel->SetText(key.empty() ? std::string()
                                            : LocalizationManager::instance().GetText(key, replacements));
}

// Gives the reason the item cannot be bought now, or nothing when it is on sale. An empty cell has
// no reason to give.
std::optional<Refusal> ShopItemCell::OffSale() const {
    if (!data)
        return std::nullopt;
    // One sold for real money is on sale as the store's purchase answers; a store that is not up says so in the price's
    // place, and a tap tells why.
    if (std::string bundleName; ShopManager::IsRealMoneyItem(*data, &bundleName)) {
        auto refusal = IAPManager::instance().QueryPurchase(bundleName);
        return refusal && refusal->key != "StoreUnavailable" ? refusal : std::nullopt;
    }
    return ShopManager::instance().QueryOnSale(data);
}

// Swaps the price for the title of the refusal, and back again once the refusal is gone, so it has
// to run on each refresh and not just when something is refused.
void ShopItemCell::ShowSaleState(const std::optional<Refusal>& offSale) {
    // A rest keeps the price in view, as the description says when it is over.
    const bool replacesPrice = offSale && offSale->key != "ShopItemResting";
    SetActive(costPanel.get(), !replacesPrice, true);
    SetActive(stateLabel, replacesPrice, true);
    if (stateLabel && replacesPrice)
        stateLabel->SetText(offSale->LocalizeTitle());
}

// The sale state is shown before the button is looked for, so a cell without a button still tells
// why its item is off sale.
void ShopItemCell::SetInteractable() {
    const IShopItemConfig* item = data.get();
    const std::optional<Refusal> offSale = OffSale();
    ShowSaleState(offSale);
    if (!purchaseButton)
        return;
    // A refusal blocks the cell whatever else holds. The forced status skips the item's own check,
    // its limits and the perk, but not the refusal.
    const bool interactable =
        !offSale &&
        (m_forceActiveStatus || (ShopItemUIHelper::IsInteractable(item) && WithinLimits(item) && PerkAllowsPurchase()));
    BaseBehaviour::SetInteractable(&node(), interactable);
}

bool ShopItemCell::PerkAllowsPurchase() const {
    // The perk that lets the event pass grant free crates comes with the live events; until then nothing holds a
    // crate back.
    const CrateWaiver* waiver = CrateWaiver::Registered();
    if (!data || !waiver || !waiver->IsOffered() || !ShopItemUIHelper::GetUsePerk(data.get()))
        return true;
    // The count is the one OnPerkStack stored last. Once the perk is offered, a crate that uses it
    // can be tapped only with at least one stack.
    return perkStackAmount > 0;
}

// At 0 stacks the original button shows. At 1 the perk's button takes its place with "x1", and
// from 2 on the multiplier icon joins it. The count is stored first, as SetInteractable at the end
// reads it through PerkAllowsPurchase.
void ShopItemCell::OnPerkStack(int stacks) {
    perkStackAmount = stacks;
    const bool stacked = stacks > 0;
    SetActive(originalButton.get(), !stacked, true);
    SetActive(perkButton.get(), stacked, true);
    SetActive(chestMultiplierIcon.get(), stacks > 1, true);
    if (stacked) {
        SetText(perkStackText, "x" + std::to_string(stacks), true);
        SetText(perkButtonText, LocalizationManager::instance().GetText("EventPass_PopUp_FreeTrack"), true);
    }
    SetInteractable();
}

void ShopItemCell::OnPurchase() {
    // The manager asks whether it is on sale, and says why not.
    const auto item = data;
    if (!item)
        return;
    // A dialog that shows the cell closes as its item is bought, before the purchase reports; what was bought is shown
    // all the same.
    const auto onSuccess = [cell = Ref<ShopItemCell>(this)](const std::shared_ptr<IShopItemConfig>& bought,
                                                            const Rewards& rewards) {
        // The reference is tested when the callback runs, not when it is made. Without the cell
        // there is no offer to buy again, and the rewards fly without a node to start from.
        if (cell)
            return cell->OnFirstPurchaseSuccess(bought, rewards);
        if (rewards.empty() || !bought)
            return;
        if (IsChest(*bought))
            return RevealChest(bought, rewards, {});
        ViewManager::instance().AddDoobers(RewardHelper::GetDooberConfigs(rewards, nullptr), 0.25f);
    };
    ShopManager::instance().PurchaseShopItem(item, onSuccess, item->GetName(), true);
    // Raised as soon as the purchase call returns, so a listener must not take it as a sign that
    // the item was bought.
    onPurchaseEvent.Raise(*this);
}

bool ShopItemCell::IsChest(const IShopItemConfig& item) {
    // A chest is opened in front of the player, however it was paid for; so is a crate of any category, such as a
    // festival's, whose goods may have no counter to fly to.
    const std::string& category = item.GetCategory();
    return category == "CharacterCrates" || category == "DynamicSale" || item.Is<PackRewardsShopItemConfig>();
}

void ShopItemCell::RevealChest(const std::shared_ptr<IShopItemConfig>& item, const Rewards& rewards, Action then) {
    auto options = std::make_shared<RewardsConfirmDialog::Options>();
    options->rewards = rewards;
    options->chestPrefab = ShopItemUIHelper::GetChestPrefab(item.get());
    // Accepting and closing both run the same follow-up, so the player cannot miss it by the way
    // the dialog is left. The copy must come before the move, or the accept button would get an
    // empty action. An empty action means nothing follows.
    options->acceptButtonCallback = then;
    options->closeButtonCallback = std::move(then);
    DialogHelper::DisplayRewardConfirmDialog(options, true);
}

// Entered from a tap on the cell; purchases made from the offer to buy again go straight to
// OnPurchaseSuccess.
void ShopItemCell::OnFirstPurchaseSuccess(const std::shared_ptr<IShopItemConfig>& item, const Rewards& rewards) {
    OnPurchaseSuccess(item, rewards);
}

void ShopItemCell::OnPurchaseSuccess(const std::shared_ptr<IShopItemConfig>& item, const Rewards& rewards) {
    if (rewards.empty() || !data || !item)
        return;
    // The purchase may have changed price, limits and visibility, so the cell is refreshed even if
    // the item bought is not the one it now shows. The rewards and the new offer below are for its
    // own item alone.
    Refresh();
    if (item->GetName() != data->GetName())
        return;
    const auto* purchasable = dynamic_cast<const PurchasableShopItemConfig*>(item.get());
    const bool chest = IsChest(*item);
    // Holds references to the parameters, so it must be used within this call and not be stored.
    // The offer below runs later, from a dialog, and therefore holds its own copies of the item
    // and the context.
    const auto reveal = [&rewards, &item](Action then) { RevealChest(item, rewards, std::move(then)); };
    if (purchasable && purchasable->canRebuy) {
        // At cost tier 0 or below the context is the item's name; from tier 1 on it is the common
        // repurchase context.
        const std::string context = purchasable->GetCostTier() <= 0 ? item->GetName() : REPURCHASE_CONTEXT;
        const Action offerAgain = [cell = Ref<ShopItemCell>(this), item, context] {
            DialogHelper::DisplayPurchaseStartedConfirmDialog(
                item, context,
                [cell, item, context] {
                    ShopManager::instance().OnPurchaseWithResourceConfirmed(
                        item,
                        [cell](const std::shared_ptr<IShopItemConfig>& bought, const Rewards& granted) {
                            if (cell)
                                cell->OnPurchaseSuccess(bought, granted);
                        },
                        context);
                },
                true, true);
        };
        // Bought again only once the chest has shown what it held.
        if (chest)
            return reveal(offerAgain);
        // Without a chest nothing has to be waited for: the rewards fly from the cell and the
        // offer opens at once.
        FlyRewards(rewards, true);
        offerAgain();
        return;
    }
    if (chest)
        return reveal({});
    FlyRewards(rewards, true);
}

void ShopItemCell::OnRepurchaseSuccess(const std::shared_ptr<IShopItemConfig>& item, const Rewards& rewards,
                                       PurchaseCompletedConfirmDialog* dialog) {
    if (dialog)
        FlyRewards(rewards, false);
    OnPurchaseSuccess(item, rewards);
}

// Hands over this cell's node as the place the rewards come from, or none when they should not
// start at the cell.
void ShopItemCell::FlyRewards(const Rewards& rewards, bool fromCell) const {
    ViewManager::instance().AddDoobers(RewardHelper::GetDooberConfigs(rewards, fromCell ? &node() : nullptr), 0.25f);
}

// The cast holds because PopulateCost fills this member with a ResourceCostCell or leaves it null,
// and null stays null. Anything else stored there would break the callers.
ResourceCostCell* ShopItemCell::resourceCostCell() const {
    return static_cast<ResourceCostCell*>(m_resourceCostCell.get());
}
