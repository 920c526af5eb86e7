// Which quests are on display, and their progress.
#include "progression/trophies/TrophyManager.h"

#include "engine/core/Random.h"
#include "progression/objectives/StatisticObjective.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/quests/QuestTrophyConfig.h"
#include "progression/statistics/StatisticName.h"
#include "services/session/SessionManager.h"
#include "tutorials/TutorialManager.h"

using TrophyType::QUEST;

// Checks the quests on display that count this statistic. Those with another kind of objective are
// passed over here.
void TrophyManager::OnStatisticModified(const std::string& statisticName) {
    // Until the claimed quests are counted, an objective would be built, and kept, with too low a target.
    if (!m_initialized || statisticName == StatisticName::GAME_TIME)
        return;
    bool watched = false;
    for (const std::string& name : GetInProgressTrophies(QUEST)) {
        const auto quest = GetQuestConfig(name);
        const auto objective = quest ? GetTrophyObjective(name, 1) : nullptr;
        if (const auto* counted = objective ? objective->As<StatisticObjective>() : nullptr;
            counted && counted->name == statisticName) {
            // Set even when the goal is not reached yet, since the progress shown has changed. One
            // event after the loop serves all quests concerned.
            watched = true;
            TryAchieveQuest(*quest);
        }
    }
    if (watched)
        trophiesUpdatedEvent(QUEST);
}

// Adds to the achieved count directly, where UpdateAchievedTiers recounts the whole type.
void TrophyManager::TryAchieveQuest(const BaseQuestTrophyConfig& quest) {
    if (TryUpdateAchievedTier(quest))
        IncrementAchievedTrophyCount(QUEST, 1);
}

bool TrophyManager::UpdateCurrentlyDisplayedQuests() {
    // With 3 places and 2 quests in progress, 1 is free. The size is cast so that a limit below
    // the number on display gives a negative result and not a huge one.
    const int freeSlots = GetMaxActiveQuests() - static_cast<int>(GetInProgressTrophies(QUEST).size());
    if (!HasMoreQuests() || freeSlots <= 0)
        return false;
    for (int slot = 0; slot < freeSlots; ++slot) {
        const auto quest = GetNextQuest();
        if (!quest)
            break;
        // Creating the model is what puts the quest on the board. The next round then sees it,
        // both in the difficulty count and in the category check.
        GetTrophy(quest->GetName(), QUEST, true);
        // The goal may already be met when the quest appears. It still holds its slot until it is
        // claimed.
        TryAchieveQuest(*quest);
    }
    SessionManager::instance().SaveUser();
    return true;
}

// The limit is 1 until the prestige configuration is there and the introduction and automation
// tutorials are finished. Automation counts as taught by its one tutorial or by the other two
// together.
int TrophyManager::GetMaxActiveQuests() const {
    const auto finished = [](const char* tutorial) { return TutorialManager::instance().IsTutorialFinished(tutorial); };
    const bool automationTaught =
        finished("FTUETutorialAutomation") || (finished("FTUEAutomateCollector") && finished("FTUEAutomateSeller"));
    const auto& prestigeConfig = PrestigeManager::instance().config();
    return prestigeConfig && finished("FTUETutorialIntroduction") && automationTaught ? prestigeConfig->maxActiveQuests
                                                                                      : 1;
}

int TrophyManager::GetNextQuestDifficulty() const {
    const auto& level = PrestigeManager::instance().activeLevelConfig();
    // Archived quests count too, so the index moves on when a recurring quest returns. With the
    // progression {0, 1, 2}, one stored quest gives 1, and three give -1, which means no further
    // quest.
    const size_t offered = GetTrophyNamesByType(QUEST).size();
    return level && offered < level->questDifficultyProgression.size() ? level->questDifficultyProgression[offered]
                                                                       : -1;
}

// Draws at random among the available quests that fit the next difficulty. Null means that the
// progression is used up or nothing fits.
std::shared_ptr<BaseQuestTrophyConfig> TrophyManager::GetNextQuest() const {
    const int difficulty = GetNextQuestDifficulty();
    if (difficulty < 0)
        return nullptr;
    std::vector<std::shared_ptr<BaseQuestTrophyConfig>> candidates;
    for (const auto& trophy : GetAvailableTrophies(QUEST))
        if (auto quest = std::dynamic_pointer_cast<BaseQuestTrophyConfig>(trophy); IsValidQuest(*quest, difficulty))
            candidates.push_back(std::move(quest));
    if (candidates.empty())
        return nullptr;
    return candidates[Service<Random>().Range(0, static_cast<int>(candidates.size()))];
}

bool TrophyManager::IsValidQuest(const BaseQuestTrophyConfig& quest, int questDifficulty) const {
    // Difficulty 0 stands for a fixed order: with two quests stored, only one with sort order 3
    // fits.
    if (questDifficulty == 0)
        return quest.sortOrder == std::ssize(GetTrophyNamesByType(QUEST)) + 1;
    if (quest.difficulty != questDifficulty)
        return false;

    const std::string category = quest.GetCategory();
    // No two quests in progress may share a category. This also keeps a quest on display from
    // being drawn twice.
    for (const std::string& name : GetInProgressTrophies(QUEST))
        if (const auto shown = GetQuestConfig(name); shown && shown->GetCategory() == category)
            return false;
    for (const std::string& name : GetCompletedTrophies(QUEST))
        if (const auto done = GetQuestConfig(name))
            if (done->GetCategory() == category && done->difficulty == quest.difficulty)
                return done->recurring;
    return true;
}

int TrophyManager::GetQuestCellLimit() const {
    // A limit set by the active tutorial takes precedence over the number of quests in progress.
    if (const auto limit = TutorialManager::instance().GetActiveFTUEQuestCellLimit())
        return *limit;
    return GetDisplayedQuestCellCount();
}

int TrophyManager::GetDisplayedQuestCellCount() const {
    // Before any quest model is stored, one cell is assumed.
    return GetTrophiesInType(QUEST) ? static_cast<int>(GetInProgressTrophies(QUEST).size()) : 1;
}
