/*
 * Previews a pack: a chest or an icon as its picture, a row of resources and a row of guaranteed
 * cards. The Display function wraps the pack in options, and Populate lets the base dialog fill
 * itself before it sets the title, the picture and the two rows. Without a pack in the options it
 * logs a warning and leaves the dialog as the base made it.
 */
#include "shop/views/PackRewardsPreviewDialog.h"

#include "content/assets/PrefabManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "framework/game/GameModeRecord.h"
#include "rewards/RewardHelper.h"
#include "rewards/packs/PackRewards.h"
#include "rewards/views/RewardCell.h"
#include "shop/views/ShopItemUIHelper.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(PackRewardsPreviewDialog, ConfirmDialog, rewardIcon, resourcesRewardCellLayout, workersRewardCellLayout,
         chestPfxContainer);

namespace {

// An empty list hides its layout and is not populated, so the row takes no part in the dialog.
void ShowList(RewardCellLayout* layout, const Rewards& rewards) {
    if (!layout)
        return;
    BaseBehaviour::SetActive(layout, !rewards.empty(), true);
    if (!rewards.empty())
        layout->PopulateCells(rewards, false);
}

} // namespace

void PackRewardsPreviewDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options) {
    ConfirmDialog::Populate(options);
    const auto* own = dynamic_cast<const Options*>(options.get());
    if (!own)
        return Log::Warning("Cannot set rewards; options is not set or it is not of type Options");
    if (!own->packRewards)
        return Log::Warning("Cannot set rewards to grant; packRewards is not set");
    packRewards = own->packRewards;
    // Has to follow the base call, so that the pack's name replaces a title from the options.
    SetTitleText(packRewards->LocalizeName());

    PrefabManager& prefabs = PrefabManager::instance();
    const std::string chestName = prefabs.GetPrefixedPrefabName("ChestClose_", EnumName(packRewards->rarity), true,
                                                                KeyVariantFor(packRewards->gameMode));
    const Template chest = chestName.empty() ? Template() : prefabs.GetPrefab(chestName);
    // The chest is preferred, and needs both a prefab and a container; otherwise the icon stands
    // in. Each branch hides the other's widget, so the two pictures never show together.
    if (chestPfxContainer && chest) {
        ShopItemUIHelper::ShowPictureAtRest(chest.Instantiate(chestPfxContainer.get()));
        SetActive(chestPfxContainer.get(), true, true);
        SetActive(rewardIcon, false, true);
    } else if (rewardIcon) {
        SetSprite(rewardIcon, packRewards->GetIcon(), true);
        SetActive(rewardIcon, true, true);
        SetActive(chestPfxContainer.get(), false, true);
    }

    ShowList(resourcesRewardCellLayout.get(), packRewards->GetPackRewardDatas());
    // The row of what the pack holds for sure lists its cards; its resources stand once, in the row above.
    Rewards sure = RewardHelper::CombineRewards(packRewards->GetPackGuaranteedRewardDatas());
    // Null entries go as well, and are tested first because the type is asked through the pointer.
    // A resource, a card and a null leave just the card.
    std::erase_if(sure, [](const auto& reward) { return !reward || reward->template Is<IResourceReward>(); });
    // Done before the row is shown, so its cells are filled after the marking.
    ShopItemUIHelper::MarkTheLeastCards(*packRewards, sure);
    ShowList(workersRewardCellLayout.get(), sure);
}

namespace DialogHelper {

PackRewardsPreviewDialog* DisplayPackRewardsPreviewDialog(std::shared_ptr<const PackRewards> packRewards,
                                                          bool hideCurrentDialog) {
    if (IsMissing(packRewards.get(), "pack rewards preview", "packRewards"))
        return nullptr;
    auto options = std::make_shared<PackRewardsPreviewDialog::Options>();
    options->packRewards = std::move(packRewards);
    return Display<PackRewardsPreviewDialog>(hideCurrentDialog, std::shared_ptr<ConfirmDialog::Options>(options));
}

} // namespace DialogHelper
