/*
 * Ranks purchases by treating the town as a chain of generators, collectors and sellers, whose
 * income is that of its slowest link. Throughput is estimated per building, summed per link, and
 * used to find the best buy of each link and the link that holds the others back.
 * GetWantedInvestments merges these with new plots and quest subjects into one ordered list, and
 * GetCheapestWish prices that list together with the automations. All figures are read afresh from
 * the managers at each call, so a list is out of date after a purchase.
 */
#include "playtest/autoplay/Advisor.h"

#include <limits>

#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/quests/QuestTrophyConfig.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/workers/WorkerManager.h"
#include "state/resources/ResourceManager.h"

namespace {

// The start value of the minimum searches. It also comes back from GetCheapestWish when there is
// nothing to want, so callers must expect infinity.
constexpr double UNLIMITED = std::numeric_limits<double>::infinity();
/// The share of the purse that is spent without a thought.
constexpr double TRIFLE = 0.002;

InvestmentManager& Investments() {
    return InvestmentManager::instance();
}

std::vector<std::string> NamesOf(InvestmentType type) {
    std::vector<std::string> names;
    // Keeps the order of the board, which decides which empty plot is wanted first and who wins a
    // tie.
    for (const auto& config : Investments().GetActiveInvestmentConfigsOfTypeByBoardPosition(type))
        if (Contains(Investments().enabledInvestmentNames(), config->name))
            names.push_back(config->name);
    return names;
}

bool CanGrow(const std::string& name) {
    return Investments().GetInvestmentLevel(name) < Investments().GetMaxInvestmentLevel(name);
}

double CostOf(const std::string& name) {
    return Investments().GetInvestmentPurchaseCost(name, 1);
}

/// A load for each round of working and walking. The collector loads and unloads, and passes every plot.
double GetThroughput(const std::string& name, InvestmentType type) {
    if (!Investments().IsInvestmentActive(name))
        return 0;
    double working = Investments().GetInvestmentProductionTime(name);
    double walking = Investments().GetDroneMoveTime(name);
    // With a capacity of 100, 2 drones, 4 seconds of work, 1 of walking and 5 active investments,
    // a collector works 8 and walks 1 * 2 * 3 = 6, so it moves 200 / 14, about 14.3 a second.
    // Another building with these numbers moves 200 / 5 = 40. The `max` keeps at least one stretch
    // of walking when few are active.
    if (type == InvestmentType::Collector) {
        working *= 2;
        walking *= 2 * std::max(Investments().GetActiveInvestmentsCount() - 2, 1);
    }
    return Investments().GetInvestmentCurrentCapacity(name) * Investments().GetInvestmentDroneCount(name) /
           (working + walking);
}

double GetThroughput(InvestmentType type) {
    double sum = 0;
    for (const std::string& name : NamesOf(type))
        sum += GetThroughput(name, type);
    return sum;
}

constexpr InvestmentType CHAIN[] = {InvestmentType::Generator, InvestmentType::Collector, InvestmentType::Seller};

/// The building of one link whose next level adds most for its price; empty when none can grow.
std::string FindBestBuy(InvestmentType type) {
    std::string best;
    double bestGain = 0;
    for (const std::string& name : NamesOf(type)) {
        const int level = Investments().GetInvestmentLevel(name);
        // Takes the average throughput per level as the gain of the next: 60 a second at level 10
        // for a price of 300 scores 60 / 10 / 300 = 0.02. Level 0 is left out, which also keeps
        // the division valid.
        const double gain = level > 0 && CanGrow(name) ? GetThroughput(name, type) / level / CostOf(name) : 0;
        // A score of 0 does not win, so a link in which nothing produces yields no name; among
        // equals the first on the board stays.
        if (gain > bestGain) {
            best = name;
            bestGain = gain;
        }
    }
    return best;
}

/// The best buy of the slowest link that can still grow.
std::string FindBottleneck() {
    std::string best;
    double slowest = UNLIMITED;
    // A link without a best buy is passed over even when it is the slowest, so the choice falls on
    // one where money still helps.
    for (const InvestmentType type : CHAIN)
        if (const std::string name = FindBestBuy(type); !name.empty() && GetThroughput(type) < slowest) {
            best = name;
            slowest = GetThroughput(type);
        }
    return best;
}

/// The building whose next level costs least.
std::string FindBargain() {
    std::string best;
    for (const InvestmentType type : CHAIN)
        for (const std::string& name : NamesOf(type))
            if (CanGrow(name) && (best.empty() || CostOf(name) < CostOf(best)))
                best = name;
    return best;
}

void AddQuestSubjects(std::vector<std::string>& names) {
    TrophyManager& trophies = TrophyManager::instance();
    for (const std::string& questName : PrestigeManager::instance().GetCurrentlyDisplayedQuests()) {
        const auto quest = trophies.GetQuestConfig(questName);
        // Quests that are unknown, of another kind, completed or about automation name no level to
        // buy.
        if (!quest || !quest->As<InvestmentQuestTrophyConfig>() || trophies.IsCompleted(questName, TrophyType::QUEST) ||
            quest->action->className() == "InvestmentQuestAutomateAction")
            continue;
        std::string subject = quest->GetSubject(trophies.GetTrophy(questName, TrophyType::QUEST).get());
        // A quest open to any building is served by the cheapest level. For a collecting quest
        // "Any" stays as it is, and the check below drops it unless an enabled investment bears
        // that name.
        if (subject == "Any" && quest->action->className() != "InvestmentQuestCollectAction")
            subject = FindBargain();
        if (Contains(Investments().enabledInvestmentNames(), subject) && CanGrow(subject))
            names.push_back(subject);
    }
}

} // namespace

double Advisor::GetPurse() {
    return ResourceManager::instance().GetResourceAmount(PrestigeManager::instance().GetTrackedResourceName());
}

double Advisor::EstimateIncome() {
    double income = UNLIMITED;
    // Links of 40, 14 and 20 a second give 14. A link with nothing active counts as 0 and brings
    // the whole estimate to 0.
    for (const InvestmentType type : CHAIN)
        income = std::min(income, GetThroughput(type));
    return income;
}

std::vector<std::string> Advisor::GetWantedInvestments() {
    std::vector<std::string> names;
    for (const InvestmentType type : CHAIN)
        for (const std::string& name : NamesOf(type))
            if (!Investments().IsInvestmentActive(name)) {
                names.push_back(name);
                // Leaves only the inner loop, so each link adds at most its first inactive plot.
                break;
            }
    // Quests can swallow every coin for days, so what costs next to nothing comes before them.
    for (const InvestmentType type : CHAIN)
        if (const std::string name = FindBestBuy(type); !name.empty() && CostOf(name) < GetPurse() * TRIFLE)
            names.push_back(name);
    AddQuestSubjects(names);
    // Comes last, as callers take the order for the priority. It may repeat a name that a trifle
    // or a quest has already added.
    if (const std::string bottleneck = FindBottleneck(); !bottleneck.empty())
        names.push_back(bottleneck);
    return names;
}

double Advisor::GetCheapestWish() {
    double cheapest = UNLIMITED;
    for (const std::string& name : GetWantedInvestments())
        cheapest = std::min(cheapest, CostOf(name));
    for (const InvestmentType type : CHAIN)
        for (const std::string& name : NamesOf(type))
            if (Investments().IsInvestmentActive(name) && !Investments().IsAutomationUnlocked(name) &&
                !Investments().GetWorkersForAutomation(name).empty() &&
                Investments().AreWorkerAutomationRequirementMet(name))
                cheapest = std::min(cheapest, Investments().GetAutomationUnlockCost(name));
    return cheapest;
}

std::string Advisor::FindWorkerToLevelUp() {
    const WorkerManager& workers = WorkerManager::instance();
    std::string found;
    for (const auto& worker : workers.workerConfigs()) {
        const int level = workers.GetWorkerLevel(worker->name);
        if (level <= 0 || !workers.CanLevelUpWorker(worker))
            continue;
        // A worker still below the automation level is returned at once, while others only leave
        // the first candidate behind. With A at level 5 of 3 needed and B at 1 of 2, the answer is
        // B, even though A comes first.
        if (level < workers.GetWorkerAutomationLevel(worker->name))
            return worker->name;
        if (found.empty())
            found = worker->name;
    }
    return found;
}
