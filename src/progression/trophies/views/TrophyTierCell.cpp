#include "progression/trophies/views/TrophyTierCell.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "events/pass/EventPassManager.h"
#include "framework/game/GameModeRecord.h"
#include "progression/objectives/StatisticObjective.h"
#include "progression/statistics/StatisticName.h"
#include "progression/trophies/TrophyManager.h"
#include "rewards/InboxReward.h"
#include "rewards/ResourceRangeReward.h"
#include "rewards/ResourceReward.h"
#include "rewards/views/RewardCell.h"
#include "state/models/TrophyModels.h"
#include "state/models/UserModel.h"

DESCRIBE(TrophyTierCell, BaseBehaviour, cellNumberText, cellNumberBackgroundIron, cellNumberBackgroundBlue,
         cellNumberBackgroundGold, trophyDesc, rewardCellLayout, rewardEventPassCellLayout, rewardCellText,
         rewardEventPassCellText, statusText, completedText, allMilestonesCompletedText, completedCheckmark,
         completedEventPassCheckmark, allMilestonesCompletedCheckmark, incompleteX, eventPassTag);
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

/// The tiers the save holds for a trophy: achieved, claimed.
std::pair<int, int> TiersIn(const UserModel& save, const ITrophyConfig& trophy) {
    const auto* models = Lookup(save.trophies, trophy.GetTrophyType());
    const auto model = models ? ValueOr(*models, trophy.GetName()) : nullptr;
    return model ? std::pair{model->achievedTier, model->claimedTier} : std::pair{0, 0};
}

} // namespace

void TrophyTierCell::Populate(std::shared_ptr<CellData> cellData) {
    BaseCell::Populate(std::move(cellData));
    m_hasPassColumn = false;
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
    SetActive(eventPassTag.get(), false, true);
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
    m_hasPassColumn = !passRewards.empty();
    SetActive(eventPassTag.get(), m_hasPassColumn, true);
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
    TrophyManager& trophies = TrophyManager::instance();
    const int achievedTier = data->save ? TiersIn(*data->save, *data->trophyConfig).first
                                        : trophies.GetAchievedTier(data->trophyConfig->GetName(),
                                                                   data->trophyConfig->GetTrophyType(), data->gameMode);
    m_isAchieved = achievedTier >= data->tier;
    m_isCurrent = achievedTier + 1 == data->tier;

    // Progress is of the game being played: the milestones of an event seen from the main game show their goals alone.
    const bool countsHere = data->gameMode == GameMode::None || data->gameMode == GameModeRecord::current().gameMode;
    // Every milestone reached is the last one's row, reached too. A milestone's ticks stand on its rewards; the last
    // row, which shows none, has one tick of its own.
    const bool reached = m_isAchieved || data->allTiersComplete;
    SetActive(completedCheckmark, m_isAchieved, true);
    SetActive(allMilestonesCompletedCheckmark, data->allTiersComplete, true);
    // The pass's check: the pass is the player's now, or it paid for this tier, as an event's results tell.
    const auto& twin = data->trophyEventPassConfig;
    const int passClaimed = !twin ? 0
                            : data->save
                                ? TiersIn(*data->save, *twin).second
                                : trophies.GetClaimedTier(twin->GetName(), twin->GetTrophyType(), data->gameMode);
    const bool passPaid = passClaimed >= data->tier;
    const bool passHeld = data->passHeld.value_or(EventPassManager::instance().IsEnabled());
    SetActive(completedEventPassCheckmark, m_isAchieved && (passHeld || passPaid), true);
    // The padlock of a tier not yet reached stands beside the pass's column, where it reads as the pass's: a player who
    // holds the pass sees the column open, and the grey medal says that the tier is still ahead.
    SetActive(incompleteX, !reached && !(m_hasPassColumn && passHeld), true);
    SetActive(cellNumberBackgroundIron, !reached, true);
    SetActive(cellNumberBackgroundBlue, m_isCurrent && !data->allTiersComplete, true);
    SetActive(cellNumberBackgroundGold, reached, true);
    if (data->allTiersComplete)
        return;
    ShowGoal(countsHere);
    if (m_isAchieved)
        for (Label* label : {cellNumberText, trophyDesc, statusText, completedText, rewardCellText})
            SetColor(label, {0, 1, 0, 1}, true);
}

void TrophyTierCell::ShowGoal(bool countsHere) {
    // Each milestone says what it asks for: what its objective counts and how much, and for the next one to reach,
    // how far the player has come.
    std::shared_ptr<IObjective> objective =
        TrophyManager::instance().GetTrophyObjective(data->trophyConfig->GetName(), data->tier, data->gameMode);
    if (!objective)
        objective = data->trophyConfig->GetObjective(data->tier, nullptr);
    SetActive(completedText, objective != nullptr, true);
    SetActive(statusText, objective != nullptr, true);
    if (!objective)
        return;
    const auto* statistic = dynamic_cast<const StatisticObjective*>(objective.get());
    std::string subject = statistic ? statistic->LocalizeSubject() : std::string();
    // An event's resource is named as that event names it, also once the event is over.
    if (statistic && data->gameMode == GameMode::UserEvent &&
        StatisticName::GetPrefix(statistic->name) == StatisticName::RESOURCE_PREFIX)
        subject = LocalizationManager::instance().GetResourceName(StatisticName::GetSubject(statistic->name),
                                                                  ResourceKeys::Event);
    SetText(completedText, subject.empty() ? LocalizationManager::instance().GetText("TrophyTierCell_Quests") : subject,
            true);
    const std::string required = objective->LocalizeRequiredAmount();
    SetText(statusText,
            m_isCurrent && countsHere ? fmt::format("{}/{}", objective->LocalizeCurrentAmount(), required) : required,
            true);
}
