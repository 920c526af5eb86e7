/*
 * Picks a random generator or worker for a quest. The difficulty selects a window of board
 * positions, the generators inside it that are not excluded become candidates, and one of them is
 * drawn; a worker needs a second draw among those who automate that generator. Failure to find a
 * candidate is logged and passed on as an empty name.
 */
#include "progression/quests/QuestHelper.h"

#include "engine/core/Random.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"

namespace {

// The size is given as the upper bound, so the index relies on Range leaving that bound out.
std::string DrawOne(const std::vector<std::string>& names) {
    return names.empty() ? std::string() : names[Service<Random>().Range(0, static_cast<int>(names.size()))];
}

/// The first and the last position that the difficulty draws from.
std::pair<int, int> GetWindow(int difficulty, int last) {
    // Each bound is held to the last position. On a board of three generators last is 2, so
    // difficulties 2 and 3 both give the window from 2 to 2.
    switch (difficulty) {
    case 1:
        return {0, std::min(1, last)};
    case 2:
        return {std::min(2, last), std::min(3, last)};
    case 3:
        return {std::min(4, last), last};
    default:
        return {0, last};
    }
}

std::string DrawGenerator(int difficulty, const std::string& excludeResource) {
    const auto generators = InvestmentManager::instance().GetActiveGeneratorConfigsByBoardPosition();
    // An empty board has to be caught before the window is computed: last would be -1, and
    // difficulty 2 would then read position -1.
    if (generators.empty()) {
        Log::Error("Failed to get InvestmentConfig for quest; investmentConfigs is not set");
        return {};
    }
    std::vector<std::string> candidates;
    const auto [first, last] = GetWindow(difficulty, static_cast<int>(generators.size()) - 1);
    for (int position = first; position <= last; ++position)
        if (excludeResource.empty() || generators[position]->GetResource() != excludeResource)
            candidates.push_back(generators[position]->name);
    // This can happen on a filled board, when each generator in the window makes the excluded
    // resource.
    if (candidates.empty())
        Log::Error("Failed to get InvestmentConfig for quest; validInvestmentIndexes is empty");
    return DrawOne(candidates);
}

} // namespace

std::string QuestHelper::GetRandomInvestmentNameForQuest(int difficulty) {
    return DrawGenerator(difficulty, "CraftingToken");
}

std::string QuestHelper::GetRandomWorkerNameForQuest(int difficulty) {
    const PrestigeManager& prestige = PrestigeManager::instance();
    // No resource is excluded here, so a generator of crafting tokens can also decide the worker.
    return DrawOne(prestige.GetAutomationWorkers(prestige.GetTotalPrestigeLevel(), DrawGenerator(difficulty, {})));
}
