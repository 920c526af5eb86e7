/*
 * Draws one trophy or quest as a cell and starts its claim. Populate takes the configuration and
 * calls Refresh, which reads the tiers from TrophyManager, works out which tier to show and
 * redraws name, texts and rewards only if that changed. The progress bar and the collect area are
 * redrawn on each refresh, since they move within a tier. The flags stored by Refresh also drive
 * the sorting, so cells must be refreshed before they are compared.
 */
#include "progression/trophies/views/TrophyCell.h"

#include <cmath>

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/layout/LayoutElement.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtil.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/quests/QuestTrophyConfig.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/trophies/views/QuestCompleteDialog.h"
#include "rewards/BundleReward.h"
#include "rewards/ResourceRangeReward.h"
#include "rewards/RewardHelper.h"
#include "rewards/packs/LootPackRuleReward.h"
#include "rewards/packs/PackRewards.h"
#include "rewards/views/RewardCell.h"
#include "state/resources/ResourceConfig.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/notices/NotificationDotUtil.h"
#include "ui/progress/ProgressBarBehaviour.h"

DESCRIBE(TrophyCell, BaseBehaviour, trophyIcon, trophyName, trophyDesc, trophyTier, trophyInstructions, progressBar,
         collectButton, questCellButton, collectImage, collectAmount, completedCheckmark, rewardCellLayout,
         tutorialPointerTarget, OnCollectClick);
DESCRIBE(TrophyCellLayout, AnyCellLayout);

namespace {

/// What a quest's chest may hold.
Rewards PreviewQuestReward(const std::shared_ptr<IReward>& reward) {
    if (!reward)
        return {};
    // The reward itself is the preview unless one of the cases below can open it up.
    Rewards preview{reward};
    if (const auto* lootPack = reward->As<LootPackRuleReward>()) {
        // A loot pack with nothing to display stays in the preview as the pack itself, so the cell
        // does not end up empty.
        if (const Rewards contents = lootPack->GetPackDisplayRewards(); !contents.empty())
            preview = RewardHelper::CombineRewards(contents);
    } else if (const auto* pack = reward->As<PackRewards>()) {
        preview = pack->GetPackRewardDatas();
    } else if (const auto* bundle = reward->As<BundleReward>()) {
        preview = bundle->rewards;
    }
    // The preview words the workers' resource by its most, on copies: the rewards are everyone's configuration.
    for (auto& entry : preview) {
        const auto* range = entry ? entry->As<ResourceRangeReward>() : nullptr;
        if (range && range->resourceName == ResourceName::WORKERS) {
            auto shown = std::static_pointer_cast<ResourceRangeReward>(range->Clone());
            shown->locAmountKey = "RewardMaxAmount";
            // Replaces the pointer in this local list and leaves the configured reward as it was.
            entry = std::move(shown);
        }
    }
    return preview;
}

} // namespace

void TrophyCell::Populate(std::shared_ptr<ITrophyConfig> config) {
    BaseCell::Populate(std::move(config));
    // Resetting the tier makes Refresh redraw everything. Otherwise a cell reused for another
    // trophy at the same tier could keep the old texts.
    m_activeTier = 0;
    if (!data)
        return;
    ShowNewMark();
    // The formatter goes in before Refresh sets the bar's values, so the first text is already in
    // the right form.
    if (progressBar)
        progressBar->textFormatter = isQuest() ? std::bind_front(&TrophyCell::QuestTextFormater, this)
                                               : std::bind_front(&TrophyCell::TrophyTextFormatter, this);
    Refresh();
}

// The mark belongs to the first showing: the flag is cleared here, and the next Populate finds
// nothing new.
void TrophyCell::ShowNewMark() {
    TrophyManager& trophies = TrophyManager::instance();
    if (!trophies.IsNewTrophy(data->GetName()))
        return;
    // The dot is left out of the layout so that it does not push the cell's other parts aside.
    if (Node* dot = NotificationDotUtil::SetNotificationDotVisibility(&node(), true))
        dot->GetOrAddComponent<LayoutElement>().ignoreLayout = true;
    trophies.SetNewTrophy(data->GetName(), false);
}

void TrophyCell::Refresh() {
    if (!data)
        return;
    const TrophyManager& trophies = TrophyManager::instance();
    const std::string name = data->GetName();
    const std::string type = data->GetTrophyType();
    // Taken before the flags below are renewed, so that the comparison further down can notice a
    // secret being revealed.
    const bool wasSecret = isIncompleteSecret();
    m_isCompleted = trophies.IsCompleted(name, type);
    m_hasUnclaimedRewards = trophies.HasUnclaimedRewards(name, type);
    m_areAllRewardsClaimed = trophies.AreAllRewardsClaimed(name, type);

    // Shows the next tier to claim, held at the maximum. With 3 tiers, 1 claimed shows tier 2, and
    // 3 claimed still shows tier 3.
    const int tier = std::min(trophies.GetClaimedTier(name, type) + 1, data->GetMaxTier());
    const auto objective = TrophyManager::instance().GetTrophyObjective(name, tier);
    // A secret is revealed, and a recurring quest drawn anew, without a change of the tier.
    if (tier != m_activeTier || objective != m_activeObjective || wasSecret != isIncompleteSecret()) {
        m_activeObjective = objective;
        ShowTier(tier);
    }
    // A trophy with nothing left to claim disappears from the list.
    SetActive(!m_areAllRewardsClaimed);
    RefreshProgressBar();
    RefreshCollectContainer();
}

void TrophyCell::ShowTier(int tier) {
    m_activeTier = tier;
    // A quest pays by its prestige milestone and not by its tier, so its preview comes from there.
    m_rewards = isQuest() ? PreviewQuestReward(PrestigeManager::instance().GetPrestigeMilestoneReward(data->GetName()))
                          : TrophyManager::GetTrophyTierRewards(data, tier);
    if (rewardCellLayout)
        rewardCellLayout->PopulateCells(m_rewards);
    RefreshInfoContainer();
}

void TrophyCell::RefreshInfoContainer() {
    TrophyManager& trophies = TrophyManager::instance();
    const std::string name = data->GetName();
    const bool secret = isIncompleteSecret();
    // An unrevealed secret hides its icon, description and tier, but its name is still shown.
    if (trophyIcon)
        trophyIcon->sprite = secret ? SpriteManager::instance().LoadSprite("SecretIcon")
                                    : trophies.GetTrophyIconSprite(name, m_activeTier);
    if (trophyName)
        trophyName->SetText(trophies.LocalizeTrophyName(name, m_activeTier));
    if (trophyDesc)
        trophyDesc->SetText(secret ? LocalizationManager::instance().GetText("TrophyCell_Description_SecretUpgrade")
                                   : trophies.LocalizeTrophyDescription(name, m_activeTier));

    const auto* quest = data->As<BaseQuestTrophyConfig>();
    SetActive(trophyInstructions, quest != nullptr, true);
    if (trophyInstructions && quest)
        trophyInstructions->SetText(quest->LocalizeInstructions(trophies.GetTrophy(name, TrophyType::QUEST).get()));
    SetActive(trophyTier, !secret, true);
    SetText(trophyTier, fmt::format("{}/{}", m_activeTier, data->GetMaxTier()), true);
}

void TrophyCell::RefreshProgressBar() {
    // A secret must not give itself away through its progress, so the bar is hidden with the rest.
    const bool visible = m_activeObjective && !isIncompleteSecret();
    SetActive(progressBar, visible, true);
    if (!progressBar || !visible)
        return;
    const double required = m_activeObjective->GetRequiredAmount();
    progressBar->SetMinValue(0);
    progressBar->SetMaxValue(required);
    // Once everything is claimed the bar stays full, whatever the objective counts now.
    progressBar->SetCurrentValue(m_areAllRewardsClaimed ? required : m_activeObjective->GetCurrentAmount());
}

void TrophyCell::RefreshCollectContainer() {
    // A quest offers nothing to collect until it is completed, while a normal trophy shows its
    // button in advance.
    const bool withheld = isIncompleteSecret() || (isQuest() && !m_isCompleted);
    const bool collectable = !withheld && !data->IsAutoClaim() && !m_areAllRewardsClaimed;
    // Auto-claimed trophies have no button and count as done when achieved; the others must be
    // claimed to the last tier.
    const bool done = data->IsAutoClaim() ? m_isCompleted : m_areAllRewardsClaimed;
    // Only the first reward appears on the button.
    const auto reward = collectable && !m_rewards.empty() ? m_rewards.front() : nullptr;

    SetActive(collectButton, collectable, true);
    // With 1 of 3 tiers both achieved and claimed, the button is visible but cannot be pressed
    // until tier 2 is achieved.
    SetInteractable(collectButton, m_hasUnclaimedRewards, true);
    SetEnabled(trophyIcon, !collectable, true);
    if (questCellButton)
        SetEnabled(questCellButton->image, !collectable, true);
    SetSprite(collectImage, reward ? reward->GetIcon() : nullptr, true);
    SetText(collectAmount, reward ? reward->LocalizeAmount() : std::string(), true);
    SetActive(completedCheckmark, !withheld && done, true);
}

std::string TrophyCell::TrophyTextFormatter(const BaseProgressBarBehaviour& bar) const {
    // The numbers as the description writes its goal.
    return StringUtil::Abbreviate(bar.currentValue()) + "/" + StringUtil::Abbreviate(bar.maxValue());
}

// Reads the amounts from the objective and uses the bar only for its format settings.
std::string TrophyCell::QuestTextFormater(const BaseProgressBarBehaviour& bar) const {
    if (!m_activeObjective)
        return {};
    const double required = m_activeObjective->GetRequiredAmount();
    const double current = m_activeObjective->GetCurrentAmount();
    if (bar.percentProgress) {
        // A required amount of 0 gives 0 percent and avoids the division. 15 of 40 is 37.5, which
        // becomes 37 when the bar wants whole numbers.
        const double percent = required > 0 ? current / required * 100 : 0;
        return StringUtil::FormatPercent(bar.wholeNumbers ? std::floor(percent) : percent);
    }
    // With a goal of 10 and 12 counted, a clamped bar reads "10 / 10" and an unclamped one "12 /
    // 10".
    const bool full = m_areAllRewardsClaimed || (bar.clampToMaxValue && current > required);
    return StringUtil::Abbreviate(full ? required : current) + " / " + StringUtil::Abbreviate(required);
}

void TrophyCell::OnCollectClick() {
    if (!data)
        return;
    // A quest is not claimed by this click: the dialog shows it first and makes the claim when the
    // player collects there.
    if (isQuest()) {
        DialogHelper::Display<QuestCompleteDialog>(true, data, m_activeTier);
        TrophyManager::instance().OnTrophyCellCollectClick(*this);
    } else {
        // Passes on the tier on display, which CanClaim accepts only while it is still the next
        // one.
        TrophyManager::instance().TryClaimTrophy(data, m_activeTier);
    }
}

// A negative result puts this cell first. Trophies ready to collect lead, fully claimed ones go
// last, and the configured order settles the rest.
int TrophyCell::CompareTo(const TrophyCell& other) const {
    // Quests skip this step, so a finished quest keeps its place on the board.
    if (!isQuest() && m_hasUnclaimedRewards != other.m_hasUnclaimedRewards)
        return m_hasUnclaimedRewards ? -1 : 1;
    if (m_areAllRewardsClaimed != other.m_areAllRewardsClaimed)
        return m_areAllRewardsClaimed ? 1 : -1;
    TrophyManager& trophies = TrophyManager::instance();
    return trophies.GetTrophySortOrder(GetId()) - trophies.GetTrophySortOrder(other.GetId());
}
