/*
 * Shows one gacha box item and how many of its copies are pulled. Populate copies the box name,
 * item and reward out of the cell data, sets up the widgets and ends in Refresh, which can then
 * run alone to reread the pulls left from GachaBoxManager. A click uses the reward kept by
 * Populate.
 */
#include "ads/gacha/views/GachaBoxItemCell.h"

#include "ads/gacha/GachaBoxManager.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/WorkerCardReward.h"
#include "rewards/views/RewardCell.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/progress/ProgressBarBehaviour.h"

DESCRIBE(GachaBoxItemCell, BaseBehaviour, rewardCell, progressBar, completedCheckmark, background, OnClick);
DESCRIBE(GachaBoxItemCellLayout, AnyCellLayout);

// Box "A" with item "B" gives "A_B"; without an item the id is "A_".
std::string GachaBoxItemCellData::GetId() const {
    return gachaBoxName + "_" + (boxItemConfig ? boxItemConfig->name : std::string());
}

void GachaBoxItemCell::Populate(std::shared_ptr<GachaBoxItemCellData> cellData) {
    BaseCell::Populate(std::move(cellData));
    // Read from `data`, since `cellData` has been moved away. Null data clears the fields, so a
    // reused cell keeps no earlier item.
    gachaBoxName = data ? data->gachaBoxName : std::string();
    boxItemConfig = data ? data->boxItemConfig : nullptr;
    reward = boxItemConfig ? boxItemConfig->reward : nullptr;
    if (rewardCell && reward)
        rewardCell->Populate(reward);
    if (boxItemConfig) {
        if (progressBar) {
            // The range has to be set before Refresh, which works out the bar's value from its
            // maximum.
            progressBar->SetMinValue(0);
            progressBar->SetMaxValue(boxItemConfig->count);
        }
        SetSprite(background.get(), boxItemConfig->GetRarityBackground());
    }
    Refresh();
}

void GachaBoxItemCell::Refresh() {
    if (!boxItemConfig || gachaBoxName.empty())
        return;
    GachaBoxManager& manager = GachaBoxManager::instance();
    const int left = manager.GetPullsLeftForBoxItem(boxItemConfig.get(), manager.GetGachaBox(gachaBoxName).get());
    // The bar counts copies gone: a maximum of 10 with 3 left shows 7.
    if (progressBar)
        progressBar->SetCurrentValue(progressBar->maxValue() - left);
    // Once every pull of the item is made, the plate that says so stands where the bar was.
    SetActive(progressBar.get(), left != 0);
    SetActive(completedCheckmark.get(), left == 0);
    // What the box has given is no longer new to be had from it.
    if (left == 0 && rewardCell)
        SetActive(rewardCell->newRewardIndicator.get(), false, true);
}

void GachaBoxItemCell::OnClick() {
    // The cast gives null for a missing reward or one without worker cards, so such a click does
    // nothing.
    const auto* cards = dynamic_cast<const IWorkerCardReward*>(reward.get());
    if (!cards)
        return;
    if (const auto worker = WorkerManager::instance().GetWorkerConfig(cards->GetWorkerName()))
        DialogHelper::DisplayWorkerInfoDialog(worker, true);
}
