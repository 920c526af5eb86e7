// Automation: bought once for each investment, on the terms of the active prestige level.

#include "production/investments/AutomationSource.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/statistics/StatisticManager.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/costs/ResourceCost.h"
#include "rewards/transactions/Transaction.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/EconomyAnalyticsEvent.h"
#include "state/resources/ResourceManager.h"

namespace {

// The terms follow the active prestige level, so they are asked for anew on each call. The result
// can be empty, and the callers here test it before use.
auto GetRequirement(const std::string& investmentName) {
    return PrestigeManager::instance().GetActiveInvestmentAutomationConfig(investmentName);
}

} // namespace

// True for an automation that was bought and also for one lent by a perk. The perk is not written
// to the model, so it counts just as long as the lender reports it.
bool InvestmentManager::IsAutomationUnlocked(const std::string& name) const {
    const InvestmentModel* model = GetInvestment(name);
    if (model && model->automated)
        return true;
    const AutomationSource* lender = AutomationSource::Lending();
    return lender && lender->IsAutomatedByPerk(name);
}

// An investment without terms gives an empty list, the same as terms that name no worker, so an
// empty result does not mean that the automation can be bought.
std::vector<std::string> InvestmentManager::GetWorkersForAutomation(const std::string& name) const {
    std::vector<std::string> workers;
    if (const auto requirement = GetRequirement(name)) {
        for (const auto& [worker, level] : requirement->workerLevels)
            workers.push_back(worker);
    }
    return workers;
}

// Works back from the worker to the investment he is assigned to, then reads his level from its
// terms. The result is 0 for an empty name, an unassigned worker, an investment without terms, or
// terms that do not list him.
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

// Asks a transaction from the same builder that UnlockAutomation uses, so both apply the same
// rules. Building it sets no flag and takes no points.
bool InvestmentManager::CanUnlockAutomation(const std::string& name) const {
    return BuildAutomationUnlock(name).CanExecute();
}

double InvestmentManager::GetAutomationUnlockCost(const std::string& name) const {
    const auto requirement = GetRequirement(name);
    return requirement ? requirement->unlockCost : 0;
}

// Config and terms are fetched once here and captured by the steps, so the check, the price and
// the records all speak of the same terms.
Transaction InvestmentManager::BuildAutomationUnlock(const std::string& name, bool free) const {
    Transaction unlock("InvestmentAutomation", gameMode());
    const auto investment = GetInvestmentConfig(name);
    const auto requirement = GetRequirement(name);
    unlock.Require([this, name, investment, requirement]() -> std::optional<Refusal> {
        // Must come first, since the checks below dereference the terms.
        if (!investment || !requirement)
            return Refusal{"AutomationUnavailable"};
        // A perk counts here too: while it automates the investment, the purchase is refused.
        if (IsAutomationUnlocked(name))
            return Refusal{"AutomationUnlocked"};
        if (!requirement->AreWorkerAutomationRequirementMet())
            return Refusal{"AutomationNeedsWorkers"};
        return std::nullopt;
    });
    // The requirement above already refuses such a transaction; the steps below would dereference
    // a null pointer while being built.
    if (!investment || !requirement)
        return unlock;
    if (!free && requirement->unlockCost > 0)
        unlock.Pay(std::make_shared<ResourceCost>(ResourceName::POINTS, requirement->unlockCost));
    unlock
        .Record([investment] {
            if (InvestmentModel* model = instance().GetInvestment(investment->name, true))
                model->automated = true;
            CountStatistics(StatisticName::INVESTMENT_AUTOMATE_PREFIX, *investment, 1);
        })
        .Report([investment](const TransactionOutcome&) {
            s_automated(investment->name);
            investmentAutomationUnlockedEvent(investment->name);
        })
        .Save(SavePolicy::Queued);
    return unlock;
}

bool InvestmentManager::UnlockAutomation(const std::string& name, bool free) {
    Transaction unlock = BuildAutomationUnlock(name, free);
    // A refusal ends the call before Execute, so nothing is paid, recorded or tracked.
    if (const auto refusal = unlock.Query()) {
        Log::Warning("Cannot unlock automation for {}: {}.", name, refusal->key);
        return false;
    }
    // Made before the payment, for it reports what has changed since; tracked before the others hear of it.
    const double price = free ? 0 : GetAutomationUnlockCost(name);
    auto report = std::make_shared<Vazorodo::EconomyAnalyticsEvent>("Automate", fmt::format("-{} Points", price), name);
    // Added after the Record step of the builder, which sets the flag and counts the statistic.
    unlock.Record([report] { Vazorodo::AnalyticsHelper::TrackEvent(*report); });
    return unlock.Execute().executed();
}

// Counts through IsAutomationUnlocked, so investments automated by a perk are included.
int InvestmentManager::GetAutomatingInvestmentsCount(InvestmentType type) const {
    return static_cast<int>(std::ranges::count_if(
        GetInvestmentsByType(type), [&](const auto& investment) { return IsAutomationUnlocked(investment->name); }));
}

// Each of the three types needs one of its own: five automated generators without a seller and a
// collector do not suffice.
bool InvestmentManager::HasMinimumAutomation() const {
    return GetAutomatingInvestmentsCount(InvestmentType::Seller) > 0 &&
           GetAutomatingInvestmentsCount(InvestmentType::Collector) > 0 &&
           GetAutomatingInvestmentsCount(InvestmentType::Generator) > 0;
}
