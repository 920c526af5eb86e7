#pragma once

#include "rewards/IReward.h"
#include "ui/dialogs/ConfirmDialog.h"

class AnimationEventHandler;
class Animator;
class RewardCell;
class RewardCellLayout;
class WorkerPanel;

/// A chest drops and opens, its rewards come out one card at a time, and a summary shows them all. It grants nothing.
class RewardsConfirmDialog : public ConfirmDialog {
public:
    struct Options : ConfirmDialog::Options {
        /// Already applied.
        Rewards rewards;
        /// None for the common chest.
        Template chestPrefab;
        /// Null for the chest's own.
        Ref<Animator> animator;
    };

    void Populate(std::shared_ptr<Options> options);
    /// Combined, in the order of the cards.
    const Rewards& rewards() const { return m_rewards; }

    // Neither does anything while a card is on its way.
    /// The next card, then the summary, then out.
    void OnNextButtonClick();
    /// Straight to the summary.
    void OnAcceptAllButtonClick();

    Ref<RewardCellLayout> rewardCellLayout;
    Ref<Node> chestContainer;
    /// The card that is being revealed.
    Ref<RewardCell> rewardCell;
    Ref<Node> workerBonusContainer;
    Ref<Label> remainingRewardsText;
    /// The card that holds the count, shown while a reward is left to reveal.
    Ref<Node> remainingRewardsCounter;
    Ref<Animator> animator;
    Ref<Image> cardBacking;
    Color commonColor;
    Ref<Button> claimAllButton;

protected:
    void OnOpened() override;

private:
    enum class Stage { Idle, Chest, Card, Summary };

    void PlaceChest(const Options& options);
    Routine OpenChest();
    Routine RevealReward(bool isFirstReward);
    Routine ShowRewardSummary();
    void SetRewardToReveal(int index);
    void SetRemainingRewardsCount(int count);
    AnimationEventHandler* GetChestEvents() const;
    int rewardCount() const { return static_cast<int>(m_rewards.size()); }

    Rewards m_rewards;
    int m_currentRewardIndex = 0;
    Stage m_stage = Stage::Idle;
    Ref<WorkerPanel> m_workerPanel;
    Ref<Animator> m_chestAnimator;
    bool m_nextButtonEnabled = false;
};

namespace DialogHelper {

/// With a close button and no cancel button; a click on the background does not close it.
RewardsConfirmDialog* DisplayRewardConfirmDialog(std::shared_ptr<RewardsConfirmDialog::Options> options,
                                                 bool hideCurrentDialog = false);

} // namespace DialogHelper
