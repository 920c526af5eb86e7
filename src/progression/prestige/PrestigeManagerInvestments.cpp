// The investments of each level, and what automates them.
#include "progression/prestige/PrestigeManager.h"

#include "production/investments/InvestmentManager.h"
#include "progression/workers/WorkerManager.h"
#include "state/models/InvestmentModel.h"
#include "state/models/PerkModels.h"
#include "state/models/WorkerModel.h"

namespace {

// Null covers an unknown level, an investment that the level lacks and one without automation
// alike, so callers need a single check.
std::shared_ptr<const PrestigeInvestmentAutomationConfig>
AutomationOf(const std::shared_ptr<const PrestigeLevelConfig>& level, const std::string& investmentName) {
    const auto investment = level ? level->GetInvestmentConfigByName(investmentName) : nullptr;
    return investment ? investment->automation : nullptr;
}

/// False when a worker's record cannot be made.
bool RaiseWorkers(const StringMap<int>& requiredLevels) {
    bool allFound = true;
    // A worker that cannot be had does not end the loop: the others are still raised, and the
    // failure is reported at the end.
    for (const auto& [workerName, level] : requiredLevels) {
        if (const auto worker = WorkerManager::instance().GetWorker(workerName, true))
            worker->level = std::max(worker->level, level);
        else
            allFound = false;
    }
    return allFound;
}

} // namespace

bool PrestigeManager::IsInvestmentActive(const std::string& investmentName) const {
    if (!m_activeLevelConfig) {
        Log::Warning("Failed to check if investment is active; activeLevelConfig is not set");
        return false;
    }
    // The cycle is read at the time of the call, while activeInvestments() keeps the list chosen
    // by the last SelectActiveLevel().
    return m_activeLevelConfig->IsInvestmentActive(investmentName, GetPrestigeCycle());
}

std::shared_ptr<const PrestigeInvestmentConfig>
PrestigeManager::GetActiveInvestmentConfig(const std::string& investmentName) const {
    // Searches the level by name without regard to the cycle, so a result does not mean that the
    // investment is active now; IsInvestmentActive() answers that.
    return m_activeLevelConfig ? m_activeLevelConfig->GetInvestmentConfigByName(investmentName) : nullptr;
}

// Builds the list for the cycle saved at this moment and returns a copy. SelectActiveLevel()
// stores one as m_activeInvestments, which can lag behind once the cycle has changed.
PrestigeInvestmentConfigs PrestigeManager::GetActiveInvestmentConfigs() const {
    return m_activeLevelConfig ? m_activeLevelConfig->GetInvestmentConfigsByCycle(GetPrestigeCycle())
                               : PrestigeInvestmentConfigs();
}

PrestigeInvestmentConfigs PrestigeManager::GetPrestigeInvestmentConfigs(int level) const {
    const auto levelConfig = GetLevelConfig(level);
    // The level's whole list, not narrowed to a cycle.
    return levelConfig ? levelConfig->investments : PrestigeInvestmentConfigs();
}

std::shared_ptr<const PrestigeInvestmentAutomationConfig>
PrestigeManager::GetActiveInvestmentAutomationConfig(const std::string& investmentName) const {
    return AutomationOf(m_activeLevelConfig, investmentName);
}

std::shared_ptr<PrestigePreviewInvestmentConfig>
PrestigeManager::GetActivePrestigePreviewInvestmentConfig(const std::string& investmentName) const {
    // The cast gives null both for an investment of another type and for a name that the level
    // does not have.
    return m_activeLevelConfig ? std::dynamic_pointer_cast<PrestigePreviewInvestmentConfig>(
                                     m_activeLevelConfig->GetInvestmentConfigByName(investmentName))
                               : nullptr;
}

std::shared_ptr<const PrestigeInvestmentAutomationConfig>
PrestigeManager::GetAutomationConfig(int level, const std::string& investmentName) const {
    // Works for any configured level, active or not, where GetActiveInvestmentAutomationConfig()
    // is bound to the active one.
    return AutomationOf(GetLevelConfig(level), investmentName);
}

StringMap<int> PrestigeManager::GetWorkerAutomationRequirements(int level, const std::string& investmentName) const {
    const auto automation = GetAutomationConfig(level, investmentName);
    return automation ? automation->workerLevels : StringMap<int>();
}

int PrestigeManager::GetWorkerAutomationLevelRequirement(int level, const std::string& investmentName,
                                                         const std::string& workerName) const {
    const auto automation = GetAutomationConfig(level, investmentName);
    // An investment without automation asks nothing of its workers, hence 0.
    return automation ? automation->GetWorkerLevel(workerName) : 0;
}

std::vector<std::string> PrestigeManager::GetAutomationWorkers(int level, const std::string& investmentName) const {
    const auto automation = GetAutomationConfig(level, investmentName);
    return automation ? automation->GetAllAutomationWorkers() : std::vector<std::string>();
}

std::vector<std::string> PrestigeManager::GetAutomationWorkersInPrestigeLevel(int level) const {
    const auto levelConfig = GetLevelConfig(level);
    return levelConfig ? levelConfig->GetAllAutomationWorkers() : std::vector<std::string>();
}

void PrestigeManager::AutomateInvestment(const std::shared_ptr<const PrestigeInvestmentConfig>& investment, int level,
                                         bool unlockAutomation) {
    if (!investment)
        return;
    // The workers come first, because their outcome decides below whether the automation may be
    // unlocked.
    const bool allFound = RaiseWorkers(GetWorkerAutomationRequirements(level, investment->name));
    if (const auto model = InvestmentManager::instance().GetInvestment(investment->name, true))
        model->level = std::max(model->level, 1);
    // With a worker missing, the levels given so far stay and just the automation is withheld.
    if (!allFound || !unlockAutomation)
        return;

    // Handed out: nothing is charged.
    InvestmentManager::instance().UnlockAutomation(investment->name, true);
}

std::shared_ptr<AutomationPerkModel>
PrestigeManager::AutomateInvestmentSavingInfo(const std::shared_ptr<const PrestigeInvestmentConfig>& investment,
                                              int level, bool unlockAutomation) {
    if (!investment)
        return nullptr;
    // The snapshot has to be complete before AutomateInvestment() runs, since that changes the
    // same records in place.
    const auto before = std::make_shared<AutomationPerkModel>();
    if (const InvestmentModel* model = InvestmentManager::instance().GetInvestment(investment->name, true))
        before->investmentInfo = std::make_shared<InvestmentModel>(*model);
    for (const std::string& workerName : GetAutomationWorkers(level, investment->name)) {
        // Asked for without the flag that RaiseWorkers() passes, so a worker the player did not
        // have is noted as null under its name and can be told from one that was merely on a low
        // level.
        const auto worker = WorkerManager::instance().GetWorker(workerName);
        before->workers[workerName] = worker ? worker->Clone() : nullptr;
    }
    AutomateInvestment(investment, level, unlockAutomation);
    return before;
}

void PrestigeManager::AutomatePrestigeLevel(int level) {
    // Automation is unlocked for the current level alone. A player on level 5 who has level 3
    // automated gets the first investment levels and the raised workers there, but no unlock.
    for (const auto& investment : GetPrestigeInvestmentConfigs(level))
        AutomateInvestment(investment, level, level == GetTotalPrestigeLevel());
}
