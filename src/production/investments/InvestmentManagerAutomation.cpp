// Automation: bought once for each investment, on the terms of the active prestige level.

#include "events/pass/EventPassManager.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/statistics/StatisticManager.h"
#include "progression/workers/WorkerManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/EconomyAnalyticsEvent.h"
#include "services/session/SessionManager.h"
#include "state/resources/ResourceManager.h"

namespace {

auto GetRequirement(const std::string& investmentName) {
    return PrestigeManager::instance().GetActiveInvestmentAutomationConfig(investmentName);
}

} // namespace

bool InvestmentManager::IsAutomationUnlocked(const std::string& name) const {
    const InvestmentModel* model = GetInvestment(name);
    return (model && model->automated) || EventPassManager::instance().IsInvestmentAutomatedByPerk(name);
}

std::vector<std::string> InvestmentManager::GetWorkersForAutomation(const std::string& name) const {
    std::vector<std::string> workers;
    if (const auto requirement = GetRequirement(name)) {
        for (const auto& [worker, level] : requirement->workerLevels)
            workers.push_back(worker);
    }
    return workers;
}

int InvestmentManager::GetWorkerLevelForAutomation(const std::string& workerName) const {
    if (workerName.empty())
        return 0;
    const std::string investmentName = WorkerManager::instance().GetAssignedInvestmentName(workerName);
    const auto requirement = investmentName.empty() ? nullptr : GetRequirement(investmentName);
    return requirement ? ValueOr(requirement->workerLevels, workerName) : 0;
}

bool InvestmentManager::AreWorkerAutomationRequirementMet(const std::string& name) const {
    const auto requirement = GetRequirement(name);
    return requirement && requirement->AreWorkerAutomationRequirementMet();
}

bool InvestmentManager::CanUnlockAutomation(const std::string& name) const {
    const auto requirement = IsAutomationUnlocked(name) ? nullptr : GetRequirement(name);
    return requirement && requirement->CanAutomate();
}

double InvestmentManager::GetAutomationUnlockCost(const std::string& name) const {
    const auto requirement = GetRequirement(name);
    return requirement ? requirement->unlockCost : 0;
}

bool InvestmentManager::UnlockAutomation(const std::string& name) {
    if (!CanUnlockAutomation(name)) {
        Log::Warning("Cannot unlock automation for {}.", name);
        return false;
    }
    const auto investment = GetInvestmentConfig(name);
    InvestmentModel* model = investment ? GetInvestment(name, true) : nullptr;
    if (!model) {
        Log::Warning("investment {} for {} is null.", investment ? "model" : "config", name);
        return false;
    }

    const double price = GetAutomationUnlockCost(name);
    Vazorodo::EconomyAnalyticsEvent report("Automate", fmt::format("-{} Points", price), name);
    if (price > 0)
        ResourceManager::instance().ModifyResourceAmount(ResourceName::POINTS, -price);
    model->automated = true;
    CountStatistics(StatisticName::INVESTMENT_AUTOMATE_PREFIX, *investment, 1);
    Vazorodo::AnalyticsHelper::TrackEvent(report);

    s_automated(investment->name);
    investmentAutomationUnlockedEvent(investment->name);
    SessionManager::instance().SaveUser();
    return true;
}

int InvestmentManager::GetAutomatingInvestmentsCount(InvestmentType type) const {
    return static_cast<int>(std::ranges::count_if(
        GetInvestmentsByType(type), [&](const auto& investment) { return IsAutomationUnlocked(investment->name); }));
}

bool InvestmentManager::HasMinimumAutomation() const {
    return GetAutomatingInvestmentsCount(InvestmentType::Seller) > 0 &&
           GetAutomatingInvestmentsCount(InvestmentType::Collector) > 0 &&
           GetAutomatingInvestmentsCount(InvestmentType::Generator) > 0;
}
