/*
 * Shows one reward either as an icon with a frame or, for worker cards, as a nested worker cell.
 * Populate chooses between the two, then fills the shared texts from the reward. What is inside an
 * inbox reward decides the choice and the click on a worker, while the icon and texts come from
 * the outer reward.
 */
#include "rewards/views/RewardCell.h"

#include "content/assets/SpriteManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "progression/workers/WorkerManager.h"
#include "progression/workers/views/WorkerCell.h"
#include "progression/workers/views/WorkerPanel.h"
#include "rewards/InboxReward.h"
#include "rewards/WorkerCardReward.h"
#include "rewards/packs/PackRewards.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(RewardCell, BaseBehaviour, iconImage, frameImage, newRewardIndicator, descriptionText, infoText, rarityText,
         nameText, showAmount, nameOfRaritiesOnly, currentBonusText, nextBonusText, workerCellPrefab,
         workerCellContainer, levelUpDisplayElements, useRarityFrame, OnClick);
DESCRIBE(RewardCellLayout, AnyCellLayout);

WorkerCell* RewardCell::workerCell() const {
    return m_workerCell;
}

// The pointer is owned by `data`, so it must not be kept past the next Populate. An inbox reward
// that holds nothing is returned itself.
const IReward* RewardCell::subject() const {
    // What goes to the inbox is shown as what it holds.
    if (const auto* inbox = dynamic_cast<const InboxReward*>(data.get()); inbox && inbox->reward)
        return inbox->reward.get();
    return data.get();
}

void RewardCell::Populate(std::shared_ptr<IReward> reward) {
    BaseCell::Populate(reward);
    // With no reward the views keep what they last showed.
    if (!reward)
        return;
    // Without a container even worker cards are shown as an icon.
    const auto* cards = workerCellContainer ? dynamic_cast<const WorkerCardReward*>(subject()) : nullptr;
    SetActive(workerCellContainer, cards != nullptr, true);
    SetActive(iconImage, !cards, true);
    SetActive(frameImage, !cards, true);
    // Hidden first, since PopulateWorkerCell may return early; it shows these elements again when
    // a level-up is possible.
    SetLevelUpDisplayVisibility(false);
    if (cards)
        PopulateWorkerCell(*cards);
    else
        ShowIcon();

    SetActive(newRewardIndicator, reward->IsNew(), true);
    SetText(nameText, reward->LocalizeName(), true);
    // Has to follow ShowIcon, which switches the name on.
    if (nameOfRaritiesOnly)
        SetActive(nameText, reward->GetRarity() != RewardRarity::None, true);
    SetText(descriptionText, showAmount ? reward->LocalizeAmount() : reward->Localize(), true);
    if (infoText)
        infoText->SetText(reward->LocalizeInfo());
    SetActive(rarityText, reward->GetRarity() != RewardRarity::None, true);
    SetText(rarityText, reward->LocalizeRarity(), true);
}

void RewardCell::ShowIcon() {
    SetSprite(iconImage, data->GetIcon());
    // The sprite's name ends in the enum value's name, so renaming a RewardRarity value also
    // changes which sprite is loaded.
    if (useRarityFrame)
        SetSprite(frameImage, SpriteManager::instance().LoadPrefixedSpriteForCurrentGameMode(
                                  "WorkerRarityIcon_", EnumName(data->GetRarity())));
    SetActive(nameText, true, true);
}

void RewardCell::PopulateWorkerCell(const WorkerCardReward& cards) {
    if (!workerCellPrefab)
        return Log::Warning("Cannot to load WorkerPanel; workerCellPrefab is not set");
    const auto configured = WorkerManager::instance().GetWorkerConfig(cards.workerName);
    if (!configured)
        return;
    // The cell shows the worker in the game mode of the cards; the configuration is everyone's and stays as it is.
    auto worker = std::make_shared<WorkerConfig>(*configured);
    worker->gameMode = cards.gameMode;
    // A worker not yet owned has no next bonus to tell of: its first level is the bonus it brings.
    const WorkerManager& workers = WorkerManager::instance();
    SetLevelUpDisplayVisibility(workers.GetWorkerLevel(worker->name) >= 1 && workers.CanLevelUpWorker(worker));

    // Created on first need and reused by later calls, so a recycled reward cell keeps one worker
    // cell.
    if (!m_workerCell)
        m_workerCell = workerCellPrefab.Instantiate<WorkerCell>(workerCellContainer);
    if (!m_workerCell)
        return;
    // The nested cell's own button is off; OnClick here opens the worker's dialog.
    SetEnabled(m_workerCell->node().GetComponent<Button>(), false, true);
    WorkerPanel* panel = m_workerCell->workerPanel;
    // The panel is pointed at this cell's bonus labels before Populate, so it already has them
    // when it is filled. A label that is not set leaves the panel's own in place.
    if (panel && currentBonusText)
        panel->currentBonusText = currentBonusText;
    if (panel && nextBonusText)
        panel->nextBonusText = nextBonusText;
    m_workerCell->Populate(worker);
    // Done after Populate, so that filling the cell cannot undo it.
    if (panel) {
        panel->DisplayOverlay(false);
        SetActive(panel->nameText, false, true);
    }
}

void RewardCell::SetLevelUpDisplayVisibility(bool isVisible) {
    for (Node* element : levelUpDisplayElements)
        SetActive(element, isVisible, true);
}

// Accepts anything with the worker card interface, a wider test than Populate's WorkerCardReward.
// If no worker is found, the pack is tried, and other rewards do nothing. The pack is cast from
// `data` because the dialog takes a shared pointer, which subject's raw one cannot give.
void RewardCell::OnClick() {
    const auto* cards = dynamic_cast<const IWorkerCardReward*>(subject());
    if (const auto worker = cards ? WorkerManager::instance().GetWorkerConfig(cards->GetWorkerName(), true) : nullptr)
        DialogHelper::DisplayWorkerInfoDialog(worker, true);
    else if (auto pack = std::dynamic_pointer_cast<const PackRewards>(data))
        DialogHelper::DisplayPackRewardsPreviewDialog(std::move(pack), true);
}
