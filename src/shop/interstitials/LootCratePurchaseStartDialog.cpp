/*
 * Fills the confirmation of a crate purchase from the crate's config, top to bottom: title, chest
 * or icon, featured reward, resources, sure cards and price. All of it hangs on one populate call,
 * which lets the base dialog take the options first and then stops with a warning when they carry
 * no crate. The helpers of the shop's item UI derive what is shown, and a part with nothing to
 * show is hidden rather than left empty.
 */
#include "shop/interstitials/LootCratePurchaseStartDialog.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "framework/scene/GameObjectUtil.h"
#include "rewards/costs/ResourceCost.h"
#include "rewards/views/AmountCells.h"
#include "rewards/views/RewardCell.h"
#include "shop/config/ShopItemKinds.h"
#include "shop/views/ShopItemUIHelper.h"
#include "shop/views/ShopPackRollRewardUIContainer.h"

DESCRIBE(LootCratePurchaseStartDialog, ConfirmDialog, shopItemIcon, featureRewardContainer, featurePackRollRewardPrefab,
         resourcesRewardCellLayout, workersRewardCellLayout, costPanel, resourceCostCellPrefab, iAPBundleCostCellPrefab,
         chestPfxContainer, tutorialPointerTarget);

namespace {

// Cells are not repopulated for an empty list; hiding the row is enough to keep earlier ones out
// of sight.
void ShowRewards(RewardCellLayout* layout, const Rewards& rewards) {
    BaseBehaviour::SetActive(layout, !rewards.empty(), true);
    if (layout && !rewards.empty())
        layout->PopulateCells(rewards);
}

} // namespace

void LootCratePurchaseStartDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options) {
    ConfirmDialog::Populate(options);
    const auto* own = dynamic_cast<const Options*>(options.get());
    if (!own)
        return Log::Warning("Cannot set rewards; options is not set or it is not of type Options");
    if (!own->shopItemConfig)
        return Log::Warning("Cannot set rewards to grant; shopItemConfig is not set");
    // The dialog shares ownership of the config, which keeps the raw pointer below valid for the
    // rest of the method.
    m_shopItemConfig = own->shopItemConfig;
    const IShopItemConfig* crate = m_shopItemConfig.get();
    SetTitleText(ShopItemUIHelper::GetTitle(crate));

    const Template chest = ShopItemUIHelper::GetShopItemPrefab(crate);
    // The chest needs both its container and a prefab, otherwise the icon takes its place. Old
    // children go first, so that populating again does not stack a second chest on the first.
    if (chestPfxContainer && chest) {
        GameObjectUtil::DestroyChildren(chestPfxContainer);
        chest.Instantiate(chestPfxContainer);
        SetActive(chestPfxContainer, true);
        SetActive(shopItemIcon, false, true);
    } else if (shopItemIcon) {
        SetSprite(shopItemIcon, ShopItemUIHelper::GetIcon(crate));
        SetActive(shopItemIcon, true);
        SetActive(chestPfxContainer, false, true);
    }

    if (featureRewardContainer) {
        bool featured = false;
        if (const auto roll = featurePackRollRewardPrefab ? ShopItemUIHelper::GetFeaturePackReward(crate) : nullptr)
            if (auto* cell =
                    featurePackRollRewardPrefab.Instantiate<ShopPackRollRewardUIContainer>(featureRewardContainer)) {
                cell->Populate(roll);
                featured = true;
            }
        SetActive(featureRewardContainer, featured);
    }

    ShowRewards(resourcesRewardCellLayout, ShopItemUIHelper::GetResourcesRewardDatas(crate));
    // The row of what the crate holds for sure lists its cards; its resources stand once, in the row above.
    Rewards sure = m_shopItemConfig->GetGuaranteedRewards();
    // Null entries go too. The list is a local one, so erasing from it leaves the crate's config
    // as it was.
    std::erase_if(sure, [](const auto& reward) { return !reward || reward->template Is<IResourceReward>(); });
    if (const auto pack = m_shopItemConfig->GetPackRewards())
        ShopItemUIHelper::MarkTheLeastCards(*pack, sure);
    ShowRewards(workersRewardCellLayout, sure);
    // A price stands once: on the accept button, or here where the button does not carry it, as a free crate's
    // opens it and a crate shown without buttons has none.
    const auto cost = std::dynamic_pointer_cast<ResourceCost>(m_shopItemConfig->GetCost());
    // With the accept button visible, a cost of 50 hides the panel, while a cost of 0 shows it. A
    // cost of another kind casts to null and counts as no button price.
    const bool priceOnButton = own->acceptButtonVisible && cost && cost->amount > 0;
    SetActive(costPanel, !priceOnButton, true);
    if (!priceOnButton)
        ShopItemUIHelper::PopulateCostCell<ResourceCostCell>(costPanel, resourceCostCellPrefab, cost);
}
