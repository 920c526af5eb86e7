#pragma once

#include "engine/scene/Template.h"
#include "rewards/IReward.h"
#include "ui/cells/BaseCellLayout.h"

class WorkerCardReward;
class WorkerCell;

/// One reward as a card. For worker cards it holds the worker's own cell. A template may leave out any part.
class RewardCell : public BaseCell<IReward> {
public:
    void Populate(std::shared_ptr<IReward> reward) override;
    const std::shared_ptr<IReward>& reward() const { return data; }
    /// Made when it is first needed, and kept.
    WorkerCell* workerCell() const;
    /// Opens the worker's dialog, or a pack's preview.
    void OnClick();

    Ref<Image> iconImage;
    Ref<Image> frameImage;
    Ref<Image> newRewardIndicator;
    Ref<Label> descriptionText;
    Ref<Label> infoText;
    Ref<Label> rarityText;
    Ref<Label> nameText;
    /// The description is the amount alone.
    bool showAmount = false;
    /// The name shows only for a reward of a rarity, such as cards: a resource's picture says what it is.
    bool nameOfRaritiesOnly = false;
    // Handed to the worker's panel.
    Ref<Label> currentBonusText;
    Ref<Label> nextBonusText;
    Template workerCellPrefab;
    Ref<Node> workerCellContainer;
    /// Shown when the worker can gain a level.
    std::vector<Ref<Node>> levelUpDisplayElements;
    bool useRarityFrame = false;

private:
    /// The reward, or the one that it holds for the inbox.
    const IReward* subject() const;
    void ShowIcon();
    void PopulateWorkerCell(const WorkerCardReward& cards);
    void SetLevelUpDisplayVisibility(bool isVisible);

    Ref<WorkerCell> m_workerCell;
};

class RewardCellLayout : public BaseCellLayout<RewardCell> {};
