#include "progression/trophies/views/TrophyTierCell.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "events/pass/EventPassManager.h"
#include "framework/game/GameModeRecord.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/trophies/TrophyManager.h"
#include "rewards/InboxReward.h"
#include "rewards/ResourceRangeReward.h"
#include "rewards/ResourceReward.h"
#include "rewards/views/RewardCell.h"

DESCRIBE(TrophyTierCell, BaseBehaviour, cellNumberText, cellNumberBackgroundIron, cellNumberBackgroundBlue,
         cellNumberBackgroundGold, trophyDesc, rewardCellLayout, rewardEventPassCellLayout, rewardCellText,
         rewardEventPassCellText, statusText, completedText, allMilestonesCompletedText, completedCheckmark,
         completedEventPassCheckmark, incompleteX);
DESCRIBE(TrophyTierCellLayout, AnyCellLayout);

namespace {

/// A resource that an event's milestone names without a mode is the event's own, and is shown with the event's icon
/// and name, on a copy: inside the event, and in the main game when the cell shows the event's milestones.
Rewards InTheEventsKeys(Rewards rewards, GameMode cellMode) {
    const GameMode mode = cellMode != GameMode::None ? cellMode : GameModeRecord::current().gameMode;
    if (mode != GameMode::UserEvent)
        return rewards;
    for (auto& reward : rewards) {
        const auto* resource = dynamic_cast<const ResourceReward*>(reward.get());
        const auto* range = dynamic_cast<const ResourceRangeReward*>(reward.get());
        const auto* base = dynamic_cast<const BaseReward*>(reward.get());
        if (base &&
            ((resource && resource->gameMode == GameMode::None) || (range && range->gameMode == GameMode::None))) {
            reward = base->Clone();
            if (auto* copy = dynamic_cast<ResourceReward*>(reward.get()))
                copy->gameMode = GameMode::UserEvent;
            else if (auto* copy = dynamic_cast<ResourceRangeReward*>(reward.get()))
                copy->gameMode = GameMode::UserEvent;
        }
    }
    return rewards;
}

} // namespace

void TrophyTierCell::Populate(std::shared_ptr<CellData> cellData) {
    BaseCell::Populate(std::move(cellData));
    if (!data || !data->trophyConfig)
        return;
    SetText(cellNumberText, std::to_string(data->tier), true);
    SetEnabled(allMilestonesCompletedText, data->allTiersComplete, true);
    if (data->allTiersComplete)
        ShowAllComplete();
    else
        ShowRewards();
    Refresh();
}

void TrophyTierCell::ShowAllComplete() {
    for (Component* part :
         std::initializer_list<Component*>{statusText, rewardCellLayout, rewardEventPassCellLayout, rewardCellText,
                                           rewardEventPassCellText, completedText, trophyDesc})
        SetEnabled(part, false, true);
}

void TrophyTierCell::ShowRewards() {
    const Rewards rewards = TrophyManager::GetTrophyTierRewards(data->trophyConfig, data->tier);
    if (rewards.empty())
        return;
    const Rewards passRewards = TrophyManager::GetTrophyTierRewards(data->trophyEventPassConfig, data->tier);
    if (rewardCellLayout)
        rewardCellLayout->PopulateCells(InTheEventsKeys(rewards, data->gameMode));
    if (rewardEventPassCellLayout)
        rewardEventPassCellLayout->PopulateCells(InTheEventsKeys(passRewards, data->gameMode));
    // A tier whose reward goes to the inbox says what it is in words of its own.
    const auto exactlyInbox = [](const std::shared_ptr<IReward>& reward) {
        const IReward* subject = reward.get();
        return subject && typeid(*subject) == typeid(InboxReward) ? static_cast<const InboxReward*>(subject) : nullptr;
    };
    for (const auto& reward : passRewards)
        if (const InboxReward* inbox = exactlyInbox(reward))
            SetText(rewardEventPassCellText, inbox->LocalizeCustomDescription(), true);
    for (const auto& reward : rewards)
        if (const InboxReward* inbox = exactlyInbox(reward)) {
            SetText(rewardCellText, inbox->LocalizeCustomDescription(), true);
            SetText(trophyDesc, inbox->LocalizeCustomName(), true);
        }
    SetText(statusText, "", true);
}

void TrophyTierCell::Refresh() {
    if (!data || !data->trophyConfig)
        return;
    const int achievedTier = TrophyManager::instance().GetAchievedTier(
        data->trophyConfig->GetName(), data->trophyConfig->GetTrophyType(), data->gameMode);
    m_isAchieved = achievedTier >= data->tier;
    m_isCurrent = achievedTier + 1 == data->tier;

    // The quest count is of the game being played: the milestones of an event seen from the main game go without it.
    const bool countsHere = data->gameMode == GameMode::None || data->gameMode == GameModeRecord::current().gameMode;
    SetActive(completedText, countsHere && (m_isAchieved || m_isCurrent), true);
    SetActive(statusText, countsHere && (m_isAchieved || m_isCurrent), true);
    SetActive(completedCheckmark, m_isAchieved, true);
    SetActive(completedEventPassCheckmark, m_isAchieved && EventPassManager::instance().IsEnabled(), true);
    SetActive(incompleteX, !m_isAchieved, true);
    SetActive(cellNumberBackgroundIron, !m_isAchieved, true);
    SetActive(cellNumberBackgroundBlue, m_isCurrent, true);
    SetActive(cellNumberBackgroundGold, m_isAchieved, true);

    if (m_isAchieved)
        for (Label* label : {cellNumberText, trophyDesc, statusText, completedText, rewardCellText})
            SetColor(label, {0, 1, 0, 1}, true);
    if (m_isCurrent && countsHere) {
        const PrestigeManager& prestige = PrestigeManager::instance();
        SetText(
            statusText,
            fmt::format("{}/{}", prestige.GetQuestsCompleted(), prestige.GetActivePrestigeLevelQuestCompletionTarget()),
            true);
    }
}
