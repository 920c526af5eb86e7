/*
 * Plays a reward show in three stages: a chest drops, each combined reward is revealed as a card,
 * and a summary follows. Populate prepares the rewards and the chest and starts OpenChest, which
 * leads into RevealReward for the first card; the next button then drives the later cards. The
 * routines, the click handlers and OnOpened share the stage, the current index and the flag that
 * lets clicks through. The stage and index let OnOpened replay the point that was reached, while
 * the flag holds back clicks until a routine has finished.
 */
#include "rewards/views/RewardsConfirmDialog.h"

#include "content/assets/PrefabManager.h"
#include "content/assets/SpriteManager.h"
#include "content/audio/AudioManager.h"
#include "engine/motion/Animator.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "progression/workers/WorkerManager.h"
#include "progression/workers/views/WorkerCell.h"
#include "progression/workers/views/WorkerPanel.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardHelper.h"
#include "rewards/WorkerCardReward.h"
#include "rewards/views/RewardCell.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/effects/AnimationEventHandler.h"

DESCRIBE(RewardsConfirmDialog, ConfirmDialog, rewardCellLayout, chestContainer, rewardCell, workerBonusContainer,
         remainingRewardsText, remainingRewardsCounter, animator, cardBacking, commonColor, claimAllButton,
         OnNextButtonClick, OnAcceptAllButtonClick);

namespace {

// Waits in seconds. Without animation events the first card is shown 1.5 s after OpenChest starts
// (0.5 + 1), and clicks count one second later.
constexpr double OPENING_DELAY = 0.5;
constexpr double DROP_SECONDS = 1;
constexpr double REMOVE_SECONDS = 0.25;
constexpr double REVEAL_SECONDS = 1;

// An animator goes with its node, which a view may take away at any time; what it would have played is skipped.

void Play(const Ref<Animator>& animator, const char* state) {
    if (animator)
        animator->Play(state);
}

void SetTrigger(const Ref<Animator>& animator, const char* trigger) {
    if (animator)
        animator->SetTrigger(trigger);
}

Rewards ResourcesFirst(Rewards rewards) {
    // Nulls go first, because the comparison below and SetRewardToReveal both dereference the
    // entries.
    std::erase(rewards, nullptr);
    // The comparison only puts a resource before a non-resource; two rewards of the same kind rank
    // as equal. A card, a resource and a card become the resource and the two cards.
    InsertionSort(rewards, [](const std::shared_ptr<IReward>& a, const std::shared_ptr<IReward>& b) {
        return a->Is<ResourceReward>() && !b->Is<ResourceReward>();
    });
    return rewards;
}

} // namespace

void RewardsConfirmDialog::Populate(std::shared_ptr<Options> options) {
    ConfirmDialog::Populate(options);
    // Without options there is nothing to stage: the base class is still populated, but no chest,
    // cards or routine follow.
    if (!options)
        return SetActive(claimAllButton, false, true);
    m_nextButtonEnabled = false;
    m_rewards = ResourcesFirst(RewardHelper::CombineRewards(options->rewards));

    // A missing title and an empty one are treated alike.
    if (options->titleText.value_or("").empty())
        SetDefaultTitleText();
    // The layout gets the whole list at once for the summary; rewardCell shows the single card
    // being revealed.
    if (rewardCellLayout)
        rewardCellLayout->PopulateCells(m_rewards);
    SetSprite(cardBacking,
              SpriteManager::instance().LoadPrefixedSpriteForCurrentGameMode("WorkerRarityIcon_", "Backing"), true);
    SetColor(cardBacking, commonColor, true);
    SetActive(claimAllButton, rewardCount() > 1, true);
    // The chest must be placed before OpenChest starts, since that routine ends at once when it
    // finds no chest animator.
    PlaceChest(*options);

    if (!m_rewards.empty())
        StartRoutine(OpenChest());
    WorkerManager::instance().SetWorkerUnlockUpgradeTriggerSource(className());
    AudioManager::instance().PlayEffect("RewardsConfirm");
}

void RewardsConfirmDialog::PlaceChest(const Options& options) {
    PrefabManager& prefabs = PrefabManager::instance();
    const Template chestPrefab =
        options.chestPrefab ? options.chestPrefab
                            : prefabs.GetPrefab(prefabs.GetPrefixedPrefabNameForCurrentGameMode("Chest_", "Common"));
    const Node* chest = chestContainer ? chestPrefab.Instantiate(chestContainer) : nullptr;
    // An animator given by the caller wins over one found in the new chest.
    m_chestAnimator = options.animator;
    if (!m_chestAnimator && chest)
        m_chestAnimator = chest->GetComponentInChildren<Animator>();
}

// Being hidden beneath another dialog stops the routines and rewinds the animators, so the stage is played again.
void RewardsConfirmDialog::OnOpened() {
    ConfirmDialog::OnOpened();
    if (m_stage == Stage::Idle)
        return;
    // A routine still waiting from before would otherwise run on beside the one started below, and
    // both would move the same animators.
    StopAllRoutines();
    if (m_stage == Stage::Chest) {
        // OpenChest sets the index back to zero, so the replay starts from the first reward.
        StartRoutine(OpenChest());
    } else if (m_stage == Stage::Card) {
        // Passing true skips the removal of a previous card. The index is unchanged, so the same
        // reward comes out again.
        StartRoutine(RevealReward(true));
    } else {
        // The summary comes back without its waits, and clicks are accepted immediately.
        Play(animator, "ShowSummary");
        m_nextButtonEnabled = true;
    }
}

AnimationEventHandler* RewardsConfirmDialog::GetChestEvents() const {
    // Looks on the animator's own node only. A null result makes the callers fall back on fixed
    // delays or act at once.
    return m_chestAnimator ? m_chestAnimator->node().GetComponent<AnimationEventHandler>() : nullptr;
}

Routine RewardsConfirmDialog::OpenChest() {
    if (!animator || !m_chestAnimator)
        co_return;
    // The stage is set before the first wait, so that an interruption during the delay is replayed
    // from the chest.
    m_stage = Stage::Chest;
    m_nextButtonEnabled = false;
    m_currentRewardIndex = 0;
    SetRemainingRewardsCount(rewardCount());
    co_await Seconds(OPENING_DELAY);

    Play(animator, "OpenChest");
    SetTrigger(m_chestAnimator, "Drop");
    // With an event handler on the chest, its callback starts the first reveal; otherwise a fixed
    // wait stands in for the drop.
    if (AnimationEventHandler* events = GetChestEvents()) {
        events->SetCallback(Guard([this] { StartRoutine(RevealReward(true)); }));
    } else {
        co_await Seconds(DROP_SECONDS);
        co_await RevealReward(true);
    }
}

Routine RewardsConfirmDialog::RevealReward(bool isFirstReward) {
    if (!animator)
        co_return;
    m_stage = Stage::Card;
    m_nextButtonEnabled = false;
    // A later card first clears the one before it, so its clicks are blocked for 1.25 s in all
    // (0.25 + 1), against 1 s for the first.
    if (!isFirstReward) {
        Play(animator, "RemoveReward");
        co_await Seconds(REMOVE_SECONDS);
    }
    // Counts what is left after this card: of three rewards, index 0 shows 2, and index 2 gives 0,
    // which hides the counter.
    SetRemainingRewardsCount(rewardCount() - m_currentRewardIndex - 1);
    Play(m_chestAnimator, "Open");
    SetTrigger(m_chestAnimator, "Click");
    // The cell is refilled only after the removal wait, so the old card does not change while it
    // is leaving.
    SetRewardToReveal(m_currentRewardIndex);

    const Action showCard = Guard([this] { Play(animator, "RevealFirstReward"); });
    // This callback takes the place of the one set by OpenChest, so the chest's next event shows
    // the card instead of starting another reveal.
    if (AnimationEventHandler* events = GetChestEvents())
        events->SetCallback(showCard);
    else
        showCard();
    AudioManager::instance().PlayEffect("RewardsConfirm_Reveal");
    co_await Seconds(REVEAL_SECONDS);

    if (m_workerPanel)
        m_workerPanel->RestoreProgressBarValue(true);
    m_nextButtonEnabled = true;
}

Routine RewardsConfirmDialog::ShowRewardSummary() {
    if (!animator)
        co_return;
    m_stage = Stage::Summary;
    m_nextButtonEnabled = false;
    Play(animator, "RemoveReward");
    co_await Seconds(REMOVE_SECONDS);
    Play(animator, "ShowSummary");
    co_await Seconds(REVEAL_SECONDS);
    m_nextButtonEnabled = true;
}

void RewardsConfirmDialog::SetRewardToReveal(int index) {
    if (index < 0 || index >= rewardCount())
        return;
    const std::shared_ptr<IReward>& reward = m_rewards[index];
    // The cell is populated before its worker cell is asked for below, as that is made only when
    // needed.
    if (rewardCell)
        rewardCell->Populate(reward);
    const auto* cards = reward->As<WorkerCardReward>();
    SetActive(workerBonusContainer, cards != nullptr, true);
    if (cards && rewardCell && rewardCell->workerCell())
        m_workerPanel = rewardCell->workerCell()->workerPanel;
    if (!cards || !m_workerPanel)
        return;
    // The bar starts from the cards held before the grant, and fills once the card has landed.
    const WorkerManager& workers = WorkerManager::instance();
    // The grant is already in the count: with 12 cards held and 5 granted the bar starts at 7. The
    // floor of zero covers a worker who now holds fewer cards than were granted.
    m_workerPanel->SetOverrideProgressBarValue(std::max(0, workers.GetWorkerCards(cards->workerName) - cards->count));
    // Resource cards keep the common colour from Populate, because sorting puts them ahead of the
    // worker cards.
    SetColor(cardBacking, workers.GetRarityColor(cards->GetWorkerRarity()), true);
}

void RewardsConfirmDialog::SetRemainingRewardsCount(int count) {
    SetText(remainingRewardsText, std::to_string(count), true);
    // Nothing left in the chest is nothing to count.
    SetActive(remainingRewardsCounter.get(), count > 0, true);
}

void RewardsConfirmDialog::OnNextButtonClick() {
    if (!m_nextButtonEnabled || m_rewards.empty())
        return;
    // With two rewards and only this button used, the first click gives index 1 and the second
    // card, the next gives 2 and the summary, and the third gives 3 and accepts.
    ++m_currentRewardIndex;
    // Hidden from the last card on, where the next click leads to the summary anyway.
    SetActive(claimAllButton, m_currentRewardIndex < rewardCount() - 1, true);
    if (m_currentRewardIndex < rewardCount())
        StartRoutine(RevealReward(false));
    else if (m_currentRewardIndex == rewardCount())
        StartRoutine(ShowRewardSummary());
    else
        OnAcceptButtonClick();
}

void RewardsConfirmDialog::OnAcceptAllButtonClick() {
    if (m_nextButtonEnabled && !m_rewards.empty())
        StartRoutine(ShowRewardSummary());
}

RewardsConfirmDialog* DialogHelper::DisplayRewardConfirmDialog(std::shared_ptr<RewardsConfirmDialog::Options> options,
                                                               bool hideCurrentDialog) {
    return DisplayWithButtons<RewardsConfirmDialog>(
        options, {.close = true}, hideCurrentDialog, "confirm",
        [](RewardsConfirmDialog::Options& stacked) { stacked.forceClose = true; });
}
