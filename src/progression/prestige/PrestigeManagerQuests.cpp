// The quests that open the next level, and what they pay.
#include "progression/prestige/PrestigeManager.h"

#include "progression/quests/QuestTrophyConfig.h"
#include "progression/trophies/TrophyManager.h"
#include "rewards/loot/LootManager.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "state/models/PrestigeModel.h"

int PrestigeManager::GetQuestsAchieved() const {
    return TrophyManager::instance().GetAchievedTrophyCount(TrophyType::QUEST);
}

int PrestigeManager::GetQuestsCompleted() const {
    return TrophyManager::instance().GetClaimedTrophyCount(TrophyType::QUEST);
}

std::vector<std::string> PrestigeManager::GetCurrentlyDisplayedQuests() const {
    return TrophyManager::instance().GetInProgressTrophies(TrophyType::QUEST);
}

int PrestigeManager::GetActivePrestigeLevelQuestCompletionTarget() const {
    if (!m_activeLevelConfig)
        return 0;
    if (m_activeLevelConfig->targetQuestCompletions <= 0)
        Log::Warning("No quest completion target set in activeLevelConfig");
    // A negative target reads as 0, which RecordQuestCompleted() takes as a level without a
    // milestone.
    return std::max(m_activeLevelConfig->targetQuestCompletions, 0);
}

bool PrestigeManager::CanPrestige() const {
    if (!m_activeLevelConfig) {
        Log::Warning("Cannot check if player can prestige; activeLevelConfig is not set");
        return false;
    }
    // A level with cycles is not left by way of quests, however many are claimed. Elsewhere a
    // target of 8 is met by the eighth claim; quests achieved but unclaimed do not count.
    return !ActiveLevelHasCycles() && GetQuestsCompleted() >= GetActivePrestigeLevelQuestCompletionTarget();
}

// Reads the flag that RecordQuestCompleted() saved, whereas CanPrestige() works the answer out
// from the current claims.
bool PrestigeManager::GetReadyForPrestige() const {
    const auto model = GetPrestigeModel();
    return model && model->readyToLevelUp;
}

int PrestigeManager::GetPrestigeMilestoneProgress() const {
    const auto model = GetPrestigeModel();
    return model ? model->questsCompleted : -1;
}

void PrestigeManager::UpdatePrestigeMilestoneProgress(int delta) {
    if (const auto model = GetPrestigeModel())
        model->UpdateQuestsCompleted(delta);
}

std::shared_ptr<IReward> PrestigeManager::GetPrestigeMilestoneReward(const std::string& trophyName) const {
    // A reward set on the quest itself wins over the one for the level. Without an override, or
    // for an unknown quest, the current prestige level decides.
    const auto quest = TrophyManager::instance().GetQuestConfig(trophyName);
    if (quest && quest->prestigeMilestoneRewardOverride)
        return quest->prestigeMilestoneRewardOverride;
    return LootManager::instance().GetPrestigeMilestoneReward(GetTotalPrestigeLevel());
}

Rewards PrestigeManager::RecordQuestCompleted(const std::string& trophyName) {
    // Taken from the trophies, where the claim has to be recorded already; called earlier, this
    // would miss the very quest it is meant to count.
    const int claimed = GetQuestsCompleted();
    if (GetActivePrestigeLevelQuestCompletionTarget() <= 0 || claimed <= 0)
        return {};
    // Brings the saved count up to the claims instead of adding one: with 5 claimed and 3 saved it
    // adds 2, and a repeated call adds 0. A saved count above the claims is not lowered. Without a
    // record the -1 does no harm, as the update then changes nothing.
    UpdatePrestigeMilestoneProgress(std::max(claimed - GetPrestigeMilestoneProgress(), 0));
    // Comes after the count and can raise the flag but not take it back, so a player once ready
    // stays so here.
    if (const auto model = GetPrestigeModel(); model && !model->readyToLevelUp)
        model->readyToLevelUp = CanPrestige();
    return {GetPrestigeMilestoneReward(trophyName)};
}

void PrestigeManager::ShowQuestCompletedRewards(const std::string& trophyName, const Rewards& granted) {
    // The order matters: an empty grant returns before the exchange and leaves a requested skip
    // standing for the next claim that grants something.
    if (granted.empty() || std::exchange(m_skipQuestRewardsDisplay, false))
        return;
    const auto options = std::make_shared<RewardsConfirmDialog::Options>();
    options->rewards = granted;
    // Looked up again just for the look of the chest; the rewards listed are those that were
    // really granted.
    if (const auto reward = GetPrestigeMilestoneReward(trophyName))
        options->chestPrefab = reward->GetPrefab();
    DialogHelper::DisplayRewardConfirmDialog(options, true);
}

// Runs from Initialize() once the active level is chosen. Quests that are not valid on the level
// have their trophy reset; a name without a quest configuration is passed over.
void PrestigeManager::PruneQuestTrophyModels() {
    TrophyManager& trophies = TrophyManager::instance();
    const int level = GetTotalPrestigeLevel();
    for (const std::string& name : trophies.GetTrophyNamesByType(TrophyType::QUEST))
        if (const auto quest = trophies.GetQuestConfig(name); quest && !quest->IsValidOnLevel(level))
            trophies.ResetTrophy(name, TrophyType::QUEST, true);
}
